// The skinned spin control.
#include "controls/range/SpinSkinWnd.h"

#include "controls/StretchedImage.h"
#include "controls/range/SpinState.h"
#include "data/SkinMemoryStream.h"
#include "data/types/RangeSkinObjects.h"
#include "draw/SkinTurn.h"

#include <commctrl.h>

// Starts with neither half hovered nor pressed.
SpinSkinWnd::SpinSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeSpin), m_state(SPIN_NONE)
{
}

LRESULT SpinSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only mouse moves and left-button presses and releases change the look; every other message
    // passes straight through.
    if (message != WM_MOUSEMOVE && message != WM_LBUTTONDOWN && message != WM_LBUTTONUP)
        return SkinCtrlWnd::WindowProc(message, wParam, lParam);
    // Coordinates are taken as signed, so a point left of or above the client gives negative
    // values and hits neither half.
    const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    // The state changes before the base handler runs. The repaint after it then draws the new look
    // without erasing, once the window is checked to be still alive.
    m_state = NextSpinState(m_state, message, wParam, SpinHitTest(m_hWnd, point));
    const LRESULT result = SkinCtrlWnd::WindowProc(message, wParam, lParam);
    if (IsWindow(m_hWnd))
    {
        InvalidateRect(m_hWnd, nullptr, FALSE);
        UpdateWindow(m_hWnd);
    }
    return result;
}

void SpinSkinWnd::OnMouseLeave()
{
    // Clears the state so no half stays hovered or pressed after the mouse leaves.
    m_state = SPIN_NONE;
    SkinCtrlWnd::OnMouseLeave();
}

void SpinSkinWnd::Draw(HDC hdc)
{
    const auto* object = dynamic_cast<const SpinSkinObject*>(GetSkinObject());
    // Without a Spin object, nothing is drawn.
    if (object == nullptr)
        return;
    RECT client;
    GetClientRect(m_hWnd, &client);
    const bool horizontal = (GetWindowLongA(m_hWnd, GWL_STYLE) & UDS_HORZ) != 0;
    // The pairs from VerticalPairs on are the horizontal set, and its normal pair decides whether
    // the skin has horizontal images at all.
    const SpinSkinObject::Pair& horizontalNormal = object->m_pairs[SpinSkinObject::VerticalPairs];
    // Skins older than format 13 have no horizontal spin images of their own.
    const bool horizontalImages = horizontal && SkinVersionAtLeast(13) &&
                                  (horizontalNormal.up.name[0] != '\0' || horizontalNormal.down.name[0] != '\0');
    const int base = horizontalImages ? SpinSkinObject::VerticalPairs : 0;
    if (horizontal && !horizontalImages)
    {
        // The vertical images stand for the horizontal ones: drawn lying and turned, the upper
        // half lands on the left.
        DrawTurned(hdc, client, 270, [&](HDC dc, const RECT& lying) { DrawHalves(dc, lying, false, *object, 0); });
        return;
    }
    DrawHalves(hdc, client, horizontal, *object, base);
}

// The halves split at half the right or bottom edge, counted from a zero origin: a client 17 wide
// gives 0..8 and 8..17. Each half adds its look to base to pick a pair, and an empty image falls
// back to the normal pair's image for that half.
void SpinSkinWnd::DrawHalves(HDC hdc, const RECT& client, bool sideBySide, const SpinSkinObject& object, int base)
{
    const bool enabled = IsWindowEnabled(m_hWnd) != FALSE;
    RECT halves[2] = {client, client};
    if (sideBySide)
        halves[0].right = halves[1].left = client.right / 2;
    else
        halves[0].bottom = halves[1].top = client.bottom / 2;
    for (int half = 0; half < 2; ++half)
    {
        const bool up = half == 0;
        // Pairs in order NORMAL, HOVER, PRESSED, DISABLED, as the looks.
        const SpinLook look = SpinHalfLook(m_state, enabled, up);
        const SpinSkinObject::Pair& chosen = object.m_pairs[base + look];
        const SpinSkinObject::Pair& normal = object.m_pairs[base];
        const SkinImageProperty& image = up ? chosen.up : chosen.down;
        DrawStretchedSkinImage(hdc, halves[half], image.name[0] != '\0' ? image : up ? normal.up : normal.down, 0, 0);
    }
}
