// The socket library's start-up answers the version a caller asked for when Winsock has it, so
// that a caller checking for its own version finds it; any other request gets the highest.
#include "win/WinSock.h"

#include <gtest/gtest.h>

namespace {

TEST(WinSockStartup, AnswersTheRequestedVersionWhenWinsockHasIt) {
    struct Case {
        WORD requested;
        WORD answered;
    };
    const Case cases[] = {
        {MAKEWORD(1, 0), MAKEWORD(1, 0)}, {MAKEWORD(1, 1), MAKEWORD(1, 1)}, {MAKEWORD(2, 0), MAKEWORD(2, 0)},
        {MAKEWORD(2, 1), MAKEWORD(2, 1)}, {MAKEWORD(2, 2), MAKEWORD(2, 2)}, {MAKEWORD(1, 2), MAKEWORD(2, 2)},
        {MAKEWORD(3, 0), MAKEWORD(2, 2)},
    };
    for (const Case& c : cases) {
        WSADATA data{};
        ASSERT_EQ(WSAStartup(c.requested, &data), 0);
        EXPECT_EQ(data.wVersion, c.answered) << std::hex << c.requested;
        EXPECT_EQ(data.wHighVersion, MAKEWORD(2, 2));
        EXPECT_EQ(WSACleanup(), 0);
    }
}

} // namespace
