// The non-client area of the toolkit's own framed windows (the tooltip and the popup menu): the
// client inside the frame's parts, the region made anew when the window's size changes, and the
// frame painted off screen with only its strips around the client copied to the window.
#include "window/SkinWnd.h"

#include "data/types/FramedSkinObject.h"
#include "draw/SkinMemDC.h"

namespace
{
int Width(const RECT& r)
{
    return r.right - r.left;
}

int Height(const RECT& r)
{
    return r.bottom - r.top;
}
} // namespace

void SkinWnd::FrameNcCalcSize(const FramedSkinObject& object, RECT* pRect)
{
    RECT caption{};
    GetCaptionRect(&caption);
    pRect->left += Width(object.GetPartRect(3));
    pRect->right -= Width(object.GetPartRect(5));
    pRect->top += Height(caption) + Height(object.GetPartRect(0));
    pRect->bottom -= Height(object.GetPartRect(6));
}

bool SkinWnd::RenewRegionOnResize(const RECT& window)
{
    if (Width(window) == Width(m_seenWindowRect) && Height(window) == Height(m_seenWindowRect))
        return false;
    m_seenWindowRect = window;
    // The system owns the region it is given and deletes the previous one itself.
    m_hRgn = UpdateRegion();
    SetWindowRgn(m_hWnd, m_hRgn, TRUE);
    return true;
}

void SkinWnd::PaintFrameStrips(const RECT& window, bool withCaptionParts)
{
    const int width = Width(window);
    const int height = Height(window);
    HDC hdcWindow = ::GetWindowDC(m_hWnd);
    {
        SkinMemDC memory(hdcWindow, width, height);
        HDC source = memory.GetDC();
        DrawFrame(source, TRUE);
        if (withCaptionParts)
            DrawCaptionParts(source);
        RECT client{};
        GetClientRect(m_hWnd, &client);
        POINT origin{0, 0};
        ClientToScreen(m_hWnd, &origin);
        const int left = origin.x - window.left;
        const int top = origin.y - window.top;
        const int right = left + Width(client);
        const int bottom = top + Height(client);
        BitBlt(hdcWindow, 0, 0, width, top, source, 0, 0, SRCCOPY);                          // top
        BitBlt(hdcWindow, 0, top, left, bottom - top, source, 0, top, SRCCOPY);              // left
        BitBlt(hdcWindow, right, top, width - right, bottom - top, source, right, top, SRCCOPY);  // right
        BitBlt(hdcWindow, 0, bottom, width, height - bottom, source, 0, bottom, SRCCOPY);    // bottom
    }
    ::ReleaseDC(m_hWnd, hdcWindow);
}
