// The skinned tab control.
#include "controls/bars/TabSkinWnd.h"

#include "controls/ControlFont.h"
#include "controls/SkinCtrlMessages.h"
#include "controls/bars/TabLayout.h"
#include "data/types/BarSkinObjects.h"
#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"
#include "draw/SkinTurn.h"

#include <commctrl.h>

namespace {

// Takes the window rectangles of `first` and the windows after it (visible ones only: a hidden
// window would be left with the pixels of what it showed last) out of `region`, in the tab's
// client coordinates.
void CutOutWindows(HRGN region, HWND hTab, HWND first)
{
    // Starting from a parent's first child, GW_HWNDNEXT walks down the whole z-order, so every
    // sibling is visited whether it lies above or below the tab. Starting from the tab's first
    // child, it visits every child.
    for (HWND hOther = first; hOther != nullptr; hOther = GetWindow(hOther, GW_HWNDNEXT))
    {
        // The tab is one of its parent's children and is skipped so that the region does not lose
        // itself.
        if (hOther == hTab || !IsWindowVisible(hOther))
            continue;
        RECT rect;
        ::GetWindowRect(hOther, &rect);
        // The two corners are mapped from screen coordinates into the tab's client coordinates. A
        // window at screen (210,140) under a tab whose client origin is at (200,100) is cut at
        // (10,40).
        MapWindowPoints(nullptr, hTab, reinterpret_cast<POINT*>(&rect), 2);
        HRGN other = CreateRectRgnIndirect(&rect);
        // Each rectangle goes into a temporary region that is subtracted and then deleted at once.
        // A window wholly outside the client changes nothing.
        CombineRgn(region, region, other, RGN_DIFF);
        DeleteObject(other);
    }
}

// Where the tab's painting may go: the client, less its siblings (all of them, whatever their
// order, with WS_CLIPSIBLINGS) and its children (with WS_CLIPCHILDREN).
HRGN CreateTabPaintRegion(HWND hTab, const RECT& client)
{
    // The returned region belongs to the caller, which deletes it after selecting it as the clip.
    HRGN region = CreateRectRgnIndirect(&client);
    const LONG style = GetWindowLongA(hTab, GWL_STYLE);
    HWND hParent = GetParent(hTab);
    if ((style & WS_CLIPSIBLINGS) != 0 && hParent != nullptr)
        CutOutWindows(region, hTab, GetWindow(hParent, GW_CHILD));
    if ((style & WS_CLIPCHILDREN) != 0)
        CutOutWindows(region, hTab, GetWindow(hTab, GW_CHILD));
    return region;
}

} // namespace

TabSkinWnd::TabSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeTab)
{
}

WNDPROC TabSkinWnd::Attach(HWND hWnd)
{
    if ((GetWindowLongA(hWnd, GWL_STYLE) & TCS_OWNERDRAWFIXED) != 0)
        return nullptr;
    return SkinCtrlWnd::Attach(hWnd);
}

LRESULT TabSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    RECT client;
    GetClientRect(m_hWnd, &client);
    if (message == WM_PAINT)
    {
        PAINTSTRUCT paint;
        HDC hdc = BeginPaint(m_hWnd, &paint);
        {
            // The whole client is drawn into the memory DC without clipping; only the copy back to
            // the window is clipped, so no sibling or child is painted over. SaveDC before and
            // RestoreDC after keep that clip from staying on the paint DC.
            SkinMemDC memory(hdc, client.right, client.bottom);
            Draw(memory.GetDC());
            const int saved = SaveDC(hdc);
            HRGN clip = CreateTabPaintRegion(m_hWnd, client);
            // RGN_AND keeps the clip inside the update region that BeginPaint set. The region can
            // be deleted straight away because the DC keeps its own copy.
            ExtSelectClipRgn(hdc, clip, RGN_AND);
            DeleteObject(clip);
            BitBlt(hdc, 0, 0, client.right, client.bottom, memory.GetDC(), 0, 0, SRCCOPY);
            RestoreDC(hdc, saved);
        }
        // The inner block ends the memory DC before EndPaint releases the paint DC it was made
        // from.
        EndPaint(m_hWnd, &paint);
        return 0;
    }
    if (message == WM_SKIN_PAINTBACKGROUND)
    {
        // A child asks for the tab's picture under it: lParam is the child and wParam is its DC.
        // The whole tab is drawn into memory, and only the part under the child is copied to the
        // child's origin. A child at (20,30)-(120,60) in the tab's client gets the 100 by 30
        // pixels from (20,30). The message returns 1 when handled.
        HWND hChild = reinterpret_cast<HWND>(lParam);
        RECT area;
        GetClientRect(hChild, &area);
        MapWindowPoints(hChild, m_hWnd, reinterpret_cast<POINT*>(&area), 2);
        SkinMemDC memory(reinterpret_cast<HDC>(wParam), client.right, client.bottom);
        Draw(memory.GetDC());
        BitBlt(reinterpret_cast<HDC>(wParam), 0, 0, area.right - area.left, area.bottom - area.top, memory.GetDC(),
               area.left, area.top, SRCCOPY);
        return 1;
    }
    return SkinCtrlWnd::WindowProc(message, wParam, lParam);
}

void TabSkinWnd::Draw(HDC hdc)
{
    RECT client;
    GetClientRect(m_hWnd, &client);
    const auto* object = dynamic_cast<const TabSkinObject*>(GetSkinObject());
    // Without a tab object the client gets the face colour and no tab is drawn.
    if (object == nullptr)
    {
        FillRect(hdc, &client, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    // A transparent skin has the parent paint its own background into this DC, with the tab named
    // as the child asking. This takes the place of the control image.
    if (object->m_transparent)
        ::SendMessageA(GetParent(m_hWnd), WM_SKIN_PAINTBACKGROUND, reinterpret_cast<WPARAM>(hdc),
                       reinterpret_cast<LPARAM>(m_hWnd));
    else
        DrawSkinFrame(hdc, client, object->m_controlImage, GetSysColor(COLOR_BTNFACE), 1);
    // The body frame goes over the background and under the tabs, which are drawn after it in
    // index order.
    DrawSkinFrame(hdc, TabBodyRect(m_hWnd), object->m_frame, object->m_color1, 1);
    ControlFont font(m_hWnd, hdc);
    SetBkMode(hdc, TRANSPARENT);
    const int count = static_cast<int>(::SendMessageA(m_hWnd, TCM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index)
        DrawTab(hdc, index);
}

void TabSkinWnd::DrawTab(HDC hdc, int index)
{
    // The static_cast relies on Draw, the only caller, having returned already when the object is
    // missing or of another type.
    const auto* object = static_cast<const TabSkinObject*>(GetSkinObject());
    RECT rect;
    // A tab for which the control gives no rectangle is skipped.
    if (!::SendMessageA(m_hWnd, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)))
        return;
    // Text longer than 100 characters is cut to fit the 101-byte buffer.
    char text[101] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_STATE;
    item.pszText = text;
    item.cchTextMax = sizeof(text);
    ::SendMessageA(m_hWnd, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    // States in the object: NORMAL, PRESSED, DISABLED, HOVERED, as the looks.
    const TabLook look = TabLookOf(m_hWnd, index);
    const TabSkinObject::State& state = object->m_states[look];
    // A look whose tab image has no name borrows the normal look's image.
    const SkinFrameImageProperty& image =
        state.tabImage.name[0] != '\0' ? state.tabImage : object->m_states[TABLOOK_NORMAL].tabImage;

    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(::SendMessageA(m_hWnd, TCM_GETIMAGELIST, 0, 0));
    int iconWidth = 0;
    int iconHeight = 0;
    if (images != nullptr && item.iImage >= 0)
        ImageList_GetIconSize(images, &iconWidth, &iconHeight);
    else
        images = nullptr;
    SIZE extent = {};
    GetTextExtentPoint32A(hdc, text, lstrlenA(text), &extent);
    // A pressed tab's icon is drawn blended 25 percent with the highlight colour.
    const UINT iconStyle = look == TABLOOK_PRESSED ? ILD_TRANSPARENT | ILD_BLEND25 : ILD_TRANSPARENT;
    const int length = lstrlenA(text);
    const TabSide side = TabSideOf(static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE)));
    if (side == TABSIDE_LEFT || side == TABSIDE_RIGHT)
    {
        // Tab image and icon are laid out lying and turned; the text is left to the control's
        // font, which side tabs expect to be turned already.
        const COLORREF key = GetTransparentColour();
        // Left tabs are turned 270 degrees and right ones 90. The lying area is first filled with
        // the transparent key, which is also passed to DrawTurned, so corners the frame image
        // leaves open stay see-through after turning. The icon is centred on the lying height and
        // placed along the lying width.
        DrawTurned(hdc, rect, side == TABSIDE_LEFT ? 270 : 90, [&](HDC dc, const RECT& lying) {
            FillSolidRect(dc, lying, key);
            DrawSkinFrame(dc, lying, image, 0, 0);
            const TabContentPlace place = PlaceTabContent(lying.right, iconWidth, extent.cx);
            if (images != nullptr)
                ImageList_Draw(images, item.iImage, dc, place.iconLeft, (lying.bottom - iconHeight) / 2, iconStyle);
        }, &key);
        SetTextColor(hdc, RGB(state.effect.textRed, state.effect.textGreen, state.effect.textBlue));
        // The text starts past the icon and a gap of 4 from the tab's end. On a left tab with
        // bottom 100 and a 16-pixel icon it is placed at y 80; on a right tab it goes at x
        // rect.right and y top plus 20.
        if (side == TABSIDE_LEFT)
            TextOutA(hdc, rect.left, rect.bottom - 4 - iconWidth, text, length);
        else
            TextOutA(hdc, rect.right, rect.top + 4 + iconWidth, text, length);
        return;
    }
    // Bottom tabs use the same lying-and-turned drawing at 180 degrees, so the skin's tab image is
    // turned upside down. Top tabs draw the frame as it is.
    if (side == TABSIDE_BOTTOM)
    {
        const COLORREF key = GetTransparentColour();
        DrawTurned(hdc, rect, 180, [&](HDC dc, const RECT& area) {
            FillSolidRect(dc, area, key);
            DrawSkinFrame(dc, area, image, 0, 0);
        }, &key);
    }
    else
        DrawSkinFrameTransparent(hdc, rect, image, GetTransparentColour());

    // Offsets from PlaceTabContent are relative to rect.left, and the icon is centred vertically.
    // For example, top 2 and bottom 22 with a 16-pixel icon give y 4.
    const TabContentPlace place = PlaceTabContent(rect.right - rect.left, iconWidth, extent.cx);
    if (images != nullptr)
        ImageList_Draw(images, item.iImage, hdc, rect.left + place.iconLeft, (rect.top + rect.bottom - iconHeight) / 2,
                       iconStyle);
    SetTextColor(hdc, RGB(state.effect.textRed, state.effect.textGreen, state.effect.textBlue));
    RECT textRect = rect;
    // With an icon the text is left-aligned from textLeft; without one it is centred across the
    // tab. Either way, text that is too long ends in an ellipsis.
    if (images != nullptr)
        textRect.left += place.textLeft;
    DrawTextA(hdc, text, -1, &textRect, DT_END_ELLIPSIS | DT_VCENTER | DT_SINGLELINE | (images ? 0 : DT_CENTER));
}
