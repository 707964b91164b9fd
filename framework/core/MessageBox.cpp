#include "MessageBox.h"

#include "Module.h"

#include <utility>

namespace {

AfxMessageBoxShow& CurrentShow()
{
    static auto* show = new AfxMessageBoxShow;
    return *show;
}

} // namespace

int AfxMessageBox(LPCSTR lpszText, UINT nType)
{
    HWND hOwner = GetActiveWindow();
    const AfxMessageBoxShow& show = CurrentShow();
    if (show)
        return show(hOwner, lpszText, AfxGetAppName(), nType);
    return MessageBoxA(hOwner, lpszText, AfxGetAppName(), nType);
}

AfxMessageBoxShow AfxSetMessageBoxShow(AfxMessageBoxShow show)
{
    return std::exchange(CurrentShow(), std::move(show));
}
