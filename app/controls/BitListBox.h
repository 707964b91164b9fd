// CBitListBox: the drop-down list of a bitmap combo box, whose window the combo box subclasses
// when the list first asks it for its colours. Its own painting fills it with one colour, lets
// the list's previous procedure draw the rows it shows over that fill (each through the combo
// box's DrawItem), and draws the combo box's strips along its edges last; the fill shows only
// where no row is. Every other message goes to the list's previous procedure.
#pragma once

#include "ListBox.h"

class CBitComboBox;

class CBitListBox : public CListBox
{
public:
    explicit CBitListBox(const CBitComboBox& owner);

    // The colour the list's own painting fills its client area with.
    static constexpr COLORREF kFillColour = 0x9A8A73;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    int TopIndex();

    const CBitComboBox& m_owner;
};
