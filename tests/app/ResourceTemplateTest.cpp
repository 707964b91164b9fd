// The program's dialog templates as the resource script compiled them.
#include "resource.h"

#include "DialogTemplate.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

const DialogTemplateItem* FindItem(const DialogTemplate& t, DWORD id)
{
    for (const DialogTemplateItem& item : t.items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

} // namespace

TEST(ResourceTemplate, OverwritePromptIsTemplate170)
{
    DialogTemplate t;
    ASSERT_TRUE(LoadDialogTemplate(IDD_MESSAGE, t));
    EXPECT_EQ(170, IDD_MESSAGE);
    EXPECT_EQ("Overwrite existing file", t.title);
    EXPECT_EQ(201, t.cx);
    EXPECT_EQ(80, t.cy);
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
    ASSERT_EQ(sizeof expected / sizeof expected[0], t.items.size());
    for (size_t i = 0; i < t.items.size(); ++i) {
        const auto& e = expected[i];
        const DialogTemplateItem& item = t.items[i];
        SCOPED_TRACE(e.text);
        EXPECT_EQ(e.id, item.id);
        EXPECT_EQ(e.className, item.className);
        EXPECT_EQ(e.kind, item.style & 0x0F);
        EXPECT_EQ(e.text, item.text);
        EXPECT_EQ(e.x, item.x);
        EXPECT_EQ(e.y, item.y);
        EXPECT_EQ(e.cx, item.cx);
        EXPECT_EQ(e.cy, item.cy);
        EXPECT_TRUE(item.style & WS_VISIBLE);
    }
    EXPECT_EQ(IDC_ANSWER_YES, 1040);
    EXPECT_EQ(IDC_ANSWER_YES_TO_ALL, 1038);
    EXPECT_EQ(IDC_ANSWER_NO, 1041);
    EXPECT_EQ(IDC_ANSWER_NO_TO_ALL, 1036);
    EXPECT_EQ(IDC_MESSAGE_TEXT, 1039);
}

TEST(ResourceTemplate, MainDialogIsTemplate102WithTheTemplateEdit)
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
    const DialogTemplateItem* pEdit = FindItem(t, 1017);
    ASSERT_NE(nullptr, pEdit);
    EXPECT_EQ(IDC_TEMPLATE_PATH, 1017);
    EXPECT_EQ("Edit", pEdit->className);
    EXPECT_EQ(nullptr, FindItem(t, IDC_PROGRESS)) << "the progress bar is made while a job runs";
}
