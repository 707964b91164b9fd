// The skinned edit and rich edit.
#include "controls/lists/EditSkinWnd.h"

#include "controls/SkinCtrlMessages.h"
#include "controls/lists/ScrollResync.h"
#include "data/types/ControlSkinObject.h"

#include <richedit.h>

// Colours the edit or rich edit from its skin object. The handler owns a solid m_color1 brush,
// rebuilt on each ApplySkin and deleted by the destructor. GetEditColour returns that brush with
// m_color1 and m_color2 set in the DC. A rich edit instead receives EM_SETBKGNDCOLOR on attach and
// on each skin change. WindowProc keeps the custom scroll bars in step after every message, as
// EditResync decides.
EditSkinWnd::EditSkinWnd(SkinWnd* pParent, int nType) : ScrollControlSkinWnd(pParent, nType), m_hBackground(nullptr)
{
}

EditSkinWnd::~EditSkinWnd()
{
    if (m_hBackground != nullptr)
        DeleteObject(m_hBackground);
}

void EditSkinWnd::SetRichEditBackground()
{
    const SkinObject* object = GetSkinObject();
    // Tested on the skin object's type, not the control's, so a rich edit drawn from an Edit
    // object is not sent the colour.
    if (m_hWnd != nullptr && object != nullptr && object->GetType() == SkinTypeRichEdit)
        SendMessage(EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(object->m_color1));
}

SkinObject* EditSkinWnd::ApplySkin(SkinObject* pObject)
{
    if (m_hBackground != nullptr)
        DeleteObject(m_hBackground);
    // A null object leaves no brush, and GetEditColour then returns null.
    m_hBackground = pObject != nullptr ? CreateSolidBrush(pObject->m_color1) : nullptr;
    SkinObject* previous = ScrollControlSkinWnd::ApplySkin(pObject);
    if (m_hWnd != nullptr)
    {
        const auto* control = dynamic_cast<const ControlSkinObject*>(pObject);
        if (control != nullptr && control->GetFont() != nullptr)
            SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(control->GetFont()), TRUE);
        SetRichEditBackground();
    }
    return previous;
}

WNDPROC EditSkinWnd::Attach(HWND hWnd)
{
    const WNDPROC previous = ScrollControlSkinWnd::Attach(hWnd);
    if (previous != nullptr)
        SetRichEditBackground();
    return previous;
}

HBRUSH EditSkinWnd::GetEditColour(HDC hdc)
{
    const SkinObject* object = GetSkinObject();
    if (object == nullptr || m_hBackground == nullptr)
        return nullptr;
    SetBkColor(hdc, object->m_color1);
    SetTextColor(hdc, object->m_color2);
    return m_hBackground;
}

LRESULT EditSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The object decides: a rich edit drawn from its id's Edit object is resynchronised as an edit.
    const SkinObject* object = GetSkinObject();
    const int objectType = object != nullptr ? object->GetType() : GetControlType();
    // Decided before the message runs, from the message and wParam, and applied after it: either
    // posted for later or done at once on the bar ResyncBar names.
    const ScrollResync resync = EditResync(g_nSkinOsCode, objectType, message, wParam);
    const LRESULT result = ScrollControlSkinWnd::WindowProc(message, wParam, lParam);
    if (resync == RESYNC_LATER)
        PostMessage(WM_SKIN_SYNCSCROLLBARS);
    else if (resync != RESYNC_NONE)
        SyncScrollBar(ResyncBar(resync));
    return result;
}
