// Video for Windows loaded by name, so that a system without it only leaves the animation
// control unskinned.
#include "media/AviPlayer.h"

#include <cstring>

namespace {

// Looks up an entry point by name and casts it to the member's pointer type; a module that failed
// to load, or a name it lacks, leaves the pointer null, which IsUsable then reports.
template <typename Fn>
void Find(HMODULE module, const char* name, Fn& entry)
{
    entry = module != nullptr ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                              : nullptr;
}

} // namespace

// Worked example: an 8-bit header of 40 bytes with biClrUsed 0 has 256 colours, so the pixels
// start 40 + 256 * 4 = 1064 bytes in; a 16-bit BI_BITFIELDS one gets 3 mask entries, 40 + 12 = 52.
// Longer headers already hold the masks, so nothing is added for them.
const BYTE* PackedDibBits(const BITMAPINFOHEADER* header)
{
    DWORD colours = header->biClrUsed;
    if (colours == 0 && header->biBitCount <= 8)
        colours = 1u << header->biBitCount;
    if (header->biCompression == BI_BITFIELDS && header->biSize == sizeof(BITMAPINFOHEADER))
        colours += 3;
    return reinterpret_cast<const BYTE*>(header) + header->biSize + colours * sizeof(RGBQUAD);
}

AviPlayer::AviPlayer()
    : m_stream(nullptr), m_file(nullptr), m_info(), m_aviFile(LoadLibraryA("avifil32.dll")),
      m_videoForWindows(LoadLibraryA("msvfw32.dll")), m_drawDib(nullptr)
{
    Find(m_aviFile, "AVIFileInit", m_fileInit);
    Find(m_aviFile, "AVIFileExit", m_fileExit);
    Find(m_aviFile, "AVIFileOpenA", m_fileOpen);
    Find(m_aviFile, "AVIFileInfoA", m_fileInfo);
    Find(m_aviFile, "AVIFileGetStream", m_fileGetStream);
    Find(m_aviFile, "AVIStreamGetFrameOpen", m_getFrameOpen);
    Find(m_aviFile, "AVIStreamGetFrame", m_getFrame);
    Find(m_aviFile, "AVIStreamGetFrameClose", m_getFrameClose);
    Find(m_aviFile, "AVIStreamStart", m_streamStart);
    Find(m_aviFile, "AVIFileRelease", m_fileRelease);
    Find(m_aviFile, "AVIStreamRelease", m_streamRelease);
    Find(m_aviFile, "AVIStreamReadFormat", m_streamReadFormat);
    Find(m_aviFile, "AVIStreamLength", m_streamLength);
    Find(m_videoForWindows, "DrawDibOpen", m_drawDibOpen);
    Find(m_videoForWindows, "DrawDibClose", m_drawDibClose);
    Find(m_videoForWindows, "DrawDibDraw", m_drawDibDraw);
    // The AVI file library is initialised only when its entry was found; the destructor's matching
    // exit is guarded the same way.
    if (m_fileInit != nullptr)
        m_fileInit();
}

AviPlayer::~AviPlayer()
{
    // Stream and file are released, and the DrawDib handle closed, before AVIFileExit and before
    // the modules are freed, since every pointer called here lives in those modules.
    Close();
    if (m_drawDib != nullptr)
        m_drawDibClose(m_drawDib);
    if (m_fileExit != nullptr)
        m_fileExit();
    if (m_aviFile != nullptr)
        FreeLibrary(m_aviFile);
    if (m_videoForWindows != nullptr)
        FreeLibrary(m_videoForWindows);
}

bool AviPlayer::IsUsable() const
{
    return m_aviFile != nullptr && m_videoForWindows != nullptr && m_fileInit != nullptr && m_fileExit != nullptr &&
           m_fileOpen != nullptr && m_fileInfo != nullptr && m_fileGetStream != nullptr &&
           m_getFrameOpen != nullptr && m_getFrame != nullptr && m_getFrameClose != nullptr &&
           m_streamStart != nullptr && m_fileRelease != nullptr && m_streamRelease != nullptr &&
           m_streamLength != nullptr && m_drawDibOpen != nullptr && m_drawDibClose != nullptr &&
           m_drawDibDraw != nullptr;
}

BOOL AviPlayer::Open(const char* path)
{
    Close();
    if (!IsUsable() || path == nullptr)
        return FALSE;
    // A failing open may leave m_file set; it is reset so Close does not release it.
    if (m_fileOpen(&m_file, path, OF_READ | OF_SHARE_DENY_WRITE, nullptr) != 0)
    {
        m_file = nullptr;
        return FALSE;
    }
    std::memset(&m_info, 0, sizeof(m_info));
    // The info is zeroed first so a failed read leaves no stale size or rate; the stream asked for
    // is video stream 0, the first one.
    if (m_fileInfo(m_file, &m_info, sizeof(m_info)) != 0 ||
        m_fileGetStream(m_file, &m_stream, streamtypeVIDEO, 0) != 0)
    {
        m_stream = nullptr;
        Close();
        return FALSE;
    }
    return TRUE;
}

void AviPlayer::Close()
{
    if (m_stream != nullptr)
        m_streamRelease(m_stream);
    m_stream = nullptr;
    if (m_file != nullptr)
        m_fileRelease(m_file);
    m_file = nullptr;
}

LONG AviPlayer::GetLength() const
{
    return m_stream != nullptr ? m_streamLength(m_stream) : -1;
}

int AviPlayer::GetFramesPerSecond() const
{
    // Integer division: rate 15 and scale 1 give 15, rate 1 and scale 2 give 0.
    return m_info.dwScale != 0 ? static_cast<int>(m_info.dwRate / m_info.dwScale) : 0;
}

DWORD AviPlayer::GetFrameInterval() const
{
    const int perSecond = GetFramesPerSecond();
    // Worked example: 15 frames per second gives 1000 / 15 = 66 ms; rate 1 with scale 2 gives 0
    // per second, so MulDiv(1000, 2, 1) = 2000 ms.
    if (perSecond > 0)
        return 1000 / perSecond;
    if (m_info.dwRate == 0 || m_info.dwScale == 0)
        return 1000;
    return static_cast<DWORD>(MulDiv(1000, static_cast<int>(m_info.dwScale), static_cast<int>(m_info.dwRate)));
}

BOOL AviPlayer::DrawFrame(HDC dc, int frame)
{
    if (m_stream == nullptr)
        return FALSE;
    // A frame getter is opened and closed on each call; the best display format is asked for
    // first, then the stream's default format.
    PGETFRAME getFrame = m_getFrameOpen(m_stream, reinterpret_cast<LPBITMAPINFOHEADER>(AVIGETFRAMEF_BESTDISPLAYFMT));
    if (getFrame == nullptr)
        getFrame = m_getFrameOpen(m_stream, nullptr);
    if (getFrame == nullptr)
        return FALSE;
    BOOL drawn = FALSE;
    // The frame number counts from the stream's start, so frame 0 is the stream's first sample.
    auto* header = static_cast<BITMAPINFOHEADER*>(m_getFrame(getFrame, m_streamStart(m_stream) + frame));
    // The DrawDib handle is opened once, at the first frame that decodes, and kept until the
    // destructor closes it.
    if (header != nullptr && m_drawDib == nullptr)
        m_drawDib = m_drawDibOpen();
    if (header != nullptr && m_drawDib != nullptr)
    {
        drawn = m_drawDibDraw(m_drawDib, dc, 0, 0, FrameWidth(), FrameHeight(), header,
                              const_cast<BYTE*>(PackedDibBits(header)), 0, 0, -1, -1, 0);
    }
    m_getFrameClose(getFrame);
    return drawn;
}
