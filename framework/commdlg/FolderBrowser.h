// The shell's folder browser. What shows it can be replaced, so that tests answer it without
// the shell's dialog.
#pragma once

#include "CString.h"

#include <windows.h>
#include <shlobj.h>

#include <functional>

// Shows the browser for the settings and puts the chosen folder's path (at most MAX_PATH - 1
// characters) into rPath. FALSE when the user cancelled or the choice has no path; rPath is
// then unchanged.
BOOL AfxBrowseForFolder(BROWSEINFOA& info, CString& rPath);

// What shows the browser: SHBrowseForFolderA and SHGetPathFromIDListA unless replaced. It
// writes the chosen path into pszPath (MAX_PATH bytes) and answers TRUE for a choice.
using AfxFolderBrowse = std::function<BOOL(BROWSEINFOA& info, char* pszPath)>;

// Replaces what shows the browser (an empty function puts the shell's back); returns the
// previous one.
AfxFolderBrowse AfxSetFolderBrowse(AfxFolderBrowse browse);
