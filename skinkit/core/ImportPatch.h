// Redirection by import tables (the older systems' road): a function is redirected by writing
// the replacement's address into every module's import slot that holds the real one.
#pragma once

#include <windows.h>

// One redirected function. The records form a singly linked list with one head.
struct ImportPatchRecord
{
    ImportPatchRecord* pNext;
    char szLibrary[51];       // the library the function is imported from
    DWORD dwSpare;
    void* pReal;
    void* pReplacement;
    BOOL bSkipOwnModule;      // the toolkit's own module keeps calling the real function
};

// The records in their two groups and the libraries loaded for them.
struct ImportPatchState
{
    ImportPatchRecord* pHead;
    ImportPatchRecord* mainGroup[10];    // eight in use
    HMODULE hMainLibrary;
    ImportPatchRecord* secondGroup[5];
    HMODULE hSecondLibrary;
    // Above this address an import slot may lead to a stub "push <real>; ..." instead of the
    // function itself; the stub's operand is patched then.
    const BYTE* pSystemAreaThreshold;
};

ImportPatchState& GetImportPatchState();

// Puts a record at the head of the list (the installer's half).
void LinkImportPatchRecord(ImportPatchRecord* pRecord);

// Writes `write` into the module's first import slot from `library` that holds `find` (or into
// the operand of a push stub above the threshold that pushes `find`). Returns whether a slot
// was written.
BOOL PatchModuleImport(const char* pszLibrary, const void* find, const void* write,
                       HMODULE hModule);
// PatchModuleImport on every module of the process, the toolkit's own when asked to skip it.
void PatchAllModules(const char* pszLibrary, const void* find, const void* write,
                     BOOL bSkipOwnModule);
// Puts the real address back everywhere and unlinks the record (the caller deletes it).
void UndoImportPatch(ImportPatchRecord* pRecord);
// Undoes and deletes the second group's records and frees its library.
void RemoveImportPatches();
