/*
 * Calls BeginPaint on construction and EndPaint on destruction, both skipped for a null window.
 */
#include "PaintDC.h"

#include "Wnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps(), m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    if (m_hWnd)
        Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    if (m_hWnd && Detach())
        ::EndPaint(m_hWnd, &m_ps);
}
