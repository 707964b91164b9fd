// The main dialog's worksheet import (input method File Import): a worksheet's rows into the
// import rows and list box 1026, from its Browse or from a change of its path.
#include "DravoltDlg.h"

#include "FileDialog.h"
#include "MessageBox.h"
#include "SpreadSheet.h"
#include "WorksheetRows.h"

#include <list>

bool CDravoltDlg::CheckFileOpens(const std::string& path)
{
    HANDLE hFile = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(hFile);
    return true;
}

void CDravoltDlg::LoadWorksheet(const std::string& path)
{
    m_nFileCount = 0;
    UpdateCountLabel();
    if (!CheckFileOpens(path)) {
        m_lstImportRows.clear();
        m_lbRows.ResetContent();
        m_nFileCount = 0;
        UpdateCountLabel();
        return;
    }
    const WorksheetKind kind = WorksheetKindOf(path);
    if (kind == WorksheetKind::None)
        return;

    ExchangeMembers(true);
    CSpreadSheet sheet(path.c_str(), "", false);
    m_lstImportRows.clear();
    m_lbRows.ResetContent();
    m_nFileCount = 0;
    std::list<std::string> rows;
    int nDataRows = 0;
    if (!KeepWorksheetRows(sheet, kind, rows, nDataRows)) {
        AfxMessageBox("Invalid template, Please reselect\n");
        return;
    }
    for (const std::string& row : rows) {
        m_lstImportRows.push_back(row);
        m_lbRows.AddString(row.c_str());
    }
    m_nFileCount = nDataRows;
    UpdateCountLabel();
    ExchangeMembers(false);
}

void CDravoltDlg::OnEnChangeFileName()
{
    ExchangeMembers(true);
    LoadWorksheet(m_strWorksheetPath);
    UpdateCountLabel();
}

void CDravoltDlg::OnBnClickedBrowseFile()
{
    if (m_rbFileImport.GetCheck() != BST_CHECKED)
        return;
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Worksheet Files (*.xls *.csv)|*.xls; *.csv|All Files (*.*)|*.*||", this);
    dialog.m_ofn.lpstrTitle = "Open";
    if (dialog.DoModal() != IDOK)
        return;
    // The other edits' texts are taken first: writing the members back must not put older
    // texts over what was typed there.
    ExchangeMembers(true);
    const std::string strChosen = static_cast<const char*>(dialog.GetPathName());
    const bool bSamePath = strChosen == m_strWorksheetPath;
    m_strWorksheetPath = strChosen;
    ExchangeMembers(false);
    // A new path written into the edit has run the edit's change handler, which loaded the
    // worksheet; loading it again here would show its messages twice. The same path chosen
    // again changes no text and runs no handler: then it is loaded here.
    if (bSamePath)
        LoadWorksheet(m_strWorksheetPath);
}
