// Test images and the loaded test skin.
#include "harness/TestImages.h"

#include <algorithm>

namespace skintest {

RGBQUAD Quad(COLORREF colour, BYTE reserved)
{
    // RGBQUAD stores blue first, unlike the red-first COLORREF.
    const RGBQUAD quad = {GetBValue(colour), GetGValue(colour), GetRValue(colour), reserved};
    return quad;
}

void MakeImage24(SkinImage& image, int width, int height, const std::vector<COLORREF>& colours)
{
    image.Create(width, height, 24, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixelColor(x, height - 1 - y, Quad(colours[y * width + x]));
}

COLORREF PictureAt(const SkinImage& image, int x, int y)
{
    const RGBQUAD quad = image.GetPixelColor(x, image.GetHeight() - 1 - y);
    return RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
}

// Remembers the store installed before and puts this one in its place; nested LoadedSkins restore
// correctly only when they end in reverse order.
LoadedSkin::LoadedSkin() : m_previous(GetLoadedSkinStore())
{
    SetLoadedSkinStore(&m_store);
}

LoadedSkin::~LoadedSkin()
{
    SetLoadedSkinStore(m_previous);
}

SkinImage& LoadedSkin::AddImage(const char* name, int width, int height, const std::vector<COLORREF>& colours)
{
    std::unique_ptr<SkinImageObject> object(new SkinImageObject);
    object->SetName(name);
    MakeImage24(object->image, width, height, colours);
    // The reference is taken before the store is handed the object, after which `object` may be
    // empty.
    SkinImage& image = object->image;
    m_store.AddImage(name, object);
    return image;
}

SkinImage& LoadedSkin::AddTopAndBottom(const char* name, COLORREF top, COLORREF bottom)
{
    std::vector<COLORREF> colours(16, bottom);
    // The first 8 of the 16 pixels are rows 0 and 1 of the 4-wide picture.
    std::fill(colours.begin(), colours.begin() + 8, top);
    return AddImage(name, 4, 4, colours);
}

} // namespace skintest
