// Framed objects: the frame layout, its 18 images and their image parts; popup menus and tooltips.
#include "data/types/FramedSkinObject.h"

#include "data/SkinMemoryStream.h"

#include <cstdlib>
#include <cstring>

namespace
{
// Nine part rectangles in the part order of m_layout. The default frame is 276 by 160, with a
// 30-pixel top row, 10-pixel side columns and a 12-pixel bottom row.
const RECT kDefaultLayout[FramedSkinObject::PartCount] = {
    {0, 0, 86, 30}, {86, 0, 173, 30}, {173, 0, 276, 30},
    {0, 30, 10, 148}, {10, 30, 266, 148}, {266, 30, 276, 148},
    {0, 148, 10, 160}, {10, 148, 266, 160}, {266, 148, 276, 160}};
// The popup menu frame has 4-pixel borders around a client part that starts at (4, 4).
const RECT kPopupMenuLayout[FramedSkinObject::PartCount] = {
    {0, 0, 4, 4}, {4, 0, 274, 4}, {274, 0, 278, 4},
    {0, 4, 4, 148}, {4, 4, 274, 148}, {274, 4, 278, 148},
    {0, 148, 4, 152}, {4, 148, 278, 152}, {274, 148, 278, 152}};
// The tooltip frame has 1-pixel borders, so the client part starts at (1, 1).
const RECT kTooltipLayout[FramedSkinObject::PartCount] = {
    {0, 0, 1, 1}, {1, 0, 277, 1}, {277, 0, 278, 1},
    {0, 1, 1, 151}, {1, 1, 277, 151}, {277, 1, 278, 151},
    {0, 151, 1, 152}, {1, 151, 278, 152}, {277, 151, 278, 152}};
}

FramedSkinObject::FramedSkinObject(int type)
    : SkinObject(type), m_activeFill(0xFF0000), m_inactiveFill(0x727200), m_background(0xFFFFFF),
      m_captionFont(DefaultSkinFont()), m_captionEffect(DefaultTextEffect())
{
    // Derived constructors call SetLayout again with their own table, which overrides this
    // default.
    SetLayout(kDefaultLayout);
    std::memset(m_frameImages, 0, sizeof(m_frameImages));
    // The caption font copies the default font and then changes only its face name.
    CopySkinText(m_captionFont.logFont.lfFaceName, LF_FACESIZE, "Arial");
    m_words[0] = m_words[1] = 0;
    std::memset(&m_minimisedImage, 0, sizeof(m_minimisedImage));
    std::memset(&m_secondImage, 0, sizeof(m_secondImage));
    std::memset(m_parts, 0, sizeof(m_parts));
}

FramedSkinObject::~FramedSkinObject()
{
    FreeImageParts();
}

void FramedSkinObject::SetLayout(const RECT (&layout)[PartCount])
{
    std::memcpy(m_layout, layout, sizeof(m_layout));
}

void FramedSkinObject::FreeImageParts()
{
    for (ImagePart& part : m_parts)
        FreeImagePart(part);
}

void FramedSkinObject::FreeGdiObjects()
{
    FreeImageParts();
    SkinObject::FreeGdiObjects();
}

// Old parts are freed first so that a repeated call replaces them. Each of the 18 frame images,
// 0..8 active and 9..17 inactive, is cut into the image part of the same index.
void FramedSkinObject::CreateGdiObjects(SkinDataStore* store)
{
    FreeImageParts();
    for (int i = 0; i < FrameImageCount; ++i)
        LoadImagePart(store, m_frameImages[i], m_parts[i]);
    SkinObject::CreateGdiObjects(store);
}

RECT FramedSkinObject::GetFrameSize() const
{
    // The bottom-right part's right and bottom edges give the whole frame's size, because every
    // part starts at or after (0, 0). For the default layout this is {0, 0, 276, 160}.
    const RECT size = {0, 0, m_layout[8].right, m_layout[8].bottom};
    return size;
}

void FramedSkinObject::SetRect(const RECT& rect)
{
    RECT& client = m_layout[4];
    // dx and dy are how much the client part must grow or shrink. Example: default layout with a
    // 300 by 200 rectangle gives dx = 10 + 300 - 266 = 44 and dy = 30 + 200 - 148 = 82.
    const long dx = client.left + (rect.right - rect.left) - client.right;
    const long dy = client.top + (rect.bottom - rect.top) - client.bottom;
    // Horizontally, the middle column (top-middle, client, bottom-middle) widens by dx, while the
    // right column moves by dx. With dx = 44, the top-right part {173,0,276,30} becomes
    // {217,0,320,30}.
    m_layout[1].right += dx;
    m_layout[2].left += dx;
    m_layout[2].right += dx;
    m_layout[5].left += dx;
    m_layout[5].right += dx;
    m_layout[7].right += dx;
    m_layout[8].left += dx;
    m_layout[8].right += dx;
    client.right = client.left + (rect.right - rect.left);
    // Vertically, the middle row (middle-left, client, middle-right) grows by dy, while the bottom
    // row moves by dy. With dy = 82, the bottom-right part becomes {310,230,320,242}, so
    // GetFrameSize then reports 320 by 242. The rectangle's left and top are ignored; only its
    // width and height count.
    m_layout[3].bottom += dy;
    m_layout[5].bottom += dy;
    m_layout[6].top += dy;
    m_layout[6].bottom += dy;
    m_layout[7].top += dy;
    m_layout[7].bottom += dy;
    m_layout[8].top += dy;
    m_layout[8].bottom += dy;
    client.bottom += dy;
}

void FramedSkinObject::Save(SkinMemoryStream& stream) const
{
    // Save writes every field unconditionally, and Load must keep this exact order.
    SkinObject::Save(stream);
    WriteSkinValue(stream, m_frameImages);
    WriteSkinValue(stream, m_layout);
    WriteSkinValue(stream, m_captionFont);
    WriteSkinValue(stream, m_words);
    WriteSkinValue(stream, m_activeFill);
    WriteSkinValue(stream, m_inactiveFill);
    WriteSkinValue(stream, m_background);
    WriteSkinValue(stream, m_captionEffect);
    WriteSkinValue(stream, m_minimisedImage);
    WriteSkinValue(stream, m_secondImage);
}

void FramedSkinObject::Load(SkinMemoryStream& stream)
{
    SkinObject::Load(stream);
    for (SkinImageProperty& image : m_frameImages)
        ReadSkinValue(stream, image);
    ReadSkinValue(stream, m_layout);
    ReadSkinValue(stream, m_captionFont);
    ReadSkinValue(stream, m_words);
    ReadSkinValue(stream, m_activeFill);
    ReadSkinValue(stream, m_inactiveFill);
    ReadSkinValue(stream, m_background);
    // When g_skinVersionFlag is 0, reading stops after the background colour, and the caption
    // effect and the two extra images keep their constructor values.
    if (g_skinVersionFlag == 0)
        return;
    if (SkinVersionAtLeast(3))
    {
        ReadSkinValue(stream, m_captionEffect);
        // These records still carry the effect, so it is read to keep the stream in step and then
        // passed to DefaultTextEffect.
        if (g_skinVersionFlag == 1 && g_skinVersion < 9)
            DefaultTextEffect(m_captionEffect);
    }
    if (SkinVersionAtLeast(13))
    {
        ReadSkinValue(stream, m_minimisedImage);
        ReadSkinValue(stream, m_secondImage);
    }
}

PopupMenuSkinObject::PopupMenuSkinObject()
    : FramedSkinObject(SkinTypePopupMenu), m_itemActiveColor(0xFAE6E6), m_itemSeparatorColor(0)
{
    // This replaces the default frame layout with the 4-pixel popup menu layout and gives the menu
    // its own active fill.
    SetLayout(kPopupMenuLayout);
    m_activeFill = 0xE2B61D;
    std::memset(m_effects, 0, sizeof(m_effects));
    std::memset(&m_itemSeparatorImage, 0, sizeof(m_itemSeparatorImage));
    std::memset(&m_itemActiveImage, 0, sizeof(m_itemActiveImage));
    std::memset(&m_itemSubmenu, 0, sizeof(m_itemSubmenu));
    std::memset(&m_itemCheckImage, 0, sizeof(m_itemCheckImage));
    SetRectEmpty(&m_itemMargins);
    static const char* const kFrameKeys[PartCount] = {
        "FRAME.TOPLEFT", "FRAME.MIDDLETOP", "FRAME.TOPRIGHT", "FRAME.MIDDLELEFT", "FRAME.CLIENT",
        "FRAME.MIDDLERIGHT", "FRAME.BOTTOMLEFT", "FRAME.BOTTOMMIDDLE", "FRAME.BOTTOMRIGHT"};
    // Only the nine active frame images (indices 0..8) get keys. The inactive ones at 9..17 are
    // reached only through the record.
    for (int i = 0; i < PartCount; ++i)
        AddProperty(SkinPropertyImage, kFrameKeys[i], "", &m_frameImages[i], sizeof(SkinImageProperty));
    // The menu's frame colour, item font and item settings are the inherited fields registered
    // under menu keys, so FRAME.COLOR edits m_activeFill and ITEM.FONT edits m_captionFont.
    AddProperty(SkinPropertyColor, "FRAME.COLOR", "", &m_activeFill, sizeof(COLORREF));
    AddProperty(SkinPropertyFont, "ITEM.FONT", "", &m_captionFont, sizeof(SkinFont));
    AddProperty(SkinPropertyColor, "ITEM.ACTIVECOLOR", "", &m_itemActiveColor, sizeof(COLORREF));
    AddProperty(SkinPropertyColor, "ITEM.SEPARATORCOLOR", "", &m_itemSeparatorColor, sizeof(COLORREF));
    AddProperty(SkinPropertyFrameImage, "ITEM.ACTIVEIMAGE", "", &m_itemActiveImage, sizeof(SkinFrameImageProperty));
    AddProperty(SkinPropertyFrameImage, "ITEM.SEPARATORIMAGE", "", &m_itemSeparatorImage, sizeof(SkinFrameImageProperty));
    AddProperty(SkinPropertyImage, "ITEM.SUBMENU", "", &m_itemSubmenu, sizeof(SkinImageProperty));
    AddProperty(SkinPropertyImage, "ITEM.CHECKIMAGE", "", &m_itemCheckImage, sizeof(SkinImageProperty));
}

void PopupMenuSkinObject::Save(SkinMemoryStream& stream) const
{
    FramedSkinObject::Save(stream);
    WriteSkinValue(stream, m_effects);
    WriteSkinValue(stream, m_itemActiveColor);
    WriteSkinValue(stream, m_itemSeparatorColor);
    WriteSkinValue(stream, m_itemSeparatorImage);
    WriteSkinValue(stream, m_itemActiveImage);
    WriteSkinValue(stream, m_itemSubmenu);
    WriteSkinValue(stream, m_itemCheckImage);
}

void PopupMenuSkinObject::Load(SkinMemoryStream& stream)
{
    FramedSkinObject::Load(stream);
    ReadSkinValue(stream, m_effects);
    ReadSkinValue(stream, m_itemActiveColor);
    ReadSkinValue(stream, m_itemSeparatorColor);
    ReadSkinValue(stream, m_itemSeparatorImage);
    ReadSkinValue(stream, m_itemActiveImage);
    ReadSkinValue(stream, m_itemSubmenu);
    // The check image is the one menu field read only when SkinVersionAtLeast(3) holds; otherwise
    // it stays zeroed.
    if (SkinVersionAtLeast(3))
        ReadSkinValue(stream, m_itemCheckImage);
}

TooltipSkinObject::TooltipSkinObject()
    : FramedSkinObject(SkinTypeTooltip), m_showDelay(1000), m_displayTime(8000), m_thirdWord(0), m_tipText(nullptr)
{
    // Tooltips use the 1-pixel layout, clear both fills and take the system info-background colour
    // as their background.
    SetLayout(kTooltipLayout);
    m_activeFill = 0;
    m_inactiveFill = 0;
    m_background = GetSysColor(COLOR_INFOBK);
}

TooltipSkinObject::~TooltipSkinObject()
{
    std::free(m_tipText);
}

void TooltipSkinObject::SetTipText(const char* text)
{
    // The old text is freed first. A null argument leaves no text, and a failed allocation also
    // leaves m_tipText null.
    std::free(m_tipText);
    m_tipText = nullptr;
    if (text != nullptr)
    {
        const size_t length = std::strlen(text);
        m_tipText = static_cast<char*>(std::malloc(length + 1));
        if (m_tipText != nullptr)
            std::memcpy(m_tipText, text, length + 1);
    }
}

void TooltipSkinObject::Save(SkinMemoryStream& stream) const
{
    FramedSkinObject::Save(stream);
    WriteSkinValue(stream, m_showDelay);
    WriteSkinValue(stream, m_displayTime);
    WriteSkinValue(stream, m_thirdWord);
    // The length is written without the terminator, and Load adds the terminator back.
    const DWORD length = m_tipText != nullptr ? static_cast<DWORD>(std::strlen(m_tipText)) : 0;
    WriteSkinValue(stream, length);
    if (length > 0)
        WriteSkinField(stream, m_tipText, length);
}

void TooltipSkinObject::Load(SkinMemoryStream& stream)
{
    FramedSkinObject::Load(stream);
    ReadSkinValue(stream, m_showDelay);
    ReadSkinValue(stream, m_displayTime);
    ReadSkinValue(stream, m_thirdWord);
    DWORD length = 0;
    // A missing or zero length keeps whatever text the object already had.
    if (!ReadSkinValue(stream, length) || length == 0)
        return;
    // The length comes from the stream: only the bytes it still holds can be text (a length of
    // 0xFFFFFFFF would otherwise wrap the block size to nothing).
    if (length > stream.Remaining())
        length = stream.Remaining();
    if (length == 0)
        return;
    // The old text is freed only once a non-empty block is certain.
    std::free(m_tipText);
    m_tipText = static_cast<char*>(std::malloc(length + 1));
    if (m_tipText == nullptr)
    {
        // When allocation fails, the bytes are skipped so that the reads after this record stay in
        // step; the object is then left with no text.
        stream.Seek(static_cast<long>(length), 1);
        return;
    }
    const DWORD got = stream.Read(m_tipText, length);
    // got may be less than length if the stream ends early, so the terminator goes just after the
    // bytes actually read.
    m_tipText[got] = '\0';
}
