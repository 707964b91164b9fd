/*
 * Routes every box through one replaceable show function held in a never-destroyed function-local
 * object. MessageBoxA is used while that function is empty. A null caption becomes the
 * application's name.
 */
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
    return AfxShowMessageBox(GetActiveWindow(), lpszText, nullptr, nType);
}

int AfxShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    if (!lpszCaption)
        lpszCaption = AfxGetAppName();
    const AfxMessageBoxShow& show = CurrentShow();
    if (show)
        return show(hOwner, lpszText, lpszCaption, nType);
    return MessageBoxA(hOwner, lpszText, lpszCaption, nType);
}

AfxMessageBoxShow AfxSetMessageBoxShow(AfxMessageBoxShow show)
{
    return std::exchange(CurrentShow(), std::move(show));
}
