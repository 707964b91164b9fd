#include "etlmsgsystem.h"

#include "etlliveness.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const DWORD queue_node_size = sizeof(type_atom_chain) + sizeof(type_msg_queue);

type_msg_queue* queue_of(type_atom_chain* pNode)
{
    return static_cast<type_msg_queue*>(*type_atom_list::iterator(pNode));
}

// The whole check of the queues before the sweep writes into them. The sweep walks every ring
// to its root, unlinks nodes (writing through both neighbours) and gives cells back (writing a
// chain into each, and through the free chain's first link). So the pool must have the size of
// this layout and consist of cells that follow each other to its end; every ring must stay
// inside used cells, link back at every step and return to its root; every node must be a cell
// of its own and no node the extra data of a message; and the free chain's first link must lead
// to a free cell that links back (or to the root of an empty chain).
class queue_check
{
public:
    explicit queue_check(type_msg_system_object& vObject) : m_vObject(vObject) {}

    BOOL passes()
    {
        _chCellPool& vPool = m_vObject.pool();
        type_atom_list& vQueues = m_vObject.queues();
        if (vPool.m_nPoolSize != sizeof(m_vObject.m_vArea.m_aCells) || vQueues.get_pPool() != &vPool) return FALSE;
        if (!collect_cells() || !is_sound_free_root()) return FALSE;
        int nCount = 0;
        if (!is_intact_ring(&vQueues.m_vRootChain, TRUE, &nCount) || nCount != vQueues.size()) return FALSE;
        std::sort(m_vNodes.begin(), m_vNodes.end(), std::less<const type_cell*>());
        if (std::adjacent_find(m_vNodes.begin(), m_vNodes.end()) != m_vNodes.end()) return FALSE;
        for (const type_cell* pExtra : m_vExtras)
            if (std::binary_search(m_vNodes.begin(), m_vNodes.end(), pExtra, std::less<const type_cell*>())) return FALSE;
        return TRUE;
    }

private:
    // Every cell of the pool, walked from the first to the end by the cells' own sizes.
    BOOL collect_cells()
    {
        const _chCellPool& vPool = m_vObject.pool();
        const BYTE* pEnd = reinterpret_cast<const BYTE*>(vPool.end_cell());
        for (const type_cell* pCell = vPool.begin_cell(); reinterpret_cast<const BYTE*>(pCell) != pEnd;
             pCell = pCell->get_pRight()) {
            const DWORD nSize = pCell->get_size();
            const DWORD nLeft = static_cast<DWORD>(pEnd - reinterpret_cast<const BYTE*>(pCell));
            if (nSize < type_cell::min_cell_size || nSize % 4 != 0 || nSize > nLeft) return FALSE;
            m_vCells.push_back(pCell);
        }
        return TRUE;
    }

    BOOL is_cell(const type_cell* pCell) const
    {
        return std::binary_search(m_vCells.begin(), m_vCells.end(), pCell, std::less<const type_cell*>());
    }

    BOOL is_used_payload(void* pPayload, DWORD nSize) const
    {
        if (pPayload == NULL) return FALSE;
        const type_cell* pCell = type_cell::from_payload(pPayload);
        return is_cell(pCell) && !pCell->is_free_cell() && pCell->get_capacity() >= nSize;
    }

    BOOL is_sound_free_root() const
    {
        type_atom_chain& vRoot = m_vObject.pool().m_vFreeRoot;
        type_atom_chain* pFirst = vRoot.get_pNext();
        if (pFirst == &vRoot) return vRoot.get_pPrev() == &vRoot;
        const type_cell* pCell = type_cell::from_chain(pFirst);
        return is_cell(pCell) && pCell->is_free_cell() && pFirst->get_pPrev() == &vRoot;
    }

    // The ring from pRoot (the queues, else one queue's messages); answers its nodes.
    BOOL is_intact_ring(type_atom_chain* pRoot, BOOL bQueues, int* pnCount)
    {
        int nCount = 0;
        type_atom_chain* pPrev = pRoot;
        for (type_atom_chain* pNode = pRoot->get_pNext(); pNode != pRoot; pNode = pNode->get_pNext()) {
            // Every node is a cell of its own: more nodes than cells can only come from a loop.
            if (m_vNodes.size() >= m_vCells.size()) return FALSE;
            if (!is_used_payload(pNode, bQueues ? queue_node_size : sizeof(type_message))) return FALSE;
            if (pNode->get_pPrev() != pPrev) return FALSE;
            m_vNodes.push_back(type_cell::from_chain(pNode));
            if (bQueues) {
                if (!is_intact_ring(&queue_of(pNode)->m_vRootMessageChain, FALSE, NULL)) return FALSE;
            } else if (void* pExtraData = reinterpret_cast<type_message*>(pNode)->m_vExtraData.get()) {
                if (!is_used_payload(pExtraData, sizeof(type_atom_chain))) return FALSE;
                m_vExtras.push_back(type_cell::from_payload(pExtraData));
            }
            pPrev = pNode;
            ++nCount;
        }
        if (pnCount != NULL) *pnCount = nCount;
        return pRoot->get_pPrev() == pPrev;
    }

    type_msg_system_object& m_vObject;
    std::vector<const type_cell*> m_vCells;   // by address
    std::vector<const type_cell*> m_vNodes;   // of the queues and their messages
    std::vector<const type_cell*> m_vExtras;  // the messages' extra data
};

// Adds the extra data of every message of the queue.
void add_extra_data(type_msg_queue* pQueue, std::vector<const void*>* pvExtraData)
{
    type_atom_chain* pRoot = &pQueue->m_vRootMessageChain;
    for (type_atom_chain* pNode = pRoot->get_pNext(); pNode != pRoot; pNode = pNode->get_pNext()) {
        if (const void* pExtraData = reinterpret_cast<type_message*>(pNode)->m_vExtraData.get())
            pvExtraData->push_back(pExtraData);
    }
}

} // namespace

etlMsgSystem::etlMsgSystem(LPCSTR lpszName)
{
    if (Open(lpszName, msg_system_id)) RemoveDeadQueues();
}

void etlMsgSystem::drop_messages(type_msg_queue* pQueue, const std::vector<const void*>& vLiveExtraData)
{
    _chCellPool& vPool = m_pIPCObject->pool();
    type_atom_chain* pRoot = &pQueue->m_vRootMessageChain;
    while (pRoot->get_pNext() != pRoot) {
        type_message* pMessage = reinterpret_cast<type_message*>(pRoot->get_pNext());
        pMessage->m_vChain.unlink();
        void* pExtraData = pMessage->m_vExtraData.get();
        // Two messages sharing one cell of extra data give it back once, and a cell that a live
        // queue's message also uses is not this queue's to give back.
        if (pExtraData != NULL && !type_cell::from_payload(pExtraData)->is_free_cell() &&
            !std::binary_search(vLiveExtraData.begin(), vLiveExtraData.end(), pExtraData, std::less<const void*>()))
            vPool.Free(pExtraData);
        pMessage->m_nState = message_state_dropped;
        vPool.Free(pMessage);
    }
}

int etlMsgSystem::RemoveDeadQueues()
{
    if (!IsOpen()) return 0;
    if (!m_vMutex.Wait(etl_system_wait_timeout)) return 0;

    int nRemoved = 0;
    type_atom_list& vQueues = m_pIPCObject->queues();
    type_atom_chain* pRoot = &vQueues.m_vRootChain;
    // Checked whole before anything is written: a sweep stopped half-way would leave the
    // memory more broken than it found it.
    if (!queue_check(*m_pIPCObject).passes()) {
        etlTraceOut("Queues with broken links left as they are");
    } else {
        // Every queue is judged once, before anything is given back: the extra data of the live
        // ones must be known before the first dead message lets go of its own.
        std::vector<type_atom_chain*> vDeadQueues;
        std::vector<const void*> vLiveExtraData;
        for (type_atom_chain* pNode = pRoot->get_pNext(); pNode != pRoot; pNode = pNode->get_pNext()) {
            type_msg_queue* pQueue = queue_of(pNode);
            if (!etlIsProcessAlive(pQueue->m_dwProcessId) || !etlIsThreadAlive(pQueue->m_dwThreadId))
                vDeadQueues.push_back(pNode);
            else
                add_extra_data(pQueue, &vLiveExtraData);
        }
        std::sort(vLiveExtraData.begin(), vLiveExtraData.end(), std::less<const void*>());
        for (type_atom_chain* pNode : vDeadQueues) {
            drop_messages(queue_of(pNode), vLiveExtraData);
            vQueues.erase(type_atom_list::iterator(pNode));
            ++nRemoved;
        }
    }
    m_vMutex.Unlock();
    return nRemoved;
}
