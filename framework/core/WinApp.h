// CWinApp: the program's one application object. The program defines one global object of a
// class derived from it; the entry (AfxWinMain) finds it through AfxGetApp and runs it.
#pragma once

#include "CString.h"

#include <windows.h>

class CWnd;

class CWinApp
{
public:
    // Becomes the object AfxGetApp answers.
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The program's start; FALSE ends it at once (with ExitInstance's code).
    virtual BOOL InitInstance();
    // The message loop until the quit message; it ends at once when no main window is set.
    // Returns ExitInstance's result.
    virtual int Run();
    // The program's end; returns the exit code: the quit message's code.
    virtual int ExitInstance();

    // Names the company under which the program's settings would be kept in the registry.
    // Only remembers it: nothing is read or written there.
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    const char* GetRegistryKey() const { return m_strRegistryKey; }

    // The window whose end ends the program; none for a program that runs one modal dialog.
    CWnd* m_pMainWnd;

protected:
    MSG m_msgCur;  // the last message the loop took: the quit message at its end

private:
    CString m_strRegistryKey;
};

// The program's application object; null before it is built and after it is destroyed.
CWinApp* AfxGetApp();

// The entry: InitInstance, then Run (or ExitInstance when it fails). Returns the exit code.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
