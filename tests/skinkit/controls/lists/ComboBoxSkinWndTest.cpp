// The combo-box handler on a real drop-down list: the inside in the skin's background, the thumb
// image by state (THUMB.DISABLED when disabled, THUMB.NORMAL when that is empty), the colour
// messages answered, and simple and owner-drawn variable combo boxes refused.
#include "controls/lists/ComboBoxSkinWnd.h"

#include "controls/lists/ComboThumb.h"
#include "core/SkinManager.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

using skintest::HostWindow;
using skintest::WindowPixel;
using skintest::SkinControl;

namespace {

// Three distinct colours, so each pixel check shows which source painted that spot.
const COLORREF kBack = RGB(230, 230, 200);
const COLORREF kThumb = RGB(30, 100, 200);
const COLORREF kThumbDisabled = RGB(120, 120, 120);

TEST(ComboBoxSkinWnd, InsideThumbAndDisabledThumb)
{
    skintest::LoadedSkin skin;
    // Solid 4x4 images in the skin, found later by their names.
    skin.AddImage("THUMB", 4, 4, std::vector<COLORREF>(16, kThumb));
    skin.AddImage("THUMBOFF", 4, 4, std::vector<COLORREF>(16, kThumbDisabled));
    HostWindow host(30, 30, 260, 200);
    HWND hCombo = host.AddControl("ComboBox", "", CBS_DROPDOWNLIST, 6, 10, 10, 160, 120);
    SendMessageA(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
    SendMessageA(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("two"));
    ComboBoxSkinObject object(SkinTypeComboBox);
    object.m_color1 = kBack;
    // m_thumbs[0] is the normal thumb; ComboThumbTest orders the slots as normal, pressed,
    // hovered, disabled.
    skintest::NameImage(object.m_thumbs[0], "THUMB", 4, 4);
    ComboBoxSkinWnd* handler = SkinControl<ComboBoxSkinWnd>(hCombo, &object);
    ASSERT_NE(nullptr, handler);
    SendMessageA(hCombo, CB_SETCURSEL, 1, 0);
    RedrawWindow(hCombo, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT client;
    GetClientRect(hCombo, &client);
    // The expected thumb rectangle comes from ComboThumbRect with the object's margins, the same
    // calculation that ComboThumbTest checks.
    const RECT thumb = ComboThumbRect(client, object.m_controlImage.margins);
    const int y = client.bottom / 2;
    EXPECT_EQ(kThumb, WindowPixel(hCombo, (thumb.left + thumb.right) / 2, y));
    // The pixel just left of the thumb lies on the inside, so it must show kBack.
    EXPECT_EQ(kBack, WindowPixel(hCombo, thumb.left - 1, y)) << "the inside, between the text and the thumb";

    // With m_thumbs[3] still empty, the disabled combo box falls back to the normal thumb.
    EnableWindow(hCombo, FALSE);
    RedrawWindow(hCombo, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kThumb, WindowPixel(hCombo, (thumb.left + thumb.right) / 2, y)) << "no disabled image: the normal one";
    // The object is changed in place after skinning, and the next repaint shows the disabled image
    // without skinning the control again.
    skintest::NameImage(object.m_thumbs[3], "THUMBOFF", 4, 4);
    RedrawWindow(hCombo, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kThumbDisabled, WindowPixel(hCombo, (thumb.left + thumb.right) / 2, y));

    // WM_CTLCOLORSTATIC is sent to the combo box itself; the answer must be a brush, and the DC's
    // background must be set to m_disabledBackground.
    HDC dc = GetDC(hCombo);
    const LRESULT brush = SendMessageA(hCombo, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                       reinterpret_cast<LPARAM>(hCombo));
    EXPECT_NE(0, brush);
    EXPECT_EQ(object.m_disabledBackground, GetBkColor(dc));
    ReleaseDC(hCombo, dc);
}

TEST(ComboBoxSkinWnd, SimpleAndVariableOwnerDrawnComboBoxesAreRefused)
{
    HostWindow host(30, 30, 260, 200);
    ComboBoxSkinObject object(SkinTypeComboBox);
    for (DWORD style : {static_cast<DWORD>(CBS_SIMPLE), static_cast<DWORD>(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE)})
    {
        // CBS_HASSTRINGS is added so that the owner-drawn variant still stores its strings.
        HWND hCombo = host.AddControl("ComboBox", "", style | CBS_HASSTRINGS, 6, 10, 10, 160, 120);
        EXPECT_EQ(nullptr, SkinControl<ComboBoxSkinWnd>(hCombo, &object)) << "style 0x" << std::hex << style;
        // Each combo box is destroyed before the next one is made with the same id.
        DestroyWindow(hCombo);
    }
}

} // namespace
