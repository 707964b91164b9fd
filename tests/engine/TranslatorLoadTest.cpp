// Loading translation tables: the object tree, attributes, groups, replacing and keeping tables,
// release and notes.
#include "autopTranslator.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>
#include <iterator>
#include <string>

using namespace testsupport;

namespace {

class TranslatorLoad : public ::testing::Test
{
protected:
    void SetUp() override { autopTranslator_Release(); }
    void TearDown() override { autopTranslator_Release(); }

    // Writes the table into the test's folder and loads it through the flat interface.
    bool Load(const std::string& xml, const std::string& name = "table.xml")
    {
        const std::string path = dir.file(name);
        EXPECT_TRUE(WriteBytes(path, xml));
        return autopTranslator_Load(path.c_str());
    }

    static const std::list<stAutopObj*>& Objects() { return autopTranslator::Instance()->Objects(); }

    static const stAutopObj* At(const std::list<stAutopObj*>& list, size_t i)
    {
        return i < list.size() ? *std::next(list.begin(), static_cast<long>(i)) : nullptr;
    }
    static const stAutopItem* At(const std::list<stAutopItem*>& list, size_t i)
    {
        return i < list.size() ? *std::next(list.begin(), static_cast<long>(i)) : nullptr;
    }

    static std::string Note(const char* name)
    {
        std::string note = "stale";
        EXPECT_TRUE(autopTranslator_GetNote(name, note));
        return note;
    }

    TempDir dir;
};

const char kFirstTable[] = R"(<autopTranslator>
  <account>
    <object name="account" note="first table"><item name="label" section="a" key="Label"/></object>
  </account>
</autopTranslator>)";

const char kSecondTable[] = R"(<autopTranslator>
  <network>
    <object name="network" note="second table"><item name="dhcp" section="n" key="DHCP"/></object>
  </network>
</autopTranslator>)";

} // namespace

TEST_F(TranslatorLoad, BuildsTheObjectTreeInDocumentOrder)
{
    ASSERT_TRUE(Load(R"(<?xml version="1.0" encoding="UTF-8"?>
<autopTranslator>
  <!-- a comment and some text are skipped -->
  text
  <cfg>
    <object name="account" path="/config/a$.cfg" section="sec%" note="Accounts" indexMask="$" range="1-4" action="act;" reboot="1">
      <item name="label" fileType="cfg" optType="rw" usage="both" valueType="string" action="ia;"
            indexMask="#" range="0-3" path="/p" section="s" key="Label#" encrypt="1" reboot="1"/>
      <object name="sip" section="sip">
        <item name="server" key="Server"/>
        <object name="deep"><item name="x"/></object>
      </object>
      <item name="enable"/>
      <other name="ignored"><object name="hidden"/></other>
    </object>
    <object name="second"/>
  </cfg>
  <rom>
    <object name="firmware"/>
  </rom>
</autopTranslator>)"));

    const std::list<stAutopObj*>& objects = Objects();
    ASSERT_EQ(3u, objects.size());
    const stAutopObj* account = At(objects, 0);
    EXPECT_EQ("cfg", account->group);
    EXPECT_EQ("account", account->name);
    EXPECT_EQ("/config/a$.cfg", account->path);
    EXPECT_EQ("sec%", account->section);
    EXPECT_EQ("Accounts", account->note);
    EXPECT_EQ("$", account->indexMask);
    EXPECT_EQ("1-4", account->range);
    EXPECT_EQ("act;", account->action);
    EXPECT_TRUE(account->reboot);
    EXPECT_EQ(kAutopNoIndex, account->index);
    EXPECT_EQ(nullptr, account->parent);

    // Items and children each in document order; the unknown element and what it holds are skipped.
    ASSERT_EQ(2u, account->items.size());
    const stAutopItem* label = At(account->items, 0);
    EXPECT_EQ("label", label->name);
    EXPECT_EQ("cfg", label->group);
    EXPECT_EQ("cfg", label->fileType);
    EXPECT_EQ("rw", label->optType);
    EXPECT_EQ("both", label->usage);
    EXPECT_EQ("string", label->valueType);
    EXPECT_EQ("ia;", label->action);
    EXPECT_EQ("#", label->indexMask);
    EXPECT_EQ("0-3", label->range);
    EXPECT_EQ("/p", label->path);
    EXPECT_EQ("s", label->section);
    EXPECT_EQ("Label#", label->key);
    EXPECT_EQ("", label->value);
    EXPECT_TRUE(label->encrypt);
    EXPECT_TRUE(label->reboot);

    const stAutopItem* enable = At(account->items, 1);
    EXPECT_EQ("enable", enable->name);
    EXPECT_EQ("", enable->key);       // missing attributes read as empty texts
    EXPECT_FALSE(enable->reboot);

    ASSERT_EQ(1u, account->children.size());
    const stAutopObj* sip = At(account->children, 0);
    EXPECT_EQ("sip", sip->name);
    EXPECT_EQ("cfg", sip->group);     // the group is inherited ...
    EXPECT_EQ("", sip->path);         // ... and nothing else
    EXPECT_EQ("", sip->indexMask);
    ASSERT_EQ(1u, sip->items.size());
    EXPECT_EQ("cfg", At(sip->items, 0)->group);
    ASSERT_EQ(1u, sip->children.size());
    EXPECT_EQ("deep", At(sip->children, 0)->name);
    EXPECT_EQ("cfg", At(sip->children, 0)->group);

    EXPECT_EQ("second", At(objects, 1)->name);
    EXPECT_EQ("rom", At(objects, 2)->group);
}

TEST_F(TranslatorLoad, EmptyGroupsAndStrayElementsLeaveAnEmptyTable)
{
    const char* const tables[] = {
        "<autopTranslator/>",
        "<autopTranslator><cfg/><rom></rom></autopTranslator>",
        // An item directly under a group belongs to no object.
        R"(<autopTranslator><cfg><item name="stray" path="/a.cfg" section="s" key="K"/></cfg></autopTranslator>)",
        R"(<autopTranslator><cfg><param name="x"/><Object name="y"/></cfg></autopTranslator>)",
        // Objects directly under the root are not in a group.
        R"(<autopTranslator><object name="top"><item name="i"/></object></autopTranslator>)",
    };
    for (const char* table : tables) {
        ASSERT_TRUE(Load(kFirstTable));
        EXPECT_TRUE(Load(table)) << table;
        EXPECT_TRUE(Objects().empty()) << table;
        char out[128] = {0};
        EXPECT_FALSE(autopTranslator_Reverse("/a.cfg", "s", "K", out)) << table;
        EXPECT_EQ("", Note("account"));
    }
}

TEST_F(TranslatorLoad, OnlyTheTextOneIsTrue)
{
    const struct {
        const char* text;
        bool flag;
    } cases[] = {
        {"1", true}, {"true", false}, {"yes", false}, {"TRUE", false}, {"0", false},
        {"", false}, {"01", false}, {" 1", false}, {"1 ", false}, {"2", false},
    };
    std::string xml = "<autopTranslator><g>";
    for (const auto& c : cases)
        xml += std::string("<object reboot=\"") + c.text + "\"><item reboot=\"" + c.text + "\" encrypt=\""
               + c.text + "\"/></object>";
    xml += "<object><item/></object></g></autopTranslator>";   // attributes missing
    ASSERT_TRUE(Load(xml));

    const std::list<stAutopObj*>& objects = Objects();
    ASSERT_EQ(std::size(cases) + 1, objects.size());
    size_t i = 0;
    for (const stAutopObj* object : objects) {
        const bool flag = i < std::size(cases) && cases[i].flag;
        const std::string text = i < std::size(cases) ? cases[i].text : "(missing)";
        EXPECT_EQ(flag, object->reboot) << "'" << text << "'";
        EXPECT_EQ(flag, At(object->items, 0)->reboot) << "'" << text << "'";
        EXPECT_EQ(flag, At(object->items, 0)->encrypt) << "'" << text << "'";
        ++i;
    }
}

TEST_F(TranslatorLoad, ASecondLoadReplacesTheFirst)
{
    ASSERT_TRUE(Load(kFirstTable, "r1.xml"));
    EXPECT_EQ("first table", Note("account"));
    ASSERT_TRUE(Load(kSecondTable, "r2.xml"));
    EXPECT_EQ("", Note("account"));
    EXPECT_EQ("second table", Note("network"));
    ASSERT_EQ(1u, Objects().size());
    stAutopItem item;
    EXPECT_FALSE(autopTranslator_Translate("account.label", item));
    EXPECT_TRUE(autopTranslator_Translate("network.dhcp", item));
}

TEST_F(TranslatorLoad, AFailedLoadKeepsTheTableInMemory)
{
    std::string deep = "<autopTranslator><g>";
    for (int i = 0; i < 1000; ++i) deep += "<object>";
    for (int i = 0; i < 1000; ++i) deep += "</object>";
    deep += "</g></autopTranslator>";
    const struct {
        const char* what;
        std::string xml;
    } failures[] = {
        {"malformed", "<autopTranslator><cfg><object name=\"x\"></cfg></autopTranslator>"},
        {"wrong root", "<translator><cfg><object name=\"x\"/></cfg></translator>"},
        {"empty file", ""},
        {"nested too deeply", deep},
    };
    ASSERT_TRUE(Load(kFirstTable, "good.xml"));
    for (const auto& failure : failures) {
        EXPECT_FALSE(Load(failure.xml, "bad.xml")) << failure.what;
        EXPECT_EQ("first table", Note("account")) << failure.what;
        stAutopItem item;
        EXPECT_TRUE(autopTranslator_Translate("account.label", item)) << failure.what;
    }
    EXPECT_FALSE(autopTranslator_Load(dir.file("missing.xml").c_str()));
    EXPECT_FALSE(autopTranslator_Load(nullptr));
    EXPECT_EQ("first table", Note("account"));
}

TEST_F(TranslatorLoad, ReleaseDeletesTheSingleton)
{
    ASSERT_FALSE(autopTranslator::HasInstance());
    EXPECT_TRUE(autopTranslator_Release());         // nothing loaded
    EXPECT_FALSE(autopTranslator::HasInstance());

    ASSERT_TRUE(Load(kFirstTable));
    EXPECT_TRUE(autopTranslator::HasInstance());
    EXPECT_TRUE(autopTranslator_Release());
    EXPECT_FALSE(autopTranslator::HasInstance());

    // The next load makes a new, empty one.
    ASSERT_TRUE(Load(kSecondTable));
    EXPECT_EQ("", Note("account"));
    EXPECT_EQ("second table", Note("network"));
}

TEST_F(TranslatorLoad, NotesOfTopLevelObjects)
{
    ASSERT_TRUE(Load(R"(<autopTranslator>
  <a><object name="acc" note="first"><object name="inner" note="nested"/></object></a>
  <b><object name="acc" note="second"/><object name="quiet"/></b>
</autopTranslator>)"));
    EXPECT_EQ("first", Note("acc"));          // the first of that name
    EXPECT_EQ("", Note("Acc"));               // names compare case-sensitively
    EXPECT_EQ("", Note("inner"));             // only top-level objects
    EXPECT_EQ("", Note("quiet"));
    EXPECT_EQ("", Note("unknown"));
    EXPECT_EQ("", Note(nullptr));

    char note[256];
    std::memset(note, 'x', sizeof note);
    EXPECT_TRUE(autopTranslator_GetNoteC("acc", note));
    EXPECT_STREQ("first", note);
    EXPECT_FALSE(autopTranslator_GetNoteC("quiet", note));
    EXPECT_FALSE(autopTranslator_GetNoteC("unknown", note));
    EXPECT_FALSE(autopTranslator_GetNoteC("acc", nullptr));
}

TEST(TranslatorAttributeOrDefault, Cases)
{
    TiXmlElement element("object");
    element.SetAttribute("name", "account");
    element.SetAttribute("empty", "");
    EXPECT_EQ("account", AttributeOrDefault(&element, "name", "dflt"));
    EXPECT_EQ("", AttributeOrDefault(&element, "empty", "dflt"));     // present, though empty
    EXPECT_EQ("dflt", AttributeOrDefault(&element, "Name", "dflt"));
    EXPECT_EQ("dflt", AttributeOrDefault(&element, "missing", "dflt"));
    EXPECT_EQ("dflt", AttributeOrDefault(nullptr, "name", "dflt"));
    EXPECT_EQ("", AttributeOrDefault(nullptr, "name", ""));
    EXPECT_EQ("", AttributeOrDefault(&element, nullptr, nullptr));
}
