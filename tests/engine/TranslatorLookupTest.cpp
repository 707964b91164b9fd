// Reverse (old path, section, key -> R7 key) and forward (R7 key -> item) lookups over one table
// written for these tests.
#include "autopTranslator.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace testsupport;

namespace {

// Masks in path ($, range 0-3), section (% on a nested object, range 1-4) and key (@ with and
// without ranges); nested objects; a "rom" group; /vantoro and /phone prefixes; folder patterns;
// objects of the same name; items before children; actions and reboot flags.
const char kTable[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<autopTranslator>
  <!-- settings of the whole phone -->
  <network>
    <object name="network" path="/vantoro/config/system.ini" note="Network" action="net;">
      <item name="dhcp" section="WAN" key="DHCP" valueType="!boolean" reboot="1"/>
      <item name="ip" section="WAN" key="StaticIP" valueType="string" fileType="ini" optType="rw" usage="both"/>
    </object>
    <object name="autoprov" path="/vantoro/config/" section="autop">
      <item name="mode" key="Mode"/>
    </object>
  </network>
  <account>
    <object name="account" path="/config/voip/sipAccount$.cfg" section="account" indexMask="$" range="0-3" action="acc$;">
      <item name="label" key="Label" valueType="string"/>
      <item name="enable" key="Enable" valueType="boolean" reboot="1"/>
      <item name="codec" key="Codec%" indexMask="%" valueType="int"/>
    </object>
  </account>
  <line>
    <object name="line" path="/config/line.cfg" action="L;">
      <item name="count" section="general" key="Count"/>
      <object name="key" section="key%" indexMask="%" range="1-4" action="K%;" reboot="1">
        <item name="type" key="Type" action="T;"/>
        <object name="ext" path="/config/ext.cfg" section="ext">
          <item name="mode" key="Mode"/>
        </object>
      </object>
    </object>
  </line>
  <dial>
    <object name="dial" path="/config/dial.cfg">
      <item name="plain" section="plain" key="Account@" indexMask="@"/>
      <item name="fromOne" section="fromOne" key="Account@" indexMask="@" range="1-4"/>
      <item name="fromZero" section="fromZero" key="Account@" indexMask="@" range="0-3"/>
    </object>
  </dial>
  <rom>
    <object name="firmware" path="/rom/" section="firmware">
      <item name="any"/>
      <item name="url" key="url"/>
    </object>
  </rom>
  <ring>
    <object name="ringtone" path="/phone/ring/" section="ring">
      <item name="file" key="File"/>
    </object>
  </ring>
  <order>
    <object name="dup" path="/config/dup.cfg" section="s">
      <item name="first" key="K"/>
      <item name="m" key="M#" indexMask="#" range="1-2" valueType="first"/>
    </object>
    <object name="dup" path="/config/dup.cfg" section="s">
      <item name="second" key="K"/>
      <item name="m" key="M#" indexMask="#" valueType="second"/>
      <item name="only" key="O"/>
    </object>
    <object name="pc" path="/config/pc.cfg" section="s">
      <item name="kid" key="K"/>
      <object name="kid">
        <item name="kid" key="K2"/>
      </object>
    </object>
  </order>
</autopTranslator>
)";

class TranslatorLookup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string path = dir.file("autopTranslator-R1.xml");
        ASSERT_TRUE(WriteBytes(path, kTable));
        ASSERT_TRUE(autopTranslator_Load(path.c_str()));
    }
    void TearDown() override { autopTranslator_Release(); }

    // The R7 key through the flat interface; empty when it answers false.
    static std::string Reverse(const char* path, const char* section, const char* key)
    {
        char out[128] = {0};
        const bool found = autopTranslator_Reverse(path, section, key, out);
        EXPECT_EQ(found, out[0] != '\0');
        return out;
    }

    TempDir dir;
};

} // namespace

TEST_F(TranslatorLookup, ReverseCases)
{
    const struct Case {
        const char* path;
        const char* section;
        const char* key;
        const char* dotted;   // empty: no R7 key
    } cases[] = {
        {"/vantoro/config/system.ini", "WAN", "DHCP", "network.dhcp"},
        {"/config/system.ini", "WAN", "StaticIP", "network.ip"},       // "/vantoro" put in front
        {"/vantoro/config/system.ini", "WAN", "Nope", ""},
        {"/vantoro/config/system.ini", "wan", "DHCP", ""},             // case-sensitive
        // An empty section ends the lookup at the first item on the path, whatever the key.
        {"/vantoro/config/system.ini", "", "StaticIP", "network.dhcp"},
        {"/vantoro/config/system.ini", nullptr, nullptr, "network.dhcp"},
        // A folder pattern compares the folder of the given path.
        {"/config/abc.cfg", "autop", "Mode", "autoprov.mode"},
        {"/vantoro/config/abc.cfg", "autop", "Mode", "autoprov.mode"},
        {"/config/sub/abc.cfg", "autop", "Mode", ""},
        {"abc.cfg", "autop", "Mode", ""},
        // Mask in the path, range 0-3: the old 0 is the R7 1.
        {"/config/voip/sipAccount0.cfg", "account", "Label", "account.1.label"},
        {"/config/voip/sipAccount3.cfg", "account", "Enable", "account.4.enable"},
        {"/config/voip/sipAccount4.cfg", "account", "Label", ""},
        {"/config/voip/sipAccount.cfg", "account", "Label", ""},
        // Masks in path and key; the key has no range, so 5 is the R7 6.
        {"/config/voip/sipAccount2.cfg", "account", "Codec5", "account.3.codec.6"},
        // Nested object: the parent's path, the object's own section mask (range 1-4).
        {"/config/line.cfg", "general", "Count", "line.count"},
        {"/config/line.cfg", "key3", "Type", "line.key.3.type"},
        {"/config/line.cfg", "key1", "Type", "line.key.1.type"},
        {"/config/line.cfg", "key5", "Type", ""},
        {"/config/line.cfg", "key0", "Type", ""},
        // Two levels deep: only the parent's name and the object's own show.
        {"/config/ext.cfg", "ext", "Mode", "key.ext.mode"},
        // Masks in the key, without a range, with 1-4 and with 0-3.
        {"/config/dial.cfg", "plain", "Account0", "dial.plain.1"},
        {"/config/dial.cfg", "plain", "Account3", "dial.plain.4"},
        {"/config/dial.cfg", "plain", "Account", ""},
        {"/config/dial.cfg", "fromOne", "Account2", "dial.fromOne.2"},
        {"/config/dial.cfg", "fromOne", "Account5", ""},
        {"/config/dial.cfg", "fromOne", "Account0", ""},
        {"/config/dial.cfg", "fromZero", "Account0", "dial.fromZero.1"},
        {"/config/dial.cfg", "fromZero", "Account4", ""},
        {"/config/dial.cfg", "plain", "Account12345678901", ""},      // only ten digits are read
        {"/config/dial.cfg", "plain", "Account9999999999", ""},       // does not fit an int
        {"/config/dial.cfg", "plain", "Account2147483647", ""},       // R7 index would not fit
        {"/config/dial.cfg", "plain", "Account2147483646", "dial.plain.2147483647"},
        // "rom": an item with a key is found wherever its file lies; one without compares the path.
        {"/elsewhere/fw.rom", "firmware", "url", "firmware.url"},
        {"/elsewhere/fw.rom", "firmware", "", "firmware.url"},
        {"/rom/fw.rom", "firmware", "", "firmware.any"},
        {"/elsewhere/fw.rom", "firmware", "URL", ""},
        // Other groups always compare the path; "/phone" is put in front like "/vantoro".
        {"/ring/a.wav", "ring", "File", "ringtone.file"},
        {"/phone/ring/a.wav", "ring", "File", "ringtone.file"},
        {"/elsewhere/a.wav", "ring", "File", ""},
        // The first match in document order wins; items come before children.
        {"/config/dup.cfg", "s", "K", "dup.first"},
        {"/config/dup.cfg", "s", "O", "dup.only"},
        {"/config/pc.cfg", "s", "K", "pc.kid"},
        {"/config/pc.cfg", "s", "K2", "pc.kid.kid"},                   // path and section of the parent
        {"/config/nowhere.cfg", "s", "K", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " [" + (c.section ? c.section : "(null)") + "] " + (c.key ? c.key : "(null)"));
        EXPECT_EQ(c.dotted, Reverse(c.path, c.section, c.key));
    }
}

TEST_F(TranslatorLookup, ReverseWithoutPathOrBufferFails)
{
    char out[128] = {0};
    EXPECT_FALSE(autopTranslator_Reverse(nullptr, "WAN", "DHCP", out));
    EXPECT_EQ('\0', out[0]);
    EXPECT_FALSE(autopTranslator_Reverse("/vantoro/config/system.ini", "WAN", "DHCP", nullptr));
    EXPECT_EQ("", autopTranslator::Instance()->Reverse(nullptr, "WAN", "DHCP"));
}

TEST_F(TranslatorLookup, ForwardCases)
{
    const struct Case {
        const char* dotted;
        const char* key;
        const char* path;
        const char* section;
        const char* action;
        bool reboot;
        const char* group;
        const char* valueType;
    } cases[] = {
        {"network.dhcp", "DHCP", "/vantoro/config/system.ini", "WAN", "net;", true, "network", "!boolean"},
        {"network.ip", "StaticIP", "/vantoro/config/system.ini", "WAN", "net;", false, "network", "string"},
        // Object index through the range 0-3: the R7 1 is the old 0.
        {"account.1.label", "Label", "/config/voip/sipAccount0.cfg", "account", "acc0;", false, "account", "string"},
        {"account.4.enable", "Enable", "/config/voip/sipAccount3.cfg", "account", "acc3;", true, "account", "boolean"},
        // Without a range the item's index is put in unchanged.
        {"account.2.codec.7", "Codec7", "/config/voip/sipAccount1.cfg", "account", "acc1;", false, "account", "int"},
        // Without an index component the object's mask stays in place.
        {"account.label", "Label", "/config/voip/sipAccount$.cfg", "account", "acc$;", false, "account", "string"},
        // Nested: actions outermost first, the section from the indexed child (range 1-4), the
        // path from the parent, the reboot flag from the child object.
        {"line.key.2.type", "Type", "/config/line.cfg", "key2", "L;K2;T;", true, "line", ""},
        {"line.key.4.type", "Type", "/config/line.cfg", "key4", "L;K4;T;", true, "line", ""},
        {"line.count", "Count", "/config/line.cfg", "general", "L;", false, "line", ""},
        {"line.key.2.ext.mode", "Mode", "/config/ext.cfg", "ext", "L;K2;", true, "line", ""},
        // Masks in the key with the ranges none, 1-4 and 0-3.
        {"dial.plain.3", "Account3", "/config/dial.cfg", "plain", "", false, "dial", ""},
        {"dial.fromOne.2", "Account2", "/config/dial.cfg", "fromOne", "", false, "dial", ""},
        {"dial.fromZero.1", "Account0", "/config/dial.cfg", "fromZero", "", false, "dial", ""},
        // Objects of the same name are tried in order; an index outside the first one's range
        // fails that object at once and the next one answers.
        {"dup.first", "K", "/config/dup.cfg", "s", "", false, "order", ""},
        {"dup.only", "O", "/config/dup.cfg", "s", "", false, "order", ""},
        {"dup.m.2", "M2", "/config/dup.cfg", "s", "", false, "order", "first"},
        {"dup.m.3", "M3", "/config/dup.cfg", "s", "", false, "order", "second"},
        {"pc.kid", "K", "/config/pc.cfg", "s", "", false, "order", ""},     // items first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dotted);
        stAutopItem item;
        item.value = "stale";
        ASSERT_TRUE(autopTranslator_Translate(c.dotted, item));
        EXPECT_EQ(c.key, item.key);
        EXPECT_EQ(c.path, item.path);
        EXPECT_EQ(c.section, item.section);
        EXPECT_EQ(c.action, item.action);
        EXPECT_EQ(c.reboot, item.reboot);
        EXPECT_EQ(c.group, item.group);
        EXPECT_EQ(c.valueType, item.valueType);
        EXPECT_EQ("", item.value);
    }

    // Indexes outside their ranges, and keys that name nothing.
    const char* const unknown[] = {
        "account.0.label",
        "account.5.label",
        "line.key.0.type",
        "line.key.5.type",
        "dial.fromOne.0",
        "dial.fromOne.5",
        "dial.plain.99999999999",   // does not fit an int
        "network",                  // no '.'
        "network.",
        "nosuch.dhcp",
        "Network.dhcp",
        "",
    };
    for (const char* dotted : unknown) {
        stAutopItem item;
        EXPECT_FALSE(autopTranslator_Translate(dotted, item)) << dotted;
    }
    stAutopItem item;
    EXPECT_FALSE(autopTranslator_Translate(nullptr, item));
}

TEST_F(TranslatorLookup, ForwardResultCarriesTheItemsOwnFields)
{
    stAutopItem item;
    ASSERT_TRUE(autopTranslator_Translate("network.ip", item));
    EXPECT_EQ("ip", item.name);
    EXPECT_EQ("ini", item.fileType);
    EXPECT_EQ("rw", item.optType);
    EXPECT_EQ("both", item.usage);
    EXPECT_FALSE(item.encrypt);

    ASSERT_TRUE(autopTranslator_Translate("account.2.codec.7", item));
    EXPECT_EQ("%", item.indexMask);
    EXPECT_EQ("", item.range);
}

TEST_F(TranslatorLookup, ReverseThenForwardGivesBackTheOldPlace)
{
    // Where an index has a range the two lookups are inverse to each other.
    const struct {
        const char* path;
        const char* section;
        const char* key;
    } places[] = {
        {"/config/voip/sipAccount2.cfg", "account", "Label"},
        {"/config/line.cfg", "key3", "Type"},
        {"/config/dial.cfg", "fromOne", "Account3"},
        {"/config/dial.cfg", "fromZero", "Account0"},
    };
    for (const auto& place : places) {
        const std::string dotted = Reverse(place.path, place.section, place.key);
        ASSERT_NE("", dotted) << place.key;
        stAutopItem item;
        ASSERT_TRUE(autopTranslator_Translate(dotted.c_str(), item)) << dotted;
        EXPECT_EQ(place.path, item.path) << dotted;
        EXPECT_EQ(place.section, item.section) << dotted;
        EXPECT_EQ(place.key, item.key) << dotted;
    }
}

TEST_F(TranslatorLookup, TranslateCCopiesIntoTheFixedRecord)
{
    stAutopItemC record;
    std::memset(&record, 0x5A, sizeof record);
    ASSERT_TRUE(autopTranslator_TranslateC("network.dhcp", &record));
    EXPECT_STREQ("dhcp", record.name);
    EXPECT_STREQ("network", record.group);
    EXPECT_STREQ("!boolean", record.valueType);
    EXPECT_STREQ("net;", record.action);
    EXPECT_STREQ("/vantoro/config/system.ini", record.path);
    EXPECT_STREQ("WAN", record.section);
    EXPECT_STREQ("DHCP", record.key);
    EXPECT_STREQ("", record.value);
    EXPECT_TRUE(record.reboot);
    EXPECT_FALSE(record.encrypt);
    EXPECT_FALSE(record.reserved);

    EXPECT_FALSE(autopTranslator_TranslateC("network.nosuch", &record));
    EXPECT_FALSE(autopTranslator_TranslateC(nullptr, &record));
    EXPECT_FALSE(autopTranslator_TranslateC("network.dhcp", nullptr));
}
