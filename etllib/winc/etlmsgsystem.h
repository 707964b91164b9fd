// etlMsgSystem: the message queues shared by every process ("ipc_system_share").
//
// The first list holds one queue per process and thread; each queue chains its messages, cells
// of the same pool. Opening removes the queues of processes and threads that have ended.
#pragma once

#include "_chAlloc.h"
#include "_chCriticalSection.h"
#include "_chList.h"
#include "_chShareMemory.h"
#include "_chSystemObject.h"

#include <vector>

struct type_msg_queue
{
    DWORD m_dwProcessId;
    DWORD m_dwThreadId;
    type_atom_chain m_vRootMessageChain;
};

// A message is a cell of the pool; its extra data, when it has any, another cell.
struct type_message
{
    type_atom_chain m_vChain;
    DWORD m_nState;
    type_rel_link m_vExtraData;
};

enum { message_state_dropped = 5 };

// A pool of 204,800 bytes, the queues and a second list; the mapping's stated size leaves 8
// bytes behind them, kept zero.
typedef type_ipc_object<204800, 2> type_msg_system_area;
struct type_msg_system_object
{
    _chCellPool& pool() { return m_vArea.m_vPool; }
    type_atom_list& queues() { return m_vArea.m_aLists[0]; }

    type_msg_system_area m_vArea;
    BYTE m_aReserved[8];
};

// A list in process memory over an in-place pool of 1,024 nodes of 32 bytes: the pool, its
// nodes, then the list's count and root chain.
struct type_msg_local_list
{
    enum { node_size = 32, node_count = 1024 };

    type_msg_local_list() : m_vNodePool(node_size, node_count), m_nCount(0) { m_vRootChain.close_ring(); }

    _chInplaceAlloc m_vNodePool;
    BYTE m_aNodes[node_size * node_count];
    int m_nCount;
    type_atom_chain m_vRootChain;
};

class etlMsgSystem : public _chSystemObject<_chShareMemory, type_msg_system_object>
{
public:
    enum { msg_system_id = 1002 };

    // Opens the queues and removes the dead ones.
    explicit etlMsgSystem(LPCSTR lpszName = "ipc_system_share");

    // Under the mutex, removes every queue whose process or thread has ended, with its messages,
    // and answers how many went. Extra data that a live queue's message uses too stays. The memory may have been made and left by any process: it is
    // checked whole first, and memory whose links leave the pool, loop, or share a cell between
    // two uses is left as it is (with a trace line), since the sweep would write through them.
    int RemoveDeadQueues();

    // This process's side of the message operations, which this program never runs: a lock and
    // two lists.
    _chCriticalSection m_vLock;
    _chList m_vLocalList;
    type_msg_local_list m_vLocalNodes;

private:
    // Unlinks and gives back every message of a queue whose memory checked whole, with its extra
    // data unless that is in vLiveExtraData (sorted), the extra data of the live queues.
    void drop_messages(type_msg_queue* pQueue, const std::vector<const void*>& vLiveExtraData);
};

static_assert(etlMsgSystem::mapping_size == 204860, "the share mapping's size is fixed for every process");
static_assert(offsetof(type_msg_system_area, m_aLists) == 204812 && sizeof(type_msg_system_area) == 204844 &&
                  offsetof(type_msg_system_object, m_aReserved) == 204844,
              "pool, cells, queues, second list, then the zero rest");
static_assert(offsetof(type_msg_local_list, m_aNodes) == 8 && offsetof(type_msg_local_list, m_nCount) == 8 + 32768,
              "the in-place pool's nodes follow its header");
static_assert(sizeof(type_msg_queue) == 16 && sizeof(type_message) == 16, "records read by every process");
