// A port description text of the port library, parsed.
#pragma once

#include <string>

namespace zuzu {

struct PortDescription {
    enum class Kind { Direct, DialOut, WaitForCalls };
    Kind kind = Kind::Direct;
    std::string number;
    std::string init;
    bool pbx = false;
    unsigned connectTimeoutMs = 0;
    unsigned com = 0;
    unsigned speed = 9600;
    int dataBits = 8;
    int parity = 0;   // NOPARITY ... SPACEPARITY
    int stopBits = 0; // ONESTOPBIT, TWOSTOPBITS
    bool rtscts = false;

    // False for a text in none of the forms, or with a control character in a field.
    static bool Parse(const std::string& text, PortDescription& out);
};

} // namespace zuzu
