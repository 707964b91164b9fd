// The skinned animation control.
#include "media/AnimateSkinWnd.h"

#include "controls/ControlBorder.h"
#include "controls/SkinCtrlMessages.h"
#include "controls/StretchedImage.h"
#include "data/types/DateSkinObjects.h"

#include <commctrl.h>

// The handler hands itself to the playback as the AnimateBackground that fills the area under each
// frame; the base subobject is built before m_playback, so the reference is valid when the
// playback is constructed.
AnimateSkinWnd::AnimateSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeAnimate), m_playback(*this)
{
}

AnimateSkinWnd::~AnimateSkinWnd() = default;

void AnimateSkinWnd::Draw(HDC hdc)
{
    m_playback.PaintFrame(hdc, m_playback.CurrentFrame());
}

WNDPROC AnimateSkinWnd::Attach(HWND hWnd)
{
    // Returning nullptr here leaves the control unskinned instead of a handler whose playback
    // could never open a file.
    if (!m_playback.IsUsable())
        return nullptr;
    m_playback.Attach(hWnd);
    return SkinCtrlWnd::Attach(hWnd);
}

LRESULT AnimateSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    // Only the ANSI open message is answered here; any other message, the wide open among them,
    // takes the default path.
    case ACM_OPENA:
        return m_playback.Open(wParam, lParam);
    case ACM_PLAY:
        return m_playback.Play(wParam, lParam);
    case ACM_STOP:
        return m_playback.Stop();
    case WM_PAINT:
        if (m_playback.PaintIfStill())
            return 0;
        return SkinWnd::WindowProc(message, wParam, lParam);
    // The erase is handed to the tab parent with the erase DC as wParam, and 1 tells Windows the
    // background is done, so no default erase paints over it.
    case WM_ERASEBKGND:
        ::SendMessageA(FindTabParent(), WM_SKIN_PAINTBACKGROUND, wParam, reinterpret_cast<LPARAM>(m_hWnd));
        return 1;
    // The playing thread is stopped and joined and the file closed before the base class sees the
    // destruction.
    case WM_DESTROY:
        m_playback.OnDestroy();
        return SkinWnd::WindowProc(message, wParam, lParam);
    // The default frame is drawn only when the skinned edge could not be.
    case WM_NCPAINT:
        if (!DrawSkinnedEdgeBorder(m_hWnd, dynamic_cast<const ControlSkinObject*>(GetSkinObject())))
            return SkinWnd::WindowProc(message, wParam, lParam);
        return 0;
    // Swallowed without default processing.
    case WM_UPDATEUISTATE:
        return 0;
    default:
        return SkinWnd::WindowProc(message, wParam, lParam);
    }
}

void AnimateSkinWnd::PaintBackground(HDC dc, const RECT& client, bool transparent)
{
    // The owner paints straight into the memory DC, passed as wParam, so frames keyed transparent
    // show the owner's painting; without a skin object the button face colour fills it.
    if (transparent)
    {
        ::SendMessageA(FindTabParent(), WM_SKIN_PAINTBACKGROUND, reinterpret_cast<WPARAM>(dc),
                       reinterpret_cast<LPARAM>(m_hWnd));
        return;
    }
    const auto* object = dynamic_cast<const AnimateSkinObject*>(GetSkinObject());
    if (object != nullptr)
    {
        DrawStretchedSkinImage(dc, client, object->m_background, object->m_color1, 1);
        return;
    }
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
}
