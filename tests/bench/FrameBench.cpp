// Times the main dialog from its creation to its first complete paint (the skinned frame, its
// background built pixel by pixel, and every child control painted), against a bare dialog of
// the same size, style and font from a plain template without controls, and against template
// 102 as a plain dialog (its controls without the frame). Each figure is the
// median of several creations, measured three times in this one run; the medians are printed.
#include "DravoltDlg.h"
#include "resource.h"

#include "DialogTemplate.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

const int kCreations = 10;
const int kRuns = 3;

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Shows the window and paints it and all its children now, then lets every message the
// painting left behind run.
void PaintCompletely(HWND hWnd)
{
    ShowWindow(hWnd, SW_SHOWNA);
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    GdiFlush();
}

// The time from creation to the first complete paint; -1 when the window could not be made.
double TimeToPaint(const std::function<HWND()>& create, const std::function<void(HWND)>& destroy)
{
    const Clock::time_point start = Clock::now();
    HWND hWnd = create();
    if (!hWnd)
        return -1;
    PaintCompletely(hWnd);
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    destroy(hWnd);
    return elapsed;
}

// A DLGTEMPLATE in memory: the main dialog's size, style and font, and no controls.
std::vector<WORD> PlainTemplate(const DialogTemplate& main)
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD));
    DLGTEMPLATE* header = reinterpret_cast<DLGTEMPLATE*>(words.data());
    header->style = (main.style & ~WS_VISIBLE) | (main.pointSize ? DS_SETFONT : 0);
    header->dwExtendedStyle = main.exStyle;
    header->cdit = 0;
    header->x = 0;
    header->y = 0;
    header->cx = static_cast<short>(main.cx);
    header->cy = static_cast<short>(main.cy);
    words.push_back(0);  // no menu
    words.push_back(0);  // the standard dialog class
    words.push_back(0);  // no title
    if (main.pointSize) {
        words.push_back(static_cast<WORD>(main.pointSize));
        wchar_t face[LF_FACESIZE] = L"";
        MultiByteToWideChar(CP_UTF8, 0, main.fontName.c_str(), -1, face, LF_FACESIZE);
        for (const wchar_t* p = face; *p; ++p)
            words.push_back(static_cast<WORD>(*p));
        words.push_back(0);
    }
    return words;
}

INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

double MainDialogOnce()
{
    CDravoltDlg* pDialog = nullptr;
    const double elapsed = TimeToPaint(
        [&]() -> HWND {
            pDialog = new CDravoltDlg(nullptr);
            pDialog->SetLayered(TRUE, "");
            if (!pDialog->Create(IDD_DRAVOLT_DIALOG))
                return nullptr;
            return pDialog->m_hWnd;
        },
        [&](HWND) { pDialog->DestroyWindow(); });
    delete pDialog;
    return elapsed;
}

// Template 102 with its controls as a plain dialog: what the controls cost without the frame.
double UnskinnedMainTemplateOnce()
{
    CDialog dialog(IDD_DRAVOLT_DIALOG);
    return TimeToPaint(
        [&]() -> HWND { return dialog.Create(IDD_DRAVOLT_DIALOG) ? dialog.m_hWnd : nullptr; },
        [&](HWND) { dialog.DestroyWindow(); });
}

double PlainDialogOnce(const std::vector<WORD>& plain)
{
    return TimeToPaint(
        [&]() {
            return CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                              reinterpret_cast<const DLGTEMPLATE*>(plain.data()),
                                              nullptr, PlainDialogProc, 0);
        },
        [](HWND hWnd) { DestroyWindow(hWnd); });
}

} // namespace

int main()
{
    DialogTemplate main;
    if (!LoadDialogTemplate(IDD_DRAVOLT_DIALOG, main)) {
        std::printf("template %d is missing\n", IDD_DRAVOLT_DIALOG);
        return 1;
    }
    const std::vector<WORD> plain = PlainTemplate(main);

    // The first of each makes the one-time costs (classes, fonts, resources): not timed.
    bool failed = MainDialogOnce() < 0 || PlainDialogOnce(plain) < 0 || UnskinnedMainTemplateOnce() < 0;

    std::vector<double> skinned, bare, unskinned;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<double> skinnedRun, bareRun, unskinnedRun;
        for (int i = 0; i < kCreations; ++i) {
            skinnedRun.push_back(MainDialogOnce());
            bareRun.push_back(PlainDialogOnce(plain));
            unskinnedRun.push_back(UnskinnedMainTemplateOnce());
        }
        for (const auto* times : {&skinnedRun, &bareRun, &unskinnedRun})
            for (double t : *times) failed = failed || t < 0;
        skinned.push_back(median(skinnedRun));
        bare.push_back(median(bareRun));
        unskinned.push_back(median(unskinnedRun));
    }

    const double b = median(bare);
    const double s = median(skinned);
    std::printf("medians of %d runs of %d creations each, creation to first complete paint\n", kRuns,
                kCreations);
    std::printf("bare dialog, plain template of the same size   %8.2f ms\n", b * 1000);
    std::printf("template 102 as a plain dialog, no frame       %8.2f ms  (%.2f x bare)\n",
                median(unskinned) * 1000, median(unskinned) / b);
    std::printf("main dialog on the skinned frame               %8.2f ms  (%.2f x bare)\n", s * 1000,
                s / b);
    return failed ? 1 : 0;
}
