// The open and close protocol of the system objects: header bytes, a second open, a foreign
// mapping, every handle given back.
#include "DebugOutputMonitor.h"
#include "CrossProcess.h"

#include "etlmsgsystem.h"
#include "etltraceobject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using testsupport::ForeignMapping;
using testsupport::HelperProcess;
using testsupport::MappingBytes;
using testsupport::UniqueName;

namespace {

// Builds the 8 bytes a mapping is expected to start with, the size word and then the id word as
// they lie in memory, so Header(8228, 1001) is compared directly against the first 8 bytes read
// back from the mapping.
std::string Header(DWORD size, DWORD id)
{
    const DWORD words[2] = {size, id};
    return std::string(reinterpret_cast<const char*>(words), sizeof words);
}

} // namespace

TEST(SystemObject, ACreatedObjectStartsWithItsHeaderAndAnEmptyPool)
{
    const std::string traceName = UniqueName("trace");
    const std::string shareName = UniqueName("share");
    etlTrace trace(traceName.c_str());
    etlMsgSystem messages(shareName.c_str());
    ASSERT_TRUE(trace.IsOpen());
    ASSERT_TRUE(messages.IsOpen());
    EXPECT_TRUE(trace.m_vSharedMemory.IsCreatedNew());
    EXPECT_TRUE(messages.m_vSharedMemory.IsCreatedNew());

    // Reads the whole mapping back by name, so the checks below see the bytes any other process
    // would see and not the object's own view of them.
    const std::string traceBytes = MappingBytes(traceName, 8228);
    ASSERT_EQ(8228u, traceBytes.size());
    EXPECT_EQ(Header(8228, 1001), traceBytes.substr(0, 8));
    // The pool: its size, then the free chain's root, then one free cell of the whole area.
    DWORD words[3];
    std::memcpy(words, traceBytes.data() + 8, sizeof words);
    EXPECT_EQ(8192u, words[0]);
    // Offset 20 holds the word of the pool's first cell: the top bit marks it free and the low
    // bits give its size, so 0x80000000 | 8192 is one free cell covering the whole 8192-byte area.
    std::memcpy(words, traceBytes.data() + 20, 4);
    EXPECT_EQ(0x80000000u | 8192u, words[0]) << "one free cell of 8192 bytes";
    // Checks that the object pointer lies exactly 8 bytes past the start of the mapped view, right
    // after the header.
    EXPECT_EQ(static_cast<BYTE*>(trace.m_vSharedMemory.m_pMapData) + 8, reinterpret_cast<BYTE*>(trace.m_pIPCObject))
        << "the object lies behind the 8-byte header";

    const std::string shareBytes = MappingBytes(shareName, 204860);
    ASSERT_EQ(204860u, shareBytes.size());
    EXPECT_EQ(Header(204860, 1002), shareBytes.substr(0, 8));
    // Reads from 204852 to the end of the 204860-byte mapping, which is the last 8 bytes.
    EXPECT_EQ(std::string(8, '\0'), shareBytes.substr(204852)) << "the rest behind the lists stays zero";
    EXPECT_EQ(0, messages.m_pIPCObject->queues().size());
}

TEST(SystemObject, ASecondOpenInAnotherProcessFindsTheObjectUnchanged)
{
    const std::string name = UniqueName("trace");
    HelperProcess helper({"trace", name, "left by the first process"});
    ASSERT_TRUE(helper.WaitReady());
    // Taken before this process opens the object, so any byte written by the second open or by its
    // close shows up as a difference.
    const std::string before = MappingBytes(name, 8228);
    ASSERT_EQ(8228u, before.size());

    {
        // Scoped so that the destructor runs before the comparison after the block, which then
        // covers what closing does.
        etlTrace trace(name.c_str());
        ASSERT_TRUE(trace.IsOpen());
        EXPECT_FALSE(trace.m_vSharedMemory.IsCreatedNew());
        EXPECT_FALSE(trace.m_vMutex.IsCreatedNew()) << "the helper's mutex is opened, not made";
        type_atom_list& list = trace.m_pIPCObject->m_aLists[0];
        ASSERT_EQ(1, list.size());
        EXPECT_STREQ("left by the first process", static_cast<const char*>(*list.begin()));
        EXPECT_EQ(before, MappingBytes(name, 8228)) << "the second open rewrote the mapping";
    }
    EXPECT_EQ(before, MappingBytes(name, 8228)) << "closing changed the mapping";
    // The helper is told to quit and its exit code is returned; 0 means its own run finished
    // without error.
    EXPECT_EQ(0, helper.Quit());
}

TEST(SystemObject, AMappingWithAnotherHeaderIsRefusedWithItsTrace)
{
    struct Case { DWORD size; DWORD headerSize; DWORD headerId; const char* trace; };
    const Case cases[] = {
        {8228, 8228, 1002, "[%s:8228:1002] expect (8228:1001)"},
        {8228, 4096, 1001, "[%s:4096:1001] expect (8228:1001)"},
        {8228, 0, 0, "[%s:0:0000] expect (8228:1001)"},
        // Smaller than the object: not even the header is read.
        {4096, 8228, 1001, nullptr},
    };
    for (const Case& c : cases) {
        // Each case uses a fresh name, so a mapping left from one case cannot affect the next.
        SCOPED_TRACE(testing::Message() << "mapping of " << c.size << " bytes, header " << c.headerSize << ":" << c.headerId);
        const std::string name = UniqueName("trace");
        ForeignMapping foreign(name, c.size, c.headerSize, c.headerId);
        ASSERT_TRUE(foreign.ok());
        const std::string before = MappingBytes(name, c.size);

        // Started before the open so that the refusal's debugger output is captured; the case with
        // no expected trace skips the wait.
        DebugOutputMonitor monitor;
        ASSERT_TRUE(monitor.ready());
        etlTrace trace(name.c_str());
        EXPECT_FALSE(trace.IsOpen());
        EXPECT_EQ(nullptr, trace.m_pIPCObject);
        EXPECT_FALSE(trace.m_vMutex.IsOpen()) << "a refused object keeps no mutex";
        EXPECT_FALSE(trace.m_vSharedMemory.IsOpen());
        if (c.trace) {
            char expected[256];
            // The case's format is filled with the mapping's name, e.g. "[<name>:4096:1001] expect
            // (8228:1001)".
            std::snprintf(expected, sizeof expected, c.trace, name.c_str());
            EXPECT_TRUE(monitor.WaitFor(std::string("Open System Object ") + expected + "\n")) << monitor.text();
        }
        // A refused open must leave the foreign mapping byte for byte as it was.
        EXPECT_EQ(before, MappingBytes(name, c.size)) << "a refused mapping was written";
    }
}

TEST(SystemObject, OpenAndCloseGiveBackEveryHandle)
{
    const std::string traceName = UniqueName("trace");
    const std::string shareName = UniqueName("share");
    // Counted after the names are made, so only handles taken by the two objects change the count.
    const DWORD before = testsupport::HandleCount();
    {
        etlTrace trace(traceName.c_str());
        etlMsgSystem messages(shareName.c_str());
        ASSERT_TRUE(trace.IsOpen() && messages.IsOpen());
        // Two objects with one mutex and one mapping each give 4 handles.
        EXPECT_EQ(before + 4, testsupport::HandleCount()) << "a mutex and a mapping each";
    }
    EXPECT_EQ(before, testsupport::HandleCount());
    EXPECT_FALSE(testsupport::MappingExists(traceName)) << "the last holder gone, the mapping goes";

    // A refused open gives back what it took as well.
    ForeignMapping foreign(traceName, 8228, 1, 1);
    // Counted with the foreign mapping's own handle already held, so that handle is not taken for
    // one the refused open kept.
    const DWORD withForeign = testsupport::HandleCount();
    {
        etlTrace trace(traceName.c_str());
        EXPECT_FALSE(trace.IsOpen());
    }
    EXPECT_EQ(withForeign, testsupport::HandleCount());
}

// A mutex or mapping that the system refuses ends the open with FALSE, reported on the debugger
// output and not as a broken precondition (which stops a debug build before any window shows);
// nothing is held afterwards.
TEST(SystemObject, ANameTheSystemRefusesGivesFalseAndHoldsNothing)
{
    // Events hold the names of the mapping of one object and of the mutex of another.
    const std::string mappingTaken = UniqueName("trace");
    const std::string mutexTaken = UniqueName("trace");
    // Win32 refuses to create a mutex or mapping under a name an object of another type already
    // holds, so one event blocks the first name's mapping and the other blocks the second name's
    // mutex.
    HANDLE events[2] = {CreateEventA(nullptr, TRUE, FALSE, ("Global_mapfile_" + mappingTaken).c_str()),
                        CreateEventA(nullptr, TRUE, FALSE, ("Global\\mutex_" + mutexTaken).c_str())};
    ASSERT_TRUE(events[0] && events[1]);

    const auto openRefused = [&] {
        for (const std::string& refused : {mappingTaken, mutexTaken}) {
            SCOPED_TRACE(refused);
            etlTrace trace(refused.c_str());
            EXPECT_FALSE(trace.IsOpen());
            EXPECT_FALSE(trace.m_vMutex.IsOpen());
            EXPECT_FALSE(trace.m_vSharedMemory.IsOpen());
        }
    };
    const DWORD before = testsupport::HandleCount();
    // Run first without the monitor, so the handle count is compared over the opens alone.
    openRefused();
    EXPECT_EQ(before, testsupport::HandleCount());

    DebugOutputMonitor monitor;
    ASSERT_TRUE(monitor.ready());
    // Run again with the monitor, which waits for one failure line for each of the two names.
    openRefused();
    EXPECT_TRUE(monitor.WaitFor("Create mapping Global_mapfile_" + mappingTaken + " failed")) << monitor.text();
    EXPECT_TRUE(monitor.WaitFor("Create mutex Global\\mutex_" + mutexTaken + " failed")) << monitor.text();
    for (HANDLE event : events) CloseHandle(event);
}
