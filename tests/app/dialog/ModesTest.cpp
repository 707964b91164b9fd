// The six modes: which device types the list offers and which inputs are on after each
// sequence of choices.
#include "MainDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace maindialog;

namespace {

// Only names the suite; OpenDialog opens and shows the dialog and puts the chooser seams back
// after each test.
class Modes : public OpenDialog
{
};

// The inputs whose state a mode decides, in this order.
const int kInputs[] = {IDC_DEVICE_TYPE, IDC_MANUAL, IDC_FILE_IMPORT, IDC_CSV_SWITCH,
                       IDC_MAC_START,   IDC_MAC_END, IDC_MAC_LISTING, IDC_WORKSHEET_PATH,
                       IDC_BROWSE_WORKSHEET};

// One character per entry of kInputs, in that order: '1' for enabled, '0' for disabled. For
// example, mode 4 gives "011111100": the device list is off, Manual through the listing are on,
// and the worksheet path and its Browse are off.
std::string States(HWND hDialog)
{
    std::string states;
    for (int nID : kInputs)
        states += Enabled(hDialog, nID) ? '1' : '0';
    return states;
}

} // namespace

// The state before any choice is made, with the starting mode and list selections at their first
// items.
TEST_F(Modes, TheDialogStartsInMode0)
{
    char title[64] = "";
    GetWindowTextA(m_hDialog, title, sizeof title);
    EXPECT_STREQ("Quilberon", title);
    const std::vector<std::string> modes = {
        "K4x old - New Unified Template",       "K5x old - New Unified Template",
        "K4x old - K4x Hybrid Template",        "K5x old - K5x Hybrid Template",
        "Unified Template - MAC(s) Generation", "File - Encryption"};
    EXPECT_EQ(modes, ComboItems(m_hDialog, IDC_MODE));
    EXPECT_EQ(0, Selection(m_hDialog, IDC_MODE));
    EXPECT_EQ(kK4x, ComboItems(m_hDialog, IDC_DEVICE_TYPE));
    EXPECT_EQ(0, Selection(m_hDialog, IDC_DEVICE_TYPE));
    EXPECT_EQ((std::vector<std::string>{"Manual", "File Import"}), ComboItems(m_hDialog, IDC_CSV_SWITCH));
    EXPECT_EQ(0, Selection(m_hDialog, IDC_CSV_SWITCH));
    // In mode 0 only the device type list is enabled.
    EXPECT_EQ("100000000", States(m_hDialog));
    EXPECT_TRUE(Checked(m_hDialog, IDC_MANUAL));
    EXPECT_FALSE(Checked(m_hDialog, IDC_FILE_IMPORT));
    EXPECT_EQ("D:\\Deploy_Generation\\", Text(m_hDialog, IDC_DEST_PATH));
    // The count label holds the number followed by blanks, so the whole text is compared.
    EXPECT_EQ("0            ", Text(m_hDialog, IDC_FILE_COUNT));
    // EM_GETMARGINS returns the left margin in the low word and the right margin in the high word.
    EXPECT_EQ(MAKELONG(0, 190), SendDlgItemMessageA(m_hDialog, IDC_MAC_LISTING, EM_GETMARGINS, 0, 0))
        << "the listing's margins: 0 left, 190 right";
}

TEST_F(Modes, DeviceTypesAndInputsAfterEachSequence)
{
    // A case gives the modes chosen in order, the device list expected after the last one, and the
    // enabled states in kInputs order.
    const struct {
        std::vector<int> modes;
        const std::vector<std::string>& devices;
        const char* states;  // enabled (1) or not, as kInputs
    } cases[] = {
        {{0}, kK4x, "100000000"},
        {{1}, kK5x, "100000000"},
        {{2}, kK4x, "100000000"},
        {{3}, kK5x, "100000000"},
        {{4}, kK4x, "011111100"},
        {{5}, kK4x, "000000000"},
        {{1, 4}, kK5x, "011111100"},  // mode 4 keeps the list it found
        {{3, 5}, kK5x, "000000000"},
        {{5, 0}, kK4x, "100000000"},  // back from encryption: the list is on and refilled
        {{4, 1}, kK5x, "100000000"},
        {{4, 5, 4}, kK4x, "011111100"},
    };
    for (const auto& c : cases) {
        std::string sequence;
        for (int nMode : c.modes) {
            // Each choice notifies the dialog as a user pick does, so its mode handler runs for
            // every step of the sequence.
            Choose(m_hDialog, IDC_MODE, nMode);
            sequence += std::to_string(nMode) + " ";
        }
        SCOPED_TRACE("modes " + sequence);
        EXPECT_EQ(c.devices, ComboItems(m_hDialog, IDC_DEVICE_TYPE));
        // After every sequence the device list's selection is back on its first item.
        EXPECT_EQ(0, Selection(m_hDialog, IDC_DEVICE_TYPE));
        EXPECT_EQ(c.states, States(m_hDialog)) << "device, manual, import, switch, start, end, listing, sheet, browse";
        EXPECT_TRUE(Checked(m_hDialog, IDC_MANUAL));
        EXPECT_FALSE(Checked(m_hDialog, IDC_FILE_IMPORT));
        // Inputs outside the MAC group are on in every mode.
        for (int nID : {IDC_MODE, IDC_AES_KEY, IDC_TEMPLATE_PATH, IDC_DEST_PATH})
            EXPECT_TRUE(Enabled(m_hDialog, nID)) << nID;
        // Putting back mode 0 makes each case start as the dialog starts. The {5, 0} case shows
        // that mode 0 turns the list on and refills it.
        Choose(m_hDialog, IDC_MODE, 0);
    }
}

TEST_F(Modes, AModeChangeEmptiesTheMacInputsAndKeepsTheRest)
{
    Choose(m_hDialog, IDC_MODE, 4);
    Type(m_hDialog, IDC_AES_KEY, "0123456789abcdef");
    Type(m_hDialog, IDC_TEMPLATE_PATH, "S:\\template.cfg");
    Type(m_hDialog, IDC_DEST_PATH, "S:\\out\\");
    Type(m_hDialog, IDC_MAC_START, "001122000001");
    Type(m_hDialog, IDC_MAC_END, "001122000010");
    Type(m_hDialog, IDC_MAC_LISTING, "001122000020\r\n");
    Command(m_hDialog, IDC_TEST);  // the members take the typed texts

    // Changing the mode must empty the range, the listing and the count, and leave the key and
    // both paths as typed.
    Choose(m_hDialog, IDC_MODE, 1);
    EXPECT_EQ("", Text(m_hDialog, IDC_MAC_START));
    EXPECT_EQ("", Text(m_hDialog, IDC_MAC_END));
    EXPECT_EQ("", Text(m_hDialog, IDC_MAC_LISTING));
    EXPECT_EQ("0            ", Text(m_hDialog, IDC_FILE_COUNT));
    EXPECT_EQ("0123456789abcdef", Text(m_hDialog, IDC_AES_KEY));
    EXPECT_EQ("S:\\template.cfg", Text(m_hDialog, IDC_TEMPLATE_PATH));
    EXPECT_EQ("S:\\out\\", Text(m_hDialog, IDC_DEST_PATH));
}

TEST_F(Modes, TheEditsTakeNoMoreThanTheirLength)
{
    Choose(m_hDialog, IDC_MODE, 4);
    // The limits expected in mode 4: 16 characters for the key and 12 for each end of the range.
    const struct { int nID; unsigned nLimit; } limits[] = {
        {IDC_AES_KEY, 16}, {IDC_MAC_START, 12}, {IDC_MAC_END, 12}};
    for (const auto& l : limits) {
        EXPECT_EQ(l.nLimit, SendDlgItemMessageA(m_hDialog, l.nID, EM_GETLIMITTEXT, 0, 0)) << l.nID;
        // Typed characters stop at the limit.
        HWND hEdit = GetDlgItem(m_hDialog, l.nID);
        // Twenty characters is more than any limit here, so the text's length shows where typing
        // stopped.
        for (int i = 0; i < 20; ++i)
            SendMessageA(hEdit, WM_CHAR, 'a', 0);
        EXPECT_EQ(l.nLimit, Text(m_hDialog, l.nID).size()) << l.nID;
    }
}
