// Attaches a control handler to a real control the way a skinned parent does: registered with the
// manager (which owns it from then on), bound to the object, then attached.
#pragma once

#include "core/SkinManager.h"
#include "window/SkinWnd.h"

namespace skintest {

// The handler, or null (and no handler left behind) when the manager or the handler refused.
template <class Handler> Handler* AttachHandler(Handler* handler, HWND hControl, SkinObject* object)
{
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

} // namespace skintest
