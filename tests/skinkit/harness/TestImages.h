// Test images: SkinImages built pixel by pixel from colour tables, and a store that holds them
// as the loaded skin.
#pragma once

#include "data/SkinDataStore.h"
#include "draw/SkinImage.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace skintest {

// A 24-bit image whose picture pixel (x, y), y from the top, is colours[y * width + x].
void MakeImage24(SkinImage& image, int width, int height, const std::vector<COLORREF>& colours);
// The picture pixel (x, y), y from the top, as a COLORREF.
COLORREF PictureAt(const SkinImage& image, int x, int y);
RGBQUAD Quad(COLORREF colour, BYTE reserved = 0);

// A data store installed as the loaded skin for the test's lifetime.
class LoadedSkin
{
public:
    LoadedSkin();
    ~LoadedSkin();
    LoadedSkin(const LoadedSkin&) = delete;
    LoadedSkin& operator=(const LoadedSkin&) = delete;

    SkinDataStore& Store() { return m_store; }
    // Adds a 24-bit image of that name to the store.
    SkinImage& AddImage(const char* name, int width, int height, const std::vector<COLORREF>& colours);
    // A 4 x 4 image whose top two rows are `top` and bottom two `bottom`: turned, it shows
    // which way it went.
    SkinImage& AddTopAndBottom(const char* name, COLORREF top, COLORREF bottom);
    // Adds a new object of that class and name to the store; null when the store refused it.
    template <class Object> Object* AddObject(const char* name)
    {
        std::unique_ptr<SkinObject> object(new Object);
        object->SetName(name);
        Object* added = static_cast<Object*>(object.get());
        return m_store.AddObject(object) ? added : nullptr;
    }

private:
    SkinDataStore m_store;
    SkinDataStore* m_previous;
};

} // namespace skintest
