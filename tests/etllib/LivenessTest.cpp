#include "IpcTestSupport.h"

#include "etlliveness.h"

#include <gtest/gtest.h>

namespace {

DWORD WINAPI EndAtOnce(LPVOID)
{
    return 0;
}

} // namespace

TEST(Liveness, ProcessesThatRunAreAliveAndEndedOnesAreNot)
{
    EXPECT_TRUE(etlIsProcessAlive(GetCurrentProcessId()));
    EXPECT_FALSE(etlIsProcessAlive(ipctest::DeadProcessId()));

    // Ended, but still openable while this process holds a handle to it.
    ipctest::HelperProcess helper({"exit"});
    ASSERT_EQ(0, helper.WaitExit());
    EXPECT_FALSE(etlIsProcessAlive(helper.processId()));

    ipctest::HelperProcess running({"mutex", ipctest::UniqueName("alive")});
    ASSERT_TRUE(running.WaitReady());
    EXPECT_TRUE(etlIsProcessAlive(running.processId()));
}

TEST(Liveness, ThreadsThatRunAreAliveAndEndedOnesAreNot)
{
    EXPECT_TRUE(etlIsThreadAlive(GetCurrentThreadId()));
    DWORD threadId = 0;
    HANDLE thread = CreateThread(nullptr, 0, EndAtOnce, nullptr, 0, &threadId);
    ASSERT_NE(nullptr, thread);
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 5000));
    EXPECT_FALSE(etlIsThreadAlive(threadId)) << "ended, its handle still held";
    CloseHandle(thread);
    EXPECT_FALSE(etlIsThreadAlive(threadId));

    const DWORD before = ipctest::HandleCount();
    etlIsThreadAlive(GetCurrentThreadId());
    etlIsProcessAlive(GetCurrentProcessId());
    EXPECT_EQ(before, ipctest::HandleCount()) << "a check keeps no handle";
}
