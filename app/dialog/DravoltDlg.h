// CDravoltDlg: the main dialog. Here: the one instance and the services through which the
// engine reports to the user while a job runs (progress bar, status text, repaint, focus).
#pragma once

#include "Dialog.h"
#include "ProgressCtrl.h"

#include <string>

class CDravoltDlg : public CDialog
{
public:
    explicit CDravoltDlg(CWnd* pParent = nullptr);
    ~CDravoltDlg() override;

    // The one dialog, made (without a parent) on first use; null when it can't be allocated.
    static CDravoltDlg* GetInstance();
    // Deletes the one dialog; the next GetInstance makes a new one.
    static void ReleaseInstance();

    // Every service does nothing harmful while the dialog has no window: the engine may run
    // before the dialog is shown.

    // Makes the job's progress bar when there is none; shows it, or for false removes it.
    void ShowProgress(bool bShow);
    // The bar's position = nDone * 100 / nTotal; nothing without a bar or for nTotal <= 0.
    void SetProgress(int nDone, int nTotal);
    // "JUMP" tells the dialog that the engine has already shown its own message for the job.
    void SetStatus(std::string strStatus);
    std::string GetStatus();
    // Paints the dialog at once, without waiting for the message queue (after a prompt).
    void RepaintNow();
    // The template edit takes the focus (after a template error).
    void FocusTemplateEdit();

protected:
    CProgressCtrl* m_pProgress;
    std::string m_strStatus;

private:
    static CDravoltDlg* s_pInstance;
};
