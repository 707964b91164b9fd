// Times mode 4 making 5000 files from a 200-line R7 template, run from the main dialog (the
// inputs typed, "Create cfg" pressed on its skin button, the progress bar moving) against the
// same job run by the engine alone, without a dialog window. Three runs of each, taken in
// turn; the medians are compared.
#include "AutoP.h"
#include "ControlBase.h"
#include "DravoltDlg.h"
#include "MessageBox.h"
#include "resource.h"

#include "BenchJobs.h"
#include "Files.h"
#include "TempDir.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

const int kFiles = 5000;
const int kTemplateLines = 200;
const int kRuns = 3;

using bench::Clock;
using bench::SecondsSince;

// The engine alone, as the dialog would set it up: the destination's folder made first.
double EngineAlone(const std::string& templatePath, const std::string& dest)
{
    CreateDirectoryA((dest + "\\Deploy_Generation").c_str(), nullptr);
    return bench::TimeRangeJob(templatePath, dest, std::string(), kFiles);
}

void Type(HWND hDialog, int nID, const char* pszText)
{
    HWND hEdit = GetDlgItem(hDialog, nID);
    SendMessageA(hEdit, EM_SETSEL, 0, -1);
    SendMessageA(hEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(pszText));
}

// The one dialog on screen, its inputs typed, "Create cfg" pressed: from the press until the
// handler returns (result box answered through the seam).
double FromTheDialog(const std::string& templatePath, const std::string& dest)
{
    std::vector<std::string> boxes;
    AfxMessageBoxShow previous = AfxSetMessageBoxShow([&boxes](HWND, LPCSTR text, LPCSTR, UINT) {
        boxes.push_back(text);
        return IDOK;
    });
    CDravoltDlg* pDialog = CDravoltDlg::GetInstance();
    double elapsed = -1;
    if (pDialog && pDialog->Create(IDD_DRAVOLT_DIALOG)) {
        HWND hDialog = pDialog->m_hWnd;
        pDialog->ShowWindow(SW_SHOW);
        HWND hMode = GetDlgItem(hDialog, IDC_MODE);
        SendMessageA(hMode, CB_SETCURSEL, 4, 0);
        SendMessageA(hDialog, WM_COMMAND, MAKEWPARAM(IDC_MODE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hMode));
        Type(hDialog, IDC_TEMPLATE_PATH, templatePath.c_str());
        Type(hDialog, IDC_DEST_PATH, dest.c_str());
        Type(hDialog, IDC_MAC_START, bench::RangeMac(0).c_str());
        Type(hDialog, IDC_MAC_END, bench::RangeMac(kFiles - 1).c_str());
        ControlBase* pButton = pDialog->FindControl(CDlgBase::kCodeCreateCfg);
        if (pButton) {
            const Clock::time_point start = Clock::now();
            pDialog->OnSkinButton(pButton);
            elapsed = SecondsSince(start);
        }
    }
    CDravoltDlg::ReleaseInstance();
    AfxSetMessageBoxShow(previous);
    const bool ok = boxes == std::vector<std::string>{"Convert succeed!"};
    return ok ? elapsed : -1;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
{
    TempDir work;
    const std::string templatePath = work.file("template.cfg");
    WriteBytes(templatePath, bench::R7Template(kTemplateLines));

    std::vector<double> engine, dialog;
    for (int run = 0; run < kRuns; ++run) {
        {
            TempDir dest(work.path());
            engine.push_back(EngineAlone(templatePath, dest.path()));
        }
        {
            TempDir dest(work.path());
            dialog.push_back(FromTheDialog(templatePath, dest.path()));
        }
    }
    bool failed = false;
    for (int run = 0; run < kRuns; ++run) {
        std::printf("run %d: engine alone %8.3f s, from the dialog %8.3f s\n", run + 1, engine[run], dialog[run]);
        failed = failed || engine[run] < 0 || dialog[run] < 0;
    }
    const double engineMedian = Median(engine);
    const double dialogMedian = Median(dialog);
    std::printf("mode 4, %d files, median of %d: engine alone %8.3f s\n", kFiles, kRuns, engineMedian);
    std::printf("mode 4, %d files, median of %d: from the dialog %8.3f s  (%.2f x the engine alone; goal 1.10)\n", kFiles,
                kRuns, dialogMedian, dialogMedian / engineMedian);
    return failed ? 1 : 0;
}
