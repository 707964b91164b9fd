// The animation control's handler: it answers the control's open, play and stop messages itself
// and draws the frames over the skin's background (or the owner's, for a transparent control).
#pragma once

#include "controls/SkinCtrlWnd.h"
#include "media/AnimatePlayback.h"

class AnimateSkinWnd : public SkinCtrlWnd, private AnimateBackground
{
public:
    explicit AnimateSkinWnd(SkinWnd* pParent);
    ~AnimateSkinWnd() override;

    // The current frame.
    void Draw(HDC hdc) override;
    // Refused (0) without Video for Windows; records the control's style and id first.
    WNDPROC Attach(HWND hWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    const AnimatePlayback& Playback() const { return m_playback; }

private:
    void PaintBackground(HDC dc, const RECT& client, bool transparent) override;

    AnimatePlayback m_playback;
};
