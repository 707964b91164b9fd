// Small drawing helpers: solid fills, rectangles, colour bytes, shadowed text, a window's icon.
#include "draw/SkinDraw.h"

#include <shellapi.h>

void FillSolidRect(HDC hdc, const RECT& rect, COLORREF color)
{
    // A brush is made for each call and deleted afterwards, because FillRect does not select it
    // into the DC.
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(hdc, &rect, brush);
    DeleteObject(brush);
}

void FillTriangle(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, COLORREF color)
{
    const POINT points[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
    HBRUSH brush = CreateSolidBrush(color);
    // Polygon fills with the selected brush and outlines with the DC's current pen. The old brush
    // is selected back before the new one is deleted.
    HGDIOBJ old = SelectObject(hdc, brush);
    Polygon(hdc, points, 3);
    SelectObject(hdc, old);
    DeleteObject(brush);
}

RECT& MakeRect(RECT& rect, long left, long top, long right, long bottom)
{
    rect.left = left;
    rect.top = top;
    rect.right = right;
    rect.bottom = bottom;
    return rect;
}

void ScreenRectToClient(HWND hWnd, RECT& rect)
{
    // A RECT's left/top and right/bottom fields lie in memory as two POINTs, so each call converts
    // one corner.
    ScreenToClient(hWnd, reinterpret_cast<POINT*>(&rect.left));
    ScreenToClient(hWnd, reinterpret_cast<POINT*>(&rect.right));
}

void ClientRectToScreen(HWND hWnd, RECT& rect)
{
    ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rect.left));
    ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rect.right));
}

void ColorToRgbBytes(COLORREF color, BYTE& red, BYTE& green, BYTE& blue)
{
    red = GetRValue(color);
    green = GetGValue(color);
    blue = GetBValue(color);
}

COLORREF RgbBytesToColor(BYTE red, BYTE green, BYTE blue)
{
    return RGB(red, green, blue);
}

void DrawShadowText(HDC hdc, const RECT& rect, DWORD offsets, DWORD flags, COLORREF shadowColor,
                    COLORREF textColor, const char* text, int length, UINT format)
{
    // SaveDC and RestoreDC put the caller's background mode and text colour back.
    const int saved = SaveDC(hdc);
    SetBkMode(hdc, TRANSPARENT);
    if ((flags & 1) != 0)
    {
        RECT shadow = rect;
        // Both bytes are signed: offsets 0x02FE move the shadow 2 pixels left and 2 down.
        OffsetRect(&shadow, static_cast<signed char>(offsets & 0xFF), static_cast<signed char>((offsets >> 8) & 0xFF));
        SetTextColor(hdc, shadowColor);
        DrawTextA(hdc, text, length, &shadow, format);
    }
    // DrawTextA may write to the rectangle it gets (with DT_CALCRECT), so both calls work on
    // copies.
    RECT area = rect;
    SetTextColor(hdc, textColor);
    DrawTextA(hdc, text, length, &area, format);
    RestoreDC(hdc, saved);
}

void DrawEffectText(HDC hdc, const SkinTextEffect& effect, const RECT& rect, const char* text, int length,
                    UINT format)
{
    // Packs the signed shadow offsets as DrawShadowText unpacks them; shadowX -1 becomes the byte
    // 0xFF.
    const DWORD offsets = static_cast<BYTE>(effect.shadowX) | (static_cast<DWORD>(static_cast<BYTE>(effect.shadowY)) << 8);
    DrawShadowText(hdc, rect, offsets, effect.flags,
                   RGB(effect.shadowRed, effect.shadowGreen, effect.shadowBlue),
                   RGB(effect.textRed, effect.textGreen, effect.textBlue), text, length, format);
}

void DrawWindowSmallIcon(HWND hWnd, HDC hdc, POINT point)
{
    // Tries the small icon, then the big one, then the class's small icon, and only then extracts
    // the first icon from the window's module file.
    HICON icon = reinterpret_cast<HICON>(SendMessageA(hWnd, WM_GETICON, ICON_SMALL, 0));
    if (icon == nullptr)
        icon = reinterpret_cast<HICON>(SendMessageA(hWnd, WM_GETICON, ICON_BIG, 0));
    if (icon == nullptr)
        icon = reinterpret_cast<HICON>(GetClassLongPtrA(hWnd, GCLP_HICONSM));
    // Only an extracted icon belongs to this function and is destroyed; icons got from the window
    // or its class are left alone.
    HICON extracted = nullptr;
    if (icon == nullptr)
    {
        char module[MAX_PATH];
        HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hWnd, GWLP_HINSTANCE));
        if (GetModuleFileNameA(instance, module, sizeof(module)) != 0)
            ExtractIconExA(module, 0, nullptr, &extracted, 1);
        icon = extracted;
    }
    if (icon != nullptr)
        DrawIconEx(hdc, point.x, point.y, icon, 16, 16, 0, nullptr, DI_NORMAL);
    if (extracted != nullptr)
        DestroyIcon(extracted);
}
