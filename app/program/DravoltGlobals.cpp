// The dialog application's static objects, in the order they are built: the application
// object, then the K4x and then the K5x device types. They are destroyed in reverse order.
//
// Order between the subsystems' static objects (each subsystem keeps its own in one file): the
// support library's first (etllib/startup/etlglobals.cpp), then the skin toolkit's, then these.
// Each file fixes its place with GCC's init_priority (a lower number is built earlier and
// destroyed later): the support library 1000, the skin toolkit 2000, the dialog application
// 3000. Objects without a priority are built after all of them.
#include "DeviceTypes.h"
#include "Dravolt.h"

#define DIALOG_APPLICATION_STATIC_ORDER __attribute__((init_priority(3000)))

CDravoltApp theApp DIALOG_APPLICATION_STATIC_ORDER;

std::string g_K4xTemplates[4] DIALOG_APPLICATION_STATIC_ORDER = {
    "K48 (v000000000000.cfg)",
    "K46 (v000000000004.cfg)",
    "K42 (v000000000005.cfg)",
    "K40 (v000000000007.cfg)",
};

std::string g_K5xTemplates[2] DIALOG_APPLICATION_STATIC_ORDER = {
    "K58 (v000000000038.cfg)",
    "K52 (v000000000032.cfg)",
};
