/*
 * Checks etlIsProcessAlive and etlIsThreadAlive against the running process and thread, and
 * against ids of processes and threads that have ended, including ended ones whose handles are
 * still held. It also checks that neither call leaves a handle open.
 */
#include "CrossProcess.h"

#include "etlliveness.h"

#include <gtest/gtest.h>

namespace {

// Returns at once, so its thread id names a thread that has ended.
DWORD WINAPI EndAtOnce(LPVOID)
{
    return 0;
}

} // namespace

TEST(Liveness, ProcessesThatRunAreAliveAndEndedOnesAreNot)
{
    EXPECT_TRUE(etlIsProcessAlive(GetCurrentProcessId()));
    EXPECT_FALSE(etlIsProcessAlive(testsupport::DeadProcessId()));

    // Ended, but still openable while this process holds a handle to it.
    testsupport::HelperProcess helper({"exit"});
    ASSERT_EQ(0, helper.WaitExit());
    EXPECT_FALSE(etlIsProcessAlive(helper.processId()));

    testsupport::HelperProcess running({"mutex", testsupport::UniqueName("alive")});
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
    // The thread has ended while its handle is still open, so an id that can still be opened must
    // not count as alive.
    EXPECT_FALSE(etlIsThreadAlive(threadId)) << "ended, its handle still held";
    CloseHandle(thread);
    EXPECT_FALSE(etlIsThreadAlive(threadId));

    // Compares the process's handle count before and after both checks, to show that each check
    // closes what it opens.
    const DWORD before = testsupport::HandleCount();
    etlIsThreadAlive(GetCurrentThreadId());
    etlIsProcessAlive(GetCurrentProcessId());
    EXPECT_EQ(before, testsupport::HandleCount()) << "a check keeps no handle";
}
