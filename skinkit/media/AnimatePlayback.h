// The animation control's playback, as the skinned animation handler runs it: the control's
// open, play and stop messages, a playing thread that draws the frames over a background the
// handler paints, and the frame's placement in the control.
#pragma once

#include "media/AviPlayer.h"
#include "media/AviTempCopy.h"

#include <windows.h>

#include <atomic>

// What the playback needs of the handler that drives it.
class AnimateBackground
{
public:
    virtual ~AnimateBackground() = default;
    // Fills `dc` (a memory DC of the client's size) with what lies under the frames: with
    // ACS_TRANSPARENT the background owner's painting, else the control's own background.
    virtual void PaintBackground(HDC dc, const RECT& client, bool transparent) = 0;
};

class AnimatePlayback
{
public:
    explicit AnimatePlayback(AnimateBackground& background);
    // Stops a playing thread (without telling the parent) and closes the file.
    ~AnimatePlayback();
    AnimatePlayback(const AnimatePlayback&) = delete;
    AnimatePlayback& operator=(const AnimatePlayback&) = delete;

    // Video for Windows is there.
    bool IsUsable() const { return m_player.IsUsable(); }
    // Records the control, its style and its id.
    void Attach(HWND hControl);

    // ACM_OPEN: wParam the module (0: the window's own), lParam a path, a resource name or id, or
    // 0 to close. 1 on success; 0 as well when sent while a stop waits for the playing thread.
    LRESULT Open(WPARAM instance, LPARAM source);
    // ACM_PLAY: wParam the repeat count (-1: for ever), lParam MAKELONG(from, to). 1; 0 (refused)
    // when sent while a stop waits for the playing thread.
    LRESULT Play(WPARAM repeat, LPARAM range);
    // ACM_STOP: stops a playing thread and tells the parent. 1.
    LRESULT Stop();
    // WM_PAINT when not playing: paints the current frame; false while playing (the caller's
    // default processing then paints).
    bool PaintIfStill();
    // WM_DESTROY: stops, waits for the thread (also one that a stop under way waits for) and
    // closes the file.
    void OnDestroy();

    // Draws the frame over the background into `dc`, placed as the control's style says.
    void PaintFrame(HDC dc, int frame);

    bool IsPlaying() const { return m_playing; }
    int CurrentFrame() const { return m_current; }
    int FirstFrame() const { return m_first; }
    int LastFrame() const { return m_last; }
    int RepeatCount() const { return m_repeat; }
    const AviPlayer& Player() const { return m_player; }

private:
    static DWORD WINAPI ThreadProc(void* parameter);
    void Run();
    // One frame further; false when the repeat count is used up.
    bool Advance();
    void StartThread();
    // Stops the thread; with `notify` the parent gets ACN_STOP.
    void StopThread(bool notify);
    // Waits for the thread's end, answering what other threads send meanwhile, and closes its
    // handle (unless a wait further out does so).
    void JoinThread();
    void CloseFile();
    void Notify(WORD code);

    AnimateBackground& m_background;
    HWND m_hControl;
    int m_id;
    DWORD m_style;
    HANDLE m_thread;
    int m_joining;  // waits for the thread under way on the window's thread (nested by sent messages)
    HANDLE m_stopEvent;
    std::atomic<bool> m_playing;
    int m_repeat;
    int m_loops;
    short m_first;
    short m_last;
    std::atomic<int> m_current;
    AviPlayer m_player;
    AviTempCopy m_tempCopy;  // the resource's copy, removed once the file is closed
};
