#include "AutoP.h"
#include "JobCache.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

using namespace testsupport;

namespace {

// The six firmware fields of one R1 "firmware" section.
struct FirmwareFields {
    std::string server_type, server_ip, server_port, login_name, login_pswd, http_url;
};

std::string describe(const FirmwareFields& f)
{
    return "type '" + f.server_type + "' ip '" + f.server_ip + "' port '" + f.server_port + "' name '" +
           f.login_name + "' pswd '" + f.login_pswd + "' http_url '" + f.http_url + "'";
}

} // namespace

TEST(CaptureServerField, EachFieldNameFillsOnlyItsOwnField)
{
    AutoP engine;
    const char* names[] = {"server_type", "server_ip", "server_port", "login_name", "login_pswd", "http_url"};
    for (int i = 0; i < 6; ++i) {
        FirmwareFields f;
        EXPECT_TRUE(engine.CaptureServerField(names[i], "v", f.server_type, f.server_ip, f.server_port,
                                              f.login_name, f.login_pswd, f.http_url));
        const std::string* fields[] = {&f.server_type, &f.server_ip, &f.server_port,
                                       &f.login_name,  &f.login_pswd, &f.http_url};
        for (int j = 0; j < 6; ++j) EXPECT_EQ(i == j ? "v" : "", *fields[j]) << names[i] << " -> field " << j;
    }
}

TEST(CaptureServerField, OtherKeysChangeNothing)
{
    AutoP engine;
    for (const char* key : {"Server_IP", "server_ip ", "url", "file", "", "server"}) {
        FirmwareFields f{"a", "b", "c", "d", "e", "f"};
        EXPECT_FALSE(engine.CaptureServerField(key, "v", f.server_type, f.server_ip, f.server_port,
                                               f.login_name, f.login_pswd, f.http_url))
            << "'" << key << "'";
        EXPECT_EQ("a b c d e f", f.server_type + " " + f.server_ip + " " + f.server_port + " " +
                                     f.login_name + " " + f.login_pswd + " " + f.http_url);
    }
}

TEST(BuildFirmwareUrl, BuildsTheUrlParameterFromTheFields)
{
    const struct {
        FirmwareFields fields;
        const char* url;
    } cases[] = {
        // Without http_url: type, "://", credentials, address, port, "/", file.
        {{"tftp", "10.0.0.1", "", "", "", ""}, "tftp://10.0.0.1/fw.rom"},
        {{"tftp", "10.0.0.1", "69", "", "", ""}, "tftp://10.0.0.1:69/fw.rom"},
        {{"ftp", "10.0.0.1", "21", "admin", "pw", ""}, "ftp://admin:pw@10.0.0.1:21/fw.rom"},
        {{"ftp", "10.0.0.1", "", "admin", "pw", ""}, "ftp://admin:pw@10.0.0.1/fw.rom"},
        // Credentials need both the name and the password.
        {{"ftp", "10.0.0.1", "", "admin", "", ""}, "ftp://10.0.0.1/fw.rom"},
        {{"ftp", "10.0.0.1", "", "", "pw", ""}, "ftp://10.0.0.1/fw.rom"},
        // With http_url: a scheme-less one gets the type; server_ip and server_port are not used.
        {{"http", "10.0.0.1", "80", "", "", "host/dir"}, "http://host/dir/fw.rom"},
        {{"http", "", "", "u", "p", "host/dir"}, "http://u:p@host/dir/fw.rom"},
        {{"tftp", "", "", "u", "p", "https://host"}, "https://u:p@host/fw.rom"},
        // One that holds "@" gets no credentials; one ending with "/" gets no second one.
        {{"http", "", "", "u", "p", "http://me:secret@host/dir/"}, "http://me:secret@host/dir/fw.rom"},
        {{"http", "", "", "u", "p", "me@host"}, "http://me@host/fw.rom"},
        {{"http", "", "", "", "", "http://host/"}, "http://host/fw.rom"},
        // Without a scheme anywhere there is no "://" to put credentials behind.
        {{"", "", "", "u", "p", "host/dir"}, "host/dir/fw.rom"},
    };
    AutoP engine;
    for (const auto& c : cases) {
        std::string section = "firmware", key = "file", value = "fw.rom";
        const FirmwareFields& f = c.fields;
        engine.BuildFirmwareUrl(section, key, value, f.server_type, f.server_ip, f.server_port,
                                f.login_name, f.login_pswd, f.http_url, value);
        EXPECT_EQ(c.url, value) << describe(f);
        EXPECT_EQ("firmware", section);
        EXPECT_EQ("url", key);
    }
}

// The converter captures fields as it meets them, so only the keys before the file count.
TEST(BuildFirmwareUrl, OnlyFieldsCapturedBeforeTheFileCount)
{
    const std::pair<const char*, const char*> section[] = {
        {"server_type", "tftp"}, {"server_ip", "10.0.0.1"}, {"first", "a.rom"},
        {"server_port", "69"},   {"second", "b.rom"},
    };
    AutoP engine;
    FirmwareFields f;
    std::list<std::string> urls;
    for (const auto& kv : section) {
        if (engine.CaptureServerField(kv.first, kv.second, f.server_type, f.server_ip, f.server_port,
                                      f.login_name, f.login_pswd, f.http_url))
            continue;
        std::string s = "firmware", key = kv.first, value = kv.second;
        engine.BuildFirmwareUrl(s, key, value, f.server_type, f.server_ip, f.server_port, f.login_name,
                                f.login_pswd, f.http_url, value);
        urls.push_back(value);
    }
    EXPECT_EQ((std::list<std::string>{"tftp://10.0.0.1/a.rom", "tftp://10.0.0.1:69/b.rom"}), urls);
}

namespace {

// An R1 template with its user names, one of them in GBK ("张三").
const char kTemplateWithNames[] = R"([UserName]
admin = root
user =
var=)" "\xD5\xC5\xC8\xFD" R"(
Admin = wrong

[AdminPassword]
admin = secret

[UserPassword]
user = 1234

[VarPassword]
var = v
)";

// Names whose section or key differ in case from "UserName" and "admin", "user", "var".
const char kTemplateWithLowerSection[] = R"([username]
admin = lower
user = lower
var = lower
)";

const char kTemplateWithOtherKeys[] = R"([UserName]
User = other case
VAR = other case
admin = root
)";

class MapWebPassword : public ::testing::Test
{
protected:
    TempDir dir;
    AutoP engine;
};

} // namespace

TEST_F(MapWebPassword, PasswordSectionsBecomeUserPasswordEntries)
{
    ASSERT_TRUE(WriteBytes(dir.file("names.cfg"), kTemplateWithNames));
    ASSERT_TRUE(WriteBytes(dir.file("lower.cfg"), kTemplateWithLowerSection));
    ASSERT_TRUE(WriteBytes(dir.file("keys.cfg"), kTemplateWithOtherKeys));
    const struct {
        const char* file;
        const char* section;
        const char* value;
        const char* expected;
    } cases[] = {
        {"names.cfg", "AdminPassword", "secret", "root:secret"},
        // A user name given empty falls back to the key's own name.
        {"names.cfg", "UserPassword", "1234", "user:1234"},
        {"names.cfg", "VarPassword", "v", "\xD5\xC5\xC8\xFD:v"},
        // Section and key names are matched case-sensitively.
        {"lower.cfg", "AdminPassword", "pw", "admin:pw"},
        {"lower.cfg", "UserPassword", "1234", "user:1234"},
        {"keys.cfg", "UserPassword", "1234", "user:1234"},
        {"keys.cfg", "VarPassword", "x", "var:x"},
        {"keys.cfg", "AdminPassword", "", "root:"},
        // No template at all: the default names.
        {"missing.cfg", "AdminPassword", "pw", "admin:pw"},
    };
    for (const auto& c : cases) {
        engine.strTemplatePath = dir.file(c.file);
        std::string path = "", section = c.section, key = "anykey", value = c.value;
        EXPECT_TRUE(engine.MapWebPassword(path, section, key, value)) << c.file << " " << c.section;
        EXPECT_EQ(c.expected, value) << c.file << " " << c.section;
        EXPECT_EQ("/vantoro/config/.htpasswd", path);
        EXPECT_EQ("user_password", section);
        EXPECT_EQ("", key);
    }
}

TEST_F(MapWebPassword, OtherSectionsAreLeftAlone)
{
    engine.strTemplatePath = dir.file("names.cfg");
    ASSERT_TRUE(WriteBytes(engine.strTemplatePath, kTemplateWithNames));
    for (const char* name : {"adminpassword", "UserName", "firmware", "Password", "AdminPassword "}) {
        std::string path = "p", section = name, key = "k", value = "v";
        EXPECT_FALSE(engine.MapWebPassword(path, section, key, value)) << name;
        EXPECT_EQ("p " + std::string(name) + " k v", path + " " + section + " " + key + " " + value);
    }
}

TEST(ReadIniSection, FindsTheValueOrKeepsTheOldOne)
{
    TempDir dir;
    const std::string file = dir.file("t.ini");
    ASSERT_TRUE(WriteBytes(file, "[A]\nk = 1\n; note = 2\nk = 3\n[B]\nk=b\nx = y = z\n[lower]\nn = 4\n"));
    const struct {
        std::string section, key, file, expected;
    } cases[] = {
        // The first matching line wins; the value keeps a second '='.
        {"A", "k", file, "1"},
        {"B", "k", file, "b"},
        {"B", "x", file, "y = z"},
        {"lower", "n", file, "4"},
        // Names are matched case-sensitively; nothing found leaves the old value.
        {"A", "K", file, "old"},
        {"LOWER", "n", file, "old"},
        {"C", "k", file, "old"},
        {"A", "k", dir.file("none.ini"), "old"},
        {"A", "k", "", "old"},
    };
    for (const auto& c : cases) {
        std::string out = "old";
        ReadIniSection(c.section, c.key, c.file, out);
        EXPECT_EQ(c.expected, out) << "[" << c.section << "] " << c.key << " in '" << c.file << "'";
    }
}

// Sections are read once per job and kept only while it runs: the next job reads the file again.
TEST(ReadIniSection, TheNextJobReadsAChangedFileAgain)
{
    TempDir dir;
    const std::string file = dir.file("t.ini");
    ASSERT_TRUE(WriteBytes(file, "[A]\nk = first\n"));
    std::string out;
    {
        const JobCache job;
        ReadIniSection("A", "k", file, out);
        EXPECT_EQ("first", out);
        ASSERT_TRUE(WriteBytes(file, "[A]\nk = second\n"));
        ReadIniSection("A", "k", file, out);
        EXPECT_EQ("first", out) << "kept while the job runs";
    }
    {
        const JobCache job;
        ReadIniSection("A", "k", file, out);
        EXPECT_EQ("second", out) << "read again by the next job";
    }
    ReadIniSection("A", "k", file, out);
    EXPECT_EQ("second", out);
}

TEST(MapPasswdLine, RewritesR2Keys)
{
    const char* const other = "/phone/config/sip.cfg";
    const char* const passwd = "/phone/config/.htpasswd";
    const struct {
        const char* path;
        const char* keyRead;
        const char* value;
        const char* section;
        const char* key;
        const char* newValue;
    } cases[] = {
        {other, "802.1X.identity", "id", "802.1X", "identity", "id"},
        {other, "802.1X. identity ", "id", "802.1X", "identity", "id"},
        {other, "802.1X.", "x", "802.1X", "", "x"},
        // The 802.1X prefix is tested before the password file.
        {passwd, "802.1X.eap", "x", "802.1X", "eap", "x"},
        {passwd, "admin", "secret", "user", "", "admin:secret"},
        {passwd, "-guest", "old", "del_user", "", "guest:old"},
        {passwd, "-", "x", "del_user", "", ":x"},
        {passwd, "account.1", "v", "user", "", "account.1:v"},
        {other, "account.1.label", "L", "account", "1.label", "L"},
        {other, "net.", "v", "net", "", "v"},
        {other, ".key", "v", "", "key", "v"},
        {other, "Enable", "1", "Enable", "", "1"},
        {other, " Enable ", "1", "Enable", "", "1"},
        {other, "802.1x.identity", "v", "802", "1x.identity", "v"},
        {"/phone/config/.HTPASSWD", "admin", "v", "admin", "", "v"},
    };
    AutoP engine;
    for (const auto& c : cases) {
        std::string path = c.path, section = "old", key = "old", value = c.value;
        EXPECT_TRUE(engine.MapPasswdLine(path, c.keyRead, section, key, value));
        const std::string where = std::string(c.path) + " '" + c.keyRead + "'";
        EXPECT_EQ(c.path, path) << where;
        EXPECT_EQ(c.section, section) << where;
        EXPECT_EQ(c.key, key) << where;
        EXPECT_EQ(c.newValue, value) << where;
    }
}

// The converter may hand the same string as the key read and the key to rewrite.
TEST(MapPasswdLine, KeyReadMayBeTheKeyItself)
{
    AutoP engine;
    std::string path = "/phone/config/sip.cfg", section, key = "account.1.label", value = "L";
    EXPECT_TRUE(engine.MapPasswdLine(path, key, section, key, value));
    EXPECT_EQ("account", section);
    EXPECT_EQ("1.label", key);

    path = "/phone/config/.htpasswd";
    key = "-guest";
    value = "pw";
    EXPECT_TRUE(engine.MapPasswdLine(path, key, section, key, value));
    EXPECT_EQ("del_user", section);
    EXPECT_EQ("", key);
    EXPECT_EQ("guest:pw", value);
}

TEST(SplitMultiSz, AppendsTheNonEmptyTerminatedStrings)
{
    const struct {
        std::string buffer;
        int length;
        std::list<std::string> expected;
    } cases[] = {
        {std::string("abc\0de\0\0", 8), 8, {"old", "abc", "de"}},
        {std::string("\0\0a\0\0b\0", 7), 7, {"old", "a", "b"}},
        // Bytes after the last NUL within the length are dropped.
        {std::string("abc\0tail", 8), 8, {"old", "abc"}},
        {std::string("abc\0de\0", 7), 5, {"old", "abc"}},
        {std::string("abc\0", 4), 0, {"old"}},
        {std::string("abc\0", 4), -1, {"old"}},
        {std::string("\xD5\xC5\0", 3), 3, {"old", "\xD5\xC5"}},
    };
    for (const auto& c : cases) {
        std::list<std::string> out = {"old"};
        SplitMultiSz(c.buffer.data(), c.length, out);
        EXPECT_EQ(c.expected, out) << "length " << c.length;
    }
    std::list<std::string> out;
    SplitMultiSz(nullptr, 10, out);
    EXPECT_TRUE(out.empty());
}

TEST(SplitKeyValue, SplitsAtTheFirstEqualsAndTrimsBlanks)
{
    const struct {
        const char* line;
        const char* key;
        const char* value;
    } cases[] = {
        {"a=b=c", "a", "b=c"},
        {" key = value = more ", "key", "value = more"},
        {"novalue", "", "novalue"},
        {"  lone  ", "", "lone"},
        {"=v", "", "v"},
        {"k=", "k", ""},
        {"", "", ""},
        {"\tk\t=\tv ", "\tk\t", "\tv"},
    };
    for (const auto& c : cases) {
        std::string key = "old", value = "old";
        SplitKeyValue(c.line, key, value);
        EXPECT_EQ(c.key, key) << "'" << c.line << "'";
        EXPECT_EQ(c.value, value) << "'" << c.line << "'";
    }
    std::string same = "x = y";
    std::string value;
    SplitKeyValue(same, same, value);
    EXPECT_EQ("x", same);
    EXPECT_EQ("y", value);
}
