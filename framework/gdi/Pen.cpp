/*
 * When creation fails the pen stays empty and no handle is held.
 */
#include "Pen.h"

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    Attach(::CreatePen(nPenStyle, nWidth, crColor));
}
