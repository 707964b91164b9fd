// The shared click protocol and check state of skinned buttons.
#include "controls/ButtonClick.h"

namespace {

// BST_CHECKED | BST_INDETERMINATE, the value 3. These are the bits of window word 0 that hold the
// check state.
const LONG_PTR kCheckBits = BST_CHECKED | BST_INDETERMINATE;

bool CursorInClient(HWND hWnd, LPARAM lParam)
{
    RECT client;
    GetClientRect(hWnd, &client);
    // The coordinates go through short because, under capture, the cursor can be left of or above
    // the window, where they are negative.
    const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return PtInRect(&client, point) != FALSE;
}

void PostClick(HWND hButton)
{
    const int id = GetDlgCtrlID(hButton);
    // Posted rather than sent, so the parent handles the click only after the current message has
    // been handled.
    PostMessageA(GetParent(hButton), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
}

} // namespace

LRESULT HandleButtonClickMessage(HWND hButton, int& pressed, ButtonClickHost& host, UINT message, WPARAM wParam,
                                 LPARAM lParam)
{
    switch (message)
    {
    case WM_KEYDOWN:
        if (wParam != VK_SPACE)
            break;
        // Only the space key presses the button. Holding it shows the pressed look, and no click
        // is posted until it is released.
        pressed = 1;
        host.RedrawNow();
        return 0;
    case WM_KEYUP:
        if (wParam != VK_SPACE)
            break;
        pressed = 0;
        host.OnClicked();
        host.RedrawNow();
        PostClick(hButton);
        return 0;
    case WM_CHAR:
    case WM_DEADCHAR:
        // Typing a character while the mouse holds the button cancels the press. With capture
        // released, the later WM_LBUTTONUP finds no capture and posts no click.
        if (GetCapture() == hButton)
        {
            ReleaseCapture();
            pressed = 0;
            host.RedrawNow();
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        host.HideTooltip();
        if (GetFocus() != hButton)
            SetFocus(hButton);
        // Capture sends the button-up here even when it happens outside the button.
        SetCapture(hButton);
        pressed = 1;
        host.RedrawNow();
        return 0;
    case WM_MOUSEMOVE:
        if (!(wParam & MK_LBUTTON) || GetCapture() != hButton)
            break;
        // While dragging, the pressed look follows the cursor in and out of the client area.
        pressed = CursorInClient(hButton, lParam) ? 1 : 0;
        host.RedrawNow();
        return 0;
    case WM_LBUTTONUP:
    {
        if (GetCapture() != hButton)
            break;
        // Tested before ReleaseCapture. OnClicked runs before the redraw so the new check state is
        // drawn, and the click is posted only for a release inside.
        const bool inside = CursorInClient(hButton, lParam);
        ReleaseCapture();
        pressed = 0;
        if (inside)
            host.OnClicked();
        host.RedrawNow();
        if (inside)
            PostClick(hButton);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The control's own procedure never sees these: it would paint its system look.
        if (IsWindow(hButton))
            host.RedrawNow();
        return 0;
    case WM_ENABLE:
    case WM_SETTEXT:
    case BM_SETSTATE:
    {
        // Default processing runs first so the redraw shows the new state. The redraw is skipped
        // if the window no longer exists.
        const LRESULT result = host.DefaultProc(message, wParam, lParam);
        if (IsWindow(hButton))
            host.RedrawNow();
        return result;
    }
    case BM_GETCHECK:
        // Answered from window word 0 rather than by the system button.
        return GetButtonCheck(hButton);
    case BM_SETCHECK:
        SetButtonCheck(hButton, wParam);
        host.RedrawNow();
        return 0;
    }
    return host.DefaultProc(message, wParam, lParam);
}

int GetButtonCheck(HWND hButton)
{
    return static_cast<int>(GetWindowLongPtrA(hButton, 0) & kCheckBits);
}

void SetButtonCheck(HWND hButton, WPARAM check)
{
    // Only the check bits: the same word keeps the pushed and focus bits of the button.
    const LONG_PTR word = GetWindowLongPtrA(hButton, 0);
    // For example, word 9 and check 2 give (9 & ~3) | 2 = 10.
    SetWindowLongPtrA(hButton, 0, (word & ~kCheckBits) | (static_cast<LONG_PTR>(check) & kCheckBits));
}

void CheckBoxClicked(HWND hButton)
{
    // The low five style bits hold the button type. An auto 3-state box steps 0 to 1 to 2, and any
    // other value goes back to 0.
    const DWORD kind = GetWindowLongA(hButton, GWL_STYLE) & 0x1F;
    const int check = GetButtonCheck(hButton);
    if (kind == BS_AUTOCHECKBOX)
        SetButtonCheck(hButton, check == 0 ? BST_CHECKED : BST_UNCHECKED);
    else if (kind == BS_AUTO3STATE)
        SetButtonCheck(hButton, check == 0 ? BST_CHECKED : check == 1 ? BST_INDETERMINATE : BST_UNCHECKED);
}

void RadioClicked(HWND hButton)
{
    if ((GetWindowLongA(hButton, GWL_STYLE) & 0x1F) == BS_AUTORADIOBUTTON)
        SetButtonCheck(hButton, GetButtonCheck(hButton) | BST_CHECKED);

    // The group starts at the control itself, or at the nearest earlier sibling with WS_GROUP,
    // or at the first sibling.
    HWND hFirst = hButton;
    while (hFirst != nullptr && !(GetWindowLongA(hFirst, GWL_STYLE) & WS_GROUP))
        hFirst = GetWindow(hFirst, GW_HWNDPREV);
    if (hFirst == nullptr)
        hFirst = GetWindow(hButton, GW_HWNDFIRST);

    // Walks forward until the next WS_GROUP sibling. Controls that don't answer DLGC_RADIOBUTTON
    // are skipped but don't end the group, and each radio's BM_SETCHECK goes through its own
    // window procedure.
    for (HWND h = hFirst; h != nullptr; h = GetWindow(h, GW_HWNDNEXT))
    {
        if (h != hFirst && (GetWindowLongA(h, GWL_STYLE) & WS_GROUP))
            break;
        if (SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
            SendMessageA(h, BM_SETCHECK, h == hButton ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}
