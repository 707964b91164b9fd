// CBitListBox: the drop-down list of a bitmap combo box. The combo box holds the list window
// through it without taking its messages, so the list keeps painting as the system does: its
// owner-drawn items come back to the combo box's DrawItem.
#pragma once

#include "ListBox.h"

class CBitListBox : public CListBox
{
};
