// The object factory by type code.
#include "data/SkinObjectFactory.h"

#include "data/types/AppSkinObjects.h"
#include "data/types/BarSkinObjects.h"
#include "data/types/ButtonSkinObjects.h"
#include "data/types/CaptionPartObject.h"
#include "data/types/DateSkinObjects.h"
#include "data/types/FramedSkinObject.h"
#include "data/types/ImageLibraryObject.h"
#include "data/types/ListSkinObjects.h"
#include "data/types/RangeSkinObjects.h"

#include <new>

namespace
{
SkinObject* Make(int code)
{
    // Objects are made with nothrow new, so an allocation failure returns null just like an
    // unknown code, and the caller cannot tell the two apart.
    switch (code)
    {
    case SkinTypeCaptionButton: return new (std::nothrow) CaptionButtonSkinObject;
    case SkinTypeButton: return new (std::nothrow) ButtonSkinObject;
    case SkinTypeCheckBox: return new (std::nothrow) CheckBoxSkinObject;
    // ComboBox and ComboBoxEx share one class, which is given the code.
    case SkinTypeComboBox:
    case SkinTypeComboBoxEx: return new (std::nothrow) ComboBoxSkinObject(code);
    // Five codes share the scroll-control class, each passing its own code to the constructor.
    case SkinTypeEdit:
    case SkinTypeListBox:
    case SkinTypeScrollControl:
    case SkinTypeListView:
    case SkinTypeRichEdit: return new (std::nothrow) ScrollControlSkinObject(code);
    case SkinTypeGroupBox: return new (std::nothrow) GroupBoxSkinObject;
    case SkinTypeProgressBar: return new (std::nothrow) ProgressBarSkinObject;
    case SkinTypeRadio: return new (std::nothrow) RadioSkinObject;
    case SkinTypeScrollBar: return new (std::nothrow) ScrollBarSkinObject;
    case SkinTypeSlider: return new (std::nothrow) SliderSkinObject;
    case SkinTypeStatic: return new (std::nothrow) StaticSkinObject;
    case SkinTypeStatusBar: return new (std::nothrow) StatusBarSkinObject;
    case SkinTypeTab: return new (std::nothrow) TabSkinObject;
    case SkinTypePopupMenu: return new (std::nothrow) PopupMenuSkinObject;
    case SkinTypeToolBar: return new (std::nothrow) ToolBarSkinObject;
    // ControlBar gets its own class here, although FindObjectByType looks it up as a tool bar.
    case SkinTypeControlBar: return new (std::nothrow) ControlBarSkinObject;
    case SkinTypeApplication: return new (std::nothrow) ApplicationSkinObject;
    case SkinTypeSpin: return new (std::nothrow) SpinSkinObject;
    case SkinTypeTreeView: return new (std::nothrow) TreeViewSkinObject;
    case SkinTypeDateTime: return new (std::nothrow) DateTimeSkinObject;
    case SkinTypeMonthCalendar: return new (std::nothrow) MonthCalendarSkinObject;
    case SkinTypeRebar: return new (std::nothrow) RebarSkinObject;
    case SkinTypeHeader: return new (std::nothrow) HeaderSkinObject;
    case SkinTypeCaptionStatic: return new (std::nothrow) CaptionStaticSkinObject;
    case SkinTypeAnimate: return new (std::nothrow) AnimateSkinObject;
    case SkinTypeTooltip: return new (std::nothrow) TooltipSkinObject;
    // A colour table is made like any other object.
    case SkinTypeSysColorTable: return new (std::nothrow) SysColorTableSkinObject;
    case SkinTypeImageLibrary: return new (std::nothrow) ImageLibraryObject;
    default: return nullptr;
    }
}
}

std::unique_ptr<SkinObject> CreateSkinObject(int code)
{
    // Null for unknown codes and failed allocations; SkinObject::Load skips a null result and
    // reads on.
    return std::unique_ptr<SkinObject>(Make(code));
}
