// The guard's errors per thread, and the exit of a toolkit that a host had initialised: hooks
// removed per thread, the teardown run once by the last thread, never again.
#include "core/SkinGlobals.h"
#include "core/SkinLibraryState.h"
#include "core/SkinManager.h"
#include "data/SkinDataStore.h"
#include "window/SkinTooltipWnd.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// The two threads run one after the other, each calling the check once on a library that was never
// initialised: each call returns 0 and files error 19 under its own thread id in the state's error
// map.
TEST(CheckSkinLibrary, NotInitialisedSetsTheCallingThreadsError)
{
    DWORD threadIds[2] = {};
    int results[2] = {-1, -1};
    std::thread first([&] {
        threadIds[0] = GetCurrentThreadId();
        results[0] = CheckSkinLibrary();
    });
    first.join();
    std::thread second([&] {
        threadIds[1] = GetCurrentThreadId();
        results[1] = CheckSkinLibrary();
    });
    second.join();
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(0, results[i]);
        EXPECT_EQ(19u, GetSkinToolkitError(threadIds[i])) << "thread " << i;
    }
    // Both ids must have an entry, so one thread's error neither replaces nor hides the other's.
    EXPECT_EQ(2u, GetSkinLibraryState().errors.count(threadIds[0]) +
                      GetSkinLibraryState().errors.count(threadIds[1]));
}

// Many threads writing their first errors at once must leave one entry each.
TEST(CheckSkinLibrary, ThreadsStartingTogetherEachGetTheirEntry)
{
    const int kThreads = 16;
    std::atomic<int> ready{0};
    std::vector<DWORD> ids(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
    {
        threads.emplace_back([&, i] {
            ids[i] = GetCurrentThreadId();
            // Each thread counts itself in and spins until all 16 have, so their first writes to
            // the error map start together rather than one by one.
            ++ready;
            while (ready < kThreads)
                ;
            // Repeating the check keeps all threads writing the map at the same time for longer.
            for (int n = 0; n < 2000; ++n)
                CheckSkinLibrary();
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < kThreads; ++i)
        EXPECT_EQ(19u, GetSkinToolkitError(ids[i])) << "thread " << i;
}

// The error map is only written and read under the library lock: while the test holds the lock,
// another thread's check and read wait for it, and finish once it is left.
TEST(CheckSkinLibrary, ErrorsAreWrittenAndReadUnderTheLibraryLock)
{
    // Step 0 tries the writing path and step 1 the reading path, each against a lock the test
    // already holds.
    SkinLock& lock = GetSkinLibraryState().lock;
    for (int step = 0; step < 2; ++step)
    {
        std::atomic<bool> done{false};
        lock.Enter();
        std::thread other([&] {
            if (step == 0)
                CheckSkinLibrary();
            else
                GetSkinToolkitError(GetCurrentThreadId());
            done = true;
        });
        // 150 ms gives the other thread time to finish if it did not wait for the lock; done is
        // read before leaving, so it reflects only what happened while the lock was held.
        Sleep(150);
        const bool finishedWhileHeld = done;
        lock.Leave();
        // Joining after leaving the lock lets the waiting call complete; joining before it would
        // never return.
        other.join();
        EXPECT_FALSE(finishedWhileHeld) << (step == 0 ? "CheckSkinLibrary" : "GetSkinToolkitError")
                                        << " ran while another thread held the lock";
        EXPECT_TRUE(done);
    }
}

// Hook procedure that only passes each call on, so the installed hooks change nothing in how
// messages are handled.
LRESULT CALLBACK PassOn(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// GetClassInfoA succeeds only for a class registered under the module's instance, which is where
// RegisterTestClass puts them.
bool ClassRegistered(const char* name)
{
    WNDCLASSA wc{};
    return GetClassInfoA(GetModuleHandleA(nullptr), name, &wc) != FALSE;
}

// Registers a class with the default window procedure; the result is not checked, so a name
// already registered stays as it was.
void RegisterTestClass(const char* name)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

// Plays a host that initialised the toolkit on this thread; puts the state back afterwards.
class InitialisedToolkit : public testing::Test
{
protected:
    // Sets up what exit looks for on an initialised host thread: the initialised count, one
    // WH_CALLWNDPROC and one WH_GETMESSAGE hook filed under this thread's id, a data block under
    // key 7, an error text, and the two class names.
    void SetUp() override
    {
        SkinLibraryState state = GetSkinLibraryState();
        state.nInitialised = 1;
        m_hookA = SetWindowsHookExA(WH_CALLWNDPROC, PassOn, nullptr, GetCurrentThreadId());
        m_hookB = SetWindowsHookExA(WH_GETMESSAGE, PassOn, nullptr, GetCurrentThreadId());
        ASSERT_NE(nullptr, m_hookA);
        ASSERT_NE(nullptr, m_hookB);
        state.hooksA[GetCurrentThreadId()] = m_hookA;
        state.hooksB[GetCurrentThreadId()] = m_hookB;
        // A record holding 16 and a 16-byte block from malloc, so its release can be seen on the
        // map entry.
        m_block = new LibraryObjectRecord{16, std::malloc(16)};
        state.dataBlocks[7] = m_block;
        std::strcpy(state.szErrorText, "an earlier error");
        RegisterTestClass("VeneerkitTooltip32");
        RegisterTestClass("VeneerkitPopupMenuWnd");
    }

    // Undoes the setup whether or not exit ran: unhooking a hook that exit already removed merely
    // fails, and the maps are emptied for the next test.
    void TearDown() override
    {
        SkinLibraryState state = GetSkinLibraryState();
        state.nInitialised = 0;
        state.bTornDown = false;
        for (auto& entry : state.hooksA)
            UnhookWindowsHookEx(entry.second);
        for (auto& entry : state.hooksB)
            UnhookWindowsHookEx(entry.second);
        state.hooksA.clear();
        state.hooksB.clear();
        state.dataBlocks.clear();
        UnregisterClassA("VeneerkitTooltip32", GetModuleHandleA(nullptr));
        UnregisterClassA("VeneerkitPopupMenuWnd", GetModuleHandleA(nullptr));
    }

    HHOOK m_hookA = nullptr;
    HHOOK m_hookB = nullptr;
    LibraryObjectRecord* m_block = nullptr;
};

// The extra hooksA entry under another thread id makes this thread look like not the last one, so
// exit must remove only this thread's hooks and leave the teardown undone.
TEST_F(InitialisedToolkit, AnotherThreadStillUsingItKeepsEverything)
{
    SkinLibraryState state = GetSkinLibraryState();
    state.hooksA[GetCurrentThreadId() + 1] = nullptr;  // a thread that has not left yet
    ExitSkinLibrary();
    EXPECT_EQ(0u, state.hooksA.count(GetCurrentThreadId()));
    EXPECT_EQ(0u, state.hooksB.count(GetCurrentThreadId()));
    // Unhooking fails because exit removed the hook already.
    EXPECT_FALSE(UnhookWindowsHookEx(m_hookA)) << "the thread's hooks were removed";
    EXPECT_FALSE(UnhookWindowsHookEx(m_hookB));
    EXPECT_FALSE(state.bTornDown);
    EXPECT_TRUE(ClassRegistered("VeneerkitTooltip32"));
    EXPECT_EQ(m_block, state.dataBlocks[7]);
    EXPECT_STREQ("an earlier error", state.szErrorText);
    // Drops the made-up entry so TearDown does not unhook a null handle, and frees the block that
    // no teardown released.
    state.hooksA.clear();
    delete m_block;
}

// The thread is the only one with hooks, so its exit also runs the teardown: the tooltip window
// goes, the manager gets a fresh store, the classes are unregistered, the error text is emptied
// and the data records are released.
TEST_F(InitialisedToolkit, LastThreadTearsDownOnceAndNeverAgain)
{
    SkinLibraryState state = GetSkinLibraryState();
    // The tooltip's window, made as the initialisation would, and an object in the skin.
    WNDCLASSA wc{};
    wc.lpfnWndProc = SkinTooltipWnd::ClassProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "SkinGlobalsTestTooltip";
    RegisterClassA(&wc);
    // The tooltip object is passed as creation data, and its class procedure ties it to the new
    // window, as the assertion below checks.
    HWND hTooltip = CreateWindowExA(0, "SkinGlobalsTestTooltip", "", WS_POPUP, 0, 0, 10, 10,
                                    nullptr, nullptr, GetModuleHandleA(nullptr), &GetSkinTooltip());
    ASSERT_EQ(hTooltip, GetSkinTooltip().GetSafeHwnd());
    // An object in the store lets the test tell the old store from the fresh one afterwards.
    std::unique_ptr<SkinObject> object(new SkinObject(SkinTypeStatic));
    object->SetName("Static");
    ASSERT_TRUE(GetSkinManager().GetDataStore()->AddObject(object));

    ExitSkinLibrary();
    EXPECT_FALSE(IsWindow(hTooltip)) << "the tooltip's window is destroyed";
    EXPECT_EQ(nullptr, GetSkinTooltip().GetSafeHwnd());
    ASSERT_NE(nullptr, GetSkinManager().GetDataStore());
    EXPECT_EQ(nullptr, GetSkinManager().GetDataStore()->FindObjectByType(SkinTypeStatic))
        << "the manager starts a fresh store";
    UnregisterClassA("SkinGlobalsTestTooltip", GetModuleHandleA(nullptr));
    EXPECT_TRUE(state.hooksA.empty());
    EXPECT_TRUE(state.hooksB.empty());
    EXPECT_FALSE(UnhookWindowsHookEx(m_hookA));
    EXPECT_TRUE(state.bTornDown);
    EXPECT_STREQ("", state.szErrorText);
    EXPECT_FALSE(ClassRegistered("VeneerkitTooltip32"));
    EXPECT_FALSE(ClassRegistered("VeneerkitPopupMenuWnd"));
    ASSERT_EQ(1u, state.dataBlocks.count(7)) << "entries stay in the map";
    EXPECT_EQ(nullptr, state.dataBlocks[7]) << "their records are released";

    // A second exit after the teardown (the flag stays set) touches nothing: the lock is still
    // usable and a class registered since survives.
    RegisterTestClass("VeneerkitTooltip32");
    ExitSkinLibrary();
    EXPECT_TRUE(ClassRegistered("VeneerkitTooltip32"));
    EXPECT_EQ(1, CheckSkinLibrary());
}
} // namespace
