// CDC: a device context with the drawing calls the program makes. A DC the object created
// (CreateCompatibleDC) or was given (Attach) is deleted with it; Detach gives it up first.
#pragma once

#include <windows.h>

class CBitmap;
class CFont;
class CPen;

class CDC
{
public:
    CDC() : m_hDC(nullptr) {}
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    BOOL Attach(HDC hDC);
    HDC Detach();
    // A memory DC compatible with pDC (with the screen for null).
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    // Each returns the object it replaced, to be selected back.
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    HGDIOBJ SelectObject(CBitmap* pBitmap);
    HGDIOBJ SelectObject(CFont* pFont);
    HGDIOBJ SelectObject(CPen* pPen);

    int GetDeviceCaps(int nIndex) const;
    COLORREF SetTextColor(COLORREF crColor);
    int SetBkMode(int nBkMode);
    int SetStretchBltMode(int nStretchMode);
    BOOL SetBrushOrg(int x, int y);
    // Logical (0,0) lands on device (x, y): drawing at logical (x', y') reaches (x' + x, y' + y).
    BOOL SetViewportOrg(int x, int y);

    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, DWORD dwRop);
    // Blends the source over this DC with one constant alpha (255 opaque), no per-pixel alpha.
    BOOL AlphaBlend(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, BYTE constantAlpha);
    void FillSolidRect(const RECT* lpRect, COLORREF crColor);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor);
    int DrawText(LPCSTR lpszString, int nCount, RECT* lpRect, UINT nFormat);
    // The pen's position, then a line from it to the point (the point itself not drawn).
    BOOL MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
};
