// The drawing objects that the skinned frame and the bitmap combo boxes keep from their first
// use on: the skin's resource bitmaps and their halftone stretches, the faded backgrounds, the
// bands' filled scratches and the border's scratch. Making them costs more than drawing with
// them, so each is made once for its key, by the one Find below, and every one of them is
// released together, when the process ends. They are drawn on the program's one window thread:
// nothing here locks.
#pragma once

#include "FadedBackground.h"

#include <windows.h>

#include <map>
#include <memory>
#include <tuple>
#include <utility>

// A new memory DC holding a new cx x cy screen-compatible bitmap, for a picture that is made
// once and then kept; null when either can't be made. FreeMemoryDC deletes both.
HDC MakeMemoryDC(int cx, int cy);
void FreeMemoryDC(HDC hDC);

// How each kind of kept object is given back.
inline void ReleaseKept(HBITMAP hBitmap)
{
    if (hBitmap)
        DeleteObject(hBitmap);
}
inline void ReleaseKept(HDC hMemoryDC)
{
    FreeMemoryDC(hMemoryDC);
}
inline void ReleaseKept(std::unique_ptr<FadedBackground>& background)
{
    if (background)
        FreeMemoryDC(background->hDC);
    background.reset();
}

// Kept objects of one kind, each made once for its key (a null result is kept too).
template <class Key, class Value>
class KeptObjects
{
public:
    template <class Make>
    Value& Find(const Key& key, Make make)
    {
        auto it = m_objects.find(key);
        if (it == m_objects.end())
            it = m_objects.emplace(key, make()).first;
        return it->second;
    }
    bool Has(const Key& key) const { return m_objects.count(key) != 0; }
    bool Empty() const { return m_objects.empty(); }
    void Release()
    {
        for (auto& object : m_objects)
            ReleaseKept(object.second);
        m_objects.clear();
    }

private:
    std::map<Key, Value> m_objects;
};

class KeptDrawings
{
public:
    // The process's one home of them; it releases them at exit.
    static KeptDrawings& Get();
    // Gives every kept object back; a later use makes it again. Callers must hold none of them.
    void Release();

    // By resource module and id.
    KeptObjects<std::pair<HINSTANCE, UINT>, HBITMAP> skinBitmaps;
    // Memory DCs, by skin bitmap and size.
    KeptObjects<std::tuple<HBITMAP, int, int>, HDC> stretchedBitmaps;
    // By resource module, id and fade width.
    KeptObjects<std::tuple<HINSTANCE, UINT, int>, std::unique_ptr<FadedBackground>> fadedBackgrounds;
    // Memory DCs all of one colour, by size and colour.
    KeptObjects<std::tuple<int, int, COLORREF>, HDC> bandScratches;
    // A memory DC by client size; only the last size drawn is kept.
    KeptObjects<std::pair<int, int>, HDC> borderScratch;

private:
    KeptDrawings() = default;
    ~KeptDrawings() { Release(); }
};
