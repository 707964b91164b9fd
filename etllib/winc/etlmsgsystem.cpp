#include "etlmsgsystem.h"

#include "etlliveness.h"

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

BOOL etlMsgSystem::drop_messages(type_msg_queue* pQueue)
{
    _chCellPool& vPool = m_pIPCObject->pool();
    type_atom_chain* pRoot = &pQueue->m_vRootMessageChain;
    // Every message is a distinct cell: more steps than cells can only come from a loop.
    for (DWORD nSteps = vPool.m_nPoolSize / type_cell::min_cell_size + 1; pRoot->get_pNext() != pRoot; --nSteps) {
        type_message* pMessage = reinterpret_cast<type_message*>(pRoot->get_pNext());
        if (nSteps == 0 || !is_used_payload(pMessage, sizeof(type_message))) return FALSE;
        type_atom_chain* pNext = pMessage->m_vChain.get_pNext();
        if (pNext != pRoot && !is_used_payload(pNext, sizeof(type_message))) return FALSE;
        // Unlinking writes through both neighbours' links: they must point back.
        if (pMessage->m_vChain.get_pPrev() != pRoot || pNext->get_pPrev() != &pMessage->m_vChain) return FALSE;
        void* pExtraData = pMessage->m_vExtraData.get();
        if (pExtraData != NULL && !is_used_payload(pExtraData, 0)) return FALSE;

        pMessage->m_vChain.unlink();
        if (pExtraData != NULL) vPool.Free(pExtraData);
        pMessage->m_nState = message_state_dropped;
        vPool.Free(pMessage);
    }
    return TRUE;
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
    _chCellPool& vPool = m_pIPCObject->pool();
    type_atom_chain* pRoot = &vQueues.m_vRootChain;
    const DWORD nNodeSize = sizeof(type_atom_chain) + sizeof(type_msg_queue);
    BOOL bIntact = vQueues.get_pPool() == &vPool;
    type_atom_chain* pPrevNode = pRoot;
    type_atom_chain* pNode = pRoot->get_pNext();
    for (DWORD nSteps = vPool.m_nPoolSize / type_cell::min_cell_size + 1; bIntact && pNode != pRoot; --nSteps) {
        if (nSteps == 0 || !is_used_payload(pNode, nNodeSize)) {
            bIntact = FALSE;
            break;
        }
        type_atom_chain* pNext = pNode->get_pNext();
        if ((pNext != pRoot && !is_used_payload(pNext, nNodeSize)) || pNode->get_pPrev() != pPrevNode ||
            pNext->get_pPrev() != pNode) {
            bIntact = FALSE;
            break;
        }
        type_msg_queue* pQueue = static_cast<type_msg_queue*>(*type_atom_list::iterator(pNode));
        if (!etlIsProcessAlive(pQueue->m_dwProcessId) || !etlIsThreadAlive(pQueue->m_dwThreadId)) {
            if (vQueues.empty() || !drop_messages(pQueue)) {
                bIntact = FALSE;
                break;
            }
            vQueues.erase(type_atom_list::iterator(pNode));
            ++nRemoved;
        } else {
            pPrevNode = pNode;
        }
        pNode = pNext;
    }
    if (!bIntact) etlTraceOut("Broken queue links: sweep stopped after %d queues", nRemoved);
    m_vMutex.Unlock();
    return nRemoved;
}
