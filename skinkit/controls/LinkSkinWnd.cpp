// The skinned link window.
#include "controls/LinkSkinWnd.h"

#include "controls/SkinCtrlMessages.h"
#include "data/types/ButtonSkinObjects.h"
#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"

LinkSkinWnd::LinkSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeLinkWnd)
{
}

LRESULT LinkSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Painting is taken here and answered with 1, never reaching the base handler's WM_PAINT case.
    if (message == WM_PAINT)
    {
        OnPaint();
        return 1;
    }
    return SkinCtrlWnd::WindowProc(message, wParam, lParam);
}

void LinkSkinWnd::Draw(HDC hdc)
{
    RECT client;
    GetClientRect(m_hWnd, &client);
    const auto* object = dynamic_cast<const StaticSkinObject*>(GetSkinObject());
    if (object == nullptr)
        return;
    // The control prints itself into a buffer prefilled with the window colour.
    // TransparentStretchBlt then drops that colour, so only the control's own strokes land on the
    // skin background.
    SkinMemDC own(hdc, client.right, client.bottom);
    FillRect(own.GetDC(), &client, GetSysColorBrush(COLOR_WINDOW));
    ::SendMessageA(m_hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(own.GetDC()), PRF_CLIENT);
    // A transparent object asks the tab parent to paint what lies under the link; otherwise the
    // object's frame image is the background.
    if (object->m_transparent)
        ::SendMessageA(FindTabParent(), WM_SKIN_PAINTBACKGROUND, reinterpret_cast<WPARAM>(hdc),
                       reinterpret_cast<LPARAM>(m_hWnd));
    else
        DrawSkinFrame(hdc, client, object->m_controlImage, object->m_color1, 1);
    TransparentStretchBlt(hdc, 0, 0, client.right, client.bottom, own.GetDC(), 0, 0, client.right, client.bottom,
                          GetSysColor(COLOR_WINDOW));
}

void LinkSkinWnd::OnPaint()
{
    // Without a skin object, the system paints the link unchanged.
    if (GetSkinObject() == nullptr)
        SkinWnd::WindowProc(WM_PAINT, 0, 0);
    else
        SkinCtrlWnd::OnPaint();
}
