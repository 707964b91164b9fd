// Status bars, tabs, toolbars, control bars, rebars and headers.
#pragma once

#include "data/types/ControlSkinObject.h"

class StatusBarSkinObject : public ControlSkinObject
{
public:
    StatusBarSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    SkinFrameImageProperty m_itemImage;
    // m_image is streamed but has no property key.
    SkinImageProperty m_image;
};

class TabSkinObject : public ControlSkinObject
{
public:
    // This order matches the key prefixes in the constructor and the order of the state records in
    // the stream.
    enum { StateCount = 4 };  // NORMAL, PRESSED, DISABLED, HOVERED
    struct State
    {
        SkinFrameImageProperty tabImage;
        SkinTextEffect effect;
        // These 16 bytes are streamed with no property key, and they keep State at 120 bytes.
        BYTE spare[16];
    };

    TabSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    State m_states[StateCount];
    SkinFrameImageProperty m_frame;
    // Read only from records of version 9 or later.
    int m_transparent;
};

class ToolBarSkinObject : public ControlSkinObject
{
public:
    ToolBarSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    // The five images have no keys and are saved as one block.
    SkinFrameImageProperty m_images[5];
};

class ControlBarSkinObject : public ControlSkinObject
{
public:
    // No fields are added, so a control bar's record is just the ControlSkinObject part.
    ControlBarSkinObject() : ControlSkinObject(SkinTypeControlBar) {}
};

class RebarSkinObject : public ControlSkinObject
{
public:
    RebarSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    SkinFrameImageProperty m_bandImage;
    // Streamed after the band image; it has no property key.
    SkinTextEffect m_effect;
};

class HeaderSkinObject : public ControlSkinObject
{
public:
    HeaderSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    SkinTextEffect m_effect;
    SkinFrameImageProperty m_item;
};
