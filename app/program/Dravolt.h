// CDravoltApp: the program's application object. It owns no window: it starts the services
// the main dialog needs, runs that dialog modally, tears the services down and lets the
// framework end the program.
#pragma once

#include "WinApp.h"

class CDravoltApp : public CWinApp
{
public:
    CDravoltApp();
    ~CDravoltApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
};
