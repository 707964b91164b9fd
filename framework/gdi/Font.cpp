/*
 * Both creators fill an empty CFont only. A null returned by the system makes Attach fail, so
 * failure reads as FALSE.
 */
#include "Font.h"

BOOL CFont::CreateFontIndirect(const LOGFONTA* pLogFont)
{
    // The font-held test comes first, so no second font is created only to be refused and leaked.
    return !m_hObject && pLogFont && Attach(::CreateFontIndirectA(pLogFont));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                       BYTE nPitchAndFamily, LPCSTR lpszFacename)
{
    // Returns before CreateFontA runs, so a held font is kept and nothing leaks.
    if (m_hObject)
        return FALSE;
    return Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic,
                                bUnderline, cStrikeOut, nCharSet, nOutPrecision, nClipPrecision,
                                nQuality, nPitchAndFamily, lpszFacename));
}
