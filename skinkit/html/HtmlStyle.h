// The style in force for a run of the rich-text drawer's markup.
#pragma once

#include <windows.h>

#include <string>

struct HtmlStyle
{
    std::string tag;        // the element that opened this style (the style stack's name)
    int fontSize = 12;      // character height in pixels
    int weight = 400;
    int italic = 0;
    int underline = 0;
    int strikeOut = 0;
    int overline = 0;
    std::string face;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    COLORREF borderColorLight = 0;
    COLORREF borderColorDark = 0;
    COLORREF middleColor = 0xFFFFFF;  // gradient colours of table backgrounds
    COLORREF endColor = 0xFFFFFF;
    int bkMode = 1;         // 1 transparent, 2 opaque
    int bkEffect = -1;      // -1 none, 0 solid, 1 to 6 gradients
    std::string bkImage;    // table background image: "name: value" text
    int textAlign = 0;      // 0 left, 1 center, 2 right
    int verticalAlign = 3;  // 0 top, 1 middle, 2 bottom, 3 baseline
    int borderStyle = 0;    // 0 none, 1 solid, 2 dashed, 3 dotted, 6 double
    int borderWidth = 0;
    int textTransform = 0;  // 0 none, 1 uppercase, 2 lowercase, 3 capitalize
    int margins[4] = {2, 2, 2, 2};   // left, right, top, bottom (a table cell's padding)
    int paddings[4] = {0, 0, 0, 0};  // left, right, top, bottom (a table cell's spacing)
    int linkKind = 0;       // 0 none, 1 "href", 2 "msg"
    std::string linkText;
};

// Sides of the margins and paddings.
enum HtmlSide { HtmlLeft = 0, HtmlRight = 1, HtmlTop = 2, HtmlBottom = 3 };
