/*
 * Shows the shell's folder browser, or the function that replaces it, and copies a chosen path
 * into the caller's string only on success.
 */
#include "FolderBrowser.h"

#include <utility>

namespace {

AfxFolderBrowse& CurrentBrowse()
{
    static auto* browse = new AfxFolderBrowse;
    return *browse;
}

BOOL ShellBrowse(BROWSEINFOA& info, char* pszPath)
{
    PIDLIST_ABSOLUTE pidl = SHBrowseForFolderA(&info);
    if (!pidl)
        return FALSE;
    // The item list is freed whether or not it has a file-system path; SHGetPathFromIDListA
    // answers FALSE for a folder without one.
    const BOOL bHasPath = SHGetPathFromIDListA(pidl, pszPath);
    CoTaskMemFree(pidl);
    return bHasPath;
}

} // namespace

BOOL AfxBrowseForFolder(BROWSEINFOA& info, CString& rPath)
{
    char path[MAX_PATH] = "";
    const AfxFolderBrowse& browse = CurrentBrowse();
    const BOOL bChosen = browse ? browse(info, path) : ShellBrowse(info, path);
    if (!bChosen)
        return FALSE;
    // A replacement may write a path without an end, so the last byte is set to zero before the
    // copy.
    path[MAX_PATH - 1] = '\0';
    rPath = path;
    return TRUE;
}

AfxFolderBrowse AfxSetFolderBrowse(AfxFolderBrowse browse)
{
    return std::exchange(CurrentBrowse(), std::move(browse));
}
