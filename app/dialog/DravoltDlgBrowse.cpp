// The main dialog's Browse handlers: the template file and the destination folder.
#include "DravoltDlg.h"

#include "FileDialog.h"
#include "FolderBrowser.h"

void CDravoltDlg::OnBnClickedBrowseTemplate()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Configure file(*.cfg)|*.cfg||", this);
    dialog.m_ofn.lpstrTitle = "Open";
    if (dialog.DoModal() != IDOK)
        return;
    // The other edits' typed texts are taken before the members are written back over them.
    ExchangeMembers(true);
    m_strTemplatePath = static_cast<const char*>(dialog.GetPathName());
    ExchangeMembers(false);
}

void CDravoltDlg::OnBnClickedBrowseDest()
{
    ExchangeMembers(true);
    char szDisplayName[MAX_PATH] = "";
    BROWSEINFOA info = {};
    info.hwndOwner = nullptr;
    info.pidlRoot = nullptr;
    info.pszDisplayName = szDisplayName;
    info.lpszTitle = "Please select";
    info.ulFlags = BIF_EDITBOX;
    CString path;
    if (!AfxBrowseForFolder(info, path))
        return;
    m_strDestPath = static_cast<const char*>(path);
    ExchangeMembers(false);
}
