// The main dialog on its skinned frame: the skin buttons reach the dialog's handlers, the
// system menu's extra item does nothing, and the icons are what the frame's copy leaves.
#include "MainDialog.h"

#include "ControlBase.h"
#include "FolderBrowser.h"
#include "FileDialog.h"

#include <gtest/gtest.h>

#include <string>

using namespace maindialog;

namespace {

class FrameWiring : public OpenDialog
{
protected:
    // Finds the frame control by its code and hands it to the dialog's skin-button handler, as a
    // click on the frame would. An unknown code stops the test at the lookup, so the handler is
    // never called with null.
    void ClickSkin(int nCode)
    {
        ControlBase* pControl = m_dialog.FindControl(nCode);
        ASSERT_NE(nullptr, pControl) << "skin control " << nCode;
        m_dialog.OnSkinButton(pControl);
    }
};

} // namespace

TEST_F(FrameWiring, SkinButtonsReachTheHandlers)
{
    // The file dialog is replaced by a hook that writes a path into the caller's buffer and
    // reports OK. Code 13 is then checked only by what lands in the template edit.
    AfxSetFileDialogShow([](OPENFILENAMEA& ofn, BOOL) {
        lstrcpynA(ofn.lpstrFile, "S:\\picked.cfg", ofn.nMaxFile);
        return TRUE;
    });
    ClickSkin(13);
    EXPECT_EQ("S:\\picked.cfg", Text(m_hDialog, IDC_TEMPLATE_PATH));

    // The folder browser is replaced the same way. Code 14 must put the picked folder, with no
    // trailing backslash, into the destination edit.
    AfxSetFolderBrowse([](BROWSEINFOA&, char* pszPath) {
        lstrcpyA(pszPath, "S:\\picked");
        return TRUE;
    });
    ClickSkin(14);
    EXPECT_EQ("S:\\picked", Text(m_hDialog, IDC_DEST_PATH));

    // Mode 5 is chosen first so that code 10 has a mode to put back. After the click the mode, the
    // template path and the default destination all read as after a reset.
    Choose(m_hDialog, IDC_MODE, 5);
    ClickSkin(10);
    EXPECT_EQ(0, Selection(m_hDialog, IDC_MODE));
    EXPECT_EQ("", Text(m_hDialog, IDC_TEMPLATE_PATH));
    EXPECT_EQ("D:\\Deploy_Generation\\", Text(m_hDialog, IDC_DEST_PATH));
}

TEST_F(FrameWiring, TheSystemMenusExtraItemDoesNothing)
{
    HMENU hMenu = GetSystemMenu(m_hDialog, FALSE);
    ASSERT_NE(nullptr, hMenu);
    // The extra item must be the last entry, with a separator just before it, so the menu needs at
    // least two items.
    const int nCount = GetMenuItemCount(hMenu);
    ASSERT_GE(nCount, 2);
    EXPECT_EQ(0x10u, GetMenuItemID(hMenu, nCount - 1));
    char text[64] = "";
    GetMenuStringA(hMenu, nCount - 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ("\xB9\xD8\xD3\xDA Dravolt(&A)...", text);
    MENUITEMINFOA separator = {};
    separator.cbSize = sizeof separator;
    separator.fMask = MIIM_FTYPE;
    GetMenuItemInfoA(hMenu, nCount - 2, TRUE, &separator);
    EXPECT_TRUE(separator.fType & MFT_SEPARATOR);

    SendMessageA(m_hDialog, WM_SYSCOMMAND, 0x10, 0);
    // The menu item's ID is sent as a system command, then again with its low four bits set.
    // Neither may close or hide the dialog.
    SendMessageA(m_hDialog, WM_SYSCOMMAND, 0x1F, 0);  // the low four bits don't matter
    EXPECT_TRUE(IsWindow(m_hDialog) && IsWindowVisible(m_hDialog));
}

TEST_F(FrameWiring, OnlyTheSmallIconIsSet)
{
    EXPECT_NE(0, SendMessageA(m_hDialog, WM_GETICON, ICON_SMALL, 0));
    // Only the small icon is set. The big slot answers 0, yet a drag icon is still returned.
    EXPECT_EQ(0, SendMessageA(m_hDialog, WM_GETICON, ICON_BIG, 0)) << "the frame had no copy yet";
    EXPECT_NE(0, SendMessageA(m_hDialog, WM_QUERYDRAGICON, 0, 0));
}
