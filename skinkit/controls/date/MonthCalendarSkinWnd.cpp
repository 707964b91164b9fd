// The skinned month calendar.
#include "controls/date/MonthCalendarSkinWnd.h"

#include "controls/ControlColours.h"
#include "controls/SkinCtrlMessages.h"
#include "data/types/DateSkinObjects.h"
#include "draw/SkinDraw.h"

// Hands the MonthCalendarSkinObject's colours to the calendar through a posted
// WM_SKIN_SETUPCONTROL, both on attach and on each skin change. When painted, it draws the skin's
// frame, then the calendar's own client painting, then the skinned title buttons on top. The
// buttons member is measured again on attach and after every resize. Its hot state, set by the
// mouse messages routed to it, picks the pressed image.
MonthCalendarSkinWnd::MonthCalendarSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeMonthCalendar)
{
}

void MonthCalendarSkinWnd::PostColours()
{
    // Posted, not sent, and only once there is a window and a skin object; the handler below
    // returns 0 when the object is not a month calendar one.
    if (m_hWnd != nullptr && GetSkinObject() != nullptr)
        ::PostMessageA(m_hWnd, WM_SKIN_SETUPCONTROL, 0, 0);
}

SkinObject* MonthCalendarSkinWnd::ApplySkin(SkinObject* pObject)
{
    SkinObject* previous = SkinCtrlWnd::ApplySkin(pObject);
    PostColours();
    return previous;
}

WNDPROC MonthCalendarSkinWnd::Attach(HWND hWnd)
{
    const WNDPROC previous = SkinCtrlWnd::Attach(hWnd);
    // A null procedure means the base refused the window, so nothing is measured or posted.
    if (previous == nullptr)
        return nullptr;
    m_buttons.Find(hWnd);
    PostColours();
    return previous;
}

LRESULT MonthCalendarSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto base = [&] { return SkinCtrlWnd::WindowProc(message, wParam, lParam); };
    switch (message)
    {
    case WM_SKIN_SETUPCONTROL:
    {
        const auto* object = dynamic_cast<const MonthCalendarSkinObject*>(GetSkinObject());
        if (object == nullptr)
            return 0;
        ApplyMonthCalendarColours(m_hWnd, *object);
        return 1;
    }
    case WM_SIZE:
    {
        if (GetSkinObject() == nullptr)
            return base();
        // The base runs first so the rectangles are measured at the new size.
        const LRESULT result = base();
        m_buttons.Find(m_hWnd);
        return result;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        return m_buttons.HandleMouse(m_hWnd, message, wParam, lParam, base);
    default:
        return base();
    }
}

void MonthCalendarSkinWnd::Draw(HDC hdc)
{
    const auto* object = dynamic_cast<const MonthCalendarSkinObject*>(GetSkinObject());
    RECT client;
    GetClientRect(m_hWnd, &client);
    if (object != nullptr)
        DrawSkinFrame(hdc, client, object->m_controlImage, object->m_color1, 1);
    ::SendMessageA(m_hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), PRF_CLIENT);
    if (object == nullptr)
        return;
    // Images: previous normal, previous pressed, next normal, next pressed, previous disabled,
    // next disabled.
    const bool enabled = IsWindowEnabled(m_hWnd) != FALSE;
    for (int button = 0; button < 2; ++button)
    {
        const bool previous = button == 0;
        const SkinFrameImageProperty& normal = object->m_frames[previous ? 0 : 2];
        const SkinFrameImageProperty& pressed = object->m_frames[previous ? 1 : 3];
        const SkinFrameImageProperty& disabled = object->m_frames[previous ? 4 : 5];
        const bool hot = m_buttons.HotButton() == (previous ? MonthCalendarButtons::Previous
                                                             : MonthCalendarButtons::Next);
        // The pressed image is used only if it is named; otherwise the normal one is. A disabled
        // window with a named disabled image overrides both. Example: next button hot, m_frames[3]
        // named, window enabled, so m_frames[3] is drawn.
        const SkinFrameImageProperty* image = hot && pressed.name[0] != '\0' ? &pressed : &normal;
        if (!enabled && disabled.name[0] != '\0')
            image = &disabled;
        const RECT& rect = previous ? m_buttons.PreviousRect() : m_buttons.NextRect();
        if (image->name[0] != '\0' && !IsRectEmpty(&rect))
            DrawSkinFrameTransparent(hdc, rect, *image, GetTransparentColour());
    }
}
