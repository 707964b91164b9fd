/*
 * Measures text and reads metrics in a GDI font built from a FontSpec: each call creates the font,
 * selects it into the DC, queries, then restores the old object and deletes the font.
 */
#include "html/HtmlTestFonts.h"

namespace skintest {

namespace
{
HFONT MakeFont(const FontSpec& font)
{
    LOGFONTA lf = {};
    lf.lfHeight = font.height;
    lf.lfWeight = font.weight;
    lf.lfItalic = font.italic ? 1 : 0;
    lf.lfCharSet = DEFAULT_CHARSET;
    // lstrcpynA copies at most LF_FACESIZE - 1 characters and always terminates, so long face
    // names are cut short.
    lstrcpynA(lf.lfFaceName, font.face, LF_FACESIZE);
    return CreateFontIndirectA(&lf);
}
} // namespace

SIZE Extent(HDC hDC, const std::string& text, const FontSpec& font)
{
    HFONT hFont = MakeFont(font);
    HGDIOBJ hOld = SelectObject(hDC, hFont);
    SIZE size = {0, 0};
    GetTextExtentPoint32A(hDC, text.c_str(), int(text.size()), &size);
    // The old object goes back before DeleteObject, since a font still selected into a DC should
    // not be deleted.
    SelectObject(hDC, hOld);
    DeleteObject(hFont);
    return size;
}

TEXTMETRICA Metrics(HDC hDC, const FontSpec& font)
{
    HFONT hFont = MakeFont(font);
    HGDIOBJ hOld = SelectObject(hDC, hFont);
    TEXTMETRICA tm = {};
    GetTextMetricsA(hDC, &tm);
    SelectObject(hDC, hOld);
    DeleteObject(hFont);
    return tm;
}

} // namespace skintest
