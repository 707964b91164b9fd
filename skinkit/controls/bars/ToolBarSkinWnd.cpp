// The skinned toolbar and control bar.
#include "controls/bars/ToolBarSkinWnd.h"

#include "controls/ControlFont.h"
#include "controls/bars/ToolBarLayout.h"
#include "data/types/BarSkinObjects.h"
#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"
#include "draw/SkinTurn.h"
#include "window/SkinTooltipWnd.h"

#include <commctrl.h>

namespace {

// The style bit a named toolbar gives up.
const DWORD kToolBarOwnTipsStyle = 0x10;

// The ToolBar object's images: background, then the buttons' normal, checked, hot and disabled.
enum
{
    // These are indices into the object's m_images. DrawButton maps each ToolBarButtonLook to one
    // of the last four.
    ImageBackground = 0,
    ImageNormal = 1,
    ImageChecked = 2,
    ImageHot = 3,
    ImageDisabled = 4
};

// The ToolBar object's background over `client`, drawn lying and turned for a bar standing on
// its side; the face colour without an object. Whether there was an object.
bool DrawBarBackground(const RECT& client, HDC hdc, const SkinObject* object, bool sideways)
{
    const auto* toolBar = dynamic_cast<const ToolBarSkinObject*>(object);
    // The false result lets Draw skip the buttons, whose drawing needs a ToolBar object.
    if (toolBar == nullptr)
    {
        FillRect(hdc, &client, GetSysColorBrush(COLOR_BTNFACE));
        return false;
    }
    const SkinFrameImageProperty& image = toolBar->m_images[ImageBackground];
    // A sideways bar has its background drawn lying and then turned 270 degrees.
    if (sideways)
        DrawTurned(hdc, client, 270,
                   [&](HDC dc, const RECT& lying) { DrawSkinFrame(dc, lying, image, toolBar->m_color1, 1); });
    else
        DrawSkinFrame(hdc, client, image, toolBar->m_color1, 1);
    return true;
}

} // namespace

// A value of -1 stands for no hot button.
ToolBarSkinWnd::ToolBarSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeToolBar), m_hotButton(-1)
{
}

LRESULT ToolBarSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
    {
        PAINTSTRUCT paint;
        HDC hdc = BeginPaint(m_hWnd, &paint);
        RECT client;
        GetClientRect(m_hWnd, &client);
        {
            SkinMemDC memory(hdc, client.right, client.bottom);
            // The control's own paint runs first. The skinned picture, background and buttons, is
            // then copied from memory over the whole client.
            CallWindowProcA(m_pfnPrevious, m_hWnd, WM_PAINT, 0, 0);
            Draw(memory.GetDC());
            BitBlt(hdc, 0, 0, client.right, client.bottom, memory.GetDC(), 0, 0, SRCCOPY);
        }
        EndPaint(m_hWnd, &paint);
        return 0;
    }
    case WM_MOUSEMOVE:
    {
        // The base procedure runs first, and its result is returned whatever the hot tracking
        // does. The short casts keep negative coordinates negative.
        const LRESULT result = SkinCtrlWnd::WindowProc(message, wParam, lParam);
        POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const int index = static_cast<int>(::SendMessageA(m_hWnd, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)));
        // Only a named toolbar tracks its hot button; it stays until the mouse leaves the bar.
        if (index < 0 || m_name.empty())
        {
            // When the mouse is off every button, or the toolbar is unnamed, the tooltip is hidden
            // while m_hotButton keeps its value.
            HideTooltip();
            return result;
        }
        // Only a move onto another button repaints and restarts the tooltip, so moving within one
        // button does neither.
        if (index != m_hotButton)
        {
            m_hotButton = index;
            InvalidateRect(m_hWnd, nullptr, FALSE);
            // The text comes from GetName once the show delay has passed.
            SkinTooltipWnd& tooltip = GetSkinTooltip();
            tooltip.ApplySkin(GetTooltipObject());
            tooltip.SetOwner(this);
            tooltip.Show("TB", nullptr);
        }
        return result;
    }
    // The window and client rectangles are both shifted to window coordinates. A window at screen
    // (100,50) with its client at (102,52) gives a client starting at (2,2). Excluding the client
    // leaves only the border for the background, and the base procedure is not called, so no
    // standard border is drawn.
    case WM_NCPAINT:
    {
        // The border carries the bar's background too: the whole window but the client.
        RECT window;
        ::GetWindowRect(m_hWnd, &window);
        RECT client;
        GetClientRect(m_hWnd, &client);
        MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
        OffsetRect(&client, -window.left, -window.top);
        OffsetRect(&window, -window.left, -window.top);
        HDC hdc = ::GetWindowDC(m_hWnd);
        ExcludeClipRect(hdc, client.left, client.top, client.right, client.bottom);
        DrawBarBackground(window, hdc, GetSkinObject(), IsSideways(ToolBarDockSide(m_hWnd)));
        ::ReleaseDC(m_hWnd, hdc);
        return 0;
    }
    case WM_LBUTTONDOWN:
    {
        // The pressed look shows at once, before any paint message comes round.
        const LRESULT result = SkinCtrlWnd::WindowProc(message, wParam, lParam);
        POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const int index = static_cast<int>(::SendMessageA(m_hWnd, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)));
        // The hit test comes after the base procedure, so the button's pressed state is already
        // set. The object must exist, since DrawButton reads it without a check.
        if (index >= 0 && GetSkinObject() != nullptr)
        {
            const int hot = static_cast<int>(::SendMessageA(m_hWnd, TB_GETHOTITEM, 0, 0));
            HDC hdc = ::GetDC(m_hWnd);
            // The button is drawn straight onto a window DC, with the hot look when it is the
            // control's hot item.
            DrawButton(hdc, index, index == hot, AnyButtonText());
            ::ReleaseDC(m_hWnd, hdc);
        }
        return result;
    }
    default:
        return SkinCtrlWnd::WindowProc(message, wParam, lParam);
    }
}

void ToolBarSkinWnd::OnMouseLeave()
{
    SkinCtrlWnd::OnMouseLeave();
    // Leaving the bar clears the hot button and repaints the whole bar.
    m_hotButton = -1;
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

const char* ToolBarSkinWnd::GetName(int x, int y)
{
    // The line lives in a member, so the returned pointer stays valid after the call until the
    // next one. Off a button it is the empty string.
    m_tooltipLine.clear();
    POINT point = {x, y};
    ScreenToClient(m_hWnd, &point);
    const int index = static_cast<int>(::SendMessageA(m_hWnd, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)));
    TBBUTTON button = {};
    if (index >= 0 &&
        ::SendMessageA(m_hWnd, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button)))
    {
        m_tooltipLine = GetSkinTooltip().GetHtmlDrawer().LoadResStringLine(static_cast<UINT>(button.idCommand), 1);
    }
    return m_tooltipLine.c_str();
}

void ToolBarSkinWnd::SetName(const char* pszName)
{
    SkinCtrlWnd::SetName(pszName);
    // Before a window is attached, only the name is stored and the style is left as it is.
    if (m_hWnd != nullptr)
        ModifyStyle(m_hWnd, kToolBarOwnTipsStyle, 0, 0);
}

void ToolBarSkinWnd::Draw(HDC hdc)
{
    RECT client;
    GetClientRect(m_hWnd, &client);
    // No buttons are drawn without a ToolBar object.
    if (!DrawBarBackground(client, hdc, GetSkinObject(), IsSideways(ToolBarDockSide(m_hWnd))))
        return;
    const int count = static_cast<int>(::SendMessageA(m_hWnd, TB_BUTTONCOUNT, 0, 0));
    // anyText is found once, so every button shares the same text layout.
    const bool anyText = AnyButtonText();
    for (int index = 0; index < count; ++index)
        DrawButton(hdc, index, false, anyText);
    // Every button is drawn plain first, and then the hot item is drawn again on top with its hot
    // look. An index outside the count draws nothing extra.
    const int hot = static_cast<int>(::SendMessageA(m_hWnd, TB_GETHOTITEM, 0, 0));
    if (hot >= 0 && hot < count)
        DrawButton(hdc, hot, true, anyText);
}

bool ToolBarSkinWnd::AnyButtonText() const
{
    const int count = static_cast<int>(::SendMessageA(m_hWnd, TB_BUTTONCOUNT, 0, 0));
    for (int index = 0; index < count; ++index)
    {
        TBBUTTON button = {};
        ::SendMessageA(m_hWnd, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button));
        // With lParam 0 the message gives the text length, so any button with a non-empty text
        // makes the result true.
        if (::SendMessageA(m_hWnd, TB_GETBUTTONTEXTA, static_cast<WPARAM>(button.idCommand), 0) > 0)
            return true;
    }
    return false;
}

void ToolBarSkinWnd::DrawButton(HDC hdc, int index, bool hot, bool anyText)
{
    // Callers reach here only with an object present, and the cast takes it to be a ToolBar
    // object.
    const auto* object = static_cast<const ToolBarSkinObject*>(GetSkinObject());
    TBBUTTON button = {};
    if (!::SendMessageA(m_hWnd, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button)))
        return;
    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(::SendMessageA(m_hWnd, TB_GETIMAGELIST, 0, 0));
    if (hot)
    {
        // A hot button uses the hot image list when the control has one, and the normal list
        // otherwise.
        HIMAGELIST hotImages = reinterpret_cast<HIMAGELIST>(::SendMessageA(m_hWnd, TB_GETHOTIMAGELIST, 0, 0));
        if (hotImages != nullptr)
            images = hotImages;
    }
    // Without an image list nothing is drawn for the button, not even its skin frame. Hidden
    // buttons and separators are skipped in the same way.
    if (images == nullptr || (button.fsState & TBSTATE_HIDDEN) != 0 || (button.fsStyle & TBSTYLE_SEP) != 0)
        return;
    RECT rect;
    ::SendMessageA(m_hWnd, TB_GETRECT, static_cast<WPARAM>(button.idCommand), reinterpret_cast<LPARAM>(&rect));
    // Looks are ordered NORMAL, HOT, CHECKED, DISABLED, while the images go normal, checked, hot,
    // disabled, so this table swaps the middle two.
    static const int kImageOfLook[] = {ImageNormal, ImageHot, ImageChecked, ImageDisabled};
    const ToolBarButtonLook look = ToolBarLookOf(button.fsState, hot);
    DrawSkinFrameTransparent(hdc, rect, object->m_images[kImageOfLook[look]], GetTransparentColour());
    if ((button.fsStyle & (BTNS_DROPDOWN | BTNS_WHOLEDROPDOWN)) != 0)
    {
        RECT lines[4];
        // The arrow narrows the rectangle by 6, so the icon and text are centred in what is left.
        ToolBarDropArrow(rect, lines);
        for (const RECT& line : lines)
            FillRect(hdc, &line, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    int iconWidth = 0;
    int iconHeight = 0;
    ImageList_GetIconSize(images, &iconWidth, &iconHeight);
    const bool enabled = (button.fsState & TBSTATE_ENABLED) != 0 && (button.fsState & TBSTATE_INDETERMINATE) == 0;
    // By default the icon is centred: a button from 0 to 24 with a 16-pixel icon puts it at 4.
    int iconX = (rect.left + rect.right - iconWidth) / 2;
    int iconY = (rect.top + rect.bottom - iconHeight) / 2;
    char text[101] = "";
    if (anyText)
    {
        ::SendMessageA(m_hWnd, TB_GETBUTTONTEXTA, static_cast<WPARAM>(button.idCommand), reinterpret_cast<LPARAM>(text));
        const bool list = (GetWindowLongA(m_hWnd, GWL_STYLE) & TBSTYLE_LIST) != 0;
        RECT textRect = rect;
        ControlFont font(m_hWnd, hdc);
        SIZE line = {};
        // This measures the height of one text line using a single letter.
        GetTextExtentPoint32A(hdc, "A", 1, &line);
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, object->m_color2);
        // List style puts the icon 2 pixels in from the left and the text 2 pixels after it,
        // centred vertically. Otherwise the icon sits 2 pixels below the top, and one line of text
        // goes under it.
        if (list)
        {
            iconX = rect.left + 2;
            textRect.left = iconX + iconWidth + 2;
            DrawTextA(hdc, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER);
        }
        else
        {
            iconY = rect.top + 2;
            textRect.top = iconY + iconHeight;
            textRect.bottom = textRect.top + line.cy;  // one line under the icon
            DrawTextA(hdc, text, -1, &textRect, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
        }
    }
    HIMAGELIST disabled = reinterpret_cast<HIMAGELIST>(::SendMessageA(m_hWnd, TB_GETDISABLEDIMAGELIST, 0, 0));
    // A disabled button uses the disabled image list when there is one. Otherwise its icon is
    // taken out of the list, drawn embossed with DSS_DISABLED and then destroyed, since
    // ImageList_GetIcon creates a new icon.
    if (!enabled && disabled != nullptr)
        ImageList_Draw(disabled, button.iBitmap, hdc, iconX, iconY, ILD_TRANSPARENT);
    else if (!enabled)
    {
        HICON icon = ImageList_GetIcon(images, button.iBitmap, ILD_TRANSPARENT);
        DrawStateA(hdc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon), 0, iconX, iconY, 0, 0,
                   DST_ICON | DSS_DISABLED);
        if (icon != nullptr)
            DestroyIcon(icon);
    }
    else
        ImageList_Draw(images, button.iBitmap, hdc, iconX, iconY, ILD_TRANSPARENT);
}

ControlBarSkinWnd::ControlBarSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeControlBar)
{
}

void ControlBarSkinWnd::Draw(HDC hdc)
{
    const DWORD style = static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE));
    RECT client;
    GetClientRect(m_hWnd, &client);
    // A control bar judges whether it is sideways by its own alignment bits: either left or right
    // counts.
    DrawBarBackground(client, hdc, GetSkinObject(), (style & (kBarAlignLeft | kBarAlignRight)) != 0);
}
