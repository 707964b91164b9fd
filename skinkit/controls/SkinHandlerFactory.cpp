// The control handler factory.
#include "controls/SkinHandlerFactory.h"

#include "controls/ButtonBaseSkinWnd.h"
#include "controls/LinkSkinWnd.h"
#include "controls/ScrollControlSkinWnd.h"
#include "controls/StaticSkinWnd.h"
#include "controls/bars/HeaderSkinWnd.h"
#include "controls/bars/StatusBarSkinWnd.h"
#include "controls/bars/TabSkinWnd.h"
#include "controls/bars/ToolBarSkinWnd.h"
#include "controls/date/DateTimeSkinWnd.h"
#include "controls/date/MonthCalendarSkinWnd.h"
#include "controls/lists/ComboBoxSkinWnd.h"
#include "controls/lists/EditSkinWnd.h"
#include "controls/lists/ListBoxSkinWnd.h"
#include "controls/lists/ListViewSkinWnd.h"
#include "controls/range/ProgressBarSkinWnd.h"
#include "controls/range/ScrollBarSkinWnd.h"
#include "controls/range/SliderSkinWnd.h"
#include "controls/range/SpinSkinWnd.h"
#include "data/SkinValues.h"
#include "media/AnimateSkinWnd.h"

#include <new>

// Maps a skin type code to a freshly allocated handler bound to pParent. Every allocation uses
// nothrow new, so running out of memory yields nullptr just as an unknown code does, and callers
// must test the result before using it. Each case builds its own class, except the two edit codes,
// which share one.
SkinWnd* CreateSkinHandler(int nType, SkinWnd* pParent)
{
    switch (nType)
    {
    case SkinTypeButton:
        return new (std::nothrow) ButtonSkinWnd(pParent);
    case SkinTypeCheckBox:
        return new (std::nothrow) CheckBoxSkinWnd(pParent);
    case SkinTypeGroupBox:
        return new (std::nothrow) GroupBoxSkinWnd(pParent);
    case SkinTypeProgressBar:
        return new (std::nothrow) ProgressBarSkinWnd(pParent);
    case SkinTypeRadio:
        return new (std::nothrow) RadioSkinWnd(pParent);
    case SkinTypeScrollBar:
        return new (std::nothrow) ScrollBarSkinWnd(pParent);
    case SkinTypeStatic:
        return new (std::nothrow) StaticSkinWnd(pParent);
    case SkinTypeToolBar:
        return new (std::nothrow) ToolBarSkinWnd(pParent);
    case SkinTypeControlBar:
        return new (std::nothrow) ControlBarSkinWnd(pParent);
    // The scroll-control handler is the only one here whose constructor is passed its type code as
    // a literal, so any further code that should reuse ScrollControlSkinWnd needs a case of its
    // own passing that code.
    case SkinTypeScrollControl:
        return new (std::nothrow) ScrollControlSkinWnd(pParent, SkinTypeScrollControl);
    case SkinTypeSlider:
        return new (std::nothrow) SliderSkinWnd(pParent);
    case SkinTypeSpin:
        return new (std::nothrow) SpinSkinWnd(pParent);
    case SkinTypeComboBox:
        return new (std::nothrow) ComboBoxSkinWnd(pParent);
    // Edit and rich-edit share one handler class, which is handed nType itself rather than a fixed
    // code, so each instance keeps the code it was created for.
    case SkinTypeEdit:
    case SkinTypeRichEdit:
        return new (std::nothrow) EditSkinWnd(pParent, nType);
    case SkinTypeListBox:
        return new (std::nothrow) ListBoxSkinWnd(pParent);
    case SkinTypeListView:
        return new (std::nothrow) ListViewSkinWnd(pParent);
    case SkinTypeTreeView:
        return new (std::nothrow) TreeViewSkinWnd(pParent);
    case SkinTypeDateTime:
        return new (std::nothrow) DateTimeSkinWnd(pParent);
    case SkinTypeMonthCalendar:
        return new (std::nothrow) MonthCalendarSkinWnd(pParent);
    case SkinTypeStatusBar:
        return new (std::nothrow) StatusBarSkinWnd(pParent);
    case SkinTypeTab:
        return new (std::nothrow) TabSkinWnd(pParent);
    case SkinTypeRebar:
        return new (std::nothrow) RebarSkinWnd(pParent);
    case SkinTypeHeader:
        return new (std::nothrow) HeaderSkinWnd(pParent);
    case SkinTypeAnimate:
        return new (std::nothrow) AnimateSkinWnd(pParent);
    case SkinTypeLinkWnd:
        return new (std::nothrow) LinkSkinWnd(pParent);
    // Any code not listed above returns nullptr here, including one that is in the type list but
    // has no handler class; a new control type needs a case before it can get a handler.
    default:
        return nullptr;
    }
}
