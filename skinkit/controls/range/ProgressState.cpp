// Progress state of the skinned progress bar.
#include "controls/range/ProgressState.h"

#include <commctrl.h>

#include <algorithm>

// These defaults are used until Initialise reads the control: range 0 to 100, position 0, step 1.
ProgressState::ProgressState() : m_initialised(false), m_step(1), m_position(0), m_low(0), m_high(100)
{
}

void ProgressState::Initialise(HWND hBar)
{
    // PBM_GETRANGE answers the low limit for TRUE and the high limit for FALSE.
    m_low = static_cast<int>(SendMessageA(hBar, PBM_GETRANGE, TRUE, 0));
    m_high = static_cast<int>(SendMessageA(hBar, PBM_GETRANGE, FALSE, 0));
    m_position = static_cast<int>(SendMessageA(hBar, PBM_GETPOS, 0, 0));
    // PBM_SETSTEP answers the step it replaces; stepping the bar to measure it would wrap in a
    // range smaller than the step and move the bar.
    const int step = static_cast<int>(SendMessageA(hBar, PBM_SETSTEP, 1, 0));
    SendMessageA(hBar, PBM_SETSTEP, static_cast<WPARAM>(step), 0);
    // The control gets its own step back unchanged, but a step below 1 is kept here as 1.
    m_step = std::max(step, 1);
    m_initialised = true;
}

void ProgressState::RestoreTo(HWND hBar) const
{
    // PBM_SETRANGE32 hands back full 32-bit limits, not 16-bit words.
    SendMessageA(hBar, PBM_SETRANGE32, static_cast<WPARAM>(m_low), m_high);
    SendMessageA(hBar, PBM_SETPOS, static_cast<WPARAM>(m_position), 0);
    SendMessageA(hBar, PBM_SETSTEP, static_cast<WPARAM>(m_step), 0);
}

void ProgressState::PullIntoRange()
{
    m_position = std::min(std::max(m_position, m_low), m_high);
}

LRESULT ProgressState::Handle(UINT message, WPARAM wParam, LPARAM lParam, bool& handled, bool& redraw)
{
    handled = m_initialised;
    redraw = false;
    if (!m_initialised)
        return 0;
    const int old = m_position;
    // The old range is packed into 16-bit halves for the answer, so limits wider than 16 bits come
    // back truncated.
    const LRESULT oldRange = MAKELONG(m_low, m_high);
    switch (message)
    {
    case PBM_SETRANGE:
        // PBM_SETRANGE carries the limits as unsigned 16-bit words in `lParam`.
        m_low = LOWORD(lParam);
        m_high = HIWORD(lParam);
        PullIntoRange();
        redraw = true;
        return oldRange;
    case PBM_SETRANGE32:
        m_low = static_cast<int>(wParam);
        m_high = static_cast<int>(lParam);
        PullIntoRange();
        redraw = true;
        return oldRange;
    case PBM_SETPOS:
        m_position = static_cast<int>(wParam);
        PullIntoRange();
        redraw = true;
        return old;
    case PBM_DELTAPOS:
        // A delta is capped only at the high limit.
        m_position = std::min(m_position + static_cast<int>(wParam), m_high);
        redraw = true;
        return old;
    case PBM_SETSTEP:
    {
        const int oldStep = m_step;
        // The step is stored as given and needs no redraw, because nothing on screen changes.
        m_step = static_cast<int>(wParam);
        return oldStep;
    }
    case PBM_STEPIT:
        // Stepping stops at the high limit. For example, position 95, step 10 and high 100 give
        // 100.
        m_position = std::min(m_position + m_step, m_high);
        redraw = true;
        return old;
    case PBM_GETRANGE:
        if (lParam != 0)
        {
            reinterpret_cast<PBRANGE*>(lParam)->iLow = m_low;
            reinterpret_cast<PBRANGE*>(lParam)->iHigh = m_high;
        }
        return wParam == 1 ? m_low : m_high;
    case PBM_GETPOS:
        return m_position;
    // Colour requests are answered with a fixed value and not stored, because the skin supplies
    // the colours.
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR:
        return static_cast<LRESULT>(0xFF000000);
    default:
        handled = false;
        return 0;
    }
}

int ProgressState::FilledLength(int length) const
{
    if (m_high == m_low)
        return 0;
    // The product is formed in double, so it cannot overflow int. For example, length 200, range 0
    // to 100 and position 25 give 50.
    const int filled = static_cast<int>(static_cast<double>(length) * (m_position - m_low) / (m_high - m_low));
    return std::min(std::max(filled, 0), length);
}
