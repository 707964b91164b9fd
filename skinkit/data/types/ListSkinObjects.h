// Scrolling controls (edits, list boxes, list views, rich edits), tree views and combo boxes.
#pragma once

#include "data/types/ControlSkinObject.h"

// Types 7 Edit, 9 ListBox, 26 ScrollControl, 28 ListView and 30 RichEdit.
class ScrollControlSkinObject : public ControlSkinObject
{
public:
    explicit ScrollControlSkinObject(int type);
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    SkinImageProperty m_background;
};

class TreeViewSkinObject : public ScrollControlSkinObject
{
public:
    TreeViewSkinObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    SkinFrameImageProperty m_activeItem;
    SkinFrameImageProperty m_inactiveItem;
    COLORREF m_activeColor;
    COLORREF m_inactiveColor;
    SkinTextEffect m_activeText;
    SkinTextEffect m_inactiveText;
    SkinImageProperty m_openButton;
    SkinImageProperty m_closedButton;
    SkinImageProperty m_check;
    SkinImageProperty m_uncheck;
    COLORREF m_line;
};

// Types 6 ComboBox and 33 ComboBoxEx.
class ComboBoxSkinObject : public ControlSkinObject
{
public:
    explicit ComboBoxSkinObject(int type);
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;

    SkinFrameImageProperty m_thumbs[4];  // NORMAL, PRESSED, HOVERED, DISABLED
    COLORREF m_focus;
    COLORREF m_disabledBackground;
    COLORREF m_disabledText;
    COLORREF m_focusText;
};
