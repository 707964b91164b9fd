// The main dialog: construction, the one instance, data exchange, initialisation and the
// window messages it handles itself.
#include "DravoltDlg.h"

#include "CString.h"
#include "DeviceTypes.h"
#include "Menu.h"
#include "Module.h"
#include "resource.h"

#include <new>
#include <utility>

// The one dialog GetInstance hands out; null before the first call, after ReleaseInstance, and
// after an allocation that failed.
CDravoltDlg* CDravoltDlg::s_pInstance = nullptr;

namespace {

// The system menu's extra item, which does nothing.
const UINT IDM_ABOUTBOX = 0x10;

// The Mode list in order: an item's index is the mode number the handlers test, so 4 is the MAC
// generation and 5 the file encryption.
const char* const kModeTexts[] = {
    "K4x old - New Unified Template",
    "K5x old - New Unified Template",
    "K4x old - K4x Hybrid Template",
    "K5x old - K5x Hybrid Template",
    "Unified Template - MAC(s) Generation",
    "File - Encryption",
};

// Where OnInitDialog puts the visible controls, in client pixels; a zero size keeps the size.
const struct
{
    int nID;
    // With cx 0 the SWP_NOSIZE flag is set, so cy is ignored as well.
    int x, y, cx, cy;
} kLayout[] = {
    {IDC_MODE, 130, 95, 260, 100},
    {IDC_DEVICE_TYPE, 130, 125, 260, 100},
    {IDC_AES_KEY, 130, 155, 240, 20},
    {IDC_MAC_START, 130, 260, 130, 20},
    {IDC_MAC_END, 280, 260, 130, 20},
    {IDC_MAC_LISTING, 130, 290, 290, 85},
    {IDC_WORKSHEET_PATH, 130, 390, 200, 20},
    {IDC_TEMPLATE_PATH, 130, 434, 200, 20},
    {IDC_DEST_PATH, 130, 465, 200, 20},
    {IDC_FILE_COUNT, 355, 237, 30, 12},
    {IDC_MANUAL, 130, 237, 0, 0},
    {IDC_FILE_IMPORT, 200, 237, 0, 0},
    {IDC_MANUAL_LABEL, 153, 237, 0, 0},
    {IDC_FILE_IMPORT_LABEL, 223, 237, 0, 0},
};

} // namespace

BEGIN_MESSAGE_MAP(CDravoltDlg, CDlgBase)
    ON_WM_SYSCOMMAND()
    ON_WM_QUERYDRAGICON()
    ON_WM_CTLCOLOR()
    ON_WM_SIZE()
    ON_CBN_SELCHANGE(IDC_MODE, &CDravoltDlg::OnCbnSelchangeMode)
    ON_CBN_SELCHANGE(IDC_CSV_SWITCH, &CDravoltDlg::OnCbnSelchangeCsvSwitch)
    ON_COMMAND(IDC_CSV_SWITCH, &CDravoltDlg::OnCsvSwitchCommand)
    ON_BN_CLICKED(IDC_MANUAL, &CDravoltDlg::OnBnClickedManual)
    ON_BN_CLICKED(IDC_FILE_IMPORT, &CDravoltDlg::OnBnClickedFileImport)
    ON_BN_CLICKED(IDC_BROWSE_WORKSHEET, &CDravoltDlg::OnBnClickedBrowseFile)
    ON_EN_CHANGE(IDC_WORKSHEET_PATH, &CDravoltDlg::OnEnChangeFileName)
    ON_BN_CLICKED(IDC_BROWSE_TEMPLATE, &CDravoltDlg::OnBnClickedBrowseTemplate)
    ON_BN_CLICKED(IDC_BROWSE_DEST, &CDravoltDlg::OnBnClickedBrowseDest)
    ON_BN_CLICKED(IDC_CLEAR, &CDravoltDlg::OnBnClickedClear)
    ON_BN_CLICKED(IDC_TEST, &CDravoltDlg::OnBnClickedTest)
    ON_BN_CLICKED(IDC_CREATE_CFG, &CDravoltDlg::OnBnClickedCreateCfg)
    ON_EN_CHANGE(IDC_AES_KEY, &CDravoltDlg::OnEnChangeAesKey)
    ON_EN_CHANGE(IDC_MAC_START, &CDravoltDlg::OnEnChangeMacStart)
    ON_EN_CHANGE(IDC_MAC_END, &CDravoltDlg::OnEnChangeMacEnd)
    ON_EN_CHANGE(IDC_MAC_LISTING, &CDravoltDlg::OnEnChangeListing)
END_MESSAGE_MAP()

CDravoltDlg::CDravoltDlg(CWnd*)
    : CDlgBase(IDD_DRAVOLT_DIALOG, this), m_strDestPath(GetDefaultDestPath()), m_nFileCount(0),
      m_bFileImport(0), m_nRangeStart(0), m_nRangeEnd(0), m_nRangeCount(0), m_nListCount(0),
      m_bEncryptMode(false), m_pProgress(nullptr),
      m_hIcon(LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_DRAVOLT)))
{
    // The destination edit starts out showing the default path, because the first data exchange in
    // OnInitDialog copies this text into it.
    m_csDestPath = m_strDestPath.c_str();
}

CDravoltDlg::~CDravoltDlg()
{
    // The dialog owns the bar that ShowProgress makes; when there is none this deletes null, which
    // does nothing.
    delete m_pProgress;
}

CDravoltDlg* CDravoltDlg::GetInstance()
{
    // The nothrow new returns null instead of throwing, so a failed allocation is simply tried
    // again at the next call.
    if (!s_pInstance)
        s_pInstance = new (std::nothrow) CDravoltDlg(nullptr);
    return s_pInstance;
}

void CDravoltDlg::ReleaseInstance()
{
    // The static is cleared before the delete, so it never points at a dialog that is being
    // destroyed; with no instance this deletes null.
    CDravoltDlg* pInstance = std::exchange(s_pInstance, nullptr);
    delete pInstance;
}

std::string CDravoltDlg::GetDefaultDestPath()
{
    // Already ends in "\Deploy_Generation\", so NormalizeDestPath leaves it unchanged.
    return "D:\\Deploy_Generation\\";
}

void CDravoltDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Each DDX_Control attaches its member to the dialog item the first time it runs, and from
    // then on the three bitmap combo boxes paint those windows.
    DDX_Control(pDX, IDC_MODE, m_cbMode);
    DDX_Control(pDX, IDC_DEVICE_TYPE, m_cbDeviceType);
    DDX_Control(pDX, IDC_SPARE_COMBO, m_cbSpare);
    DDX_Control(pDX, IDC_MAC_LISTING, m_edListing);
    DDX_Control(pDX, IDC_CSV_SWITCH, m_cbCsvSwitch);
    DDX_Control(pDX, IDC_IMPORT_ROWS, m_lbRows);
    DDX_Control(pDX, IDC_MANUAL, m_rbManual);
    DDX_Control(pDX, IDC_FILE_IMPORT, m_rbFileImport);
    DDX_Text(pDX, IDC_AES_KEY, m_csAesKey);
    // When loading, this limits the edit to 16 characters; when saving, a longer text fails
    // validation.
    DDV_MaxChars(pDX, m_csAesKey, 16);
    DDX_Text(pDX, IDC_MAC_START, m_csMacStart);
    DDV_MaxChars(pDX, m_csMacStart, 12);
    DDX_Text(pDX, IDC_MAC_END, m_csMacEnd);
    DDV_MaxChars(pDX, m_csMacEnd, 12);
    DDX_Text(pDX, IDC_FILE_COUNT_VALUE, m_nFileCount);
    DDX_Text(pDX, IDC_WORKSHEET_PATH, m_csWorksheetPath);
    DDX_Text(pDX, IDC_TEMPLATE_PATH, m_csTemplatePath);
    DDX_Text(pDX, IDC_DEST_PATH, m_csDestPath);
}

BOOL CDravoltDlg::ExchangeMembers(bool bSave)
{
    std::pair<CString*, std::string*> texts[] = {
        {&m_csAesKey, &m_strAesKey},           {&m_csWorksheetPath, &m_strWorksheetPath},
        {&m_csTemplatePath, &m_strTemplatePath}, {&m_csDestPath, &m_strDestPath},
        {&m_csMacStart, &m_strMacStart},       {&m_csMacEnd, &m_strMacEnd},
    };
    if (bSave) {
        UpdateData(TRUE);
        for (auto& text : texts)
            *text.second = static_cast<const char*>(*text.first);
    } else {
        // The CStrings are filled first, because UpdateData(FALSE) copies them into the edits.
        for (auto& text : texts)
            *text.first = text.second->c_str();
        UpdateData(FALSE);
    }
    return TRUE;
}

BOOL CDravoltDlg::OnInitDialog()
{
    // This runs the first data exchange, which binds the controls, so the combo box calls below
    // have windows to act on.
    CDialog::OnInitDialog();

    CMenu systemMenu = GetSystemMenu(FALSE);
    CString aboutItem;
    aboutItem.LoadString(IDS_ABOUTBOX);
    // The separator and item are added only when the menu exists and the string resource loads;
    // choosing the item does nothing (see OnSysCommand).
    if (systemMenu.m_hMenu && !aboutItem.IsEmpty()) {
        systemMenu.AppendMenu(MF_SEPARATOR);
        systemMenu.AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutItem);
    }

    // Manual starts checked, which matches the SetInputMethod(false) call below.
    m_rbManual.SetCheck(BST_CHECKED);
    m_rbFileImport.SetCheck(BST_UNCHECKED);

    // The frame keeps a copy of the small icon only: the big one ends up unset.
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    // The three combo boxes share the same face and border bitmaps and differ only in their
    // colours.
    for (CBitComboBox* pCombo : {&m_cbMode, &m_cbDeviceType, &m_cbSpare}) {
        pCombo->SetBitmaps(IDB_COMBO_INDENT, IDB_COMBO_ARROW, IDB_COMBO_SPARE);
        pCombo->SetBorderBitmaps(IDB_COMBO_BORDER_LEFT, IDB_COMBO_BORDER_RIGHT, IDB_COMBO_BORDER_TOP,
                                 IDB_COMBO_BORDER_BOTTOM);
    }
    // COLORREF is 0x00BBGGRR: white background and black text in both states, so the Mode and
    // Device Type lists show no highlight.
    m_cbMode.SetSelectedColors(0xFFFFFF, 0);
    m_cbMode.SetNormalColors(0xFFFFFF, 0);
    m_cbDeviceType.SetSelectedColors(0xFFFFFF, 0);
    m_cbDeviceType.SetNormalColors(0xFFFFFF, 0);
    m_cbSpare.SetSelectedColors(0xAE8A73, 0xFFFFFF);
    // The Spare list's normal background is CBitListBox::kFillColour, so its item rows blend into
    // the list's own fill.
    m_cbSpare.SetNormalColors(0x9A8A73, 0xFFFFFF);

    for (const auto& place : kLayout) {
        // An id with no control gives null and is skipped. IDC_MANUAL {130, 237, 0, 0}, for
        // example, is only moved.
        if (CWnd* pControl = GetDlgItem(place.nID)) {
            const UINT nKeepSize = place.cx == 0 ? SWP_NOSIZE : 0;
            pControl->SetWindowPos(nullptr, place.x, place.y, place.cx, place.cy,
                                   SWP_NOZORDER | SWP_NOACTIVATE | nKeepSize);
        }
    }

    SetWindowText("Quilberon");

    UpdateCountLabel();
    SetInputMethod(false);

    // Added in array order, so the index of the selection is the mode number.
    for (const char* pszMode : kModeTexts)
        m_cbMode.AddString(pszMode);
    m_cbMode.SetCurSel(0);
    m_cbCsvSwitch.AddString("Manual");
    m_cbCsvSwitch.AddString("File Import");
    m_cbCsvSwitch.SetCurSel(0);
    // The Device Type list starts with four K4x template names, to match mode 0, which is selected
    // above.
    FillDeviceTypes(g_K4xTemplates, 4);

    // Left margin 0 and right margin 190 pixels, so the listing's text stays clear of the
    // right-hand part of the edit.
    m_edListing.SetMargins(0, 190);

    // Mode 0 uses no MAC inputs, so they start switched off.
    EnableMacInputs(false);
    CDlgBase::OnInitDialog();
    return TRUE;
}

void CDravoltDlg::OnOK()
{
}

BOOL CDravoltDlg::PreTranslateMessage(MSG* pMsg)
{
    return CDlgBase::PreTranslateMessage(pMsg);
}

void CDravoltDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The system uses the low four bits of system command ids; IDM_ABOUTBOX has them clear, so the
    // about item ends here and nothing happens.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX)
        return;
    CDlgBase::OnSysCommand(nID, lParam);
}

HCURSOR CDravoltDlg::OnQueryDragIcon()
{
    // HICON and HCURSOR are the same kind of handle, so a minimised dialog is dragged showing its
    // own icon.
    return static_cast<HCURSOR>(m_hIcon);
}

HBRUSH CDravoltDlg::OnCtlColor(HDC hDC, CWnd* pWnd, UINT nCtlColor)
{
    // The default brush is kept for every control not matched below.
    HBRUSH hBrush = CWnd::OnCtlColor(hDC, pWnd, nCtlColor);
    const int nID = pWnd ? pWnd->GetDlgCtrlID() : 0;
    if (nID == IDC_FILE_COUNT) {
        // A dark background behind white text for the file count.
        SetBkColor(hDC, 0x2B2826);
        SetTextColor(hDC, 0xFFFFFF);
    } else if (nID >= IDC_MANUAL && nID <= IDC_FILE_IMPORT_LABEL) {
        SetTextColor(hDC, 0xFFFFFF);
        SetBkMode(hDC, TRANSPARENT);
        // With a hollow brush and transparent text, the dialog's own background shows through
        // behind the white text.
        hBrush = static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
    }
    return hBrush;
}

// Takes the place of the frame's size handling: the window keeps no region and no layered
// style, and its margins stay as they are.
void CDravoltDlg::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before data exchange has bound the combo box.
    if (!m_cbMode.m_hWnd)
        return;
    RECT rect;
    m_cbMode.GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_cbMode.MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // The Mode box is placed again at its current position and repainted, because its face copies
    // the parent's background from under it.
    m_cbMode.Invalidate();
}

void CDravoltDlg::FillDeviceTypes(const std::string* pTable, int nCount)
{
    // Old entries go first. With nCount 0 the list stays empty and SetCurSel(0) selects nothing.
    m_cbDeviceType.ResetContent();
    for (int i = 0; i < nCount; ++i)
        m_cbDeviceType.AddString(pTable[i].c_str());
    m_cbDeviceType.SetCurSel(0);
}

void CDravoltDlg::UpdateCountLabel()
{
    StringEx text;
    text.AssignIntLarge(m_nFileCount);
    m_strFileCount = text.c_str();
    // The trailing spaces do not affect the Create cfg check, which reads only the leading digits
    // of this text.
    SetDlgItemText(IDC_FILE_COUNT, (text + "            ").c_str());
    // The members go back into the edits, and m_nFileCount goes into its value field.
    ExchangeMembers(false);
}
