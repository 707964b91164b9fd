// The toolkit's process-wide state. The host never initialises the toolkit, so the flag stays 0
// and the exit entry touches nothing.
#include "core/SkinGlobals.h"

namespace
{
// Non-zero once a host has initialised the toolkit.
int g_nSkinInitialised = 0;
}

void ExitSkinLibrary()
{
    if (g_nSkinInitialised == 0)
        return;
}
