// The edit handler on real edits: an edit's colours and brush for its parent's colour message, a
// rich edit painting its background from EM_SETBKGNDCOLOR, and both types kept by the one class.
#include "controls/lists/EditSkinWnd.h"

#include "core/SkinManager.h"
#include "data/types/ListSkinObjects.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "controls/SkinCtrlMessages.h"
#include "harness/ScrollTestWindow.h"

#include "MessageRecorder.h"

#include <gtest/gtest.h>

using skintest::HostWindow;
using skintest::WindowPixel;
using skintest::SkinControl;

namespace {

TEST(EditSkinWnd, AnEditTakesItsColoursThroughItsParentsColourMessage)
{
    HostWindow host(30, 30, 260, 120);
    HWND hEdit = host.AddControl("Edit", "text", ES_AUTOHSCROLL, 7, 10, 10, 150, 24);
    ScrollControlSkinObject object(SkinTypeEdit);
    object.m_color1 = RGB(10, 60, 110);
    object.m_color2 = RGB(240, 230, 220);
    EditSkinWnd* handler = SkinControl<EditSkinWnd>(hEdit, &object, SkinTypeEdit);
    ASSERT_NE(nullptr, handler);
    EXPECT_EQ(SkinTypeEdit, handler->GetControlType());
    HDC dc = GetDC(hEdit);
    HBRUSH brush = handler->GetEditColour(dc);
    ASSERT_NE(nullptr, brush);
    EXPECT_EQ(RGB(10, 60, 110), GetBkColor(dc));
    EXPECT_EQ(RGB(240, 230, 220), GetTextColor(dc));
    LOGBRUSH logBrush = {};
    GetObjectA(brush, sizeof(logBrush), &logBrush);
    EXPECT_EQ(RGB(10, 60, 110), logBrush.lbColor);
    ReleaseDC(hEdit, dc);
}

TEST(EditSkinWnd, ARichEditPaintsItsBackgroundInTheSkinsColour)
{
    ASSERT_NE(nullptr, LoadLibraryA("riched20.dll"));
    HostWindow host(30, 30, 260, 120);
    HWND hRich = host.AddControl("RichEdit20A", "", ES_MULTILINE, 30, 10, 10, 150, 60);
    ASSERT_NE(nullptr, hRich);
    ScrollControlSkinObject object(SkinTypeRichEdit);
    object.m_color1 = RGB(200, 120, 40);
    EditSkinWnd* handler = SkinControl<EditSkinWnd>(hRich, &object, SkinTypeRichEdit);
    ASSERT_NE(nullptr, handler);
    EXPECT_EQ(SkinTypeRichEdit, handler->GetControlType());
    RedrawWindow(hRich, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT client;
    GetClientRect(hRich, &client);
    EXPECT_EQ(RGB(200, 120, 40), WindowPixel(hRich, client.right - 10, client.bottom - 10));
}

// Under OS code 3 an edit's typing is followed by a resync of the bars, a rich edit's not: what
// counts is the type of the object the handler draws from (a rich edit without an object of its
// own takes the Edit object of its id), not the type the handler was made for.
TEST(EditSkinWnd, TheResyncFollowsTheObjectsTypeNotTheHandlers)
{
    HostWindow host(30, 30, 260, 120);
    const int savedCode = g_nSkinOsCode;
    struct Case
    {
        int handlerType;
        int objectType;
        size_t resyncs;
    };
    const Case cases[] = {{SkinTypeRichEdit, SkinTypeEdit, 1}, {SkinTypeEdit, SkinTypeRichEdit, 0}};
    for (const Case& c : cases)
    {
        HWND hEdit = host.AddControl("Edit", "", ES_AUTOHSCROLL, 7, 10, 10, 150, 24);
        ScrollControlSkinObject object(c.objectType);
        ASSERT_NE(nullptr, SkinControl<EditSkinWnd>(hEdit, &object, c.handlerType));
        skintest::PumpFor(20);
        g_nSkinOsCode = 3;
        testsupport::MessageRecorder resyncs(hEdit, {WM_SKIN_SYNCSCROLLBARS});
        SendMessageA(hEdit, WM_CHAR, 'a', 1);
        skintest::PumpFor(20);
        g_nSkinOsCode = savedCode;
        EXPECT_EQ(c.resyncs, resyncs.Messages().size())
            << "handler type " << c.handlerType << ", object type " << c.objectType;
        DestroyWindow(hEdit);
    }
}

} // namespace
