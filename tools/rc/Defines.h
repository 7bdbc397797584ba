// The names a script's numbers may be given as: `#define NAME value` from the script and the
// headers it includes, with values that are numbers or expressions of other names.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace rc {

class Defines {
public:
    // A name given another value than it has already is refused (false): the compiler of the
    // code keeps the last value of a header and the script might read either, so a control or a
    // text would be looked for under a number it does not have.
    bool Add(const std::string& name, const std::string& value);
    // Reads the #define lines of a header; false when it cannot be read. A name the header
    // defines again with another value stops it with a std::runtime_error naming the line.
    bool ReadHeader(const std::string& path);
    // A number ("12", "0x1F", "12u", "12L") or a name, or an expression of them with |, +, -,
    // ~, NOT (for styles: removes the bits) and parentheses.
    std::optional<unsigned long> Value(const std::string& expression) const;

private:
    std::map<std::string, std::string> m_values;
};

} // namespace rc
