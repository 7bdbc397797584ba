// CRC-16 with polynomial 0x1021, initial value 0, no reflection and no final XOR (the check of
// X-Modem and Y-Modem blocks), through the 256-entry table of that polynomial.
#pragma once

#include <cstddef>
#include <cstdint>

class CCRC16 {
public:
    CCRC16() = default;
    virtual ~CCRC16() = default;

    std::uint16_t Calculate(const unsigned char* data, std::size_t length) const;
};
