// The control handler factory over every type code: the handler class for each type, the type
// each handler keeps (7 and 30 share one class), the scroll-control base itself for type 26, and
// none for the types without a handler.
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
#include "media/AnimateSkinWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <typeinfo>

namespace {

// Tests CreateSkinHandler over every type code from -1 to 101: each code in the table must give
// exactly the listed handler class, and every handler made must be a SkinCtrlWnd that reports the
// code it was made for. Codes outside the table must give null. Is compares the dynamic type with
// typeid, so a class derived from the expected one would fail the check.
template <class Handler> bool Is(SkinWnd* handler)
{
    return handler != nullptr && typeid(*handler) == typeid(Handler);
}

TEST(SkinHandlerFactory, TableOverEveryTypeCode)
{
    // Codes 7 and 30 both map to EditSkinWnd, and 26 to the scroll-control base itself.
    const std::map<int, std::function<bool(SkinWnd*)>> made = {
        {4, Is<ButtonSkinWnd>},         {5, Is<CheckBoxSkinWnd>},       {6, Is<ComboBoxSkinWnd>},
        {7, Is<EditSkinWnd>},           {8, Is<GroupBoxSkinWnd>},       {9, Is<ListBoxSkinWnd>},
        {10, Is<ProgressBarSkinWnd>},   {11, Is<RadioSkinWnd>},         {12, Is<ScrollBarSkinWnd>},
        {13, Is<SliderSkinWnd>},        {14, Is<StaticSkinWnd>},        {15, Is<StatusBarSkinWnd>},
        {16, Is<TabSkinWnd>},           {23, Is<ToolBarSkinWnd>},       {24, Is<ControlBarSkinWnd>},
        {26, Is<ScrollControlSkinWnd>}, {27, Is<SpinSkinWnd>},          {28, Is<ListViewSkinWnd>},
        {29, Is<TreeViewSkinWnd>},      {30, Is<EditSkinWnd>},          {31, Is<DateTimeSkinWnd>},
        {35, Is<MonthCalendarSkinWnd>}, {36, Is<RebarSkinWnd>},         {37, Is<HeaderSkinWnd>},
        {40, Is<AnimateSkinWnd>},       {41, Is<LinkSkinWnd>},
    };
    // The range runs past the lowest and highest table codes, so stray codes like -1, 0 and 101
    // are covered.
    for (int type = -1; type <= 101; ++type)
    {
        // unique_ptr deletes each handler through its SkinWnd pointer when the loop turns.
        std::unique_ptr<SkinWnd> handler(CreateSkinHandler(type, nullptr));
        const auto expected = made.find(type);
        if (expected == made.end())
        {
            EXPECT_EQ(nullptr, handler.get()) << "type " << type;
            continue;
        }
        ASSERT_NE(nullptr, handler.get()) << "type " << type;
        EXPECT_TRUE(expected->second(handler.get())) << "type " << type << " made " << typeid(*handler).name();
        auto* control = dynamic_cast<SkinCtrlWnd*>(handler.get());
        ASSERT_NE(nullptr, control) << "type " << type;
        // Shows a shared class keeps its own code, e.g. EditSkinWnd made for 30 reports 30, not 7.
        EXPECT_EQ(type, control->GetControlType()) << "type " << type;
    }
}

TEST(SkinHandlerFactory, TypesWithoutAHandlerGiveNone)
{
    // Codes between the table's entries, each expected to give null, so nothing is left to delete.
    for (int type : {1, 2, 3, 17, 18, 19, 20, 21, 22, 25, 32, 33, 34, 38, 39, 42, 43, 44, 100})
        EXPECT_EQ(nullptr, CreateSkinHandler(type, nullptr)) << "type " << type;
}

} // namespace
