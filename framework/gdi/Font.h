// CFont: a logical font.
#pragma once

#include "GdiObject.h"

// Owns its font through CGdiObject, so the font is deleted with the object.
class CFont : public CGdiObject
{
public:
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }

    // FALSE when a font is held, the pointer is null or creation fails.
    BOOL CreateFontIndirect(const LOGFONTA* pLogFont);
    // The fields go to CreateFontA in this order; FALSE when a font is held.
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                    BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                    BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                    BYTE nPitchAndFamily, LPCSTR lpszFacename);
};
