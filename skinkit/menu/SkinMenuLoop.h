// The message loop that runs while a skinned popup menu is tracked, and the private messages
// the popups exchange with their owner and with each other.
#pragma once

#include <windows.h>

#include <functional>

enum SkinMenuMessage : UINT
{
    WM_SKINMENU_LCLICKOUTSIDE = 6024,  // to the owner of a mode-0 menu; lParam = screen point
    WM_SKINMENU_RCLICKOUTSIDE = 6025,
    WM_SKINMENU_MOUSEOUTSIDE = 6026,
    WM_SKINMENU_ENDED = 6027,          // to the owner: the menu has ended
    WM_SKINMENU_CLOSESUBMENU = 6032,   // to a parent popup
    WM_SKINMENU_COMMAND = 6033,        // up to the top-level popup; wParam = command id
    WM_SKINMENU_KEY = 6036             // a key or menu character left to the owner, or handled by the popup
};

// Gets and dispatches this thread's messages until `done` is set or the menu ends; 1 when it
// ended that way, 0 when Escape, a click on a frame (system menu only) or the end of the
// program ended it. `closePopup` hides the menu before the frame click is dispatched.
//
// A WM_QUIT (or a failing GetMessage) ends the menu as well: the quit is posted again so that
// the program's own loop still sees it and the program can end.
int RunSkinMenuLoop(const int& done, bool systemMenu, const std::function<void()>& closePopup);
