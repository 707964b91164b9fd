// The object factory: a type code gives a new object of its class, with its defaults.
#pragma once

#include "data/SkinObject.h"

// Null for codes without an object class (1, 2, 18 to 22, 32, 34, 39, 41, 43 and codes outside
// 3..44 other than 100) and when the object cannot be allocated.
std::unique_ptr<SkinObject> CreateSkinObject(int code);
