// The tracking loop of a skinned popup menu.
#include "menu/SkinMenuLoop.h"

int RunSkinMenuLoop(const int& done, bool systemMenu, const std::function<void()>& closePopup)
{
    int result = 1;
    while (!done)
    {
        MSG msg;
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1)
        {
            // The program is ending (or the queue is gone): leave the menu and hand the quit on.
            PostQuitMessage(got == 0 ? static_cast<int>(msg.wParam) : 0);
            return 0;
        }
        if (systemMenu && (msg.message == WM_NCLBUTTONDOWN || msg.message == WM_NCLBUTTONDBLCLK))
        {
            if (closePopup)
                closePopup();
            DispatchMessageA(&msg);
            return 0;
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
            return 0;
        DispatchMessageA(&msg);
        if (msg.message == WM_SKINMENU_ENDED)
            break;
    }
    return result;
}
