// Scrolling controls, tree views and combo boxes: fields, keys and records.
#include "data/types/ListSkinObjects.h"

#include "data/SkinMemoryStream.h"

#include <cstring>

ScrollControlSkinObject::ScrollControlSkinObject(int type) : ControlSkinObject(type)
{
    // The three common colours are base fields; this type only gives them system defaults.
    m_color1 = GetSysColor(COLOR_WINDOW);
    m_color2 = GetSysColor(COLOR_WINDOWTEXT);
    m_color3 = GetSysColor(COLOR_BTNFACE);
    std::memset(&m_background, 0, sizeof(m_background));
    // Both colour keys below point at m_color1.
    RegisterControlImage("BORDER");
    AddProperty(SkinPropertyColor, "DISABLEDCOLOR", "", &m_color1, sizeof(m_color1));
    AddProperty(SkinPropertyColor, "BACKCOLOR", "", &m_color1, sizeof(m_color1));
    AddProperty(SkinPropertyImage, "BACKGROUND", "", &m_background, sizeof(m_background));
}

void ScrollControlSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    // Only the background image is this type's own field in the record.
    WriteSkinValue(stream, m_background);
}

void ScrollControlSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    ReadSkinValue(stream, m_background);
    // Older records with flag 1 put the common colours back to the system colours after loading,
    // whatever the base record held.
    if (g_skinVersionFlag == 1 && g_skinVersion < 11)
    {
        m_color1 = GetSysColor(COLOR_WINDOW);
        m_color2 = GetSysColor(COLOR_WINDOWTEXT);
        m_color3 = GetSysColor(COLOR_BTNFACE);
    }
}

TreeViewSkinObject::TreeViewSkinObject()
    : ScrollControlSkinObject(SkinTypeTreeView), m_activeColor(0), m_inactiveColor(0), m_line(0)
{
    // All eleven tree view fields start zeroed, and each is registered under its own key.
    std::memset(&m_activeItem, 0, sizeof(m_activeItem));
    std::memset(&m_inactiveItem, 0, sizeof(m_inactiveItem));
    std::memset(&m_activeText, 0, sizeof(m_activeText));
    std::memset(&m_inactiveText, 0, sizeof(m_inactiveText));
    std::memset(&m_openButton, 0, sizeof(m_openButton));
    std::memset(&m_closedButton, 0, sizeof(m_closedButton));
    std::memset(&m_check, 0, sizeof(m_check));
    std::memset(&m_uncheck, 0, sizeof(m_uncheck));
    AddProperty(SkinPropertyFrameImage, "ACTIVEITEM", "", &m_activeItem, sizeof(m_activeItem));
    AddProperty(SkinPropertyFrameImage, "INACTIVEITEM", "", &m_inactiveItem, sizeof(m_inactiveItem));
    AddProperty(SkinPropertyColor, "ACTIVECOLOR", "", &m_activeColor, sizeof(m_activeColor));
    AddProperty(SkinPropertyColor, "INACTIVECOLOR", "", &m_inactiveColor, sizeof(m_inactiveColor));
    AddProperty(SkinPropertyTextEffect, "ACTIVETEXT", "", &m_activeText, sizeof(m_activeText));
    AddProperty(SkinPropertyTextEffect, "INACTIVETEXT", "", &m_inactiveText, sizeof(m_inactiveText));
    AddProperty(SkinPropertyImage, "OPENBUTTON", "", &m_openButton, sizeof(m_openButton));
    AddProperty(SkinPropertyImage, "CLOSEDBUTTON", "", &m_closedButton, sizeof(m_closedButton));
    AddProperty(SkinPropertyImage, "CHECK", "", &m_check, sizeof(m_check));
    AddProperty(SkinPropertyImage, "UNCHECK", "", &m_uncheck, sizeof(m_uncheck));
    AddProperty(SkinPropertyColor, "LINE", "", &m_line, sizeof(m_line));
}

void TreeViewSkinObject::Save(SkinMemoryStream& stream) const
{
    ScrollControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_activeItem);
    WriteSkinValue(stream, m_inactiveItem);
    WriteSkinValue(stream, m_activeColor);
    WriteSkinValue(stream, m_inactiveColor);
    WriteSkinValue(stream, m_activeText);
    WriteSkinValue(stream, m_inactiveText);
    WriteSkinValue(stream, m_openButton);
    WriteSkinValue(stream, m_closedButton);
    WriteSkinValue(stream, m_check);
    WriteSkinValue(stream, m_uncheck);
    WriteSkinValue(stream, m_line);
}

void TreeViewSkinObject::Load(SkinMemoryStream& stream)
{
    ScrollControlSkinObject::Load(stream);
    // When g_skinVersionFlag is 0, no tree view fields are read and all keep their zeroed
    // defaults.
    if (g_skinVersionFlag == 0)
        return;
    // Item images, colours and text effects are read only when SkinVersionAtLeast(12) holds. The
    // buttons, check images and line colour come in a later group that needs
    // SkinVersionAtLeast(15).
    if (SkinVersionAtLeast(12))
    {
        ReadSkinValue(stream, m_activeItem);
        ReadSkinValue(stream, m_inactiveItem);
        ReadSkinValue(stream, m_activeColor);
        ReadSkinValue(stream, m_inactiveColor);
        ReadSkinValue(stream, m_activeText);
        ReadSkinValue(stream, m_inactiveText);
    }
    if (SkinVersionAtLeast(15))
    {
        ReadSkinValue(stream, m_openButton);
        ReadSkinValue(stream, m_closedButton);
        ReadSkinValue(stream, m_check);
        ReadSkinValue(stream, m_uncheck);
        ReadSkinValue(stream, m_line);
    }
}

ComboBoxSkinObject::ComboBoxSkinObject(int type)
    : ControlSkinObject(type), m_focus(GetSysColor(COLOR_HIGHLIGHT)), m_disabledBackground(GetSysColor(COLOR_BTNFACE)),
      m_disabledText(GetSysColor(COLOR_GRAYTEXT)), m_focusText(GetSysColor(COLOR_HIGHLIGHTTEXT))
{
    m_color1 = GetSysColor(COLOR_WINDOW);
    m_color2 = GetSysColor(COLOR_WINDOWTEXT);
    std::memset(m_thumbs, 0, sizeof(m_thumbs));
    // There are four thumb frame images, one per state, stored in the order normal, pressed,
    // hovered, disabled. Save and Load use the same order.
    static const char* const kThumbs[4] = {"THUMB.NORMAL", "THUMB.PRESSED", "THUMB.HOVERED", "THUMB.DISABLED"};
    for (int i = 0; i < 4; ++i)
        AddProperty(SkinPropertyFrameImage, kThumbs[i], "", &m_thumbs[i], sizeof(SkinFrameImageProperty));
    AddProperty(SkinPropertyColor, "COLOR.FOCUSTEXTCOLOR", "", &m_focusText, sizeof(COLORREF));
    AddProperty(SkinPropertyColor, "COLOR.FOCUS", "", &m_focus, sizeof(COLORREF));
    AddProperty(SkinPropertyColor, "COLOR.BACKCOLOR", "", &m_color1, sizeof(COLORREF));
    AddProperty(SkinPropertyColor, "COLOR.TEXTCOLOR", "", &m_color2, sizeof(COLORREF));
    AddProperty(SkinPropertyColor, "COLOR.DISABLEDBACKGROUND", "", &m_disabledBackground, sizeof(COLORREF));
    AddProperty(SkinPropertyColor, "COLOR.DISABLEDTEXT", "", &m_disabledText, sizeof(COLORREF));
}

void ComboBoxSkinObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_thumbs);
    WriteSkinValue(stream, m_focus);
    WriteSkinValue(stream, m_disabledBackground);
    WriteSkinValue(stream, m_disabledText);
    WriteSkinValue(stream, m_focusText);
}

void ComboBoxSkinObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    for (SkinFrameImageProperty& thumb : m_thumbs)
        ReadSkinValue(stream, thumb);
    ReadSkinValue(stream, m_focus);
    // For flag 1 below version 9, the common colours become button face and button text. The next
    // block then moves them into the disabled colours.
    if (g_skinVersionFlag == 1 && g_skinVersion < 9)
    {
        m_color1 = GetSysColor(COLOR_BTNFACE);
        m_color2 = GetSysColor(COLOR_BTNTEXT);
    }
    // These records have no disabled or focus-text fields, so reading stops here. Example: flag 1,
    // version 8 gives m_disabledBackground the button-face colour, m_disabledText the button-text
    // colour and m_color1 the window colour. At version 10, the disabled colours take whatever
    // m_color1 and m_color2 held after the base load.
    if (g_skinVersionFlag == 1 && g_skinVersion < 11)
    {
        // Older records kept the disabled colours in the common colours.
        m_disabledBackground = m_color1;
        m_disabledText = m_color2;
        m_color1 = GetSysColor(COLOR_WINDOW);
        m_color2 = GetSysColor(COLOR_WINDOWTEXT);
        return;
    }
    // Only newer records reach this point, and these three colours are read in the order Save
    // writes them.
    ReadSkinValue(stream, m_disabledBackground);
    ReadSkinValue(stream, m_disabledText);
    ReadSkinValue(stream, m_focusText);
}
