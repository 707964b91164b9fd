/*
 * Keeps a registry of skinned-window objects keyed by window handle. It also holds the skin type
 * of each standard window class name and the current skin data store, which it publishes with
 * SetLoadedSkinStore so drawing code reads the same store. Every map access runs under m_lock.
 * Registered SkinWnd objects belong to the window map and are deleted when detached, on DeleteAll
 * and on destruction. Reset detaches the registered windows, deletes their objects and swaps in a
 * fresh empty store; the destructor deletes the objects without detaching them.
 */
#include "core/SkinManager.h"

#include "data/SkinDataStore.h"
#include "window/SkinWnd.h"

#include <new>
#include <vector>

namespace
{
// The twelve AfxControlBar variants all map to SkinTypeControlBar; the store's FindObjectByType
// answers that type with the tool bar's object.
const struct
{
    const char* name;
    int type;
} kClassRows[] = {
    {"msctls_statusbar32", SkinTypeStatusBar},
    {"ToolbarWindow32", SkinTypeToolBar},
    {"AfxControlBar42", SkinTypeControlBar},
    {"AfxControlBar42d", SkinTypeControlBar},
    {"AfxControlBar42s", SkinTypeControlBar},
    {"AfxControlBar42sd", SkinTypeControlBar},
    {"AfxControlBar42su", SkinTypeControlBar},
    {"AfxControlBar42sud", SkinTypeControlBar},
    {"AfxControlBar42u", SkinTypeControlBar},
    {"AfxControlBar42ud", SkinTypeControlBar},
    {"AfxControlBar70", SkinTypeControlBar},
    {"AfxControlBar70d", SkinTypeControlBar},
    {"AfxControlBar70s", SkinTypeControlBar},
    {"AfxControlBar70sd", SkinTypeControlBar},
    {"AfxControlBar70su", SkinTypeControlBar},
    {"AfxControlBar70sud", SkinTypeControlBar},
    {"AfxControlBar70u", SkinTypeControlBar},
    {"AfxControlBar70ud", SkinTypeControlBar},
    {"Static", SkinTypeStatic},
    {"Button", SkinTypeButton},
    {"GroupBox", SkinTypeGroupBox},   // pseudo class names: a Button renamed by its style
    {"Radio", SkinTypeRadio},
    {"CheckBox", SkinTypeCheckBox},
    {"ScrollBar", SkinTypeScrollBar},
    {"msctls_progress32", SkinTypeProgressBar},
    {"msctls_updown32", SkinTypeSpin},
    {"msctls_trackbar32", SkinTypeSlider},
    {"ComboBox", SkinTypeComboBox},
    {"SysTabControl32", SkinTypeTab},
    {"Edit", SkinTypeEdit},
    {"SysListView32", SkinTypeListView},
    {"ListBox", SkinTypeListBox},
    {"SysTreeView32", SkinTypeTreeView},
    {"RICHEDIT", SkinTypeRichEdit},
    {"SysIPAddress32", SkinTypeScrollControl},
    {"SysHeader32", SkinTypeHeader},
    {"ReBarWindow32", SkinTypeRebar},
    {"SysAnimate32", SkinTypeAnimate},
    {"Link Window", SkinTypeLinkWnd},
    {"SysMonthCal32", SkinTypeMonthCalendar},
    {"SysDateTimePick32", SkinTypeDateTime},
};
} // namespace

// The store is made with nothrow new, so m_pDataStore can be null; it is published as the loaded
// store either way.
SkinManager::SkinManager() : m_pDataStore(new (std::nothrow) SkinDataStore)
{
    for (const auto& row : kClassRows)
        m_classMap[row.name] = row.type;
    SetLoadedSkinStore(m_pDataStore);
}

SkinManager::~SkinManager()
{
    DeleteAll();
    // The published pointer is cleared before the store is deleted, so GetLoadedSkinStore does not
    // hand out the freed store.
    SetLoadedSkinStore(nullptr);
    delete m_pDataStore;
}

// These enter the same critical section the map methods take; it is recursive, so the thread
// holding it can still call those methods.
void SkinManager::Lock()
{
    m_lock.Enter();
}

void SkinManager::Unlock()
{
    m_lock.Leave();
}

int SkinManager::AddSkinWnd(SkinWnd* pWnd, HWND hWnd)
{
    SkinLockHolder lock(m_lock);
    // emplace never overwrites: for a handle already present the old object stays, the call
    // returns 0 and pWnd remains the caller's. A null pWnd is stored as given.
    return m_windowMap.emplace(hWnd, pWnd).second ? 1 : 0;
}

SkinWnd* SkinManager::FindSkinWnd(HWND hWnd)
{
    SkinLockHolder lock(m_lock);
    // Walks from the window up through its parents. A registered entry is returned when its object
    // has no skin object or is a frame or shape window. A skinned control, or a null entry, is
    // passed over and the walk moves to the parent. An unregistered top-level or MDI child window
    // ends the search with null. Example: an unregistered button goes to its dialog; if the dialog
    // is registered as a frame window, the dialog's object is returned.
    while (hWnd)
    {
        const auto found = m_windowMap.find(hWnd);
        if (found != m_windowMap.end())
        {
            SkinWnd* pWnd = found->second;
            const int type = pWnd ? pWnd->GetType() : 0;
            if (pWnd && (!pWnd->GetSkinObject() || type == SkinTypeFrameWnd ||
                         type == SkinTypeShapeWnd))
                return pWnd;
        }
        else if (!(GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) ||
                 (GetWindowLongA(hWnd, GWL_EXSTYLE) & WS_EX_MDICHILD))
        {
            return nullptr;
        }
        hWnd = GetParent(hWnd);
    }
    return nullptr;
}

SkinWnd* SkinManager::FindChildWnd(HWND hWnd)
{
    SkinLockHolder lock(m_lock);
    const auto found = m_windowMap.find(hWnd);
    return found == m_windowMap.end() ? nullptr : found->second;
}

int SkinManager::DetachWindow(HWND hWnd, int nDestroying)
{
    SkinLockHolder lock(m_lock);
    const auto found = m_windowMap.find(hWnd);
    // A handle registered with a null object stays in the map, and the call returns 0.
    if (found == m_windowMap.end() || !found->second)
        return 0;
    SkinWnd* pWnd = found->second;
    // A window being destroyed is only unsubclassed; any other window gets the full Detach.
    if (nDestroying)
        pWnd->Unsubclass();
    else
        pWnd->Detach();
    m_windowMap.erase(hWnd);  // looked up again: the detach may have changed the map
    delete pWnd;
    return 1;
}

void SkinManager::DeleteAll()
{
    SkinLockHolder lock(m_lock);
    std::map<HWND, SkinWnd*> windows;
    // Swapping first empties m_windowMap before any destructor runs, so a destructor that calls
    // back into the manager sees an empty map rather than entries being deleted.
    windows.swap(m_windowMap);
    for (auto& entry : windows)
        delete entry.second;
}

void SkinManager::Reset()
{
    SkinLockHolder lock(m_lock);
    // A frame's detach takes its children out of the map: walk a snapshot of the handles and
    // detach only those still registered.
    std::vector<HWND> handles;
    for (const auto& entry : m_windowMap)
        handles.push_back(entry.first);
    for (HWND hWnd : handles)
    {
        const auto found = m_windowMap.find(hWnd);
        if (found != m_windowMap.end() && found->second)
            found->second->Detach();
    }
    // The objects still registered after the detaches are deleted here, and the map ends empty.
    DeleteAll();
    // The store is replaced while m_lock is still held.
    ReplaceDataStore();
}

void SkinManager::ReplaceDataStore()
{
    SetLoadedSkinStore(nullptr);
    delete m_pDataStore;
    // With nothrow new this can be null; the null is then published, and GetDataStore returns it.
    m_pDataStore = new (std::nothrow) SkinDataStore;
    SetLoadedSkinStore(m_pDataStore);
}

int SkinManager::GetClassType(const char* pszClassName)
{
    if (!pszClassName)
        return 0;
    // The key becomes a std::string, so the match is exact: "button" gives 0, "Button" gives
    // SkinTypeButton.
    SkinLockHolder lock(m_lock);
    const auto found = m_classMap.find(pszClassName);
    return found == m_classMap.end() ? 0 : found->second;
}

size_t SkinManager::GetWindowCount()
{
    SkinLockHolder lock(m_lock);
    // The count is taken under the lock but can change as soon as the lock is released.
    return m_windowMap.size();
}
