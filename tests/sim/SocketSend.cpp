/*
 * Repeats send until the whole buffer is handed over, since a stream socket may take only part of
 * it; a count of zero succeeds without sending.
 */
#include "SocketSend.h"

#include <sys/socket.h>

namespace sim {

bool SendAll(int socket, const std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t sent = ::send(socket, bytes, count, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes += sent;
        count -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool SendAll(int socket, const Bytes& bytes) {
    return SendAll(socket, bytes.data(), bytes.size());
}

} // namespace sim
