#include "SkinBitmaps.h"

#include "Module.h"

#include <map>
#include <mutex>
#include <tuple>

namespace {

std::mutex s_mutex;

std::map<std::pair<HINSTANCE, UINT>, HBITMAP>& Loaded()
{
    static auto* map = new std::map<std::pair<HINSTANCE, UINT>, HBITMAP>;
    return *map;
}

std::map<std::tuple<HBITMAP, int, int>, HDC>& Stretched()
{
    static auto* map = new std::map<std::tuple<HBITMAP, int, int>, HDC>;
    return *map;
}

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

HDC MakeMemoryDC(int cx, int cy)
{
    HDC hScreen = GetDC(nullptr);
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, cx, cy);
    HDC hMemory = CreateCompatibleDC(hScreen);
    ReleaseDC(nullptr, hScreen);
    if (hBitmap && hMemory) {
        SelectObject(hMemory, hBitmap);
        return hMemory;
    }
    if (hMemory)
        DeleteDC(hMemory);
    if (hBitmap)
        DeleteObject(hBitmap);
    return nullptr;
}

void FreeMemoryDC(HDC hDC)
{
    if (!hDC)
        return;
    HGDIOBJ hBitmap = GetCurrentObject(hDC, OBJ_BITMAP);
    DeleteDC(hDC);  // first, so that the bitmap is no longer selected
    DeleteObject(hBitmap);
}

HBITMAP SharedSkinBitmap(UINT nID)
{
    if (nID == 0)
        return nullptr;
    HINSTANCE hInstance = AfxGetResourceHandle();
    std::lock_guard<std::mutex> lock(s_mutex);
    auto it = Loaded().find({hInstance, nID});
    if (it == Loaded().end()) {
        HBITMAP hBitmap = LoadBitmapA(hInstance, MAKEINTRESOURCEA(nID));
        it = Loaded().emplace(std::make_pair(hInstance, nID), hBitmap).first;
    }
    return it->second;
}

HDC SharedStretchedDC(HBITMAP hBitmap, int cx, int cy)
{
    if (!hBitmap || cx <= 0 || cy <= 0)
        return nullptr;
    std::lock_guard<std::mutex> lock(s_mutex);
    auto it = Stretched().find({hBitmap, cx, cy});
    if (it == Stretched().end())
        it = Stretched().emplace(std::make_tuple(hBitmap, cx, cy), StretchOnce(hBitmap, cx, cy))
                 .first;
    return it->second;
}
