// Caption parts: caption buttons and caption statics.
#include "data/types/CaptionPartObject.h"

#include "data/SkinMemoryStream.h"

#include <cstring>

// This is the shared part of caption buttons and caption statics. The command id defaults to 1000,
// and the rectangle defaults to 1,1 to 21,21, a 20 by 20 area.
CaptionPartObject::CaptionPartObject(int type)
    : SkinObject(type), m_anchor(0), m_commandId(1000), m_showCondition(0)
{
    std::memset(&m_image, 0, sizeof(m_image));
    std::memset(m_partText, 0, sizeof(m_partText));
    ::SetRect(&m_rect, 1, 1, 21, 21);
}

void CaptionPartObject::Save(SkinMemoryStream& stream) const
{
    SkinObject::Save(stream);
    // The order is image, anchor, command id, show condition, then text; derived classes append
    // their own values after these.
    WriteSkinValue(stream, m_image);
    WriteSkinValue(stream, m_anchor);
    WriteSkinValue(stream, m_commandId);
    WriteSkinValue(stream, m_showCondition);
    WriteSkinValue(stream, m_partText);
}

void CaptionPartObject::Load(SkinMemoryStream& stream)
{
    SkinObject::Load(stream);
    ReadSkinValue(stream, m_image);
    // Records with a non-zero flag and a version below 8 hold a RECT between the image and the
    // anchor. Save does not write m_rect.
    if (g_skinVersionFlag != 0 && g_skinVersion < 8)
        ReadSkinValue(stream, m_rect);
    ReadSkinValue(stream, m_anchor);
    ReadSkinValue(stream, m_commandId);
    // The show condition and text are stored only from version 11. Older records leave both fields
    // as they were before Load.
    if (SkinVersionAtLeast(11))
    {
        ReadSkinValue(stream, m_showCondition);
        ReadSkinValue(stream, m_partText);
    }
}

CaptionButtonSkinObject::CaptionButtonSkinObject()
    : CaptionPartObject(SkinTypeCaptionButton), m_buttonKind(0), m_toggle(0)
{
    std::memset(&m_hoverImage, 0, sizeof(m_hoverImage));
    std::memset(&m_pressedImage, 0, sizeof(m_pressedImage));
    std::memset(&m_disabledImage, 0, sizeof(m_disabledImage));
}

void CaptionButtonSkinObject::Save(SkinMemoryStream& stream) const
{
    CaptionPartObject::Save(stream);
    WriteSkinValue(stream, m_hoverImage);
    WriteSkinValue(stream, m_pressedImage);
    WriteSkinValue(stream, m_disabledImage);
    WriteSkinValue(stream, m_buttonKind);
    WriteSkinValue(stream, m_toggle);
}

void CaptionButtonSkinObject::Load(SkinMemoryStream& stream)
{
    // The shared part comes first, then three state images and two words. None of these appended
    // fields depends on the version.
    CaptionPartObject::Load(stream);
    ReadSkinValue(stream, m_hoverImage);
    ReadSkinValue(stream, m_pressedImage);
    ReadSkinValue(stream, m_disabledImage);
    ReadSkinValue(stream, m_buttonKind);
    ReadSkinValue(stream, m_toggle);
}

CaptionStaticSkinObject::CaptionStaticSkinObject()
    : CaptionPartObject(SkinTypeCaptionStatic), m_contentKind(0), m_regionCombineMode(2),
      m_captionFont(DefaultSkinFont()), m_effect(DefaultTextEffect()), m_horizontalAlign(0), m_verticalAlign(1)
{
    std::memset(m_anchorBlock, 0, sizeof(m_anchorBlock));
    std::memset(m_fixedText, 0, sizeof(m_fixedText));
    // m_part is zeroed before any FreeImagePart call can see it.
    std::memset(&m_part, 0, sizeof(m_part));
}

CaptionStaticSkinObject::~CaptionStaticSkinObject()
{
    // The part is released here and in FreeGdiObjects.
    FreeImagePart(m_part);
}

void CaptionStaticSkinObject::FreeGdiObjects()
{
    SkinObject::FreeGdiObjects();
    FreeImagePart(m_part);
}

void CaptionStaticSkinObject::CreateGdiObjects(SkinDataStore* store)
{
    SkinObject::CreateGdiObjects(store);
    // The previous part is released before the new one is loaded, so repeated calls replace the
    // part instead of stacking it. It is built from m_image after the base objects exist.
    FreeImagePart(m_part);
    LoadImagePart(store, m_image, m_part);
}

void CaptionStaticSkinObject::Save(SkinMemoryStream& stream) const
{
    CaptionPartObject::Save(stream);
    // Eight values are appended with no version checks; Load reads them back in this same order.
    WriteSkinValue(stream, m_contentKind);
    WriteSkinValue(stream, m_anchorBlock);
    WriteSkinValue(stream, m_regionCombineMode);
    WriteSkinValue(stream, m_captionFont);
    WriteSkinValue(stream, m_effect);
    WriteSkinValue(stream, m_fixedText);
    WriteSkinValue(stream, m_horizontalAlign);
    WriteSkinValue(stream, m_verticalAlign);
}

void CaptionStaticSkinObject::Load(SkinMemoryStream& stream)
{
    CaptionPartObject::Load(stream);
    ReadSkinValue(stream, m_contentKind);
    ReadSkinValue(stream, m_anchorBlock);
    ReadSkinValue(stream, m_regionCombineMode);
    ReadSkinValue(stream, m_captionFont);
    ReadSkinValue(stream, m_effect);
    ReadSkinValue(stream, m_fixedText);
    ReadSkinValue(stream, m_horizontalAlign);
    ReadSkinValue(stream, m_verticalAlign);
}
