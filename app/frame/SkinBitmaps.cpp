#include "SkinBitmaps.h"

#include "KeptDrawings.h"
#include "Module.h"

namespace {

// The stretched copy stays selected into its DC for good: making and freeing a DC for every
// copy would cost more than the copy.
HDC StretchOnce(HBITMAP hBitmap, int cx, int cy)
{
    BITMAP info = {};
    if (!GetObjectA(hBitmap, sizeof info, &info))
        return nullptr;
    HDC hSource = CreateCompatibleDC(nullptr);
    if (!hSource)
        return nullptr;
    HDC hTarget = MakeMemoryDC(cx, cy);
    if (hTarget) {
        HGDIOBJ hOldSource = SelectObject(hSource, hBitmap);
        SetStretchBltMode(hTarget, HALFTONE);
        SetBrushOrgEx(hTarget, 0, 0, nullptr);
        StretchBlt(hTarget, 0, 0, cx, cy, hSource, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        SelectObject(hSource, hOldSource);
    }
    DeleteDC(hSource);
    return hTarget;
}

} // namespace

HBITMAP SharedSkinBitmap(UINT nID)
{
    if (nID == 0)
        return nullptr;
    HINSTANCE hInstance = AfxGetResourceHandle();
    return KeptDrawings::Get().skinBitmaps.Find({hInstance, nID}, [&] {
        return LoadBitmapA(hInstance, MAKEINTRESOURCEA(nID));
    });
}

HDC SharedStretchedDC(HBITMAP hBitmap, int cx, int cy)
{
    if (!hBitmap || cx <= 0 || cy <= 0)
        return nullptr;
    return KeptDrawings::Get().stretchedBitmaps.Find({hBitmap, cx, cy}, [&] {
        return StretchOnce(hBitmap, cx, cy);
    });
}
