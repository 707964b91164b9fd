// Buttons, check boxes, radios, group boxes and statics.
#pragma once

#include "data/types/ControlSkinObject.h"

class ButtonSkinObject : public ControlSkinObject
{
public:
    // This order matches the key prefixes and the order of the state records in the stream.
    enum { StateCount = 6 };  // NORMAL, PRESSED, DEFAULT, FOCUSED, HIGHLIGHTED, DISABLED
    struct State
    {
        SkinFrameImageProperty image;
        SkinTextEffect effect;
        // These 16 bytes are streamed with no property key, and they bring the record to 120
        // bytes.
        BYTE spare[16];
    };

    ButtonSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    State m_states[StateCount];
    // The 50-byte block is streamed with no property key.
    BYTE m_block[50];
    DWORD m_word1;
    SkinFont m_secondFont;
    // Defaults to 1000. Under a non-zero flag before version 7, it is read after the font.
    DWORD m_word2;
};

class CheckBoxSkinObject : public ControlSkinObject
{
public:
    // NORMAL, SELECTED, DISABLED, GRAYEDNORMAL, GRAYEDSELECTED, HIGHLIGHTEDNORMAL,
    // HIGHLIGHTEDSELECTED
    enum { StateCount = 7 };
    struct State
    {
        SkinImageProperty background;
        SkinImageProperty box;
        SkinTextEffect effect;
        // These 32 spare bytes bring the record to 192.
        BYTE spare[32];
    };

    CheckBoxSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    State m_states[StateCount];
    BYTE m_block[50];
    // Reset to 0 when a flag-1 record older than version 9 is loaded.
    int m_transparent;

protected:
    // This lets a subclass supply its own type code, as RadioSkinObject does.
    explicit CheckBoxSkinObject(int type);
};

class RadioSkinObject : public CheckBoxSkinObject
{
public:
    RadioSkinObject() : CheckBoxSkinObject(SkinTypeRadio) {}
};

class GroupBoxSkinObject : public ControlSkinObject
{
public:
    GroupBoxSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    SkinFrameImageProperty m_captionImage;
    COLORREF m_captionColor;
    SkinTextEffect m_effect;
    int m_transparent;
};

class StaticSkinObject : public ControlSkinObject
{
public:
    StaticSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    int m_transparent;
    SkinTextEffect m_effect;
    char m_staticText[SkinTextSize];
    // Read only from flag-1 records of version 16 or later.
    SkinTextEffect m_secondEffect;
};
