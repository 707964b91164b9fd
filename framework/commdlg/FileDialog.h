// CFileDialog: the system's open- or save-file dialog. What shows it can be replaced, so that
// tests answer it without the system's dialog.
#pragma once

#include "CString.h"

#include <windows.h>
#include <commdlg.h>

#include <functional>

class CWnd;

class CFileDialog
{
public:
    // lpszFilter: pairs of description and pattern, each ended by '|', the list by "||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LPCSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    // IDOK when the user chose a file, else IDCANCEL.
    INT_PTR DoModal();
    // The chosen file's full path.
    CString GetPathName() const;

    // The dialog's settings (title, flags); the file buffer and filter are the object's own.
    OPENFILENAMEA m_ofn;

private:
    BOOL m_bOpenFileDialog;
    CString m_strFilter;  // the filter with its '|' turned into the terminating zeros
    char m_szFile[MAX_PATH];
};

// What shows the dialog: GetOpenFileNameA or GetSaveFileNameA unless replaced. It fills
// ofn.lpstrFile and answers TRUE for a chosen file.
using AfxFileDialogShow = std::function<BOOL(OPENFILENAMEA& ofn, BOOL bOpenFileDialog)>;

// Replaces what shows the dialog (an empty function puts the system's back); returns the previous one.
AfxFileDialogShow AfxSetFileDialogShow(AfxFileDialogShow show);
