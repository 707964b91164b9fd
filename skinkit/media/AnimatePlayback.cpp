// Playback of the skinned animation control.
#include "media/AnimatePlayback.h"

#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"

#include <commctrl.h>

namespace {

// Where the frame goes along one axis: the source offset, destination offset and extent.
struct AxisPlacement
{
    int source;
    int dest;
    int extent;
};

AxisPlacement CentreOnAxis(int client, int frame)
{
    if (client <= frame)
        return {(frame - client) / 2, 0, client};
    return {0, (client - frame) / 2, frame};
}

} // namespace

AnimatePlayback::AnimatePlayback(AnimateBackground& background)
    : m_background(background), m_hControl(nullptr), m_id(0), m_style(0), m_thread(nullptr), m_joining(0),
      m_stopEvent(CreateEventA(nullptr, FALSE, FALSE, nullptr)), m_playing(false), m_repeat(-1), m_loops(0),
      m_first(0), m_last(-1), m_current(0)
{
}

AnimatePlayback::~AnimatePlayback()
{
    StopThread(false);
    JoinThread();
    if (m_stopEvent != nullptr)
        CloseHandle(m_stopEvent);
    CloseFile();
}

void AnimatePlayback::Attach(HWND hControl)
{
    m_hControl = hControl;
    m_style = static_cast<DWORD>(GetWindowLongPtrA(hControl, GWL_STYLE));
    m_id = static_cast<int>(GetWindowLongPtrA(hControl, GWLP_ID));
}

LRESULT AnimatePlayback::Open(WPARAM instance, LPARAM source)
{
    if (m_joining > 0)
        return 0;  // sent while a stop waits for its thread: the file is still in use
    // A new file never opens under a thread that still draws the old one.
    StopThread(true);
    CloseFile();
    if (source == 0)
        return 1;

    HMODULE module = reinterpret_cast<HMODULE>(instance);
    if (module == nullptr)
        module = reinterpret_cast<HMODULE>(GetWindowLongPtrA(m_hControl, GWLP_HINSTANCE));
    const char* name = reinterpret_cast<const char*>(source);
    bool opened = !IS_INTRESOURCE(name) && m_player.Open(name);
    if (!opened)
    {
        if (IS_INTRESOURCE(name))
            name = MAKEINTRESOURCEA(LOWORD(source));
        if (!m_tempCopy.Make(module, name))
            return 0;
        // The reader keeps the file open: the copy goes once the file is closed.
        opened = m_player.Open(m_tempCopy.Path().c_str()) != FALSE;
        if (!opened)
            m_tempCopy.Remove();
    }
    if (!opened)
        return 0;

    m_last = -1;
    m_repeat = -1;
    m_first = 0;
    m_current = 0;
    if ((m_style & ACS_CENTER) == 0)
    {
        SetWindowPos(m_hControl, nullptr, 0, 0, m_player.FrameWidth(), m_player.FrameHeight(),
                     SWP_NOMOVE | SWP_NOZORDER);
    }
    if ((m_style & ACS_AUTOPLAY) != 0)
        StartThread();
    return 1;
}

LRESULT AnimatePlayback::Play(WPARAM repeat, LPARAM range)
{
    if (m_joining > 0)
        return 0;  // sent while a stop waits for its thread: no thread starts under it
    StopThread(true);
    m_repeat = static_cast<int>(repeat);
    const short from = static_cast<short>(LOWORD(range));
    const short to = static_cast<short>(HIWORD(range));
    m_first = from < 0 ? 0 : from;
    const LONG length = m_player.GetLength();
    m_last = to >= length ? static_cast<short>(length - 1) : to;
    m_current = m_first;
    StartThread();
    return 1;
}

LRESULT AnimatePlayback::Stop()
{
    StopThread(true);
    return 1;
}

bool AnimatePlayback::PaintIfStill()
{
    if (m_playing)
        return false;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hControl, &paint);
    PaintFrame(dc, m_current);
    EndPaint(m_hControl, &paint);
    return true;
}

void AnimatePlayback::OnDestroy()
{
    StopThread(true);
    JoinThread();  // a stop under way may still wait for its thread: the file is closed after it
    CloseFile();
}

void AnimatePlayback::PaintFrame(HDC dc, int frame)
{
    RECT client;
    GetClientRect(m_hControl, &client);
    const int width = m_player.FrameWidth();
    const int height = m_player.FrameHeight();
    if (width <= 0 || height <= 0 || client.right <= 0 || client.bottom <= 0)
        return;

    SkinMemDC frameDc(dc, width, height);
    m_player.DrawFrame(frameDc.GetDC(), frame);

    AxisPlacement x = {0, 0, width};
    AxisPlacement y = {0, 0, height};
    if ((m_style & ACS_CENTER) != 0)
    {
        x = CentreOnAxis(client.right, width);
        y = CentreOnAxis(client.bottom, height);
    }

    const bool transparent = (m_style & ACS_TRANSPARENT) != 0;
    SkinMemDC canvas(dc, client.right, client.bottom);
    m_background.PaintBackground(canvas.GetDC(), client, transparent);
    if (transparent)
    {
        const COLORREF key = GetPixel(frameDc.GetDC(), 0, 0);
        TransparentStretchBlt(canvas.GetDC(), x.dest, y.dest, x.extent, y.extent, frameDc.GetDC(), x.source,
                              y.source, x.extent, y.extent, key);
    }
    else
    {
        BitBlt(canvas.GetDC(), x.dest, y.dest, x.extent, y.extent, frameDc.GetDC(), x.source, y.source, SRCCOPY);
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, canvas.GetDC(), 0, 0, SRCCOPY);
}

DWORD WINAPI AnimatePlayback::ThreadProc(void* parameter)
{
    static_cast<AnimatePlayback*>(parameter)->Run();
    return 0;
}

void AnimatePlayback::Run()
{
    const DWORD interval = m_player.GetFrameInterval();
    while (WaitForSingleObject(m_stopEvent, interval) != WAIT_OBJECT_0)
    {
        HDC dc = GetDC(m_hControl);
        if (dc != nullptr)
        {
            PaintFrame(dc, m_current);
            ReleaseDC(m_hControl, dc);
        }
        if (!Advance())
        {
            m_playing = false;
            return;
        }
    }
}

bool AnimatePlayback::Advance()
{
    const int last = m_last == -1 ? m_player.GetLength() - 1 : m_last;
    if (++m_current <= last)
        return true;
    if (m_repeat != -1 && ++m_loops >= m_repeat)
    {
        m_current = last;
        return false;
    }
    m_current = m_first;
    return true;
}

void AnimatePlayback::StartThread()
{
    if (m_playing)
        return;
    JoinThread();  // a thread that ended at its repeat count
    ResetEvent(m_stopEvent);
    m_loops = 0;
    m_playing = true;
    m_thread = CreateThread(nullptr, 0, &ThreadProc, this, 0, nullptr);
    if (m_thread == nullptr)
    {
        m_playing = false;
        return;
    }
    Notify(ACN_START);
}

void AnimatePlayback::StopThread(bool notify)
{
    if (!m_playing)
        return;
    m_playing = false;
    SetEvent(m_stopEvent);
    // Waits for the thread's end, however long it takes, rather than giving up after a second: a
    // thread still drawing a frame (its owner's background may be slow to come, from another
    // thread) would go on using the file that Open and WM_DESTROY close right after the stop, and
    // this object once the handler is deleted.
    JoinThread();
    if (notify)
        Notify(ACN_STOP);
}

void AnimatePlayback::JoinThread()
{
    if (m_thread == nullptr)
        return;
    // The thread may be sending to a window of this thread (the background owner's painting):
    // such messages are answered while waiting, or the two threads would wait on each other.
    // Play and open requests among them are refused meanwhile, so the thread waited for stays
    // the one that was stopped; the outermost wait closes its handle.
    const HANDLE thread = m_thread;
    ++m_joining;
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1)
    {
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    if (--m_joining == 0)
    {
        CloseHandle(thread);
        m_thread = nullptr;
    }
}

void AnimatePlayback::CloseFile()
{
    m_player.Close();
    m_tempCopy.Remove();
}

void AnimatePlayback::Notify(WORD code)
{
    SendMessageA(GetParent(m_hControl), WM_COMMAND, MAKEWPARAM(m_id, code), reinterpret_cast<LPARAM>(m_hControl));
}
