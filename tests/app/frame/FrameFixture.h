// A skinned frame for the tests: CDlgBase on the tests' own template (or any other), its own
// owner, its owner controls placed where the main dialog places them. It records which of its
// skin actions ran, and composes its client area into memory on request.
#pragma once

#include "DlgBase.h"

#include "WindowPixels.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

class TestFrame : public CDlgBase
{
public:
    // With bOwnOwner the frame is its own owner, as the main dialog is; else it has none.
    explicit TestFrame(UINT nIDTemplate, bool bOwnOwner = true);

    // Creates the window modeless and shows it at (x, y) without activating anything else.
    bool CreateShown(int x = 40, int y = 30);

    // The frame's composition of a client area of the size, into memory (no child windows).
    testsupport::Pixels Compose(int width, int height);
    // The handlers that ran, in order: "close", "minimize", "maximize", "clear", ...
    std::vector<std::string> calls;
    // When set, the close button and WM_CLOSE end the dialog as the frame does by itself.
    bool bRealClose = false;

    using CDlgBase::FindControl;
    using CDlgBase::m_bPressed;
    using CDlgBase::m_controls;
    using CDlgBase::m_bands;
    using CDlgBase::m_crAverage;
    using CDlgBase::m_pHover;
    using CDlgBase::m_ptMouse;

protected:
    BOOL OnInitDialog() override;
    void OnSkinClose() override;
    void OnSkinMinimize() override;
    bool OnSkinMaximize() override;
    void OnBnClickedClear() override { calls.push_back("clear"); }
    void OnBnClickedCreateCfg() override { calls.push_back("create"); }
    void OnBnClickedBrowseFile() override { calls.push_back("browse file"); }
    void OnBnClickedBrowseTemplate() override { calls.push_back("browse template"); }
    void OnBnClickedBrowseDest() override { calls.push_back("browse dest"); }
};

// Bitmap 140 of the program's resources as pixels (empty when missing).
testsupport::Pixels BackgroundPicture();
// A constant-alpha blend of src over dst, per channel.
COLORREF Blend(COLORREF src, COLORREF dst, int alpha);
// Whether every channel of the two colours differs by at most `tolerance`.
bool Near(COLORREF a, COLORREF b, int tolerance = 1);
std::string Hex(COLORREF colour);
// "expected #RRGGBB at (x, y), got #RRGGBB" unless the pixel is near the colour.
::testing::AssertionResult PixelNear(const testsupport::Pixels& pixels, int x, int y,
                                     COLORREF expected, int tolerance = 1);
