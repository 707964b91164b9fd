#include "etlmsgsystem.h"

#include "etlliveness.h"

namespace {

const DWORD queue_node_size = sizeof(type_atom_chain) + sizeof(type_msg_queue);

type_msg_queue* queue_of(type_atom_chain* pNode)
{
    return static_cast<type_msg_queue*>(*type_atom_list::iterator(pNode));
}

} // namespace

etlMsgSystem::etlMsgSystem(LPCSTR lpszName)
{
    if (Open(lpszName, msg_system_id)) RemoveDeadQueues();
}

BOOL etlMsgSystem::is_used_payload(const void* pPayload, DWORD nSize) const
{
    if (pPayload == NULL || reinterpret_cast<std::uintptr_t>(pPayload) % 4 != 0) return FALSE;
    const _chCellPool& vPool = m_pIPCObject->pool();
    const type_cell* pCell = type_cell::from_payload(const_cast<void*>(pPayload));
    return vPool.is_valid_cell(pCell) && !pCell->is_free_cell() && pCell->get_size() >= type_cell::header_size &&
           pCell->get_capacity() >= nSize;
}

BOOL etlMsgSystem::is_intact_ring(type_atom_chain* pRoot, BOOL bQueues, int* pnCount) const
{
    // Every node is a distinct cell: more steps than cells can only come from a loop.
    DWORD nSteps = m_pIPCObject->pool().m_nPoolSize / type_cell::min_cell_size + 1;
    int nCount = 0;
    type_atom_chain* pPrev = pRoot;
    for (type_atom_chain* pNode = pRoot->get_pNext(); pNode != pRoot; pNode = pNode->get_pNext()) {
        if (nSteps-- == 0) return FALSE;
        if (!is_used_payload(pNode, bQueues ? queue_node_size : sizeof(type_message))) return FALSE;
        // Unlinking writes through both neighbours' links: each must point back.
        if (pNode->get_pPrev() != pPrev) return FALSE;
        if (bQueues) {
            if (!is_intact_ring(&queue_of(pNode)->m_vRootMessageChain, FALSE, NULL)) return FALSE;
        } else {
            void* pExtraData = reinterpret_cast<type_message*>(pNode)->m_vExtraData.get();
            if (pExtraData != NULL && !is_used_payload(pExtraData, 0)) return FALSE;
        }
        pPrev = pNode;
        ++nCount;
    }
    if (pnCount != NULL) *pnCount = nCount;
    return pRoot->get_pPrev() == pPrev;
}

void etlMsgSystem::drop_messages(type_msg_queue* pQueue)
{
    _chCellPool& vPool = m_pIPCObject->pool();
    type_atom_chain* pRoot = &pQueue->m_vRootMessageChain;
    while (pRoot->get_pNext() != pRoot) {
        type_message* pMessage = reinterpret_cast<type_message*>(pRoot->get_pNext());
        pMessage->m_vChain.unlink();
        void* pExtraData = pMessage->m_vExtraData.get();
        // Two messages sharing one cell of extra data give it back once.
        if (pExtraData != NULL && !type_cell::from_payload(pExtraData)->is_free_cell()) vPool.Free(pExtraData);
        pMessage->m_nState = message_state_dropped;
        vPool.Free(pMessage);
    }
}

int etlMsgSystem::RemoveDeadQueues()
{
    if (!IsOpen()) return 0;
    if (!IsCreatedNew()) {
        etlTraceOut("Queues of another process's memory left as they are");
        return 0;
    }
    if (!m_vMutex.Wait(etl_system_wait_timeout)) return 0;

    int nRemoved = 0;
    type_atom_list& vQueues = m_pIPCObject->queues();
    type_atom_chain* pRoot = &vQueues.m_vRootChain;
    int nCount = 0;
    // Checked whole before anything is written: a sweep stopped half-way would leave the
    // memory more broken than it found it.
    if (vQueues.get_pPool() != &m_pIPCObject->pool() || !is_intact_ring(pRoot, TRUE, &nCount) ||
        nCount != vQueues.size()) {
        etlTraceOut("Queues with broken links left as they are");
    } else {
        for (type_atom_chain* pNode = pRoot->get_pNext(); pNode != pRoot;) {
            type_atom_chain* pNext = pNode->get_pNext();
            type_msg_queue* pQueue = queue_of(pNode);
            if (!etlIsProcessAlive(pQueue->m_dwProcessId) || !etlIsThreadAlive(pQueue->m_dwThreadId)) {
                drop_messages(pQueue);
                vQueues.erase(type_atom_list::iterator(pNode));
                ++nRemoved;
            }
            pNode = pNext;
        }
    }
    m_vMutex.Unlock();
    return nRemoved;
}
