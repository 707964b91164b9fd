// The values that skin properties point at, in their stored layouts (the stream carries them as
// raw bytes), and the type codes and property kinds of the skin data model.
#pragma once

#include <windows.h>

// A skin object's type code (32-bit in the stream).
enum SkinObjectType : int
{
    SkinTypeNone = 0,
    SkinTypeFrameWnd = 1,
    SkinTypeShapeWnd = 2,
    SkinTypeCaptionButton = 3,
    SkinTypeButton = 4,
    SkinTypeCheckBox = 5,
    SkinTypeComboBox = 6,
    SkinTypeEdit = 7,
    SkinTypeGroupBox = 8,
    SkinTypeListBox = 9,
    SkinTypeProgressBar = 10,
    SkinTypeRadio = 11,
    SkinTypeScrollBar = 12,
    SkinTypeSlider = 13,
    SkinTypeStatic = 14,
    SkinTypeStatusBar = 15,
    SkinTypeTab = 16,
    SkinTypePopupMenu = 17,
    SkinTypeImage = 18,
    SkinTypeVoice = 19,
    SkinTypeMenuBar = 20,
    SkinTypeMenuItem = 21,
    SkinTypeArea = 22,
    SkinTypeToolBar = 23,
    SkinTypeControlBar = 24,
    SkinTypeApplication = 25,
    SkinTypeScrollControl = 26,
    SkinTypeSpin = 27,
    SkinTypeListView = 28,
    SkinTypeTreeView = 29,
    SkinTypeRichEdit = 30,
    SkinTypeDateTime = 31,
    SkinTypeIPAddress = 32,
    SkinTypeComboBoxEx = 33,
    SkinTypeHotKey = 34,
    SkinTypeMonthCalendar = 35,
    SkinTypeRebar = 36,
    SkinTypeHeader = 37,
    SkinTypeCaptionStatic = 38,
    SkinTypeImageList = 39,
    SkinTypeAnimate = 40,
    SkinTypeLinkWnd = 41,
    SkinTypeTooltip = 42,
    SkinTypeTooltipAnchor = 43,
    SkinTypeSysColorTable = 44,
    SkinTypeImageLibrary = 100
};

// The name of type codes 1..44; null for every other code.
const char* GetSkinTypeName(int code);

// What a property's value is.
enum SkinPropertyKind : int
{
    SkinPropertyFont = 0,        // SkinFont, 64 bytes
    SkinPropertyString = 1,      // zero-terminated text, 51 bytes
    SkinPropertyColor = 2,       // COLORREF
    SkinPropertyImage = 3,       // SkinImageProperty, 72 bytes
    SkinPropertyFrameImage = 4,  // SkinFrameImageProperty, 88 bytes
    SkinPropertyFlag = 6,        // 32-bit, 0 or non-zero
    SkinPropertyInteger = 7,     // signed 32-bit
    SkinPropertyTextEffect = 9   // SkinTextEffect, 16 bytes
};

const int SkinTextSize = 51;  // fixed text fields: 50 characters and a zero

// A font value: a LOGFONT with an 8-bit face name, then the text colour.
struct SkinFont
{
    LOGFONTA logFont;
    COLORREF textColor;
};

// An image property: a named skin image, the area cut out of it (top-down pixels) and how the
// area fills a destination (0 cut, 1 tile, any other value stretch).
struct SkinImageProperty
{
    char name[SkinTextSize];  // empty: no image
    BYTE pad;
    RECT source;
    LONG drawMode;
};

// An image with margins, drawn as a nine-part frame; frameMode picks the parts that stretch.
struct SkinFrameImageProperty
{
    char name[SkinTextSize];
    BYTE pad;
    RECT source;
    RECT margins;  // left, top, right, bottom widths
    LONG frameMode;
};

// A text colour with an optional shadow (flags bit 0 draws it).
struct SkinTextEffect
{
    signed char shadowX;
    signed char shadowY;
    BYTE reserved1[2];
    BYTE textRed, textGreen, textBlue, reserved2;
    BYTE shadowRed, shadowGreen, shadowBlue, reserved3;
    BYTE flags;
    BYTE reserved4[3];
};

static_assert(sizeof(SkinFont) == 64, "font values are stored as 64 bytes");
static_assert(sizeof(SkinImageProperty) == 72, "image values are stored as 72 bytes");
static_assert(sizeof(SkinFrameImageProperty) == 88, "framed image values are stored as 88 bytes");
static_assert(sizeof(SkinTextEffect) == 16, "text effects are stored as 16 bytes");

// MS Sans Serif, height -12, weight 400, text colour 0.
SkinFont DefaultSkinFont();
// Text colour COLOR_BTNTEXT, shadow colour COLOR_BTNSHADOW, no shadow drawn.
void DefaultTextEffect(SkinTextEffect& effect);
SkinTextEffect DefaultTextEffect();

// Copies at most size - 1 characters and always terminates.
void CopySkinText(char* dest, size_t size, const char* source);
