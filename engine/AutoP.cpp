/*
 * Holds the engine's job settings, which are copied in and out of an AutoPSettings in full, and
 * finds the work folder beside the program.
 */
#include "AutoP.h"
#include "ProgramFolder.h"

#include <windows.h>

namespace {

void copy_list(const std::list<std::string>& from, std::list<std::string>& to)
{
    // Copying a list onto itself would clear it before reading it, so both would end up empty.
    if (&from == &to) return;
    to.clear();
    for (const std::string& item : from) to.push_back(item);
}

} // namespace

// A job only runs after SetSettings; the counts start at 0 so that nothing reads an unset value.
AutoP::AutoP()
    : nRangeStart(0), nRangeEnd(0), nRangeCount(0), nListCount(0), nFileCount(0), bFileImport(false),
      nOverwriteAnswer(0),
      bWorkFilesInDest(true)
{
}

AutoP::~AutoP() = default;

void AutoP::SetSettings(const AutoPSettings& s)
{
    // Only the settings fields are copied; nOverwriteAnswer and bWorkFilesInDest are left as they
    // are.
    strAesKey = s.strAesKey;
    strTemplatePath = s.strTemplatePath;
    strDestPath = s.strDestPath;
    strMacStart = s.strMacStart;
    strMacEnd = s.strMacEnd;
    nRangeStart = s.nRangeStart;
    nRangeEnd = s.nRangeEnd;
    nRangeCount = s.nRangeCount;
    nListCount = s.nListCount;
    copy_list(s.lstListing, lstListing);
    copy_list(s.lstMac, lstMac);
    copy_list(s.lstImportRows, lstImportRows);
    nFileCount = s.nFileCount;
    bFileImport = s.bFileImport;
}

void AutoP::GetSettings(AutoPSettings& s)
{
    s.strAesKey = strAesKey;
    s.strTemplatePath = strTemplatePath;
    s.strDestPath = strDestPath;
    s.strMacStart = strMacStart;
    s.strMacEnd = strMacEnd;
    s.nRangeStart = nRangeStart;
    s.nRangeEnd = nRangeEnd;
    s.nRangeCount = nRangeCount;
    s.nListCount = nListCount;
    copy_list(lstListing, s.lstListing);
    copy_list(lstMac, s.lstMac);
    copy_list(lstImportRows, s.lstImportRows);
    s.nFileCount = nFileCount;
    s.bFileImport = bFileImport;
}

std::string AutoP::GetTempDir()
{
    const std::string folder = ProgramFolder();
    // With no program folder, this fixed path is returned without being checked or created.
    if (folder.empty()) return "C:\\tmp";
    const std::string path = folder + "\\tmp";
    // The folder is made only when it is missing, and a failed creation is not reported.
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        CreateDirectoryA(path.c_str(), nullptr);
    return path;
}
