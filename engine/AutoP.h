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
