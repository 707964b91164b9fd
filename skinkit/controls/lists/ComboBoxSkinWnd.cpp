// The skinned combo box.
#include "controls/lists/ComboBoxSkinWnd.h"

#include "controls/ControlFont.h"
#include "controls/lists/ComboThumb.h"
#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"

#include <vector>

// Paints the closed combo box itself from its ComboBoxSkinObject: the frame border, an inner fill
// with the handler's brush, a focus or disabled text area, the selected item's text and the thumb
// image for m_thumbState. The two brushes belong to the handler; ApplySkin builds them, and both
// the destructor and the next ApplySkin delete them. Focus, selection and mouse messages run the
// base first and then repaint at once, the mouse ones also setting the thumb state. An owner-draw
// fixed combo box is painted by PaintOwnerDrawn instead, which lays the control's own client
// painting inside the skinned frame.
ComboBoxSkinWnd::ComboBoxSkinWnd(SkinWnd* pParent)
    : SkinCtrlWnd(pParent, SkinTypeComboBox), m_bOwnerDrawFixed(false), m_hNormal(nullptr), m_hDisabled(nullptr),
      m_thumbState(COMBOTHUMB_NORMAL)
{
}

ComboBoxSkinWnd::~ComboBoxSkinWnd()
{
    if (m_hNormal != nullptr)
        DeleteObject(m_hNormal);
    if (m_hDisabled != nullptr)
        DeleteObject(m_hDisabled);
}

SkinObject* ComboBoxSkinWnd::ApplySkin(SkinObject* pObject)
{
    if (m_hNormal != nullptr)
        DeleteObject(m_hNormal);
    if (m_hDisabled != nullptr)
        DeleteObject(m_hDisabled);
    // Left null when the object is not a combo box one; the colour handler and Draw test the
    // object before using them.
    m_hNormal = nullptr;
    m_hDisabled = nullptr;
    if (const auto* object = dynamic_cast<const ComboBoxSkinObject*>(pObject))
    {
        m_hNormal = CreateSolidBrush(object->m_color1);
        m_hDisabled = CreateSolidBrush(object->m_disabledBackground);
    }
    return SkinCtrlWnd::ApplySkin(pObject);
}

WNDPROC ComboBoxSkinWnd::Attach(HWND hWnd)
{
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    // The low two style bits give the combo type (CBS_SIMPLE 1, CBS_DROPDOWN 2, CBS_DROPDOWNLIST
    // 3), so only the simple form is refused here, along with variable owner-draw.
    if ((style & CBS_OWNERDRAWVARIABLE) != 0 || (style & 3) == CBS_SIMPLE)
        return nullptr;
    m_bOwnerDrawFixed = (style & CBS_OWNERDRAWFIXED) != 0;
    return SkinCtrlWnd::Attach(hWnd);
}

RECT ComboBoxSkinWnd::ThumbRect() const
{
    RECT client;
    GetClientRect(m_hWnd, &client);
    const auto* object = dynamic_cast<const ComboBoxSkinObject*>(GetSkinObject());
    // Without a skin the margins are zero and the thumb spans the full client height.
    const RECT none = {};
    return ComboThumbRect(client, object != nullptr ? object->m_controlImage.margins : none);
}

void ComboBoxSkinWnd::RedrawNow()
{
    InvalidateRect(m_hWnd, nullptr, TRUE);
    UpdateWindow(m_hWnd);
}

void ComboBoxSkinWnd::OnMouseLeave()
{
    m_thumbState = COMBOTHUMB_NORMAL;
    SkinCtrlWnd::OnMouseLeave();
}

LRESULT ComboBoxSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* object = dynamic_cast<const ComboBoxSkinObject*>(GetSkinObject());
    auto base = [&] { return SkinCtrlWnd::WindowProc(message, wParam, lParam); };
    switch (message)
    {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    {
        if (object == nullptr)
            break;
        HDC dc = reinterpret_cast<HDC>(wParam);
        // A disabled control gets the disabled colours for both messages; an enabled one's static
        // colour message falls through to the base.
        if (!IsWindowEnabled(m_hWnd) && m_hDisabled != nullptr)
        {
            SetBkColor(dc, object->m_disabledBackground);
            SetTextColor(dc, object->m_disabledText);
            return reinterpret_cast<LRESULT>(m_hDisabled);
        }
        if (message == WM_CTLCOLORSTATIC)
            break;
        SetBkColor(dc, object->m_color1);
        SetTextColor(dc, object->m_color2);
        return reinterpret_cast<LRESULT>(m_hNormal);
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_COMMAND:
    case CB_SELECTSTRING:
    case CB_SETCURSEL:
    {
        // The base handles the change first so the immediate repaint shows the new focus or
        // selection.
        const LRESULT result = base();
        RedrawNow();
        return result;
    }
    case WM_MOUSEMOVE:
    {
        const LRESULT result = base();
        const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const RECT thumb = ThumbRect();
        // Only entering the thumb sets hover, repainting on each move over it; OnMouseLeave puts
        // it back to normal.
        if (PtInRect(&thumb, point))
        {
            m_thumbState = COMBOTHUMB_HOVER;
            RedrawNow();
        }
        return result;
    }
    case WM_PAINT:
        if (!m_bOwnerDrawFixed)
            break;
        PaintOwnerDrawn();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    {
        const LRESULT result = base();
        // Set after the base and shown at once: a press shows the pressed thumb, a release the
        // normal one.
        m_thumbState = message == WM_LBUTTONDOWN ? COMBOTHUMB_PRESSED : COMBOTHUMB_NORMAL;
        RedrawNow();
        return result;
    }
    default:
        break;
    }
    return base();
}

void ComboBoxSkinWnd::Draw(HDC hdc)
{
    RECT client;
    GetClientRect(m_hWnd, &client);
    const auto* object = dynamic_cast<const ComboBoxSkinObject*>(GetSkinObject());
    if (object == nullptr)
    {
        FillRect(hdc, &client, GetSysColorBrush(COLOR_WINDOW));
        return;
    }
    const bool enabled = IsWindowEnabled(m_hWnd) != FALSE;
    const bool focused = GetFocus() == m_hWnd;
    const RECT& margins = object->m_controlImage.margins;
    DrawSkinFrameBorder(hdc, client, object->m_controlImage, object->m_color1, 1);
    // The client inset by the frame margins. Example: client 0,0,120,24 with margins of 2 gives
    // 2,2,118,22.
    RECT inside = {client.left + margins.left, client.top + margins.top, client.right - margins.right,
                   client.bottom - margins.bottom};
    FillRect(hdc, &inside, enabled ? m_hNormal : m_hDisabled);
    const RECT thumb = ThumbRect();
    // One pixel inside the fill and 2 pixels short of the thumb. Continuing the example with
    // SM_CYHSCROLL of 17, thumb.left is 103, so the text area is 3,3,101,21.
    RECT textArea = {inside.left + 1, inside.top + 1, thumb.left - 2, inside.bottom - 1};
    if (focused || !enabled)
    {
        FillSolidRect(hdc, textArea, focused ? object->m_focus : object->m_disabledBackground);
    }
    const LRESULT selected = ::SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0);
    if (selected != CB_ERR)
    {
        const LRESULT length = ::SendMessageA(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected), 0);
        // One extra char for the terminator; an empty or failed length still leaves a one-char
        // empty string.
        std::vector<char> text(length > 0 ? static_cast<size_t>(length) + 1 : 1, '\0');
        if (length > 0)
            ::SendMessageA(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text.data()));
        ControlFont font(m_hWnd, hdc);
        SetBkMode(hdc, TRANSPARENT);
        // Disabled text comes first, then focus text, then the skin font's colour.
        SetTextColor(hdc, !enabled ? object->m_disabledText : focused ? object->m_focusText : object->m_font.textColor);
        DrawTextA(hdc, text.data(), -1, &textArea, DT_SINGLELINE | DT_VCENTER);
    }
    DrawSkinFrameTransparent(hdc, thumb, ComboThumbImage(*object, m_thumbState, enabled), GetTransparentColour());
}

void ComboBoxSkinWnd::PaintOwnerDrawn()
{
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(m_hWnd, &paint);
    RECT client;
    GetClientRect(m_hWnd, &client);
    {
        SkinMemDC own(hdc, client.right, client.bottom);
        SkinMemDC skinned(hdc, client.right, client.bottom);
        DefaultProc(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(own.GetDC()), PRF_CLIENT);
        if (const auto* object = dynamic_cast<const ComboBoxSkinObject*>(GetSkinObject()))
        {
            DrawSkinFrameBorder(skinned.GetDC(), client, object->m_controlImage, object->m_color1, 1);
            DrawSkinFrameTransparent(skinned.GetDC(), ThumbRect(),
                                     ComboThumbImage(*object, m_thumbState, IsWindowEnabled(m_hWnd) != FALSE),
                                     GetTransparentColour());
        }
        // Copies the control's own painting into the skinned image, keeping a 2-pixel border and a
        // right strip of SM_CYHSCROLL plus 2 from the skin. Example: a 120 by 24 client with
        // SM_CYHSCROLL 17 copies 99 by 20 pixels at 2,2.
        BitBlt(skinned.GetDC(), 2, 2, client.right - GetSystemMetrics(SM_CYHSCROLL) - 4, client.bottom - 4,
               own.GetDC(), 2, 2, SRCCOPY);
        // The finished image reaches the screen in one copy.
        BitBlt(hdc, 0, 0, client.right, client.bottom, skinned.GetDC(), 0, 0, SRCCOPY);
    }
    EndPaint(m_hWnd, &paint);
}
