// The search peer answers as a unit does: to the address and port the search came from, whatever
// port the searcher sends from, and keeps write datagrams.
#include "SearchPeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

using sim::Bytes;

// A loopback address of this process's own, so that tests side by side do not share the peer.
std::string OwnAddress() {
    const int pid = static_cast<int>(::getpid());
    return "127.4." + std::to_string(pid / 250 % 250) + "." + std::to_string(pid % 250 + 1);
}

sockaddr_in Address(const std::string& text, std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, text.c_str(), &address.sin_addr);
    return address;
}

// A searcher's socket on an ephemeral port of 127.0.0.1, without address reuse.
class Searcher {
public:
    Searcher() {
        m_socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in local = Address("127.0.0.1", 0);
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof(local));
    }
    ~Searcher() { ::close(m_socket); }
    void Send(const std::string& to, const std::string& datagram) {
        const sockaddr_in target = Address(to, sim::SearchPeer::kPort);
        ::sendto(m_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                 sizeof(target));
    }
    std::optional<Bytes> Receive(int deadlineMs) {
        pollfd waiting{m_socket, POLLIN, 0};
        if (::poll(&waiting, 1, deadlineMs) <= 0)
            return std::nullopt;
        std::uint8_t datagram[2048];
        const ssize_t received = ::recv(m_socket, datagram, sizeof(datagram), 0);
        return received < 0 ? std::nullopt : std::optional<Bytes>(Bytes(datagram, datagram + received));
    }

private:
    int m_socket = -1;
};

TEST(SearchPeer, AnswersTheSearchToItsSourcePortAndKeepsWrites) {
    const std::string address = OwnAddress();
    sim::SearchPeer peer;
    ASSERT_TRUE(peer.Start(address)) << address;
    const Bytes answer = {'a', 'n', 's', 'V', 'A', 'R', 'D', 1, 2, 3};
    peer.SetAnswers({answer});
    Searcher searcher;
    searcher.Send(address, "sfVARDO");
    EXPECT_EQ(searcher.Receive(5000), answer);
    EXPECT_EQ(peer.Searches(), 1u);

    // The peer takes datagrams in order: once the next search is answered, the write is kept.
    searcher.Send(address, "wrVARDO-record");
    searcher.Send(address, "sfVARDO");
    EXPECT_EQ(searcher.Receive(5000), answer);
    EXPECT_EQ(peer.Searches(), 2u);
    ASSERT_EQ(peer.Writes().size(), 1u);
    EXPECT_EQ(peer.Writes()[0], Bytes({'w', 'r', 'V', 'A', 'R', 'D', 'O', '-', 'r', 'e', 'c', 'o', 'r', 'd'}));
}

} // namespace
