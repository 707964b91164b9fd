// The toolkit's one tooltip window, shared by every skinned part: shown near the cursor after a
// delay, sized to its rich text, drawn with the skin's Tooltip frame, hidden after a while.
#pragma once

#include "data/types/FramedSkinObject.h"
#include "html/HtmlDrawer.h"
#include "window/SkinWnd.h"

#include <string>

// The window class the toolkit's initialisation registers for it.
extern const char kSkinTooltipClassName[];

class SkinTooltipWnd : public SkinWnd
{
public:
    enum
    {
        ShowTimer = 1000,     // the show delay
        DisplayTimer = 1010   // the display time
    };

    SkinTooltipWnd();
    ~SkinTooltipWnd() override;

    // False once the global tooltip has been destroyed at process exit.
    static bool IsAlive();

    // Anchors at the point (the cursor when none), hides, takes the text and, when it is not
    // empty, waits the show delay.
    void Show(const char* pszText, const POINT* pAnchor);
    void Hide();
    void SetOwner(SkinPart* pOwner) { m_pOwner = pOwner; }
    SkinPart* GetOwner() const { return m_pOwner; }
    void SetText(const char* pszText);
    void SetName(const char* pszName) override { SetText(pszName); }
    const std::string& GetText() const { return m_text; }
    HtmlDrawer& GetHtmlDrawer() { return m_drawer; }
    void Destroy();

    // A Tooltip object styles the drawer and is bound; anything else binds the default object.
    SkinObject* ApplySkin(SkinObject* pObject) override;
    // The bound Tooltip object, else the default one.
    const TooltipSkinObject& GetTooltipSkinObject() const;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void SetAnchor(const POINT* pAnchor);
    POINT GetAnchor() const { return m_anchor; }
    // The window size for the text: the drawer's measure and the frame's borders.
    SIZE Measure();
    // Where a window of this size goes for the anchor: the preferred position when it fits the
    // anchor's monitor, else the first position that fits (0 to 7), else position 7.
    RECT Place(POINT anchor, SIZE size) const;
    // The rectangle of one position code.
    static RECT PositionRect(int code, POINT anchor, SIZE size);
    // Shows the window now, above all others, and starts the display time.
    void ShowNow();

    // The class procedure: binds the window to the object passed at creation (its "this"
    // property) and hands every message to the object.
    static LRESULT CALLBACK ClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnPaint();
    void OnNcPaint();
    void OnNcCalcSize(RECT* pRect);

    SkinPart* m_pOwner;
    POINT m_anchor;
    DWORD m_words[2];
    BOOL m_bTracking;
    TooltipSkinObject m_defaultObject;
    HtmlDrawer m_drawer;
    std::string m_text;
};

// The global tooltip.
SkinTooltipWnd& GetSkinTooltip();
