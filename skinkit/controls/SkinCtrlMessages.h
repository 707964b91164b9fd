// The private messages between a control handler, its control and the skinned parent (the
// parent's own are in window/SkinWnd.h).
#pragma once

#include <windows.h>

enum SkinCtrlMessage : UINT
{
    WM_SKIN_LEAVEUNSKINNED = 0x83E8,   // to the parent before attaching: wParam id, lParam control;
                                       // a nonzero answer leaves the control unskinned
    WM_SKIN_PAINTBACKGROUND = 0x1795,  // to the background owner: paint into wParam (a DC) what lies
                                       // under the control lParam
    WM_SKIN_RECORDFONT = 0x1796,       // posted to the control: record its font before skinning
    WM_SKIN_INSTALLSCROLLBARS = 0x178D,
    WM_SKIN_SETUPCONTROL = 0x178E,     // to the control once its handler holds it (and again with a
                                       // new skin): list views, tree views and month calendars take
                                       // the skin's colours, a scroll bar's handler takes its state
    WM_SKIN_SYNCSCROLLBARS = 0x179A
};
