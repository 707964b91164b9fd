/*
 * Keeps the list of redirected import records in one function-local state object and patches
 * import slots through it. PatchModuleImport finds one library's import descriptor in a module,
 * then writes a new address over the first slot, or push stub, that holds the searched one.
 * PatchAllModules repeats this for every module in a toolhelp snapshot, optionally leaving out the
 * module this code lives in. Undoing runs the same walk with the two addresses swapped, then
 * unlinks the record.
 */
#include "core/ImportPatch.h"

#include <imagehlp.h>
#include <tlhelp32.h>

static_assert(sizeof(MODULEENTRY32) == 548, "the module snapshot's 8-bit entry");

ImportPatchState& GetImportPatchState()
{
    // The older systems kept their shared system code above 2 GB.
    static ImportPatchState state{nullptr, {}, nullptr, {}, nullptr,
                                  reinterpret_cast<const BYTE*>(0x80000000)};
    return state;
}

void LinkImportPatchRecord(ImportPatchRecord* pRecord)
{
    ImportPatchState& state = GetImportPatchState();
    pRecord->pNext = state.pHead;
    state.pHead = pRecord;
}

BOOL PatchModuleImport(const char* pszLibrary, const void* find, const void* write,
                       HMODULE hModule)
{
    if (!hModule || !pszLibrary)
        return FALSE;
    ULONG size = 0;
    auto* descriptor = static_cast<IMAGE_IMPORT_DESCRIPTOR*>(
        ImageDirectoryEntryToData(hModule, TRUE, IMAGE_DIRECTORY_ENTRY_IMPORT, &size));
    if (!descriptor)
        return FALSE;
    BYTE* base = reinterpret_cast<BYTE*>(hModule);
    for (; descriptor->Name != 0; ++descriptor)
    {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + descriptor->Name), pszLibrary) == 0)
            break;
    }
    // The descriptor array ends with an entry whose Name is 0, so the loop stopping there means
    // the library is not imported.
    if (descriptor->Name == 0)
        return FALSE;

    const BYTE* threshold = GetImportPatchState().pSystemAreaThreshold;
    for (auto* slot = reinterpret_cast<void**>(base + descriptor->FirstThunk); *slot; ++slot)
    {
        void* patchAt = nullptr;
        const BYTE* code = static_cast<const BYTE*>(*slot);
        // A slot holding `find` is written itself; otherwise, when the slot leads above the
        // threshold to 0x68 (push imm32) whose operand equals `find`, the four operand bytes at
        // code + 1 are written instead.
        if (*slot == find)
            patchAt = slot;
        else if (code > threshold && code[0] == 0x68 &&
                 *reinterpret_cast<void* const*>(code + 1) == find)
            patchAt = const_cast<BYTE*>(code + 1);
        if (patchAt)
        {
            SIZE_T written = 0;
            // Returns after the first match, so a later slot also holding `find` keeps its value.
            return WriteProcessMemory(GetCurrentProcess(), patchAt, &write, sizeof(write),
                                      &written) && written == sizeof(write);
        }
    }
    return FALSE;
}

void PatchAllModules(const char* pszLibrary, const void* find, const void* write,
                     BOOL bSkipOwnModule)
{
    HMODULE hOwn = nullptr;
    if (bSkipOwnModule)
    {
        MEMORY_BASIC_INFORMATION info{};
        // The allocation base of this function's own code is the base, and so the handle, of the
        // module containing it.
        if (VirtualQuery(reinterpret_cast<void*>(&PatchAllModules), &info, sizeof(info)))
            hOwn = static_cast<HMODULE>(info.AllocationBase);
    }
    HANDLE hSnapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
    if (hSnapshot == INVALID_HANDLE_VALUE)
        return;
    MODULEENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Module32First(hSnapshot, &entry); more; more = Module32Next(hSnapshot, &entry))
    {
        if (entry.hModule != hOwn)
            PatchModuleImport(pszLibrary, find, write, entry.hModule);
    }
    CloseHandle(hSnapshot);
}

void UndoImportPatch(ImportPatchRecord* pRecord)
{
    if (!pRecord)
        return;
    // `find` and `write` are swapped here: slots now holding the replacement get the real address
    // back.
    PatchAllModules(pRecord->szLibrary, pRecord->pReplacement, pRecord->pReal,
                    pRecord->bSkipOwnModule);
    ImportPatchState& state = GetImportPatchState();
    // Walking pointers to links unlinks the head and inner records alike; a record not in the list
    // leaves it unchanged.
    for (ImportPatchRecord** link = &state.pHead; *link; link = &(*link)->pNext)
    {
        if (*link == pRecord)
        {
            *link = pRecord->pNext;
            break;
        }
    }
    pRecord->pNext = nullptr;
}

void RemoveImportPatches()
{
    ImportPatchState& state = GetImportPatchState();
    // Only the second group is handled here; the main group and its library stay as they are.
    for (ImportPatchRecord*& pRecord : state.secondGroup)
    {
        if (pRecord)
        {
            UndoImportPatch(pRecord);
            delete pRecord;
            pRecord = nullptr;
        }
    }
    if (state.hSecondLibrary)
    {
        FreeLibrary(state.hSecondLibrary);
        state.hSecondLibrary = nullptr;
    }
}
