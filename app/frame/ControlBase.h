// ControlBase: a windowless control that the skinned frame owns, draws in its composition and
// hit-tests for hover and clicks. Controls never move; the frame may only show or hide them.
#pragma once

#include "CString.h"
#include "DC.h"
#include "Font.h"
#include "Point.h"
#include "Rect.h"

#include <windows.h>

#include <mmsystem.h>

// The multimedia-timer calls of the controls, replaceable so that tests can count them.
struct MultimediaTimerCalls
{
    MMRESULT (WINAPI* pfnSetEvent)(UINT uDelay, UINT uResolution, LPTIMECALLBACK lpTimeProc,
                                   DWORD_PTR dwUser, UINT fuEvent);
    MMRESULT (WINAPI* pfnKillEvent)(UINT uTimerID);
    MMRESULT (WINAPI* pfnBeginPeriod)(UINT uPeriod);
    MMRESULT (WINAPI* pfnEndPeriod)(UINT uPeriod);
};

class ControlBase
{
public:
    // The font is the skin's 12-pixel face; its creation must succeed.
    ControlBase(HWND hOwner, int nCode, const RECT& rect, LPCSTR lpszText, BOOL bVisible,
                BOOL bDisabled, int nParam1 = 0, int nParam2 = 0);
    // Stops a running timer and ends the timer period, when one was begun.
    virtual ~ControlBase();
    ControlBase(const ControlBase&) = delete;
    ControlBase& operator=(const ControlBase&) = delete;

    // Draws the control for the frame's mouse point ((-1,-1) outside every control), client
    // rectangle and pressed flag.
    virtual void Draw(CDC* pDC, CPoint ptMouse, const CRect& rcClient, BOOL bPressed) = 0;
    // The running timer's tick (on the system's timer thread).
    virtual void OnTimer() = 0;
    // A move inside the control while it is the hover control; non-zero asks for a repaint.
    virtual int OnMouseMove(int x, int y);

    // Stores the period; only when the timer is enabled, (re)starts a periodic timer with it.
    int SetTimerPeriod(UINT nPeriod);
    BOOL IsTimerRunning() const { return m_nTimerId != 0; }

    int GetCode() const { return m_nCode; }
    const CRect& GetRect() const { return m_rect; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
    BOOL IsDisabled() const { return m_bDisabled; }
    void SetDisabled(BOOL bDisabled) { m_bDisabled = bDisabled; }
    int GetFirstParam() const { return m_nParam1; }
    int GetSecondParam() const { return m_nParam2; }
    const CString& GetText() const { return m_strText; }
    UINT GetTimerPeriod() const { return m_nTimerPeriod; }

    static MultimediaTimerCalls s_timerCalls;

protected:
    static void CALLBACK TimerProc(UINT uTimerID, UINT uMsg, DWORD_PTR dwUser, DWORD_PTR dw1,
                                   DWORD_PTR dw2);

    int m_nCode;
    CRect m_rect;
    BOOL m_bVisible;
    BOOL m_bDisabled;
    int m_nParam1;
    int m_nParam2;
    CString m_strText;
    HWND m_hOwner;
    CFont m_font;
    UINT m_nTimerPeriod;
    UINT m_nTimerId;
    UINT m_nTimerResolution;
    // Nothing in the program sets it: the timer never starts.
    bool m_bTimerEnabled;

private:
    bool m_bPeriodBegun;
};
