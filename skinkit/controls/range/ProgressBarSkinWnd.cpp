// The skinned progress bar.
#include "controls/range/ProgressBarSkinWnd.h"

#include "controls/ControlBorder.h"
#include "controls/SkinCtrlMessages.h"
#include "data/types/RangeSkinObjects.h"
#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"
#include "draw/SkinTurn.h"

#include <commctrl.h>

ProgressBarSkinWnd::ProgressBarSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeProgressBar)
{
}

// The message is posted, not sent, so it is handled later from the queue, after the base Attach
// below has returned.
WNDPROC ProgressBarSkinWnd::Attach(HWND hWnd)
{
    ::PostMessageA(hWnd, WM_SKIN_TAKEPROGRESS, 0, 0);
    return SkinCtrlWnd::Attach(hWnd);
}

// The handle is read before the base Detach runs. The state is handed back only if it was ever
// taken and the window still exists.
void ProgressBarSkinWnd::Detach()
{
    const HWND hWnd = m_hWnd;
    SkinCtrlWnd::Detach();
    if (m_state.IsInitialised() && IsWindow(hWnd))
        m_state.RestoreTo(hWnd);
}

void ProgressBarSkinWnd::Redraw()
{
    InvalidateRect(m_hWnd, nullptr, TRUE);
    UpdateWindow(m_hWnd);
}

LRESULT ProgressBarSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SKIN_TAKEPROGRESS)
    {
        // The state is taken first. SWP_FRAMECHANGED then recomputes the frame and brings a
        // WM_NCPAINT for the skinned border.
        m_state.Initialise(m_hWnd);
        SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        return SkinCtrlWnd::WindowProc(message, wParam, lParam);
    }
    if (message == WM_SKIN_RECORDFONT)
        return 0;  // a progress bar keeps its font
    // When the skinned margins are not drawn, WM_NCPAINT goes on to the state and then to the
    // base.
    if (message == WM_NCPAINT && DrawSkinnedFrameMargins(m_hWnd, dynamic_cast<const ControlSkinObject*>(GetSkinObject())))
        return 0;
    bool handled = false;
    bool redraw = false;
    // Before WM_SKIN_TAKEPROGRESS, and for messages that are not progress messages, `handled`
    // stays false and the base gets the message. `redraw` is set only when the range or the
    // position may have changed.
    const LRESULT result = m_state.Handle(message, wParam, lParam, handled, redraw);
    if (handled)
    {
        if (redraw)
            Redraw();
        return result;
    }
    return SkinCtrlWnd::WindowProc(message, wParam, lParam);
}

void ProgressBarSkinWnd::Draw(HDC hdc)
{
    // The bar spans the whole window; the border shows its edge (WM_NCPAINT), the client the rest.
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    RECT client;
    GetClientRect(m_hWnd, &client);
    // The bar is the size of the whole window, at the origin of the memory DC.
    const RECT bar = {0, 0, window.right - window.left, window.bottom - window.top};
    SkinMemDC whole(hdc, bar.right, bar.bottom);
    // A vertical bar is the horizontal one turned: it fills from the bottom up.
    if ((GetWindowLongA(m_hWnd, GWL_STYLE) & PBS_VERTICAL) != 0)
        DrawTurned(whole.GetDC(), bar, 270, [this](HDC dc, const RECT& lying) { DrawBar(dc, lying); });
    else
        DrawBar(whole.GetDC(), bar);
    // The border's thickness is split evenly between the sides. For example, a 104×24 window with
    // a 100×20 client copies from (2, 2) of the full bar.
    BitBlt(hdc, 0, 0, client.right, client.bottom, whole.GetDC(), (bar.right - client.right) / 2,
           (bar.bottom - client.bottom) / 2, SRCCOPY);
}

void ProgressBarSkinWnd::DrawBar(HDC hdc, const RECT& bar)
{
    const auto* object = dynamic_cast<const ProgressBarSkinObject*>(GetSkinObject());
    // Without a progress-bar skin object, the bar is just the button face.
    if (object == nullptr)
    {
        FillRect(hdc, &bar, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    DrawSkinFrame(hdc, bar, object->m_controlImage, object->m_color1, 1);
    // When nothing is filled, only the background frame is drawn.
    const int filledLength = m_state.FilledLength(bar.right - bar.left);
    if (filledLength <= 0)
        return;
    RECT filled = bar;
    filled.right = bar.left + filledLength;
    const SkinFrameImageProperty& image = object->m_progressImage;
    // With no progress image, the filled part is a frame in the second colour.
    if (image.name[0] == '\0')
    {
        DrawSkinFrame(hdc, filled, image, object->m_color2, 1);  // the filled part in PROGRESSCOLOR
        return;
    }
    // Style 0 stretches the image over just the filled part, with the transparent colour left out.
    if (object->m_style == 0)
    {
        DrawSkinFrameTransparent(hdc, filled, image, GetTransparentColour());
        return;
    }
    // Style 1 draws the image across the whole bar width, then copies only the filled columns,
    // leaving out the transparent colour.
    if (object->m_style == 1)
    {
        // The image lies under the whole bar and only the filled part is uncovered.
        SkinMemDC whole(hdc, bar.right - bar.left, bar.bottom - bar.top);
        const RECT local = {0, 0, bar.right - bar.left, bar.bottom - bar.top};
        DrawSkinFrame(whole.GetDC(), local, image, object->m_color2, 1);
        TransparentStretchBlt(hdc, filled.left, filled.top, filled.right - filled.left, filled.bottom - filled.top,
                              whole.GetDC(), filled.left - bar.left, filled.top - bar.top,
                              filled.right - filled.left, filled.bottom - filled.top, GetTransparentColour());
        return;
    }
    // Whole blocks, each as long as the image's area; an image of no length draws none.
    const int block = image.source.right - image.source.left;
    if (block <= 0)
        return;
    for (int start = 0; start + block <= filledLength; start += block)
    {
        RECT piece = filled;
        piece.left = bar.left + start;
        piece.right = piece.left + block;
        DrawSkinFrame(hdc, piece, image, object->m_color2, 1);
    }
}
