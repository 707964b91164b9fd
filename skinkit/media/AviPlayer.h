// Video for Windows, loaded by name: opens an AVI file's first video stream and draws its frames.
#pragma once

#include <windows.h>
#include <vfw.h>

class AviPlayer
{
public:
    // Loads the two modules and looks up their entry points; initialises the AVI file library.
    AviPlayer();
    virtual ~AviPlayer();
    AviPlayer(const AviPlayer&) = delete;
    AviPlayer& operator=(const AviPlayer&) = delete;

    // Both modules loaded and every entry point found.
    bool IsUsable() const;
    // Opens the file and its first video stream; anything open before is closed first.
    BOOL Open(const char* path);
    // Releases the stream and the file.
    void Close();
    bool IsOpen() const { return m_stream != nullptr; }
    // Frames in the stream; -1 when nothing is open.
    LONG GetLength() const;
    // rate / scale in whole numbers (0 for a zero scale).
    int GetFramesPerSecond() const;
    // Milliseconds between frames: 1000 / frames per second, or from rate and scale themselves
    // below one frame per second; 1000 when the rate is 0.
    DWORD GetFrameInterval() const;
    int FrameWidth() const { return static_cast<int>(m_info.dwWidth); }
    int FrameHeight() const { return static_cast<int>(m_info.dwHeight); }
    // Draws the frame at the DC's (0, 0) in the frame's own size; false when nothing is open or
    // the frame can't be decoded.
    BOOL DrawFrame(HDC dc, int frame);

private:
    using FileInitFn = void(WINAPI*)();
    using FileExitFn = void(WINAPI*)();
    using FileOpenFn = HRESULT(WINAPI*)(PAVIFILE*, LPCSTR, UINT, LPCLSID);
    using FileInfoFn = HRESULT(WINAPI*)(PAVIFILE, LPAVIFILEINFOA, LONG);
    using FileGetStreamFn = HRESULT(WINAPI*)(PAVIFILE, PAVISTREAM*, DWORD, LONG);
    using GetFrameOpenFn = PGETFRAME(WINAPI*)(PAVISTREAM, LPBITMAPINFOHEADER);
    using GetFrameFn = LPVOID(WINAPI*)(PGETFRAME, LONG);
    using GetFrameCloseFn = HRESULT(WINAPI*)(PGETFRAME);
    using StreamStartFn = LONG(WINAPI*)(PAVISTREAM);
    using FileReleaseFn = ULONG(WINAPI*)(PAVIFILE);
    using StreamReleaseFn = ULONG(WINAPI*)(PAVISTREAM);
    using StreamReadFormatFn = HRESULT(WINAPI*)(PAVISTREAM, LONG, LPVOID, LPLONG);
    using StreamLengthFn = LONG(WINAPI*)(PAVISTREAM);
    using DrawDibOpenFn = HDRAWDIB(WINAPI*)();
    using DrawDibCloseFn = BOOL(WINAPI*)(HDRAWDIB);
    using DrawDibDrawFn = BOOL(WINAPI*)(HDRAWDIB, HDC, int, int, int, int, LPBITMAPINFOHEADER, LPVOID, int, int,
                                        int, int, UINT);

    PAVISTREAM m_stream;
    PAVIFILE m_file;
    AVIFILEINFOA m_info;
    HMODULE m_aviFile;
    HMODULE m_videoForWindows;
    HDRAWDIB m_drawDib;  // opened at the first frame, closed with the player

    FileInitFn m_fileInit;
    FileExitFn m_fileExit;
    FileOpenFn m_fileOpen;
    FileInfoFn m_fileInfo;
    FileGetStreamFn m_fileGetStream;
    GetFrameOpenFn m_getFrameOpen;
    GetFrameFn m_getFrame;
    GetFrameCloseFn m_getFrameClose;
    StreamStartFn m_streamStart;
    FileReleaseFn m_fileRelease;
    StreamReleaseFn m_streamRelease;
    StreamReadFormatFn m_streamReadFormat;
    StreamLengthFn m_streamLength;
    DrawDibOpenFn m_drawDibOpen;
    DrawDibCloseFn m_drawDibClose;
    DrawDibDrawFn m_drawDibDraw;
};

// Where a packed DIB's pixels start: after the header, the colour masks of a BI_BITFIELDS
// header and the colour table.
const BYTE* PackedDibBits(const BITMAPINFOHEADER* header);
