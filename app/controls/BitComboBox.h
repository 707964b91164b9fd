// CBitComboBox: a combo box that paints its face from bitmaps and its drop-down list itself,
// in configurable colours with four stretched border strips. Keys typed to it are ignored:
// the selection changes with the mouse only.
#pragma once

#include "BitListBox.h"
#include "ComboBox.h"

class CBitComboBox : public CComboBox
{
public:
    CBitComboBox();

    // Face bitmaps (resource ids, 0 = none): 1's width is the text indent, 2 is the drop-down
    // arrow at the right of the face, 3 is loaded but not drawn.
    void SetBitmaps(UINT nID1, UINT nID2, UINT nID3);
    // Strips stretched along the four edges of the drop-down list.
    void SetBorderBitmaps(UINT nLeft, UINT nRight, UINT nTop, UINT nBottom);
    // Colours of a selected item, and of the list and its other items.
    void SetSelectedColors(COLORREF crBackground, COLORREF crText);
    void SetNormalColors(COLORREF crBackground, COLORREF crText);

    // Creates a drop-down list with variable-height owner-drawn items that keeps its strings,
    // whatever list kind the style asks for.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Key-down and key-up are swallowed.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The four strips along the edges of the drop-down list's client rectangle.
    void DrawListEdges(HDC hDC, const RECT& rcList) const;

    // The indent of item texts, shared by every bitmap combo box: painting a list sets it.
    static int s_nItemTextIndent;

protected:
    void OnPaint();
    void OnDestroy();
    LRESULT OnCtlColorListBox(WPARAM wParam, LPARAM lParam);

private:
    enum Edge { Left, Right, Top, Bottom };
    // Stretches the edge's strip bitmap along that edge of the list's client rectangle.
    void DrawBorder(HDC hDC, const RECT& rcList, Edge edge) const;
    // The closed combo box: what the parent shows under it, the arrow, and the selection's text.
    // Its paint handler and the system's drawing of the selection both draw it here.
    void DrawFace(HDC hDC) const;
    void PaintParentUnder(HDC hDC) const;
    void PaintList();
    HFONT ListFont() const;
    HFONT FaceFont() const;

    CBitListBox m_listBox;
    UINT m_nFaceBitmaps[3];
    UINT m_nBorderBitmaps[4];  // by Edge
    COLORREF m_crSelectedBackground;
    COLORREF m_crSelectedText;
    COLORREF m_crNormalBackground;
    COLORREF m_crNormalText;

    DECLARE_MESSAGE_MAP()
};
