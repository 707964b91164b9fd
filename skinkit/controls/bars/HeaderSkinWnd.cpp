// The skinned header and rebar.
#include "controls/bars/HeaderSkinWnd.h"

#include "controls/ControlFont.h"
#include "controls/bars/ToolBarLayout.h"
#include "data/types/BarSkinObjects.h"
#include "draw/SkinDraw.h"

#include <commctrl.h>

namespace {

// Packs the effect's separate red, green and blue components into one COLORREF for SetTextColor.
COLORREF EffectColour(const SkinTextEffect& effect)
{
    return RGB(effect.textRed, effect.textGreen, effect.textBlue);
}

} // namespace

HeaderSkinWnd::HeaderSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeHeader)
{
}

void HeaderSkinWnd::Draw(HDC hdc)
{
    RECT client;
    GetClientRect(m_hWnd, &client);
    const auto* object = dynamic_cast<const HeaderSkinObject*>(GetSkinObject());
    // Without a header object the client is simply filled with the button-face colour and no items
    // are drawn.
    if (object == nullptr)
    {
        FillRect(hdc, &client, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    DrawSkinFrame(hdc, client, object->m_controlImage, GetSysColor(COLOR_BTNFACE), 1);
    ControlFont font(m_hWnd, hdc);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, EffectColour(object->m_effect));
    // Text colour and transparent mode are set once for all items; each item's frame comes from
    // m_item, while its text is inset by the control image's left and right margins, not the
    // item's.
    const int count = static_cast<int>(::SendMessageA(m_hWnd, HDM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index)
    {
        char text[101] = "";
        HDITEMA item = {};
        item.mask = 0x1BF;
        item.pszText = text;
        item.cchTextMax = sizeof(text);
        RECT rect;
        // An item whose data or rectangle cannot be read is skipped, leaving only the background
        // under it; the buffer caps item text at 100 characters.
        if (!::SendMessageA(m_hWnd, HDM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) ||
            !::SendMessageA(m_hWnd, HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)))
            continue;
        DrawSkinFrame(hdc, rect, object->m_item, 0, 0);
        RECT textRect = rect;
        textRect.left += object->m_controlImage.margins.left;
        textRect.right -= object->m_controlImage.margins.right;
        DrawTextA(hdc, text, -1, &textRect, HeaderTextFormat(item.fmt));
    }
}

RebarSkinWnd::RebarSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeRebar)
{
}

void RebarSkinWnd::Draw(HDC hdc)
{
    RECT client;
    GetClientRect(m_hWnd, &client);
    const auto* object = dynamic_cast<const RebarSkinObject*>(GetSkinObject());
    if (object == nullptr)
    {
        FillRect(hdc, &client, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    DrawSkinFrame(hdc, client, object->m_controlImage, GetSysColor(COLOR_BTNFACE), 1);
    ControlFont font(m_hWnd, hdc);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, EffectColour(object->m_effect));
    const int count = static_cast<int>(::SendMessageA(m_hWnd, RB_GETBANDCOUNT, 0, 0));
    const RECT& margins = object->m_bandImage.margins;
    for (int index = 0; index < count; ++index)
    {
        RECT band;
        if (!::SendMessageA(m_hWnd, RB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&band)))
            continue;
        char text[201] = "";
        REBARBANDINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = 0x977;
        info.lpText = text;
        info.cch = sizeof(text);
        ::SendMessageA(m_hWnd, RB_GETBANDINFOA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
        DrawSkinFrame(hdc, band, object->m_bandImage, 0, 0);
        if (text[0] == '\0')
            continue;
        // The label starts at the band's left plus the band image's left margin and is drawn with
        // DT_NOCLIP, centred vertically between the top and bottom margins.
        RECT textRect = {band.left + margins.left, band.top + margins.top, band.left + margins.left,
                         band.bottom - margins.bottom};
        DrawTextA(hdc, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    }
}
