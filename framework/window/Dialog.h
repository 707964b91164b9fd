// CDialog: a dialog made from a template in the program's resources, run modally in the
// layer's own loop or created modeless.
#pragma once

#include "DataExchange.h"
#include "Wnd.h"

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Runs the dialog until EndDialog and returns its result; -1 when the dialog could not be
    // made. The owner (the parent's top-level window, else the active window) takes no input
    // meanwhile.
    virtual INT_PTR DoModal();
    // Creates the dialog modeless; it shows when its template says so.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Ends a modal run with the result; a modeless dialog is only hidden.
    void EndDialog(int nResult);

    // Runs DoDataExchange. The control notifications it causes are handled at once; a handler
    // that reads the controls back while they are being written finds the members unchanged.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // The framework's initialisation: members to controls. TRUE lets the system focus the
    // first control.
    virtual BOOL OnInitDialog();
    // Tab, arrows, Enter and Escape act on the dialog.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // Enter and the OK button: members from the controls, then ends with IDOK.
    virtual void OnOK();
    // Escape, the system close and the Cancel button: ends with IDCANCEL.
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND CreateFromTemplate(HWND hOwner);
    HWND ModalOwner() const;
    void RunModalLoop();

    bool m_bModal;
    bool m_bContinueModal;
    int m_nModalResult;
    bool m_bWritingControls;  // UpdateData(FALSE) is running

    DECLARE_MESSAGE_MAP()
};
