/*
 * Runs the program. InitInstance starts common controls and GDI+, shows the main dialog's single
 * instance modally as a layered window, then shuts GDI+ down and releases the dialog. ExitInstance
 * later ends the skin library.
 */
#include "Dravolt.h"

#include "DravoltDlg.h"
#include "core/SkinGlobals.h"

#include <commctrl.h>
#include <objbase.h>
#include <gdiplus.h>

CDravoltApp::CDravoltApp() = default;

CDravoltApp::~CDravoltApp() = default;

BOOL CDravoltApp::InitInstance()
{
    InitCommonControls();
    CWinApp::InitInstance();
    // Remembered only: nothing in the program reads or writes under this key.
    SetRegistryKey("\xD3\xA6\xD3\xC3\xB3\xCC\xD0\xF2\xCF\xF2\xB5\xBC\xC9\xFA\xB3\xC9\xB5\xC4\xB1\xBE\xB5\xD8"
                   "\xD3\xA6\xD3\xC3\xB3\xCC\xD0\xF2");

    // No debug callback, and neither the background thread nor external codecs are suppressed.
    Gdiplus::GdiplusStartupInput input(nullptr, FALSE, FALSE);
    ULONG_PTR gdiplusToken = 0;
    Gdiplus::GdiplusStartup(&gdiplusToken, &input, nullptr);

    // When no dialog instance exists, nothing is shown and the program goes straight to teardown.
    if (CDravoltDlg* pDialog = CDravoltDlg::GetInstance()) {
        pDialog->SetLayered(TRUE, "");
        pDialog->DoModal();
    }

    Gdiplus::GdiplusShutdown(gdiplusToken);
    CDravoltDlg::ReleaseInstance();
    return TRUE;
}

int CDravoltApp::ExitInstance()
{
    ExitSkinLibrary();
    return CWinApp::ExitInstance();
}
