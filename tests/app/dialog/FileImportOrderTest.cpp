// Switching to File Import empties the listing edit before it clears the MAC members: the
// listing's change handler reads the range edits back into the members, and run after the
// clearing it would bring the old range back (the edits keep showing it, the count stays 0,
// and a later "Create cfg" fails).
#include "MainDialog.h"

#include <gtest/gtest.h>

#include <string>

using namespace maindialog;

namespace {

// The main dialog with a listing change handler that, as the dialog's own validation does,
// starts by reading every edit back into the members.
class ListingReadsBack : public CDravoltDlg
{
public:
    std::string MacStart() const { return m_strMacStart; }
    std::string MacEnd() const { return m_strMacEnd; }
    int listingChanges = 0;

protected:
    void OnListingChange()
    {
        ++listingChanges;
        ExchangeMembers(true);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ListingReadsBack, CDravoltDlg)
    ON_EN_CHANGE(IDC_MAC_LISTING, &ListingReadsBack::OnListingChange)
END_MESSAGE_MAP()

} // namespace

TEST(FileImportOrder, TheRangeStaysEmptyAfterTheListingHandlerRan)
{
    ListingReadsBack dialog;
    HWND hDialog = Open(dialog);
    ASSERT_NE(nullptr, hDialog);
    Choose(hDialog, IDC_MODE, 4);
    Type(hDialog, IDC_MAC_START, "001122000001");
    Type(hDialog, IDC_MAC_END, "001122000010");
    Type(hDialog, IDC_MAC_LISTING, "001122000020");
    ASSERT_EQ("001122000001", dialog.MacStart());
    const int changesBefore = dialog.listingChanges;

    Click(hDialog, IDC_FILE_IMPORT);

    EXPECT_GT(dialog.listingChanges, changesBefore) << "emptying the listing notifies its change";
    EXPECT_EQ("", dialog.MacStart());
    EXPECT_EQ("", dialog.MacEnd());
    EXPECT_EQ("", Text(hDialog, IDC_MAC_START));
    EXPECT_EQ("", Text(hDialog, IDC_MAC_END));

    // Back to Manual: nothing of the old range comes back.
    Click(hDialog, IDC_MANUAL);
    EXPECT_EQ("", dialog.MacStart());
    EXPECT_EQ("", Text(hDialog, IDC_MAC_START));
}
