// The service functions: version code, temporary names, resources, monitors, month-calendar
// buttons and a window's small icon.
#include "draw/SkinDraw.h"
#include "draw/SkinSystem.h"
#include "harness/DibCanvas.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <commctrl.h>

#include <cstring>
#include <vector>
#include <fstream>
#include <iterator>
#include <string>

// Each row feeds GetOsVersionCodeOf a hand-built OSVERSIONINFOA, so the mapping is checked without
// depending on the host. For example, Windows-platform 4.10 expects 3 and 4.90 expects 4, while
// 4.50 expects 2, the same code as 4.0. NT 5.2, 6.1 and 3.51 all expect 1.
TEST(GetOsVersionCode, TableOfVersions)
{
    const struct { DWORD platform, major, minor; int code; } cases[] = {
        {VER_PLATFORM_WIN32_WINDOWS, 3, 95, 0}, {VER_PLATFORM_WIN32_WINDOWS, 4, 0, 2},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 10, 3}, {VER_PLATFORM_WIN32_WINDOWS, 4, 90, 4},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 50, 2}, {VER_PLATFORM_WIN32_NT, 4, 0, 5},
        {VER_PLATFORM_WIN32_NT, 5, 0, 6},       {VER_PLATFORM_WIN32_NT, 5, 1, 7},
        {VER_PLATFORM_WIN32_NT, 5, 2, 1},       {VER_PLATFORM_WIN32_NT, 6, 1, 1},
        {VER_PLATFORM_WIN32_NT, 3, 51, 1}};
    for (const auto& c : cases)
    {
        // The structure is zero-initialised, so only the three fields the cases vary are set.
        // Every other member, including dwOSVersionInfoSize, stays zero.
        OSVERSIONINFOA version = {};
        version.dwPlatformId = c.platform;
        version.dwMajorVersion = c.major;
        version.dwMinorVersion = c.minor;
        EXPECT_EQ(c.code, GetOsVersionCodeOf(version)) << c.platform << " " << c.major << "." << c.minor;
    }
    // The live call is expected to give 1, the code the table gives for NT 6.1.
    EXPECT_EQ(1, GetOsVersionCode()) << "Wine reports NT 6.1";
}

// There are three calls, one without an extension and then "AVI" twice. Each name must lie in the
// temporary folder, start with "VK" and end in ".tmp", or ".tmp.AVI" when an extension is given.
TEST(MakeTempFileName, GivesAFreshNameReservedByItsPlaceholder)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::vector<std::string> placeholders;
    for (const char* extension : {static_cast<const char*>(nullptr), "AVI", "AVI"})
    {
        char name[MAX_PATH];
        ASSERT_TRUE(MakeTempFileName(name, "VK$$TEMP.AVI", "C:\\", extension));
        const std::string made = name;
        // A find result of 0 means the name begins with the whole temporary path. The path ends in
        // a separator, so cutting strlen(temp) characters leaves the bare file name.
        EXPECT_EQ(0u, made.find(temp)) << made;
        const std::string file = made.substr(std::strlen(temp));
        EXPECT_EQ(0u, file.find("VK")) << file;
        const std::string tail = extension ? ".tmp.AVI" : ".tmp";
        ASSERT_GT(file.size(), tail.size());
        EXPECT_EQ(tail, file.substr(file.size() - tail.size())) << file;
        // With an extension, the placeholder is the name without its last four characters ".AVI".
        // For example, "…\VKxxxx.tmp.AVI" gives "…\VKxxxx.tmp". That file must exist on disk.
        const std::string placeholder = extension ? made.substr(0, made.size() - 4) : made;
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(placeholder.c_str()))
            << "the placeholder keeps the name: " << placeholder;
        // The two "AVI" calls run while the earlier placeholders still exist. A repeat would
        // therefore mean a reserved name was handed out twice.
        for (const std::string& earlier : placeholders)
            EXPECT_NE(earlier, placeholder) << "a name still reserved is not handed out again";
        placeholders.push_back(placeholder);
    }
    // Only the placeholders are deleted. DeleteFileA succeeding also confirms each one still
    // exists at the end of the test.
    for (const std::string& placeholder : placeholders)
        EXPECT_TRUE(DeleteFileA(placeholder.c_str())) << placeholder;
}

// A return of 1 means success and 0 means failure. Resource 4711 of type 10 in the test executable
// is the one that exists.
TEST(ExtractResourceToFile, WritesTheBytesOrNothing)
{
    testsupport::TempDir dir;
    const std::string path = dir.file("blob.bin");
    ASSERT_EQ(1, ExtractResourceToFile(path.c_str(), GetModuleHandleA(nullptr), MAKEINTRESOURCEA(4711),
                                       MAKEINTRESOURCEA(10)));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the first six bytes are compared. They include an embedded NUL, so the expected string
    // is built with an explicit length.
    EXPECT_EQ(std::string("skin\0!", 6), bytes.substr(0, 6));

    // The missing resource must give 0 and leave no file behind.
    const std::string missing = dir.file("missing.bin");
    EXPECT_EQ(0, ExtractResourceToFile(missing.c_str(), GetModuleHandleA(nullptr), MAKEINTRESOURCEA(4712),
                                       MAKEINTRESOURCEA(10)));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(missing.c_str()));
    // The resource exists, but the path goes through folders that don't exist. Creating the file
    // fails and the call must return 0.
    const std::string badPath = dir.file("no\\such\\folder\\x.bin");
    EXPECT_EQ(0, ExtractResourceToFile(badPath.c_str(), GetModuleHandleA(nullptr), MAKEINTRESOURCEA(4711),
                                       MAKEINTRESOURCEA(10)));
}

// The last argument selects the rectangle: 0 gives the whole monitor and 1 gives its work area, as
// the comparisons below require.
TEST(MonitorRects, TheOneScreenAndItsWorkArea)
{
    RECT whole, work, ofPoint;
    EXPECT_TRUE(GetMonitorRect(GetDesktopWindow(), whole, 0));
    EXPECT_TRUE(GetMonitorRect(GetDesktopWindow(), work, 1));
    // The point (5000, 5000) is expected to resolve to the same monitor rectangle as the desktop
    // window.
    EXPECT_TRUE(GetMonitorRectOfPoint(5000, 5000, ofPoint, 0));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), whole.right - whole.left);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), whole.bottom - whole.top);
    EXPECT_TRUE(EqualRect(&whole, &ofPoint)) << "the nearest monitor of a far point";
    RECT area;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    EXPECT_TRUE(EqualRect(&area, &work));
}

TEST(GetMonthCalTitleButtons, FindsBothButtonsOnTheirSides)
{
    // This registers the month-calendar class, which must happen before the CreateWindowExA below.
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_DATE_CLASSES};
    InitCommonControlsEx(&init);
    HWND calendar = CreateWindowExA(0, MONTHCAL_CLASSA, "", WS_POPUP | WS_VISIBLE, 10, 10, 250, 200, nullptr,
                                    nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, calendar);
    RECT previous, next;
    EXPECT_EQ(1, GetMonthCalTitleButtons(calendar, previous, next));
    RECT client;
    GetClientRect(calendar, &client);
    EXPECT_FALSE(IsRectEmpty(&previous));
    EXPECT_FALSE(IsRectEmpty(&next));
    // The previous button must lie wholly left of the next one. It must also start in the client's
    // left half, while the next button ends in the right half.
    EXPECT_LT(previous.right, next.left);
    EXPECT_LT(previous.left, client.right / 2);
    EXPECT_GT(next.right, client.right / 2);
    // Inside each rectangle (off its 2-pixel border) the calendar answers its button.
    MCHITTESTINFO test = {};
    test.cbSize = sizeof(MCHITTESTINFO);
    test.pt.x = (previous.left + previous.right) / 2;
    test.pt.y = (previous.top + previous.bottom) / 2;
    EXPECT_EQ(static_cast<LRESULT>(MCHT_TITLEBTNPREV), SendMessageA(calendar, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&test)));
    test.pt.x = (next.left + next.right) / 2;
    test.pt.y = (next.top + next.bottom) / 2;
    EXPECT_EQ(static_cast<LRESULT>(MCHT_TITLEBTNNEXT), SendMessageA(calendar, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&test)));
    DestroyWindow(calendar);
}

TEST(DrawWindowSmallIcon, DrawsTheWindowsIconAt16By16)
{
    // A 16 x 16 icon of one colour, set as the window's small icon.
    const COLORREF colour = RGB(0, 128, 255);
    // Each pixel is stored as 0xAARRGGBB with full alpha, so the COLORREF's channels (red in the
    // low byte) are reordered.
    std::vector<DWORD> bits(16 * 16, 0xFF000000 | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour));
    HBITMAP color = CreateBitmap(16, 16, 1, 32, bits.data());
    // Monochrome rows are padded to words, so 16 pixels take 2 bytes per row and 16 rows take 32
    // bytes. An all-zero AND mask keeps every colour pixel.
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, std::vector<BYTE>(32, 0).data());
    ICONINFO info = {TRUE, 0, 0, mask, color};
    HICON icon = CreateIconIndirect(&info);
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // Setting ICON_SMALL gives DrawWindowSmallIcon an icon to find on the window.
    SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));

    skintest::DibCanvas canvas(24, 24, RGB(255, 255, 255));
    // Drawing at (4, 4) should cover pixels 4 through 19 in each direction. The white pixels at
    // (3, 3) and (20, 20) pin both the position and the 16 × 16 size.
    DrawWindowSmallIcon(window, canvas.Dc(), POINT{4, 4});
    EXPECT_EQ(colour, canvas.At(4, 4));
    EXPECT_EQ(colour, canvas.At(19, 19));
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(20, 20));
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(3, 3));

    DestroyWindow(window);
    DestroyIcon(icon);
    DeleteObject(color);
    DeleteObject(mask);
}
