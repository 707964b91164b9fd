// The skinned date-time picker.
#include "controls/date/DateTimeSkinWnd.h"

#include "controls/ControlBorder.h"
#include "controls/ControlFont.h"
#include "controls/StretchedImage.h"
#include "controls/date/DateTimeDropDown.h"
#include "data/types/DateSkinObjects.h"
#include "draw/SkinDraw.h"

#include <commctrl.h>

// m_hCalendar is null whenever no calendar is open.
DateTimeSkinWnd::DateTimeSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeDateTime), m_hCalendar(nullptr)
{
}

DateTimeSkinWnd::~DateTimeSkinWnd()
{
    // A calendar still open when the handler is destroyed is destroyed with it.
    if (m_hCalendar != nullptr && IsWindow(m_hCalendar))
        DestroyWindow(m_hCalendar);
}

WNDPROC DateTimeSkinWnd::Attach(HWND hWnd)
{
    const WNDPROC previous = SkinCtrlWnd::Attach(hWnd);
    // DTS_APPCANPARSE is removed only when the attach succeeded.
    if (previous != nullptr)
        ModifyStyle(hWnd, DTS_APPCANPARSE, 0, 0);
    return previous;
}

LRESULT DateTimeSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    {
        // While the calendar is open, button presses on the picker are swallowed.
        if (m_hCalendar != nullptr && IsWindow(m_hCalendar))
            return 1;
        const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const RECT button = DateTimeDropButton(m_hWnd);
        // Presses outside the drop button go to the base procedure. A press on the button runs the
        // whole drop-down loop before this returns.
        if (!PtInRect(&button, point))
            break;
        HWND hWnd = m_hWnd;
        const LRESULT result =
            RunDateTimeDropDown(hWnd, reinterpret_cast<HINSTANCE>(GetModuleHandleA(nullptr)), m_hCalendar);
        return result;
    }
    case WM_NOTIFY:
        // Only notifications with wParam 1000 repaint the picker after the base procedure; any
        // other goes to the base procedure unchanged.
        if (wParam != 1000)
            break;
        {
            const LRESULT result = SkinCtrlWnd::WindowProc(message, wParam, lParam);
            InvalidateRect(m_hWnd, nullptr, FALSE);
            return result;
        }
    case WM_NCPAINT:
        // The border is painted from the control object. The callback lets the helper run the base
        // non-client painting for a given region.
        return PaintSkinnedNonClient(m_hWnd, dynamic_cast<const ControlSkinObject*>(GetSkinObject()),
                                     reinterpret_cast<HRGN>(wParam), [this](HRGN region) {
                                         return SkinCtrlWnd::WindowProc(WM_NCPAINT, reinterpret_cast<WPARAM>(region), 0);
                                     });
    case DTM_GETMONTHCAL:
        // This answers with the open calendar, or null when none is open.
        return reinterpret_cast<LRESULT>(m_hCalendar);
    default:
        break;
    }
    return SkinCtrlWnd::WindowProc(message, wParam, lParam);
}

void DateTimeSkinWnd::Draw(HDC hdc)
{
    const auto* object = dynamic_cast<const DateTimeSkinObject*>(GetSkinObject());
    RECT client;
    GetClientRect(m_hWnd, &client);
    if (object == nullptr)
    {
        // Without a date-time object, the client is filled with the window colour.
        FillRect(hdc, &client, GetSysColorBrush(COLOR_WINDOW));
        return;
    }
    char text[101] = "";
    // Text beyond 100 characters is cut.
    const int length = GetWindowTextA(m_hWnd, text, sizeof(text));
    const bool enabled = IsWindowEnabled(m_hWnd) != FALSE;
    const DWORD style = static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE));
    const bool dropButton = (style & DTS_UPDOWN) == 0;
    RECT textArea = client;
    // With a drop button, the text stops 17 pixels short so it stays clear of the button drawn
    // later.
    if (dropButton)
        textArea.right -= 17;
    {
        ControlFont font(m_hWnd, hdc);
        SetBkMode(hdc, TRANSPARENT);
        if (enabled)
        {
            // Enabled pickers use the first image, colour and effect. Disabled ones use the second
            // image with m_lastWord and the second effect.
            DrawStretchedSkinImage(hdc, client, object->m_image1, object->m_color1, 1);
            DrawEffectText(hdc, object->m_effect1, textArea, text, length, DT_VCENTER | DT_SINGLELINE);
        }
        else
        {
            DrawStretchedSkinImage(hdc, client, object->m_image2, object->m_lastWord, 1);
            DrawEffectText(hdc, object->m_effect2, textArea, text, length, DT_VCENTER | DT_SINGLELINE);
        }
    }
    if (!dropButton)
        return;
    // Drop button images: normal, open, disabled.
    const SkinFrameImageProperty& normal = object->m_frames[0];
    const SkinFrameImageProperty& open = object->m_frames[1];
    const SkinFrameImageProperty& disabled = object->m_frames[2];
    const bool isOpen = m_hCalendar != nullptr;
    // The image for the current state, open or normal, is preferred, and the other one is the
    // fallback. A named disabled image overrides both when the picker is disabled. For a closed
    // picker with only the open image named, the open image is drawn.
    const SkinFrameImageProperty* first = isOpen ? &open : &normal;
    const SkinFrameImageProperty* second = isOpen ? &normal : &open;
    const SkinFrameImageProperty* chosen = first->name[0] != '\0' ? first : second->name[0] != '\0' ? second : nullptr;
    if (!enabled && disabled.name[0] != '\0')
        chosen = &disabled;
    const RECT button = DateTimeDropButton(m_hWnd);
    if (chosen != nullptr)
        DrawSkinFrame(hdc, button, *chosen, object->m_color1, 1);
    else
    {
        RECT frame = button;
        // With no usable image, the system combo-box arrow is drawn, shown inactive when the
        // picker is disabled.
        DrawFrameControl(hdc, &frame, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (enabled ? 0 : DFCS_INACTIVE));
    }
}
