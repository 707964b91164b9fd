// Chinese text on this system's screens: the dialogs' face "宋体" and the system's message font
// (message boxes, their "确定" button) draw two different Chinese characters as two different
// glyphs, neither blank nor the one empty box a font without such characters draws for all.
#include "Files.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

// "确" and "定" in code page 936.
const char kQue[] = "\xC8\xB7";
const char kDing[] = "\xB6\xA8";

struct ChineseFont
{
    const char* name;
    LOGFONTA font;
};

// "宋体" 9 pt, GB2312, as the dialog templates ask for it.
LOGFONTA SongTi()
{
    LOGFONTA font = {};
    HDC hScreen = GetDC(nullptr);
    font.lfHeight = -MulDiv(9, GetDeviceCaps(hScreen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, hScreen);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = GB2312_CHARSET;
    lstrcpyA(font.lfFaceName, "\xCB\xCE\xCC\xE5");
    return font;
}

LOGFONTA MessageFont()
{
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    EXPECT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    return metrics.lfMessageFont;
}

struct Glyph
{
    Pixels pixels;
    std::string face;  // the face the system drew it with
};

Glyph Draw(const LOGFONTA& logFont, const char* character)
{
    HFONT hFont = CreateFontIndirectA(&logFont);
    Glyph glyph;
    glyph.pixels = PaintWith(48, 48, [&](HDC hdc) {
        HGDIOBJ hOld = SelectObject(hdc, hFont);
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, RGB(0, 0, 0));
        TextOutA(hdc, 8, 8, character, lstrlenA(character));
        char face[LF_FACESIZE] = "";
        GetTextFaceA(hdc, sizeof face, face);
        glyph.face = face;
        SelectObject(hdc, hOld);
    });
    DeleteObject(hFont);
    return glyph;
}

int InkCount(const Pixels& pixels)
{
    int count = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        count += pixels.Width() - pixels.CountInRow(y, RGB(255, 255, 255));
    return count;
}

int DifferingPixels(const Pixels& a, const Pixels& b)
{
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x)
            count += a.At(x, y) != b.At(x, y);
    }
    return count;
}

} // namespace

TEST(ChineseGlyphs, TwoCharactersComeOutAsTwoGlyphs)
{
    const ChineseFont fonts[] = {{"songti", SongTi()}, {"message-font", MessageFont()}};
    for (const ChineseFont& font : fonts) {
        SCOPED_TRACE(font.name);
        const Glyph que = Draw(font.font, kQue);
        const Glyph ding = Draw(font.font, kDing);
        // For a person to look at, not compared.
        WriteBmp(que.pixels, WindowsPath(SCREENSHOT_DIR) + "\\glyph-" + font.name + "-que.bmp");
        WriteBmp(ding.pixels, WindowsPath(SCREENSHOT_DIR) + "\\glyph-" + font.name + "-ding.bmp");
        EXPECT_GT(InkCount(que.pixels), 0) << "blank, drawn with " << que.face;
        EXPECT_GT(InkCount(ding.pixels), 0) << "blank, drawn with " << ding.face;
        EXPECT_GT(DifferingPixels(que.pixels, ding.pixels), 10) << "one glyph for both, drawn with " << que.face;
    }
}
