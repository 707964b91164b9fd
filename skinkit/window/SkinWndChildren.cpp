// Skinning a window's child windows: one control handler per child whose class has a skin type
// and whose type has a skin object.
#include "window/SkinWnd.h"

#include "controls/SkinHandlerFactory.h"
#include "core/SkinManager.h"
#include "data/SkinDataStore.h"
#include "data/types/ControlSkinObject.h"

#include <cstring>

namespace
{
SkinHandlerMaker g_handlerMaker = &CreateSkinHandler;
} // namespace

SkinHandlerMaker SetSkinHandlerMaker(SkinHandlerMaker maker)
{
    const SkinHandlerMaker previous = g_handlerMaker;
    g_handlerMaker = maker;
    return previous;
}

int GetControlKind(HWND hWnd)
{
    char name[101] = "";
    GetClassNameA(hWnd, name, 100);
    if (std::strcmp(name, "Button") == 0)
    {
        const DWORD style = GetWindowLongA(hWnd, GWL_STYLE);
        if ((style & 7) == 7)
            std::strcpy(name, "GroupBox");
        else if ((style & 2) || (style & 3) == 3 || (style & 5) == 5)
            std::strcpy(name, "CheckBox");
        else if ((style & 4) || (style & 9) == 9)
            std::strcpy(name, "Radio");
    }
    if (std::strcmp(name, "ComboLBox") == 0)
    {
        // Only a simple combo box's list is a list box of its own.
        const DWORD parentStyle = GetWindowLongA(GetParent(hWnd), GWL_STYLE);
        return (parentStyle & 1) && (parentStyle & 3) != 3 ? SkinTypeListBox : 0;
    }
    return GetSkinManager().GetClassType(name);
}

SkinObject* FindControlObjectById(SkinObject* pParentObject, int nControlId, int nType)
{
    if (!pParentObject)
        return nullptr;
    for (const auto& child : pParentObject->Children())
    {
        // An object without a CONTROLID (a frame's own Tooltip) answers as control id 0.
        const auto* control = dynamic_cast<const ControlSkinObject*>(child.second.get());
        const int id = control ? control->m_controlId : 0;
        if (child.second->GetType() == nType && id == nControlId)
            return child.second.get();
    }
    return nullptr;
}

void SkinWnd::SkinChildren(HWND hWnd, SkinObject* pParentObject)
{
    for (HWND hChild = GetWindow(hWnd, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT))
        SkinChild(hChild, pParentObject);
}

int SkinWnd::SkinChild(HWND hChild, SkinObject* pParentObject)
{
    const int id = GetWindowLongA(hChild, GWL_ID);
    SkinChildren(hChild, pParentObject);
    const int type = GetControlKind(hChild);
    if (type == 0)
        return 0;

    SkinDataStore* store = GetLoadedSkinStore();
    SkinObject* object = nullptr;
    if (type == SkinTypeLinkWnd)
    {
        object = FindControlObjectById(pParentObject, id, SkinTypeStatic);
        if (!object && store)
            object = store->FindObjectByType(SkinTypeStatic);
    }
    else
    {
        object = FindControlObjectById(pParentObject, id, type);
        if (!object && store)
            object = store->FindObjectByType(type);
    }

    const auto mapped = m_childMap.find(hChild);
    if (!object)
    {
        if (mapped != m_childMap.end())
        {
            m_childMap.erase(mapped);
            GetSkinManager().DetachWindow(hChild, 0);
        }
    }
    else if (mapped == m_childMap.end())
    {
        SkinWnd* handler = g_handlerMaker ? g_handlerMaker(type, this) : nullptr;
        if (!handler)
            return 1;
        if (!GetSkinManager().AddSkinWnd(handler, hChild))
        {
            delete handler;  // the window is skinned elsewhere already
            return 1;
        }
        handler->ApplySkin(object);
        m_childMap[hChild] = handler;
        if (!handler->Attach(hChild))
        {
            // A handler that could not subclass its window must not stay registered for a
            // handle that the system may give to another window later.
            m_childMap.erase(hChild);
            GetSkinManager().DetachWindow(hChild, 0);
        }
    }
    else if (mapped->second->GetSafeHwnd() == hChild)
    {
        mapped->second->ApplySkin(object);
    }
    else
    {
        m_childMap.erase(mapped);
    }
    return 1;
}

void SkinWnd::DetachChildren(HWND hWnd)
{
    if (!hWnd)
        return;
    for (HWND hChild = GetWindow(hWnd, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT))
    {
        DetachChildren(hChild);
        GetSkinManager().DetachWindow(hChild, 0);
        m_childMap.erase(hChild);
    }
}

int SkinWnd::RemoveChild(HWND hChild)
{
    return m_childMap.erase(hChild) ? 1 : 0;
}
