// A skinned dialog's children get the handler of their kind from the control handler factory,
// each built for the dialog's own object, so that a control going away leaves the dialog's map.
#include "ChildSkinningIds.h"

#include "controls/ButtonBaseSkinWnd.h"
#include "controls/StaticSkinWnd.h"
#include "controls/lists/ComboBoxSkinWnd.h"
#include "controls/lists/EditSkinWnd.h"
#include "controls/lists/ListBoxSkinWnd.h"
#include "controls/lists/ListViewSkinWnd.h"
#include "controls/range/ProgressBarSkinWnd.h"
#include "core/SkinManager.h"
#include "data/SkinDataStore.h"
#include "data/SkinObjectFactory.h"
#include "data/SkinValues.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

namespace {

// Returning FALSE for every message leaves the dialog to default handling only.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// The class must match exactly, so a handler of a derived class fails. A null handler fails too.
template <class Handler> bool Is(SkinWnd* handler)
{
    return handler != nullptr && typeid(*handler) == typeid(Handler);
}

class SkinnedDialogChildren : public testing::Test
{
protected:
    void SetUp() override
    {
        // The common control classes must be registered before the dialog that uses them is
        // created.
        INITCOMMONCONTROLSEX init{sizeof(init), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&init);
        // TearDown compares against this count to show the dialog's handlers all went away.
        windowsBefore = GetSkinManager().GetWindowCount();
        // One object of each type goes into the manager's store before the dialog exists. A failed
        // ASSERT here ends SetUp before any dialog is made.
        for (int type : {SkinTypeButton, SkinTypeCheckBox, SkinTypeRadio, SkinTypeGroupBox, SkinTypeEdit,
                         SkinTypeListBox, SkinTypeComboBox, SkinTypeProgressBar, SkinTypeStatic,
                         SkinTypeListView})
        {
            std::unique_ptr<SkinObject> object = CreateSkinObject(type);
            ASSERT_NE(nullptr, object) << "type " << type;
            object->SetName(("object " + std::to_string(type)).c_str());
            ASSERT_TRUE(GetSkinManager().GetDataStore()->AddObject(object)) << "type " << type;
        }
        dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(CHILD_SKINNING_DIALOG), nullptr,
                                    &PlainDialogProc, 0);
        ASSERT_NE(nullptr, dialog);
        // SW_SHOWNOACTIVATE shows the dialog without taking activation.
        ShowWindow(dialog, SW_SHOWNOACTIVATE);
    }

    void TearDown() override
    {
        if (IsWindow(dialog))
            DestroyWindow(dialog);
        // Clearing the store keeps later tests from finding this fixture's objects.
        GetSkinManager().GetDataStore()->Clear();
        EXPECT_EQ(windowsBefore, GetSkinManager().GetWindowCount()) << "the window map is empty again";
    }

    size_t windowsBefore = 0;
    HWND dialog = nullptr;
};

TEST_F(SkinnedDialogChildren, EveryChildGetsTheHandlerOfItsKindBuiltForTheDialog)
{
    // The frame is registered with the manager for the dialog before Attach; AddSkinWnd returns 1
    // on success. The test never deletes it.
    auto* frame = new SkinWnd;
    ASSERT_EQ(1, GetSkinManager().AddSkinWnd(frame, dialog));
    ASSERT_NE(nullptr, frame->Attach(dialog));

    struct Expected
    {
        int id;
        int type;
        // A std::function holds the different Is<> instantiations in one array.
        std::function<bool(SkinWnd*)> isRightClass;
        const char* kind;
    };
    const Expected children[] = {
        {CHILD_SKINNING_BUTTON, SkinTypeButton, Is<ButtonSkinWnd>, "push button"},
        {CHILD_SKINNING_CHECK, SkinTypeCheckBox, Is<CheckBoxSkinWnd>, "check box"},
        {CHILD_SKINNING_RADIO, SkinTypeRadio, Is<RadioSkinWnd>, "radio button"},
        {CHILD_SKINNING_GROUP, SkinTypeGroupBox, Is<GroupBoxSkinWnd>, "group box"},
        {CHILD_SKINNING_EDIT, SkinTypeEdit, Is<EditSkinWnd>, "edit"},
        {CHILD_SKINNING_LIST, SkinTypeListBox, Is<ListBoxSkinWnd>, "list box"},
        {CHILD_SKINNING_COMBO, SkinTypeComboBox, Is<ComboBoxSkinWnd>, "combo box"},
        {CHILD_SKINNING_PROGRESS, SkinTypeProgressBar, Is<ProgressBarSkinWnd>, "progress bar"},
        {CHILD_SKINNING_TEXT, SkinTypeStatic, Is<StaticSkinWnd>, "static"},
        {CHILD_SKINNING_LISTVIEW, SkinTypeListView, Is<ListViewSkinWnd>, "list view"},
    };
    for (const Expected& child : children)
    {
        HWND hChild = GetDlgItem(dialog, child.id);
        ASSERT_NE(nullptr, hChild) << child.kind;
        // The manager looks up a child's handler by its window handle.
        SkinWnd* handler = GetSkinManager().FindChildWnd(hChild);
        ASSERT_NE(nullptr, handler) << "the " << child.kind << " has no handler";
        EXPECT_TRUE(child.isRightClass(handler)) << "the " << child.kind << " got " << typeid(*handler).name();
        // The control type is read through SkinCtrlWnd, so every child handler must derive from
        // it.
        auto* control = dynamic_cast<SkinCtrlWnd*>(handler);
        ASSERT_NE(nullptr, control) << child.kind;
        EXPECT_EQ(child.type, control->GetControlType()) << child.kind;
        // The handler must draw from the very object SetUp added for its type, not from a copy.
        EXPECT_EQ(GetSkinManager().GetDataStore()->FindObjectByType(child.type), handler->GetSkinObject())
            << "the " << child.kind << " is drawn from the skin's object of its type";
        // The count check keeps at() from throwing when the dialog has no entry for this child.
        EXPECT_EQ(handler, frame->GetChildMap().count(hChild) ? frame->GetChildMap().at(hChild) : nullptr)
            << "the dialog keeps the " << child.kind << "'s handler";
    }

    // A handler knows the dialog it was built for: its control going away takes it off the map.
    HWND edit = GetDlgItem(dialog, CHILD_SKINNING_EDIT);
    // The size is taken before destroying the edit, so that exactly one entry is shown to leave.
    const size_t mapped = frame->GetChildMap().size();
    DestroyWindow(edit);
    EXPECT_EQ(mapped - 1, frame->GetChildMap().size()) << "the destroyed edit left the dialog's map";
    EXPECT_EQ(0u, frame->GetChildMap().count(edit));

    // DetachWindow returns 1 here. Afterwards no child handler remains for the dialog's button.
    EXPECT_EQ(1, GetSkinManager().DetachWindow(dialog, 0));
    EXPECT_EQ(nullptr, GetSkinManager().FindChildWnd(GetDlgItem(dialog, CHILD_SKINNING_BUTTON)));
}

} // namespace
