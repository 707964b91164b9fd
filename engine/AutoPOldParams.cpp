// Rewrites the old parameters that have no one-to-one R7 counterpart, and the two text splitters
// the engine uses for "key=value" lines and for the lists the profile functions return.
#include "AutoP.h"
#include "JobCache.h"

#include "StringEx.h"

#include <map>
#include <vector>

namespace {

const char kFirmwareSection[] = "firmware";
const char kUserNameSection[] = "UserName";
const char kWebPasswordPath[] = "/vantoro/config/.htpasswd";
const char kWebPasswordSection[] = "user_password";
const char kDot1xPrefix[] = "802.1X.";
const int kDot1xPrefixLength = 7;
const char kDot1xSection[] = "802.1X";
const char kR2PasswordFile[] = "/phone/config/.htpasswd";

// The profile functions fill these; longer sections are cut by them.
const int kProfileBufferSize = 2048;

std::string trimmed(const std::string& text)
{
    StringEx s(text);
    s.Trim();
    return s;
}

} // namespace

bool AutoP::CaptureServerField(std::string key, std::string value, std::string& server_type,
                               std::string& server_ip, std::string& server_port,
                               std::string& login_name, std::string& login_pswd,
                               std::string& http_url)
{
    const struct {
        const char* name;
        std::string& field;
    } fields[] = {
        {"server_type", server_type}, {"server_ip", server_ip},   {"server_port", server_port},
        {"login_name", login_name},   {"login_pswd", login_pswd}, {"http_url", http_url},
    };
    for (const auto& f : fields) {
        if (key == f.name) {
            f.field = value;
            return true;
        }
    }
    return false;
}

void AutoP::BuildFirmwareUrl(std::string& section, std::string& key, std::string& value,
                             std::string server_type, std::string server_ip, std::string server_port,
                             std::string login_name, std::string login_pswd, std::string http_url,
                             std::string file)
{
    section = kFirmwareSection;
    key = "url";

    std::string credentials;
    if (!login_name.empty() && !login_pswd.empty()) credentials = login_name + ":" + login_pswd + "@";

    if (http_url.empty()) {
        value = server_type + "://" + credentials + server_ip;
        if (!server_port.empty()) value += ":" + server_port;
        value += "/" + file;
        return;
    }

    StringEx url(http_url);
    if (url.find("://") == std::string::npos && !server_type.empty()) url = server_type + "://" + http_url;
    // A URL that already names its user keeps it.
    const std::string::size_type scheme = url.find("://");
    if (http_url.find('@') == std::string::npos && scheme != std::string::npos)
        url.insert(scheme + 3, credentials);
    if (url.Right(1) != "/") url += "/";
    value = url + file;
}

bool AutoP::MapWebPassword(std::string& path, std::string& section, std::string& key,
                           std::string& value)
{
    std::string userKey;
    if (section == "AdminPassword")
        userKey = "admin";
    else if (section == "UserPassword")
        userKey = "user";
    else if (section == "VarPassword")
        userKey = "var";
    else
        return false;

    path = kWebPasswordPath;
    section = kWebPasswordSection;
    key.clear();

    std::string name;
    ReadIniSection(kUserNameSection, userKey, strTemplatePath, name);
    if (name.empty()) name = userKey;
    value = name + ":" + value;
    return true;
}

bool AutoP::MapPasswdLine(std::string& path, const std::string& keyRead, std::string& section,
                          std::string& key, std::string& value)
{
    // A copy: the caller may pass the same string as keyRead and key.
    const StringEx read(keyRead);

    if (read.Left(kDot1xPrefixLength) == kDot1xPrefix) {
        section = kDot1xSection;
        key = trimmed(read.Mid(kDot1xPrefixLength));
        return true;
    }

    if (path == kR2PasswordFile) {
        key.clear();
        if (read.Left(1) == "-") {
            section = "del_user";
            value = read.Mid(1) + ":" + value;
        } else {
            section = "user";
            value = read + ":" + value;
        }
        return true;
    }

    const std::string::size_type dot = read.find('.');
    if (dot != std::string::npos) {
        section = read.Left(static_cast<int>(dot));
        key = read.Mid(static_cast<int>(dot) + 1);
    } else {
        section = trimmed(read);
        key.clear();
    }
    return true;
}

namespace {

// A template's sections as the profile functions give them, read once per job: the section
// names, and the lines of each section asked for so far.
struct ProfileSections
{
    bool namesRead = false;
    std::list<std::string> names;
    std::map<std::string, std::list<std::string>> lines;
};

std::map<std::string, ProfileSections> g_profileCache;

const std::list<std::string>& section_names(ProfileSections& sections, const std::string& file)
{
    if (!sections.namesRead) {
        // The buffers are zero-filled, so walking all of them finds every string the functions wrote.
        std::vector<char> names(kProfileBufferSize, '\0');
        GetPrivateProfileSectionNamesA(names.data(), kProfileBufferSize, file.c_str());
        SplitMultiSz(names.data(), kProfileBufferSize, sections.names);
        sections.namesRead = true;
    }
    return sections.names;
}

const std::list<std::string>& section_lines(ProfileSections& sections, const std::string& file,
                                            const std::string& section)
{
    const auto found = sections.lines.find(section);
    if (found != sections.lines.end()) return found->second;
    std::list<std::string>& entries = sections.lines[section];
    std::vector<char> lines(kProfileBufferSize, '\0');
    GetPrivateProfileSectionA(section.c_str(), lines.data(), kProfileBufferSize, file.c_str());
    SplitMultiSz(lines.data(), kProfileBufferSize, entries);
    return entries;
}

} // namespace

void ForgetProfileSections()
{
    g_profileCache.clear();
}

void ReadIniSection(std::string section, std::string key, std::string file, std::string& out)
{
    // An empty name would make the profile functions read the system's own profile.
    if (file.empty()) return;

    // Outside a job nothing is kept: the file may change between two calls.
    ProfileSections uncached;
    ProfileSections& sections = JobCache::Active() ? g_profileCache[file] : uncached;
    for (const std::string& name : section_names(sections, file)) {
        if (name != section) continue;
        for (const std::string& entry : section_lines(sections, file, section)) {
            std::string entryKey;
            std::string entryValue;
            SplitKeyValue(entry, entryKey, entryValue);
            if (entryKey == key) {
                out = entryValue;
                return;
            }
        }
        return;
    }
}

void SplitMultiSz(const char* buffer, int length, std::list<std::string>& out)
{
    if (!buffer) return;
    std::string current;
    for (int i = 0; i < length; ++i) {
        if (buffer[i] != '\0') {
            current += buffer[i];
        } else if (!current.empty()) {
            out.push_back(current);
            current.clear();
        }
    }
}

void SplitKeyValue(const std::string& line, std::string& key, std::string& value)
{
    // A copy: the caller may pass the line as key or value.
    const StringEx text(line);
    StringEx k;
    StringEx v;
    const std::string::size_type equals = text.find('=');
    if (equals == std::string::npos) {
        v = text;
    } else {
        k = text.Left(static_cast<int>(equals));
        v = text.Mid(static_cast<int>(equals) + 1);
    }
    k.Trim();
    v.Trim();
    key = k;
    value = v;
}
