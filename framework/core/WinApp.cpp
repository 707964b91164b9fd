/*
 * Keeps the single application object in a file-level pointer that the constructor sets and the
 * destructor clears. AfxWinMain runs it: InitInstance, then the message loop, then ExitInstance.
 * Each message goes through CWnd's pre-translate walk first and is dispatched only if the walk
 * leaves it.
 */
#include "WinApp.h"

#include "Wnd.h"

namespace {

CWinApp* s_pApp = nullptr;

} // namespace

CWinApp::CWinApp() : m_pMainWnd(nullptr), m_msgCur()
{
    s_pApp = this;
}

CWinApp::~CWinApp()
{
    if (s_pApp == this)
        s_pApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    // Without a main window, the posted quit message ends the loop on its first turn.
    if (!m_pMainWnd)
        PostQuitMessage(0);
    while (GetMessageA(&m_msgCur, nullptr, 0, 0) > 0) {
        if (!CWnd::WalkPreTranslateTree(nullptr, &m_msgCur)) {
            TranslateMessage(&m_msgCur);
            DispatchMessageA(&m_msgCur);
        }
    }
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    return m_msgCur.message == WM_QUIT ? static_cast<int>(m_msgCur.wParam) : 0;
}

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
}

CWinApp* AfxGetApp()
{
    return s_pApp;
}

int AfxWinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return -1;
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}
