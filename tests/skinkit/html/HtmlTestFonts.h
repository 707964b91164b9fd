// Text extents in the fonts the rich-text drawer selects, for measuring tests.
#pragma once

#include <windows.h>

#include <string>

namespace skintest {

struct FontSpec
{
    int height = 13;  // the default body rule: 10pt at 96 DPI
    int weight = 400;
    bool italic = false;
    const char* face = "Verdana";
};

// GetTextExtentPoint32A of the text in a font made like the drawer's.
SIZE Extent(HDC hDC, const std::string& text, const FontSpec& font = FontSpec());
TEXTMETRICA Metrics(HDC hDC, const FontSpec& font = FontSpec());

} // namespace skintest
