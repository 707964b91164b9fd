// Type names and the default font and text effect.
#include "data/SkinValues.h"

#include <cstring>

namespace
{
// The table is indexed by type code, so "NONE" must stay at index 0 and the names must stay in
// code order. Its 45 entries set the upper bound that GetSkinTypeName checks.
const char* const kTypeNames[] = {
    "NONE", "FrameWnd", "ShapeWnd", "CaptionButton", "Button", "CheckBox", "ComboBox", "Edit",
    "GroupBox", "ListBox", "ProgressBar", "Radio", "ScrollBar", "Slider", "Static", "StatusBar",
    "Tab", "PopupMenu", "Image", "Voice", "MenuBar", "MenuItem", "Area", "ToolBar", "ControlBar",
    "Application", "ScrollControl", "Spin", "ListView", "TreeView", "RichEdit", "DateTime",
    "IPAddress", "ComboBoxEx", "HotKey", "MonthCalendar", "Rebar", "Header", "CaptionStatic",
    "ImageList", "Animate", "LinkWnd", "Tooltip", "TooltipAnchor", "SysColorTable"};
}

const char* GetSkinTypeName(int code)
{
    // Code 0 and any code from 45 up, including 100, give null. The bound comes from the array
    // length, so appending a name widens the valid range.
    if (code < 1 || code >= static_cast<int>(sizeof(kTypeNames) / sizeof(kTypeNames[0])))
        return nullptr;
    return kTypeNames[code];
}

SkinFont DefaultSkinFont()
{
    SkinFont font;
    // Zeroing first leaves every LOGFONT field not set below at 0, including the bytes after the
    // face name's terminator.
    std::memset(&font, 0, sizeof(font));
    font.logFont.lfHeight = -12;
    font.logFont.lfWeight = 400;
    font.logFont.lfOutPrecision = 3;
    font.logFont.lfClipPrecision = 2;
    font.logFont.lfQuality = 1;
    CopySkinText(font.logFont.lfFaceName, sizeof(font.logFont.lfFaceName), "MS Sans Serif");
    font.textColor = 0;
    return font;
}

void DefaultTextEffect(SkinTextEffect& effect)
{
    // The system colours are read on every call, so each default effect follows the colour scheme
    // current at that moment.
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    effect.shadowX = 0;
    effect.shadowY = 0;
    effect.reserved1[0] = effect.reserved1[1] = 0;
    effect.textRed = GetRValue(text);
    effect.textGreen = GetGValue(text);
    effect.textBlue = GetBValue(text);
    effect.reserved2 = 255;
    effect.shadowRed = GetRValue(shadow);
    effect.shadowGreen = GetGValue(shadow);
    effect.shadowBlue = GetBValue(shadow);
    // The word at byte 12 is 0x8004: bit 0 (draw the shadow) stays clear.
    effect.flags = 0x04;
    effect.reserved4[0] = 0x80;
    effect.reserved4[1] = effect.reserved4[2] = 0;
}

SkinTextEffect DefaultTextEffect()
{
    SkinTextEffect effect;
    // The reference overload never writes reserved3, so this memset is what makes that byte zero.
    // Callers of the reference overload keep whatever byte was there before.
    std::memset(&effect, 0, sizeof(effect));
    DefaultTextEffect(effect);
    return effect;
}

void CopySkinText(char* dest, size_t size, const char* source)
{
    // With size 0 nothing is written, not even a terminator.
    if (size == 0)
        return;
    size_t n = 0;
    // A null source gives an empty text. Example: size 4 and source "ABCDE" copy "ABC", then write
    // the zero at dest[3].
    if (source != nullptr)
        while (n + 1 < size && source[n] != '\0')
        {
            dest[n] = source[n];
            ++n;
        }
    dest[n] = '\0';
}
