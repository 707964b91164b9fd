// A scroll control's handler on a real list box: custom bars installed after attaching when the
// skin has a ScrollBar object (and removed at detach), its skinned border drawn in the window DC.
#include "controls/ScrollControlSkinWnd.h"

#include "core/SkinManager.h"
#include "data/SkinDataStore.h"
#include "data/types/ListSkinObjects.h"
#include "data/types/RangeSkinObjects.h"
#include "window/CustomSB.h"

#include "harness/AttachHandler.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

using skintest::PumpFor;

namespace {

ScrollControlSkinWnd* Skin(HWND hControl, SkinObject* object)
{
    return skintest::AttachHandler(new ScrollControlSkinWnd(nullptr, SkinTypeListBox), hControl, object);
}

} // namespace

TEST(ScrollControlHandler, BarsComeWithTheSkinsScrollBarObjectAndGoAtDetach)
{
    skintest::LoadedSkin skin;
    const COLORREF border = RGB(150, 40, 220);
    skin.AddImage("BORDER", 6, 6, std::vector<COLORREF>(36, border));
    skintest::HostWindow host(150, 150, 300, 200);
    ScrollControlSkinObject object(SkinTypeListBox);
    skintest::NameImage(object.m_controlImage, "BORDER", 6, 6);
    object.m_controlImage.margins = {2, 2, 2, 2};

    const HWND plain = CreateWindowExA(WS_EX_CLIENTEDGE, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                                       10, 10, 120, 100, host.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    ScrollControlSkinWnd* handler = Skin(plain, &object);
    ASSERT_NE(nullptr, handler);
    PumpFor(20);
    EXPECT_FALSE(handler->HasScrollBars()) << "no ScrollBar object: the system's bars stay";
    EXPECT_FALSE(CustomSBIsInstalled(plain));
    GetSkinManager().DetachWindow(plain, 0);

    std::unique_ptr<SkinObject> bars(new ScrollBarSkinObject);
    bars->SetName("bars");
    ASSERT_TRUE(GetSkinManager().GetDataStore()->AddObject(bars));
    const HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                                      140, 10, 120, 100, host.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    handler = Skin(list, &object);
    ASSERT_NE(nullptr, handler);
    EXPECT_FALSE(CustomSBIsInstalled(list)) << "installed by a posted message";
    PumpFor(20);
    EXPECT_TRUE(handler->HasScrollBars());
    EXPECT_TRUE(CustomSBIsInstalled(list));

    RedrawWindow(list, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetWindowDC(list);
    EXPECT_EQ(border, GetPixel(dc, 0, 50)) << "the skinned border";
    EXPECT_EQ(border, GetPixel(dc, 60, 0));
    ReleaseDC(list, dc);

    GetSkinManager().DetachWindow(list, 0);
    EXPECT_FALSE(CustomSBIsInstalled(list));
    GetSkinManager().Reset();  // the next tests start from an empty store
}
