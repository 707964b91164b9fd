/*
 * Holds the process's single store of kept drawing objects and the helpers that make and free the
 * memory DCs it keeps; Release empties every store at once.
 */
#include "KeptDrawings.h"

KeptDrawings& KeptDrawings::Get()
{
    static KeptDrawings kept;
    return kept;
}

void KeptDrawings::Release()
{
    stretchedBitmaps.Release();
    skinBitmaps.Release();
    fadedBackgrounds.Release();
    bandScratches.Release();
    borderScratch.Release();
}

HDC MakeMemoryDC(int cx, int cy)
{
    // The screen DC is borrowed only so the bitmap and DC match it, and is given back at once.
    HDC hScreen = GetDC(nullptr);
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, cx, cy);
    HDC hMemory = CreateCompatibleDC(hScreen);
    ReleaseDC(nullptr, hScreen);
    if (hBitmap && hMemory) {
        SelectObject(hMemory, hBitmap);
        return hMemory;
    }
    // On a partial failure, whichever of the two objects was made is deleted, so nothing is left
    // behind.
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
