// The skinned slider.
#include "controls/range/SliderSkinWnd.h"

#include "controls/SkinCtrlMessages.h"
#include "data/types/RangeSkinObjects.h"
#include "draw/SkinDraw.h"
#include "draw/SkinTurn.h"

#include <commctrl.h>

SliderSkinWnd::SliderSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeSlider), m_styleBefore(0)
{
}

// The style is saved before TBS_BOTH is added, so Detach can restore it. If the base attach
// returns no procedure, the style is put back at once.
WNDPROC SliderSkinWnd::Attach(HWND hWnd)
{
    m_styleBefore = static_cast<DWORD>(GetWindowLongA(hWnd, GWL_STYLE));
    SetWindowLongA(hWnd, GWL_STYLE, static_cast<LONG>(m_styleBefore | TBS_BOTH));
    const WNDPROC previous = SkinCtrlWnd::Attach(hWnd);
    if (previous == nullptr)
        SetWindowLongA(hWnd, GWL_STYLE, static_cast<LONG>(m_styleBefore));
    return previous;
}

void SliderSkinWnd::Detach()
{
    // Skipped when the window is already gone.
    if (m_hWnd != nullptr && IsWindow(m_hWnd))
        SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(m_styleBefore));
    SkinCtrlWnd::Detach();
}

LRESULT SliderSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Repaints after hover moves and after left-button presses, releases and double clicks; moves
    // with the button held are left to the control. Hover moves repaint without erasing.
    const bool redraw = (message == WM_MOUSEMOVE && (wParam & MK_LBUTTON) == 0) || message == WM_LBUTTONDOWN ||
                        message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK;
    const LRESULT result = SkinCtrlWnd::WindowProc(message, wParam, lParam);
    // The window is checked again because the base handler may have destroyed it.
    if (redraw && IsWindow(m_hWnd))
    {
        InvalidateRect(m_hWnd, nullptr, message != WM_MOUSEMOVE);
        UpdateWindow(m_hWnd);
    }
    return result;
}

void SliderSkinWnd::Draw(HDC hdc)
{
    RECT client;
    GetClientRect(m_hWnd, &client);
    const auto* object = dynamic_cast<const SliderSkinObject*>(GetSkinObject());
    // Without a Slider object, the client is just filled with the button face colour.
    if (object == nullptr)
    {
        FillRect(hdc, &client, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    // The channel and thumb rectangles come from the control, so the control's own layout decides
    // where the skin parts land.
    RECT channel = {};
    RECT thumb = {};
    ::SendMessageA(m_hWnd, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    ::SendMessageA(m_hWnd, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    if ((GetWindowLongA(m_hWnd, GWL_STYLE) & TBS_VERT) == 0)
    {
        DrawBackground(hdc, client, *object);
        DrawSkinFrame(hdc, channel, object->m_channel, 0, 0);
        DrawSkinFrameTransparent(hdc, thumb, object->m_thumbHorizontal, GetTransparentColour());
        return;
    }
    // A vertical slider is the horizontal one drawn lying and turned. The channel rectangle comes
    // lying already; turned back, its right end lands at the top.
    const RECT lyingChannel = {client.bottom - channel.right, channel.top, client.bottom - channel.left, channel.bottom};
    DrawTurned(hdc, client, 270, [&](HDC dc, const RECT& lying) {
        if (object->m_transparent)
            DrawTurned(dc, lying, 90, [&](HDC upright, const RECT& whole) { DrawBackground(upright, whole, *object); });
        else
            DrawBackground(dc, lying, *object);
        DrawSkinFrame(dc, lyingChannel, object->m_channel, 0, 0);
    });
    const COLORREF key = GetTransparentColour();
    // A vertical thumb image is drawn as it is. Without one, the horizontal thumb is turned, and
    // its area is first filled with the transparent colour, which is also passed to DrawTurned.
    if (object->m_thumbVertical.name[0] != '\0')
        DrawSkinFrameTransparent(hdc, thumb, object->m_thumbVertical, key);
    else
        DrawTurned(hdc, thumb, 270, [&](HDC dc, const RECT& lying) {
            FillSolidRect(dc, lying, key);
            DrawSkinFrame(dc, lying, object->m_thumbHorizontal, 0, 0);
        }, &key);
}

void SliderSkinWnd::DrawBackground(HDC hdc, const RECT& area, const SliderSkinObject& object)
{
    // A transparent slider asks the tab parent to paint into this DC and passes its own handle.
    if (object.m_transparent)
        ::SendMessageA(FindTabParent(), WM_SKIN_PAINTBACKGROUND, reinterpret_cast<WPARAM>(hdc),
                       reinterpret_cast<LPARAM>(m_hWnd));
    else
        DrawSkinFrame(hdc, area, object.m_controlImage, GetSysColor(COLOR_BTNFACE), 1);
}
