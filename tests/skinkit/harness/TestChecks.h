// Small helpers that the window-side tests share: rectangle comparison with a readable failure,
// colour counts on a canvas, skin image and text-effect values, and solid icons.
#pragma once

#include "harness/DibCanvas.h"

#include "data/SkinValues.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

namespace skintest {

inline ::testing::AssertionResult SameRect(const RECT& expected, const RECT& actual)
{
    if (EqualRect(&expected, &actual))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.left << ", " << expected.top << ", "
                                         << expected.right << ", " << expected.bottom << "), got ("
                                         << actual.left << ", " << actual.top << ", " << actual.right << ", "
                                         << actual.bottom << ")";
}

// How many pixels of `area` have the colour.
int CountColour(const DibCanvas& canvas, COLORREF colour, const RECT& area);

// An image property (plain or with margins) naming a width x height area of a loaded image.
template <class Property> void NameImage(Property& property, const char* name, int width, int height)
{
    std::memset(&property, 0, sizeof(property));
    std::strncpy(property.name, name, sizeof(property.name) - 1);
    property.source = {0, 0, width, height};
}

void SetEffectColour(SkinTextEffect& effect, COLORREF colour);

// A size x size icon of one colour, fully opaque; the caller destroys it.
HICON MakeSolidIcon(int size, COLORREF colour);

} // namespace skintest
