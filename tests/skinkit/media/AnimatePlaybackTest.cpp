// The animation control's playback on a real child window of a host: frames from a resource
// and from files, placement, the start and stop notifications, the repeat count, stopping while
// the playing thread waits on the host, opening while playing, destruction while playing, and
// no temporary copy or thread handle left behind.
#include "media/AnimatePlayback.h"

#include "AnimateTestIds.h"
#include "controls/SkinCtrlMessages.h"
#include "harness/AviWriter.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"

#include "HandleCount.h"
#include "TempDir.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <set>
#include <string>

using skintest::AviClip;
using skintest::AviFrameFormat;
using skintest::HostWindow;
using skintest::PumpFor;
using skintest::WindowPixel;
using skintest::TempVkFiles;
using skintest::Describe;

namespace {

const COLORREF kRed = RGB(0xC0, 0x20, 0x10);
const COLORREF kBlue = RGB(0x18, 0x28, 0xE0);
const COLORREF kStill = RGB(0x70, 0x70, 0x70);  // the control's own background in these tests
const int kId = 77;

// A window whose messages drive a playback as the skinned animation handler does.
class AnimateWindow : public AnimateBackground
{
public:
    AnimateWindow(HWND parent, DWORD style, int width, int height) : playback(*this)
    {
        static const ATOM atom = Register();
        (void)atom;
        hWnd = CreateWindowExA(0, "SkinkitAnimateTest", "", WS_CHILD | WS_VISIBLE | style, 10, 10, width, height,
                               parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kId)), GetModuleHandleA(nullptr),
                               this);
        playback.Attach(hWnd);
    }
    ~AnimateWindow() override
    {
        if (IsWindow(hWnd))
            DestroyWindow(hWnd);
    }

    void PaintBackground(HDC dc, const RECT& client, bool transparent) override
    {
        if (transparent)
        {
            SendMessageA(GetParent(hWnd), WM_SKIN_PAINTBACKGROUND, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(hWnd));
            return;
        }
        HBRUSH brush = CreateSolidBrush(kStill);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
    }

    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) { return SendMessageA(hWnd, message, wParam, lParam); }
    // Pumps until the playing thread has ended by itself; false after `limit` ms.
    bool WaitForEnd(DWORD limit)
    {
        const DWORD start = GetTickCount();
        while (playback.IsPlaying())
        {
            if (GetTickCount() - start > limit)
                return false;
            PumpFor(10);
        }
        return true;
    }

    HWND hWnd;
    AnimatePlayback playback;

private:
    static ATOM Register()
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = &Proc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = "SkinkitAnimateTest";
        return RegisterClassA(&windowClass);
    }
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE)
            SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(
                                                       reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        auto* self = reinterpret_cast<AnimateWindow*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
        if (self != nullptr && self->hWnd == hWnd)
        {
            switch (message)
            {
            case ACM_OPENA:
                return self->playback.Open(wParam, lParam);
            case ACM_PLAY:
                return self->playback.Play(wParam, lParam);
            case ACM_STOP:
                return self->playback.Stop();
            case WM_PAINT:
                if (self->playback.PaintIfStill())
                    return 0;
                break;
            case WM_DESTROY:
                self->playback.OnDestroy();
                break;
            default:
                break;
            }
        }
        return DefWindowProcA(hWnd, message, wParam, lParam);
    }
};

LPARAM ClipResource()
{
    return reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(ANIMATE_TEST_CLIP));
}

AviClip ResourceClip()
{
    return AviClip{AviFrameFormat::Palette8, 4, 2, 10, 1, {kRed, kBlue}};
}

// The notification codes the host received from the control, in order.
std::vector<WORD> Notifications(const HostWindow& host)
{
    std::vector<WORD> codes;
    for (const auto& message : host.Of(WM_COMMAND))
    {
        if (LOWORD(message.wParam) == kId)
            codes.push_back(HIWORD(message.wParam));
    }
    return codes;
}

TEST(AnimateClip, TheResourceIsTheWritersClipByteForByte)
{
    HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(ANIMATE_TEST_CLIP), "AVI");
    ASSERT_NE(nullptr, resource);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, resource)));
    const std::vector<BYTE> written = skintest::BuildAvi(ResourceClip());
    ASSERT_EQ(written.size(), SizeofResource(nullptr, resource));
    for (size_t i = 0; i < written.size(); ++i)
        ASSERT_EQ(written[i], bytes[i]) << "byte " << i;
}

TEST(AnimatePlayback, OpensAResourceShowsFrameZeroAndTakesTheVideosSize)
{
    HostWindow host(40, 40, 200, 150);
    AnimateWindow control(host.Handle(), 0, 60, 40);
    ASSERT_TRUE(control.playback.IsUsable());
    const std::set<std::string> before = TempVkFiles();

    ASSERT_EQ(1, control.Send(ACM_OPENA, 0, ClipResource()));
    RECT client;
    GetClientRect(control.hWnd, &client);
    EXPECT_EQ(4, client.right);
    EXPECT_EQ(2, client.bottom);
    RedrawWindow(control.hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kRed, WindowPixel(control.hWnd, 2, 1));
    EXPECT_EQ(0, control.playback.CurrentFrame());
    EXPECT_EQ(-1, control.playback.LastFrame());
    EXPECT_EQ(-1, control.playback.RepeatCount());
    EXPECT_TRUE(Notifications(host).empty()) << "opening without ACS_AUTOPLAY sends nothing";

    ASSERT_EQ(1, control.Send(ACM_OPENA, 0, 0)) << "lParam 0 closes";
    EXPECT_FALSE(control.playback.Player().IsOpen());
    EXPECT_EQ(before, TempVkFiles()) << "left behind: " << Describe(TempVkFiles());
}

// The copy of a resource keeps the placeholder file that reserved its unique name beside it for as
// long as it is played, so that no other caller is handed the same name; both go with the file.
TEST(AnimatePlayback, TheCopysNameStaysReservedWhileItIsPlayed)
{
    HostWindow host(40, 40, 200, 150);
    AnimateWindow control(host.Handle(), 0, 60, 40);
    const std::set<std::string> before = TempVkFiles();
    ASSERT_EQ(1, control.Send(ACM_OPENA, 0, ClipResource()));
    std::set<std::string> made;
    for (const std::string& name : TempVkFiles())
        if (before.count(name) == 0)
            made.insert(name);
    ASSERT_EQ(2u, made.size()) << "made: " << Describe(made);
    const std::string placeholder = *made.begin();
    EXPECT_EQ(placeholder + ".AVI", *made.rbegin()) << "the copy lies beside its placeholder";
    ASSERT_EQ(1, control.Send(ACM_OPENA, 0, 0));
    EXPECT_EQ(before, TempVkFiles()) << "left behind: " << Describe(TempVkFiles());
}

TEST(AnimatePlayback, CentredFramesKeepTheControlsSize)
{
    HostWindow host(40, 40, 200, 150);
    AnimateWindow control(host.Handle(), ACS_CENTER, 40, 30);
    ASSERT_EQ(1, control.Send(ACM_OPENA, 0, ClipResource()));
    RECT client;
    GetClientRect(control.hWnd, &client);
    EXPECT_EQ(40, client.right);
    EXPECT_EQ(30, client.bottom);
    RedrawWindow(control.hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The 4 x 2 frame sits at (18, 14) .. (21, 15).
    const POINT probes[] = {{18, 14}, {21, 15}, {17, 14}, {22, 15}, {18, 13}, {21, 16}, {0, 0}, {39, 29}};
    const COLORREF expected[] = {kRed, kRed, kStill, kStill, kStill, kStill, kStill, kStill};
    for (size_t i = 0; i < sizeof(probes) / sizeof(probes[0]); ++i)
    {
        EXPECT_EQ(expected[i], WindowPixel(control.hWnd, probes[i].x, probes[i].y))
            << "at (" << probes[i].x << ", " << probes[i].y << ")";
    }
}

TEST(AnimatePlayback, OpeningFailsForMissingResourcesAndForFilesThatAreNoVideo)
{
    testsupport::TempDir folder;
    HostWindow host(40, 40, 200, 150);
    AnimateWindow control(host.Handle(), 0, 60, 40);
    const std::set<std::string> before = TempVkFiles();
    EXPECT_EQ(0, control.Send(ACM_OPENA, 0, reinterpret_cast<LPARAM>("NOSUCHCLIP")));
    EXPECT_EQ(0, control.Send(ACM_OPENA, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(4722))));
    const std::string text = folder.file("text.avi");
    FILE* file = std::fopen(text.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fputs("no movie", file);
    std::fclose(file);
    EXPECT_EQ(0, control.Send(ACM_OPENA, 0, reinterpret_cast<LPARAM>(text.c_str())));
    EXPECT_EQ(before, TempVkFiles()) << "left behind: " << Describe(TempVkFiles());

    const std::string path = folder.file("clip.avi");
    ASSERT_TRUE(skintest::WriteAvi(path, AviClip{AviFrameFormat::Rgb24, 8, 6, 10, 1, {kBlue, kRed}}));
    EXPECT_EQ(1, control.Send(ACM_OPENA, 0, reinterpret_cast<LPARAM>(path.c_str())));
    RedrawWindow(control.hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kBlue, WindowPixel(control.hWnd, 4, 3));
}

TEST(AnimatePlayback, PlayingOnceStartsAndEndsOnTheLastFrameWithoutAStop)
{
    HostWindow host(40, 40, 200, 150);
    AnimateWindow control(host.Handle(), 0, 60, 40);
    ASSERT_EQ(1, control.Send(ACM_OPENA, 0, ClipResource()));
    EXPECT_EQ(1, control.Send(ACM_STOP, 0, 0));
    EXPECT_TRUE(Notifications(host).empty()) << "a stop while nothing plays sends nothing";

    ASSERT_EQ(1, control.Send(ACM_PLAY, 1, MAKELONG(-5, 100)));
    EXPECT_EQ(0, control.playback.FirstFrame()) << "a negative start plays from frame 0";
    EXPECT_EQ(1, control.playback.LastFrame()) << "an end beyond the stream is its last frame";
    EXPECT_EQ(std::vector<WORD>{ACN_START}, Notifications(host));
    const auto commands = host.Of(WM_COMMAND);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(reinterpret_cast<LPARAM>(control.hWnd), commands[0].lParam);

    ASSERT_TRUE(control.WaitForEnd(3000)) << "a repeat count of 1 plays once";
    EXPECT_EQ(1, control.playback.CurrentFrame());
    EXPECT_EQ(kBlue, WindowPixel(control.hWnd, 2, 1));
    EXPECT_EQ(std::vector<WORD>{ACN_START}, Notifications(host)) << "no ACN_STOP at the end of the count";
}

TEST(AnimatePlayback, ThreadsThatEndedByThemselvesLeaveNoHandles)
{
    HostWindow host(40, 40, 200, 150);
    AnimateWindow control(host.Handle(), 0, 60, 40);
    ASSERT_EQ(1, control.Send(ACM_OPENA, 0, ClipResource()));
    testsupport::TakeFirstUseHandles();
    ASSERT_EQ(1, control.Send(ACM_PLAY, 1, MAKELONG(0, -1)));
    ASSERT_TRUE(control.WaitForEnd(3000));
    const DWORD afterOne = testsupport::CountOpenHandles();
    for (int run = 0; run < 3; ++run)
    {
        ASSERT_EQ(1, control.Send(ACM_PLAY, 1, MAKELONG(0, -1)));
        ASSERT_TRUE(control.WaitForEnd(3000));
    }
    EXPECT_EQ(afterOne, testsupport::CountOpenHandles());
}

TEST(AnimatePlayback, StopAnswersTheHostWhileTheThreadWaitsOnIt)
{
    testsupport::TempDir folder;
    const std::string path = folder.file("fast.avi");
    ASSERT_TRUE(skintest::WriteAvi(path, AviClip{AviFrameFormat::Rgb24, 8, 6, 1000, 1, {kRed, kBlue}}));
    HostWindow host(40, 40, 200, 150);
    AnimateWindow control(host.Handle(), ACS_TRANSPARENT, 60, 40);
    ASSERT_EQ(1, control.Send(ACM_OPENA, 0, reinterpret_cast<LPARAM>(path.c_str())));
    ASSERT_EQ(1, control.Send(ACM_PLAY, static_cast<WPARAM>(-1), MAKELONG(0, -1)));
    // Not pumping: the thread's first frame waits for the host to paint the background.
    Sleep(100);
    const int requestsBefore = host.BackgroundRequests();
    const DWORD start = GetTickCount();
    EXPECT_EQ(1, control.Send(ACM_STOP, 0, 0));
    const DWORD took = GetTickCount() - start;
    EXPECT_LT(took, 500u) << "the stop waited for a thread that was waiting for it";
    EXPECT_GT(host.BackgroundRequests(), requestsBefore) << "the thread's request was answered during the stop";
    EXPECT_FALSE(control.playback.IsPlaying());
    EXPECT_EQ((std::vector<WORD>{ACN_START, ACN_STOP}), Notifications(host));
    // Transparent: the frame's own colour (its top-left pixel) lets the background through.
    RedrawWindow(control.hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const COLORREF background = HostWindow::kBackground;
    EXPECT_EQ(background, WindowPixel(control.hWnd, 4, 3));
}

// Guards a call that must return: when it has not after `limit` ms, the call is marked as hung
// and a stop is sent to the control from this thread (answered by the hung call's wait, it ends
// the thread that wait is stuck on); when even that does not free it, the program ends with an
// error, so that a hang fails the test run instead of holding it until its time-out.
class HangWatchdog
{
public:
    HangWatchdog(HWND control, DWORD limit)
        : m_control(control), m_limit(limit), m_done(CreateEventA(nullptr, TRUE, FALSE, nullptr)), m_hung(false),
          m_thread(CreateThread(nullptr, 0, &Run, this, 0, nullptr))
    {
    }
    ~HangWatchdog()
    {
        Finished();
        WaitForSingleObject(m_thread, INFINITE);
        CloseHandle(m_thread);
        CloseHandle(m_done);
    }
    void Finished() { SetEvent(m_done); }
    bool Hung() const { return m_hung; }

private:
    static DWORD WINAPI Run(void* parameter)
    {
        auto* self = static_cast<HangWatchdog*>(parameter);
        if (WaitForSingleObject(self->m_done, self->m_limit) == WAIT_OBJECT_0)
            return 0;
        self->m_hung = true;
        DWORD_PTR unused = 0;
        SendMessageTimeoutA(self->m_control, ACM_STOP, 0, 0, SMTO_NORMAL, 5000, &unused);
        if (WaitForSingleObject(self->m_done, 5000) != WAIT_OBJECT_0)
        {
            std::fprintf(stderr, "HangWatchdog: the guarded call still hangs; ending the test program\n");
            std::fflush(stderr);
            TerminateProcess(GetCurrentProcess(), 3);
        }
        return 0;
    }

    HWND m_control;
    DWORD m_limit;
    HANDLE m_done;
    std::atomic<bool> m_hung;
    HANDLE m_thread;
};

// Sends one message to a window from a thread of its own, which tells when it is about to send.
class SendingThread
{
public:
    SendingThread(HWND target, UINT message, WPARAM wParam, LPARAM lParam)
        : m_target(target), m_message(message), m_wParam(wParam), m_lParam(lParam), m_result(-1),
          m_sending(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
          m_thread(CreateThread(nullptr, 0, &Run, this, 0, nullptr))
    {
    }
    ~SendingThread()
    {
        // The message may still wait to be answered by this thread's window.
        while (WaitForSingleObject(m_thread, 0) == WAIT_TIMEOUT)
            PumpFor(10);
        CloseHandle(m_thread);
        CloseHandle(m_sending);
    }
    // Returns once the thread is sending (its message then waits in this thread's queue).
    void WaitUntilSending()
    {
        WaitForSingleObject(m_sending, INFINITE);
        Sleep(50);
    }
    // The answer, once the thread has ended.
    LRESULT Result()
    {
        while (WaitForSingleObject(m_thread, 0) == WAIT_TIMEOUT)
            PumpFor(10);
        return m_result;
    }

private:
    static DWORD WINAPI Run(void* parameter)
    {
        auto* self = static_cast<SendingThread*>(parameter);
        SetEvent(self->m_sending);
        self->m_result = SendMessageA(self->m_target, self->m_message, self->m_wParam, self->m_lParam);
        return 0;
    }

    HWND m_target;
    UINT m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
    LRESULT m_result;
    HANDLE m_sending;
    HANDLE m_thread;
};

// A stop answers what other threads send while it waits for the playing thread. A play or an
// open sent then is refused: it would start a thread (or close the file) under the stop, which
// must wait for the thread it stopped and no other.
TEST(AnimatePlayback, PlayAndOpenSentFromAnotherThreadDuringAStopAreRefused)
{
    testsupport::TempDir folder;
    const std::string path = folder.file("fast.avi");
    ASSERT_TRUE(skintest::WriteAvi(path, AviClip{AviFrameFormat::Rgb24, 8, 6, 1000, 1, {kRed, kBlue}}));
    const std::string other = folder.file("other.avi");
    ASSERT_TRUE(skintest::WriteAvi(other, AviClip{AviFrameFormat::Rgb24, 16, 12, 1000, 1, {kBlue, kRed}}));
    const struct
    {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } requests[] = {
        {"ACM_PLAY", ACM_PLAY, static_cast<WPARAM>(-1), MAKELONG(0, -1)},
        {"ACM_OPEN", ACM_OPENA, 0, reinterpret_cast<LPARAM>(other.c_str())},
    };
    for (const auto& request : requests)
    {
        HostWindow host(40, 40, 200, 150);
        AnimateWindow control(host.Handle(), ACS_TRANSPARENT | ACS_CENTER, 60, 40);
        ASSERT_EQ(1, control.Send(ACM_OPENA, 0, reinterpret_cast<LPARAM>(path.c_str()))) << request.what;
        // Sent before the play, the request is answered first when the stop waits, while the
        // playing thread still waits for the host to paint its first frame's background.
        SendingThread sender(control.hWnd, request.message, request.wParam, request.lParam);
        sender.WaitUntilSending();
        ASSERT_EQ(1, control.Send(ACM_PLAY, static_cast<WPARAM>(-1), MAKELONG(0, -1))) << request.what;
        Sleep(100);

        HangWatchdog watchdog(control.hWnd, 3000);
        const DWORD start = GetTickCount();
        EXPECT_EQ(1, control.Send(ACM_STOP, 0, 0)) << request.what;
        const DWORD took = GetTickCount() - start;
        watchdog.Finished();
        EXPECT_FALSE(watchdog.Hung()) << request.what << ": the stop waited on a thread started under it";
        EXPECT_LT(took, 1000u) << request.what;
        EXPECT_EQ(0, sender.Result()) << request.what << " during the stop was not refused";
        EXPECT_FALSE(control.playback.IsPlaying()) << request.what;
        EXPECT_EQ(8, control.playback.Player().FrameWidth()) << request.what << ": the first file stays open";
        EXPECT_EQ((std::vector<WORD>{ACN_START, ACN_STOP}), Notifications(host)) << request.what;

        // Once the stop is over, the same requests are served again.
        ASSERT_EQ(1, control.Send(ACM_PLAY, static_cast<WPARAM>(-1), MAKELONG(0, -1))) << request.what;
        EXPECT_TRUE(control.playback.IsPlaying()) << request.what;
        PumpFor(20);
        EXPECT_EQ(1, control.Send(ACM_STOP, 0, 0)) << request.what;
    }
}

TEST(AnimatePlayback, OpeningWhilePlayingStopsFirst)
{
    testsupport::TempDir folder;
    const std::string path = folder.file("fast.avi");
    ASSERT_TRUE(skintest::WriteAvi(path, AviClip{AviFrameFormat::Rle8, 8, 6, 200, 1, {kRed, kBlue}}));
    HostWindow host(40, 40, 200, 150);
    AnimateWindow control(host.Handle(), ACS_AUTOPLAY, 60, 40);
    ASSERT_EQ(1, control.Send(ACM_OPENA, 0, reinterpret_cast<LPARAM>(path.c_str())));
    EXPECT_TRUE(control.playback.IsPlaying()) << "ACS_AUTOPLAY plays on open";
    PumpFor(50);
    for (int round = 0; round < 5; ++round)
    {
        ASSERT_EQ(1, control.Send(ACM_OPENA, 0, ClipResource()));
        EXPECT_TRUE(control.playback.IsPlaying());
        PumpFor(20);
    }
    std::vector<WORD> expected;
    for (int round = 0; round < 6; ++round)
    {
        expected.push_back(ACN_START);
        if (round < 5)
            expected.push_back(ACN_STOP);
    }
    EXPECT_EQ(expected, Notifications(host)) << "each open stopped the thread before it";
}

TEST(AnimatePlayback, DestroyingThePlayingWindowIsSafeAndLeavesNoCopy)
{
    const std::set<std::string> before = TempVkFiles();
    HostWindow host(40, 40, 200, 150);
    {
        AnimateWindow control(host.Handle(), ACS_TRANSPARENT, 60, 40);
        ASSERT_EQ(1, control.Send(ACM_OPENA, 0, ClipResource()));
        EXPECT_NE(before, TempVkFiles()) << "the resource is played from a copy";
        ASSERT_EQ(1, control.Send(ACM_PLAY, static_cast<WPARAM>(-1), MAKELONG(0, -1)));
        PumpFor(250);
        EXPECT_TRUE(DestroyWindow(control.hWnd));
        EXPECT_FALSE(control.playback.IsPlaying());
        PumpFor(100);
    }
    EXPECT_EQ(before, TempVkFiles()) << "left behind: " << Describe(TempVkFiles());
    EXPECT_EQ((std::vector<WORD>{ACN_START, ACN_STOP}), Notifications(host));
}

} // namespace
