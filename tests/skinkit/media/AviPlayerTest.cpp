// The AVI player on files written by the test: 8-bit, 24-bit and RLE8 frames drawn with their
// true colours (also at the corners, where pixels drawn from the colour table would show), a
// failed frame reported as such, and a closed file that can be deleted.
#include "media/AviPlayer.h"

#include "harness/AviWriter.h"
#include "harness/DibCanvas.h"

#include "TempDir.h"

#include <gtest/gtest.h>

using skintest::AviClip;
using skintest::AviFrameFormat;
using skintest::DibCanvas;

namespace {

// One colour per frame; frame n is expected to show clip.frames[n].
const COLORREF kRed = RGB(0xC0, 0x20, 0x10);
const COLORREF kGreen = RGB(0x10, 0xB0, 0x30);
const COLORREF kBlue = RGB(0x18, 0x28, 0xE0);

// Three single-colour frames, which the tests below read as 16 by 12 pixels at 10 frames a second;
// only the frame format differs between callers.
AviClip ClipOf(AviFrameFormat format)
{
    return AviClip{format, 16, 12, 10, 1, {kRed, kGreen, kBlue}};
}

struct FormatCase
{
    // Used by the name generator at the instantiation to name each case.
    const char* name;
    AviFrameFormat format;
};

class AviPlayerFormats : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(AviPlayerFormats, DrawsEachFrameInItsColour)
{
    testsupport::TempDir folder;
    const std::string path = folder.file("clip.avi");
    const AviClip clip = ClipOf(GetParam().format);
    ASSERT_TRUE(skintest::WriteAvi(path, clip));

    AviPlayer player;
    ASSERT_TRUE(player.IsUsable());
    ASSERT_TRUE(player.Open(path.c_str()));
    EXPECT_EQ(3, player.GetLength());
    EXPECT_EQ(10, player.GetFramesPerSecond());
    EXPECT_EQ(100u, player.GetFrameInterval());
    EXPECT_EQ(16, player.FrameWidth());
    EXPECT_EQ(12, player.FrameHeight());

    for (int frame = 0; frame < 3; ++frame)
    {
        // A white canvas, so a frame pixel that was not drawn shows as white instead of the
        // frame's colour.
        DibCanvas canvas(16, 12, RGB(255, 255, 255));
        ASSERT_TRUE(player.DrawFrame(canvas.Dc(), frame)) << "frame " << frame;
        // The centre and all four corners.
        const POINT probes[] = {{8, 6}, {0, 0}, {15, 0}, {0, 11}, {15, 11}};
        for (const POINT& probe : probes)
        {
            EXPECT_EQ(clip.frames[frame], canvas.At(probe.x, probe.y))
                << "frame " << frame << " at (" << probe.x << ", " << probe.y << ")";
        }
    }
}

// Runs DrawsEachFrameInItsColour once for each of the three frame formats, each run named after
// FormatCase::name.
INSTANTIATE_TEST_SUITE_P(Formats, AviPlayerFormats,
                         ::testing::Values(FormatCase{"Palette8", AviFrameFormat::Palette8},
                                           FormatCase{"Rgb24", AviFrameFormat::Rgb24},
                                           FormatCase{"Rle8", AviFrameFormat::Rle8}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST(AviPlayer, FailsWithoutAFileAFrameOrAVideo)
{
    testsupport::TempDir folder;
    AviPlayer player;
    DibCanvas canvas(16, 12);
    // With no file open, drawing fails and the length is -1.
    EXPECT_FALSE(player.DrawFrame(canvas.Dc(), 0)) << "nothing open";
    EXPECT_EQ(-1, player.GetLength());
    EXPECT_FALSE(player.Open(folder.file("missing.avi").c_str()));

    // A file with an .avi name but no AVI content must fail to open and leave the player closed.
    const std::string text = folder.file("text.avi");
    FILE* file = std::fopen(text.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fputs("not a movie at all", file);
    std::fclose(file);
    EXPECT_FALSE(player.Open(text.c_str()));
    EXPECT_FALSE(player.IsOpen());

    const std::string path = folder.file("clip.avi");
    ASSERT_TRUE(skintest::WriteAvi(path, ClipOf(AviFrameFormat::Rgb24)));
    ASSERT_TRUE(player.Open(path.c_str()));
    // The clip has frames 0 to 2, so 3 is the first index past the end while 2 still draws.
    EXPECT_FALSE(player.DrawFrame(canvas.Dc(), 3)) << "past the last frame";
    EXPECT_FALSE(player.DrawFrame(canvas.Dc(), 100000));
    EXPECT_TRUE(player.DrawFrame(canvas.Dc(), 2));
}

TEST(AviPlayer, ClosingLetsGoOfTheFile)
{
    testsupport::TempDir folder;
    const std::string path = folder.file("clip.avi");
    ASSERT_TRUE(skintest::WriteAvi(path, ClipOf(AviFrameFormat::Palette8)));
    AviPlayer player;
    ASSERT_TRUE(player.Open(path.c_str()));
    DibCanvas canvas(16, 12);
    ASSERT_TRUE(player.DrawFrame(canvas.Dc(), 0));
    // After Close the length is -1 again, and Windows lets the file be deleted, so no handle to it
    // is left open.
    player.Close();
    EXPECT_EQ(-1, player.GetLength());
    EXPECT_TRUE(DeleteFileA(path.c_str())) << "error " << GetLastError();
}

// (Wine's file reader stops the program on a stream whose rate is 0, so that case is not here.)
TEST(AviPlayer, IntervalForFastAndSlowRates)
{
    struct Case
    {
        DWORD rate, scale, interval;
    };
    // Rate over scale is frames per second and the last field is the expected interval in
    // milliseconds; 1/2 is one frame every two seconds, so 2000 ms.
    const Case cases[] = {{15, 1, 66}, {30000, 1001, 34}, {1, 2, 2000}};
    testsupport::TempDir folder;
    for (const Case& c : cases)
    {
        AviClip clip = ClipOf(AviFrameFormat::Rgb24);
        clip.rate = c.rate;
        clip.scale = c.scale;
        // Each case writes over the same file, which the previous case's player closed at the end
        // of its pass.
        const std::string path = folder.file("rate.avi");
        ASSERT_TRUE(skintest::WriteAvi(path, clip));
        AviPlayer player;
        if (!player.Open(path.c_str()))
        {
            // A failure to open is recorded without ending the test, so the remaining rates are
            // still checked.
            ADD_FAILURE() << "rate " << c.rate << " scale " << c.scale << " did not open";
            continue;
        }
        EXPECT_EQ(c.interval, player.GetFrameInterval()) << "rate " << c.rate << " scale " << c.scale;
        player.Close();
    }
}

} // namespace
