// The sweep of the message system's dead queues: it removes them with their messages, in memory
// this process made as in memory another process made; memory with broken links is left as it is.
#include "CrossProcess.h"
#include "DebugOutputMonitor.h"

#include "etlmsgsystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using testsupport::HelperProcess;
using testsupport::UniqueName;

namespace {

DWORD WINAPI EndAtOnce(LPVOID)
{
    return 0;
}

DWORD DeadThreadId()
{
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, EndAtOnce, nullptr, 0, &id);
    if (!thread) return 0;
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);
    return id;
}

// A queue as a process of the message system leaves it: messages, some with extra data.
struct BuiltQueue
{
    type_msg_queue* queue = nullptr;
    std::vector<type_message*> messages;
    std::vector<void*> extras;
};

BuiltQueue AddQueue(etlMsgSystem& system, DWORD processId, DWORD threadId, int messageCount)
{
    BuiltQueue built;
    _chCellPool& pool = system.m_pIPCObject->pool();
    built.queue = static_cast<type_msg_queue*>(system.m_pIPCObject->queues().push_back(sizeof(type_msg_queue)));
    if (!built.queue) return built;
    built.queue->m_dwProcessId = processId;
    built.queue->m_dwThreadId = threadId;
    built.queue->m_vRootMessageChain.close_ring();
    for (int i = 0; i < messageCount; ++i) {
        type_message* message = static_cast<type_message*>(pool.Alloc(sizeof(type_message)));
        if (!message) break;
        message->m_nState = 1;
        void* extra = i % 2 == 0 ? pool.Alloc(24) : nullptr;
        message->m_vExtraData.set(extra);
        built.queue->m_vRootMessageChain.link_before(&message->m_vChain);
        built.messages.push_back(message);
        if (extra) built.extras.push_back(extra);
    }
    return built;
}

bool IsFree(void* payload)
{
    return type_cell::from_payload(payload)->is_free_cell();
}

std::string ObjectBytes(etlMsgSystem& system)
{
    return std::string(reinterpret_cast<const char*>(system.m_pIPCObject), sizeof(type_msg_system_object));
}

} // namespace

TEST(MsgSystem, TheSweepRemovesTheQueuesOfEndedProcessesAndThreads)
{
    etlMsgSystem system(UniqueName("share").c_str());
    ASSERT_TRUE(system.IsOpen());
    ASSERT_TRUE(system.m_vSharedMemory.IsCreatedNew());

    const BuiltQueue live = AddQueue(system, GetCurrentProcessId(), GetCurrentThreadId(), 2);
    const BuiltQueue deadProcess = AddQueue(system, testsupport::DeadProcessId(), GetCurrentThreadId(), 3);
    const BuiltQueue deadThread = AddQueue(system, GetCurrentProcessId(), DeadThreadId(), 1);
    const BuiltQueue empty = AddQueue(system, testsupport::DeadProcessId(), DeadThreadId(), 0);
    ASSERT_EQ(4, system.m_pIPCObject->queues().size());
    ASSERT_EQ(3u, deadProcess.messages.size());

    EXPECT_EQ(3, system.RemoveDeadQueues());
    type_atom_list& queues = system.m_pIPCObject->queues();
    ASSERT_EQ(1, queues.size());
    EXPECT_EQ(live.queue, *queues.begin());
    for (const BuiltQueue* gone : {&deadProcess, &deadThread}) {
        for (type_message* message : gone->messages) {
            EXPECT_TRUE(IsFree(message));
            EXPECT_EQ(5u, message->m_nState) << "a dropped message";
        }
        for (void* extra : gone->extras) EXPECT_TRUE(IsFree(extra));
    }
    for (type_message* message : live.messages) {
        EXPECT_FALSE(IsFree(message));
        EXPECT_EQ(1u, message->m_nState);
    }
    EXPECT_FALSE(IsFree(live.queue));
    (void)empty;

    // Every cell but the live queue's is back in the pool: they merge into the rest again.
    _chCellPool& pool = system.m_pIPCObject->pool();
    const DWORD used = 4 + sizeof(type_atom_chain) + sizeof(type_msg_queue) + 2 * (4 + sizeof(type_message)) + 4 + 24;
    EXPECT_NE(nullptr, pool.find_big_enough_cell(204800 - used - 4));
    EXPECT_EQ(0, system.RemoveDeadQueues()) << "nothing left to remove";
}

// The memory made by a second process outlives it while a third one holds it: the next start
// removes the queue of the process that ended and keeps the queue of the one that runs.
TEST(MsgSystem, TheNextStartRemovesTheQueueOfAnEndedProcess)
{
    const std::string name = UniqueName("share");
    HelperProcess ended({"share", name, "self"});
    ASSERT_TRUE(ended.WaitReady());
    HelperProcess running({"share", name, "self"});
    ASSERT_TRUE(running.WaitReady());
    ASSERT_EQ(0, ended.Quit());

    etlMsgSystem system(name.c_str());
    ASSERT_TRUE(system.IsOpen());
    EXPECT_FALSE(system.m_vSharedMemory.IsCreatedNew());
    type_atom_list& queues = system.m_pIPCObject->queues();
    ASSERT_EQ(1, queues.size());
    const type_msg_queue* kept = static_cast<const type_msg_queue*>(*queues.begin());
    EXPECT_EQ(running.processId(), kept->m_dwProcessId);
    EXPECT_EQ(running.threadId(), kept->m_dwThreadId);
    // The pool's first three cells, the ended process's queue, message and extra data, are free
    // again; the running one's three follow, in use.
    const type_cell* cell = system.m_pIPCObject->pool().begin_cell();
    for (int i = 0; i < 6; ++i, cell = cell->get_pRight())
        EXPECT_EQ(i < 3, cell->is_free_cell() != FALSE) << "cell " << i;
    EXPECT_EQ(0, running.Quit());
}

// A message of an ended process's queue and one of a running process's queue share one cell of
// extra data, whichever of the two queues came first: the sweep removes the ended one and keeps
// that cell, with the running queue's message and their bytes, and the pool never hands it out.
TEST(MsgSystem, TheSweepKeepsExtraDataThatALiveQueueShares)
{
    for (const bool endedFirst : {true, false}) {
        SCOPED_TRACE(endedFirst ? "the ended process's queue first" : "the running process's queue first");
        const std::string name = UniqueName("share");
        HelperProcess first({"share", name, "self"});
        ASSERT_TRUE(first.WaitReady());
        HelperProcess second({"share", name, "self", "shared"});
        ASSERT_TRUE(second.WaitReady());
        HelperProcess& ended = endedFirst ? first : second;
        HelperProcess& running = endedFirst ? second : first;
        ASSERT_EQ(0, ended.Quit());
        const std::string before = testsupport::MappingBytes(name, 204860);
        ASSERT_EQ(204860u, before.size());

        etlMsgSystem system(name.c_str());
        ASSERT_TRUE(system.IsOpen());
        type_atom_list& queues = system.m_pIPCObject->queues();
        ASSERT_EQ(1, queues.size());
        type_msg_queue* kept = static_cast<type_msg_queue*>(*queues.begin());
        EXPECT_EQ(running.processId(), kept->m_dwProcessId);
        type_atom_chain* messages = &kept->m_vRootMessageChain;
        ASSERT_NE(messages, messages->get_pNext());
        type_message* message = reinterpret_cast<type_message*>(messages->get_pNext());
        void* extra = message->m_vExtraData.get();
        ASSERT_NE(nullptr, extra);
        EXPECT_EQ(1u, message->m_nState);
        EXPECT_EQ(std::string(40, 'x'), std::string(static_cast<const char*>(extra), 40));

        // Both cells, headers included, as they were before the sweep.
        const char* base = static_cast<const char*>(system.m_vSharedMemory.m_pMapData);
        for (void* payload : {static_cast<void*>(message), extra}) {
            const type_cell* cell = type_cell::from_payload(payload);
            const char* bytes = reinterpret_cast<const char*>(cell);
            const size_t offset = static_cast<size_t>(bytes - base);
            ASSERT_LT(offset + cell->get_size(), before.size());
            EXPECT_TRUE(before.compare(offset, cell->get_size(), bytes, cell->get_size()) == 0)
                << "the cell at " << offset << " changed";
        }

        // Everything the pool still has, taken cell by cell: none of it lies on the kept cell.
        const char* keptBegin = reinterpret_cast<const char*>(type_cell::from_payload(extra));
        const char* keptEnd = keptBegin + type_cell::from_payload(extra)->get_size();
        _chCellPool& pool = system.m_pIPCObject->pool();
        int taken = 0;
        while (void* payload = pool.Alloc(40)) {
            const char* cellBegin = reinterpret_cast<const char*>(type_cell::from_payload(payload));
            const char* cellEnd = cellBegin + type_cell::from_payload(payload)->get_size();
            EXPECT_TRUE(cellEnd <= keptBegin || cellBegin >= keptEnd) << "handed out over the kept extra data";
            ++taken;
        }
        EXPECT_GT(taken, 4000) << "the pool's free room";
        EXPECT_EQ(std::string(40, 'x'), std::string(static_cast<const char*>(extra), 40));
        EXPECT_EQ(0, running.Quit());
    }
}

// A second process left a damaged ring in the memory it made: the next start opens the memory,
// writes nothing into it, says so in a trace line and goes on.
TEST(MsgSystem, ADamagedRingOfAnotherProcessIsLeftUntouched)
{
    for (const char* damage : {"outside", "loop"}) {
        SCOPED_TRACE(damage);
        const std::string name = UniqueName("share");
        HelperProcess helper({"share", name, std::to_string(testsupport::DeadProcessId()), damage});
        ASSERT_TRUE(helper.WaitReady());
        const std::string before = testsupport::MappingBytes(name, 204860);
        ASSERT_EQ(204860u, before.size());

        DebugOutputMonitor monitor;
        ASSERT_TRUE(monitor.ready());
        etlMsgSystem system(name.c_str());
        ASSERT_TRUE(system.IsOpen());
        EXPECT_EQ(1, system.m_pIPCObject->queues().size());
        EXPECT_TRUE(monitor.WaitFor("Queues with broken links left as they are"));
        EXPECT_TRUE(before == testsupport::MappingBytes(name, 204860)) << "written in spite of the damage";
        EXPECT_EQ(0, helper.Quit());
    }
}

// Links that leave the pool, point into free cells or loop, a cell used twice, a pool of another
// size or with broken cells, and a free chain whose first link is unsound stop the sweep before it
// writes.
TEST(MsgSystem, TheSweepStopsAtBrokenLinksWithoutWriting)
{
    struct Case { const char* what; void (*damage)(etlMsgSystem&, BuiltQueue&); };
    const Case cases[] = {
        {"message link to the header", [](etlMsgSystem& s, BuiltQueue& q) {
             q.messages[0]->m_vChain.m_vNext.set(s.m_vSharedMemory.m_pMapData);
         }},
        {"message link far outside", [](etlMsgSystem&, BuiltQueue& q) { q.messages[0]->m_vChain.m_vNext.m_nOffset = 0x40000000; }},
        {"message linked to itself", [](etlMsgSystem&, BuiltQueue& q) {
             q.messages[1]->m_vChain.set_pNext(&q.messages[1]->m_vChain);
         }},
        {"extra data in a free cell", [](etlMsgSystem& s, BuiltQueue& q) {
             s.m_pIPCObject->pool().Free(q.extras[0]);
         }},
        {"queue node outside the pool", [](etlMsgSystem& s, BuiltQueue&) {
             s.m_pIPCObject->queues().m_vRootChain.m_vNext.set(s.m_pIPCObject->m_aReserved);
         }},
        {"queues in a loop", [](etlMsgSystem& s, BuiltQueue&) {
             type_atom_chain* first = s.m_pIPCObject->queues().m_vRootChain.get_pNext();
             first->get_pNext()->set_pNext(first);
         }},
        {"list pool elsewhere", [](etlMsgSystem& s, BuiltQueue&) {
             s.m_pIPCObject->queues().m_vPool.set(s.m_pIPCObject->m_aReserved);
         }},
        {"pool of another size", [](etlMsgSystem& s, BuiltQueue&) { s.m_pIPCObject->pool().m_nPoolSize += 64; }},
        {"a free cell running past the pool", [](etlMsgSystem& s, BuiltQueue&) {
             type_cell::from_chain(s.m_pIPCObject->pool().m_vFreeRoot.get_pNext())->set_header(0x100000, TRUE);
         }},
        {"free chain's first link outside the pool", [](etlMsgSystem& s, BuiltQueue&) {
             s.m_pIPCObject->pool().m_vFreeRoot.m_vNext.set(s.m_pIPCObject->m_aReserved);
         }},
        {"free chain's first cell linked back elsewhere", [](etlMsgSystem& s, BuiltQueue&) {
             s.m_pIPCObject->pool().m_vFreeRoot.get_pNext()->set_pPrev(&s.m_pIPCObject->queues().m_vRootChain);
         }},
        {"extra data that is another message", [](etlMsgSystem&, BuiltQueue& q) {
             q.messages[2]->m_vExtraData.set(q.messages[1]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        etlMsgSystem system(UniqueName("share").c_str());
        ASSERT_TRUE(system.m_vSharedMemory.IsCreatedNew());
        BuiltQueue dead = AddQueue(system, testsupport::DeadProcessId(), DeadThreadId(), 3);
        AddQueue(system, testsupport::DeadProcessId(), DeadThreadId(), 1);
        ASSERT_EQ(2u, dead.extras.size());
        c.damage(system, dead);
        const std::string before = ObjectBytes(system);
        EXPECT_EQ(0, system.RemoveDeadQueues());
        EXPECT_TRUE(before == ObjectBytes(system)) << "written in spite of the broken link";
    }
}
