// "Create cfg": the dialog checks its inputs in a fixed order, makes sure the destination
// folder exists, hands its values to the engine, runs the job and reports the result.
#include "DravoltDlg.h"

#include "MessageBox.h"
#include "resource.h"

#include <shlwapi.h>

#include <cstdio>

namespace {

// Every destination path is made to end in this folder.
const char kOutputFolder[] = "Deploy_Generation";
const char kConfigFileName[] = "dravolt_config.txt";
// The status the engine sets when it has already shown its own message, so the dialog's failure
// box is skipped.
const char kJump[] = "JUMP";
// A count of up to 5000 passes the check, and 5001 is refused.
const int kMaxFiles = 5000;

bool EndsWith(const std::string& text, const std::string& tail)
{
    // The size test comes first, so the subtraction never wraps; an empty tail matches any text.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The number the text begins with (its leading decimal digits); 0 when it begins otherwise.
long long LeadingNumber(const char* pszText)
{
    long long nValue = 0;
    // "120   " gives 120 and "x12" gives 0. "60000" stops at 6 → 60 → 600 → 6000, which is already
    // above the limit, and stopping there keeps long runs of digits from overflowing.
    for (; *pszText >= '0' && *pszText <= '9'; ++pszText) {
        nValue = nValue * 10 + (*pszText - '0');
        if (nValue > kMaxFiles)
            break;  // enough to know it is too many
    }
    return nValue;
}

// The text between the item's "(" and the ")" after it: the model's common file name.
std::string NameInParentheses(const std::string& item)
{
    // "Model (abc.cfg) v2" gives "abc.cfg". Only the first "(" is used, and a missing "(" or a
    // missing ")" after it gives an empty name.
    const size_t nOpen = item.find('(');
    if (nOpen == std::string::npos)
        return std::string();
    const size_t nClose = item.find(')', nOpen + 1);
    if (nClose == std::string::npos)
        return std::string();
    return item.substr(nOpen + 1, nClose - nOpen - 1);
}

std::string AfterLastBackslash(const std::string& path)
{
    // "C:\t\a.cfg" gives "a.cfg"; a path with no backslash is returned whole.
    const size_t nSlash = path.rfind('\\');
    return nSlash == std::string::npos ? path : path.substr(nSlash + 1);
}

} // namespace

void CDravoltDlg::OnBnClickedCreateCfg()
{
    // The typed texts are read first, so every check below sees what is on screen.
    ExchangeMembers(true);

    if (!CheckFileOpens(m_strTemplatePath)) {
        RefuseRequest("Invalid CFG Template Path !", IDC_TEMPLATE_PATH);
        return;
    }
    // An empty key passes here (only mode 5 refuses it, further down); a key of 1 to 15 characters
    // is refused.
    if (!m_strAesKey.empty() && m_strAesKey.size() < 16) {
        RefuseRequest("Please enter 16 characters for the password!", IDC_AES_KEY);
        return;
    }
    char szCount[64] = "";
    // The shown label is checked rather than m_nFileCount.
    GetDlgItemTextA(m_hWnd, IDC_FILE_COUNT, szCount, sizeof szCount);
    if (LeadingNumber(szCount) > kMaxFiles) {
        MessageBox("Too much file! The number should be less than 5000 !", "Error", MB_ICONINFORMATION);
        FocusItem(IDC_MAC_START);
        return;
    }

    const int nMode = m_cbMode.GetCurSel();
    CString deviceItem;
    m_cbDeviceType.GetLBText(m_cbDeviceType.GetCurSel(), deviceItem);

    if (nMode == 5 && m_strAesKey.empty()) {
        RefuseRequest("AES Key Is Empty!", IDC_AES_KEY);
        return;
    }
    // The destination is normalised and created here; the existence test after it catches a parent
    // folder that is missing.
    PrepareDestination();
    if (!PathFileExistsA(m_strDestPath.c_str())) {
        RefuseRequest("Invalid Destination path !", IDC_DEST_PATH);
        return;
    }

    // In mode 5, "D:\O\Deploy_Generation\" with template "C:\t\b.cfg" gives
    // "D:\O\Deploy_Generation\b.cfg"; every other mode takes the name in the Device Type item's
    // parentheses.
    const std::string strTarget = nMode == 5 ? m_strDestPath + AfterLastBackslash(m_strTemplatePath)
                                             : NameInParentheses(static_cast<const char*>(deviceItem));
    const bool bFileImport = m_rbFileImport.GetCheck() == BST_CHECKED;

    // The record carries the destination as typed: the engine makes the same folder of it.
    ExchangeMembers(true);
    // The engine reads the members through its settings, so they are stored before Convert.
    StoreSettings();
    const bool bOk = m_engine.Convert(nMode, strTarget, bFileImport);

    // The bar belongs to the single instance the engine reports to, and that instance can be null.
    CDravoltDlg* pInstance = GetInstance();
    if (pInstance)
        pInstance->ShowProgress(false);
    if (bOk)
        MessageBox("Convert succeed!", "Succeed", MB_ICONINFORMATION);
    else if (GetStatus() != kJump)
        MessageBox("Convert Fail!", "Error", MB_ICONEXCLAMATION);
    // The status is cleared, so the next job's "JUMP" test starts from nothing.
    SetStatus(std::string());
    // The engine's values after the job (counts, lists, input method) come back into the members.
    LoadSettings();
}

void CDravoltDlg::RefuseRequest(const char* pszMessage, int nFocusID)
{
    AfxMessageBox(pszMessage);
    FocusItem(nFocusID);
}

void CDravoltDlg::FocusItem(int nID)
{
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->SetFocus();
}

void CDravoltDlg::NormalizeDestPath(std::string& path)
{
    const std::string strFolderTail = std::string("\\") + kOutputFolder;
    // "D:\O\Deploy_Generation" gains only a trailing "\". "D:\O" and "D:\O\" both become
    // "D:\O\Deploy_Generation\".
    if (EndsWith(path, strFolderTail + "\\") || EndsWith(path, strFolderTail)) {
        if (path.back() != '\\')
            path += '\\';
        return;
    }
    if (path.empty())
        return;
    if (path.back() == '\\')
        path += std::string(kOutputFolder) + "\\";
    else
        path += strFolderTail + "\\";
}

void CDravoltDlg::PrepareDestination()
{
    NormalizeDestPath(m_strDestPath);
    if (PathFileExistsA(m_strDestPath.c_str()))
        return;
    // One level only: a missing parent folder leaves the destination missing.
    CreateDirectoryA(m_strDestPath.c_str(), nullptr);
    // The config file is written only when the folder was missing, and its result is not checked.
    SaveConfigFile(m_strDestPath);
}

bool CDravoltDlg::SaveConfigFile(const std::string& dest)
{
    char szProgram[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, szProgram, MAX_PATH);
    std::string path = szProgram;
    const size_t nSlash = path.rfind('\\');
    // The program's folder plus "\dravolt_config.txt"; a module path with no backslash leaves just
    // "\dravolt_config.txt".
    path = (nSlash == std::string::npos ? std::string() : path.substr(0, nSlash)) + "\\" + kConfigFileName;

    // "w" truncates, so the file holds exactly one line, with no newline after it.
    FILE* pFile = std::fopen(path.c_str(), "w");
    if (!pFile)
        return false;
    std::fprintf(pFile, "dst_filePath = %s", dest.c_str());
    std::fclose(pFile);
    return true;
}

template <typename Copy>
void CDravoltDlg::PairSettings(AutoPSettings& settings, Copy copy)
{
    // Store and Load both go through this one list of pairs, so a pair added here moves in both
    // directions.
    copy(m_strAesKey, settings.strAesKey);
    copy(m_strTemplatePath, settings.strTemplatePath);
    copy(m_strDestPath, settings.strDestPath);
    copy(m_strMacStart, settings.strMacStart);
    copy(m_strMacEnd, settings.strMacEnd);
    copy(m_nRangeStart, settings.nRangeStart);
    copy(m_nRangeEnd, settings.nRangeEnd);
    copy(m_nRangeCount, settings.nRangeCount);
    copy(m_nListCount, settings.nListCount);
    copy(m_lstListing, settings.lstListing);
    copy(m_lstMac, settings.lstMac);
    copy(m_lstImportRows, settings.lstImportRows);
    copy(m_nFileCount, settings.nFileCount);
    copy(m_bFileImport, settings.bFileImport);  // nonzero is true; true comes back as 1
}

void CDravoltDlg::StoreSettings()
{
    AutoPSettings settings;
    PairSettings(settings, [](const auto& member, auto& field) { field = member; });
    m_engine.SetSettings(settings);
}

void CDravoltDlg::LoadSettings()
{
    AutoPSettings settings;
    m_engine.GetSettings(settings);
    PairSettings(settings, [](auto& member, const auto& field) { member = field; });
}
