// The Mode and Device Type selectors of the real program, used with the real mouse and read
// back from the screen: their dropped lists show their items whenever they paint themselves,
// the Mode list scrolls to its last item, and a face looks the same after a pick as when it is
// painted afresh. Every picture taken is left in the build folder for a person to look at.
#include "resource.h"

#include "Files.h"
#include "ProgramRun.h"
#include "SkinProbes.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace programrun;
using namespace testsupport;

namespace {

const COLORREF kListFill = 0x9A8A73;  // the list's own fill, where no row is
// Both selectors draw their items black on white.
const COLORREF kItemBackground = 0xFFFFFF;
const COLORREF kItemText = 0x000000;
const DWORD kSettleMs = 400;

RECT ScreenClientRect(HWND hWnd)
{
    RECT rect = {};
    GetClientRect(hWnd, &rect);
    MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The screen's pixels of the window's client area, kept as build/<name>.bmp.
Pixels Shot(HWND hWnd, const std::string& name)
{
    const Pixels pixels = CaptureScreen(ScreenClientRect(hWnd));
    const std::string path = WindowsPath(SCREENSHOT_DIR) + "\\" + name + ".bmp";
    EXPECT_TRUE(WriteBmp(pixels, path)) << path;
    return pixels;
}

BOOL CALLBACK TakeDroppedList(HWND hWnd, LPARAM lParam)
{
    auto* pFound = reinterpret_cast<std::pair<DWORD, HWND>*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(hWnd, &processId);
    char className[32] = "";
    GetClassNameA(hWnd, className, sizeof className);
    if (processId != pFound->first || !IsWindowVisible(hWnd) || lstrcmpiA(className, "ComboLBox") != 0)
        return TRUE;
    pFound->second = hWnd;
    return FALSE;
}

// The program's dropped-down list, once one shows; null after two seconds.
HWND DroppedList(const ProgramRun& run)
{
    for (int i = 0; i < 20; ++i) {
        std::pair<DWORD, HWND> found(run.ProcessId(), nullptr);
        EnumWindows(&TakeDroppedList, reinterpret_cast<LPARAM>(&found));
        if (found.second)
            return found.second;
        Sleep(100);
    }
    return nullptr;
}

// The list told to paint itself anew, as a window uncovered or exposed is: only the list paints.
void RepaintItself(HWND hList)
{
    RedrawWindow(hList, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    Sleep(kSettleMs);
}

SIZE BitmapSize(UINT nID)
{
    HBITMAP hBitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nID));
    BITMAP info = {};
    GetObjectA(hBitmap, sizeof info, &info);
    DeleteObject(hBitmap);
    return {info.bmWidth, info.bmHeight};
}

// The font of the program's dialog template: "宋体" (code page 936) 9 pt, GB2312.
HFONT CreateDialogFont()
{
    HDC hScreen = GetDC(nullptr);
    const int height = -MulDiv(9, GetDeviceCaps(hScreen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, hScreen);
    return CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_DONTCARE, "\xCB\xCE\xCC\xE5");
}

// The smallest rectangle inside `area` that holds every pixel other than `background`; empty
// when there is none.
RECT InkBounds(const Pixels& pixels, const RECT& area, COLORREF background)
{
    RECT ink = {area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (pixels.At(x, y) == background)
                continue;
            ink.left = std::min<LONG>(ink.left, x);
            ink.top = std::min<LONG>(ink.top, y);
            ink.right = std::max<LONG>(ink.right, x + 1);
            ink.bottom = std::max<LONG>(ink.bottom, y + 1);
        }
    }
    if (ink.left >= ink.right)
        return {0, 0, 0, 0};
    return ink;
}

// Whether the two rectangles of the two pictures hold the same pixels.
bool SamePixels(const Pixels& a, const RECT& ra, const Pixels& b, const RECT& rb)
{
    if (ra.right - ra.left != rb.right - rb.left || ra.bottom - ra.top != rb.bottom - rb.top)
        return false;
    for (int y = 0; y < ra.bottom - ra.top; ++y) {
        for (int x = 0; x < ra.right - ra.left; ++x) {
            if (a.At(ra.left + x, ra.top + y) != b.At(rb.left + x, rb.top + y))
                return false;
        }
    }
    return true;
}

// The colour most pixels of the area have.
COLORREF MostCommon(const Pixels& pixels, const RECT& area)
{
    std::map<COLORREF, int> counts;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            ++counts[pixels.At(x, y)];
    }
    COLORREF most = CLR_INVALID;
    int best = 0;
    for (const auto& entry : counts) {
        if (entry.second > best) {
            most = entry.first;
            best = entry.second;
        }
    }
    return most;
}

// The text as an item shows it: black on white in the dialog's font (or on another background).
Pixels ItemTextPicture(const std::string& text, COLORREF background = kItemBackground)
{
    HFONT hFont = CreateDialogFont();
    const Pixels pixels = PaintWith(400, 40, [&](HDC hdc) {
        const RECT all = {0, 0, 400, 40};
        HBRUSH hBrush = CreateSolidBrush(background);
        FillRect(hdc, &all, hBrush);
        DeleteObject(hBrush);
        HGDIOBJ hOld = SelectObject(hdc, hFont);
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, kItemText);
        TextOutA(hdc, 4, 4, text.c_str(), static_cast<int>(text.size()));
        SelectObject(hdc, hOld);
    });
    DeleteObject(hFont);
    return pixels;
}

struct Row
{
    int index;
    RECT rect;  // in the list's client area
};

// The rows the list shows whole.
std::vector<Row> VisibleRows(HWND hList)
{
    RECT client = {};
    GetClientRect(hList, &client);
    const int count = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
    const int top = static_cast<int>(SendMessageA(hList, LB_GETTOPINDEX, 0, 0));
    std::vector<Row> rows;
    for (int i = top; i < count; ++i) {
        const int height = static_cast<int>(SendMessageA(hList, LB_GETITEMHEIGHT, static_cast<WPARAM>(i), 0));
        const int y = rows.empty() ? 0 : rows.back().rect.bottom;
        if (height <= 0 || y + height > client.bottom)
            break;
        rows.push_back({i, {0, y, client.right, y + height}});
    }
    return rows;
}

// The index of the last row the list shows whole; -1 when it shows none.
int LastShownIndex(HWND hList)
{
    const std::vector<Row> rows = VisibleRows(hList);
    return rows.empty() ? -1 : rows.back().index;
}

// Inside the four border strips: where a row's text and background show.
RECT InsideStrips(const RECT& row, const RECT& client)
{
    const SIZE left = BitmapSize(IDB_COMBO_BORDER_LEFT);
    const SIZE right = BitmapSize(IDB_COMBO_BORDER_RIGHT);
    const SIZE top = BitmapSize(IDB_COMBO_BORDER_TOP);
    const SIZE bottom = BitmapSize(IDB_COMBO_BORDER_BOTTOM);
    return {row.left + left.cx, std::max<LONG>(row.top, top.cy), row.right - right.cx,
            std::min<LONG>(row.bottom, client.bottom - bottom.cy)};
}

// Every row the list shows is drawn: its own background and text between the side strips,
// and none of the list's plain fill; the strips run along the list's four edges.
void ExpectRowsDrawn(const Pixels& pixels, HWND hList)
{
    RECT client = {};
    GetClientRect(hList, &client);
    EXPECT_EQ(FindSkinProbe("COMBO_BORDER_TOP")->colour, pixels.At(client.right / 2, 0)) << "top strip";
    EXPECT_EQ(FindSkinProbe("COMBO_BORDER_BOTTOM")->colour, pixels.At(client.right / 2, client.bottom - 1))
        << "bottom strip";
    const std::vector<Row> rows = VisibleRows(hList);
    ASSERT_FALSE(rows.empty());
    for (const Row& row : rows) {
        SCOPED_TRACE("row " + std::to_string(row.index));
        const RECT inside = InsideStrips(row.rect, client);
        EXPECT_EQ(0, pixels.CountIn(row.rect, kListFill)) << "the list's plain fill on a row";
        EXPECT_EQ(kItemBackground, MostCommon(pixels, inside));
        EXPECT_GT(pixels.CountIn(inside, kItemText), 10) << "no text on the row";
        for (const char* strip :
             {"COMBO_BORDER_LEFT", "COMBO_BORDER_RIGHT", "COMBO_BORDER_TOP", "COMBO_BORDER_BOTTOM"})
            EXPECT_EQ(0, pixels.CountIn(inside, FindSkinProbe(strip)->colour)) << strip << " across the row";
        const int midY = (row.rect.top + row.rect.bottom) / 2;
        EXPECT_EQ(FindSkinProbe("COMBO_BORDER_LEFT")->colour, pixels.At(0, midY)) << "left strip";
        EXPECT_EQ(FindSkinProbe("COMBO_BORDER_RIGHT")->colour, pixels.At(client.right - 1, midY)) << "right strip";
    }
}

// A click on the middle of the face, which drops its list down or takes it up again.
void ClickFace(HWND hDialog, int nID)
{
    HWND hCombo = GetDlgItem(hDialog, nID);
    RECT face = {};
    GetClientRect(hCombo, &face);
    ClickAt(hCombo, face.right / 2, face.bottom / 2);
    Sleep(kSettleMs);
}

class ProgramSelectors : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(nullptr, m_run.Dialog()); }
    void TearDown() override
    {
        PostMessageA(m_run.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_EQ(0, m_run.ExitCode());
    }

    HWND Combo(int nID) const { return GetDlgItem(m_run.Dialog(), nID); }

    ProgramRun m_run;
};

const struct Selector
{
    int id;
    const char* name;
} kSelectors[] = {{IDC_MODE, "mode"}, {IDC_DEVICE_TYPE, "device-type"}};

} // namespace

TEST_F(ProgramSelectors, EachDroppedListShowsItsItemsWhenItPaintsItself)
{
    for (const Selector& selector : kSelectors) {
        SCOPED_TRACE(selector.name);
        ClickFace(m_run.Dialog(), selector.id);
        HWND hList = DroppedList(m_run);
        ASSERT_NE(nullptr, hList) << "no list dropped down";

        // The selection follows the mouse down the rows, then the list paints itself.
        const std::vector<Row> rows = VisibleRows(hList);
        for (const Row& row : rows) {
            POINT point = {row.rect.right / 2, (row.rect.top + row.rect.bottom) / 2};
            ClientToScreen(hList, &point);
            SetCursorPos(point.x, point.y);
            Sleep(100);
        }
        Sleep(kSettleMs);
        ExpectRowsDrawn(Shot(hList, std::string("selector-") + selector.name + "-list-after-mouse"), hList);
        RepaintItself(hList);
        ExpectRowsDrawn(Shot(hList, std::string("selector-") + selector.name + "-list-repainted"), hList);

        ClickFace(m_run.Dialog(), selector.id);  // up again
        ASSERT_FALSE(IsWindowVisible(hList));
    }
}

TEST_F(ProgramSelectors, TheModeListScrollsToFileEncryptionByItsScrollBar)
{
    ClickFace(m_run.Dialog(), IDC_MODE);
    HWND hList = DroppedList(m_run);
    ASSERT_NE(nullptr, hList);
    const int count = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
    ASSERT_EQ(6, count);
    ASSERT_LT(VisibleRows(hList).size(), 6u) << "the list shows every mode: nothing to scroll";

    // The scroll bar's down arrow, at the bottom right beside the client area.
    RECT client = {};
    GetClientRect(hList, &client);
    const int arrowX = client.right + GetSystemMetrics(SM_CXVSCROLL) / 2;
    const int arrowY = client.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2;
    for (int i = 0; i < count && LastShownIndex(hList) < count - 1; ++i)
        ClickAt(hList, arrowX, arrowY);
    Sleep(kSettleMs);
    ASSERT_TRUE(IsWindowVisible(hList)) << "the clicks closed the list";
    ASSERT_EQ(count - 1, LastShownIndex(hList)) << "not scrolled to the end";
    const std::vector<Row> rows = VisibleRows(hList);

    // For a person to look at: the dialog with its list scrolled, scroll bar and all.
    RECT dialog = {};
    GetWindowRect(m_run.Dialog(), &dialog);
    WriteBmp(CaptureScreen(dialog), WindowsPath(SCREENSHOT_DIR) + "\\selector-mode-list-scrolled-dialog.bmp");
    const Pixels pixels = Shot(hList, "selector-mode-list-scrolled");
    ExpectRowsDrawn(pixels, hList);
    const RECT lastRow = InsideStrips(rows.back().rect, client);
    const Pixels expected = ItemTextPicture("File - Encryption");
    const RECT expectedInk = InkBounds(expected, {0, 0, expected.Width(), expected.Height()}, kItemBackground);
    ASSERT_GT(expectedInk.right, expectedInk.left);
    EXPECT_TRUE(SamePixels(pixels, InkBounds(pixels, lastRow, kItemBackground), expected, expectedInk))
        << "\"File - Encryption\" is not what the last row shows";
}

TEST_F(ProgramSelectors, AFacePickedByTheMouseLooksAsWhenPaintedAfresh)
{
    // A mode (which refills Device Type), then a device type, each picked by two clicks.
    const struct
    {
        int id;
        int item;
    } picks[] = {{IDC_MODE, 1}, {IDC_DEVICE_TYPE, 1}};
    int pick = 0;
    for (const auto& p : picks) {
        SCOPED_TRACE("pick " + std::to_string(++pick));
        ClickFace(m_run.Dialog(), p.id);
        HWND hList = DroppedList(m_run);
        ASSERT_NE(nullptr, hList);
        const std::vector<Row> rows = VisibleRows(hList);
        ASSERT_GT(rows.size(), static_cast<size_t>(p.item));
        const RECT& row = rows[static_cast<size_t>(p.item)].rect;
        ClickAt(hList, row.right / 2, (row.top + row.bottom) / 2);
        Sleep(kSettleMs);
        ASSERT_FALSE(IsWindowVisible(hList));
        ASSERT_EQ(p.item, SendMessageA(Combo(p.id), CB_GETCURSEL, 0, 0));

        for (const Selector& face : kSelectors) {
            SCOPED_TRACE(face.name);
            const std::string name = "selector-pick" + std::to_string(pick) + "-" + face.name + "-face";
            HWND hCombo = Combo(face.id);
            const Pixels picked = Shot(hCombo, name);
            ShowWindow(hCombo, SW_HIDE);
            Sleep(kSettleMs);
            const Pixels under = CaptureScreen(ScreenClientRect(hCombo));
            ShowWindow(hCombo, SW_SHOW);
            Sleep(kSettleMs);
            const Pixels afresh = Shot(hCombo, name + "-afresh");
            const RECT all = {0, 0, afresh.Width(), afresh.Height()};
            EXPECT_NE(CLR_INVALID, afresh.At(0, 0));
            EXPECT_LT(afresh.CountIn(all, MostCommon(afresh, all)), afresh.Width() * afresh.Height())
                << "a face of one colour";
            EXPECT_TRUE(SamePixels(picked, all, afresh, all))
                << "the face after the pick differs from its fresh paint";

            // Left of the arrow the face shows the dialog under it (as the screen shows it with the
            // face hidden) and, on that, its text once, black in the dialog's font: no box of
            // another colour, no second text.
            const RECT textArea = {0, 0, afresh.Width() - BitmapSize(IDB_COMBO_ARROW).cx + 5, afresh.Height()};
            RECT ink = {textArea.right, textArea.bottom, textArea.left, textArea.top};
            int inkCount = 0;
            for (int y = textArea.top; y < textArea.bottom; ++y) {
                for (int x = textArea.left; x < textArea.right; ++x) {
                    if (afresh.At(x, y) == under.At(x, y))
                        continue;
                    ++inkCount;
                    ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                           std::max<LONG>(ink.bottom, y + 1)};
                }
            }
            char text[256] = "";
            SendMessageA(hCombo, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
            const COLORREF ground = MostCommon(under, textArea);
            const Pixels expected = ItemTextPicture(text, ground);
            const RECT all40 = {0, 0, expected.Width(), expected.Height()};
            const RECT expectedInk = InkBounds(expected, all40, ground);
            const int expectedCount = expected.Width() * expected.Height() - expected.CountIn(all40, ground);
            ASSERT_GT(expectedCount, 0);
            EXPECT_EQ(expectedInk.right - expectedInk.left, ink.right - ink.left) << "the text \"" << text << "\"";
            EXPECT_EQ(expectedInk.bottom - expectedInk.top, ink.bottom - ink.top) << "the text \"" << text << "\"";
            EXPECT_NEAR(expectedCount, inkCount, expectedCount / 10) << "the text \"" << text << "\" not drawn once";
        }
    }
}
