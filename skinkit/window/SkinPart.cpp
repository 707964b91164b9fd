/*
 * Base part behaviour: holds a name and a non-owned skin object, and drives the global tooltip by
 * styling it, claiming it as owner and showing the name. Owner checks keep one part from hiding or
 * outliving another part's tooltip.
 */
#include "window/SkinPart.h"

#include "data/SkinDataStore.h"
#include "window/SkinTooltipWnd.h"
#include "window/SkinWnd.h"

SkinPart::SkinPart() : m_pSkinObject(nullptr)
{
}

SkinPart::~SkinPart()
{
    // A tooltip shown for this part must not call it back once it is gone.
    if (SkinTooltipWnd::IsAlive() && GetSkinTooltip().GetOwner() == this)
        GetSkinTooltip().SetOwner(nullptr);
}

SkinObject* SkinPart::ApplySkin(SkinObject* pObject)
{
    return SetSkinObject(pObject);
}

SkinObject* SkinPart::SetSkinObject(SkinObject* pObject)
{
    SkinObject* previous = m_pSkinObject;
    m_pSkinObject = pObject;
    return previous;
}

int SkinPart::GetType() const
{
    return m_pSkinObject ? m_pSkinObject->GetType() : 0;
}

const char* SkinPart::GetName(int, int)
{
    return m_name.c_str();
}

void SkinPart::SetName(const char* pszName)
{
    m_name = pszName ? pszName : "";
}

SkinObject* FindTooltipObject(SkinObject* windowObject)
{
    // A window's own Tooltip child wins over the skin-wide one; without a loaded store the result
    // is none.
    if (SkinObject* own = FindControlObjectById(windowObject, 0, SkinTypeTooltip))
        return own;
    SkinDataStore* store = GetLoadedSkinStore();
    return store ? store->FindObjectByType(SkinTypeTooltip) : nullptr;
}

SkinObject* SkinPart::GetTooltipObject()
{
    // No window object is passed, as for a part that lies in no skinned window.
    return FindTooltipObject(nullptr);
}

void SkinPart::HideTooltip()
{
    SkinTooltipWnd& tooltip = GetSkinTooltip();
    if (tooltip.GetOwner() == this)
        tooltip.Hide();
}

void SkinPart::ShowTooltip()
{
    // An empty name shows nothing and leaves the tooltip's current owner alone.
    if (m_name.empty())
        return;
    SkinTooltipWnd& tooltip = GetSkinTooltip();
    tooltip.ApplySkin(GetTooltipObject());
    tooltip.SetOwner(this);
    tooltip.Show(m_name.c_str(), nullptr);
}
