#include "wsocket.h"

#include <gtest/gtest.h>

namespace {

// Whether WinSock is started in this process: a socket can be made.
bool SocketsWork()
{
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) return WSAGetLastError() != WSANOTINITIALISED;
    closesocket(s);
    return true;
}

} // namespace

TEST(SocketStartup, HoldsWinSockStartedWhileItLives)
{
    ASSERT_FALSE(SocketsWork()) << "nothing else in the test program starts WinSock";
    {
        _chSocketStartup startup;
        ASSERT_TRUE(startup.IsStarted());
        EXPECT_TRUE(SocketsWork());
    }
    EXPECT_FALSE(SocketsWork()) << "cleaned up";
}
