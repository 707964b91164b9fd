// Push-button, check-box and radio handlers.
#include "controls/ButtonBaseSkinWnd.h"

#include "controls/ButtonFace.h"
#include "controls/ButtonStates.h"
#include "controls/HiddenDefault.h"
#include "controls/SkinCtrlMessages.h"
#include "data/types/ButtonSkinObjects.h"
#include "draw/SkinMemDC.h"

// The pressed flag starts at 0, so a new handler draws unpressed until the click protocol sets it.
ButtonBaseSkinWnd::ButtonBaseSkinWnd(SkinWnd* pParent, int nType) : SkinCtrlWnd(pParent, nType), m_nPressed(0)
{
}

WNDPROC ButtonBaseSkinWnd::Attach(HWND hWnd)
{
    // Masks the button type with 0xB and refuses the window when the result is 11. BS_OWNERDRAW
    // (11) gives 11 and stays unskinned; BS_AUTORADIOBUTTON (9) gives 9 and is attached.
    if ((GetWindowLongA(hWnd, GWL_STYLE) & 0xB) > 10)
        return nullptr;
    return SkinCtrlWnd::Attach(hWnd);
}

LRESULT ButtonBaseSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return HandleButtonClickMessage(m_hWnd, m_nPressed, *this, message, wParam, lParam);
}

void ButtonBaseSkinWnd::RedrawNow()
{
    RECT client;
    GetClientRect(m_hWnd, &client);
    HDC hdc = ::GetDC(m_hWnd);
    {
        // The face is drawn off screen and copied in one blit, so no half-drawn face is ever seen.
        // The inner block ends the memory DC's life before the window DC is released.
        SkinMemDC memory(hdc, client.right, client.bottom);
        Draw(memory.GetDC());
        BitBlt(hdc, 0, 0, client.right, client.bottom, memory.GetDC(), 0, 0, SRCCOPY);
    }
    ::ReleaseDC(m_hWnd, hdc);
}

ButtonSkinWnd::ButtonSkinWnd(SkinWnd* pParent) : ButtonBaseSkinWnd(pParent, SkinTypeButton), m_nDefault(0)
{
}

WNDPROC ButtonSkinWnd::Attach(HWND hWnd)
{
    // The default flag comes from the style at attach time, and WM_STYLECHANGED keeps it current
    // afterwards.
    m_nDefault = (GetWindowLongA(hWnd, GWL_STYLE) & BS_DEFPUSHBUTTON) ? 1 : 0;
    const WNDPROC previous = ButtonBaseSkinWnd::Attach(hWnd);
    // The region is built here only when attaching succeeded and a skin is already applied;
    // otherwise ApplySkin builds it later.
    if (previous && m_pSkinObject)
    {
        RECT client;
        GetClientRect(hWnd, &client);
        UpdateButtonRegion(client.right, client.bottom);
    }
    return previous;
}

SkinObject* ButtonSkinWnd::ApplySkin(SkinObject* pObject)
{
    SkinObject* previous = ButtonBaseSkinWnd::ApplySkin(pObject);
    // A skin applied before the window is attached has no window to shape, so Attach builds the
    // region then.
    if (m_hWnd)
    {
        RECT client;
        GetClientRect(m_hWnd, &client);
        UpdateButtonRegion(client.right, client.bottom);
    }
    return previous;
}

void ButtonSkinWnd::UpdateButtonRegion(int width, int height)
{
    const auto* object = dynamic_cast<const ButtonSkinObject*>(m_pSkinObject);
    if (!object)
        return;
    // The shape always comes from the NORMAL image, whatever state is drawn. A null region (zero
    // size or failure) gives the window back its full rectangle.
    HRGN region = CreateButtonRegion(object->m_states[ButtonNormal].image, width, height);
    SetWindowRgn(m_hWnd, nullptr, FALSE);
    SetWindowRgn(m_hWnd, region, TRUE);  // the system owns it from here on
    m_hRgn = region;
}

void ButtonSkinWnd::Draw(HDC hdc)
{
    const auto* object = dynamic_cast<const ButtonSkinObject*>(m_pSkinObject);
    if (!object)
        return;
    const ButtonLook look = ReadButtonLook(m_hWnd, IsHovering(), m_nPressed, m_nDefault != 0);
    RECT client;
    GetClientRect(m_hWnd, &client);
    DrawPushButtonFace(m_hWnd, hdc, client, *object, ChooseButtonRecord(*object, look), m_transparentColour);
}

void ButtonSkinWnd::PaintInto(HDC hdc)
{
    RECT client;
    GetClientRect(m_hWnd, &client);
    // The parent paints the background into the memory DC first, so it shows through the
    // transparent parts of the face drawn over it.
    SkinMemDC memory(hdc, client.right, client.bottom);
    ::SendMessageA(GetParent(m_hWnd), WM_SKIN_PAINTBACKGROUND, reinterpret_cast<WPARAM>(memory.GetDC()),
                   reinterpret_cast<LPARAM>(m_hWnd));
    Draw(memory.GetDC());
    BitBlt(hdc, 0, 0, client.right, client.bottom, memory.GetDC(), 0, 0, SRCCOPY);
}

void ButtonSkinWnd::RedrawNow()
{
    HDC hdc = ::GetDC(m_hWnd);
    PaintInto(hdc);
    ::ReleaseDC(m_hWnd, hdc);
}

LRESULT ButtonSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SIZE:
    {
        const LRESULT result = ButtonBaseSkinWnd::WindowProc(message, wParam, lParam);
        // Default processing runs first; the region then follows the new client size, with LOWORD
        // as width and HIWORD as height.
        UpdateButtonRegion(LOWORD(lParam), HIWORD(lParam));
        return result;
    }
    case WM_SETTEXT:
    {
        // Calls SkinCtrlWnd directly, which skips the click protocol's own WM_SETTEXT handling in
        // the base.
        return CallWhileHiddenThenRepaint(
            m_hWnd, [&] { return SkinCtrlWnd::WindowProc(message, wParam, lParam); }, TRUE);
    }
    case WM_PAINT:
    {
        PAINTSTRUCT paint;
        HDC hdc = BeginPaint(m_hWnd, &paint);
        PaintInto(hdc);
        EndPaint(m_hWnd, &paint);
        // Returning 0 keeps the system button from painting its own look.
        return 0;
    }
    case WM_STYLECHANGED:
        // Keeps the default flag in step when the style changes; the message then still goes on to
        // the base.
        if (wParam == static_cast<WPARAM>(GWL_STYLE))
            m_nDefault = (reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew & BS_DEFPUSHBUTTON) ? 1 : 0;
        break;
    }
    return ButtonBaseSkinWnd::WindowProc(message, wParam, lParam);
}

CheckBoxSkinWnd::CheckBoxSkinWnd(SkinWnd* pParent, int nType) : ButtonBaseSkinWnd(pParent, nType)
{
}

void CheckBoxSkinWnd::Draw(HDC hdc)
{
    const auto* object = dynamic_cast<const CheckBoxSkinObject*>(m_pSkinObject);
    if (!object)
        return;
    const bool radio = m_nType == SkinTypeRadio;
    const ButtonLook look = ReadButtonLook(m_hWnd, IsHovering(), m_nPressed, false);
    const CheckFace face = GetCheckFace(*object, ChooseCheckState(look, radio), radio);
    RECT client;
    GetClientRect(m_hWnd, &client);
    // With a transparent skin the background comes from the window FindTabParent returns;
    // otherwise it comes from the state's own background image.
    DrawMarkAndText(m_hWnd, hdc, face, client, object->m_transparent ? FindTabParent() : nullptr,
                    m_transparentColour);
}

void CheckBoxSkinWnd::OnClicked()
{
    // Runs before the click is posted, so the check state has already changed when the button is
    // redrawn and when the parent hears of the click.
    CheckBoxClicked(m_hWnd);
}

void RadioSkinWnd::OnClicked()
{
    RadioClicked(m_hWnd);
}
