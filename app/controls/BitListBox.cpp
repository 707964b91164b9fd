#include "BitListBox.h"

#include "BitComboBox.h"
#include "PaintDC.h"
#include "WindowMessageEntries.h"

BEGIN_MESSAGE_MAP(CBitListBox, CListBox)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CBitListBox::CBitListBox(const CBitComboBox& owner) : m_owner(owner)
{
}

int CBitListBox::TopIndex()
{
    // Straight to the list's own procedure: asking through this object would come back here.
    return m_hWnd ? static_cast<int>(DefWindowProc(LB_GETTOPINDEX, 0, 0)) : -1;
}

LRESULT CBitListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int nTopBefore = TopIndex();
    const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
    // A list scrolls by moving what it shows and painting only the rows that come in: the
    // strips along its edges would move with the rows. The whole list is painted again instead.
    if (m_hWnd && ::IsWindow(m_hWnd) && TopIndex() != nTopBefore)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return result;
}

void CBitListBox::OnPaint()
{
    CPaintDC dc(this);
    RECT rcClient;
    GetClientRect(&rcClient);
    dc.FillSolidRect(&rcClient, kFillColour);
    // The rows over the fill: a list given a DC with its paint message draws into that DC, and
    // an owner-drawn one asks its owner to draw each row it shows.
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc.m_hDC), 0);
    m_owner.DrawListEdges(dc.m_hDC, rcClient);
}
