#include "MessageRecorder.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace testsupport {

namespace {

// The previous procedure stays on the window: a subclass made after ours keeps calling
// RecordingProc after the recorder has gone.
const char kPreviousProperty[] = "testsupport.MessageRecorder";

std::map<HWND, MessageRecorder*>& Recorders()
{
    static std::map<HWND, MessageRecorder*> recorders;
    return recorders;
}

} // namespace

MessageRecorder::MessageRecorder(HWND hWnd, std::vector<UINT> only)
    : m_hWnd(hWnd), m_pfnPrevious(nullptr), m_only(std::move(only))
{
    if (!IsWindow(hWnd) || Recorders().count(hWnd))
        return;
    Recorders()[hWnd] = this;
    m_pfnPrevious = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageRecorder::RecordingProc)));
    SetPropA(hWnd, kPreviousProperty, reinterpret_cast<HANDLE>(m_pfnPrevious));
}

MessageRecorder::~MessageRecorder()
{
    auto it = Recorders().find(m_hWnd);
    if (it == Recorders().end() || it->second != this)
        return;
    Recorders().erase(it);
    if (IsWindow(m_hWnd) &&
        reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC)) == &MessageRecorder::RecordingProc) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnPrevious));
        RemovePropA(m_hWnd, kPreviousProperty);
    }
}

LRESULT CALLBACK MessageRecorder::RecordingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC pfnPrevious = reinterpret_cast<WNDPROC>(GetPropA(hWnd, kPreviousProperty));
    auto it = Recorders().find(hWnd);
    if (it != Recorders().end()) {
        MessageRecorder& recorder = *it->second;
        if (recorder.m_only.empty() ||
            std::find(recorder.m_only.begin(), recorder.m_only.end(), message) != recorder.m_only.end())
            recorder.m_messages.push_back({message, wParam, lParam});
        if (message == WM_NCDESTROY)
            Recorders().erase(it);  // the recorder keeps what it saw
    }
    if (message == WM_NCDESTROY)
        RemovePropA(hWnd, kPreviousProperty);
    return pfnPrevious ? CallWindowProcA(pfnPrevious, hWnd, message, wParam, lParam)
                       : DefWindowProcA(hWnd, message, wParam, lParam);
}

std::vector<std::string> MessageRecorder::Names() const
{
    std::vector<std::string> names;
    for (const RecordedMessage& m : m_messages)
        names.push_back(MessageName(m.message));
    return names;
}

std::string MessageName(UINT message)
{
    static const std::map<UINT, const char*> names = {
#define NAME(m) {m, #m}
        NAME(WM_NULL), NAME(WM_CREATE), NAME(WM_DESTROY), NAME(WM_MOVE), NAME(WM_SIZE),
        NAME(WM_ACTIVATE), NAME(WM_SETFOCUS), NAME(WM_KILLFOCUS), NAME(WM_ENABLE),
        NAME(WM_SETTEXT), NAME(WM_GETTEXT), NAME(WM_GETTEXTLENGTH), NAME(WM_PAINT), NAME(WM_CLOSE),
        NAME(WM_ERASEBKGND), NAME(WM_SHOWWINDOW), NAME(WM_ACTIVATEAPP), NAME(WM_SETCURSOR),
        NAME(WM_GETMINMAXINFO), NAME(WM_WINDOWPOSCHANGING), NAME(WM_WINDOWPOSCHANGED),
        NAME(WM_NOTIFY), NAME(WM_NCCREATE), NAME(WM_NCDESTROY), NAME(WM_NCCALCSIZE),
        NAME(WM_NCHITTEST), NAME(WM_NCPAINT), NAME(WM_NCACTIVATE), NAME(WM_GETDLGCODE),
        NAME(WM_KEYDOWN), NAME(WM_KEYUP), NAME(WM_CHAR), NAME(WM_SYSKEYDOWN), NAME(WM_SYSKEYUP),
        NAME(WM_INITDIALOG), NAME(WM_COMMAND), NAME(WM_SYSCOMMAND), NAME(WM_TIMER),
        NAME(WM_CTLCOLOREDIT), NAME(WM_CTLCOLORBTN), NAME(WM_CTLCOLORDLG), NAME(WM_CTLCOLORSTATIC),
        NAME(WM_MOUSEMOVE), NAME(WM_LBUTTONDOWN), NAME(WM_LBUTTONUP), NAME(WM_PARENTNOTIFY),
        NAME(WM_SETFONT), NAME(WM_GETFONT), NAME(WM_DRAWITEM), NAME(WM_CHANGEUISTATE),
        NAME(WM_UPDATEUISTATE), NAME(WM_QUERYUISTATE), NAME(WM_PRINT), NAME(WM_PRINTCLIENT),
        NAME(WM_GETICON), NAME(WM_IME_SETCONTEXT), NAME(WM_IME_NOTIFY), NAME(WM_GETOBJECT),
        NAME(WM_STYLECHANGING), NAME(WM_STYLECHANGED), NAME(WM_CAPTURECHANGED),
        NAME(WM_ENTERIDLE), NAME(WM_NEXTDLGCTL), NAME(DM_GETDEFID), NAME(DM_SETDEFID),
        NAME(BM_CLICK), NAME(BM_SETSTATE), NAME(BM_GETSTATE), NAME(BM_SETSTYLE),
        NAME(EM_SETSEL), NAME(EM_GETSEL), NAME(EM_LIMITTEXT),
#undef NAME
    };
    auto it = names.find(message);
    if (it != names.end())
        return it->second;
    char number[16];
    std::snprintf(number, sizeof number, "0x%04X", message);
    return number;
}

} // namespace testsupport
