// Image parts: areas cut out of the skin's images, with their window regions.
#include "data/ImagePart.h"

#include "data/SkinDataStore.h"
#include "draw/SkinRegion.h"

#include <cstring>

void LoadImagePart(SkinDataStore* store, const SkinImageProperty& property, ImagePart& part)
{
    // The record is zeroed first, so every early return leaves a zero width, height, region and
    // image.
    std::memset(&part, 0, sizeof(part));
    if (store == nullptr)
        return;
    // Without an application object the transparent colour stays magenta and no region is built;
    // otherwise its m_color3 and its USETRANSPARENTCOLOR flag decide.
    COLORREF transparent = RGB(255, 0, 255);
    int useTransparent = 0;
    if (SkinObject* application = store->FindObjectByType(SkinTypeApplication))
    {
        transparent = application->m_color3;
        if (SkinProperty* flag = application->FindProperty("USETRANSPARENTCOLOR"))
            useTransparent = *static_cast<const int*>(flag->value);
    }
    SkinImage* skinImage = store->FindImage(property.name);
    if (skinImage == nullptr)
        return;
    SkinImage* image = new SkinImage;
    if (!skinImage->Crop(property.source.left, property.source.top, property.source.right,
                         property.source.bottom, image))
    {
        // The crop failed, so the new image is deleted and part.image stays null.
        delete image;
        return;
    }
    part.image = image;
    if (useTransparent != 0)
    {
        // The bitmap exists only to build the region and is deleted at once; the region stays in
        // part until FreeImagePart.
        HBITMAP bitmap = image->MakeBitmap();
        part.region = CreateRegionFromBitmap(bitmap, transparent);
        DeleteObject(bitmap);
    }
    part.width = image->GetWidth();
    part.height = image->GetHeight();
}

void FreeImagePart(ImagePart& part)
{
    delete part.image;
    if (part.region != nullptr)
        DeleteObject(part.region);
    // Re-zeroing makes a second call do nothing: deleting a null image has no effect and a null
    // region is skipped.
    std::memset(&part, 0, sizeof(part));
}
