// CWnd: the C++ object of one window. A window that the object has subclassed sends every
// message through the virtual WindowProc and the message map before the window's previous
// procedure sees it.
#pragma once

#include "Menu.h"
#include "MessageMap.h"
#include "RuntimeClass.h"

#include <windows.h>

class CString;

class CWnd
{
public:
    CWnd();
    // Destroys the window the object still holds (a temporary wrapper only lets go of it).
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd;

    static const CRuntimeClass classInfo;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    // Whether the object is of the class or of one derived from it.
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object that holds the window, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // The object that holds the window, else a temporary wrapper that neither subclasses nor
    // destroys it; null for a null handle. Wrappers live until the outermost modal loop idles.
    static CWnd* FromHandle(HWND hWnd);
    static void DeleteTempMap();

    // Holds the window without subclassing it: its messages do not reach the object.
    BOOL Attach(HWND hWnd);
    HWND Detach();
    // Holds the window and routes its messages through the object.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // Gives the window its previous procedure back and lets go of it.
    HWND UnsubclassWindow();

    // Creates a child or pop-up window held by the object from its first message on.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID);
    virtual BOOL DestroyWindow();

    // Offered each message of a modal loop before it is dispatched; TRUE takes it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Offers the message to the held windows from its target up to hWndStop (or the top).
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    void SetDlgItemText(int nID, LPCSTR lpszString);
    void SetWindowText(LPCSTR lpszString);
    int GetWindowText(CString& rString) const;
    BOOL ShowWindow(int nCmdShow);
    // Gives the window the keyboard focus; returns the window that had it (null if none).
    CWnd* SetFocus();
    // A message box owned by this window (AfxShowMessageBox): the caption null gives the
    // application's name.
    int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = nullptr, UINT nType = MB_OK);
    void UpdateWindow();
    BOOL RedrawWindow(const RECT* lpRectUpdate = nullptr, HRGN hrgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    // The window's system menu; its handle is null when the window has none.
    CMenu GetSystemMenu(BOOL bRevert) const;

    // Geometry, style, region, capture and invalidation (WndGeometry.cpp).
    void GetClientRect(RECT* lpRect) const;
    // In screen coordinates.
    void GetWindowRect(RECT* lpRect) const;
    void ScreenToClient(POINT* lpPoint) const;
    void ScreenToClient(RECT* lpRect) const;
    void ClientToScreen(POINT* lpPoint) const;
    BOOL SetWindowPos(HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Removes, then adds style bits; TRUE when the style changed.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd);
    // The window takes the region over: the caller must neither use nor delete it afterwards.
    int SetWindowRgn(HRGN hRgn, BOOL bRedraw);
    BOOL SetLayeredWindowAttributes(COLORREF crKey, BYTE bAlpha, DWORD dwFlags);
    BOOL IsZoomed() const;
    BOOL IsIconic() const;
    // The window that had the capture, or null.
    CWnd* SetCapture();
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(const RECT* lpRect, BOOL bErase = TRUE);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Routes a message through the message map; FALSE when no entry handled it.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // WM_COMMAND: reflected to the sending control first, then the map.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY: reflected to the sending control first, then the map.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification this control sent to its parent, offered back to it; TRUE keeps it from
    // the parent. Looks for ON_..._REFLECT entries.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The window's previous procedure.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The previous procedure for the message being handled now.
    LRESULT Default();
    // Called after the window's last message; the object no longer holds a window.
    virtual void PostNcDestroy();

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Default handlers for the map entries of the same names: the previous procedure acts.
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    // The brush and colours the previous procedure chooses for the control.
    HBRUSH OnCtlColor(HDC hDC, CWnd* pWnd, UINT nCtlColor);

    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

    // Looks the message up in this object's maps and calls the handler.
    BOOL DispatchToMap(UINT message, UINT nCode, UINT nID, WPARAM wParam, LPARAM lParam,
                       LRESULT* pResult);

private:
    friend class WindowCreationScope;

    static LRESULT CALLBACK RouterProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static BOOL ReflectToChild(HWND hChild, UINT message, WPARAM wParam, LPARAM lParam,
                               LRESULT* pResult);
    // Holds hWnd and puts RouterProc in front of its procedure.
    BOOL HookWindow(HWND hWnd);
    void AfterLastMessage();

    static const char s_szSuperProcProperty[];

    WNDPROC m_pfnSuper;
    bool m_bTemporary;
};
