// Date-time pickers, month calendars and animation controls: fields, keys and records.
#include "data/types/DateSkinObjects.h"

#include "data/SkinMemoryStream.h"

#include <cstring>

DateTimeSkinObject::DateTimeSkinObject() : ControlSkinObject(SkinTypeDateTime), m_lastWord(GetSysColor(COLOR_BTNFACE))
{
    // m_color1 is a base field; this type only gives it the window colour as its default.
    m_color1 = GetSysColor(COLOR_WINDOW);
    std::memset(m_frames, 0, sizeof(m_frames));
    std::memset(&m_image1, 0, sizeof(m_image1));
    std::memset(&m_effect1, 0, sizeof(m_effect1));
    std::memset(&m_image2, 0, sizeof(m_image2));
    std::memset(&m_effect2, 0, sizeof(m_effect2));
}

// The fields follow the ControlSkinObject record in a fixed order, and Load must read them in
// exactly this order.
void DateTimeSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_frames);
    WriteSkinValue(stream, m_image1);
    WriteSkinValue(stream, m_effect1);
    WriteSkinValue(stream, m_image2);
    WriteSkinValue(stream, m_effect2);
    WriteSkinValue(stream, m_lastWord);
}

void DateTimeSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    // Every field is read whatever the version, so this record has one layout only.
    for (SkinFrameImageProperty& frame : m_frames)
        ReadSkinValue(stream, frame);
    ReadSkinValue(stream, m_image1);
    ReadSkinValue(stream, m_effect1);
    ReadSkinValue(stream, m_image2);
    ReadSkinValue(stream, m_effect2);
    ReadSkinValue(stream, m_lastWord);
}

MonthCalendarSkinObject::MonthCalendarSkinObject() : ControlSkinObject(SkinTypeMonthCalendar)
{
    // The calendar's four extra colours default to the window, active caption, caption text and
    // gray text system colours, in index order 0 to 3.
    m_color1 = GetSysColor(COLOR_WINDOW);
    m_color2 = GetSysColor(COLOR_WINDOWTEXT);
    std::memset(m_frames, 0, sizeof(m_frames));
    m_colors[0] = GetSysColor(COLOR_WINDOW);
    m_colors[1] = GetSysColor(COLOR_ACTIVECAPTION);
    m_colors[2] = GetSysColor(COLOR_CAPTIONTEXT);
    m_colors[3] = GetSysColor(COLOR_GRAYTEXT);
}

void MonthCalendarSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_frames);
    WriteSkinValue(stream, m_colors);
}

void MonthCalendarSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    for (SkinFrameImageProperty& frame : m_frames)
        ReadSkinValue(stream, frame);
    ReadSkinValue(stream, m_colors);
}

AnimateSkinObject::AnimateSkinObject() : ControlSkinObject(SkinTypeAnimate)
{
    // The name is set and BACKGROUND and BORDER are registered here, so these keys exist on every
    // animation object from construction on.
    SetName("AnimateCtrl32");
    std::memset(&m_background, 0, sizeof(m_background));
    AddProperty(SkinPropertyImage, "BACKGROUND", "", &m_background, sizeof(m_background));
    RegisterControlImage("BORDER");
}

void AnimateSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_background);
}

void AnimateSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    ReadSkinValue(stream, m_background);
}
