// The parts of a skinned caption: the base of caption buttons and caption statics.
#pragma once

#include "data/ImagePart.h"
#include "data/SkinObject.h"

class CaptionPartObject : public SkinObject
{
public:
    explicit CaptionPartObject(int type);
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    int m_anchor;
    SkinImageProperty m_image;
    int m_commandId;
    int m_showCondition;
    char m_partText[SkinTextSize];
};

class CaptionButtonSkinObject : public CaptionPartObject
{
public:
    CaptionButtonSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    SkinImageProperty m_hoverImage;
    SkinImageProperty m_pressedImage;
    SkinImageProperty m_disabledImage;
    int m_buttonKind;  // 0 command, 1 close, 2 window icon, 3 maximise, 4 minimise, 5 system menu
    int m_toggle;
};

class CaptionStaticSkinObject : public CaptionPartObject
{
public:
    CaptionStaticSkinObject();
    ~CaptionStaticSkinObject() override;
    void FreeGdiObjects() override;
    // Cuts the caption part's image into an image part.
    void CreateGdiObjects(SkinDataStore* store) override;
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    const ImagePart& GetImagePart() const { return m_part; }

    int m_contentKind;
    BYTE m_anchorBlock[20];
    int m_regionCombineMode;
    SkinFont m_captionFont;
    SkinTextEffect m_effect;
    char m_fixedText[SkinTextSize];
    int m_horizontalAlign;
    int m_verticalAlign;

private:
    ImagePart m_part;
};
