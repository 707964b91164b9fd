// The messages after which the scrolling controls' handlers bring the custom bars back in step:
// tables per control under OS codes 3 and 4 (messages outside the lists among them), and nothing
// at all under the others.
#include "controls/lists/ScrollResync.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

// One row of a resync table: the message and wParam handed to a control's resync function, and the
// answer expected for it.
struct Case
{
    UINT message;
    WPARAM wParam;
    ScrollResync expected;
};

// OS codes under which every resync function must answer RESYNC_NONE. Codes 3 and 4 are left out
// because they have tables.
const int kOtherSystems[] = {0, 1, 2, 5, 6, 7};

TEST(ScrollResync, EditsButNotRichEdits)
{
    // Keys are told apart by wParam. VK_DELETE and VK_END answer later, while VK_NEXT and a letter
    // pressed through WM_KEYDOWN do not. The same letter arriving as WM_CHAR does answer later. A
    // double click resyncs but a single button press does not. Scroll messages and the wheel name
    // the bar they touch instead of answering later.
    const Case cases[] = {
        {WM_KEYDOWN, VK_DELETE, RESYNC_LATER}, {WM_KEYUP, VK_END, RESYNC_LATER},   {WM_KEYDOWN, VK_NEXT, RESYNC_NONE},
        {WM_KEYDOWN, 'A', RESYNC_NONE},        {WM_CHAR, 'A', RESYNC_LATER},       {WM_SETTEXT, 0, RESYNC_LATER},
        {WM_CUT, 0, RESYNC_LATER},             {WM_PASTE, 0, RESYNC_LATER},        {WM_CLEAR, 0, RESYNC_LATER},
        {WM_UNDO, 0, RESYNC_LATER},            {WM_LBUTTONDBLCLK, 0, RESYNC_LATER}, {WM_LBUTTONDOWN, 0, RESYNC_NONE},
        {WM_HSCROLL, 0, RESYNC_HORIZONTAL},    {WM_VSCROLL, 0, RESYNC_VERTICAL},   {WM_MOUSEWHEEL, 0, RESYNC_VERTICAL},
    };
    // Edits share one table under OS 3 and 4, so both codes are run over the same rows.
    for (int os : {3, 4})
    {
        for (const Case& c : cases)
        {
            EXPECT_EQ(c.expected, EditResync(os, 7, c.message, c.wParam)) << "os " << os << " message 0x" << std::hex << c.message;
            // The second argument 30, which the test labels a rich edit, turns every row into
            // RESYNC_NONE even under OS 3 and 4. The value 7 gets the table.
            EXPECT_EQ(RESYNC_NONE, EditResync(os, 30, c.message, c.wParam)) << "rich edit, message 0x" << std::hex << c.message;
        }
    }
    // With the edit argument 7 that passes the table, any other OS code still answers nothing.
    for (int os : kOtherSystems)
        for (const Case& c : cases)
            EXPECT_EQ(RESYNC_NONE, EditResync(os, 7, c.message, c.wParam)) << "os " << os;
}

TEST(ScrollResync, ListBoxes)
{
    // Navigation keys (VK_PRIOR, VK_UP) answer later but VK_SPACE does not. Messages that change
    // content or selection answer later. The queries answer nothing, as do LB_RESETCONTENT,
    // LB_SETTOPINDEX, LB_SETCARETINDEX and LB_SETCOUNT. A raw message number with no name is in
    // the table too.
    const Case cases[] = {
        {WM_KEYDOWN, VK_PRIOR, RESYNC_LATER}, {WM_KEYUP, VK_UP, RESYNC_LATER},    {WM_KEYDOWN, VK_SPACE, RESYNC_NONE},
        {LB_ADDSTRING, 0, RESYNC_LATER},      {LB_INSERTSTRING, 0, RESYNC_LATER}, {LB_DELETESTRING, 0, RESYNC_LATER},
        {LB_SELITEMRANGEEX, 0, RESYNC_LATER}, {LB_RESETCONTENT, 0, RESYNC_NONE}, {LB_SETSEL, 0, RESYNC_LATER},
        {LB_SETCURSEL, 0, RESYNC_LATER},      {LB_GETSEL, 0, RESYNC_NONE},        {LB_GETCURSEL, 0, RESYNC_NONE},
        {LB_SELECTSTRING, 0, RESYNC_LATER},   {LB_DIR, 0, RESYNC_LATER},          {LB_SETTOPINDEX, 0, RESYNC_NONE},
        {LB_SETHORIZONTALEXTENT, 0, RESYNC_LATER}, {LB_SETCARETINDEX, 0, RESYNC_NONE},
        {LB_SETCOUNT, 0, RESYNC_NONE},        {0x19B, 0, RESYNC_LATER},           {WM_LBUTTONDBLCLK, 0, RESYNC_LATER},
        {WM_HSCROLL, 0, RESYNC_HORIZONTAL},   {WM_MOUSEWHEEL, 0, RESYNC_VERTICAL},
    };
    for (const Case& c : cases)
    {
        // List boxes take no style argument, and OS 3 and 4 must give identical answers for each
        // row.
        EXPECT_EQ(c.expected, ListBoxResync(3, c.message, c.wParam)) << "message 0x" << std::hex << c.message;
        EXPECT_EQ(c.expected, ListBoxResync(4, c.message, c.wParam)) << "message 0x" << std::hex << c.message;
        for (int os : kOtherSystems)
            EXPECT_EQ(RESYNC_NONE, ListBoxResync(os, c.message, c.wParam)) << "os " << os;
    }
}

TEST(ScrollResync, ListViews)
{
    // Several list-view rows are given as LVM_FIRST plus an offset rather than a named constant.
    // Unlike list boxes, VK_NEXT answers later here.
    const Case cases[] = {
        {LVM_FIRST + 0x06, 0, RESYNC_LATER}, {LVM_DELETEITEM, 0, RESYNC_LATER},  {LVM_DELETEALLITEMS, 0, RESYNC_LATER},
        {LVM_FIRST + 0x0A, 0, RESYNC_NONE},  {LVM_ENSUREVISIBLE, 0, RESYNC_LATER}, {LVM_SCROLL, 0, RESYNC_NONE},
        {LVM_ARRANGE, 0, RESYNC_NONE},      {LVM_SETCOLUMNWIDTH, 0, RESYNC_LATER}, {LVM_GETCOLUMNWIDTH, 0, RESYNC_NONE},
        {LVM_FIRST + 0x35, 0, RESYNC_LATER}, {LVM_FIRST + 0x3A, 0, RESYNC_LATER},
        {WM_KEYDOWN, VK_NEXT, RESYNC_LATER}, {WM_LBUTTONDBLCLK, 0, RESYNC_LATER}, {WM_LBUTTONDOWN, 0, RESYNC_NONE},
        {WM_HSCROLL, 0, RESYNC_HORIZONTAL},  {WM_VSCROLL, 0, RESYNC_VERTICAL},    {WM_MOUSEWHEEL, 0, RESYNC_VERTICAL},
    };
    for (const Case& c : cases)
    {
        // The table is checked for report style under OS 3 only, with lParam 0 because none of
        // these rows reads it.
        EXPECT_EQ(c.expected, ListViewResync(3, LVS_REPORT, c.message, c.wParam, 0)) << "message 0x" << std::hex << c.message;
        for (int os : kOtherSystems)
            EXPECT_EQ(RESYNC_NONE, ListViewResync(os, LVS_REPORT, c.message, c.wParam, 0)) << "os " << os;
    }
    // In list mode the wheel answers horizontal, where report mode answers vertical.
    EXPECT_EQ(RESYNC_HORIZONTAL, ListViewResync(4, LVS_LIST, WM_MOUSEWHEEL, 0, 0)) << "a list view in list mode";

    // For WM_NOTIFY the function reads the NMHDR that lParam points at. Only the code field
    // matters here: NM_RELEASEDCAPTURE answers later and NM_CLICK answers nothing.
    NMHDR released = {nullptr, 0, static_cast<UINT>(NM_RELEASEDCAPTURE)};
    NMHDR click = {nullptr, 0, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(RESYNC_LATER, ListViewResync(3, LVS_REPORT, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&released)));
    EXPECT_EQ(RESYNC_NONE, ListViewResync(3, LVS_REPORT, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click)));
    // STYLESTRUCT is {old style, new style}. A resync is asked only when wParam is GWL_STYLE and
    // old differs from new. The same change reported under GWL_EXSTYLE answers nothing.
    STYLESTRUCT changed = {LVS_REPORT, LVS_LIST};
    STYLESTRUCT same = {LVS_REPORT, LVS_REPORT};
    EXPECT_EQ(RESYNC_LATER, ListViewResync(3, LVS_REPORT, WM_STYLECHANGED, static_cast<WPARAM>(GWL_STYLE),
                                           reinterpret_cast<LPARAM>(&changed)));
    EXPECT_EQ(RESYNC_NONE, ListViewResync(3, LVS_REPORT, WM_STYLECHANGED, static_cast<WPARAM>(GWL_STYLE),
                                          reinterpret_cast<LPARAM>(&same)));
    EXPECT_EQ(RESYNC_NONE, ListViewResync(3, LVS_REPORT, WM_STYLECHANGED, static_cast<WPARAM>(GWL_EXSTYLE),
                                          reinterpret_cast<LPARAM>(&changed)));
}

TEST(ScrollResync, TreeViews)
{
    // Tree views are checked under OS 4 only. Here a single WM_LBUTTONDOWN answers later, unlike
    // edits and list views.
    const Case cases[] = {
        {TVM_INSERTITEMA, 0, RESYNC_LATER},   {TVM_DELETEITEM, 0, RESYNC_LATER},   {TVM_EXPAND, 0, RESYNC_LATER},
        {TVM_GETITEMRECT, 0, RESYNC_NONE},    {TVM_SETINDENT, 0, RESYNC_LATER},    {TVM_SETIMAGELIST, 0, RESYNC_LATER},
        {TVM_SELECTITEM, 0, RESYNC_LATER},    {TVM_SORTCHILDREN, 0, RESYNC_LATER}, {TVM_ENSUREVISIBLE, 0, RESYNC_LATER},
        {TV_FIRST + 0x1A, 0, RESYNC_LATER},   {TVM_SETITEMA, 0, RESYNC_LATER},     {TVM_GETITEMA, 0, RESYNC_NONE},
        {WM_LBUTTONDOWN, 0, RESYNC_LATER},    {WM_KEYDOWN, VK_HOME, RESYNC_LATER}, {WM_HSCROLL, 0, RESYNC_HORIZONTAL},
        {WM_MOUSEWHEEL, 0, RESYNC_VERTICAL},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.expected, TreeViewResync(4, c.message, c.wParam)) << "message 0x" << std::hex << c.message;
        for (int os : kOtherSystems)
            EXPECT_EQ(RESYNC_NONE, TreeViewResync(os, c.message, c.wParam)) << "os " << os;
    }
}

// Report view scales the vertical difference of the last two arguments by 16: (7 - 4) x 16 = 48,
// with no horizontal part. Icon view gives the plain difference, 3. With false the difference 2 -
// 10 = -8 goes to cx unscaled, and cy stays 0.
TEST(ScrollResync, ThumbTrackingInAReportViewScrollsSixteenPixelsAUnit)
{
    SIZE report = ListViewThumbScroll(LVS_REPORT, true, 7, 4);
    EXPECT_EQ(0, report.cx);
    EXPECT_EQ(48, report.cy);
    SIZE icons = ListViewThumbScroll(LVS_ICON, true, 7, 4);
    EXPECT_EQ(3, icons.cy);
    SIZE across = ListViewThumbScroll(LVS_REPORT, false, 2, 10);
    EXPECT_EQ(-8, across.cx);
    EXPECT_EQ(0, across.cy);
}

} // namespace
