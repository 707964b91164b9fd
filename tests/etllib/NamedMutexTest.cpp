// The named mutexes and what the system objects do when another process holds one.
#include "CrossProcess.h"

#include "_chNamedMutex.h"
#include "_chShareMemory.h"
#include "etltraceobject.h"

#include <gtest/gtest.h>

#include <aclapi.h>

#include <string>

using testsupport::HelperProcess;
using testsupport::UniqueName;

namespace {

// The one entry of the object's DACL: its mask, and whether it grants that mask to everyone.
struct DaclEntry
{
    DWORD entries = 0;
    DWORD mask = 0;
    bool everyone = false;
};

DaclEntry DaclOf(HANDLE object)
{
    DaclEntry result;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(object, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
                        &descriptor) != ERROR_SUCCESS)
        return result;
    if (dacl) {
        result.entries = dacl->AceCount;
        void* ace = nullptr;
        if (dacl->AceCount == 1 && GetAce(dacl, 0, &ace) &&
            static_cast<ACE_HEADER*>(ace)->AceType == ACCESS_ALLOWED_ACE_TYPE) {
            ACCESS_ALLOWED_ACE* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
            result.mask = allowed->Mask;
            SID_IDENTIFIER_AUTHORITY world = {SECURITY_WORLD_SID_AUTHORITY};
            PSID everyone = nullptr;
            AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
            result.everyone = everyone && EqualSid(everyone, &allowed->SidStart);
            if (everyone) FreeSid(everyone);
        }
    }
    LocalFree(descriptor);
    return result;
}

} // namespace

TEST(NamedMutex, IsNamedAfterTheLastPartOfTheNameAndOpenToEveryone)
{
    const std::string part = UniqueName("mutex");
    for (const std::string& name : {part, "C:\\some\\folder/" + part, "folder\\" + part}) {
        SCOPED_TRACE(name);
        _chNamedMutex mutex;
        ASSERT_TRUE(mutex.Create(name.c_str()));
        EXPECT_TRUE(mutex.IsCreatedNew());
        HANDLE byName = OpenMutexA(SYNCHRONIZE, FALSE, ("Global\\mutex_" + part).c_str());
        EXPECT_NE(nullptr, byName) << "Global\\mutex_" << part;
        if (byName) CloseHandle(byName);

        _chNamedMutex second;
        ASSERT_TRUE(second.Create(part.c_str()));
        EXPECT_FALSE(second.IsCreatedNew());

        const DaclEntry dacl = DaclOf(mutex.m_hMutexObject);
        EXPECT_EQ(1u, dacl.entries);
        EXPECT_EQ(0x1F0001u, dacl.mask);
        EXPECT_TRUE(dacl.everyone);
    }

    _chShareMemory memory;
    ASSERT_NE(nullptr, memory.Create(part.c_str(), 4096));
    const DaclEntry dacl = DaclOf(memory.m_hMapFileObject);
    EXPECT_EQ(1u, dacl.entries);
    EXPECT_EQ(0xF001Fu, dacl.mask);
    EXPECT_TRUE(dacl.everyone);
}

TEST(NamedMutex, WaitIsTrueOnlyWhenOwned)
{
    const std::string name = UniqueName("mutex");
    _chNamedMutex mutex;
    ASSERT_TRUE(mutex.Create(name.c_str()));
    EXPECT_TRUE(mutex.Wait(0));
    mutex.Unlock();

    HelperProcess helper({"mutex", name});
    ASSERT_TRUE(helper.WaitReady());
    const DWORD start = GetTickCount();
    EXPECT_FALSE(mutex.Wait(200));
    EXPECT_GE(GetTickCount() - start, 150u);
    EXPECT_EQ(0, helper.Quit()) << "the helper still owned the mutex and released it";
    EXPECT_TRUE(mutex.Wait(1000));
    mutex.Unlock();
    mutex.Close();
    EXPECT_FALSE(mutex.IsOpen());
}

// Another process that holds the mutex no longer hangs this one: the open gives up after a few
// seconds, keeps nothing, and does not release what it never owned.
TEST(NamedMutex, AnObjectHeldByAnotherProcessIsGivenUpInBoundedTime)
{
    const std::string name = UniqueName("trace");
    HelperProcess helper({"mutex", name});
    ASSERT_TRUE(helper.WaitReady());

    const DWORD before = testsupport::HandleCount();
    const DWORD start = GetTickCount();
    {
        etlTrace trace(name.c_str());
        const DWORD elapsed = GetTickCount() - start;
        EXPECT_FALSE(trace.IsOpen());
        EXPECT_FALSE(trace.m_vMutex.IsOpen());
        EXPECT_FALSE(testsupport::MappingExists(name)) << "the mapping is only touched under the mutex";
        EXPECT_GE(elapsed, 2500u);
        EXPECT_LT(elapsed, 8000u) << "waited as long as the helper held the mutex";
    }
    EXPECT_EQ(before, testsupport::HandleCount());
    EXPECT_EQ(0, helper.Quit()) << "the helper lost its mutex";
}

// A process that ended while owning the mutex left it abandoned: the next one owns it.
TEST(NamedMutex, AnAbandonedMutexCountsAsOwned)
{
    const std::string name = UniqueName("trace");
    HelperProcess helper({"abandon", name});
    ASSERT_TRUE(helper.WaitReady());
    // A handle of this process keeps the mutex in being once its owner is gone.
    HANDLE kept = OpenMutexA(SYNCHRONIZE, FALSE, ("Global\\mutex_" + name).c_str());
    ASSERT_NE(nullptr, kept);
    ASSERT_EQ(0, helper.Quit());

    etlTrace trace(name.c_str());
    CloseHandle(kept);
    EXPECT_TRUE(trace.IsOpen());
    EXPECT_TRUE(trace.m_vSharedMemory.IsCreatedNew());
    EXPECT_TRUE(trace.m_vMutex.Wait(0)) << "released after the open";
    trace.m_vMutex.Unlock();
}

// The same at exit: another process that took the mutex after the open does not hang the close,
// which still gives back its own handles and leaves the other process its mutex.
TEST(NamedMutex, ACloseWhileAnotherProcessHoldsTheMutexEndsInBoundedTime)
{
    const std::string name = UniqueName("trace");
    const DWORD before = testsupport::HandleCount();
    DWORD elapsed = 0;
    {
        etlTrace trace(name.c_str());
        ASSERT_TRUE(trace.IsOpen());
        HelperProcess helper({"mutex", name});
        ASSERT_TRUE(helper.WaitReady());

        const DWORD start = GetTickCount();
        trace.Close();
        elapsed = GetTickCount() - start;
        EXPECT_FALSE(trace.IsOpen());
        EXPECT_FALSE(trace.m_vMutex.IsOpen());
        EXPECT_EQ(0, helper.Quit()) << "the helper lost its mutex";
    }
    EXPECT_GE(elapsed, 2500u);
    EXPECT_LT(elapsed, 8000u) << "waited as long as the helper held the mutex";
    EXPECT_EQ(before, testsupport::HandleCount());
}
