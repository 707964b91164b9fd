// Skinning one real control with a handler, as a skinned parent does, for the handler tests;
// and reading back what the handlers painted.
#pragma once

#include "core/SkinManager.h"
#include "window/SkinWnd.h"

#include <windows.h>

#include <set>
#include <string>

class SkinObject;

namespace skintest {

// A new handler (built without a parent, with `args` after it) registered for the control, given
// the object and attached; none when the handler refuses the control.
template <class Handler, class... Args> Handler* SkinControl(HWND hControl, SkinObject* object, Args... args)
{
    auto* handler = new Handler(nullptr, args...);
    if (!GetSkinManager().AddSkinWnd(handler, hControl))
    {
        delete handler;
        return nullptr;
    }
    handler->ApplySkin(object);
    if (!handler->Attach(hControl))
    {
        GetSkinManager().DetachWindow(hControl, 0);
        return nullptr;
    }
    return handler;
}

// How many pixels of the window's client area inside `area` have the colour.
int CountColour(HWND hWnd, COLORREF colour, const RECT& area);

// The names of the "VK..." files in the temporary folder.
std::set<std::string> TempVkFiles();
// The names one after another, for a failure message.
std::string Describe(const std::set<std::string>& names);

} // namespace skintest
