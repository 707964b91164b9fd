// CClientDC: a window's client-area DC, released with the object.
#pragma once

#include "DC.h"

class CWnd;

class CClientDC : public CDC
{
public:
    // For null, the screen's DC.
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};
