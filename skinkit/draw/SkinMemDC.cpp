// The memory DC that frames are composed in, pixels worked on and bitmaps copied through.
#include "draw/SkinMemDC.h"

SkinMemDC::SkinMemDC(HDC reference, int width, int height)
    : m_dc(CreateCompatibleDC(reference)), m_bitmap(CreateCompatibleBitmap(reference, width, height)),
      m_oldBitmap(nullptr), m_ownsBitmap(true), m_bits(nullptr), m_info(), m_stride(0)
{
    // When either creation failed there is nothing to select, and Bits() is null for this kind
    // anyway.
    Select();
}

SkinMemDC::SkinMemDC(HDC reference, int width, int height, WORD bitsPerPixel)
    : m_dc(CreateCompatibleDC(reference)), m_bitmap(nullptr), m_oldBitmap(nullptr), m_ownsBitmap(true),
      m_bits(nullptr), m_info(), m_stride(((width * bitsPerPixel + 31) / 32) * 4)
{
    m_info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    m_info.bmiHeader.biWidth = width;
    m_info.bmiHeader.biHeight = height;
    m_info.bmiHeader.biPlanes = 1;
    m_info.bmiHeader.biBitCount = bitsPerPixel;
    m_info.bmiHeader.biCompression = BI_RGB;
    m_info.bmiHeader.biSizeImage = DWORD(m_stride) * DWORD(height);
    // A width or height of 0 or less makes no section, so Bits() stays null.
    if (m_dc != nullptr && width > 0 && height > 0)
        m_bitmap = CreateDIBSection(m_dc, &m_info, DIB_RGB_COLORS, &m_bits, nullptr, 0);
    if (m_bitmap == nullptr)
        m_bits = nullptr;
    Select();
}

SkinMemDC::SkinMemDC(HBITMAP borrowed)
    : m_dc(CreateCompatibleDC(nullptr)), m_bitmap(borrowed), m_oldBitmap(nullptr), m_ownsBitmap(false),
      m_bits(nullptr), m_info(), m_stride(0)
{
    Select();
}

void SkinMemDC::Select()
{
    // The DC's previous bitmap is kept so that it can be selected back before the DC or the bitmap
    // is deleted.
    if (m_dc != nullptr && m_bitmap != nullptr)
        m_oldBitmap = static_cast<HBITMAP>(SelectObject(m_dc, m_bitmap));
}

SkinMemDC::~SkinMemDC()
{
    // The bitmap is selected out first, because GDI does not delete a bitmap that is still
    // selected into a DC.
    if (m_dc != nullptr && m_oldBitmap != nullptr)
        SelectObject(m_dc, m_oldBitmap);
    if (m_bitmap != nullptr && m_ownsBitmap)
        DeleteObject(m_bitmap);
    if (m_dc != nullptr)
        DeleteDC(m_dc);
}

BYTE* SkinMemDC::Row(long r) const
{
    // Stored rows are bottom-up, so top row r is stored row height - 1 - r. Example: height 10 and
    // r = 0 give offset 9 * stride. This is only meaningful while Bits() is non-null.
    return static_cast<BYTE*>(m_bits) + (m_info.bmiHeader.biHeight - 1 - r) * m_stride;
}

HBITMAP SkinMemDC::Detach()
{
    if (m_dc != nullptr && m_oldBitmap != nullptr)
        SelectObject(m_dc, m_oldBitmap);
    // With every handle cleared, the destructor does nothing more. The caller now owns the bitmap,
    // even one passed in as borrowed.
    m_oldBitmap = nullptr;
    HBITMAP bitmap = m_bitmap;
    m_bitmap = nullptr;
    m_bits = nullptr;
    if (m_dc != nullptr)
        DeleteDC(m_dc);
    m_dc = nullptr;
    return bitmap;
}
