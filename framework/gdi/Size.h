// CSize: a SIZE, constructed in one go.
#pragma once

#include <windows.h>

class CSize : public SIZE
{
public:
    CSize() : SIZE{0, 0} {}
    CSize(int initCX, int initCY) : SIZE{initCX, initCY} {}

    bool operator==(const SIZE& other) const { return cx == other.cx && cy == other.cy; }
};
