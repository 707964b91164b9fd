// The colours the dialog gives its labels: the file count light on dark, the input-method
// labels white on whatever lies behind them.
#include "MainDialog.h"

#include "WindowPixels.h"

#include <gtest/gtest.h>

using namespace maindialog;
using namespace testsupport;

namespace {

// Counts the pixels exactly equal to colour inside the child's rectangle. The rectangle is first
// mapped from screen to dialog client coordinates, which are the coordinates of the capture.
int CountInChild(const Pixels& pixels, HWND hDialog, int nID, COLORREF colour)
{
    RECT rect = {};
    GetWindowRect(GetDlgItem(hDialog, nID), &rect);
    MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rect), 2);
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            count += pixels.At(x, y) == colour;
    }
    return count;
}

} // namespace

TEST(Colours, CountOnDarkLabelsInWhite)
{
    CDravoltDlg dialog;
    HWND hDialog = Open(dialog);
    ASSERT_NE(nullptr, hDialog);
    const Pixels pixels = CaptureClient(hDialog);
    ASSERT_FALSE(pixels.Empty());
    EXPECT_GT(CountInChild(pixels, hDialog, IDC_FILE_COUNT, 0x2B2826), 0) << "the count's background";
    EXPECT_GT(CountInChild(pixels, hDialog, IDC_FILE_COUNT, 0xFFFFFF), 0) << "the count's text";
    for (int nID : {IDC_MANUAL_LABEL, IDC_FILE_IMPORT_LABEL})
        EXPECT_GT(CountInChild(pixels, hDialog, nID, 0xFFFFFF), 0) << "white text of " << nID;
    // The manual label's area has none of the count's dark background, so the dark fill stays
    // within the count.
    EXPECT_EQ(0, CountInChild(pixels, hDialog, IDC_MANUAL_LABEL, 0x2B2826));
}
