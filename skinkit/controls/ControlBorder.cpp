// Skinned borders in the non-client area.
#include "controls/ControlBorder.h"

#include "controls/ScrollControlBars.h"
#include "data/types/ControlSkinObject.h"
#include "draw/SkinDraw.h"

namespace {

// True only for a non-null object whose frame image has a name and a non-empty source rectangle.
// Every function here goes back to the control's own drawing when this is false.
bool HasImage(const ControlSkinObject* object)
{
    return object && object->m_controlImage.name[0] != '\0' && !IsRectEmpty(&object->m_controlImage.source);
}

} // namespace

bool DrawSkinnedEdgeBorder(HWND hWnd, const ControlSkinObject* object)
{
    if (!HasImage(object))
        return false;
    bool bordered = false;
    // GetScrollControlInnerRect both returns the inner rectangle and reports through `bordered`
    // whether any edge style was found.
    const RECT inner = GetScrollControlInnerRect(hWnd, bordered);
    // With no edge style there is nothing to cover, yet the object is skinned, so the caller still
    // gets true.
    if (!bordered)
        return true;
    RECT window;
    GetWindowRect(hWnd, &window);
    HDC hdc = GetWindowDC(hWnd);
    // Window-DC coordinates start at the window's top-left corner, so the whole window is its size
    // at the origin.
    const RECT whole = {0, 0, window.right - window.left, window.bottom - window.top};
    // Clipping out the inner rectangle keeps the frame image on the edges only, so the bars and
    // client area painted inside stay untouched.
    ExcludeClipRect(hdc, inner.left, inner.top, inner.right, inner.bottom);
    DrawSkinFrameBorder(hdc, whole, object->m_controlImage, object->m_color1, 1);
    ReleaseDC(hWnd, hdc);
    return true;
}

LRESULT PaintSkinnedNonClient(HWND hWnd, const ControlSkinObject* object, HRGN region,
                              const std::function<LRESULT(HRGN region)>& ownNcPaint)
{
    if (!HasImage(object))
        return ownNcPaint(region);
    bool bordered = false;
    const RECT inner = GetScrollControlInnerRect(hWnd, bordered);
    RECT window;
    GetWindowRect(hWnd, &window);
    // The control paints its own non-client parts (its bars, its own border lines) inside the edges.
    HRGN innerRegion = CreateRectRgn(window.left + inner.left, window.top + inner.top, window.left + inner.right,
                                     window.top + inner.bottom);
    // The control paints only inside the edges, never the caller's `region`, and the border drawn
    // afterwards lies on top.
    const LRESULT result = ownNcPaint(innerRegion);
    // The inner region belongs to this function, so it is deleted once the control's painting
    // returns.
    DeleteObject(innerRegion);
    if (bordered)
        DrawSkinnedEdgeBorder(hWnd, object);
    return result;
}

bool DrawSkinnedFrameMargins(HWND hWnd, const ControlSkinObject* object)
{
    if (!HasImage(object))
        return false;
    RECT window;
    RECT client;
    GetWindowRect(hWnd, &window);
    GetClientRect(hWnd, &client);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // The margin is half the size difference on each axis. For example, a 104x54 window with a
    // 100x50 client gives margins of 2 and 2.
    const int x = (width - client.right) / 2;
    const int y = (height - client.bottom) / 2;
    const RECT whole = {0, 0, width, height};
    const RECT margins = {x, y, x, y};
    HDC hdc = GetWindowDC(hWnd);
    DrawSkinFrameBorderEx(hdc, whole, margins, object->m_controlImage, object->m_color1, 1);
    ReleaseDC(hWnd, hdc);
    return true;
}
