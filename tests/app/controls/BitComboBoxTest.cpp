// The bitmap combo box: keys never reach it through the modal loop, and its drop-down list,
// subclassed to the combo box's list object, shows its items in the combo box's colours
// whoever paints it (its own painting, their owner drawing, the face painting); the face looks
// the same whether the system or the combo box's painting drew it.
#include "../dialog/MainDialog.h"

#include "BitComboBox.h"
#include "ModalAnswer.h"
#include "SkinProbes.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace maindialog;
using namespace testsupport;

namespace {

const COLORREF kSpareNormal = 0x9A8A73;
const COLORREF kSpareSelected = 0xAE8A73;
const COLORREF kWhite = 0xFFFFFF;

HWND DroppedList(HWND hCombo)
{
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(hCombo, &info) ? info.hwndList : nullptr;
}

RECT ItemRect(HWND hList, int nItem)
{
    RECT rect = {};
    SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&rect));
    return rect;
}

// The colour of the item's row away from its text (three quarters across).
COLORREF RowColour(const Pixels& pixels, const RECT& item)
{
    return pixels.At(item.left + (item.right - item.left) * 3 / 4, (item.top + item.bottom) / 2);
}

COLORREF Probe(const char* name)
{
    const SkinProbe* probe = FindSkinProbe(name);
    return probe ? probe->colour : CLR_INVALID;
}

// The four strips along the list's edges, probed half-way along each.
void ExpectBorderStrips(const Pixels& pixels, HWND hList)
{
    RECT item = ItemRect(hList, 1);
    const int midY = (item.top + item.bottom) / 2;
    EXPECT_EQ(Probe("COMBO_BORDER_LEFT"), pixels.At(0, midY)) << "left strip";
    EXPECT_EQ(Probe("COMBO_BORDER_RIGHT"), pixels.At(pixels.Width() - 1, midY)) << "right strip";
    EXPECT_EQ(Probe("COMBO_BORDER_TOP"), pixels.At(pixels.Width() / 2, 0)) << "top strip";
    EXPECT_EQ(Probe("COMBO_BORDER_BOTTOM"), pixels.At(pixels.Width() / 2, pixels.Height() - 1)) << "bottom strip";
}

int BitmapWidth(UINT nID)
{
    HBITMAP hBitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nID));
    BITMAP info = {};
    GetObjectA(hBitmap, sizeof info, &info);
    DeleteObject(hBitmap);
    return info.bmWidth;
}

// The hidden third combo box of the main dialog, shown with three items and dropped down: it
// carries colours of its own (normal 0x9A8A73, selected 0xAE8A73, white text).
class SpareCombo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, m_hDialog = Open(m_dialog));
        m_hCombo = GetDlgItem(m_hDialog, IDC_SPARE_COMBO);
        SetWindowPos(m_hCombo, HWND_TOP, 20, 20, 200, 120, SWP_SHOWWINDOW);
        for (const char* item : {"one", "two", "three"})
            SendMessageA(m_hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendMessageA(m_hCombo, CB_SETCURSEL, 1, 0);
        SendMessageA(m_hCombo, CB_SHOWDROPDOWN, TRUE, 0);
        m_hList = DroppedList(m_hCombo);
        ASSERT_NE(nullptr, m_hList);
        ASSERT_TRUE(IsWindowVisible(m_hList));
        UpdateWindow(m_hList);
    }
    void TearDown() override
    {
        if (m_hCombo)
            SendMessageA(m_hCombo, CB_SHOWDROPDOWN, FALSE, 0);
    }

    CDravoltDlg m_dialog;
    HWND m_hDialog = nullptr;
    HWND m_hCombo = nullptr;
    HWND m_hList = nullptr;
};

} // namespace

// The list window's messages go through the combo box's list object: its procedure is the
// framework's, as the combo box's own is, and what the object doesn't handle reaches the list.
TEST_F(SpareCombo, TheListWindowIsSubclassedToTheBitmapList)
{
    EXPECT_NE(nullptr, dynamic_cast<CBitListBox*>(CWnd::FromHandlePermanent(m_hList)));
    EXPECT_EQ(GetWindowLongPtrA(m_hCombo, GWLP_WNDPROC), GetWindowLongPtrA(m_hList, GWLP_WNDPROC));
    EXPECT_EQ(3, SendMessageA(m_hList, LB_GETCOUNT, 0, 0));
    char text[16] = "";
    SendMessageA(m_hList, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ("three", text);
}

// The list's own painting (as when it is uncovered or scrolls) shows every row in the colours
// of its owner drawing, the selected one in the selected colours, within the four strips.
TEST_F(SpareCombo, TheListsOwnPaintingDrawsItsRowsOverItsFill)
{
    SendMessageA(m_hList, LB_SETCURSEL, 2, 0);  // as the mouse moves the selection
    RedrawWindow(m_hList, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const Pixels pixels = CaptureClient(m_hList);
    ASSERT_FALSE(pixels.Empty());
    const COLORREF expected[] = {kSpareNormal, kSpareNormal, kSpareSelected};
    for (int i = 0; i < 3; ++i) {
        const RECT item = ItemRect(m_hList, i);
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_EQ(expected[i], RowColour(pixels, item));
        EXPECT_GT(pixels.CountIn(item, kWhite), 0) << "white text";
    }
    ExpectBorderStrips(pixels, m_hList);
}

// The closed combo box's selection, drawn by the system through DrawItem when it changes, is
// the same face its own painting draws: no box of the list's colours, no second text.
TEST_F(SpareCombo, TheSelectionDrawnByTheSystemIsTheFaceItsPaintingDraws)
{
    SendMessageA(m_hCombo, CB_SHOWDROPDOWN, FALSE, 0);
    SetFocus(m_hCombo);
    for (int item : {2, 0}) {
        SCOPED_TRACE("item " + std::to_string(item));
        SendMessageA(m_hCombo, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        const Pixels drawn = CaptureClient(m_hCombo);
        ShowWindow(m_hCombo, SW_HIDE);
        ShowWindow(m_hCombo, SW_SHOW);
        const Pixels painted = CaptureClient(m_hCombo);
        ASSERT_FALSE(painted.Empty());
        int differing = 0;
        for (int y = 0; y < painted.Height(); ++y) {
            for (int x = 0; x < painted.Width(); ++x)
                differing += drawn.At(x, y) != painted.At(x, y);
        }
        EXPECT_EQ(0, differing);
    }
}

TEST_F(SpareCombo, TheFacePaintingRepaintsTheWholeListInTheNormalColours)
{
    // The list asked the combo box for its colours: the combo box now knows it.
    InvalidateRect(m_hCombo, nullptr, TRUE);
    UpdateWindow(m_hCombo);
    const Pixels pixels = CaptureClient(m_hList);  // the list itself has nothing left to paint
    ASSERT_FALSE(pixels.Empty());
    for (int i = 0; i < 3; ++i) {
        const RECT item = ItemRect(m_hList, i);
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_EQ(kSpareNormal, RowColour(pixels, item)) << "the face painting knows no selection";
        EXPECT_GT(pixels.CountIn(item, kWhite), 0) << "white text";
    }
    ExpectBorderStrips(pixels, m_hList);
    // The shared indent is where the painting put the item texts: past the face's first picture.
    ASSERT_GT(BitmapWidth(IDB_COMBO_INDENT), 0);
    EXPECT_EQ(ItemRect(m_hList, 2).left + BitmapWidth(IDB_COMBO_INDENT), CBitComboBox::s_nItemTextIndent);
}

TEST_F(SpareCombo, TheListIsLetGoWithTheComboBox)
{
    EXPECT_NE(nullptr, CWnd::FromHandlePermanent(m_hList)) << "bound on its colour request";
    SendMessageA(m_hCombo, CB_SHOWDROPDOWN, FALSE, 0);
    m_dialog.DestroyWindow();
    m_hCombo = nullptr;
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(m_hList)) << "no object holds the list any more";
}

TEST(BitComboBox, CreateMakesAnOwnerDrawnDropDownList)
{
    CDravoltDlg dialog;
    HWND hDialog = Open(dialog);
    ASSERT_NE(nullptr, hDialog);
    CBitComboBox combo;
    const RECT rect = {10, 10, 210, 110};
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_SIMPLE | 0x4 | 0x8, rect, &dialog, 2000));
    const DWORD style = static_cast<DWORD>(GetWindowLongA(combo.m_hWnd, GWL_STYLE));
    EXPECT_EQ(static_cast<DWORD>(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS), style & 0x2FF);
    EXPECT_EQ(0u, style & 0xC);

    // All bitmap ids 0 and default colours (0): the list, once bound, is black with black text.
    combo.AddString("item");
    combo.SetCurSel(0);
    SendMessageA(combo.m_hWnd, CB_SHOWDROPDOWN, TRUE, 0);
    HWND hList = DroppedList(combo.m_hWnd);
    ASSERT_NE(nullptr, hList);
    UpdateWindow(hList);
    InvalidateRect(combo.m_hWnd, nullptr, TRUE);
    UpdateWindow(combo.m_hWnd);
    const Pixels pixels = CaptureClient(hList);
    ASSERT_FALSE(pixels.Empty());
    EXPECT_EQ(0u, pixels.At(pixels.Width() / 2, pixels.Height() - 2));
    SendMessageA(combo.m_hWnd, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST(BitComboBox, KeysThroughTheModalLoopLeaveTheSelectionAlone)
{
    CDravoltDlg dialog;
    int nSelection = -1;
    std::vector<std::string> devices;
    int nSelectionByDirectKey = -1;
    ModalAnswerer answer(
        {Look([](HWND hDlg) { SetFocus(GetDlgItem(hDlg, IDC_MODE)); }), PressKey(VK_DOWN), PressKey(VK_END),
         PressKey('A'),
         Look([&](HWND hDlg) {
             nSelection = Selection(hDlg, IDC_MODE);
             devices = ComboItems(hDlg, IDC_DEVICE_TYPE);
             // The same key given to the combo box directly, past the loop, does move it.
             SendDlgItemMessageA(hDlg, IDC_MODE, WM_KEYDOWN, VK_DOWN, 0);
             nSelectionByDirectKey = Selection(hDlg, IDC_MODE);
         }),
         CloseBySystemMenu()},
        "Quilberon");
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(answer.AllStepsTaken());
    EXPECT_EQ(0, nSelection);
    EXPECT_EQ(kK4x, devices);
    EXPECT_EQ(1, nSelectionByDirectKey) << "without the loop's filter the key would act";
}
