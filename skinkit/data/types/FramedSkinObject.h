// Objects drawn as a nine-part frame (popup menus and tooltips), and their two types.
#pragma once

#include "data/ImagePart.h"
#include "data/SkinObject.h"

class FramedSkinObject : public SkinObject
{
public:
    enum { PartCount = 9, FrameImageCount = 18 };

    explicit FramedSkinObject(int type);
    ~FramedSkinObject() override;

    void FreeGdiObjects() override;
    // Cuts the 18 frame images into image parts.
    void CreateGdiObjects(SkinDataStore* store) override;
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;
    // Resizes the layout: the client part takes the rectangle's size, the right column and the
    // bottom row move with it.
    void SetRect(const RECT& rect) override;

    RECT GetPartRect(int index) const { return m_layout[index]; }
    SkinImageProperty GetFrameImage(int index) const { return m_frameImages[index]; }
    RECT GetFrameSize() const;
    const ImagePart& GetImagePart(int index) const { return m_parts[index]; }

    // Parts: top-left, top-middle, top-right, middle-left, client, middle-right, bottom-left,
    // bottom-middle, bottom-right.
    RECT m_layout[PartCount];
    SkinImageProperty m_frameImages[FrameImageCount];  // 0..8 active, 9..17 inactive
    COLORREF m_activeFill;
    COLORREF m_inactiveFill;
    COLORREF m_background;
    SkinFont m_captionFont;
    DWORD m_words[2];
    SkinTextEffect m_captionEffect;
    SkinFrameImageProperty m_minimisedImage;
    SkinFrameImageProperty m_secondImage;

protected:
    void SetLayout(const RECT (&layout)[PartCount]);

private:
    void FreeImageParts();

    ImagePart m_parts[FrameImageCount];
};

class PopupMenuSkinObject : public FramedSkinObject
{
public:
    PopupMenuSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    SkinTextEffect m_effects[3];
    COLORREF m_itemActiveColor;
    COLORREF m_itemSeparatorColor;
    SkinFrameImageProperty m_itemSeparatorImage;
    SkinFrameImageProperty m_itemActiveImage;
    SkinImageProperty m_itemSubmenu;
    SkinImageProperty m_itemCheckImage;
    // The items' inner margins (left, top, right, bottom): set by a host, not kept in the stream.
    RECT m_itemMargins;
};

class TooltipSkinObject : public FramedSkinObject
{
public:
    TooltipSkinObject();
    ~TooltipSkinObject() override;
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    const char* GetTipText() const { return m_tipText; }
    void SetTipText(const char* text);

    DWORD m_showDelay;
    DWORD m_displayTime;
    DWORD m_thirdWord;

private:
    char* m_tipText;  // owned; null: no text
};
