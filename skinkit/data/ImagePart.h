// A rectangle cut out of a skin image, with the window region of its opaque pixels when the skin
// uses a transparent colour.
#pragma once

#include "data/SkinValues.h"

class SkinDataStore;
class SkinImage;

struct ImagePart
{
    long width;
    long height;
    DWORD spare;
    HRGN region;
    SkinImage* image;  // owned
};

// Cuts the property's area out of its skin image; leaves a zero record when the image is missing
// or cannot be cut.
void LoadImagePart(SkinDataStore* store, const SkinImageProperty& property, ImagePart& part);
void FreeImagePart(ImagePart& part);
