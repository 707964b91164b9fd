// One loaded skin: its top-level objects and named images, with lookups by name and by type.
#pragma once

#include "core/SkinLock.h"
#include "data/SkinObject.h"
#include "draw/SkinImage.h"

class SysColorTableSkinObject;

// An entry of the store's image map: a skin object that carries a named skin image.
class SkinImageObject : public SkinObject
{
public:
    SkinImageObject() : SkinObject(SkinTypeImage) {}
    SkinImage image;
};

class SkinDataStore
{
public:
    typedef std::map<std::string, std::unique_ptr<SkinImageObject>> ImageMap;
    typedef std::map<std::string, std::unique_ptr<SkinObject>> ObjectMap;

    SkinDataStore();
    ~SkinDataStore();
    SkinDataStore(const SkinDataStore&) = delete;
    SkinDataStore& operator=(const SkinDataStore&) = delete;

    SkinImage* FindImage(const char* name);
    SkinObject* FindObjectByName(const char* name);
    SkinObject* FindObjectByType(int type);
    // Null while the skin's colours are forced to the system's.
    SysColorTableSkinObject* GetSysColorTable();
    // Deletes every object and image and resets the stream version to flag 1, version 16.
    void Clear();

    // Filling the store (the skin loader's side). A name taken already keeps its first entry;
    // the call returns false and the caller keeps the object.
    bool AddImage(const char* name, std::unique_ptr<SkinImageObject>& image);
    bool AddObject(std::unique_ptr<SkinObject>& object);
    bool AddSecondObject(const char* name, std::unique_ptr<SkinObject>& object);
    void SetSysColorTable(SysColorTableSkinObject* table) { m_colorTable = table; }
    void SetForceSystemColors(int force) { m_forceSystemColors = force; }

    BYTE GetVersionFlag() const { return m_versionFlag; }
    BYTE GetVersion() const { return m_version; }

private:
    DWORD m_reserved1;
    ImageMap m_images;
    ObjectMap m_secondObjects;
    ObjectMap m_objects;
    int m_forceSystemColors;
    SysColorTableSkinObject* m_colorTable;
    DWORD m_reserved2;
    BYTE m_versionFlag;
    BYTE m_version;
    SkinLock m_lock;
};

// The skin that drawing functions take their images from (the host's current skin); null while
// no skin is loaded.
SkinDataStore* GetLoadedSkinStore();
void SetLoadedSkinStore(SkinDataStore* store);
