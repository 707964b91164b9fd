// Caption areas, statics and buttons.
#include "window/CaptionPartWnd.h"

#include "data/SkinDataStore.h"
#include "data/types/AppSkinObjects.h"
#include "data/types/CaptionPartObject.h"
#include "data/types/FramedSkinObject.h"
#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"
#include "menu/SkinPopupMenuWnd.h"
#include "window/CaptionLayout.h"
#include "window/CaptionRegion.h"
#include "window/SkinWnd.h"

namespace {

LONG Width(const RECT& r) { return r.right - r.left; }
LONG Height(const RECT& r) { return r.bottom - r.top; }

HWND OwnerWindow(const SkinWnd* owner)
{
    return owner ? owner->GetSafeHwnd() : nullptr;
}

// The timer id is the button's own address (set in Apply), so the callback turns it straight back
// into the button; the button must stop the timer before it is deleted, as its destructor does.
void CALLBACK HoverTimerProc(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    reinterpret_cast<CaptionButtonWnd*>(idEvent)->OnHoverTick();
}

} // namespace

CaptionPartWnd::CaptionPartWnd(const RECT& rect, SkinWnd* pOwner, SkinObject* pObject)
    : m_bEnabled(TRUE), m_rect(rect), m_pOwner(pOwner)
{
    SetSkinObject(pObject);
}

// A part shows only when its skin object is a caption part and that object's show condition holds
// for the owner window.
bool CaptionPartWnd::IsShown() const
{
    const auto* object = dynamic_cast<const CaptionPartObject*>(m_pSkinObject);
    return object && CaptionShowConditionHolds(object->m_showCondition, OwnerWindow(m_pOwner));
}

void CaptionPartWnd::Draw(HDC hdc)
{
    if (IsShown())
        DrawPart(hdc);
}

// The base part draws just its image in its rectangle; statics and buttons replace this with text
// and looks.
void CaptionPartWnd::DrawPart(HDC hdc)
{
    if (const auto* object = dynamic_cast<const CaptionPartObject*>(m_pSkinObject))
        DrawSkinImage(hdc, m_rect, object->m_image, object->m_color1, 1);
}

SkinObject* CaptionPartWnd::GetTooltipObject()
{
    return FindTooltipObject(m_pOwner ? m_pOwner->GetSkinObject() : nullptr);
}

void CaptionPartWnd::SetEnabled(BOOL bEnabled)
{
    m_bEnabled = bEnabled;
    RedrawThroughOwner();
}

// Parts have no window of their own: they paint through the owner's whole-window DC, so every part
// rectangle is in window coordinates, frame included.
void CaptionPartWnd::RedrawThroughOwner()
{
    const HWND hOwner = OwnerWindow(m_pOwner);
    if (!hOwner)
        return;
    HDC hdc = GetWindowDC(hOwner);
    Draw(hdc);
    ReleaseDC(hOwner, hdc);
}

// A hidden part never hits, whatever its rectangle.
BOOL CaptionPartWnd::HitTest(int x, int y)
{
    const POINT point = {x, y};
    return IsShown() && PtInRect(&m_rect, point);
}

// Gives the frame size the skin was drawn for, but only when the owner's skin object is a framed
// frame window or, if asked, a popup menu; otherwise callers fall back to the object's fixed
// rectangle.
bool CaptionPartWnd::FrameReference(RECT& reference, bool popupMenuToo) const
{
    const auto* frame = m_pOwner ? dynamic_cast<const FramedSkinObject*>(m_pOwner->GetSkinObject()) : nullptr;
    if (!frame)
        return false;
    const int type = frame->GetType();
    if (type != SkinTypeFrameWnd && !(popupMenuToo && type == SkinTypePopupMenu))
        return false;
    reference = frame->GetFrameSize();
    return true;
}

// The left and top arguments are unused: the layout is measured from the origin out to right and
// bottom.
void CaptionPartWnd::Layout(int, int, int right, int bottom)
{
    const auto* object = dynamic_cast<const CaptionPartObject*>(m_pSkinObject);
    if (!object)
        return;
    RECT reference;
    if (!FrameReference(reference, false))
    {
        m_rect = object->m_rect;
        return;
    }
    m_rect = LayoutCaptionByCode(object->m_rect, object->m_anchor, reference, right, bottom);
}

CaptionStaticWnd::CaptionStaticWnd(const RECT& rect, SkinWnd* pOwner, SkinObject* pObject)
    : CaptionPartWnd(rect, pOwner, pObject)
{
}

// Statics use their four anchor flags instead of an anchor code, and they may also lay out inside
// a popup menu frame.
void CaptionStaticWnd::Layout(int, int, int right, int bottom)
{
    const auto* object = dynamic_cast<const CaptionStaticSkinObject*>(m_pSkinObject);
    if (!object)
        return;
    RECT reference;
    if (!FrameReference(reference, true))
    {
        m_rect = object->m_rect;
        return;
    }
    m_rect = LayoutCaptionByAnchors(object->m_rect, GetCaptionAnchors(*object), reference, right, bottom);
}

// Places the image part's region, sized to the image's source rectangle, at the part's rectangle;
// the caller owns the returned region and deletes it after use.
HRGN CaptionStaticWnd::GetShapeRegion() const
{
    const auto* object = dynamic_cast<const CaptionStaticSkinObject*>(m_pSkinObject);
    HRGN shape = object ? object->GetImagePart().region : nullptr;
    const RECT& area = object ? object->m_image.source : m_rect;
    return PlaceCaptionShape(shape, object ? object->m_image.drawMode : 0, SIZE{Width(area), Height(area)}, m_rect);
}

// Unlike the base, a static's hit test skips the show condition and tests only the shaped region.
BOOL CaptionStaticWnd::HitTest(int x, int y)
{
    HRGN region = GetShapeRegion();
    const BOOL inside = PtInRegion(region, x, y);
    DeleteObject(region);
    return inside;
}

// Merges the static's shape into the given frame region with the object's own combine mode.
void CaptionStaticWnd::AddToRegion(HRGN frame) const
{
    const auto* object = dynamic_cast<const CaptionStaticSkinObject*>(m_pSkinObject);
    if (!object)
        return;
    HRGN region = GetShapeRegion();
    CombineCaptionShape(frame, region, m_rect, object->m_regionCombineMode);
    DeleteObject(region);
}

void CaptionStaticWnd::DrawPart(HDC hdc)
{
    const auto* object = dynamic_cast<const CaptionStaticSkinObject*>(m_pSkinObject);
    if (!object)
        return;
    const HWND hOwner = OwnerWindow(m_pOwner);
    // The font is made for each draw from the object's LOGFONT and deleted at the end, after the
    // old font is selected back.
    HFONT font = CreateFontIndirectA(&object->m_captionFont.logFont);
    HGDIOBJ oldFont = SelectObject(hdc, font);
    const UINT format = GetCaptionTextFormat(object->m_horizontalAlign, object->m_verticalAlign,
                                             m_pOwner && hOwner && m_pOwner->IsRtlReading());
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    // Content kind 1 shows the owner's window title, cut to 300 characters by the buffer; kind 11
    // is drawn by the owner; any other kind draws the image and then the fixed text, if any.
    if (object->m_contentKind == 1 && hOwner)
    {
        char title[301] = "";
        const int length = GetWindowTextA(hOwner, title, sizeof(title));
        DrawSkinImage(hdc, m_rect, object->m_image, object->m_color1, 0);
        DrawEffectText(hdc, object->m_effect, m_rect, title, length, format);
    }
    else if (object->m_contentKind == 11)
    {
        if (hOwner)
        {
            // The owner draws the part itself from a DRAWITEMSTRUCT carrying the static's command
            // id, no item (-1), the owner's window DC and the part's rectangle.
            DRAWITEMSTRUCT item = {};
            item.CtlType = 5;
            item.CtlID = static_cast<UINT>(object->m_commandId);
            item.itemID = static_cast<UINT>(-1);
            item.itemAction = ODA_DRAWENTIRE;
            item.itemState = 0x20;
            item.hwndItem = hOwner;
            item.hDC = hdc;
            item.rcItem = m_rect;
            SendMessageA(hOwner, WM_DRAWITEM, static_cast<WPARAM>(object->m_commandId), reinterpret_cast<LPARAM>(&item));
        }
        else
            DrawEffectText(hdc, object->m_effect, m_rect, "OD", 2, format);
    }
    else
    {
        DrawSkinImage(hdc, m_rect, object->m_image, object->m_color1, 0);
        if (object->m_fixedText[0])
            DrawEffectText(hdc, object->m_effect, m_rect, object->m_fixedText, -1, format);
    }
    SetBkMode(hdc, oldMode);
    SelectObject(hdc, oldFont);
    DeleteObject(font);
}

CaptionButtonWnd::CaptionButtonWnd(const RECT& rect, SkinWnd* pOwner, SkinObject* pObject)
    : CaptionPartWnd(rect, pOwner, pObject), m_hHitRegion(nullptr), m_transparentColour(RGB(255, 0, 255)),
      m_bUseTransparentColour(FALSE), m_timer(0), m_timerWindow(nullptr),
      m_state(dynamic_cast<CaptionButtonSkinObject*>(pObject) ? static_cast<CaptionButtonSkinObject*>(pObject)->m_buttonKind : 0,
              dynamic_cast<CaptionButtonSkinObject*>(pObject) && static_cast<CaptionButtonSkinObject*>(pObject)->m_toggle)
{
    // The application object, when the loaded skin has one, supplies the transparent colour
    // (magenta otherwise) and whether it is used at all.
    SkinDataStore* store = GetLoadedSkinStore();
    if (store)
        if (const auto* application = dynamic_cast<const ApplicationSkinObject*>(store->FindObjectByType(SkinTypeApplication)))
        {
            m_transparentColour = application->m_color3;
            m_bUseTransparentColour = application->m_useTransparentColor;
        }
    const auto* object = dynamic_cast<const CaptionButtonSkinObject*>(pObject);
    if (!m_bUseTransparentColour || !object || !store)
        return;
    // With a transparent colour in use, the hit region is built from the first named image the
    // store finds, in the order hover, pressed, normal, together with that colour; without it the
    // whole rectangle hits.
    for (const SkinImageProperty* image : {&object->m_hoverImage, &object->m_pressedImage, &object->m_image})
    {
        if (SkinImage* found = image->name[0] ? store->FindImage(image->name) : nullptr)
        {
            const HWND hOwner = OwnerWindow(pOwner);
            HDC hdc = GetWindowDC(hOwner);
            m_hHitRegion = CreateCaptionHitRegion(found, image->source, hdc, m_transparentColour);
            ReleaseDC(hOwner, hdc);
            break;
        }
    }
}

// Stopping the timer here keeps its callback from reaching a deleted button.
CaptionButtonWnd::~CaptionButtonWnd()
{
    if (m_hHitRegion)
        DeleteObject(m_hHitRegion);
    StopTimer();
}

// A button takes its object's part text as its name each time a skin is applied.
SkinObject* CaptionButtonWnd::ApplySkin(SkinObject* pObject)
{
    SkinObject* previous = CaptionPartWnd::ApplySkin(pObject);
    if (const auto* object = dynamic_cast<const CaptionPartObject*>(pObject))
        SetName(object->m_partText);
    return previous;
}

int CaptionButtonWnd::GetKind() const
{
    const auto* object = dynamic_cast<const CaptionButtonSkinObject*>(m_pSkinObject);
    return object ? object->m_buttonKind : 0;
}

// The hit region is in button coordinates, so the point is shifted by the rectangle's top-left; a
// disabled button never hits, so it gets no press, move or release.
BOOL CaptionButtonWnd::HitTest(int x, int y)
{
    if (!m_bEnabled || !CaptionPartWnd::HitTest(x, y))
        return FALSE;
    return !m_hHitRegion || PtInRegion(m_hHitRegion, x - m_rect.left, y - m_rect.top);
}

void CaptionButtonWnd::DrawPart(HDC hdc)
{
    DrawInLook(hdc, m_state.State());
}

void CaptionButtonWnd::DrawInLook(HDC hdc, int look)
{
    const auto* object = dynamic_cast<const CaptionButtonSkinObject*>(m_pSkinObject);
    if (!object)
        return;
    // Kind 2 draws the owner's small icon at the top-left and ignores the look.
    if (object->m_buttonKind == 2)
    {
        DrawWindowSmallIcon(OwnerWindow(m_pOwner), hdc, POINT{m_rect.left, m_rect.top});
        return;
    }
    const int width = Width(m_rect), height = Height(m_rect);
    if (width <= 0 || height <= 0)
        return;
    const SkinImageProperty& image = ChooseCaptionButtonImage(*object, m_bEnabled != FALSE, look);
    // With no image at all, not even the object's own, the button is drawn as a plain push-button
    // face.
    if (IsImagePropertyEmpty(image))
    {
        RECT face = m_rect;
        DrawFrameControl(hdc, &face, DFC_BUTTON, DFCS_BUTTONPUSH);
        return;
    }
    // The look is composed off-screen on a copy of what lies under the button and copied back in
    // one blit.
    SkinMemDC under(hdc, width, height);
    BitBlt(under.GetDC(), 0, 0, width, height, hdc, m_rect.left, m_rect.top, SRCCOPY);
    const RECT whole = {0, 0, width, height};
    if (m_bUseTransparentColour)
    {
        // The face is drawn over a fill of the transparent colour, so every pixel the image leaves
        // untouched is dropped when it is laid onto the copied background.
        SkinMemDC face(hdc, width, height);
        FillSolidRect(face.GetDC(), whole, m_transparentColour);
        DrawSkinImage(face.GetDC(), whole, image, m_transparentColour, 0);
        HBITMAP bitmap = face.Detach();
        DrawBitmapTransparent(under.GetDC(), bitmap, whole, m_transparentColour);
        DeleteObject(bitmap);
    }
    else
        DrawSkinImage(under.GetDC(), whole, image, object->m_color1, 1);
    BitBlt(hdc, m_rect.left, m_rect.top, width, height, under.GetDC(), 0, 0, SRCCOPY);
}

// Paints a look at once through the owner's window DC; a hidden button or one without an owner
// window is left alone.
void CaptionButtonWnd::DrawLook(int look)
{
    const HWND hOwner = OwnerWindow(m_pOwner);
    if (!hOwner || !IsShown())
        return;
    HDC hdc = GetWindowDC(hOwner);
    DrawInLook(hdc, look);
    ReleaseDC(hOwner, hdc);
}

// Carries out a state record in a fixed order: the tooltip is hidden before drawing, the timer
// starts before the tooltip shows, and the command runs last, after the look is drawn.
void CaptionButtonWnd::Apply(const CaptionButtonActions& actions)
{
    if (actions.hideTooltip)
        HideTooltip();
    if (actions.draw >= 0)
        DrawLook(actions.draw);
    if (actions.startTimer && m_pOwner && m_pOwner->GetSafeHwnd())
    {
        m_timerWindow = m_pOwner->GetSafeHwnd();
        // The timer ticks every 100 ms on the owner's window with the button's address as id; the
        // window is kept so StopTimer kills the timer on that same window.
        m_timer = SetTimer(m_timerWindow, reinterpret_cast<UINT_PTR>(this), 100, &HoverTimerProc);
    }
    if (actions.showTooltip)
        ShowTooltip();
    if (actions.runCommand)
        RunCommand();
}

void CaptionButtonWnd::OnLButtonDown(int x, int y)
{
    if (HitTest(x, y))
        Apply(m_state.Press());
}

void CaptionButtonWnd::OnMouseMove(int x, int y)
{
    if (HitTest(x, y))
        Apply(m_state.Move());
}

void CaptionButtonWnd::OnLButtonUp(int x, int y)
{
    if (HitTest(x, y))
        Apply(m_state.Release());
}

void CaptionButtonWnd::OnMouseLeave()
{
    Apply(m_state.Leave(IsShown()));
}

// The cursor is turned into owner window coordinates, the ones part rectangles use; while it is
// still over the button nothing happens, else the timer stops and the button takes the leave path.
void CaptionButtonWnd::OnHoverTick()
{
    const HWND hOwner = OwnerWindow(m_pOwner);
    POINT cursor;
    GetCursorPos(&cursor);
    RECT window{};
    ::GetWindowRect(hOwner, &window);
    if (HitTest(cursor.x - window.left, cursor.y - window.top))
        return;
    StopTimer();
    OnMouseLeave();
}

void CaptionButtonWnd::StopTimer()
{
    // Killed on the window it was set on: the owner may have let its window go already.
    if (m_timer && m_timerWindow)
        KillTimer(m_timerWindow, reinterpret_cast<UINT_PTR>(this));
    m_timer = 0;
    m_timerWindow = nullptr;
}

// Kind 0 posts its command id as WM_COMMAND, kinds 1, 3 and 4 post a system command, and kind 5
// opens the skinned system menu; kind 2 and other kinds do nothing.
void CaptionButtonWnd::RunCommand()
{
    const auto* object = dynamic_cast<const CaptionButtonSkinObject*>(m_pSkinObject);
    const HWND hOwner = OwnerWindow(m_pOwner);
    if (!object || !hOwner)
        return;
    switch (object->m_buttonKind)
    {
    case 0:
        PostMessageA(hOwner, WM_COMMAND, static_cast<WPARAM>(object->m_commandId), 0);
        break;
    case 1:
        // The close button stops its timer before posting the close, so no hover tick follows it.
        StopTimer();
        PostMessageA(hOwner, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case 3:
    case 4:
        PostMessageA(hOwner, WM_SYSCOMMAND, GetCaptionButtonSysCommand(object->m_buttonKind, hOwner), 0);
        break;
    case 5:
        TrackSkinSystemMenu(hOwner);
        break;
    }
}

// The system-menu button opens the skinned system menu for this event as well; every other kind
// ignores it.
void CaptionButtonWnd::OnSystemMenuDown(int x, int y)
{
    if (GetKind() == 5 && HitTest(x, y))
        TrackSkinSystemMenu(OwnerWindow(m_pOwner));
}

// A double click on the system-menu button posts SC_CLOSE to the owner, as a double click on a
// window's system icon does.
void CaptionButtonWnd::OnLButtonDblClk(int x, int y)
{
    if (GetKind() == 5 && HitTest(x, y))
        PostMessageA(OwnerWindow(m_pOwner), WM_SYSCOMMAND, SC_CLOSE, 0);
}
