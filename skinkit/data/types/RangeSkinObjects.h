// Scroll bars, progress bars, sliders and spins.
#pragma once

#include "data/types/ControlSkinObject.h"

// The stream splits the eight states around the gripper and words: indexes 0..3 come before them
// and 4..7 after.
class ScrollBarSkinObject : public ControlSkinObject
{
public:
    // NORMAL, PRESSED, HIGHLIGHTED, DISABLED (horizontal), then VNORMAL, VPRESSED,
    // VHIGHLIGHTED, VDISABLED.
    enum { StateCount = 8, HorizontalStates = 4 };
    // The record is written as raw bytes, so its member order and its 320-byte size, checked in
    // the .cpp, are part of the file format.
    struct State
    {
        SkinImageProperty arrow1;
        SkinImageProperty arrow2;
        SkinFrameImageProperty scrollBar;
        SkinFrameImageProperty thumb;
    };

    ScrollBarSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    State m_states[StateCount];
    SkinImageProperty m_gripper;
    DWORD m_words[5];
};

class ProgressBarSkinObject : public ControlSkinObject
{
public:
    ProgressBarSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    SkinFrameImageProperty m_progressImage;
    DWORD m_word1;
    int m_style;
    DWORD m_word2;
};

class SliderSkinObject : public ControlSkinObject
{
public:
    SliderSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    SkinFrameImageProperty m_thumbHorizontal;
    DWORD m_words[5];
    SkinFrameImageProperty m_channel;
    int m_transparent;
    SkinFrameImageProperty m_thumbVertical;
};

class SpinSkinObject : public ControlSkinObject
{
public:
    // VERTICAL.NORMAL, .HOVER, .PRESSED, .DISABLED, then the same four HORIZONTAL.
    enum { PairCount = 8, VerticalPairs = 4 };
    // The two members are written as one block inside m_pairs; their 144-byte total is checked in
    // the .cpp.
    struct Pair
    {
        SkinImageProperty up;
        SkinImageProperty down;
    };

    SpinSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    // Entries 4..7 are read only from version-13 streams, but Save always writes all eight.
    Pair m_pairs[PairCount];
};
