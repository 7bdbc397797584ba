#pragma once

#include "SimFrame.h"

#include <cstddef>
#include <cstdint>

namespace sim {

// Writes all of `bytes` to a connected stream socket, as many sends as it takes; false when the
// peer went away (no SIGPIPE is raised for it).
bool SendAll(int socket, const std::uint8_t* bytes, std::size_t count);
bool SendAll(int socket, const Bytes& bytes);

} // namespace sim
