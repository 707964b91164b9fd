// A second process for the tests of the cross-process objects.
//
//   ipc_helper <ready event> <quit event> <command> [arguments]
//
// The helper signals the ready event once it holds what the command asks for, then keeps it
// until the quit event (or at most 20 s, so that a failing test never leaves it behind).
//   exit                     ends at once (its id is then the id of a dead process)
//   mutex <name>             owns the system objects' mutex of that name; releases it at the end
//                            and ends with 0 only when the release succeeded
//   abandon <name>           owns that mutex and, at the end, ends without releasing it
//   trace <name> <text>      opens the trace buffer and adds a node holding the text
//   share <name> <pid> [<damage>]
//                            opens the message system and adds a queue of process <pid> ("self":
//                            the helper's own) and of the helper's thread, holding one message
//                            with extra data (40 bytes of the letter 'x'); the damage "outside"
//                            then points the message's link far outside the memory, "loop" links
//                            the queue to itself; "shared" gives the message, as its extra data,
//                            the extra data of the first queue's first message
#include "_chNamedMutex.h"
#include "etlmsgsystem.h"
#include "etltraceobject.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const DWORD longest_hold = 20000;

HANDLE g_hQuit = NULL;

void ready_then_hold(LPCSTR lpszReady)
{
    HANDLE hReady = OpenEventA(EVENT_MODIFY_STATE, FALSE, lpszReady);
    if (hReady != NULL) {
        SetEvent(hReady);
        CloseHandle(hReady);
    }
    if (g_hQuit != NULL) WaitForSingleObject(g_hQuit, longest_hold);
}

int own_mutex(LPCSTR lpszReady, LPCSTR lpszName, bool bRelease)
{
    _chNamedMutex vMutex;
    if (!vMutex.Create(lpszName) || !vMutex.Wait(longest_hold)) return 2;
    ready_then_hold(lpszReady);
    if (!bRelease) ExitProcess(0);
    return ReleaseMutex(vMutex.m_hMutexObject) ? 0 : 3;
}

int hold_trace(LPCSTR lpszReady, LPCSTR lpszName, LPCSTR lpszText)
{
    etlTrace vTrace(lpszName);
    if (!vTrace.IsOpen() || !vTrace.m_vMutex.Wait(longest_hold)) return 2;
    void* pData = vTrace.m_pIPCObject->m_aLists[0].push_back(static_cast<DWORD>(std::strlen(lpszText) + 1));
    if (pData != NULL) std::strcpy(static_cast<char*>(pData), lpszText);
    vTrace.m_vMutex.Unlock();
    if (pData == NULL) return 3;
    ready_then_hold(lpszReady);
    return 0;
}

// The extra data of the first queue's first message, or NULL.
void* first_extra_data(etlMsgSystem& vMessages)
{
    type_atom_list& vQueues = vMessages.m_pIPCObject->queues();
    if (vQueues.empty()) return NULL;
    type_atom_chain& vFirstMessages = static_cast<type_msg_queue*>(*vQueues.begin())->m_vRootMessageChain;
    if (vFirstMessages.get_pNext() == &vFirstMessages) return NULL;
    return reinterpret_cast<type_message*>(vFirstMessages.get_pNext())->m_vExtraData.get();
}

int hold_share(LPCSTR lpszReady, LPCSTR lpszName, DWORD dwProcessId, const std::string& strDamage)
{
    etlMsgSystem vMessages(lpszName);
    if (!vMessages.IsOpen() || !vMessages.m_vMutex.Wait(longest_hold)) return 2;
    _chCellPool& vPool = vMessages.m_pIPCObject->pool();
    type_msg_queue* pQueue =
        static_cast<type_msg_queue*>(vMessages.m_pIPCObject->queues().push_back(sizeof(type_msg_queue)));
    type_message* pMessage = static_cast<type_message*>(vPool.Alloc(sizeof(type_message)));
    void* pExtraData = strDamage == "shared" ? first_extra_data(vMessages) : vPool.Alloc(40);
    if (pQueue == NULL || pMessage == NULL || pExtraData == NULL) return 3;
    if (strDamage != "shared") std::memset(pExtraData, 'x', 40);
    pQueue->m_dwProcessId = dwProcessId;
    pQueue->m_dwThreadId = GetCurrentThreadId();
    pQueue->m_vRootMessageChain.close_ring();
    pMessage->m_nState = 1;
    pMessage->m_vExtraData.set(pExtraData);
    pQueue->m_vRootMessageChain.link_before(&pMessage->m_vChain);
    type_atom_chain* pQueueNode = static_cast<type_atom_chain*>(static_cast<void*>(pQueue)) - 1;
    if (strDamage == "outside") pMessage->m_vChain.m_vNext.m_nOffset = 0x40000000;
    else if (strDamage == "loop") pQueueNode->set_pNext(pQueueNode);
    else if (!strDamage.empty() && strDamage != "shared") return 1;
    vMessages.m_vMutex.Unlock();
    ready_then_hold(lpszReady);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) return 1;
    const std::string strCommand = argv[3];
    if (strCommand == "exit") return 0;
    g_hQuit = OpenEventA(SYNCHRONIZE, FALSE, argv[2]);
    if (strCommand == "mutex" && argc == 5) return own_mutex(argv[1], argv[4], true);
    if (strCommand == "abandon" && argc == 5) return own_mutex(argv[1], argv[4], false);
    if (strCommand == "trace" && argc == 6) return hold_trace(argv[1], argv[4], argv[5]);
    if (strCommand == "share" && (argc == 6 || argc == 7)) {
        const std::string strProcess = argv[5];
        const DWORD dwProcessId =
            strProcess == "self" ? GetCurrentProcessId() : static_cast<DWORD>(std::strtoul(argv[5], NULL, 10));
        return hold_share(argv[1], argv[4], dwProcessId, argc == 7 ? argv[6] : "");
    }
    return 1;
}
