// A window's pixels read back through a 32-bit top-down DIB section, so that tests assert what
// a window really painted.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class Pixels
{
public:
    Pixels() : m_width(0), m_height(0) {}
    Pixels(int width, int height, std::vector<uint32_t> bits)
        : m_width(width), m_height(height), m_bits(std::move(bits)) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_bits.empty(); }
    // The colour at (x, y) as a COLORREF (0x00BBGGRR); CLR_INVALID outside the picture.
    COLORREF At(int x, int y) const;
    // How many pixels of row y have the colour.
    int CountInRow(int y, COLORREF colour) const;
    // How many pixels of the rectangle have the colour.
    int CountIn(const RECT& rect, COLORREF colour) const;
    // Whether any pixel of row y differs from `background`.
    bool RowHasOtherThan(int y, COLORREF background) const;

private:
    int m_width;
    int m_height;
    std::vector<uint32_t> m_bits;  // 0x00RRGGBB, top row first
};

// The client area as the window paints it into a memory device context (WM_PRINTCLIENT through
// PrintWindow); the window must be visible.
Pixels CapturePrinted(HWND hWnd);
// The client area as it is on the window's surface (copied from the window's device context),
// children included; the window must be visible and painted.
Pixels CaptureClient(HWND hWnd);
// A rectangle of the screen as it is shown now (any process's windows).
Pixels CaptureScreen(const RECT& rect);
// What `draw` paints into a fresh 32-bit DC of the size (a DIB section, white at first).
Pixels PaintWith(int width, int height, const std::function<void(HDC)>& draw);
// Writes the pixels as a 24-bit .bmp file for a person to look at; false when it can't.
bool WriteBmp(const Pixels& pixels, const std::string& path);

} // namespace testsupport
