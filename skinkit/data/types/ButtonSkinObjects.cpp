// Buttons, check boxes, radios, group boxes and statics: fields, keys and records.
#include "data/types/ButtonSkinObjects.h"

#include "data/SkinMemoryStream.h"

#include <cstring>
#include <string>

namespace
{
// The default text effect in the colour of the control's font (records older than version 9).
void ResetEffect(SkinTextEffect& effect, COLORREF fontColor)
{
    // Only the text colour is replaced. The shadow colour and the flags keep their defaults.
    DefaultTextEffect(effect);
    effect.textRed = GetRValue(fontColor);
    effect.textGreen = GetGValue(fontColor);
    effect.textBlue = GetBValue(fontColor);
}

// Records matching this test still have their stored effect bytes read, which keeps the stream
// position right. Load then overwrites those effects.
bool OlderThan9WithFlag1()
{
    return g_skinVersionFlag == 1 && g_skinVersion < 9;
}
}

// A button state is 88 + 16 + 16 = 120 bytes and a check box state is 72 + 72 + 16 + 32 = 192.
// Save writes each array whole, so these sizes are the stream layout.
static_assert(sizeof(ButtonSkinObject::State) == 120, "button state records are 120 bytes");
static_assert(sizeof(CheckBoxSkinObject::State) == 192, "check box state records are 192 bytes");

ButtonSkinObject::ButtonSkinObject()
    : ControlSkinObject(SkinTypeButton), m_word1(0), m_secondFont(DefaultSkinFont()), m_word2(1000)
{
    // Each of the six names prefixes two keys. For index 3 they are "FOCUSED.IMAGE" and
    // "FOCUSED.TEXTEFFECT".
    static const char* const kStates[StateCount] = {"NORMAL", "PRESSED", "DEFAULT", "FOCUSED", "HIGHLIGHTED", "DISABLED"};
    std::memset(m_states, 0, sizeof(m_states));
    std::memset(m_block, 0, sizeof(m_block));
    for (int i = 0; i < StateCount; ++i)
    {
        // Text effects get the system-colour defaults, while the images stay zeroed, which means
        // an empty image name.
        DefaultTextEffect(m_states[i].effect);
        AddProperty(SkinPropertyFrameImage, (std::string(kStates[i]) + ".IMAGE").c_str(), "", &m_states[i].image,
                    sizeof(SkinFrameImageProperty));
        AddProperty(SkinPropertyTextEffect, (std::string(kStates[i]) + ".TEXTEFFECT").c_str(), "",
                    &m_states[i].effect, sizeof(SkinTextEffect));
    }
}

void ButtonSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    // The layout is six 120-byte states, the 50-byte block, then the two words; Load follows the
    // same order.
    WriteSkinValue(stream, m_states);
    WriteSkinValue(stream, m_block);
    WriteSkinValue(stream, m_word1);
    WriteSkinValue(stream, m_word2);
}

void ButtonSkinObject::Load(SkinMemoryStream& stream)
{
    // With flag 0, or with any version before 7, the record starts with the plain SkinObject part
    // instead of the ControlSkinObject part.
    const bool oldLayout = g_skinVersionFlag == 0 || g_skinVersion < 7;
    if (oldLayout)
        SkinObject::Load(stream);
    else
        ControlSkinObject::Load(stream);
    for (State& state : m_states)
    {
        ReadSkinValue(stream, state.image);
        ReadSkinValue(stream, state.effect);
        ReadSkinValue(stream, state.spare);
    }
    ReadSkinValue(stream, m_block);
    ReadSkinValue(stream, m_word1);
    // Only a non-zero flag with a version below 7 takes the long path. For example, flag 1 with
    // version 6 reads the font, then m_word2, then one discarded word. Flag 0 takes the short
    // path, even though it used the old base layout above.
    if (g_skinVersionFlag != 0 && g_skinVersion < 7)
    {
        // Before version 7 the font followed here, and one word more.
        ReadSkinValue(stream, m_font);
        ReadSkinValue(stream, m_word2);
        DWORD unused = 0;
        // This word is read only to step the stream past it.
        ReadSkinValue(stream, unused);
    }
    else
        ReadSkinValue(stream, m_word2);
    // This runs after the font has been loaded, so each rebuilt effect takes the text colour from
    // m_font as it stands after this Load.
    if (OlderThan9WithFlag1())
        for (State& state : m_states)
            ResetEffect(state.effect, m_font.textColor);
}

// This delegates to the protected constructor with the check box code. RadioSkinObject passes its
// own code and shares every field and key.
CheckBoxSkinObject::CheckBoxSkinObject() : CheckBoxSkinObject(SkinTypeCheckBox)
{
}

CheckBoxSkinObject::CheckBoxSkinObject(int type) : ControlSkinObject(type), m_transparent(0)
{
    // Each of the seven names prefixes three keys. For index 4 the box image key is
    // "GRAYEDSELECTED.BOXIMAGE".
    static const char* const kStates[StateCount] = {"NORMAL", "SELECTED", "DISABLED", "GRAYEDNORMAL",
                                                    "GRAYEDSELECTED", "HIGHLIGHTEDNORMAL", "HIGHLIGHTEDSELECTED"};
    std::memset(m_states, 0, sizeof(m_states));
    std::memset(m_block, 0, sizeof(m_block));
    AddProperty(SkinPropertyFlag, "TRANSPARENT", "", &m_transparent, sizeof(m_transparent));
    for (int i = 0; i < StateCount; ++i)
    {
        DefaultTextEffect(m_states[i].effect);
        const std::string state = kStates[i];
        AddProperty(SkinPropertyImage, (state + ".BACKGROUNDIMAGE").c_str(), "", &m_states[i].background,
                    sizeof(SkinImageProperty));
        AddProperty(SkinPropertyImage, (state + ".BOXIMAGE").c_str(), "", &m_states[i].box, sizeof(SkinImageProperty));
        AddProperty(SkinPropertyTextEffect, (state + ".TEXTEFFECT").c_str(), "", &m_states[i].effect,
                    sizeof(SkinTextEffect));
    }
}

void CheckBoxSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_states);
    WriteSkinValue(stream, m_block);
    // The layout is seven 192-byte states, the 50-byte block, then the flag.
    WriteSkinValue(stream, m_transparent);
}

void CheckBoxSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    for (State& state : m_states)
    {
        ReadSkinValue(stream, state.background);
        ReadSkinValue(stream, state.box);
        ReadSkinValue(stream, state.effect);
        ReadSkinValue(stream, state.spare);
    }
    ReadSkinValue(stream, m_block);
    ReadSkinValue(stream, m_transparent);
    // The stored bytes are still read first. Then every effect returns to the system defaults (not
    // the font colour, as with buttons), and transparency is turned off.
    if (OlderThan9WithFlag1())
    {
        for (State& state : m_states)
            DefaultTextEffect(state.effect);
        m_transparent = 0;
    }
}

GroupBoxSkinObject::GroupBoxSkinObject()
    : ControlSkinObject(SkinTypeGroupBox), m_captionColor(GetSysColor(COLOR_BTNFACE)),
      m_effect(DefaultTextEffect()), m_transparent(0)
{
    std::memset(&m_captionImage, 0, sizeof(m_captionImage));
    AddProperty(SkinPropertyFlag, "TRANSPARENT", "", &m_transparent, sizeof(m_transparent));
    RegisterControlImage("FRAMEIMAGE");
    AddProperty(SkinPropertyFrameImage, "CAPTIONIMAGE", "", &m_captionImage, sizeof(m_captionImage));
    AddProperty(SkinPropertyColor, "CAPTIONCOLOR", "", &m_captionColor, sizeof(m_captionColor));
    AddProperty(SkinPropertyTextEffect, "TEXTEFFECT", "", &m_effect, sizeof(m_effect));
}

void GroupBoxSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_captionImage);
    WriteSkinValue(stream, m_captionColor);
    WriteSkinValue(stream, m_effect);
    WriteSkinValue(stream, m_transparent);
}

void GroupBoxSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    ReadSkinValue(stream, m_captionImage);
    ReadSkinValue(stream, m_captionColor);
    ReadSkinValue(stream, m_effect);
    ReadSkinValue(stream, m_transparent);
    // Same reset as for check boxes: default effect, transparency off.
    if (OlderThan9WithFlag1())
    {
        DefaultTextEffect(m_effect);
        m_transparent = 0;
    }
}

StaticSkinObject::StaticSkinObject()
    : ControlSkinObject(SkinTypeStatic), m_transparent(1), m_effect(DefaultTextEffect())
{
    std::memset(m_staticText, 0, sizeof(m_staticText));
    // m_secondEffect starts all zero rather than as the default effect, and it has no property
    // key.
    std::memset(&m_secondEffect, 0, sizeof(m_secondEffect));
    RegisterControlImage("BACKIMAGE");
    AddProperty(SkinPropertyFlag, "TRANSPARENT", "", &m_transparent, sizeof(m_transparent));
    // BACKCOLOR points at the inherited m_color1, which this constructor does not set.
    AddProperty(SkinPropertyColor, "BACKCOLOR", "", &m_color1, sizeof(m_color1));
    AddProperty(SkinPropertyTextEffect, "TEXTEFFECT", "", &m_effect, sizeof(m_effect));
}

void StaticSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_transparent);
    WriteSkinValue(stream, m_effect);
    WriteSkinValue(stream, m_staticText);
    WriteSkinValue(stream, m_secondEffect);
}

void StaticSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    ReadSkinValue(stream, m_transparent);
    ReadSkinValue(stream, m_effect);
    ReadSkinValue(stream, m_staticText);
    // Every version check below applies only under flag 1. With any other flag the second effect
    // is not read and keeps its earlier value.
    if (g_skinVersionFlag != 1)
        return;
    // Flag 1 with version 8 rebuilds the effect from the font colour and reads no second effect.
    // Versions 9 to 15 do neither. Version 16 keeps the stored effect and also reads the second
    // one.
    if (g_skinVersion < 9)
        ResetEffect(m_effect, m_font.textColor);
    if (g_skinVersion >= 16)
        ReadSkinValue(stream, m_secondEffect);
}
