/*
 * Checks that AutoP copies an AutoPSettings record in and out field by field. sample sets every
 * field to a distinct value, including a non-ASCII template path and non-empty lists, and
 * expect_same compares them one by one. The tests also show that SetSettings replaces lists rather
 * than appending to them, and that it leaves nOverwriteAnswer untouched. A record copied in and
 * back out twice stays the same. Another test shows that GetTempDir makes a tmp folder beside the
 * program.
 */
#include "AutoP.h"
#include "Files.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace testsupport;

namespace {

AutoPSettings sample()
{
    AutoPSettings s;
    s.strAesKey = "0123456789abcdef";
    s.strTemplatePath = "C:\\t\\模板.cfg";
    s.strDestPath = "D:\\out";
    s.strMacStart = "001122AAAAFE";
    s.strMacEnd = "001122AAAB01";
    // The bounds are the last six hex digits of the two MACs. Their count is end minus start plus
    // one: 0xAAAB01 - 0xAAAAFE + 1 = 4.
    s.nRangeStart = 0xAAAAFE;
    s.nRangeEnd = 0xAAAB01;
    s.nRangeCount = 4;
    s.nListCount = 2;
    s.lstListing = {"001122000001", "001122000002"};
    s.lstMac = {"001122000001", "001122000002"};
    s.lstImportRows = {"MAC,a.b", "001122000001,x"};
    // The file count is the range count plus the listing count, 4 + 2.
    s.nFileCount = 6;
    s.bFileImport = true;
    return s;
}

void expect_same(const AutoPSettings& a, const AutoPSettings& b)
{
    EXPECT_EQ(a.strAesKey, b.strAesKey);
    EXPECT_EQ(a.strTemplatePath, b.strTemplatePath);
    EXPECT_EQ(a.strDestPath, b.strDestPath);
    EXPECT_EQ(a.strMacStart, b.strMacStart);
    EXPECT_EQ(a.strMacEnd, b.strMacEnd);
    EXPECT_EQ(a.nRangeStart, b.nRangeStart);
    EXPECT_EQ(a.nRangeEnd, b.nRangeEnd);
    EXPECT_EQ(a.nRangeCount, b.nRangeCount);
    EXPECT_EQ(a.nListCount, b.nListCount);
    EXPECT_EQ(a.lstListing, b.lstListing);
    EXPECT_EQ(a.lstMac, b.lstMac);
    EXPECT_EQ(a.lstImportRows, b.lstImportRows);
    EXPECT_EQ(a.nFileCount, b.nFileCount);
    EXPECT_EQ(a.bFileImport, b.bFileImport);
}

} // namespace

TEST(AutoPSettings, SetThenGetGivesEveryFieldBack)
{
    AutoP engine;
    // A new engine starts with an overwrite answer of 0.
    EXPECT_EQ(0, engine.nOverwriteAnswer);
    const AutoPSettings in = sample();
    engine.SetSettings(in);
    AutoPSettings out;
    // The stale entry shows that GetSettings replaces the list instead of appending to it.
    out.lstMac = {"stale"};
    engine.GetSettings(out);
    expect_same(in, out);
}

TEST(AutoPSettings, ListsAreReplacedNotAppendedAndAnswerUntouched)
{
    AutoP engine;
    engine.nOverwriteAnswer = -2;
    engine.SetSettings(sample());
    AutoPSettings shorter = sample();
    shorter.lstMac = {"AABBCCDDEEFF"};
    engine.SetSettings(shorter);
    EXPECT_EQ(std::list<std::string>{"AABBCCDDEEFF"}, engine.lstMac);
    EXPECT_EQ(-2, engine.nOverwriteAnswer);
}

TEST(AutoPSettings, CopyingARecordBackAndForthChangesNothing)
{
    AutoP engine;
    const AutoPSettings s = sample();
    engine.SetSettings(s);
    AutoPSettings once;
    engine.GetSettings(once);
    engine.SetSettings(once);
    engine.GetSettings(once);
    expect_same(s, once);
}

TEST(AutoPTempDir, CreatesTmpBesideTheProgram)
{
    const std::string expected = ProgramDir() + "\\tmp";
    // Removing the folder first lets the test show that GetTempDir creates it.
    RemoveDirectoryA(expected.c_str());
    AutoP engine;
    EXPECT_EQ(expected, engine.GetTempDir());
    EXPECT_TRUE(DirExists(expected));
}
