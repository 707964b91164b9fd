// The RIFF layout of a one-stream AVI file: hdrl (avih, strl with strh and strf), movi with one
// chunk per frame, and idx1 whose offsets count from the movi list's type.
#include "harness/AviWriter.h"

#include <cstdio>

namespace skintest {
namespace {

// This is a little-endian byte builder. Begin returns the position just after a placeholder size,
// and End patches that size. Nested chunks must be ended innermost first.
class Riff
{
public:
    void FourCC(const char* code) { bytes.insert(bytes.end(), code, code + 4); }
    void Dword(DWORD value)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
    }
    void Word(WORD value)
    {
        bytes.push_back(static_cast<BYTE>(value));
        bytes.push_back(static_cast<BYTE>(value >> 8));
    }
    // Starts a chunk or list; its size is filled in by End.
    size_t Begin(const char* code)
    {
        FourCC(code);
        Dword(0);
        return bytes.size();
    }
    void End(size_t start)
    {
        // The size counts only the body, not the 8-byte header. For example, Begin on an empty
        // buffer returns 8, and after 6 body bytes the size is 6. An odd size gets a zero pad byte
        // after the size is written, so the pad stays uncounted in that chunk.
        const DWORD size = static_cast<DWORD>(bytes.size() - start);
        for (int i = 0; i < 4; ++i)
            bytes[start - 4 + i] = static_cast<BYTE>(size >> (8 * i));
        if (size % 2 != 0)
            bytes.push_back(0);
    }

    std::vector<BYTE> bytes;
};

// Rows are rounded up to 4 bytes. For example, width 5 at 24 bits gives (120 + 31) / 32 * 4 = 16.
// RLE8 is treated as 8 bits here.
int RowStride(const AviClip& clip)
{
    const int bits = clip.format == AviFrameFormat::Rgb24 ? 24 : 8;
    return (clip.width * bits + 31) / 32 * 4;
}

// The frame's pixel data: palette index `index` (or the colour) everywhere.
std::vector<BYTE> FrameData(const AviClip& clip, size_t index)
{
    std::vector<BYTE> data;
    const int stride = RowStride(clip);
    if (clip.format == AviFrameFormat::Rgb24)
    {
        // Each pixel is written in DIB byte order: blue, green, red.
        const COLORREF colour = clip.frames[index];
        for (int y = 0; y < clip.height; ++y)
        {
            for (int x = 0; x < clip.width; ++x)
            {
                data.push_back(GetBValue(colour));
                data.push_back(GetGValue(colour));
                data.push_back(GetRValue(colour));
            }
            // This pads the row out to the stride. For width 5, 16 − 15 leaves one zero byte.
            data.resize(data.size() + (stride - clip.width * 3), 0);
        }
        return data;
    }
    // The palette index is the frame number, because strf writes one palette entry per frame in
    // frame order.
    const BYTE paletteIndex = static_cast<BYTE>(index);
    if (clip.format == AviFrameFormat::Palette8)
    {
        for (int y = 0; y < clip.height; ++y)
        {
            data.insert(data.end(), clip.width, paletteIndex);
            data.resize(data.size() + (stride - clip.width), 0);
        }
        return data;
    }
    // RLE8: encoded runs of at most 255 pixels, an end of line after each row, an end of bitmap.
    for (int y = 0; y < clip.height; ++y)
    {
        // Each encoded run is a (count, index) pair. For example, width 600 gives runs of 255, 255
        // and 90.
        for (int left = clip.width; left > 0; left -= 255)
        {
            data.push_back(static_cast<BYTE>(left > 255 ? 255 : left));
            data.push_back(paletteIndex);
        }
        // The escape (0, 0) ends a line and (0, 1) ends the bitmap, so the final row gets the end
        // of bitmap instead.
        data.push_back(0);
        data.push_back(y + 1 < clip.height ? 0 : 1);
    }
    return data;
}

} // namespace

std::vector<BYTE> BuildAvi(const AviClip& clip)
{
    const bool palette = clip.format != AviFrameFormat::Rgb24;
    const DWORD frameCount = static_cast<DWORD>(clip.frames.size());
    // This is the uncompressed size, stride × height, even for RLE8. The real chunk sizes go into
    // idx1.
    const DWORD frameBytes = static_cast<DWORD>(RowStride(clip) * clip.height);
    // "00dc" tags compressed frames and "00db" tags uncompressed DIB frames.
    const char* chunkId = clip.format == AviFrameFormat::Rle8 ? "00dc" : "00db";

    Riff riff;
    const size_t file = riff.Begin("RIFF");
    riff.FourCC("AVI ");
    const size_t hdrl = riff.Begin("LIST");
    riff.FourCC("hdrl");

    const size_t avih = riff.Begin("avih");
    // This is microseconds per frame, computed in 64 bits; a rate of 0 gives 0. For example, rate
    // 25 and scale 1 give 40000.
    riff.Dword(clip.rate != 0 ? static_cast<DWORD>(1000000ull * clip.scale / clip.rate) : 0);
    riff.Dword(0);           // max bytes per second
    riff.Dword(0);           // padding granularity
    riff.Dword(0x10);        // AVIF_HASINDEX
    riff.Dword(frameCount);
    riff.Dword(0);           // initial frames
    riff.Dword(1);           // streams
    riff.Dword(frameBytes);  // suggested buffer size
    riff.Dword(clip.width);
    riff.Dword(clip.height);
    for (int i = 0; i < 4; ++i)
        riff.Dword(0);
    riff.End(avih);

    const size_t strl = riff.Begin("LIST");
    riff.FourCC("strl");
    const size_t strh = riff.Begin("strh");
    riff.FourCC("vids");
    if (clip.format == AviFrameFormat::Rle8)
        riff.FourCC("mrle");
    else
        riff.FourCC("DIB ");
    riff.Dword(0);  // flags
    riff.Word(0);   // priority
    riff.Word(0);   // language
    riff.Dword(0);  // initial frames
    riff.Dword(clip.scale);
    riff.Dword(clip.rate);
    riff.Dword(0);  // start
    riff.Dword(frameCount);
    riff.Dword(frameBytes);
    riff.Dword(0xFFFFFFFF);  // quality
    riff.Dword(0);           // sample size
    // The frame rectangle is written as four WORDs: left 0, top 0, then width and height.
    riff.Word(0);
    riff.Word(0);
    riff.Word(static_cast<WORD>(clip.width));
    riff.Word(static_cast<WORD>(clip.height));
    riff.End(strh);

    const size_t strf = riff.Begin("strf");
    // This is a 40-byte BITMAPINFOHEADER. Its positive height declares bottom-up rows, which makes
    // no difference for single-colour frames.
    riff.Dword(40);
    riff.Dword(clip.width);
    riff.Dword(clip.height);
    riff.Word(1);
    riff.Word(palette ? 8 : 24);
    riff.Dword(clip.format == AviFrameFormat::Rle8 ? BI_RLE8 : BI_RGB);
    riff.Dword(frameBytes);
    riff.Dword(0);
    riff.Dword(0);
    // The colours-used count matches the per-frame palette entries written below.
    riff.Dword(palette ? frameCount : 0);  // colours used
    riff.Dword(0);                         // colours important
    if (palette)
    {
        for (COLORREF colour : clip.frames)
        {
            // Palette entries are in RGBQUAD order: blue, green, red, then a zero.
            riff.bytes.push_back(GetBValue(colour));
            riff.bytes.push_back(GetGValue(colour));
            riff.bytes.push_back(GetRValue(colour));
            riff.bytes.push_back(0);
        }
    }
    riff.End(strf);
    riff.End(strl);
    riff.End(hdrl);

    const size_t movi = riff.Begin("LIST");
    // This position is taken before "movi" is written, so idx1 offsets count from the list type.
    // The first frame chunk sits at offset 4.
    const size_t moviType = riff.bytes.size();
    riff.FourCC("movi");
    std::vector<DWORD> offsets;
    std::vector<DWORD> sizes;
    for (size_t i = 0; i < clip.frames.size(); ++i)
    {
        const std::vector<BYTE> data = FrameData(clip, i);
        // The offset is recorded before Begin, so it points at the chunk's id. The size excludes
        // any pad byte.
        offsets.push_back(static_cast<DWORD>(riff.bytes.size() - moviType));
        sizes.push_back(static_cast<DWORD>(data.size()));
        const size_t chunk = riff.Begin(chunkId);
        riff.bytes.insert(riff.bytes.end(), data.begin(), data.end());
        riff.End(chunk);
    }
    riff.End(movi);

    const size_t idx1 = riff.Begin("idx1");
    for (size_t i = 0; i < offsets.size(); ++i)
    {
        riff.FourCC(chunkId);
        // Each index entry takes 16 bytes: the id, the flags, the offset and the size.
        riff.Dword(0x10);  // AVIIF_KEYFRAME
        riff.Dword(offsets[i]);
        riff.Dword(sizes[i]);
    }
    riff.End(idx1);
    // The RIFF chunk is closed last so that its size covers every chunk above.
    riff.End(file);
    return riff.bytes;
}

bool WriteAvi(const std::string& path, const AviClip& clip)
{
    const std::vector<BYTE> bytes = BuildAvi(clip);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    // Success requires that every byte was written and flushed. The result of fclose is not
    // checked.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    std::fclose(file);
    return written;
}

} // namespace skintest
