// The root of every window-side class of the toolkit: a name (the part's tooltip text) and the
// skin object it is drawn from.
#pragma once

#include <windows.h>

#include <string>

class SkinObject;

class SkinPart
{
public:
    SkinPart();
    virtual ~SkinPart();
    SkinPart(const SkinPart&) = delete;
    SkinPart& operator=(const SkinPart&) = delete;

    virtual void Draw(HDC hdc) = 0;
    // Binds the object; returns the one bound before.
    virtual SkinObject* ApplySkin(SkinObject* pObject);
    // The text to show at the point (screen coordinates): here the name, wherever it is.
    virtual const char* GetName(int x, int y);
    // None is the empty name.
    virtual void SetName(const char* pszName);
    // The current skin's Tooltip object.
    virtual SkinObject* GetTooltipObject();
    // Hides the global tooltip when this part showed it last.
    virtual void HideTooltip();
    // Shows the name in the global tooltip, styled by the skin's Tooltip object.
    virtual void ShowTooltip();

    SkinObject* SetSkinObject(SkinObject* pObject);
    SkinObject* GetSkinObject() const { return m_pSkinObject; }
    // The bound object's type, 0 without one.
    int GetType() const;

protected:
    std::string m_name;
    SkinObject* m_pSkinObject;  // not owned
};

// The Tooltip object that styles the tooltip of a part of the window skinned with `windowObject`
// (none: the part lies in no skinned window): that object's own Tooltip child, which answers as
// control id 0, else the loaded skin's Tooltip object.
SkinObject* FindTooltipObject(SkinObject* windowObject);
