// Item metrics and item drawing of skinned popup menus.
#include "menu/PopupMenuDraw.h"

#include "data/types/FramedSkinObject.h"
#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"
#include "menu/SkinMenu.h"

#include <algorithm>
#include <string>

namespace {

const COLORREF kBlack = RGB(0, 0, 0);

// ITEM.FONT selected into a DC for the object's lifetime.
class ItemFont
{
public:
    // When the font cannot be created nothing is selected, the DC's current font stays, and the
    // destructor has nothing to undo.
    ItemFont(HDC hdc, const PopupMenuSkinObject& object)
        : m_hdc(hdc), m_font(CreateFontIndirectA(&object.m_captionFont.logFont)),
          m_old(m_font ? SelectObject(hdc, m_font) : nullptr)
    {
    }
    ~ItemFont()
    {
        if (m_font)
        {
            // The previous object is selected back before deleting, so the font is never deleted
            // while still selected into the DC.
            SelectObject(m_hdc, m_old);
            DeleteObject(m_font);
        }
    }
    ItemFont(const ItemFont&) = delete;
    ItemFont& operator=(const ItemFont&) = delete;

private:
    HDC m_hdc;
    HFONT m_font;
    HGDIOBJ m_old;
};

// An empty string skips the measurement and counts as width 0.
int TextWidth(HDC hdc, const std::string& text)
{
    SIZE size = {0, 0};
    if (!text.empty())
        GetTextExtentPoint32A(hdc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

LONG Width(const RECT& r) { return r.right - r.left; }
LONG Height(const RECT& r) { return r.bottom - r.top; }

COLORREF EffectColour(const SkinTextEffect& effect)
{
    return RGB(effect.textRed, effect.textGreen, effect.textBlue);
}

// A skin image drawn into a square through a memory DC and copied without the transparent colour.
void DrawSquareImage(HDC hdc, const RECT& square, const SkinImageProperty& image, COLORREF transparent)
{
    // An empty or inverted square is skipped before any zero-size memory DC is made.
    if (Width(square) <= 0 || Height(square) <= 0)
        return;
    SkinMemDC memory(hdc, Width(square), Height(square));
    const RECT whole = {0, 0, Width(square), Height(square)};
    // What the image leaves uncovered (a cut image smaller than the square) is left out as well.
    FillSolidRect(memory.GetDC(), whole, transparent);
    DrawSkinImage(memory.GetDC(), whole, image, transparent, 1);
    // The bitmap taken from the memory DC is deleted here once it has been drawn.
    HBITMAP bitmap = memory.Detach();
    DrawBitmapTransparent(hdc, bitmap, square, transparent);
    DeleteObject(bitmap);
}

} // namespace

// The text height of "TEST" in the item font, raised to the larger icon side, plus the margins and
// 2: text 16, 16x16 icons and margins 2 and 2 give 16 + 2 + 2 + 2 = 22.
int GetPopupItemHeight(HDC hdc, const PopupMenuSkinObject& object, HIMAGELIST normalImages)
{
    SIZE text = {0, 0};
    {
        // The font is scoped so it is deselected and deleted before the icon size is read.
        ItemFont font(hdc, object);
        GetTextExtentPoint32A(hdc, "TEST", 4, &text);
    }
    int height = text.cy;
    int iconWidth = 0, iconHeight = 0;
    if (normalImages != nullptr && ImageList_GetIconSize(normalImages, &iconWidth, &iconHeight))
        height = std::max(height, std::max(iconWidth, iconHeight));
    return height + object.m_itemMargins.top + object.m_itemMargins.bottom + 2;
}

SIZE MeasurePopupMenu(HDC hdc, const SkinMenu& menu, const PopupMenuSkinObject& object, int itemHeight)
{
    int widest = 0;
    {
        ItemFont font(hdc, object);
        for (int i = 0; i < menu.GetItemCount(); ++i)
        {
            const std::string& text = menu.GetItem(i)->m_text;
            // Text after a tab is the shortcut; its width and four spaces of gap are added to the
            // label's.
            const size_t tab = text.find('\t');
            int width = TextWidth(hdc, text.substr(0, tab));
            if (tab != std::string::npos)
                width += TextWidth(hdc, text.substr(tab + 1)) + TextWidth(hdc, "    ");
            widest = std::max(widest, width);
        }
    }
    const RECT& margins = object.m_itemMargins;
    SIZE size;
    // The two item heights make room for the icon column and the submenu arrow column that
    // DrawPopupMenuItem reserves: widest 100, part widths 4 and 4, margins 2 and 2, item height 22
    // give 100 + 4 + 4 + 2 + 2 + 44 + 1 = 157.
    size.cx = widest + Width(object.GetPartRect(3)) + Width(object.GetPartRect(5)) + margins.left + margins.right +
              2 * itemHeight + 1;
    size.cy = itemHeight * menu.GetItemCount() + Height(object.GetPartRect(0)) + Height(object.GetPartRect(6));
    return size;
}

void DrawPopupMenuItem(HDC hdc, const SkinMenuItem& item, const RECT& rect, const PopupMenuSkinObject& object,
                       const SkinPopupInfo& images, COLORREF transparent)
{
    const RECT& m = object.m_itemMargins;
    const LONG L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;

    // A separator that carries a submenu is drawn as an ordinary item.
    if (item.IsSeparator() && !item.m_submenu)
    {
        const SkinFrameImageProperty& separator = object.m_itemSeparatorImage;
        if (separator.name[0] != '\0' && !IsRectEmpty(&separator.source))
        {
            RECT line = rect;
            const LONG imageHeight = Height(separator.source);
            // A separator image shorter than the item is centred: item height 10 and image height
            // 2 put it from T + 4 to T + 6; a taller one fills the whole item.
            if (imageHeight < Height(rect))
            {
                line.top = T + (Height(rect) - imageHeight) / 2;
                line.bottom = line.top + imageHeight;
            }
            DrawSkinFrameTransparent(hdc, line, separator, transparent);
        }
        else
        {
            // Without a separator image, an etched line is drawn along the item's vertical middle.
            RECT line = {L, (T + B) / 2, R, B};
            DrawEdge(hdc, &line, EDGE_ETCHED, BF_TOP);
        }
        return;
    }

    const LONG side = B - T;
    // side is the item's height, so a square of that size is kept free on the left (plus 1) for
    // the icon and on the right for the arrow.
    RECT textRect = {L + m.left + 1 + side, T + m.top, R - m.right - side, B - m.bottom};
    const bool enabled = item.IsEnabled();
    COLORREF textColour;
    // effects[0] colours normal items, effects[1] disabled ones hot or not, and effects[2] hot
    // enabled ones, drawn over the active image or colour.
    if (!item.m_hot)
        textColour = EffectColour(object.m_effects[enabled ? 0 : 1]);
    else
    {
        const SkinFrameImageProperty& active = object.m_itemActiveImage;
        if (active.name[0] != '\0' && !IsRectEmpty(&active.source))
            DrawSkinFrameTransparent(hdc, rect, active, transparent);
        else
            FillSolidRect(hdc, rect, object.m_itemActiveColor);
        textColour = EffectColour(object.m_effects[enabled ? 2 : 1]);
    }

    {
        ItemFont font(hdc, object);
        // Transparent mode keeps the text from painting over the hot background; mode and colour
        // are put back before the font is released.
        const int oldMode = SetBkMode(hdc, TRANSPARENT);
        const COLORREF oldColour = SetTextColor(hdc, textColour);
        const std::string& text = item.m_text;
        const size_t tab = text.find('\t');
        const std::string label = text.substr(0, tab);
        // The label is drawn left-aligned and the shortcut right-aligned in the same rectangle,
        // both centred vertically.
        DrawTextA(hdc, label.c_str(), static_cast<int>(label.size()), &textRect, DT_SINGLELINE | DT_VCENTER);
        if (tab != std::string::npos)
        {
            const std::string shortcut = text.substr(tab + 1);
            DrawTextA(hdc, shortcut.c_str(), static_cast<int>(shortcut.size()), &textRect,
                      DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        }
        SetTextColor(hdc, oldColour);
        SetBkMode(hdc, oldMode);
    }

    // Item height less both margins and 2: height 22 with margins 2 and 2 gives (22 - 2 - 1) - (2
    // + 1) = 16.
    const LONG squareSide = (B - m.bottom - 1) - (T + m.top + 1);
    const RECT square = {L + m.left + 1, T + m.top + 1, L + m.left + 1 + squareSide, T + m.top + 1 + squareSide};
    if (!(item.m_state & MF_CHECKED))
    {
        // A hot item takes the hot list whenever there is one, even when disabled; otherwise a
        // disabled item takes the disabled list, and the normal list is the fallback.
        HIMAGELIST list = images.normal;
        if (item.m_hot && images.hot != nullptr)
            list = images.hot;
        else if (!enabled && images.disabled != nullptr)
            list = images.disabled;
        const auto found = images.imageOfCommand.find(item.m_commandId);
        // Nothing is drawn when there is no list or the command has no image.
        if (list != nullptr && found != images.imageOfCommand.end())
            ImageList_DrawEx(list, found->second, hdc, square.left, square.top, squareSide, squareSide, CLR_NONE,
                             CLR_NONE, ILD_TRANSPARENT);
    }
    else if (!IsImagePropertyEmpty(object.m_itemCheckImage))
        DrawSquareImage(hdc, square, object.m_itemCheckImage, transparent);
    else
    {
        // The fallback check mark is a 6x6 black square centred in the icon column: L 0, left
        // margin 2 and side 22 centre it at x 13.
        const LONG cx = L + m.left + side / 2, cy = (T + B) / 2;
        const RECT mark = {cx - 3, cy - 3, cx + 3, cy + 3};
        FillSolidRect(hdc, mark, kBlack);
    }

    if (item.m_submenu)
    {
        const LONG middle = (T + B) / 2;
        if (!IsImagePropertyEmpty(object.m_itemSubmenu))
        {
            // The arrow image gets a square of the icon square's size against the right margin.
            const RECT arrow = {R - m.right - 1 - squareSide, square.top, R - m.right - 1, square.bottom};
            DrawSquareImage(hdc, arrow, object.m_itemSubmenu, transparent);
        }
        else
            FillTriangle(hdc, R - m.right - 8, middle - 4, R - m.right - 8, middle + 4, R - m.right - 4, middle,
                         kBlack);
    }
}

void DrawPopupScrollArrows(HDC hdc, const RECT& up, const RECT& down)
{
    const LONG upX = up.left + Width(up) / 2;
    // The up arrow's tip is at the top centre with its base 4 pixels below; the down arrow's tip
    // is at bottom - 1 with its base at bottom - 5.
    FillTriangle(hdc, upX - 4, up.top + 4, upX, up.top, upX + 4, up.top + 4, kBlack);
    const LONG downX = down.left + Width(down) / 2;
    FillTriangle(hdc, downX - 4, down.bottom - 5, downX + 4, down.bottom - 5, downX, down.bottom - 1, kBlack);
}
