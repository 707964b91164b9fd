// CDlgBase: turns a dialog template into a window without caption or system border that
// paints itself completely: a background picture fading out to its own average colour, a
// half-transparent border with smoothed corners, the title, separators, and the windowless
// skin controls, whose clicks it dispatches by code. The dialog's own child controls stay
// ordinary windows on top. The frame also does a caption's work: it moves the window when it
// is dragged outside the skin controls and reports resize edges (the size itself stays fixed).
#pragma once

#include "Bitmap.h"
#include "CString.h"
#include "DC.h"
#include "Dialog.h"
#include "Font.h"
#include "Point.h"
#include "Rect.h"
#include "Size.h"
#include "WindowMessageEntries.h"

#include <list>

class ControlBase;

class CDlgBase : public CDialog
{
    DECLARE_DYNAMIC(CDlgBase)

public:
    // Click codes of the skin controls.
    enum SkinCode
    {
        kCodeClose = 1,
        kCodeMaximize = 2,
        kCodeRestore = 3,
        kCodeMinimize = 4,
        kCodeReset = 10,
        kCodeCreateCfg = 11,
        kCodeBrowseFile = 12,
        kCodeBrowseTemplate = 13,
        kCodeBrowseDest = 14,
        kCodeHeading = 15,
        kCodeUnit = 16,
    };

    // pOwner is the dialog's parent and becomes the frame owner: the dialog whose child
    // controls the frame reads and whose handlers its skin buttons call (null: none).
    CDlgBase(UINT nIDTemplate, CWnd* pOwner);
    ~CDlgBase() override;

    // Only the frame's own size handling reads the flag; returns the previous one.
    BOOL SetLayered(BOOL bLayered, const CString& strUnused = CString());
    // Sends a kept copy of a small icon (the big one gets the copy kept so far).
    void SetIcon(HICON hIcon, BOOL bBigIcon);
    // The first control (not band) with the code, or null.
    ControlBase* FindControl(int nCode) const;
    // The window's rectangle without the corners given by the row insets; see the source.
    void SetWindowRegion(const int* pInsets, int nRows);
    // Runs the action of a visible, enabled control by its code; anything else does nothing.
    void OnSkinButton(ControlBase* pControl);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The frame owner of the process (set by the latest construction), or null.
    static CWnd* GetFrameOwner() { return s_pFrameOwner; }

    // The text drawn over the owner's file-count label.
    CString m_strFileCount;

protected:
    // Bands first, then every visible control.
    virtual void DrawControls(CDC* pDC, const CRect& rcClient);
    // After every size change; derived dialogs may lay their controls out here.
    virtual void OnSizeControls(int nLeft, int nTop, int nRight, int nBottom);
    virtual void OnSkinClose();
    virtual void OnSkinMinimize();
    // Maximises (true) or restores (false).
    virtual bool OnSkinMaximize();

    // The owner's handlers behind the skin buttons with codes 10 to 14; nothing here.
    virtual void OnBnClickedClear();
    virtual void OnBnClickedCreateCfg();
    virtual void OnBnClickedBrowseFile();
    virtual void OnBnClickedBrowseTemplate();
    virtual void OnBnClickedBrowseDest();

    // The skin layout of the main dialog; controls beside owner edits that are missing are
    // left out.
    void CreateSkinControls();
    // The background picture faded out to its average colour, in a memory DC shared by every
    // frame.
    void BuildBackground();
    // Composes the whole client area of the size into the DC.
    void DrawFrame(CDC* pDC, const CRect& rcClient);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnNcPaint() {}
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnNcHitTest(CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    void OnClose();
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    BOOL OnNcActivate(BOOL bActive);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);

    // The owner's child control's rectangle in the owner's client coordinates; false when
    // there is no owner window or no such control.
    bool GetOwnerControlRect(int nID, CRect& rect) const;
    ControlBase* HitControl(CPoint point) const;
    void InvalidateControl(const ControlBase* pControl);

    CSize m_sizeFrame;
    COLORREF m_crAverage;
    CFont m_fontFrame;
    HICON m_hIconSmall;
    CSize m_sizeBackground;
    HDC m_hdcBackground;  // shared, see FadedBackground.h; null: all average colour
    int m_nVerticalMargin;
    int m_nHorizontalMargin;
    int m_nFadeWidth;
    BOOL m_bLayered;
    bool m_bTracking;
    bool m_bPressed;
    CRect m_rcPressed;
    bool m_bCaptured;
    CPoint m_ptMouse;
    CRect m_rcClient;
    std::list<ControlBase*> m_controls;
    std::list<ControlBase*> m_bands;
    ControlBase* m_pHover;

private:
    static CWnd* s_pFrameOwner;

    DECLARE_MESSAGE_MAP()
};
