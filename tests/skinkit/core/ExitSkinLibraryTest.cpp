// The exit entry of a toolkit that was never initialised: the host's own road at its exit.
#include "core/SkinGlobals.h"
#include "GdiObjects.h"

#include <gtest/gtest.h>
#include <windows.h>

TEST(ExitSkinLibrary, NeverInitialisedTouchesNothing)
{
    const DWORD gdiBefore = testsupport::GdiObjectCount();
    const DWORD userBefore = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    SetLastError(0x1234);
    ExitSkinLibrary();
    ExitSkinLibrary();
    EXPECT_EQ(0x1234u, GetLastError()) << "no system function may run";
    EXPECT_EQ(gdiBefore, testsupport::GdiObjectCount());
    EXPECT_EQ(userBefore, GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
}
