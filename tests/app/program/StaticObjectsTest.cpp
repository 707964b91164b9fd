// What static construction has built before any test runs, as before the program's entry: the
// application object and the two device-type tables in their order (not sorted by model).
#include "DeviceTypes.h"
#include "Dravolt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(StaticObjects, TheApplicationObjectExistsBeforeTheEntry)
{
    EXPECT_NE(nullptr, dynamic_cast<CDravoltApp*>(AfxGetApp()));
}

TEST(StaticObjects, DeviceTypeTables)
{
    EXPECT_EQ((std::vector<std::string>{"K48 (v000000000000.cfg)", "K46 (v000000000004.cfg)",
                                        "K42 (v000000000005.cfg)", "K40 (v000000000007.cfg)"}),
              std::vector<std::string>(std::begin(g_K4xTemplates), std::end(g_K4xTemplates)));
    EXPECT_EQ((std::vector<std::string>{"K58 (v000000000038.cfg)", "K52 (v000000000032.cfg)"}),
              std::vector<std::string>(std::begin(g_K5xTemplates), std::end(g_K5xTemplates)));
}
