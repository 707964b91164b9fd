// The images the handlers stretch over a whole area are stretched whatever the image property's
// own draw mode says: an animation's background, a scroll bar's arrows and size grip, and a
// date-time picker's background (enabled and disabled). Each case names a 4 x 4 image of one
// colour in mode 0 (cut) for an area larger than the image, and reads back the area's far corner.
#include "controls/date/DateTimeSkinWnd.h"
#include "controls/range/ScrollBarSkinWnd.h"
#include "media/AnimateSkinWnd.h"

#include "data/types/DateSkinObjects.h"
#include "data/types/RangeSkinObjects.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ProbedControl.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"
#include "media/AnimateTestIds.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using skintest::HostWindow;
using skintest::ProbedControl;
using skintest::PumpFor;
using skintest::SkinControl;

namespace {

const COLORREF kImage = RGB(200, 150, 30);

POINT FarCorner(HWND hWnd)
{
    RECT client;
    GetClientRect(hWnd, &client);
    return {client.right - 2, client.bottom - 2};
}

ProbedControl AnimateBackground(HostWindow& host)
{
    ProbedControl stretched;
    stretched.hWnd = host.AddControl(ANIMATE_CLASSA, "", ACS_CENTER, 40, 10, 10, 60, 40);
    auto object = std::make_unique<AnimateSkinObject>();
    skintest::NameImage(object->m_background, "SMALL", 4, 4);
    if (SkinControl<AnimateSkinWnd>(stretched.hWnd, object.get()) == nullptr ||
        SendMessageA(stretched.hWnd, ACM_OPENA, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(ANIMATE_TEST_CLIP))) != 1)
        return stretched;
    stretched.probes = {FarCorner(stretched.hWnd)};  // beside the 4 x 2 frame in the middle
    stretched.object = std::move(object);
    return stretched;
}

ProbedControl ScrollBarArrows(HostWindow& host)
{
    ProbedControl stretched;
    stretched.hWnd = skintest::AddHorizontalScrollBar(host.Handle(), 50);
    auto object = std::make_unique<ScrollBarSkinObject>();
    object->m_color1 = RGB(10, 10, 10);  // the track
    skintest::NameImage(object->m_states[0].arrow1, "SMALL", 4, 4);
    skintest::NameImage(object->m_states[0].arrow2, "SMALL", 4, 4);
    object->m_states[0].thumb.source = {0, 0, 8, 4};
    if (SkinControl<ScrollBarSkinWnd>(stretched.hWnd, object.get()) == nullptr)
        return stretched;
    PumpFor(20);  // the state is taken on a posted message
    const POINT corner = FarCorner(stretched.hWnd);
    stretched.probes = {{1, corner.y}, corner};  // the bottom of each 4-pixel-wide arrow
    stretched.object = std::move(object);
    return stretched;
}

ProbedControl SizeGrip(HostWindow& host)
{
    ProbedControl stretched;
    stretched.hWnd = host.AddControl("ScrollBar", "", SBS_SIZEGRIP, 12, 10, 10, 20, 20);
    auto object = std::make_unique<ScrollBarSkinObject>();
    skintest::NameImage(object->m_gripper, "SMALL", 4, 4);
    if (SkinControl<ScrollBarSkinWnd>(stretched.hWnd, object.get()) == nullptr)
        return stretched;
    stretched.probes = {FarCorner(stretched.hWnd)};
    stretched.object = std::move(object);
    return stretched;
}

ProbedControl DateTimeBackground(HostWindow& host, bool enabled)
{
    ProbedControl stretched;
    stretched.hWnd = host.AddControl(DATETIMEPICK_CLASSA, "", 0, 31, 10, 10, 160, 24);
    auto object = std::make_unique<DateTimeSkinObject>();
    skintest::NameImage(enabled ? object->m_image1 : object->m_image2, "SMALL", 4, 4);
    if (!enabled)
        EnableWindow(stretched.hWnd, FALSE);
    if (SkinControl<DateTimeSkinWnd>(stretched.hWnd, object.get()) == nullptr)
        return stretched;
    const POINT corner = FarCorner(stretched.hWnd);
    stretched.probes = {{corner.x - 17, corner.y}};  // left of the drop button, below the text
    stretched.object = std::move(object);
    return stretched;
}

TEST(StretchedImages, ImagesCutInTheirOwnModeAreStretchedOverTheirArea)
{
    InitCommonControls();
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_DATE_CLASSES};
    InitCommonControlsEx(&init);
    skintest::LoadedSkin skin;
    skin.AddImage("SMALL", 4, 4, std::vector<COLORREF>(16, kImage));
    HostWindow host(30, 30, 300, 200);

    const skintest::ProbedCase cases[] = {
        {"animation background", &AnimateBackground},
        {"scroll-bar arrows", &ScrollBarArrows},
        {"size grip", &SizeGrip},
        {"date-time background", [](HostWindow& h) { return DateTimeBackground(h, true); }},
        {"disabled date-time background", [](HostWindow& h) { return DateTimeBackground(h, false); }},
    };
    for (const skintest::ProbedCase& c : cases)
    {
        ProbedControl stretched = c.make(host);
        stretched.expected.assign(stretched.probes.size(), kImage);
        skintest::CheckProbes(c.what, stretched, CLR_INVALID);
    }
}

} // namespace
