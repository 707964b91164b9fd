// The engine's file helpers: moving into place, dropping the UTF-8 mark, the R7 test of a
// template and the loading of a translation table beside the program.
#include "AutoP.h"
#include "Files.h"
#include "TempDir.h"
#include "autopTranslator.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

const char kBom[] = "\xEF\xBB\xBF";

// A table whose one item tells which file was loaded.
std::string table(const char* itemName)
{
    // The reverse lookup of /cfg/a.cfg, section S, key K yields "network." followed by itemName,
    // which tells the tests which table got loaded.
    return std::string("<?xml version=\"1.0\"?>\n<autopTranslator><network>"
                       "<object name=\"network\" path=\"/cfg/a.cfg\" section=\"S\">"
                       "<item name=\"") + itemName + "\" key=\"K\"/></object></network></autopTranslator>\n";
}

std::string reverse_lookup()
{
    // Zero-filled, so a lookup that writes nothing returns an empty string.
    char out[128] = {0};
    autopTranslator_Reverse("/cfg/a.cfg", "S", "K", out);
    return out;
}

// Files beside the program, removed again when the test ends.
class BesideProgram : public ::testing::Test
{
protected:
    // Writes the file into the program's folder and remembers its path, so TearDown removes it
    // even when the test stops early.
    std::string place(const std::string& name, const std::string& bytes)
    {
        const std::string path = ProgramDir() + "\\" + name;
        EXPECT_TRUE(WriteBytes(path, bytes));
        m_placed.push_back(path);
        return path;
    }
    void TearDown() override
    {
        for (const std::string& path : m_placed) DeleteFileA(path.c_str());
        // The translator table is process-wide (the lookup is a free function), so it is released
        // here and the next test starts with none loaded.
        autopTranslator_Release();
    }
    // The engine's temporary folder, where the tests look for a leftover decrypted copy named
    // after the table with ".tmp" appended.
    std::string workFolder() { return AutoP().GetTempDir(); }

private:
    std::vector<std::string> m_placed;
};

// Encrypts `plain` with the translator key the way the tables are shipped.
std::string encrypted_table(const std::string& plain)
{
    TempDir dir;
    const std::string path = dir.file("table.xml");
    WriteBytes(path, plain);
    AutoP engine;
    engine.strAesKey = "qorvath7391ldmen";
    // EncryptFile works in place, so the encrypted bytes are read back from the same path before
    // the TempDir removes it.
    EXPECT_TRUE(engine.EncryptFile(path));
    return ReadBytes(path);
}

} // namespace

TEST(ReplaceByRename, ReplacesTheTargetAlsoOnAnotherVolume)
{
    TempDir here;
    const std::string root = SecondVolumeRoot();
    ASSERT_FALSE(root.empty()) << "drive S: is not mapped (the test script maps it)";
    TempDir there(root);
    // The target lies once in the source's folder and once on the second volume; both times it
    // ends up holding the source's bytes and the source is gone.
    for (const std::string& folder : {here.path(), there.path()}) {
        const std::string from = here.file("from.tmp"), to = folder + "\\out.cfg";
        ASSERT_TRUE(WriteBytes(from, "new"));
        ASSERT_TRUE(WriteBytes(to, "old"));
        EXPECT_TRUE(ReplaceByRename(from, to)) << folder;
        EXPECT_EQ("new", ReadBytes(to));
        EXPECT_FALSE(FileExists(from));
    }
    // A missing target is no error; a missing source fails and keeps the target.
    const std::string from = here.file("a"), to = here.file("b");
    ASSERT_TRUE(WriteBytes(from, "x"));
    EXPECT_TRUE(ReplaceByRename(from, to));
    // The first call left "x" in the target; the failed call with a missing source must not touch
    // it.
    EXPECT_FALSE(ReplaceByRename(here.file("absent"), to));
    EXPECT_EQ("x", ReadBytes(to));
}

TEST(StripUtf8Bom, CopiesWithoutTheMarkUpToTheFirstNul)
{
    TempDir dir;
    // From top to bottom, these cases check that the mark is dropped, text without it stays as it
    // is, the copy ends at the first NUL, a lone mark gives an empty file, and two of its three
    // bytes are not a mark and are kept.
    const struct { std::string in, out; } cases[] = {
        {std::string(kBom) + "[a]\r\nk=v\r\n", "[a]\r\nk=v\r\n"},
        {"[a]\r\n", "[a]\r\n"},
        {std::string("ab\0cd", 5), "ab"},
        {std::string(kBom), ""},
        {"\xEF\xBB", "\xEF\xBB"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteBytes(dir.file("in"), c.in));
        EXPECT_TRUE(StripUtf8Bom(dir.file("in").c_str(), dir.file("out").c_str()));
        EXPECT_EQ(c.out, ReadBytes(dir.file("out"))) << ToHex(c.in);
    }
    // A missing input still counts as success and leaves an empty output file.
    EXPECT_TRUE(StripUtf8Bom(dir.file("missing").c_str(), dir.file("out").c_str()));
    EXPECT_EQ("", ReadBytes(dir.file("out"))) << "an unreadable file reads as empty text";
    EXPECT_FALSE(StripUtf8Bom(nullptr, dir.file("out").c_str()));
    EXPECT_FALSE(StripUtf8Bom(dir.file("in").c_str(), nullptr));
}

TEST(ReadModelVersion, TellsR7FilesFromOldTemplates)
{
    TempDir dir;
    AutoP engine;
    // Only "#!version:" followed by non-blank text counts as R7, even behind a mark. A marked file
    // that is not R7 is redirected to a copy without the mark; a marked R7 file keeps its path.
    const struct { std::string text; bool r7; bool copied; } cases[] = {
        {"#!version:1.0.0.1\r\nx = 1\r\n", true, false},
        {std::string(kBom) + "#!version:1.0.0.1\n", true, false},
        {"#!version:\n[a]\nk=v\n", false, false},
        {"#!version:   \n", false, false},
        {"[account]\nk=v\n", false, false},
        {std::string(kBom) + "[account]\nk=v\n", false, true},
        {"", false, false},
    };
    for (const auto& c : cases) {
        const std::string original = dir.file("t.cfg");
        ASSERT_TRUE(WriteBytes(original, c.text));
        std::string path = original;
        EXPECT_EQ(c.r7, engine.ReadModelVersion(path)) << c.text;
        if (c.copied) {
            // The copy goes into the engine's temporary folder under a fixed name and belongs to
            // the caller, who deletes it.
            EXPECT_EQ(engine.GetTempDir() + "\\xxx_strip_utf8_flag.tmp", path);
            EXPECT_EQ("[account]\nk=v\n", ReadBytes(path));
            DeleteFileA(path.c_str());
        } else {
            EXPECT_EQ(original, path) << c.text;
        }
    }
    std::string missing = dir.file("missing.cfg");
    // A missing file is not R7 and its path is left as it was.
    EXPECT_FALSE(engine.ReadModelVersion(missing));
    EXPECT_EQ(dir.file("missing.cfg"), missing);
}

TEST_F(BesideProgram, PlainTableWinsOverTheEncryptedOne)
{
    // Generation 0 accepts either file; with both present, the plain one is used and no decrypted
    // copy remains.
    place("autopTranslator-R1.xml", table("plain"));
    place("r1.res", encrypted_table(table("encrypted")));
    AutoP engine;
    EXPECT_TRUE(engine.LoadTranslator(0));
    EXPECT_EQ("network.plain", reverse_lookup());
    EXPECT_FALSE(FileExists(workFolder() + "\\r1.res.tmp"));
}

TEST_F(BesideProgram, EncryptedTableIsDecryptedLoadedAndRemoved)
{
    place("r2.res", encrypted_table(table("encrypted")));
    AutoP engine;
    // Generation 1 reads r2.res, decrypts it into the work folder and loads it.
    EXPECT_TRUE(engine.LoadTranslator(1));
    EXPECT_EQ("network.encrypted", reverse_lookup());
    EXPECT_FALSE(FileExists(workFolder() + "\\r2.res.tmp")) << "the decrypted copy must not stay";
}

TEST_F(BesideProgram, DamagedOrMissingTableIsAFailedLoadWithoutLeftovers)
{
    AutoP engine;
    EXPECT_FALSE(engine.LoadTranslator(0)) << "no table at all";
    // The first 40 encrypted bytes followed by 7 filler bytes no longer form a table that loads.
    place("r1.res", encrypted_table(table("x")).substr(0, 40) + std::string(7, '\x5A'));
    EXPECT_FALSE(engine.LoadTranslator(0)) << "damaged encrypted table";
    EXPECT_FALSE(FileExists(workFolder() + "\\r1.res.tmp"));
    EXPECT_FALSE(engine.LoadTranslator(2)) << "unknown generation";
}
