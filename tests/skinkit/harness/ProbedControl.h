// A skinned control with the points of its window a table test reads back after a repaint, and
// the colour each point should show.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

class SkinObject;

namespace skintest {

class HostWindow;

struct ProbedControl
{
    ProbedControl();
    ~ProbedControl();
    ProbedControl(ProbedControl&&) noexcept;

    HWND hWnd = nullptr;
    std::unique_ptr<SkinObject> object;  // the control's skin object; none when it was not skinned
    std::vector<POINT> probes;
    std::vector<COLORREF> expected;  // CLR_INVALID: any colour but the forbidden one
};

// A row of a table test over the handlers: what it shows, and how its control is made and skinned
// on the host.
struct ProbedCase
{
    const char* what;
    ProbedControl (*make)(HostWindow& host);
};

// Repaints the control and checks every probe: never `forbidden`, and the expected colour where
// one is given. Destroys the control.
void CheckProbes(const char* what, ProbedControl& control, COLORREF forbidden);

// A horizontal scroll-bar control of the host at (10, 10), 200 x 20, with the scroll state.
HWND AddHorizontalScrollBar(HWND hHost, int position);

} // namespace skintest
