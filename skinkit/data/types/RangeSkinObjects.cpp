// Scroll bars, progress bars, sliders and spins: fields, keys and records.
#include "data/types/RangeSkinObjects.h"

#include "data/SkinMemoryStream.h"

#include <cstring>
#include <string>

// Save writes the state records as raw bytes, so this size fixes the stream layout: four
// horizontal states take 4 × 320 = 1280 bytes on each side of the gripper and words, and any
// change in padding or member types changes every saved skin.
static_assert(sizeof(ScrollBarSkinObject::State) == 320, "scroll bar state records are 320 bytes");
// Save writes all eight pairs as one value, 8 × 144 = 1152 bytes, so this size is part of the
// stream format.
static_assert(sizeof(SpinSkinObject::Pair) == 144, "spin button pairs are 144 bytes");

namespace
{
// Reads the four members in declaration order, which is the order their bytes appear in the block
// that Save writes with WriteSkinField.
void ReadScrollBarState(SkinMemoryStream& stream, ScrollBarSkinObject::State& state)
{
    ReadSkinValue(stream, state.arrow1);
    ReadSkinValue(stream, state.arrow2);
    ReadSkinValue(stream, state.scrollBar);
    ReadSkinValue(stream, state.thumb);
}
}

// Registers one key per state and part, from "NORMAL.ARROW1" to "VDISABLED.THUMB", giving 8 × 4 =
// 32 keys plus GRIPPER. Each key is bound to the address of the member it fills, so the members
// must not move after construction.
ScrollBarSkinObject::ScrollBarSkinObject() : ControlSkinObject(SkinTypeScrollBar)
{
    static const char* const kStates[StateCount] = {"NORMAL", "PRESSED", "HIGHLIGHTED", "DISABLED",
                                                    "VNORMAL", "VPRESSED", "VHIGHLIGHTED", "VDISABLED"};
    // Zeroing first means that any state a short stream does not supply keeps all-zero properties
    // rather than indeterminate bytes.
    std::memset(m_states, 0, sizeof(m_states));
    std::memset(&m_gripper, 0, sizeof(m_gripper));
    // Defaults for the five words, copied with sizeof(m_words), which is exactly five DWORDs.
    const DWORD words[5] = {0, 100, 10, 1, 10};
    std::memcpy(m_words, words, sizeof(m_words));
    for (int i = 0; i < StateCount; ++i)
    {
        // The std::string lets each suffix be appended; the temporary made by + stays alive until
        // the AddProperty call that receives its c_str() returns. For example, i = 4 gives
        // "VNORMAL.ARROW1".
        const std::string state = kStates[i];
        AddProperty(SkinPropertyImage, (state + ".ARROW1").c_str(), "", &m_states[i].arrow1, sizeof(SkinImageProperty));
        AddProperty(SkinPropertyImage, (state + ".ARROW2").c_str(), "", &m_states[i].arrow2, sizeof(SkinImageProperty));
        AddProperty(SkinPropertyFrameImage, (state + ".SCROLLBAR").c_str(), "", &m_states[i].scrollBar,
                    sizeof(SkinFrameImageProperty));
        AddProperty(SkinPropertyFrameImage, (state + ".THUMB").c_str(), "", &m_states[i].thumb,
                    sizeof(SkinFrameImageProperty));
    }
    AddProperty(SkinPropertyImage, "GRIPPER", "", &m_gripper, sizeof(m_gripper));
}

// Stream order is base fields, horizontal states 0..3, gripper, words, then vertical states 4..7;
// Load reads the same order, so the two must be changed together.
void ScrollBarSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinField(stream, m_states, HorizontalStates * sizeof(State));
    WriteSkinValue(stream, m_gripper);
    WriteSkinValue(stream, m_words);
    // m_states + HorizontalStates points at index 4, and (8 − 4) × 320 bytes covers the four
    // vertical states.
    WriteSkinField(stream, m_states + HorizontalStates, (StateCount - HorizontalStates) * sizeof(State));
}

void ScrollBarSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    for (int i = 0; i < HorizontalStates; ++i)
        ReadScrollBarState(stream, m_states[i]);
    ReadSkinValue(stream, m_gripper);
    ReadSkinValue(stream, m_words);
    // Streams older than version 12 end this record after the words, and the vertical states keep
    // their earlier contents, which are zero after construction.
    if (SkinVersionAtLeast(12))
        for (int i = HorizontalStates; i < StateCount; ++i)
            ReadScrollBarState(stream, m_states[i]);
}

ProgressBarSkinObject::ProgressBarSkinObject()
    : ControlSkinObject(SkinTypeProgressBar), m_word1(0), m_style(0), m_word2(0)
{
    std::memset(&m_progressImage, 0, sizeof(m_progressImage));
    // BACKCOLOR and PROGRESSCOLOR bind m_color1 and m_color2, which this class's Save and Load do
    // not read or write themselves.
    RegisterControlImage("BACKGROUND");
    AddProperty(SkinPropertyFrameImage, "PROGRESSIMAGE", "", &m_progressImage, sizeof(m_progressImage));
    AddProperty(SkinPropertyColor, "BACKCOLOR", "", &m_color1, sizeof(COLORREF));
    AddProperty(SkinPropertyColor, "PROGRESSCOLOR", "", &m_color2, sizeof(COLORREF));
    AddProperty(SkinPropertyFlag, "STYLE", "", &m_style, sizeof(m_style));
}

// Writes the same four fields in the same order that Load reads them, with no version gate on
// either side.
void ProgressBarSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_progressImage);
    WriteSkinValue(stream, m_word1);
    WriteSkinValue(stream, m_style);
    WriteSkinValue(stream, m_word2);
}

void ProgressBarSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    ReadSkinValue(stream, m_progressImage);
    ReadSkinValue(stream, m_word1);
    ReadSkinValue(stream, m_style);
    ReadSkinValue(stream, m_word2);
}

// The order in which keys are registered differs from the stream order; only the Save and Load
// order affects the stored bytes.
SliderSkinObject::SliderSkinObject() : ControlSkinObject(SkinTypeSlider), m_transparent(0)
{
    std::memset(&m_thumbHorizontal, 0, sizeof(m_thumbHorizontal));
    std::memset(m_words, 0, sizeof(m_words));
    std::memset(&m_channel, 0, sizeof(m_channel));
    std::memset(&m_thumbVertical, 0, sizeof(m_thumbVertical));
    AddProperty(SkinPropertyFlag, "TRANSPARENT", "", &m_transparent, sizeof(m_transparent));
    RegisterControlImage("BACKGROUND");
    AddProperty(SkinPropertyFrameImage, "CHANNEL", "", &m_channel, sizeof(m_channel));
    AddProperty(SkinPropertyFrameImage, "THUMB.VERTICAL", "", &m_thumbVertical, sizeof(m_thumbVertical));
    AddProperty(SkinPropertyFrameImage, "THUMB.HORIZONTAL", "", &m_thumbHorizontal, sizeof(m_thumbHorizontal));
}

// The transparent flag and vertical thumb come last so that Load can stop before them for
// version-8 and older streams.
void SliderSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_thumbHorizontal);
    WriteSkinValue(stream, m_words);
    WriteSkinValue(stream, m_channel);
    WriteSkinValue(stream, m_transparent);
    WriteSkinValue(stream, m_thumbVertical);
}

void SliderSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    ReadSkinValue(stream, m_thumbHorizontal);
    ReadSkinValue(stream, m_words);
    ReadSkinValue(stream, m_channel);
    // Before version 9 the transparent flag and vertical thumb are absent, so they stay at the
    // zeros set in the constructor.
    if (SkinVersionAtLeast(9))
    {
        ReadSkinValue(stream, m_transparent);
        ReadSkinValue(stream, m_thumbVertical);
    }
}

// Sixteen keys are formed as pair name plus ".UP" or ".DOWN"; for example, i = 5 gives
// "HORIZONTAL.HOVER.DOWN".
SpinSkinObject::SpinSkinObject() : ControlSkinObject(SkinTypeSpin)
{
    static const char* const kPairs[PairCount] = {"VERTICAL.NORMAL", "VERTICAL.HOVER", "VERTICAL.PRESSED",
                                                  "VERTICAL.DISABLED", "HORIZONTAL.NORMAL", "HORIZONTAL.HOVER",
                                                  "HORIZONTAL.PRESSED", "HORIZONTAL.DISABLED"};
    std::memset(m_pairs, 0, sizeof(m_pairs));
    for (int i = 0; i < PairCount; ++i)
    {
        const std::string pair = kPairs[i];
        AddProperty(SkinPropertyImage, (pair + ".UP").c_str(), "", &m_pairs[i].up, sizeof(SkinImageProperty));
        AddProperty(SkinPropertyImage, (pair + ".DOWN").c_str(), "", &m_pairs[i].down, sizeof(SkinImageProperty));
    }
}

// All eight pairs are always written, while Load reads them one field at a time; the 144-byte
// assertion keeps the two layouts the same.
void SpinSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_pairs);
}

void SpinSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    // Streams before version 13 hold only the four vertical pairs, so entries 4..7 keep the zeros
    // from the constructor.
    const int pairs = SkinVersionAtLeast(13) ? PairCount : VerticalPairs;
    for (int i = 0; i < pairs; ++i)
    {
        ReadSkinValue(stream, m_pairs[i].up);
        ReadSkinValue(stream, m_pairs[i].down);
    }
}
