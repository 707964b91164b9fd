// Bad translation tables: missing, malformed, the wrong root, huge attribute values and deep
// nesting each give a clean false or an empty answer; the trace stays within its buffer.
#include "autopTranslator.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

using namespace testsupport;

namespace {

class TranslatorBadInput : public ::testing::Test
{
protected:
    void SetUp() override { autopTranslator_Release(); }
    void TearDown() override { autopTranslator_Release(); }

    bool Load(const std::string& xml)
    {
        const std::string path = dir.file("table.xml");
        EXPECT_TRUE(WriteBytes(path, xml));
        return autopTranslator_Load(path.c_str());
    }

    // What `action` writes to the C runtime's standard output.
    std::string CaptureStdout(const std::function<void()>& action)
    {
        const std::string file = dir.file("stdout.txt");
        fflush(stdout);
        const int saved = _dup(_fileno(stdout));
        const int fd = _open(file.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
        EXPECT_GE(fd, 0);
        _dup2(fd, _fileno(stdout));
        _close(fd);
        action();
        fflush(stdout);
        _dup2(saved, _fileno(stdout));
        _close(saved);
        return ReadBytes(file);
    }

    TempDir dir;
};

std::string nested(const char* open, const char* close, int depth)
{
    std::string xml = "<autopTranslator><g>";
    for (int i = 0; i < depth; ++i) xml += open;
    for (int i = 0; i < depth; ++i) xml += close;
    return xml + "</g></autopTranslator>";
}

} // namespace

TEST_F(TranslatorBadInput, MissingOrUnreadableFilesFail)
{
    EXPECT_FALSE(autopTranslator_Load(dir.file("missing.xml").c_str()));
    EXPECT_FALSE(autopTranslator_Load(dir.path().c_str()));                 // a folder
    EXPECT_FALSE(autopTranslator_Load(""));
    EXPECT_FALSE(autopTranslator_Load(nullptr));
    EXPECT_FALSE(autopTranslator_Load((dir.file(std::string(3000, 'x')) + ".xml").c_str()));
    EXPECT_TRUE(autopTranslator::Instance()->Objects().empty());
}

TEST_F(TranslatorBadInput, MalformedXmlFails)
{
    const std::string tables[] = {
        "",
        "   \n\t ",
        "not xml at all",
        "<autopTranslator>",
        "<autopTranslator><cfg><object name=\"x\"></cfg></autopTranslator>",
        "<autopTranslator><cfg></CFG></autopTranslator>",
        "<autopTranslator><cfg><object name=\"x\" name=\"y\"/></cfg></autopTranslator>",
        "<autopTranslator><cfg><object name=\"x/></cfg></autopTranslator>",
        "<autopTranslator><cfg><object name=x\"/></cfg></autopTranslator>",
        "<autopTranslator><cfg><object name=\"&#x\"/></cfg></autopTranslator>",
        "<autopTranslator><cfg><object name=\"x\" / ></cfg></autopTranslator>",
        "<autopTranslator><!-- unterminated comment </autopTranslator>",
        "<autopTranslator><![CDATA[ unterminated </autopTranslator>",
        "\xEF\xBB\xBF",
        std::string("<autopTranslator>\0</autopTranslator>", 36),   // the text ends at a NUL
        std::string(5000, '<'),
    };
    for (const std::string& table : tables) {
        EXPECT_FALSE(Load(table)) << table;
        EXPECT_TRUE(autopTranslator::Instance()->Objects().empty()) << table;
    }
}

TEST_F(TranslatorBadInput, TheWrongRootFails)
{
    const char* const tables[] = {
        "<translator><cfg><object name=\"x\"/></cfg></translator>",
        "<AutopTranslator><cfg><object name=\"x\"/></cfg></AutopTranslator>",
        "<autopTranslatorX><cfg><object name=\"x\"/></cfg></autopTranslatorX>",
        "<outer><autopTranslator><cfg><object name=\"x\"/></cfg></autopTranslator></outer>",
        "<!-- only a comment -->",
    };
    for (const char* table : tables) {
        EXPECT_FALSE(Load(table)) << table;
        EXPECT_TRUE(autopTranslator::Instance()->Objects().empty()) << table;
    }
    // The root need not be the document's first element.
    EXPECT_TRUE(Load("<other/><autopTranslator><cfg><object name=\"x\"/></cfg></autopTranslator>"));
    EXPECT_EQ(1u, autopTranslator::Instance()->Objects().size());
}

TEST_F(TranslatorBadInput, AttributeValuesOfManyKilobytes)
{
    const std::string huge(100000, 'n');
    std::string manyMasks;
    for (int i = 0; i < 5000; ++i) manyMasks += "/d{N}";
    ASSERT_TRUE(Load("<autopTranslator><g>"
                     "<object name=\"o\" note=\"" + huge + "\" path=\"" + manyMasks + "\" indexMask=\"{N}\" action=\"" + manyMasks + "\">"
                     "<item name=\"" + huge + "\" section=\"s\" key=\"K\" valueType=\"" + huge + "\"/>"
                     "<item name=\"short\" section=\"t\" key=\"" + huge + "\" valueType=\"v\"/>"
                     "</object></g></autopTranslator>"));

    std::string note;
    EXPECT_TRUE(autopTranslator_GetNote("o", note));
    EXPECT_EQ(huge, note);
    char noteC[256];
    EXPECT_TRUE(autopTranslator_GetNoteC("o", noteC));
    EXPECT_EQ(huge.substr(0, 255), std::string(noteC));

    // The R7 key is cut to 127 characters by the flat interface only. Only the first mask of a
    // pattern stands for digits.
    const std::string path = "/d0" + manyMasks.substr(5);
    const std::string dotted = autopTranslator::Instance()->Reverse(path.c_str(), "s", "K");
    EXPECT_EQ("o.1." + huge, dotted);
    char out[128];
    std::memset(out, 'x', sizeof out);
    ASSERT_TRUE(autopTranslator_Reverse(path.c_str(), "s", "K", out));
    EXPECT_EQ(dotted.substr(0, 127), std::string(out));

    // Forward: every mask of the long path and action gets the index.
    std::string filled;
    for (int i = 0; i < 5000; ++i) filled += "/d7";
    stAutopItem item;
    ASSERT_TRUE(autopTranslator_Translate("o.7.short", item));
    EXPECT_EQ(filled, item.path);
    EXPECT_EQ(filled, item.action);
    EXPECT_EQ(huge, item.key);
    stAutopItemC record;
    ASSERT_TRUE(autopTranslator_TranslateC("o.7.short", &record));
    EXPECT_EQ(filled.substr(0, 511), std::string(record.path));
    EXPECT_EQ(filled.substr(0, 255), std::string(record.action));
    EXPECT_EQ(huge.substr(0, 31), std::string(record.key));

    // A key longer than 127 characters is cut before it is looked up.
    EXPECT_FALSE(autopTranslator_Translate(("o.7." + huge).c_str(), item));
}

TEST_F(TranslatorBadInput, ForwardKeysAreCutTo127Characters)
{
    const std::string name(125, 'n');
    ASSERT_TRUE(Load("<autopTranslator><g><object name=\"o\"><item name=\"" + name + "\" key=\"K\"/></object></g></autopTranslator>"));
    stAutopItem item;
    EXPECT_TRUE(autopTranslator_Translate(("o." + name).c_str(), item));
    EXPECT_TRUE(autopTranslator_Translate(("o." + name + "zzz").c_str(), item));
    EXPECT_FALSE(autopTranslator_Translate(("o." + name.substr(1)).c_str(), item));
}

TEST_F(TranslatorBadInput, DeeplyNestedTablesAreRefusedQuickly)
{
    const auto start = std::chrono::steady_clock::now();
    const struct {
        const char* what;
        std::string xml;
    } tables[] = {
        {"objects", nested("<object name=\"o\">", "</object>", 200000)},
        {"other elements", nested("<x>", "</x>", 200000)},
        {"never closed", nested("<object>", "", 200000)},
        {"just past the limit", nested("<object>", "</object>", kAutopMaxXmlDepth - 1)},
    };
    for (const auto& table : tables) {
        EXPECT_FALSE(Load(table.xml)) << table.what;
        EXPECT_TRUE(autopTranslator::Instance()->Objects().empty()) << table.what;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(TranslatorBadInput, NestingUpToTheLimitLoadsAndIsSearchedToTheBottom)
{
    // Root and group take two levels.
    const int objects = kAutopMaxXmlDepth - 3;
    std::string xml = "<autopTranslator><g>";
    for (int i = 0; i < objects; ++i) xml += "<object name=\"o\">";
    xml += "<item name=\"leaf\" key=\"K\"/>";
    for (int i = 0; i < objects; ++i) xml += "</object>";
    xml += "</g></autopTranslator>";
    ASSERT_TRUE(Load(xml));

    char out[128] = {0};
    EXPECT_FALSE(autopTranslator_Reverse("/a.cfg", "s", "K", out));   // no path anywhere
    EXPECT_TRUE(autopTranslator_Reverse("", "", "", out));
    EXPECT_STREQ("o.leaf", out);                                       // the deepest object's parent and item
}

TEST_F(TranslatorBadInput, TraceLinesAreWrittenAndCut)
{
    const std::string missing = dir.file("missing.xml");
    EXPECT_EQ("failed to load file [" + missing + "]! \n",
              CaptureStdout([&] { EXPECT_FALSE(autopTranslator_Load(missing.c_str())); }));
    EXPECT_EQ("no root elem [autopTranslator]! \n",
              CaptureStdout([&] { EXPECT_FALSE(Load("<other/>")); }));

    // A path longer than the trace buffer is cut to 515 characters.
    const std::string longPath = dir.file(std::string(3000, 'p'));
    const std::string line = CaptureStdout([&] { EXPECT_FALSE(autopTranslator_Load(longPath.c_str())); });
    EXPECT_EQ(515u, line.size());
    EXPECT_EQ(("failed to load file [" + longPath).substr(0, 515), line);
}
