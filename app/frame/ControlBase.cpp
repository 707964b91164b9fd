/*
 * Holds the shared state of the frame's windowless controls and their optional periodic timer.
 * SetTimerPeriod stores a period and, only when m_bTimerEnabled is set, replaces any running timer
 * after beginning the system timer period once; TimerProc maps the user value back to the control,
 * and the destructor undoes what still runs.
 */
#include "ControlBase.h"

#include <cassert>

MultimediaTimerCalls ControlBase::s_timerCalls = {&timeSetEvent, &timeKillEvent, &timeBeginPeriod,
                                                  &timeEndPeriod};

namespace {

// "宋体" in the program's code page.
const char kSkinFace[] = "\xCB\xCE\xCC\xE5";

} // namespace

ControlBase::ControlBase(HWND hOwner, int nCode, const RECT& rect, LPCSTR lpszText,
                         BOOL bVisible, BOOL bDisabled, int nParam1, int nParam2)
    : m_nCode(nCode), m_rect(rect), m_bVisible(bVisible), m_bDisabled(bDisabled),
      m_nParam1(nParam1), m_nParam2(nParam2), m_strText(lpszText ? lpszText : ""),
      m_hOwner(hOwner), m_nTimerPeriod(0), m_nTimerId(0), m_nTimerResolution(1),
      m_bTimerEnabled(false), m_bPeriodBegun(false)
{
    const BOOL bFont = m_font.CreateFont(12, 0, 0, 0, 0, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                         DEFAULT_QUALITY, FF_SWISS, kSkinFace);
    assert(bFont);
    (void)bFont;
}

ControlBase::~ControlBase()
{
    if (m_nTimerId)
        s_timerCalls.pfnKillEvent(m_nTimerId);
    // A period is ended only when this control began it: ending one never begun would upset
    // the system's count of timer periods.
    if (m_bPeriodBegun)
        s_timerCalls.pfnEndPeriod(m_nTimerResolution);
}

int ControlBase::OnMouseMove(int, int)
{
    return 0;
}

int ControlBase::SetTimerPeriod(UINT nPeriod)
{
    m_nTimerPeriod = nPeriod;
    if (!m_bTimerEnabled)
        return 0;
    if (m_nTimerId) {
        s_timerCalls.pfnKillEvent(m_nTimerId);
        m_nTimerId = 0;
    }
    if (!m_bPeriodBegun)
        m_bPeriodBegun = s_timerCalls.pfnBeginPeriod(m_nTimerResolution) == TIMERR_NOERROR;
    // This control is passed as the user value, so it must outlive the timer; the destructor kills
    // it.
    m_nTimerId = s_timerCalls.pfnSetEvent(m_nTimerPeriod, m_nTimerResolution, &ControlBase::TimerProc,
                                          reinterpret_cast<DWORD_PTR>(this), TIME_PERIODIC);
    return 0;
}

void CALLBACK ControlBase::TimerProc(UINT, UINT, DWORD_PTR dwUser, DWORD_PTR, DWORD_PTR)
{
    if (ControlBase* pControl = reinterpret_cast<ControlBase*>(dwUser))
        pControl->OnTimer();
}
