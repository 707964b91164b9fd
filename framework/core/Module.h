// The program module: where resources come from and the application's name.
#pragma once

#include <windows.h>

// The string resource that names the application.
const UINT AFX_IDS_APP_TITLE = 0xE000;

// The module whose resources (dialog templates, strings) the layer loads: the program itself.
HINSTANCE AfxGetResourceHandle();

// The application's name: string resource AFX_IDS_APP_TITLE, else the program file's name
// without folder and extension. Read once.
const char* AfxGetAppName();
