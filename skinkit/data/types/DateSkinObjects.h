// Date-time pickers, month calendars and animation controls.
#pragma once

#include "data/types/ControlSkinObject.h"

class DateTimeSkinObject : public ControlSkinObject
{
public:
    DateTimeSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    // Three frame images that Save and Load handle in index order, directly after the control
    // fields.
    SkinFrameImageProperty m_frames[3];
    SkinImageProperty m_image1;
    SkinTextEffect m_effect1;
    SkinImageProperty m_image2;
    SkinTextEffect m_effect2;
    // Starts as the button-face system colour and is the record's last field.
    COLORREF m_lastWord;
};

class MonthCalendarSkinObject : public ControlSkinObject
{
public:
    MonthCalendarSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    SkinFrameImageProperty m_frames[6];
    // Defaults: window, active caption, caption text and gray text colours.
    COLORREF m_colors[4];
};

class AnimateSkinObject : public ControlSkinObject
{
public:
    AnimateSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    // Registered under the key BACKGROUND.
    SkinImageProperty m_background;
};
