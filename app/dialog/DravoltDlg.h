// CDravoltDlg: the main dialog, on the skinned frame (whose skin buttons call its Reset and
// Browse handlers). It owns the conversion engine, keeps every input the user
// gives in members, and switches the input controls on and off by mode and input method. Its
// services let the engine report to the user while a job runs (progress bar, status text,
// repaint, focus).
#pragma once

#include "AutoP.h"
#include "BitComboBox.h"
#include "Button.h"
#include "CString.h"
#include "ComboBox.h"
#include "DlgBase.h"
#include "Edit.h"
#include "ListBox.h"
#include "ProgressCtrl.h"
#include "StringEx.h"

#include <string>

class CDravoltDlg : public CDlgBase
{
public:
    explicit CDravoltDlg(CWnd* pParent = nullptr);
    ~CDravoltDlg() override;

    // The one dialog, made (without a parent) on first use; null when it can't be allocated.
    static CDravoltDlg* GetInstance();
    // Deletes the one dialog; the next GetInstance makes a new one.
    static void ReleaseInstance();

    // Every service does nothing harmful while the dialog has no window: the engine may run
    // before the dialog is shown.

    // Makes the job's progress bar when there is none; shows it, or for false removes it.
    void ShowProgress(bool bShow);
    // The bar's position = nDone * 100 / nTotal; nothing without a bar or for nTotal <= 0.
    void SetProgress(int nDone, int nTotal);
    // "JUMP" tells the dialog that the engine has already shown its own message for the job.
    void SetStatus(std::string strStatus);
    std::string GetStatus();
    // Paints the dialog at once, without waiting for the message queue (after a prompt).
    void RepaintNow();
    // The template edit takes the focus (after a template error).
    void FocusTemplateEdit();

    // bSave: the six texts from their edits into the members; else the members into the edits
    // (which also limits the key to 16 characters and the range ends to 12). Returns TRUE.
    BOOL ExchangeMembers(bool bSave);
    // Mode 4's MAC inputs on (Manual first) or off (emptied, Device Type back unless mode 5).
    void EnableMacInputs(bool bOn);
    // Manual: the range and listing edits; File Import: the worksheet edit and its Browse.
    void SetInputMethod(bool bFileImport);
    // The Device Type list becomes the nCount texts of the table; the first is selected.
    void FillDeviceTypes(const std::string* pTable, int nCount);
    // Shows m_nFileCount beside the MAC inputs.
    void UpdateCountLabel();
    static std::string GetDefaultDestPath();
    // True when the file can be opened for reading (others may read, write or delete it too).
    static bool CheckFileOpens(const std::string& path);
    // A worksheet's header and kept rows into the import rows and list box 1026; the count of
    // kept data rows becomes the file count.
    void LoadWorksheet(const std::string& path);

    // The range from the two texts: count 0 unless both have 12 characters and the same first
    // six; else the ends' last six digits as numbers, lower first.
    void ComputeMacRange();
    // m_lstMac = the listed addresses the range doesn't cover; m_nListCount its size.
    void CleanMacList();

    // Makes the path end in "\Deploy_Generation\"; an empty path stays empty.
    static void NormalizeDestPath(std::string& path);
    // Normalises m_strDestPath and creates the folder (one level) when it doesn't exist,
    // recording it in "dravolt_config.txt" then.
    void PrepareDestination();
    // Writes "dst_filePath = " and dest into "dravolt_config.txt" beside the program; false when
    // the file can't be opened.
    static bool SaveConfigFile(const std::string& dest);
    // The members into the engine's settings, and back after a job.
    void StoreSettings();
    void LoadSettings();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter never closes the dialog.
    void OnOK() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    HCURSOR OnQueryDragIcon();
    HBRUSH OnCtlColor(HDC hDC, CWnd* pWnd, UINT nCtlColor);
    void OnSize(UINT nType, int cx, int cy);

    void OnCbnSelchangeMode();
    void OnCbnSelchangeCsvSwitch();
    void OnCsvSwitchCommand();
    void OnBnClickedManual();
    void OnBnClickedFileImport();
    // Also called by the frame's skin buttons: Browse (codes 12, 13, 14) and Reset (10).
    void OnBnClickedBrowseFile() override;
    void OnBnClickedBrowseTemplate() override;
    void OnBnClickedBrowseDest() override;
    void OnBnClickedClear() override;
    void OnBnClickedTest();
    void OnEnChangeFileName();
    // Also called by the frame's skin button "Create cfg" (code 11).
    void OnBnClickedCreateCfg() override;

    // Checks as the user types (DravoltDlgInput.cpp).
    void OnEnChangeAesKey();
    void OnEnChangeMacStart();
    void OnEnChangeMacEnd();
    void OnEnChangeListing();
    // Either end of the range changed: its text keeps only hexadecimal digits, the counts follow.
    void OnRangeEndChanged(std::string& strEnd);
    // Same first six characters as the range and a number inside it.
    bool IsInsideRange(const std::string& strMac) const;

    // A refused request: the plain box with the message, then the focus to the control.
    void RefuseRequest(const char* pszMessage, int nFocusID);
    void FocusItem(int nID);
    // Calls copy(member, field) for each member and its field of the settings record.
    template <typename Copy>
    void PairSettings(AutoPSettings& settings, Copy copy);

    // Empties the listing edit as typing would: the edit notifies its change.
    void EmptyListing();
    // Empties the listing, the range texts and the counts, and shows the count.
    void ClearMacInputs();
    void EnableItem(int nID, BOOL bEnable);

    CBitComboBox m_cbMode;
    CBitComboBox m_cbDeviceType;
    CBitComboBox m_cbSpare;
    CEdit m_edListing;
    CComboBox m_cbCsvSwitch;
    CListBox m_lbRows;
    CButton m_rbManual;
    CButton m_rbFileImport;

    // The six texts, each bound to its edit by data exchange and mirrored in a standard string
    // that all logic reads and writes (ExchangeMembers keeps the two in step).
    CString m_csAesKey, m_csWorksheetPath, m_csTemplatePath, m_csDestPath, m_csMacStart, m_csMacEnd;
    std::string m_strAesKey, m_strWorksheetPath, m_strTemplatePath, m_strDestPath, m_strMacStart,
        m_strMacEnd;

    int m_nFileCount;     // files of the next mode 4 job
    int m_bFileImport;    // the input method the engine reports back after a job
    int m_nRangeStart;
    int m_nRangeEnd;
    int m_nRangeCount;
    int m_nListCount;     // listed MACs outside the range
    StringListEx m_lstListing;
    StringListEx m_lstMac;
    StringListEx m_lstImportRows;

    AutoP m_engine;
    bool m_bEncryptMode;  // mode 5 selected
    CProgressCtrl* m_pProgress;
    std::string m_strStatus;
    HICON m_hIcon;

private:
    static CDravoltDlg* s_pInstance;

    DECLARE_MESSAGE_MAP()
};
