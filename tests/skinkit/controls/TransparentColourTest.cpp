// The handlers that lay an image over what they drew before leave the skin's transparent colour
// out: a combo box's thumb (drawn by the handler or around an owner's drawing), a scroll bar's
// thumb, the progress image of STYLE 0 and STYLE 1, and a month calendar's title buttons. Each
// case draws a keyed image (the transparent colour throughout) and reads back what shows under it.
#include "controls/date/MonthCalendarSkinWnd.h"
#include "controls/lists/ComboBoxSkinWnd.h"
#include "controls/lists/ComboThumb.h"
#include "controls/range/ProgressBarSkinWnd.h"
#include "controls/range/ScrollBarSkinWnd.h"

#include "data/types/DateSkinObjects.h"
#include "data/types/ListSkinObjects.h"
#include "data/types/RangeSkinObjects.h"
#include "harness/DibCanvas.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ProbedControl.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using skintest::HostWindow;
using skintest::ProbedControl;
using skintest::PumpFor;
using skintest::SkinControl;

namespace {

const COLORREF kKey = RGB(255, 0, 255);  // a control handler's transparent colour
const COLORREF kBack = RGB(40, 110, 70);
const COLORREF kAnything = CLR_INVALID;  // only "not the transparent colour" is known

ProbedControl ComboBox(HostWindow& host, DWORD ownerDrawn)
{
    ProbedControl keyed;
    keyed.hWnd = host.AddControl("ComboBox", "", CBS_DROPDOWNLIST | CBS_HASSTRINGS | ownerDrawn, 6, 10, 10, 160, 120);
    auto object = std::make_unique<ComboBoxSkinObject>(SkinTypeComboBox);
    object->m_color1 = kBack;
    skintest::NameImage(object->m_thumbs[0], "KEYED", 4, 4);
    if (SkinControl<ComboBoxSkinWnd>(keyed.hWnd, object.get()) == nullptr)
        return keyed;
    RECT client;
    GetClientRect(keyed.hWnd, &client);
    const RECT thumb = ComboThumbRect(client, object->m_controlImage.margins);
    keyed.probes = {{(thumb.left + thumb.right) / 2, client.bottom / 2}};
    // Drawn by the handler, the thumb lies on the inside in the skin's background; around an
    // owner's drawing nothing of the skin lies under it.
    keyed.expected = {ownerDrawn != 0 ? kAnything : kBack};
    keyed.object = std::move(object);
    return keyed;
}

ProbedControl ScrollBarThumb(HostWindow& host)
{
    ProbedControl keyed;
    keyed.hWnd = skintest::AddHorizontalScrollBar(host.Handle(), 0);
    auto object = std::make_unique<ScrollBarSkinObject>();
    object->m_color1 = kBack;  // the track, which has no image
    skintest::NameImage(object->m_states[0].arrow1, "ARROW", 16, 4);
    skintest::NameImage(object->m_states[0].arrow2, "ARROW", 16, 4);
    skintest::NameImage(object->m_states[0].thumb, "KEYED", 4, 4);
    if (SkinControl<ScrollBarSkinWnd>(keyed.hWnd, object.get()) == nullptr)
        return keyed;
    PumpFor(20);  // the state is taken on a posted message
    keyed.probes = {{16 + 2, 10}};  // the thumb starts after the first arrow
    keyed.expected = {kBack};
    keyed.object = std::move(object);
    return keyed;
}

ProbedControl ProgressImage(HostWindow& host, int style)
{
    ProbedControl keyed;
    keyed.hWnd = host.AddControl(PROGRESS_CLASSA, "", 0, 10, 10, 10, 200, 20);
    auto object = std::make_unique<ProgressBarSkinObject>();
    object->m_color1 = kBack;  // the bar's background, which has no image
    object->m_style = style;
    skintest::NameImage(object->m_progressImage, "KEYED", 4, 4);
    if (SkinControl<ProgressBarSkinWnd>(keyed.hWnd, object.get()) == nullptr)
        return keyed;
    PumpFor(20);  // the state is taken on a posted message
    SendMessageA(keyed.hWnd, PBM_SETRANGE32, 0, 100);
    SendMessageA(keyed.hWnd, PBM_SETPOS, 50, 0);
    keyed.probes = {{50, 10}, {2, 2}};  // inside the filled half
    keyed.expected = {kBack, kBack};
    keyed.object = std::move(object);
    return keyed;
}

ProbedControl MonthCalendarButtons(HostWindow& host)
{
    ProbedControl keyed;
    keyed.hWnd = host.AddControl(MONTHCAL_CLASSA, "", 0, 35, 5, 5, 250, 200);
    auto object = std::make_unique<MonthCalendarSkinObject>();
    skintest::NameImage(object->m_frames[0], "KEYED", 4, 4);  // previous, normal
    skintest::NameImage(object->m_frames[2], "KEYED", 4, 4);  // next, normal
    auto* handler = SkinControl<MonthCalendarSkinWnd>(keyed.hWnd, object.get());
    if (handler == nullptr)
        return keyed;
    PumpFor(20);  // the colours come on a posted message
    for (const RECT* button : {&handler->Buttons().PreviousRect(), &handler->Buttons().NextRect()})
        keyed.probes.push_back({(button->left + button->right) / 2, (button->top + button->bottom) / 2});
    // Under the buttons lies the calendar's own painting of its title.
    RECT client;
    GetClientRect(keyed.hWnd, &client);
    skintest::DibCanvas own(client.right, client.bottom);
    SendMessageA(keyed.hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(own.Dc()), PRF_CLIENT);
    for (const POINT& probe : keyed.probes)
        keyed.expected.push_back(own.At(probe.x, probe.y));
    keyed.object = std::move(object);
    return keyed;
}

TEST(TransparentColour, KeyedImagesShowWhatLiesUnderThem)
{
    InitCommonControls();
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_DATE_CLASSES};
    InitCommonControlsEx(&init);
    skintest::LoadedSkin skin;
    skin.AddImage("KEYED", 4, 4, std::vector<COLORREF>(16, kKey));
    skin.AddImage("ARROW", 16, 4, std::vector<COLORREF>(64, RGB(10, 10, 10)));
    HostWindow host(30, 30, 300, 240);

    const skintest::ProbedCase cases[] = {
        {"combo box thumb", [](HostWindow& h) { return ComboBox(h, 0); }},
        {"owner-drawn combo box thumb", [](HostWindow& h) { return ComboBox(h, CBS_OWNERDRAWFIXED); }},
        {"scroll-bar thumb", &ScrollBarThumb},
        {"progress image, style 0", [](HostWindow& h) { return ProgressImage(h, 0); }},
        {"progress image, style 1", [](HostWindow& h) { return ProgressImage(h, 1); }},
        {"month calendar buttons", &MonthCalendarButtons},
    };
    for (const skintest::ProbedCase& c : cases)
    {
        ProbedControl keyed = c.make(host);
        skintest::CheckProbes(c.what, keyed, kKey);
    }
}

} // namespace
