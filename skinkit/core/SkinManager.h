// The one skin manager: the current skin store, the skinned-window objects by window handle and
// the skin type of each standard window class.
#pragma once

#include "core/SkinLock.h"

#include <windows.h>

#include <map>
#include <string>

class SkinDataStore;
class SkinWnd;

class SkinManager
{
public:
    SkinManager();
    ~SkinManager();
    SkinManager(const SkinManager&) = delete;
    SkinManager& operator=(const SkinManager&) = delete;

    // For callers that walk the window map themselves.
    void Lock();
    void Unlock();

    // None when a fresh store could not be made.
    SkinDataStore* GetDataStore() const { return m_pDataStore; }

    // 1 after storing the pair (the manager owns the object from then on), 0 when the handle is
    // registered already (nothing changes).
    int AddSkinWnd(SkinWnd* pWnd, HWND hWnd);
    // The object of the window or of its nearest skinned frame ancestor, or none.
    SkinWnd* FindSkinWnd(HWND hWnd);
    // The object registered for exactly this handle, or none.
    SkinWnd* FindChildWnd(HWND hWnd);
    // Detaches (or, for a window being destroyed, only unsubclasses), deletes and forgets the
    // handle's object: 1, or 0 for a handle that was not registered.
    int DetachWindow(HWND hWnd, int nDestroying);
    // Deletes every registered object without detaching it.
    void DeleteAll();
    // Detaches and deletes every object and starts a fresh, empty store.
    void Reset();

    // The skin type of a window class (compared case-sensitively), 0 when it has none.
    int GetClassType(const char* pszClassName);
    const std::map<std::string, int>& GetClassMap() const { return m_classMap; }
    size_t GetWindowCount();

private:
    void ReplaceDataStore();

    SkinLock m_lock;
    std::map<HWND, SkinWnd*> m_windowMap;
    std::map<std::string, int> m_classMap;
    SkinDataStore* m_pDataStore;
};

SkinManager& GetSkinManager();
