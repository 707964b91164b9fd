// The services through which the engine reports to the user while a job runs.
#include "DravoltDlg.h"

#include "resource.h"

#include <new>
#include <utility>

namespace {

// The bar's place in the dialog's client area.
const RECT kProgressRect = {120, 195, 425, 215};

} // namespace

void CDravoltDlg::ShowProgress(bool bShow)
{
    // A bar whose window went with an earlier window of the dialog is of no use.
    if (m_pProgress && !m_pProgress->m_hWnd) {
        delete m_pProgress;
        m_pProgress = nullptr;
    }
    if (!m_hWnd)
        return;
    if (!m_pProgress) {
        CProgressCtrl* pProgress = new (std::nothrow) CProgressCtrl;
        if (!pProgress)
            return;
        if (!pProgress->Create(WS_CHILD | PBS_SMOOTH, kProgressRect, this, IDC_PROGRESS)) {
            delete pProgress;
            return;
        }
        pProgress->SetRange(0, 100);
        pProgress->SetPos(0);
        m_pProgress = pProgress;
    }
    if (bShow) {
        m_pProgress->ShowWindow(SW_SHOW);
    } else {
        m_pProgress->ShowWindow(SW_HIDE);
        m_pProgress->DestroyWindow();
        delete m_pProgress;
        m_pProgress = nullptr;
    }
}

void CDravoltDlg::SetProgress(int nDone, int nTotal)
{
    if (nTotal <= 0 || !m_pProgress || !m_pProgress->m_hWnd)
        return;
    // Wide arithmetic: nDone * 100 must not overflow for large counts.
    m_pProgress->SetPos(static_cast<int>(static_cast<long long>(nDone) * 100 / nTotal));
}

void CDravoltDlg::SetStatus(std::string strStatus)
{
    m_strStatus = std::move(strStatus);
}

std::string CDravoltDlg::GetStatus()
{
    return m_strStatus;
}

void CDravoltDlg::RepaintNow()
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CDravoltDlg::FocusTemplateEdit()
{
    if (CWnd* pEdit = GetDlgItem(IDC_TEMPLATE_PATH))
        pEdit->SetFocus();
}
