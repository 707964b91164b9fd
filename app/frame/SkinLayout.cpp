// The main dialog's skin layout: the caption buttons, the push buttons beside the owner's
// path edits, the labels and the dark see-through bands behind the inputs.
#include "DlgBase.h"

#include "GradientBand.h"
#include "SkinButton.h"
#include "SkinLabel.h"
#include "resource.h"

namespace {

// Black at 30 % transparency at both ends: one constant alpha of 178.
const int kBandTransparency = 30;

} // namespace

// Places every skin control from the client width W. Each one is created with new and pushed into
// m_controls, or into m_bands for the bands, in the order below.
void CDlgBase::CreateSkinControls()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    const int W = rcClient.Width();
    HWND hOwner = m_hWnd;

    auto addButton = [&](int nCode, const RECT& rc, LPCSTR lpszText, int nNormal, int nHover,
                         int nDown, int nDisabled) {
        // Always visible and enabled, with the spare argument 0.
        CSkinButton* pButton = new CSkinButton(hOwner, nCode, rc, lpszText, TRUE, FALSE, 0);
        pButton->SetBitmaps(nNormal, nHover, nDown, nDisabled);
        m_controls.push_back(pButton);
    };
    auto addPushButton = [&](int nCode, const RECT& rc, LPCSTR lpszText) {
        // Push buttons get no disabled bitmap (id 0), so a disabled one shows only its text.
        addButton(nCode, rc, lpszText, IDB_BUTTON_NORMAL, IDB_BUTTON_HOVER, IDB_BUTTON_DOWN, 0);
    };
    auto addLabel = [&](int nCode, const RECT& rc, LPCSTR lpszText) {
        CSkinLabel* pLabel = new CSkinLabel(hOwner, nCode, rc, lpszText, TRUE, FALSE, 0);
        pLabel->SetTextFormat(0);
        m_controls.push_back(pLabel);
    };
    auto addBand = [&](const RECT& rc) {
        m_bands.push_back(new CGradientBand(hOwner, 0, rc, kBandTransparency, kBandTransparency,
                                            RGB(0, 0, 0), TRUE));
    };

    // Both caption buttons are 25 x 23, with the close button 14 px from the right edge and
    // minimize 3 px left of it. For example, with W = 500 the close button spans 461–486 and
    // minimize spans 433–458.
    addButton(kCodeClose, CRect(W - 39, 5, W - 14, 28), "", IDB_CLOSE_NORMAL, IDB_CLOSE_HOVER,
              IDB_CLOSE_DOWN, IDB_CLOSE_DISABLED);
    addButton(kCodeMinimize, CRect(W - 67, 5, W - 42, 28), "", IDB_MINI_NORMAL, IDB_MINI_HOVER,
              IDB_MINI_DOWN, 0);
    // The push buttons line up with the owner's edits; one whose edit is missing is left out.
    CRect rc;
    if (GetOwnerControlRect(IDC_WORKSHEET_PATH, rc))
        addPushButton(kCodeBrowseFile, CRect(352, rc.top, 422, rc.bottom), "Browse");
    if (GetOwnerControlRect(IDC_TEMPLATE_PATH, rc))
        addPushButton(kCodeBrowseTemplate, CRect(352, rc.top + 2, 422, rc.bottom + 2), "Browse");
    if (GetOwnerControlRect(IDC_DEST_PATH, rc)) {
        addPushButton(kCodeBrowseDest, CRect(352, rc.top, 422, rc.bottom), "Browse");
        // Reset and Create cfg sit 20 px below the destination edit and are 25 px tall; without
        // that edit neither exists. Create cfg is placed from m_sizeFrame.cx, not W. For example,
        // with cx = 500 it spans 400–480.
        const int y = rc.bottom + 20;
        addPushButton(kCodeReset, CRect(20, y, 100, y + 25), "Reset");
        addPushButton(kCodeCreateCfg, CRect(m_sizeFrame.cx - 100, y, m_sizeFrame.cx - 20, y + 25),
                      "Create cfg");
    }
    // Each band runs from x 120 to 20 px short of the right edge, behind the inputs of the labels
    // beside it. This one, 91–179, covers Mode, File Name and AES Key (labels 90–180).
    addBand(CRect(120, 91, W - 20, 179));
    // Heading labels span the full width between 20 px margins.
    addLabel(kCodeHeading, CRect(20, 50, W - 20, 80), "Template Transform");
    addLabel(0, CRect(20, 90, 120, 120), "Mode");
    addLabel(0, CRect(20, 118, 120, 150), "File Name");
    addLabel(0, CRect(20, 148, 120, 180), "AES Key");
    addLabel(kCodeHeading, CRect(20, 190, W - 20, 220), "MAC-CFG>>");
    addLabel(0, CRect(20, 230, 120, 260), "Select");
    addLabel(kCodeUnit, CRect(305, 230, 350, 260), "Unit");
    addLabel(0, CRect(20, 258, 120, 290), "Sequential");
    addLabel(0, CRect(20, 288, 120, 386), "Listing");
    addLabel(0, CRect(20, 384, 120, 416), "File");
    // This band, 230–416, lies behind Select to File; the last, 431–491, lies behind the two path
    // rows.
    addBand(CRect(120, 230, W - 20, 416));
    addLabel(0, CRect(20, 431, 120, 461), "CFG Template");
    addLabel(0, CRect(20, 459, 120, 491), "DestinationPath");
    addBand(CRect(120, 431, W - 20, 491));
}
