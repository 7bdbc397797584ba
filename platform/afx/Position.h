// POSITION: an opaque place in a list or map, as the class library's iterations hand it out.
#pragma once

#include <cstdint>

struct AfxPosition;
using POSITION = AfxPosition*;

// The place before the first element of a non-empty map.
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(static_cast<std::intptr_t>(-1)))
