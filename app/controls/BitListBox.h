// CBitListBox: the drop-down list of a bitmap combo box, whose window the combo box subclasses
// when the list first asks it for its colours. The list's own painting only fills it with one
// colour; its items are drawn by the combo box (its face painting repaints the whole list, and
// its DrawItem draws an item whose selection changes). Every other message goes to the list's
// previous procedure.
#pragma once

#include "ListBox.h"

class CBitListBox : public CListBox
{
public:
    // The colour the list's own painting fills its client area with.
    static constexpr COLORREF kFillColour = 0x9A8A73;

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()
};
