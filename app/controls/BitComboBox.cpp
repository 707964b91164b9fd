#include "BitComboBox.h"

#include "CString.h"
#include "SkinBitmaps.h"
#include "WindowMessageEntries.h"

#include <initializer_list>

int CBitComboBox::s_nItemTextIndent = 0;

namespace {

// A bitmap of the program's resources for one drawing (the process's shared one, loaded on
// its first use); a missing one (id 0 or not found) draws nothing.
class ResourceBitmap
{
public:
    explicit ResourceBitmap(UINT nID) : m_hBitmap(SharedSkinBitmap(nID)), m_size()
    {
        BITMAP info = {};
        if (m_hBitmap && GetObjectA(m_hBitmap, sizeof info, &info))
            m_size = {info.bmWidth, info.bmHeight};
    }

    bool Loaded() const { return m_hBitmap != nullptr; }
    int Width() const { return m_size.cx; }
    int Height() const { return m_size.cy; }

    // Copies (source x, y, width, height of the bitmap) to the destination rectangle, stretched.
    void Draw(HDC hDC, int x, int y, int cx, int cy, int srcX, int srcY, int srcCx, int srcCy) const
    {
        if (!m_hBitmap)
            return;
        HDC hMemDC = CreateCompatibleDC(hDC);
        HGDIOBJ hOld = SelectObject(hMemDC, m_hBitmap);
        StretchBlt(hDC, x, y, cx, cy, hMemDC, srcX, srcY, srcCx, srcCy, SRCCOPY);
        SelectObject(hMemDC, hOld);
        DeleteDC(hMemDC);
    }

private:
    HBITMAP m_hBitmap;
    SIZE m_size;
};

void FillSolid(HDC hDC, const RECT& rect, COLORREF colour)
{
    HBRUSH hBrush = CreateSolidBrush(colour);
    FillRect(hDC, &rect, hBrush);
    DeleteObject(hBrush);
}

void DrawLine(HDC hDC, const char* pszText, RECT rect)
{
    DrawTextA(hDC, pszText, -1, &rect, DT_SINGLELINE | DT_VCENTER);
}

} // namespace

BEGIN_MESSAGE_MAP(CBitComboBox, CComboBox)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_CTLCOLORLISTBOX, &CBitComboBox::OnCtlColorListBox)
END_MESSAGE_MAP()

CBitComboBox::CBitComboBox()
    : m_listBox(*this), m_nFaceBitmaps(), m_nBorderBitmaps(), m_crSelectedBackground(0),
      m_crSelectedText(0), m_crNormalBackground(0), m_crNormalText(0)
{
}

void CBitComboBox::SetBitmaps(UINT nID1, UINT nID2, UINT nID3)
{
    m_nFaceBitmaps[0] = nID1;
    m_nFaceBitmaps[1] = nID2;
    m_nFaceBitmaps[2] = nID3;
}

void CBitComboBox::SetBorderBitmaps(UINT nLeft, UINT nRight, UINT nTop, UINT nBottom)
{
    m_nBorderBitmaps[Left] = nLeft;
    m_nBorderBitmaps[Right] = nRight;
    m_nBorderBitmaps[Top] = nTop;
    m_nBorderBitmaps[Bottom] = nBottom;
}

void CBitComboBox::SetSelectedColors(COLORREF crBackground, COLORREF crText)
{
    m_crSelectedBackground = crBackground;
    m_crSelectedText = crText;
}

void CBitComboBox::SetNormalColors(COLORREF crBackground, COLORREF crText)
{
    m_crNormalBackground = crBackground;
    m_crNormalText = crText;
}

BOOL CBitComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    dwStyle &= ~static_cast<DWORD>(0x4 | 0x8);
    dwStyle |= CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS;
    return CWnd::Create("COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CBitComboBox::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP)
        return TRUE;
    return CComboBox::PreTranslateMessage(pMsg);
}

LRESULT CBitComboBox::OnCtlColorListBox(WPARAM, LPARAM lParam)
{
    HWND hList = reinterpret_cast<HWND>(lParam);
    if (!m_listBox.m_hWnd && hList && hList != m_hWnd)
        m_listBox.SubclassWindow(hList);
    return Default();
}

void CBitComboBox::OnDestroy()
{
    // The list goes with the combo box: it gets its own procedure back, and no object holds it
    // after that.
    if (m_listBox.m_hWnd)
        m_listBox.Detach();
    CComboBox::OnDestroy();
}

HFONT CBitComboBox::ListFont() const
{
    return reinterpret_cast<HFONT>(::SendMessageA(m_listBox.m_hWnd, WM_GETFONT, 0, 0));
}

void CBitComboBox::DrawBorder(HDC hDC, const RECT& rcList, Edge edge) const
{
    ResourceBitmap strip(m_nBorderBitmaps[edge]);
    if (!strip.Loaded())
        return;
    const int w = strip.Width();
    const int h = strip.Height();
    switch (edge) {
    case Left:
        strip.Draw(hDC, rcList.left, rcList.top, w, rcList.bottom, 0, 0, w, h);
        break;
    case Right:
        strip.Draw(hDC, rcList.right - w, rcList.top, w, rcList.bottom, 0, 0, w, h);
        break;
    case Top:
        strip.Draw(hDC, rcList.left, rcList.top, rcList.right, h, 0, 0, w, h);
        break;
    case Bottom:
        strip.Draw(hDC, rcList.left, rcList.bottom - h, rcList.right, h, 0, 0, w, h);
        break;
    }
}

void CBitComboBox::DrawListEdges(HDC hDC, const RECT& rcList) const
{
    for (Edge edge : {Left, Right, Top, Bottom})
        DrawBorder(hDC, rcList, edge);
}

void CBitComboBox::OnPaint()
{
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(m_hWnd, &ps);
    DrawFace(hDC);
    EndPaint(m_hWnd, &ps);

    if (m_listBox.m_hWnd)
        PaintList();
}

HFONT CBitComboBox::FaceFont() const
{
    // The list gets its font from the combo box: before the list is bound the face already
    // shows in the font it will have afterwards.
    return m_listBox.m_hWnd ? ListFont() : reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
}

void CBitComboBox::PaintParentUnder(HDC hDC) const
{
    HWND hParent = ::GetParent(m_hWnd);
    if (!hParent)
        return;
    POINT origin = {0, 0};
    ::MapWindowPoints(m_hWnd, hParent, &origin, 1);
    POINT oldOrigin;
    OffsetViewportOrgEx(hDC, -origin.x, -origin.y, &oldOrigin);
    ::SendMessageA(hParent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC), 0);
    SetViewportOrgEx(hDC, oldOrigin.x, oldOrigin.y, nullptr);
}

void CBitComboBox::DrawFace(HDC hDC) const
{
    RECT rcClient;
    ::GetClientRect(m_hWnd, &rcClient);
    if (rcClient.right <= 0 || rcClient.bottom <= 0)
        return;
    // Composed out of sight and copied in one go, so that the face never shows half drawn.
    HDC hMemDC = CreateCompatibleDC(hDC);
    HBITMAP hBitmap = hMemDC ? CreateCompatibleBitmap(hDC, rcClient.right, rcClient.bottom) : nullptr;
    if (!hBitmap) {
        if (hMemDC)
            DeleteDC(hMemDC);
        return;
    }
    HGDIOBJ hOldBitmap = SelectObject(hMemDC, hBitmap);

    // The text lies on what the parent shows under the combo box, painted anew each time, so a
    // text never lands on an earlier one.
    PaintParentUnder(hMemDC);

    RECT rc = rcClient;
    rc.left += 2;
    ResourceBitmap arrow(m_nFaceBitmaps[1]);
    // The arrow from its top-left corner, its last 7 rows left out.
    arrow.Draw(hMemDC, rc.right - arrow.Width() + 5, rc.top, arrow.Width(), arrow.Height() - 7, 0, 0,
               arrow.Width(), arrow.Height() - 7);

    rc.left += s_nItemTextIndent;
    HFONT hFont = FaceFont();
    HGDIOBJ hOldFont = hFont ? SelectObject(hMemDC, hFont) : nullptr;
    SetBkMode(hMemDC, TRANSPARENT);
    SetTextColor(hMemDC, RGB(0, 0, 0));
    char text[256] = "";
    ::GetWindowTextA(m_hWnd, text, sizeof text);
    DrawLine(hMemDC, text, rc);
    if (hOldFont)
        SelectObject(hMemDC, hOldFont);

    BitBlt(hDC, 0, 0, rcClient.right, rcClient.bottom, hMemDC, 0, 0, SRCCOPY);
    SelectObject(hMemDC, hOldBitmap);
    DeleteObject(hBitmap);
    DeleteDC(hMemDC);
}

void CBitComboBox::PaintList()
{
    HWND hList = m_listBox.m_hWnd;
    HDC hDC = ::GetDC(hList);
    RECT rcList;
    ::GetClientRect(hList, &rcList);
    FillSolid(hDC, rcList, m_crNormalBackground);
    DrawListEdges(hDC, rcList);

    const int nIndent = ResourceBitmap(m_nFaceBitmaps[0]).Width();
    HGDIOBJ hOldFont = SelectObject(hDC, ListFont());
    const int nOldMode = SetBkMode(hDC, TRANSPARENT);
    const COLORREF crOldText = SetTextColor(hDC, m_crNormalText);
    const int nCount = GetCount();
    for (int i = 0; i < nCount; ++i) {
        RECT rcItem;
        if (::SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rcItem)) == LB_ERR)
            continue;
        rcItem.left += nIndent;
        s_nItemTextIndent = rcItem.left;
        CString text;
        GetLBText(i, text);
        DrawLine(hDC, text, rcItem);
    }
    SetTextColor(hDC, crOldText);
    SetBkMode(hDC, nOldMode);
    SelectObject(hDC, hOldFont);
    ::ReleaseDC(hList, hDC);
}

void CBitComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const DRAWITEMSTRUCT& item = *lpDrawItemStruct;
    // The system draws the closed combo box's selection through here as well: that is the
    // face, and it looks as the face painting makes it, with or without a selection.
    if (item.itemState & ODS_COMBOBOXEDIT) {
        DrawFace(item.hDC);
        return;
    }
    if (item.itemID == static_cast<UINT>(-1))
        return;
    HDC hDC = item.hDC;
    const bool bSelected = (item.itemState & ODS_SELECTED) != 0;
    FillSolid(hDC, item.rcItem, bSelected ? m_crSelectedBackground : m_crNormalBackground);
    const COLORREF crOldText = SetTextColor(hDC, bSelected ? m_crSelectedText : m_crNormalText);

    // The strips run along the list, whose window the item is drawn in.
    RECT rcList = item.rcItem;
    if (HWND hList = WindowFromDC(hDC))
        ::GetClientRect(hList, &rcList);
    DrawBorder(hDC, rcList, Left);
    DrawBorder(hDC, rcList, Right);
    if (static_cast<int>(item.itemID) == GetCount() - 1)
        DrawBorder(hDC, rcList, Bottom);
    if (item.itemID == 0)
        DrawBorder(hDC, rcList, Top);

    const int nOldMode = SetBkMode(hDC, TRANSPARENT);
    HFONT hFont = m_listBox.m_hWnd ? ListFont() : reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
    HGDIOBJ hOldFont = hFont ? SelectObject(hDC, hFont) : nullptr;
    CString text;
    GetLBText(static_cast<int>(item.itemID), text);
    RECT rcText = item.rcItem;
    rcText.left = s_nItemTextIndent;
    DrawLine(hDC, text, rcText);
    if (hOldFont)
        SelectObject(hDC, hOldFont);
    SetBkMode(hDC, nOldMode);
    SetTextColor(hDC, crOldText);
}
