// CDataExchange: one exchange between a dialog's controls and its members, and the exchange
// routines a dialog's DoDataExchange calls for each control.
#pragma once

#include <windows.h>

class CString;
class CWnd;

class CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(nullptr)
    {
    }

    // The dialog's control with the id (null when there is none); it becomes the control that
    // the next validation routine acts on.
    HWND PrepareCtrl(int nIDC);

    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl;
};

// The control's text and the member. Towards the control the text is set only when it
// differs, so an unchanged member causes no change notification.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// The same with the decimal form of an int; a text that is no whole number leaves the member.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// Towards the control: the last exchanged edit takes at most nChars characters.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
// Binds the member to the dialog's control (subclassing it) the first time; later a no-op.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
