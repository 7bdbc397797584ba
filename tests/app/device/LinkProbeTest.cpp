// The look at a failed TCP link: refused, silent and accepting peers on loopback.
#include "app/device/CVARDOLinkProbe.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {

using Outcome = CVARDOLinkProbe::Outcome;

// A loopback listener with a queue of `backlog`; `filled` connections wait in it, never taken.
class Listener {
public:
    Listener(int backlog, int filled) {
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        listen(socket_, backlog);
        socklen_t length = sizeof(address);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        for (int index = 0; index < filled; ++index) {
            queued.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
            connect(queued.back(), reinterpret_cast<sockaddr*>(&address), sizeof(address));
        }
    }
    ~Listener() {
        for (int waiting : queued)
            close(waiting);
        if (socket_ >= 0)
            close(socket_);
    }
    int Port() const { return ntohs(address.sin_port); }
    void Close() {
        close(socket_);
        socket_ = -1;
    }

private:
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    std::vector<int> queued;
};

TEST(LinkProbe, TellsARefusalASilentPeerAndAnAcceptingOneApart) {
    Listener accepting(4, 0);
    EXPECT_EQ(CVARDOLinkProbe::Probe("127.0.0.1", accepting.Port(), 2000), Outcome::Accepted);
    EXPECT_EQ(CVARDOLinkProbe::Probe("localhost", accepting.Port(), 2000), Outcome::Accepted);

    Listener gone(4, 0);
    const int port = gone.Port();
    gone.Close();
    EXPECT_EQ(CVARDOLinkProbe::Probe("127.0.0.1", port, 2000), Outcome::Refused);

    // A full queue drops the call without a word, as a unit that is not there does.
    Listener full(0, 2);
    EXPECT_EQ(CVARDOLinkProbe::Probe("127.0.0.1", full.Port(), 300), Outcome::NoAnswer);

    EXPECT_EQ(CVARDOLinkProbe::Probe("no-such-host.invalid", 2083, 300), Outcome::NoAnswer);
}

} // namespace
