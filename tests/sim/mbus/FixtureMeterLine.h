// An M-Bus line with three meters of the fixtures at the primary addresses 5, 7 and 9, each with
// an identification of its own ("1234000" and its address): a warm-water meter at 5, a water
// meter at 7 whose manufacturer reads "ABC", and a water meter at 9. The device simulator's
// M-Bus port is wired to SlavePath().
#pragma once

#include "MBusSlaveSimulator.h"

#include <string>

namespace mbussim {

class FixtureMeterLine : public MBusSlaveSimulator {
public:
    FixtureMeterLine();
    ~FixtureMeterLine() override;

    static constexpr int kAddresses[] = {5, 7, 9};
    static std::uint32_t IdentityAt(int primary);
    // The telegram the meter at `primary` answers; empty for another address.
    const Bytes& TelegramAt(int primary) const;
    // That telegram as the device server renders a telegram test's answer: "%02x " per byte.
    std::string HexTextAt(int primary) const;
    // The value of the first data record of that meter, as the fixture's expected decoding
    // (<name>.expected.xml) gives it; NaN when it cannot be read.
    static double FirstValueAt(int primary);

private:
    static const char* FixtureAt(int primary);

    std::vector<Bytes> m_telegrams;
};

} // namespace mbussim
