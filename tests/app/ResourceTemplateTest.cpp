// The program's dialog templates as the resource script compiled them.
#include "resource.h"

#include "DialogTemplate.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

// Walks the items in template order and returns the first whose id matches, so a duplicated id
// yields the earlier control. It returns nullptr when no item carries the id, which the tests use
// both to assert absence and to guard dereferences.
const DialogTemplateItem* FindItem(const DialogTemplate& t, DWORD id)
{
    for (const DialogTemplateItem& item : t.items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

} // namespace

// Checks the overwrite prompt's template: its caption, its size in dialog units, its frame styles
// and its font, then every control by position in the order the script lists them.
TEST(ResourceTemplate, OverwritePromptIsTemplate170)
{
    DialogTemplate t;
    ASSERT_TRUE(LoadDialogTemplate(IDD_MESSAGE, t));
    EXPECT_EQ(170, IDD_MESSAGE);
    EXPECT_EQ("Overwrite existing file", t.title);
    EXPECT_EQ(201, t.cx);
    EXPECT_EQ(80, t.cy);
    // All four frame bits must be present, and the masked comparison ignores any further style
    // bits the script adds.
    const DWORD frame = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    EXPECT_EQ(frame, t.style & frame);
    EXPECT_FALSE(t.style & WS_CHILD);
    EXPECT_EQ(9, t.pointSize);
    EXPECT_EQ("宋体", t.fontName);

    const struct {
        DWORD id;
        const char* className;
        DWORD kind;  // button or static type
        const char* text;
        int x, y, cx, cy;
    } expected[] = {
        {1040, "Button", BS_DEFPUSHBUTTON, "Yes", 7, 59, 45, 14},
        {1038, "Button", BS_PUSHBUTTON, "Yes to all", 54, 59, 45, 14},
        {1041, "Button", BS_PUSHBUTTON, "No", 101, 59, 45, 14},
        {1036, "Button", BS_PUSHBUTTON, "No to all", 148, 59, 45, 14},
        {1039, "Static", SS_CENTER, "0", 17, 15, 167, 31},
    };
    // Items are compared by index, so the counts must match first. A fatal assert keeps the loop
    // from reading past the expected table when the template gains a control.
    ASSERT_EQ(sizeof expected / sizeof expected[0], t.items.size());
    for (size_t i = 0; i < t.items.size(); ++i) {
        const auto& e = expected[i];
        const DialogTemplateItem& item = t.items[i];
        SCOPED_TRACE(e.text);
        EXPECT_EQ(e.id, item.id);
        EXPECT_EQ(e.className, item.className);
        // The low four bits hold the button or static kind. BS_PUSHBUTTON is 0 and
        // BS_DEFPUSHBUTTON is 1, so only "Yes" passes as the default button, and SS_CENTER (1) is
        // told apart from a left-aligned label (0).
        EXPECT_EQ(e.kind, item.style & 0x0F);
        EXPECT_EQ(e.text, item.text);
        EXPECT_EQ(e.x, item.x);
        EXPECT_EQ(e.y, item.y);
        EXPECT_EQ(e.cx, item.cx);
        EXPECT_EQ(e.cy, item.cy);
        EXPECT_TRUE(item.style & WS_VISIBLE);
    }
    // The symbolic ids the dialog code uses must equal the numbers found in the template above.
    EXPECT_EQ(IDC_ANSWER_YES, 1040);
    EXPECT_EQ(IDC_ANSWER_YES_TO_ALL, 1038);
    EXPECT_EQ(IDC_ANSWER_NO, 1041);
    EXPECT_EQ(IDC_ANSWER_NO_TO_ALL, 1036);
    EXPECT_EQ(IDC_MESSAGE_TEXT, 1039);
}

TEST(ResourceTemplate, MainDialogIsTemplate102)
{
    DialogTemplate t;
    ASSERT_TRUE(LoadDialogTemplate(IDD_DRAVOLT_DIALOG, t));
    EXPECT_EQ(102, IDD_DRAVOLT_DIALOG);
    EXPECT_EQ(309, t.cx);
    EXPECT_EQ(368, t.cy);
    EXPECT_TRUE(t.style & WS_POPUP);
    EXPECT_FALSE(t.style & WS_CAPTION) << "the frame draws its own caption";
    EXPECT_EQ(9, t.pointSize);
    EXPECT_EQ("宋体", t.fontName);
    // FindItem returning nullptr proves no item of the template carries the progress bar's id.
    EXPECT_EQ(nullptr, FindItem(t, IDC_PROGRESS)) << "the progress bar is made while a job runs";
}

TEST(ResourceTemplate, MainDialogControls)
{
    DialogTemplate t;
    ASSERT_TRUE(LoadDialogTemplate(IDD_DRAVOLT_DIALOG, t));

    // The style each bitmap combo box in the template carries: a drop-down list whose owner-drawn
    // items have variable heights and keep their strings.
    const DWORD bitCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS;
    const struct {
        DWORD id;
        const char* className;
        DWORD styleBits;  // must all be set
        bool visible;
        const char* text;  // null: not checked
    } expected[] = {
        {IDC_MODE, "ComboBox", bitCombo, true, nullptr},
        {IDC_DEVICE_TYPE, "ComboBox", bitCombo, true, nullptr},
        {IDC_AES_KEY, "Edit", ES_AUTOHSCROLL, true, nullptr},
        {IDC_MAC_START, "Edit", ES_AUTOHSCROLL, true, nullptr},
        {IDC_MAC_END, "Edit", ES_AUTOHSCROLL, true, nullptr},
        // Scrolls sideways too, so that a long line is never wrapped into two short ones.
        {IDC_MAC_LISTING, "Edit", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | ES_AUTOHSCROLL, true,
         nullptr},
        {IDC_FILE_COUNT_VALUE, "Edit", 0, false, nullptr},
        {IDC_WORKSHEET_PATH, "Edit", ES_AUTOHSCROLL, true, nullptr},
        {IDC_TEMPLATE_PATH, "Edit", ES_AUTOHSCROLL, true, nullptr},
        {IDC_DEST_PATH, "Edit", ES_AUTOHSCROLL, true, nullptr},
        {IDC_BROWSE_WORKSHEET, "Button", BS_PUSHBUTTON, false, "Browse"},
        {IDC_BROWSE_TEMPLATE, "Button", BS_PUSHBUTTON, false, "Browse"},
        {IDC_BROWSE_DEST, "Button", BS_PUSHBUTTON, false, "Browse"},
        {IDC_CLEAR, "Button", BS_PUSHBUTTON, false, "Clear"},
        {IDC_CREATE_CFG, "Button", BS_PUSHBUTTON, false, "Creat CFG"},
        {IDC_TEST, "Button", BS_PUSHBUTTON, false, "TEST"},
        {IDC_CSV_SWITCH, "ComboBox", CBS_DROPDOWNLIST, false, nullptr},
        {IDC_IMPORT_ROWS, "ListBox", 0, false, nullptr},
        {IDC_FILE_COUNT, "Static", 0, true, nullptr},
        {IDC_SPARE_COMBO, "ComboBox", bitCombo, false, nullptr},
        {IDC_MANUAL, "Button", BS_AUTORADIOBUTTON, true, nullptr},
        {IDC_FILE_IMPORT, "Button", BS_AUTORADIOBUTTON, true, nullptr},
        {IDC_MANUAL_LABEL, "Static", 0, true, "Manual"},
        {IDC_FILE_IMPORT_LABEL, "Static", 0, true, "File Import"},
    };
    // The numeric id expected for each entry above, in the same order (hence 1019 before 1016).
    // Comparing them catches a renumbered symbol as well as a missing control.
    const DWORD ids[] = {1001, 1002, 1003, 1005, 1006, 1007, 1008, 1015, 1017, 1019, 1016, 1018,
                         1020, 1021, 1022, 1027, 1025, 1026, 1029, 1031, 1032, 1033, 1034, 1035};
    // Both tables must grow together, so a control added to only one of them fails to compile.
    static_assert(sizeof ids / sizeof ids[0] == sizeof expected / sizeof expected[0], "");
    for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i) {
        const auto& e = expected[i];
        SCOPED_TRACE("control " + std::to_string(e.id));
        EXPECT_EQ(ids[i], e.id) << "the control's number";
        const DialogTemplateItem* pItem = FindItem(t, e.id);
        ASSERT_NE(nullptr, pItem);
        EXPECT_EQ(e.className, pItem->className);
        // Only the listed bits are required and others may be set. An entry with styleBits 0, such
        // as the hidden count edit, passes this check whatever its style.
        EXPECT_EQ(e.styleBits, pItem->style & e.styleBits);
        // Visibility is compared both ways, so a control listed as hidden fails if the script
        // shows it.
        EXPECT_EQ(e.visible, (pItem->style & WS_VISIBLE) != 0);
        if (e.text) {
            EXPECT_EQ(e.text, pItem->text);
        }
    }
    // The two radio buttons form one group of their own.
    const DialogTemplateItem* pManual = FindItem(t, IDC_MANUAL);
    ASSERT_NE(nullptr, pManual);
    EXPECT_TRUE(pManual->style & WS_GROUP);
    // Every other label of the template is hidden: the frame draws the visible ones.
    for (const DialogTemplateItem& item : t.items) {
        // Unnamed labels carry the id -1 (IDC_STATIC), which appears as 0xFFFF in the low word.
        // This excludes the named labels checked above.
        if (item.className == "Static" && (item.id & 0xFFFF) == 0xFFFF) {
            EXPECT_FALSE(item.style & WS_VISIBLE) << item.text;
        }
    }
}

TEST(ResourceTemplate, AboutItemText)
{
    char text[64] = "";
    // LoadStringA returns the number of characters copied, and 0 when the string resource is
    // missing. The 64-byte buffer truncates anything longer, which the exact comparison below
    // would catch.
    ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), IDS_ABOUTBOX, text, sizeof text), 0);
    // Code page 936: "关于 Dravolt(&A)...".
    EXPECT_STREQ("\xB9\xD8\xD3\xDA Dravolt(&A)...", text);
}
