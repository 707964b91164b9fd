// The checks as the user types: the text helpers, the MAC range from its two ends, the listing,
// the key filter and the count beside the MAC inputs, on the real dialog in mode 4.
#include "BoxRecorder.h"
#include "InputText.h"
#include "MainDialog.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

using namespace maindialog;

namespace {

// The boxes are compared whole against these texts, so each must match the dialog's own string
// character for character, blanks and line break included.
const char kRangeMessage[] = "The character must be in 0~9  ,a~f or A~F";
const char kListingMessage[] = "Please enter 0 to 9 or a to f !";
const char kKeyMessage[] =
    "Key characters must be :0~ 9, A ~ Z, a ~ z or\ncharacters: # $ % * + , - . : = ? @ [ ] ^ _ { }~";

// The dialog with the members the checks compute in sight.
class InspectedDialog : public CDravoltDlg
{
public:
    using CDravoltDlg::m_lstListing;
    using CDravoltDlg::m_lstMac;
    using CDravoltDlg::m_nFileCount;
    using CDravoltDlg::m_nListCount;
    using CDravoltDlg::m_nRangeCount;
    using CDravoltDlg::m_nRangeEnd;
    using CDravoltDlg::m_nRangeStart;
    using CDravoltDlg::m_strAesKey;
};

// Opens the dialog in mode 4, where the MAC inputs and the count are live.
class InputChecks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, m_hDialog = Open(m_dialog));
        Choose(m_hDialog, IDC_MODE, 4);
        // Focus is dropped so that the later checks on GetFocus see a move caused by the dialog,
        // not one left over from opening.
        SetFocus(nullptr);
    }

    // Types the characters one by one at the end of the edit's text, as keys would.
    void TypeKeys(int nID, const std::string& keys)
    {
        HWND hEdit = GetDlgItem(m_hDialog, nID);
        for (char ch : keys) {
            // The caret is put at the end before each character, so the characters append in order
            // whatever the edit's selection was.
            const int nEnd = GetWindowTextLengthA(hEdit);
            SendMessageA(hEdit, EM_SETSEL, nEnd, nEnd);
            // Each character goes through the edit as WM_CHAR, so the per-key checks run once per
            // character. The cast keeps bytes above 127 from turning into a negative WPARAM.
            SendMessageA(hEdit, WM_CHAR, static_cast<unsigned char>(ch), 0);
        }
    }

    std::string countLabel() const { return Text(m_hDialog, IDC_FILE_COUNT); }
    // Reads the frame's copy of the count, which holds the number alone, while the label pads it.
    std::string frameCount() const { return static_cast<const char*>(m_dialog.m_strFileCount); }
    HWND item(int nID) const { return GetDlgItem(m_hDialog, nID); }

    InspectedDialog m_dialog;
    HWND m_hDialog = nullptr;
};

// The label's form: the count followed by twelve blanks, so 16 gives "16" and then twelve spaces.
std::string Counted(int nCount)
{
    return std::to_string(nCount) + std::string(12, ' ');
}

} // namespace

TEST(InputText, HexToInt)
{
    // Each character shifts the value four bits left and adds its digit, and any other character
    // adds nothing. "1g" gives 1, then 16. "1 2" gives 1, then 0x10, then 0x102.
    const struct { const char* text; int value; } cases[] = {
        {"", 0},         {"0", 0},          {"9", 9},       {"a", 10},      {"F", 15},
        {"ff", 255},     {"FF", 255},       {"10", 16},     {"000010", 16}, {"ffffff", 0xFFFFFF},
        {"AbCdEf", 0xABCDEF},
        {"g", 0}, {"1g", 16}, {"g1", 1}, {"1 2", 0x102},  // others add nothing but still shift
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, HexToInt(c.text)) << "\"" << c.text << "\"";
}

TEST(InputText, FilterHexCharsAndIsHexMac)
{
    // Only the hex digits are kept, in their order, so "00:11-22 aa" becomes "001122aa". Bytes
    // above 127 are dropped.
    const struct { const char* text; const char* kept; } filters[] = {
        {"", ""}, {"0123456789abcdefABCDEF", "0123456789abcdefABCDEF"}, {"g", ""},
        {"00:11-22 aa", "001122aa"}, {"xyz", ""}, {"\xB0\xA1" "1", "1"},
    };
    for (const auto& f : filters)
        EXPECT_EQ(f.kept, FilterHexChars(f.text)) << "\"" << f.text << "\"";

    // A MAC needs exactly twelve characters, all hex digits. Eleven, thirteen or a blank among
    // them fail.
    const struct { const char* text; bool mac; } macs[] = {
        {"001122aabbCC", true}, {"FFFFFFFFFFFF", true}, {"00112233445", false}, {"0011223344556", false},
        {"00112233445g", false}, {"0011223344 5", false}, {"", false},
    };
    for (const auto& m : macs)
        EXPECT_EQ(m.mac, IsHexMac(m.text)) << "\"" << m.text << "\"";
}

TEST(InputText, KeyCharacters)
{
    std::string accepted = "#$%*+,-.:=?@[]^_{}~";
    for (char ch = '0'; ch <= '9'; ++ch) accepted += ch;
    for (char ch = 'a'; ch <= 'z'; ++ch) accepted += ch;
    for (char ch = 'A'; ch <= 'Z'; ++ch) accepted += ch;
    // Every byte value from 1 to 255 is checked against the accepted set. NUL is checked on its
    // own after the loop.
    for (int ch = 1; ch < 256; ++ch) {
        const bool expected = accepted.find(static_cast<char>(ch)) != std::string::npos;
        EXPECT_EQ(expected, IsKeyChar(static_cast<char>(ch))) << "character " << ch;
    }
    EXPECT_FALSE(IsKeyChar('\0'));
}

TEST_F(InputChecks, RangeFromItsTwoEnds)
{
    // The range comes from the last six hex digits of each end, with both ends counted. The first
    // six must be equal, letter case included, and both ends must be twelve long. Swapped ends are
    // put in order. For example, "00112200000a" to "00112200000F" is 10 to 15, a count of 6.
    const struct {
        const char* what;
        const char* start;
        const char* end;
        int count;
        int from, to;  // the range when count > 0
    } cases[] = {
        {"in order", "001122000001", "001122000010", 16, 1, 16},
        {"swapped ends", "001122000010", "001122000001", 16, 1, 16},
        {"one address", "001122ABCDEF", "001122abcdef", 1, 0xABCDEF, 0xABCDEF},
        {"letter case in the last six", "00112200000a", "00112200000F", 6, 10, 15},
        {"the whole block", "001122000000", "001122ffffff", 0x1000000, 0, 0xFFFFFF},
        {"different prefixes", "001122000001", "001123000001", 0, 0, 0},
        {"prefixes differing in case", "AABBCC000001", "aabbcc000003", 0, 0, 0},
        {"short start", "00112200001", "001122000010", 0, 0, 0},
        {"short end", "001122000001", "0011220000", 0, 0, 0},
        {"empty end", "001122000001", "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoxRecorder boxes;
        Type(m_hDialog, IDC_MAC_START, c.start);
        Type(m_hDialog, IDC_MAC_END, c.end);
        // "The whole block" runs from 0 to 0xFFFFFF, a count of 0x1000000. The count is 0 in every
        // case that does not form a range.
        EXPECT_EQ(c.count, m_dialog.m_nRangeCount);
        if (c.count > 0) {
            EXPECT_EQ(c.from, m_dialog.m_nRangeStart);
            EXPECT_EQ(c.to, m_dialog.m_nRangeEnd);
        }
        // With the listing empty, the file count equals the range count. No case shows a box, and
        // the edits keep exactly what was typed, letter case and short ends included.
        EXPECT_EQ(c.count, m_dialog.m_nFileCount);
        EXPECT_EQ(Counted(c.count), countLabel());
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_EQ(c.start, Text(m_hDialog, IDC_MAC_START));
        EXPECT_EQ(c.end, Text(m_hDialog, IDC_MAC_END));
    }
}

TEST_F(InputChecks, NonHexadecimalCharacterInARangeEndIsRemovedWithAMessage)
{
    // Two listed addresses come first, so the count after a rejected key shows the listing alone,
    // 2.
    Type(m_hDialog, IDC_MAC_LISTING, "001122000020\r\n001122000021");
    for (int nID : {IDC_MAC_START, IDC_MAC_END}) {
        SCOPED_TRACE(nID);
        BoxRecorder boxes;
        TypeKeys(nID, "g");
        // Exactly one box comes from the dialog itself, with the title Error and an exclamation
        // icon, and the rejected key leaves the edit empty.
        EXPECT_EQ(std::vector<ShownBox>({{kRangeMessage, "Error", MB_ICONEXCLAMATION}}), boxes.boxes);
        EXPECT_EQ(std::vector<HWND>{m_hDialog}, boxes.owners) << "the dialog's own box";
        EXPECT_EQ("", Text(m_hDialog, nID));
        EXPECT_EQ(Counted(2), countLabel()) << "the listing alone counts";

        // Within a text: the digits stay in their order and the range is computed from them.
        boxes.boxes.clear();
        Type(m_hDialog, IDC_MAC_START, "001122000001");
        // The end is ten digits long here. The "x" is rejected with one box, and "10" then
        // completes twelve digits. That gives the range 1 to 16 and a label of 16 + 2 = 18.
        Type(m_hDialog, IDC_MAC_END, "0011220000");
        TypeKeys(IDC_MAC_END, "x");
        TypeKeys(IDC_MAC_END, "10");
        EXPECT_EQ(1u, boxes.boxes.size());
        EXPECT_EQ("001122000010", Text(m_hDialog, IDC_MAC_END));
        EXPECT_EQ(Counted(16 + 2), countLabel());
        // Both ends are emptied so that the next pass starts with no range.
        Type(m_hDialog, IDC_MAC_START, "");
        Type(m_hDialog, IDC_MAC_END, "");
    }
}

TEST_F(InputChecks, Listing)
{
    // Lines are split on CRLF and only their first twelve characters are read. Shorter lines are
    // dropped and duplicates count once. An address is also dropped when its prefix matches the
    // range and its last six fall inside it, so the listed and MAC lists agree in each case.
    const struct {
        const char* what;
        const char* listing;
        std::list<std::string> listed;  // m_lstListing
        std::list<std::string> macs;    // m_lstMac
    } cases[] = {
        {"duplicates count once", "001122000011\r\n001122000011\r\n001122000012",
         {"001122000011", "001122000012"}, {"001122000011", "001122000012"}},
        {"a line of 11 characters is ignored", "00112200001\r\n001122000012", {"001122000012"}, {"001122000012"}},
        {"a line of 14 digits counts as its first 12", "00112200003344\r\n001122000033",
         {"001122000033"}, {"001122000033"}},
        {"addresses inside the range don't count", "001122000005\r\n001122000011\r\n001122000010\r\n001122000000",
         {"001122000011", "001122000000"}, {"001122000011", "001122000000"}},
        {"inside the range in other letter case", "00112200000A\r\n00112200000a", {}, {}},
        {"another prefix is no part of the range", "001123000005\r\n", {"001123000005"}, {"001123000005"}},
        {"empty", "", {}, {}},
    };
    // The ends are typed swapped and give 1 to 16 for every case, so each expected file count is
    // 16 plus the list count.
    Type(m_hDialog, IDC_MAC_START, "001122000010");
    Type(m_hDialog, IDC_MAC_END, "001122000001");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoxRecorder boxes;
        Type(m_hDialog, IDC_MAC_LISTING, c.listing);
        EXPECT_EQ(c.listed, std::list<std::string>(m_dialog.m_lstListing));
        EXPECT_EQ(c.macs, std::list<std::string>(m_dialog.m_lstMac));
        EXPECT_EQ(static_cast<int>(c.macs.size()), m_dialog.m_nListCount);
        EXPECT_EQ(16 + m_dialog.m_nListCount, m_dialog.m_nFileCount);
        EXPECT_EQ(Counted(m_dialog.m_nFileCount), countLabel());
        EXPECT_TRUE(boxes.boxes.empty());
    }
}

TEST_F(InputChecks, InvalidListingLineStopsTheCheckWithAMessage)
{
    Type(m_hDialog, IDC_MAC_LISTING, "001122000011\r\n001122000012");
    ASSERT_EQ(Counted(2), countLabel());
    // Focus is moved away so that the listing taking it back after the box can be seen.
    SetFocus(item(IDC_MAC_START));

    BoxRecorder boxes;
    Type(m_hDialog, IDC_MAC_LISTING, "001122000013\r\n00112200001g\r\n001122000014");
    EXPECT_EQ(std::vector<ShownBox>{PlainBox(kListingMessage)}, boxes.boxes);
    EXPECT_EQ(item(IDC_MAC_LISTING), GetFocus());
    // The check stops at the bad line. Lines before it are already in m_lstListing, but neither
    // count is recomputed.
    EXPECT_EQ(std::list<std::string>{"001122000013"}, std::list<std::string>(m_dialog.m_lstListing))
        << "the lines before the bad one";
    EXPECT_EQ(2, m_dialog.m_nListCount) << "the counts keep their values";
    EXPECT_EQ(2, m_dialog.m_nFileCount);
    EXPECT_EQ(Counted(2), countLabel());
    EXPECT_EQ("001122000013\r\n00112200001g\r\n001122000014", Text(m_hDialog, IDC_MAC_LISTING))
        << "the listing keeps what was typed";

    // A bad character beyond the twelfth is never read.
    boxes.boxes.clear();
    // Only the first twelve characters are read, so "zz" is never seen: no box, and one address
    // counts.
    Type(m_hDialog, IDC_MAC_LISTING, "001122000013zz");
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(Counted(1), countLabel());
}

// The listing typed before its range: the range then covers a listed address. Before the
// mend the address stayed listed when the range was typed end first or in other letter case,
// and the job made its file twice.
TEST_F(InputChecks, ARangeTypedAfterTheListingCoversItsAddresses)
{
    // Here the range arrives after the listing, and it must still drop a listed address that falls
    // inside it, whichever end comes first and whatever the case of the last six. A prefix in
    // other case is another prefix, so its address stays listed.
    const struct {
        const char* what;
        const char* listing;
        const char* start;
        const char* end;
        int count;
    } cases[] = {
        {"start first", "001122000005\r\n001122000020", "001122000001", "001122000010", 16 + 1},
        {"end first", "001122000005\r\n001122000020", "001122000010", "001122000001", 16 + 1},
        {"letter case", "0011220000aa\r\n001122000020", "0011220000A0", "0011220000AF", 16 + 1},
        {"prefix in other case is another range", "aabbcc000005", "AABBCC000001", "AABBCC000010", 16 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both ends are emptied first, so the listing is checked against no range and keeps every
        // line.
        Type(m_hDialog, IDC_MAC_START, "");
        Type(m_hDialog, IDC_MAC_END, "");
        Type(m_hDialog, IDC_MAC_LISTING, c.listing);
        Type(m_hDialog, IDC_MAC_START, c.start);
        Type(m_hDialog, IDC_MAC_END, c.end);
        EXPECT_EQ(c.count, m_dialog.m_nFileCount);
        EXPECT_EQ(Counted(c.count), countLabel());
        // Whatever the range adds, the listing keeps exactly one address in every case.
        EXPECT_EQ(c.count - m_dialog.m_nRangeCount, m_dialog.m_nListCount);
    }
}

TEST_F(InputChecks, KeyKeepsOnlyKeyCharacters)
{
    // Each rejected key is removed with its own box and leaves focus in the key edit. m_strAesKey
    // follows the edit's text.
    const struct {
        const char* what;
        const char* keys;
        const char* key;   // the edit's text afterwards
        size_t messages;
    } cases[] = {
        {"all key characters", "Az09#$%*+,-.:=?@", "Az09#$%*+,-.:=?@", 0},
        {"more of them", "[]^_{}~", "[]^_{}~", 0},
        {"a blank", "ab cd", "abcd", 1},
        {"two others", "a!b\"c", "abc", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Type(m_hDialog, IDC_AES_KEY, "");
        // Focus starts elsewhere, so focus being in the key edit afterwards proves that the
        // message put it there.
        SetFocus(item(IDC_MAC_START));
        BoxRecorder boxes;
        TypeKeys(IDC_AES_KEY, c.keys);
        EXPECT_EQ(c.key, Text(m_hDialog, IDC_AES_KEY));
        EXPECT_EQ(c.key, m_dialog.m_strAesKey);
        ASSERT_EQ(c.messages, boxes.boxes.size());
        for (const ShownBox& box : boxes.boxes)
            EXPECT_EQ(PlainBox(kKeyMessage), box);
        if (c.messages > 0) {
            EXPECT_EQ(item(IDC_AES_KEY), GetFocus());
        }
    }

    // Text pasted as a whole loses every character that is no key character, in one message.
    BoxRecorder boxes;
    // Text set whole is filtered in one pass: blank, tab and slash all go, with a single box.
    Type(m_hDialog, IDC_AES_KEY, "a b\tc/d");
    EXPECT_EQ("abcd", Text(m_hDialog, IDC_AES_KEY));
    EXPECT_EQ(1u, boxes.boxes.size());
}

// Range 1 to 12 gives 12, and three listed addresses make 15. Shortening the end to eleven digits
// drops the range, leaving 3, and mode 0 clears the count to 0.
TEST_F(InputChecks, CountLabelShowsRangeAndListing)
{
    Type(m_hDialog, IDC_MAC_START, "001122000001");
    Type(m_hDialog, IDC_MAC_END, "00112200000c");
    EXPECT_EQ("12            ", countLabel());
    EXPECT_EQ("12", frameCount()) << "the frame draws the count alone";
    Type(m_hDialog, IDC_MAC_LISTING, "001122000020\r\n001122000021\r\n001122000022");
    EXPECT_EQ("15            ", countLabel());
    EXPECT_EQ("15", frameCount());
    Type(m_hDialog, IDC_MAC_END, "00112200000");
    EXPECT_EQ("3            ", countLabel());
    EXPECT_EQ("3", frameCount());
    Choose(m_hDialog, IDC_MODE, 0);
    EXPECT_EQ("0            ", countLabel());
    EXPECT_EQ("0", frameCount());
}
