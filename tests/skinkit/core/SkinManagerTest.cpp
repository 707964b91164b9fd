// The skin manager: its class map, its window map and the walk to a skinned frame.
#include "core/SkinManager.h"

#include "data/SkinDataStore.h"
#include "window/SkinWnd.h"

#include <gtest/gtest.h>

namespace
{
// Class names map to type codes by exact byte match; any name not in the map, and null, give 0.
// The map holds 41 names, more than the rows checked here.
TEST(SkinManager, ClassMapHoldsTheStandardClasses)
{
    const struct
    {
        const char* name;
        int type;
    } rows[] = {
        {"msctls_statusbar32", 15}, {"ToolbarWindow32", 23},   {"AfxControlBar42", 24},
        {"AfxControlBar42sud", 24}, {"AfxControlBar70ud", 24}, {"Static", 14},
        {"Button", 4},              {"GroupBox", 8},           {"Radio", 11},
        {"CheckBox", 5},            {"ScrollBar", 12},         {"msctls_progress32", 10},
        {"msctls_updown32", 27},    {"msctls_trackbar32", 13}, {"ComboBox", 6},
        {"SysTabControl32", 16},    {"Edit", 7},               {"SysListView32", 28},
        {"ListBox", 9},             {"SysTreeView32", 29},     {"RICHEDIT", 30},
        {"SysIPAddress32", 26},     {"SysHeader32", 37},       {"ReBarWindow32", 36},
        {"SysAnimate32", 40},       {"Link Window", 41},       {"SysMonthCal32", 35},
        {"SysDateTimePick32", 31},
        // Compared byte by byte: no case folding, no other names.
        {"BUTTON", 0}, {"button", 0}, {"SysLink", 0}, {"ComboLBox", 0}, {"", 0},
    };
    SkinManager& manager = GetSkinManager();
    EXPECT_EQ(41u, manager.GetClassMap().size());
    for (const auto& row : rows)
        EXPECT_EQ(row.type, manager.GetClassType(row.name)) << row.name;
    EXPECT_EQ(0, manager.GetClassType(nullptr));
    ASSERT_NE(nullptr, manager.GetDataStore());
    EXPECT_EQ(manager.GetDataStore(), GetLoadedSkinStore()) << "the manager's store is the skin";
}

// A window object that counts its detaches and its deletion.
class CountingWnd : public SkinWnd
{
public:
    // The counters live in the test, so they can still be read after the manager has deleted the
    // object.
    CountingWnd(int* deleted, int* detached) : m_deleted(deleted), m_detached(detached) {}
    ~CountingWnd() override { ++*m_deleted; }
    void Detach() override
    {
        ++*m_detached;
        // Passes on to the base so the normal detach still happens after counting.
        SkinWnd::Detach();
    }

private:
    int* m_deleted;
    int* m_detached;
};

// A STATIC window of 50 by 50 with no menu or instance, popup or child by the style given.
HWND MakeWindow(DWORD style, HWND parent)
{
    return CreateWindowExA(0, "STATIC", "", style, 0, 0, 50, 50, parent, nullptr, nullptr,
                           nullptr);
}

// AddSkinWnd takes one object per handle and returns 1, or 0 when the handle already has one;
// FindSkinWnd climbs parents to the first registered window, FindChildWnd matches the handle only,
// and DetachWindow returns 1 after detaching and deleting the object.
TEST(SkinManager, AddFindAndDetach)
{
    SkinManager& manager = GetSkinManager();
    const size_t before = manager.GetWindowCount();
    HWND frame = MakeWindow(WS_POPUP, nullptr);
    HWND child = MakeWindow(WS_CHILD, frame);
    HWND grandchild = MakeWindow(WS_CHILD, child);
    // Made as a plain child, then marked: a real MDI child needs an MDI client to live in.
    HWND mdiChild = MakeWindow(WS_CHILD, frame);
    SetWindowLongA(mdiChild, GWL_EXSTYLE, GetWindowLongA(mdiChild, GWL_EXSTYLE) | WS_EX_MDICHILD);
    HWND other = MakeWindow(WS_POPUP, nullptr);
    ASSERT_TRUE(frame && child && grandchild && mdiChild && other);
    ASSERT_TRUE(GetWindowLongA(mdiChild, GWL_EXSTYLE) & WS_EX_MDICHILD);

    int deleted = 0, detached = 0;
    auto* first = new CountingWnd(&deleted, &detached);
    auto* second = new CountingWnd(&deleted, &detached);
    EXPECT_EQ(1, manager.AddSkinWnd(first, frame));
    EXPECT_EQ(0, manager.AddSkinWnd(second, frame)) << "one object per handle";
    EXPECT_EQ(first, manager.FindChildWnd(frame)) << "the first object stays";
    // The refused object is still the test's to delete; the counter is reset so only the manager's
    // deletion is counted later.
    delete second;
    deleted = 0;

    EXPECT_EQ(first, manager.FindSkinWnd(frame));
    EXPECT_EQ(first, manager.FindSkinWnd(grandchild)) << "children find their frame";
    EXPECT_EQ(nullptr, manager.FindSkinWnd(mdiChild)) << "an MDI child stops the walk";
    EXPECT_EQ(nullptr, manager.FindSkinWnd(other));
    EXPECT_EQ(nullptr, manager.FindSkinWnd(nullptr));
    EXPECT_EQ(nullptr, manager.FindChildWnd(child));

    EXPECT_EQ(0, manager.DetachWindow(other, 0));
    EXPECT_EQ(1, manager.DetachWindow(frame, 0));
    EXPECT_EQ(1, detached);
    // Detach ran once and the object was deleted once, and the window count is back where it
    // started.
    EXPECT_EQ(1, deleted);
    EXPECT_EQ(before, manager.GetWindowCount());
    // Destroying frame also destroys its child windows, so the two top-level windows are all that
    // need destroying.
    for (HWND h : {other, frame})
        DestroyWindow(h);
}
} // namespace
