// Writes small AVI files for the player's tests: one video stream of solid-colour frames,
// uncompressed 8-bit (with a palette), uncompressed 24-bit or RLE8, every frame a key frame and
// an index at the end.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace skintest {

enum class AviFrameFormat
{
    Palette8,  // BI_RGB, 8 bits per pixel, one palette entry per frame colour
    Rgb24,     // BI_RGB, 24 bits per pixel
    Rle8       // BI_RLE8, one palette entry per frame colour
};

struct AviClip
{
    AviFrameFormat format;
    int width;
    int height;
    DWORD rate;   // frames per second are rate / scale
    DWORD scale;
    std::vector<COLORREF> frames;  // frame i is filled with frames[i]
};

// The whole file's bytes.
std::vector<BYTE> BuildAvi(const AviClip& clip);
// Writes the file; whether every byte was written.
bool WriteAvi(const std::string& path, const AviClip& clip);

} // namespace skintest
