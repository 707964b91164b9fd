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

    // Runs one job: mode 0 to 5; the output name (a file name in the destination for modes 0 to
    // 3, a full path for mode 5); the input method of mode 4 (true = worksheet rows).
    bool Convert(int nMode, std::string strDestName, bool bFileImport);

    // Mode 4: one file per MAC of the range and the listing, or per imported row.
    bool GenerateForDevices(bool bFileImportMode);
    // Mode 5: the encrypted copy of the template under strDestName (which may be the template).
    bool EncryptCopy(const std::string& strDestName);

    // An R1 (0) or R2 (1) template into one R7 file named strDestName in the destination.
    bool ConvertTemplate(const std::string& strDestName, int nGeneration);
    // The work of ConvertTemplate up to the writing: asks about the output and makes its R7 text.
    // False when the output is to stay as it is or the template can't be converted.
    bool ConvertTemplateText(const std::string& strDestName, int nGeneration, std::string& text);
    // The R7 key of an old parameter; empty when the table has none.
    std::string ReverseLookup(const std::string& path, const std::string& section, const std::string& key);

    // One file per device from the R7 template: named by the MAC, or by an imported row.
    bool GenerateMacCfg(const std::string& strMac);
    bool GenerateFromImport();
    bool GenerateImportCfg(const std::string& name, const std::string& prefix, const std::string& account,
                           std::string headers[50], std::string cells[50], int nColumns);

    // Replaces the file by its AES-128 encrypted form under the engine's key; on failure the file
    // goes, so that its plain form doesn't stay.
    bool EncryptFile(const std::string& path);
    // Gives `to` the encrypted form of the bytes of `from` under the overwrite answer, put in place
    // as every output is (PlaceOutput): the file is made in memory and never written in plain
    // form. `to` may name `from` itself, under any spelling; on failure both stay as they were.
    bool EncryptFile(const std::string& from, const std::string& to, int answer);
    // The bytes of an output's text: as a text-mode write stores it, encrypted in memory when the
    // job has a key, so that every output is written once and never in plain form.
    std::string OutputBytes(const std::string& text) const;

    // Puts one output of the job in place under the overwrite answer (PlaceOutput); the template
    // the job reads stays, whatever its name.
    bool PlaceJobOutput(const std::string& path, const std::string& bytes, int answer);

    // Asks before an existing output is replaced: 0 no such file, 1 Yes, -1 No, 2 Yes to all,
    // -2 No to all, 4 the prompt was closed.
    int AskOverwrite(const std::string& path);
    // True when the file already is an R7 file. An old template with a UTF-8 mark is copied
    // without it into the work folder and `path` then names the copy.
    bool ReadModelVersion(std::string& path);
    // Loads the translation table of generation 0 (R1) or 1 (R2): the XML beside the program,
    // else its encrypted form decrypted into the work folder for the load.
    bool LoadTranslator(int nGeneration);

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
    // Whether the destination may hold work files left over from an earlier run, looked at once
    // per job of many outputs; while false, a new output needs no look for its own.
    bool bWorkFilesInDest;
};

// Moves `from` onto `to`, replacing it; also between volumes.
bool ReplaceByRename(const std::string& from, const std::string& to);
// Writes a copy of `from` without a leading UTF-8 mark, up to its first NUL byte, to `to`;
// false for a null argument or a copy that couldn't be written whole (nothing is then left).
bool StripUtf8Bom(const char* from, const char* to);
// True when the section name begins with one of the R2 tags "cfg:", "bin:", "rom:", "ini:", "psw:".
bool IsTaggedSection(const std::string& name);

// The AES-128 cipher text of `plain` under `key` (the built-in key unless it has 16 characters),
// made in memory; a last partial block is padded with blanks.
std::string EncryptBytes(const std::string& plain, const std::string& key);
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
