// The custom scroll bars hand each part of a bar to this drawer, which paints it from the
// skin's ScrollBar object.
#pragma once

#include <windows.h>

// The record the scroll bars fill for the drawer (48 bytes).
struct CustomSBCustomDraw
{
    NMHDR hdr;          // window, control id, code kCustomSBNotifyCode
    DWORD dwDrawStage;  // kCustomSBPrePaint, kCustomSBPostPaint or kCustomSBItemPrePaint
    HDC hdc;
    RECT rc;            // the part's rectangle
    UINT uItem;         // the part (CustomSBPart)
    UINT uState;        // kCustomSBStatePressed, ...Hot, ...Disabled or ...Normal
    int nBar;           // SB_HORZ, SB_VERT, 3 the corner
};
static_assert(sizeof(CustomSBCustomDraw) == 48, "the custom-draw record is 48 bytes");

const UINT kCustomSBNotifyCode = 0xFFFFF001;  // -4095
const DWORD kCustomSBPrePaint = 1;
const DWORD kCustomSBPostPaint = 2;
const DWORD kCustomSBItemPrePaint = 0x10001;
const UINT kCustomSBStatePressed = 1;
const UINT kCustomSBStateDisabled = 4;
const UINT kCustomSBStateNormal = 0x20;
const UINT kCustomSBStateHot = 0x40;
const int kCustomSBCornerBar = 3;
const int kCustomSBNoDrawBar = -2;

// The drawer's answer when it painted the part (or takes the whole bar at the pre-paint stage).
const LRESULT kCustomSBSkipDefault = 4;

// 4 when the part was painted here (or at the pre-paint stage, or for bar -2); 0 to let the
// scroll bar draw it its default way.
LRESULT SkinScrollBarCustomDraw(UINT nControlId, CustomSBCustomDraw* pDraw);
