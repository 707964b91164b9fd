// Reading back the probed points of a skinned control.
#include "harness/ProbedControl.h"

#include "data/SkinObject.h"
#include "harness/ScrollTestWindow.h"

#include <gtest/gtest.h>

namespace skintest {

// Defined here, where SkinObject is a complete type, so the unique_ptr member can be destroyed and
// moved.
ProbedControl::ProbedControl() = default;
ProbedControl::~ProbedControl() = default;
ProbedControl::ProbedControl(ProbedControl&&) noexcept = default;

void CheckProbes(const char* what, ProbedControl& control, COLORREF forbidden)
{
    // An ASSERT_ failure returns from this function at once, before any repaint or probe.
    ASSERT_NE(nullptr, control.object) << what << ": not skinned";
    ASSERT_EQ(control.probes.size(), control.expected.size()) << what;
    // Forces a synchronous repaint so the pixels read next show the current drawing.
    RedrawWindow(control.hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    for (size_t i = 0; i < control.probes.size(); ++i)
    {
        const POINT& probe = control.probes[i];
        // Probes are in window coordinates with the non-client area included, since WindowPixel
        // reads through GetWindowDC.
        const COLORREF seen = WindowPixel(control.hWnd, probe.x, probe.y);
        EXPECT_NE(forbidden, seen) << what << " at (" << probe.x << ", " << probe.y << ")";
        if (control.expected[i] != CLR_INVALID)
        {
            EXPECT_EQ(control.expected[i], seen) << what << " at (" << probe.x << ", " << probe.y
                                                 << "): expected 0x" << std::hex << control.expected[i] << ", got 0x"
                                                 << seen;
        }
    }
    DestroyWindow(control.hWnd);
}

HWND AddHorizontalScrollBar(HWND hHost, int position)
{
    HWND hBar = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 10, 10, 200, 20, hHost,
                                reinterpret_cast<HMENU>(12), GetModuleHandleA(nullptr), nullptr);
    // Range 0 to 100 with a page of 20, so positions run from 0 to 81.
    SCROLLINFO info = {sizeof(info), SIF_ALL, 0, 100, 20, position, 0};
    SetScrollInfo(hBar, SB_CTL, &info, FALSE);
    return hBar;
}

} // namespace skintest
