// The loaded skin's objects and images, and their lookups under the store lock.
#include "data/SkinDataStore.h"

#include "data/SkinMemoryStream.h"

namespace
{
// A single process-wide pointer that SkinManager sets; it is read and written without a lock.
SkinDataStore* g_loadedSkinStore = nullptr;
}

SkinDataStore* GetLoadedSkinStore()
{
    return g_loadedSkinStore;
}

void SetLoadedSkinStore(SkinDataStore* store)
{
    g_loadedSkinStore = store;
}

SkinDataStore::SkinDataStore()
    : m_reserved1(0), m_forceSystemColors(0), m_colorTable(nullptr), m_reserved2(0),
      m_versionFlag(1), m_version(16)
{
    // Clear sets the same version values and also resets the process-wide stream version.
    Clear();
}

SkinDataStore::~SkinDataStore()
{
    Clear();
}

SkinImage* SkinDataStore::FindImage(const char* name)
{
    if (name == nullptr)
        return nullptr;
    SkinLockHolder lock(m_lock);
    const auto found = m_images.find(name);
    // The pointer is owned by the map entry and stays valid only until Clear runs or the store is
    // deleted.
    return found != m_images.end() ? &found->second->image : nullptr;
}

SkinObject* SkinDataStore::FindObjectByName(const char* name)
{
    if (name == nullptr)
        return nullptr;
    // Search order: top-level objects, then the descendants of each top-level object in name
    // order, then images, then second objects. FindDescendant takes no lock, so this one lock
    // covers the whole search.
    SkinLockHolder lock(m_lock);
    const auto top = m_objects.find(name);
    if (top != m_objects.end())
        return top->second.get();
    for (const auto& object : m_objects)
        if (SkinObject* nested = object.second->FindDescendant(name))
            return nested;
    const auto image = m_images.find(name);
    if (image != m_images.end())
        return image->second.get();
    const auto second = m_secondObjects.find(name);
    if (second != m_secondObjects.end())
        return second->second.get();
    return nullptr;
}

SkinObject* SkinDataStore::FindObjectByType(int type)
{
    // A control bar is served by the tool bar's object.
    if (type == SkinTypeControlBar)
        type = SkinTypeToolBar;
    // First tries the object named for the type (FindObjectByName takes the lock itself). Only
    // then does it scan, under a second lock, for the first top-level object of that type in name
    // order.
    if (const char* name = GetSkinTypeName(type))
        if (SkinObject* named = FindObjectByName(name))
            return named;
    SkinLockHolder lock(m_lock);
    for (const auto& object : m_objects)
        if (object.second->GetType() == type)
            return object.second.get();
    return nullptr;
}

SysColorTableSkinObject* SkinDataStore::GetSysColorTable()
{
    SkinLockHolder lock(m_lock);
    // Only a value of exactly 1 hides the table.
    return m_forceSystemColors == 1 ? nullptr : m_colorTable;
}

void SkinDataStore::Clear()
{
    SkinLockHolder lock(m_lock);
    // m_forceSystemColors and m_reserved1 keep their values. The colour table pointer is dropped,
    // not deleted.
    m_reserved2 = 0;
    m_objects.clear();
    m_images.clear();
    m_secondObjects.clear();
    // The process-wide reader version is reset here too, so the next read follows the layout the
    // writers produce.
    g_skinVersionFlag = 1;
    g_skinVersion = 16;
    m_colorTable = nullptr;
    m_versionFlag = 1;
    m_version = 16;
}

bool SkinDataStore::AddImage(const char* name, std::unique_ptr<SkinImageObject>& image)
{
    SkinLockHolder lock(m_lock);
    // On rejection the unique_ptr is left untouched, so the caller still owns the image.
    if (name == nullptr || !image || m_images.count(name) != 0)
        return false;
    m_images[name] = std::move(image);
    return true;
}

bool SkinDataStore::AddObject(std::unique_ptr<SkinObject>& object)
{
    SkinLockHolder lock(m_lock);
    if (!object || m_objects.count(object->GetName()) != 0)
        return false;
    // The key is copied out before the move; after the move object is null.
    const std::string name = object->GetName();
    m_objects[name] = std::move(object);
    return true;
}

bool SkinDataStore::AddSecondObject(const char* name, std::unique_ptr<SkinObject>& object)
{
    SkinLockHolder lock(m_lock);
    if (name == nullptr || !object || m_secondObjects.count(name) != 0)
        return false;
    m_secondObjects[name] = std::move(object);
    return true;
}
