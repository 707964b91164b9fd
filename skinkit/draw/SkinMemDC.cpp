// The memory DC that frames are composed in before a transparent copy.
#include "draw/SkinMemDC.h"

SkinMemDC::SkinMemDC(HDC reference, int width, int height)
    : m_dc(CreateCompatibleDC(reference)), m_bitmap(CreateCompatibleBitmap(reference, width, height)),
      m_oldBitmap(nullptr)
{
    if (m_dc != nullptr && m_bitmap != nullptr)
        m_oldBitmap = static_cast<HBITMAP>(SelectObject(m_dc, m_bitmap));
}

SkinMemDC::~SkinMemDC()
{
    if (m_dc != nullptr && m_oldBitmap != nullptr)
        SelectObject(m_dc, m_oldBitmap);
    if (m_bitmap != nullptr)
        DeleteObject(m_bitmap);
    if (m_dc != nullptr)
        DeleteDC(m_dc);
}

HBITMAP SkinMemDC::Detach()
{
    if (m_dc != nullptr && m_oldBitmap != nullptr)
        SelectObject(m_dc, m_oldBitmap);
    m_oldBitmap = nullptr;
    HBITMAP bitmap = m_bitmap;
    m_bitmap = nullptr;
    if (m_dc != nullptr)
        DeleteDC(m_dc);
    m_dc = nullptr;
    return bitmap;
}
