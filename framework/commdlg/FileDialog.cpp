/*
 * Wraps the system's open- and save-file dialogs around a file buffer the object owns and a filter
 * turned into the system's form. A single process-wide function, replaceable through
 * AfxSetFileDialogShow, can stand in for the system call.
 */
#include "FileDialog.h"

#include "Wnd.h"

#include <commdlg.h>

#include <cstring>
#include <utility>

namespace {

AfxFileDialogShow& CurrentShow()
{
    // Never freed; an empty function means the system's dialog is shown.
    static auto* show = new AfxFileDialogShow;
    return *show;
}

} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : m_ofn(), m_bOpenFileDialog(bOpenFileDialog), m_szFile()
{
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    m_ofn.lpstrDefExt = lpszDefExt;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    if (lpszFileName)
        lstrcpynA(m_szFile, lpszFileName, sizeof m_szFile);
    m_ofn.lpstrFile = m_szFile;
    m_ofn.nMaxFile = sizeof m_szFile;
    if (lpszFilter) {
        // "a|*.a||" becomes "a\0*.a\0\0": the system's form.
        const int nLength = lstrlenA(lpszFilter);
        char* pFilter = m_strFilter.GetBuffer(nLength + 1);
        std::memcpy(pFilter, lpszFilter, static_cast<size_t>(nLength) + 1);
        for (int i = 0; i < nLength; ++i) {
            if (pFilter[i] == '|')
                pFilter[i] = '\0';
        }
        // The length stays at the original count, so the zeros made from '|' stay inside the
        // string; with "a|*.a||" the last two give the list's closing double zero.
        m_strFilter.ReleaseBuffer(nLength);
        m_ofn.lpstrFilter = m_strFilter;
    }
}

INT_PTR CFileDialog::DoModal()
{
    // The buffer is the object's own even when a caller changed the settings.
    m_ofn.lpstrFile = m_szFile;
    m_ofn.nMaxFile = sizeof m_szFile;
    const AfxFileDialogShow& show = CurrentShow();
    BOOL bChosen;
    if (show)
        bChosen = show(m_ofn, m_bOpenFileDialog);
    else
        bChosen = m_bOpenFileDialog ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
    // A replacement may leave the buffer without an end, so its last byte is set to zero before
    // GetPathName reads it.
    m_szFile[sizeof m_szFile - 1] = '\0';
    return bChosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const
{
    return CString(m_szFile);
}

AfxFileDialogShow AfxSetFileDialogShow(AfxFileDialogShow show)
{
    return std::exchange(CurrentShow(), std::move(show));
}
