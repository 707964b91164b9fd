// The support library's test program: every failed assertion of the library reaches the test
// hook instead of the debugger.
#include "AssertionRecorder.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    AssertionRecorder::InstallFailingHook();
    return RUN_ALL_TESTS();
}
