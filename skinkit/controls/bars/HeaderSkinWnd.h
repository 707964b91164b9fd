// The header and rebar handlers: the controls keep their behaviour; the handlers draw the
// background and every item (header items, rebar bands) from the skin.
#pragma once

#include "controls/SkinCtrlWnd.h"

class HeaderSkinWnd : public SkinCtrlWnd
{
public:
    explicit HeaderSkinWnd(SkinWnd* pParent);
    void Draw(HDC hdc) override;
};

class RebarSkinWnd : public SkinCtrlWnd
{
public:
    explicit RebarSkinWnd(SkinWnd* pParent);
    void Draw(HDC hdc) override;
};
