// The program's entry, linked into the program itself: the C runtime looks for WinMain only
// after the program's own libraries, so it can't come from the framework's archive.
#include "WinApp.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
