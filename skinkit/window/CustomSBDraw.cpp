// Painting a custom scroll bar: each part goes to the skin's drawer when it takes the bar, else
// it is drawn the way the system draws its own bars.
#include "window/CustomSBInteraction.h"

#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"

#include "window/CustomSBRecord.h"
#include "window/SkinScrollBarDraw.h"

namespace
{
// Per-paint state for one bar. Each part is drawn in bar-local coordinates into the memory DC,
// which is copied to the window once at the end.
struct BarPainter
{
    HWND hWnd;
    HDC hdc;                       // memory DC of the bar's size
    const CustomSBBarRecord& bar;
    bool horz;
    int width, height;
    bool custom;
    CustomSBCustomDraw draw;
    COLORREF foreground, background;
    bool active;
    int pressedPart;
    int hotPart;
    bool operated;                 // this bar of this window is being operated

    RECT Span(int from, int to) const
    {
        // Worked example: on a horizontal bar 17 high, Span(0, 17) is {0, 0, 17, 17}. On a
        // vertical bar the same span runs down the full width.
        return horz ? RECT{from, 0, to, height} : RECT{0, from, width, to};
    }

    UINT StateOf(int part, bool inactive) const
    {
        // A disabled state wins over pressed, and pressed wins over hot.
        if (inactive)
            return kCustomSBStateDisabled;
        if (part == pressedPart)
            return kCustomSBStatePressed;
        if (part == hotPart)
            return kCustomSBStateHot;
        return kCustomSBStateNormal;
    }

    // Offers the part to the drawer; true when it was painted there.
    bool Custom(int part, const RECT& rect, UINT state)
    {
        // Once the drawer took the bar at prepaint, every part goes to it and counts as painted,
        // whatever the drawer did with it.
        if (!custom)
            return false;
        draw.dwDrawStage = kCustomSBItemPrePaint;
        draw.rc = rect;
        draw.uItem = part;
        draw.uState = state;
        SkinScrollBarCustomDraw(static_cast<UINT>(draw.hdr.idFrom), &draw);
        return true;
    }

    void Arrow(int part, const RECT& rect)
    {
        // Each arrow checks only its own ESB bit, so one arrow can be disabled while the other
        // stays live.
        const UINT disabledBit = part == kPartFirstArrow ? ESB_DISABLE_LTUP : ESB_DISABLE_RTDN;
        const bool inactive = (bar.fFlags & disabledBit) || !active;
        const UINT state = StateOf(part, inactive);
        if (Custom(part, rect, state))
            return;
        UINT kind = horz ? (part == kPartFirstArrow ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT)
                         : (part == kPartFirstArrow ? DFCS_SCROLLUP : DFCS_SCROLLDOWN);
        if (inactive)
            kind |= DFCS_INACTIVE;
        RECT r = rect;
        // Style 0 uses the 3D system control, and a pressed arrow is drawn pushed and flat.
        if (bar.nStyle == 0)
        {
            if (state == kCustomSBStatePressed)
                kind |= DFCS_PUSHED | DFCS_FLAT;
            DrawFrameControl(hdc, &r, DFC_SCROLL, kind);
            return;
        }
        // Styles 1 and 2 take the flat path.
        FlatArrow(r, kind, state);
    }

    // A flat arrow: the glyph of a flat frame control over the part's own colour (dark when
    // pressed, shadow when hot).
    void FlatArrow(const RECT& rect, UINT kind, UINT state)
    {
        const int w = rect.right - rect.left;
        const int h = rect.bottom - rect.top;
        if (w <= 0 || h <= 0)
            return;
        SkinMemDC glyph(hdc, w, h);
        const HDC hdcGlyph = glyph.GetDC();
        RECT local{0, 0, w, h};
        // The glyph is drawn into its own DC of the part's size, so its pixels can be turned into
        // a mask.
        DrawFrameControl(hdcGlyph, &local, DFC_SCROLL, kind | DFCS_FLAT);

        const bool pressed = state == kCustomSBStatePressed;
        // The hot look is used only by style 2; style 1 stays plain when hot.
        const bool hot = state == kCustomSBStateHot && bar.nStyle == 2;
        if (!pressed && !hot)
        {
            BitBlt(hdc, rect.left, rect.top, w, h, hdcGlyph, 0, 0, SRCCOPY);
        }
        else
        {
            // The glyph's mask: its pixels in the button-text colour.
            HBITMAP hMask = CreateBitmap(w, h, 1, 1, nullptr);
            SkinMemDC mask(hMask);
            const HDC hdcMask = mask.GetDC();
            // When a colour bitmap is copied to a monochrome one, pixels equal to the source's
            // background colour become 1. So only the glyph's button-text pixels are set in the
            // mask.
            SetBkColor(hdcGlyph, GetSysColor(COLOR_BTNTEXT));
            BitBlt(hdcMask, 0, 0, w, h, hdcGlyph, 0, 0, SRCCOPY);

            FillSolidRect(hdc, rect, GetSysColor(pressed ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW));
            // Glyph pixels (mask 1) take the button-face colour, the rest stays.
            const COLORREF oldText = SetTextColor(hdc, RGB(0, 0, 0));
            // Black text and a white background keep the mask's 0 and 1 bits as all-zero and
            // all-one pixels, so the raster operation works bit by bit.
            const COLORREF oldBack = SetBkColor(hdc, RGB(255, 255, 255));
            HBRUSH hGlyphBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
            HGDIOBJ oldBrush = SelectObject(hdc, hGlyphBrush);
            const DWORD kPatWhereMaskSet = 0x00E20746;  // (pattern AND mask) OR (dest AND NOT mask)
            BitBlt(hdc, rect.left, rect.top, w, h, hdcMask, 0, 0, kPatWhereMaskSet);
            SelectObject(hdc, oldBrush);
            DeleteObject(hGlyphBrush);
            SetTextColor(hdc, oldText);
            SetBkColor(hdc, oldBack);

            mask.Detach();  // the DC lets go of the mask before it is deleted
            DeleteObject(hMask);
        }
    }

    void Page(int part, const RECT& rect)
    {
        const bool pressed = part == pressedPart;
        // The drawer is offered the part before the empty-rectangle check, so it still sees
        // zero-width page areas.
        if (Custom(part, rect, StateOf(part, !active)))
            return;
        if (rect.right <= rect.left || rect.bottom <= rect.top)
            return;
        static const WORD kChecker[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
        // In a one-bit pattern brush, clear bits take the text colour and set bits take the
        // background colour set below.
        HBITMAP hPattern = CreateBitmap(8, 8, 1, 1, kChecker);
        HBRUSH hBrush = CreatePatternBrush(hPattern);
        // A pressed page inverts both colours; for example, white foreground becomes black.
        const COLORREF fg = pressed ? foreground ^ 0xFFFFFF : foreground;
        const COLORREF bg = pressed ? background ^ 0xFFFFFF : background;
        const COLORREF oldText = SetTextColor(hdc, fg);
        const COLORREF oldBack = SetBkColor(hdc, bg);
        POINT oldOrigin{};
        // The brush origin is moved to the part's corner so the pattern lines up with the part,
        // then put back.
        SetBrushOrgEx(hdc, rect.left, rect.top, &oldOrigin);
        HGDIOBJ oldBrush = SelectObject(hdc, hBrush);
        PatBlt(hdc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, PATCOPY);
        SelectObject(hdc, oldBrush);
        SetBrushOrgEx(hdc, oldOrigin.x, oldOrigin.y, nullptr);
        SetTextColor(hdc, oldText);
        SetBkColor(hdc, oldBack);
        DeleteObject(hBrush);
        DeleteObject(hPattern);
    }

    void Thumb(const RECT& rect)
    {
        if (Custom(kPartThumb, rect, StateOf(kPartThumb, !active)))
            return;
        // The solid dark thumb is used only by the flat styles, only on the bar being operated,
        // and only when it is pressed or, in style 2, hot.
        const bool dark = bar.nStyle != 0 && operated &&
                          (pressedPart == kPartThumb || (bar.nStyle == 2 && hotPart == kPartThumb));
        if (dark)
        {
            FillSolidRect(hdc, rect, GetSysColor(COLOR_BTNSHADOW));
            return;
        }
        RECT r = rect;
        // BF_ADJUST shrinks r to the inside of the edge, so the fill below does not cover the
        // border.
        DrawEdge(hdc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST | (bar.nStyle ? BF_FLAT : 0));
        FillRect(hdc, &r, GetSysColorBrush(COLOR_BTNFACE));
    }

    void Line(const RECT& rect)
    {
        FillRect(hdc, &rect, GetSysColorBrush(COLOR_SCROLLBAR));
    }
};
} // namespace

BOOL CustomSBNcDrawBar(HWND hWnd, HDC hdcWindow, const CustomSBWindowRecord& record, int nBar,
                       int pressedPart)
{
    // Any nBar other than SB_HORZ is painted as the vertical bar.
    const CustomSBBarRecord& bar = nBar == SB_HORZ ? record.horz : record.vert;
    const RECT barRect = CustomSBBarRect(hWnd, record, nBar);
    const int width = barRect.right - barRect.left;
    const int height = barRect.bottom - barRect.top;
    if (width <= 0 || height <= 0)
        return FALSE;

    // The whole bar is built in a memory DC of its size, so the window only ever shows the
    // finished bar.
    SkinMemDC memory(hdcWindow, width, height);
    const HDC hdc = memory.GetDC();

    const CustomSBInteraction& interaction = CustomSBGetInteraction();
    BarPainter p{hWnd, hdc, bar, nBar == SB_HORZ, width, height, false, {}, 0, 0, false,
                 kPartNone, kPartNone, false};
    p.foreground = GetSysColor(COLOR_3DHILIGHT);
    // Worked example: if the highlight is not white but equals the window colour, the button-face
    // colour is used for the page pattern instead.
    if (p.foreground != RGB(255, 255, 255) && p.foreground == GetSysColor(COLOR_WINDOW))
        p.foreground = GetSysColor(COLOR_BTNFACE);
    p.background = GetSysColor(COLOR_SCROLLBAR);
    p.active = CustomSBBarActive(bar) != FALSE;
    // pressedPart and the dark thumb apply only to the bar that the interaction is currently
    // operating.
    p.operated = interaction.hWnd == hWnd && interaction.nBar == nBar;
    p.pressedPart = pressedPart;
    // Hot parts are tracked only for style 2, and only on the bar the pointer is over.
    if (bar.nStyle == 2 && interaction.hHotWnd == hWnd && interaction.nHotBar == nBar)
        p.hotPart = interaction.nHotPart;

    p.draw.hdr.hwndFrom = hWnd;
    p.draw.hdr.idFrom = static_cast<UINT_PTR>(GetWindowLongA(hWnd, GWL_ID));
    p.draw.hdr.code = kCustomSBNotifyCode;
    p.draw.dwDrawStage = kCustomSBPrePaint;
    p.draw.hdc = hdc;
    p.draw.rc = RECT{0, 0, width, height};
    p.draw.nBar = nBar;
    // Prepaint covers the whole bar. Only a kCustomSBSkipDefault answer sends the parts to the
    // drawer.
    p.custom = SkinScrollBarCustomDraw(static_cast<UINT>(p.draw.hdr.idFrom), &p.draw) ==
               kCustomSBSkipDefault;

    const int length = p.horz ? width : height;
    const int arrow = CustomSBArrowLength(bar);
    // Worked example: a length of 100 with 17-pixel arrows puts the arrows at 0-17 and 83-100,
    // leaving 17-83 for the pages and thumb.
    if (length > 2 * arrow)
    {
        p.Arrow(kPartFirstArrow, p.Span(0, arrow));
        CustomSBThumb thumb = CustomSBCalcThumb(bar, 0, length);
        // While dragging, the thumb is drawn where the drag put it, not where nPos would place it.
        if (p.operated && record.fThumbTracking)
            thumb.start = interaction.nThumbStart;
        const int middleEnd = length - arrow;
        // The thumb is left out when it does not fit, when the info is inactive, or when both
        // arrows are disabled.
        const bool noThumb = thumb.length < 1 || thumb.length > thumb.space ||
                             !CustomSBInfoActive(bar.info) ||
                             (bar.fFlags & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH;
        if (noThumb)
        {
            if ((bar.fFlags & kCustomSBThumbAlways) && bar.nMinThumbSize < middleEnd - arrow)
            {
                p.Thumb(p.Span(arrow, middleEnd - 1));
                p.Line(p.Span(middleEnd - 1, middleEnd));
            }
            else
            {
                p.Page(kPartPageBefore, p.Span(arrow, middleEnd));
            }
        }
        else
        {
            const int thumbEnd = thumb.start + thumb.length;
            p.Page(kPartPageBefore, p.Span(arrow, thumb.start));
            p.Thumb(p.Span(thumb.start, thumbEnd));
            p.Page(kPartPageAfter, p.Span(thumbEnd, middleEnd));
        }
        p.Arrow(kPartSecondArrow, p.Span(middleEnd, length));
    }
    else
    {
        // Worked example: a length of 30 with 17-pixel arrows gives two 15-pixel arrows and no
        // page. A length of 31 leaves a 1-pixel page at 15-16.
        const int half = length / 2;
        p.Arrow(kPartFirstArrow, p.Span(0, half));
        if (length - 2 * half > 0)
            p.Page(kPartPageBefore, p.Span(half, length - half));
        p.Arrow(kPartSecondArrow, p.Span(length - half, length));
    }

    // Postpaint is sent even when the drawer did not take the bar.
    p.draw.dwDrawStage = kCustomSBPostPaint;
    p.draw.rc = RECT{0, 0, width, height};
    SkinScrollBarCustomDraw(static_cast<UINT>(p.draw.hdr.idFrom), &p.draw);

    BitBlt(hdcWindow, barRect.left, barRect.top, width, height, hdc, 0, 0, SRCCOPY);
    // The caller learns whether the drawer took the bar.
    return p.custom;
}

void CustomSBNcDrawCorner(HWND hWnd, HDC hdcWindow, const CustomSBWindowRecord& record,
                          BOOL fCustom)
{
    // The corner exists only when both bars are shown.
    if (!record.horz.fShown || !record.vert.fShown)
        return;
    const RECT horz = CustomSBBarRect(hWnd, record, SB_HORZ);
    const RECT vert = CustomSBBarRect(hWnd, record, SB_VERT);
    // The corner is the vertical bar's columns crossed with the horizontal bar's rows.
    RECT corner{vert.left, horz.top, vert.right, horz.bottom};
    // The drawer paints the corner directly on the window DC, marked with the corner pseudo-bar.
    if (fCustom)
    {
        CustomSBCustomDraw draw{};
        draw.hdr.hwndFrom = hWnd;
        draw.hdr.idFrom = static_cast<UINT_PTR>(GetWindowLongA(hWnd, GWL_ID));
        draw.hdr.code = kCustomSBNotifyCode;
        draw.dwDrawStage = kCustomSBItemPrePaint;
        draw.hdc = hdcWindow;
        draw.rc = corner;
        draw.uItem = kPartCorner;
        draw.uState = kCustomSBStateNormal;
        draw.nBar = kCustomSBCornerBar;
        SkinScrollBarCustomDraw(static_cast<UINT>(draw.hdr.idFrom), &draw);
        return;
    }
    // A size grip when the window's corner is its parent's client corner.
    bool grip = false;
    if (HWND hParent = GetParent(hWnd))
    {
        RECT window{}, client{};
        GetWindowRect(hWnd, &window);
        GetClientRect(hParent, &client);
        POINT parentCorner{client.right, client.bottom};
        ClientToScreen(hParent, &parentCorner);
        // Both corners are compared in screen coordinates; a one-pixel mismatch gives a plain
        // corner fill instead of a grip.
        grip = window.right == parentCorner.x && window.bottom == parentCorner.y;
    }
    if (grip)
        DrawFrameControl(hdcWindow, &corner, DFC_SCROLL,
                         DFCS_SCROLLSIZEGRIP |
                             (record.fLeftScrollBar ? DFCS_SCROLLSIZEGRIPRIGHT : 0));
    else
        FillRect(hdcWindow, &corner, GetSysColorBrush(COLOR_BTNFACE));
}
