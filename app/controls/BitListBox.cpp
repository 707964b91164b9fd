#include "BitListBox.h"

#include "PaintDC.h"
#include "WindowMessageEntries.h"

BEGIN_MESSAGE_MAP(CBitListBox, CListBox)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CBitListBox::OnPaint()
{
    CPaintDC dc(this);
    RECT rcClient;
    GetClientRect(&rcClient);
    dc.FillSolidRect(&rcClient, kFillColour);
}
