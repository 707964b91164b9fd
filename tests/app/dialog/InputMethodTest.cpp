// Manual and File Import in mode 4, and Reset after every field is filled.
#include "MainDialog.h"

#include <gtest/gtest.h>

#include <functional>

using namespace maindialog;

namespace {

// Every test starts from the open dialog switched to mode 4, where Manual and File Import apply.
class InputMethod : public OpenDialog
{
protected:
    void SetUp() override
    {
        OpenDialog::SetUp();
        Choose(m_hDialog, IDC_MODE, 4);
    }

    // A range of 16 and two listed addresses, so a switch has texts and counts to empty.
    void TypeRangeAndListing()
    {
        Type(m_hDialog, IDC_MAC_START, "001122000001");
        Type(m_hDialog, IDC_MAC_END, "001122000010");
        Type(m_hDialog, IDC_MAC_LISTING, "001122000020\r\n001122000021");
    }

    // Selects the edit's text and types the new one over it key by key.
    void TypeOver(int nID, const char* pszText)
    {
        HWND hEdit = GetDlgItem(m_hDialog, nID);
        // Select-all followed by a backspace deletes the old text through the edit's own key
        // handling. The new text then arrives key by key, so each change is notified.
        SendMessageA(hEdit, EM_SETSEL, 0, -1);
        SendMessageA(hEdit, WM_CHAR, VK_BACK, 0);
        for (const char* p = pszText; *p; ++p)
            SendMessageA(hEdit, WM_CHAR, static_cast<unsigned char>(*p), 0);
    }
};

} // namespace

TEST_F(InputMethod, FileImportSwapsTheGroupsAndEmptiesTheMacInputs)
{
    TypeRangeAndListing();
    Click(m_hDialog, IDC_FILE_IMPORT);
    EXPECT_TRUE(Checked(m_hDialog, IDC_FILE_IMPORT));
    EXPECT_FALSE(Checked(m_hDialog, IDC_MANUAL));
    for (int nID : {IDC_MAC_START, IDC_MAC_END, IDC_MAC_LISTING}) {
        EXPECT_FALSE(Enabled(m_hDialog, nID)) << nID;
        EXPECT_EQ("", Text(m_hDialog, nID)) << nID;
    }
    EXPECT_TRUE(Enabled(m_hDialog, IDC_WORKSHEET_PATH));
    EXPECT_TRUE(Enabled(m_hDialog, IDC_BROWSE_WORKSHEET));
    // The count label drops to 0, padded as usual.
    EXPECT_EQ("0            ", Text(m_hDialog, IDC_FILE_COUNT));

    // Back to Manual: the worksheet path goes, the MAC inputs come back empty.
    Type(m_hDialog, IDC_WORKSHEET_PATH, "S:\\macs.csv");
    Click(m_hDialog, IDC_MANUAL);
    EXPECT_TRUE(Checked(m_hDialog, IDC_MANUAL));
    EXPECT_FALSE(Checked(m_hDialog, IDC_FILE_IMPORT));
    for (int nID : {IDC_MAC_START, IDC_MAC_END, IDC_MAC_LISTING}) {
        EXPECT_TRUE(Enabled(m_hDialog, nID)) << nID;
        EXPECT_EQ("", Text(m_hDialog, nID)) << nID;
    }
    EXPECT_FALSE(Enabled(m_hDialog, IDC_WORKSHEET_PATH));
    EXPECT_FALSE(Enabled(m_hDialog, IDC_BROWSE_WORKSHEET));
    // Going back to Manual empties the worksheet path as well as disabling it.
    EXPECT_EQ("", Text(m_hDialog, IDC_WORKSHEET_PATH));
}

TEST_F(InputMethod, TheHiddenSwitchSetsTheMethodToo)
{
    TypeRangeAndListing();
    // Choosing 1 in the switch has the same effect as clicking File Import, and 0 the same as
    // Manual.
    Choose(m_hDialog, IDC_CSV_SWITCH, 1);
    EXPECT_FALSE(Enabled(m_hDialog, IDC_MAC_START));
    EXPECT_TRUE(Enabled(m_hDialog, IDC_WORKSHEET_PATH));
    EXPECT_EQ("", Text(m_hDialog, IDC_MAC_LISTING));
    Choose(m_hDialog, IDC_CSV_SWITCH, 0);
    EXPECT_TRUE(Enabled(m_hDialog, IDC_MAC_START));
    EXPECT_FALSE(Enabled(m_hDialog, IDC_WORKSHEET_PATH));
}

// Texts typed key by key into the key, template and destination edits outlive every switch of
// the input method and of the mode, and a template chosen by Browse: those handlers write the
// members back into the edits.
TEST_F(InputMethod, TypedTextsOutliveTheSwitches)
{
    // Before each action the three texts are typed again, so each action is checked alone against
    // texts typed key by key.
    const struct { const char* pszName; std::function<void(HWND)> action; } actions[] = {
        {"File Import", [](HWND h) { Click(h, IDC_FILE_IMPORT); }},
        {"Manual", [](HWND h) { Click(h, IDC_MANUAL); }},
        {"switch to File Import", [](HWND h) { Choose(h, IDC_CSV_SWITCH, 1); }},
        {"switch to Manual", [](HWND h) { Choose(h, IDC_CSV_SWITCH, 0); }},
        {"mode 0", [](HWND h) { Choose(h, IDC_MODE, 0); }},
        {"mode 4", [](HWND h) { Choose(h, IDC_MODE, 4); }},
    };
    const char* kKey = "0123456789abcdef";
    for (const auto& a : actions) {
        TypeOver(IDC_AES_KEY, kKey);
        TypeOver(IDC_TEMPLATE_PATH, "S:\\typed.cfg");
        TypeOver(IDC_DEST_PATH, "S:\\typed\\");
        a.action(m_hDialog);
        EXPECT_EQ(kKey, Text(m_hDialog, IDC_AES_KEY)) << a.pszName;
        EXPECT_EQ("S:\\typed.cfg", Text(m_hDialog, IDC_TEMPLATE_PATH)) << a.pszName;
        EXPECT_EQ("S:\\typed\\", Text(m_hDialog, IDC_DEST_PATH)) << a.pszName;
    }

    // A template chosen by Browse replaces only the template's text.
    TypeOver(IDC_DEST_PATH, "S:\\mine\\");
    AfxSetFileDialogShow([](OPENFILENAMEA& ofn, BOOL) {
        lstrcpynA(ofn.lpstrFile, "S:\\chosen.cfg", ofn.nMaxFile);
        return TRUE;
    });
    // Browse is sent as a command with the file dialog hooked, so only the template's text may
    // change.
    Command(m_hDialog, IDC_BROWSE_TEMPLATE);
    EXPECT_EQ("S:\\chosen.cfg", Text(m_hDialog, IDC_TEMPLATE_PATH));
    EXPECT_EQ("S:\\mine\\", Text(m_hDialog, IDC_DEST_PATH));
}

TEST_F(InputMethod, ResetAfterEveryFieldIsFilled)
{
    Type(m_hDialog, IDC_AES_KEY, "0123456789abcdef");
    Type(m_hDialog, IDC_TEMPLATE_PATH, "S:\\template.cfg");
    Type(m_hDialog, IDC_DEST_PATH, "S:\\out\\");
    // "Test" takes the typed texts into the members before Reset empties both.
    Command(m_hDialog, IDC_TEST);
    TypeRangeAndListing();
    Click(m_hDialog, IDC_FILE_IMPORT);
    Type(m_hDialog, IDC_WORKSHEET_PATH, "S:\\macs.csv");
    // A row is put straight into the import list, so Reset has a row to remove.
    SendDlgItemMessageA(m_hDialog, IDC_IMPORT_ROWS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("MAC,name"));
    // A second Test takes the worksheet path into the members too, so Reset has to empty that as
    // well.
    Command(m_hDialog, IDC_TEST);
    ASSERT_EQ("0123456789abcdef", Text(m_hDialog, IDC_AES_KEY));
    ASSERT_EQ("S:\\template.cfg", Text(m_hDialog, IDC_TEMPLATE_PATH));
    ASSERT_EQ("S:\\out\\", Text(m_hDialog, IDC_DEST_PATH));
    ASSERT_EQ("S:\\macs.csv", Text(m_hDialog, IDC_WORKSHEET_PATH));

    Command(m_hDialog, IDC_CLEAR);

    // Reset goes back to mode 0 with the first device selected and the device list enabled.
    EXPECT_EQ(0, Selection(m_hDialog, IDC_MODE));
    EXPECT_EQ(kK4x, ComboItems(m_hDialog, IDC_DEVICE_TYPE));
    EXPECT_EQ(0, Selection(m_hDialog, IDC_DEVICE_TYPE));
    EXPECT_TRUE(Enabled(m_hDialog, IDC_DEVICE_TYPE));
    EXPECT_EQ("", Text(m_hDialog, IDC_AES_KEY));
    EXPECT_EQ("", Text(m_hDialog, IDC_TEMPLATE_PATH));
    // The destination returns to its default path, not to empty.
    EXPECT_EQ("D:\\Deploy_Generation\\", Text(m_hDialog, IDC_DEST_PATH));
    EXPECT_EQ("", Text(m_hDialog, IDC_WORKSHEET_PATH));
    EXPECT_EQ(0, SendDlgItemMessageA(m_hDialog, IDC_IMPORT_ROWS, LB_GETCOUNT, 0, 0));
    // Every MAC, worksheet and method control ends disabled, while Manual stays checked.
    for (int nID : {IDC_MAC_START, IDC_MAC_END, IDC_MAC_LISTING, IDC_WORKSHEET_PATH, IDC_BROWSE_WORKSHEET,
                    IDC_MANUAL, IDC_FILE_IMPORT, IDC_CSV_SWITCH}) {
        EXPECT_FALSE(Enabled(m_hDialog, nID)) << nID;
    }
    for (int nID : {IDC_MAC_START, IDC_MAC_END, IDC_MAC_LISTING})
        EXPECT_EQ("", Text(m_hDialog, nID)) << nID;
    EXPECT_TRUE(Checked(m_hDialog, IDC_MANUAL));
    EXPECT_FALSE(Checked(m_hDialog, IDC_FILE_IMPORT));
    EXPECT_EQ("0            ", Text(m_hDialog, IDC_FILE_COUNT));
    // The value label shows the count with no padding.
    EXPECT_EQ("0", Text(m_hDialog, IDC_FILE_COUNT_VALUE));
}

TEST_F(InputMethod, ResetFromEncryptionModeTurnsTheDeviceListBackOn)
{
    // Mode 5 disables the device list. Reset must enable it again, not just change the mode.
    Choose(m_hDialog, IDC_MODE, 5);
    ASSERT_FALSE(Enabled(m_hDialog, IDC_DEVICE_TYPE));
    Command(m_hDialog, IDC_CLEAR);
    EXPECT_TRUE(Enabled(m_hDialog, IDC_DEVICE_TYPE));
    EXPECT_EQ(0, Selection(m_hDialog, IDC_MODE));
}
