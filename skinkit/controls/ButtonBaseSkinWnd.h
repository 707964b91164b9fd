// The base of the push-button, check-box and radio handlers: the click protocol, the pressed
// look and the check state in window word 0.
#pragma once

#include "controls/ButtonClick.h"
#include "controls/SkinCtrlWnd.h"
#include "data/SkinValues.h"

class ButtonBaseSkinWnd : public SkinCtrlWnd, public ButtonClickHost
{
public:
    ButtonBaseSkinWnd(SkinWnd* pParent, int nType);

    // Owner-drawn buttons are refused.
    WNDPROC Attach(HWND hWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Draws through the window's DC at once.
    void RedrawNow() override;
    // Run on a click before it is reported: nothing here.
    void OnClicked() override {}
    void HideTooltip() override { SkinCtrlWnd::HideTooltip(); }
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return SkinCtrlWnd::WindowProc(message, wParam, lParam);
    }

    int IsPressed() const { return m_nPressed; }

protected:
    int m_nPressed;
};

// Push buttons: the face of the state's record, the window region of the NORMAL image.
class ButtonSkinWnd : public ButtonBaseSkinWnd
{
public:
    explicit ButtonSkinWnd(SkinWnd* pParent);

    void Draw(HDC hdc) override;
    SkinObject* ApplySkin(SkinObject* pObject) override;
    WNDPROC Attach(HWND hWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void RedrawNow() override;

private:
    void UpdateButtonRegion(int width, int height);
    void PaintInto(HDC hdc);

    int m_nDefault;
};

// Check boxes and radio buttons: the state's background, mark and text.
class CheckBoxSkinWnd : public ButtonBaseSkinWnd
{
public:
    explicit CheckBoxSkinWnd(SkinWnd* pParent, int nType = SkinTypeCheckBox);

    void Draw(HDC hdc) override;
    void OnClicked() override;
};

class RadioSkinWnd : public CheckBoxSkinWnd
{
public:
    explicit RadioSkinWnd(SkinWnd* pParent) : CheckBoxSkinWnd(pParent, SkinTypeRadio) {}

    void OnClicked() override;
};
