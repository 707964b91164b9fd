#include "Dialog.h"

#include "Module.h"
#include "ThreadState.h"
#include "WindowCreation.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd), m_bModal(false),
      m_bContinueModal(false), m_nModalResult(-1), m_bWritingControls(false)
{
}

CDialog::~CDialog() = default;

// Every message goes through the subclassed window procedure; the dialog procedure only lets
// the system's dialog handling run.
INT_PTR CALLBACK CDialog::DialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

HWND CDialog::CreateFromTemplate(HWND hOwner)
{
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC hResource = FindResourceA(hInstance, MAKEINTRESOURCEA(m_nIDTemplate), RT_DIALOG);
    if (!hResource)
        return nullptr;
    const DLGTEMPLATE* pTemplate =
        static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(hInstance, hResource)));
    if (!pTemplate)
        return nullptr;
    WindowCreationScope scope(this);
    return CreateDialogIndirectParamA(hInstance, pTemplate, hOwner, &CDialog::DialogProc, 0);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    if (m_hWnd)
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    return CreateFromTemplate(pParentWnd ? pParentWnd->m_hWnd : nullptr) != nullptr;
}

HWND CDialog::ModalOwner() const
{
    if (m_pParentWnd && m_pParentWnd->m_hWnd)
        return GetAncestor(m_pParentWnd->m_hWnd, GA_ROOT);
    return GetActiveWindow();
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd)
        return -1;
    HWND hOwner = ModalOwner();
    const bool bOwnerDisabled = hOwner && ::IsWindowEnabled(hOwner);
    if (bOwnerDisabled)
        ::EnableWindow(hOwner, FALSE);

    m_bModal = true;
    m_bContinueModal = true;  // before creation: OnInitDialog may end the dialog already
    m_nModalResult = -1;
    if (CreateFromTemplate(hOwner) && m_bContinueModal && m_hWnd) {
        if (!IsWindowVisible(m_hWnd))
            ShowWindow(SW_SHOWNORMAL);
        RunModalLoop();
    }

    if (m_hWnd)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The owner gets its input back before the dialog goes, so that it is the one activated.
    if (bOwnerDisabled)
        ::EnableWindow(hOwner, TRUE);
    if (hOwner && m_hWnd && GetActiveWindow() == m_hWnd)
        SetActiveWindow(hOwner);
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
    m_bModal = false;
    m_bContinueModal = false;
    return m_nModalResult;
}

void CDialog::RunModalLoop()
{
    ++thread_state::nModalDepth;
    MSG msg;
    while (m_bContinueModal && m_hWnd) {
        // Temporary window wrappers go when the outermost loop has nothing to do: no handler
        // that could hold one is running then.
        if (thread_state::nModalDepth == 1 && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE))
            CWnd::DeleteTempMap();
        const BOOL bGot = GetMessageA(&msg, nullptr, 0, 0);
        if (bGot == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // the quit belongs to an outer loop
            break;
        }
        if (bGot == -1)
            break;
        if (!WalkPreTranslateTree(m_hWnd, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    --thread_state::nModalDepth;
}

void CDialog::EndDialog(int nResult)
{
    if (m_bModal) {
        m_nModalResult = nResult;
        if (m_bContinueModal) {
            m_bContinueModal = false;
            if (m_hWnd)
                PostMessageA(m_hWnd, WM_NULL, 0, 0);  // wakes the loop if it is waiting
        }
    } else if (m_hWnd) {
        ::EndDialog(m_hWnd, nResult);
    }
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    if (!m_hWnd)
        return FALSE;
    // A control written below notifies its change at once, and its handler may read the
    // controls back. While the controls are being written the members already hold what each of
    // them is being set to, and a control not yet written still shows its old value: reading it
    // would put that old value over the member. So such a read leaves the members as they are.
    if (bSaveAndValidate && m_bWritingControls)
        return TRUE;
    CDataExchange exchange(this, bSaveAndValidate);
    const bool bWasWriting = m_bWritingControls;
    m_bWritingControls = !bSaveAndValidate;
    DoDataExchange(&exchange);
    m_bWritingControls = bWasWriting;
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || !m_hWnd)
        return FALSE;
    return IsDialogMessageA(m_hWnd, pMsg);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

void CDialog::PostNcDestroy()
{
    if (m_bModal)
        m_bContinueModal = false;  // destroyed from inside its loop
}
