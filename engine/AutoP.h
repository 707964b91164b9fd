// The conversion engine: one plain object held by the main dialog, running one job per request.
#pragma once

#include "AutoPSettings.h"

// The Win32 headers map EncryptFile and DecryptFile to their own functions; the engine's names
// win. Included first so that the macros stay gone for every later include.
#include <windows.h>
#undef EncryptFile
#undef DecryptFile

#include <list>
#include <string>

class AutoP
{
public:
    AutoP();
    ~AutoP();

    void SetSettings(const AutoPSettings& settings);
    void GetSettings(AutoPSettings& settings);

    // The work folder beside the program ("tmp"), created when missing.
    std::string GetTempDir();

    // Replaces the file by its AES-128 encrypted form under the engine's key.
    bool EncryptFile(const std::string& path);

    // Old parameters without a one-to-one R7 counterpart, rewritten in place before the lookup.
    // True when key names one of the six firmware fields of an R1 "firmware" section; that field
    // takes the value.
    bool CaptureServerField(std::string key, std::string value, std::string& server_type,
                            std::string& server_ip, std::string& server_port, std::string& login_name,
                            std::string& login_pswd, std::string& http_url);
    // Turns a file key of the "firmware" section into the parameter "url" built from the fields.
    void BuildFirmwareUrl(std::string& section, std::string& key, std::string& value,
                          std::string server_type, std::string server_ip, std::string server_port,
                          std::string login_name, std::string login_pswd, std::string http_url,
                          std::string file);
    // An R1 web password becomes a user_password entry "name:password", the name read from the
    // template's "UserName" section. False for any other section.
    bool MapWebPassword(std::string& path, std::string& section, std::string& key, std::string& value);
    // An R2 key: "802.1X." keys, user lines of the password file, or section and key split at a dot.
    bool MapPasswdLine(std::string& path, const std::string& keyRead, std::string& section,
                       std::string& key, std::string& value);

    std::string strAesKey;
    std::string strTemplatePath;
    std::string strDestPath;
    std::string strMacStart;
    std::string strMacEnd;
    int nRangeStart;
    int nRangeEnd;
    int nRangeCount;
    int nListCount;
    std::list<std::string> lstListing;
    std::list<std::string> lstMac;
    std::list<std::string> lstImportRows;
    int nFileCount;
    bool bFileImport;

    // The last overwrite answer, carried through one job.
    int nOverwriteAnswer;
};

// Writes the decryption of `input` into `output` under the first 16 characters of `key`.
bool DecryptFile(const std::string& input, const std::string& output, const char* key);

// `out` takes the value of `key` in `section` of the profile file, both matched case-sensitively;
// it keeps what it held when there is none.
void ReadIniSection(std::string section, std::string key, std::string file, std::string& out);
// Appends the non-empty NUL-terminated strings found in the first `length` bytes of `buffer`.
void SplitMultiSz(const char* buffer, int length, std::list<std::string>& out);
// Splits a line at its first '=' into key and value, both trimmed of blanks; without '=' the
// whole line is the value.
void SplitKeyValue(const std::string& line, std::string& key, std::string& value);
