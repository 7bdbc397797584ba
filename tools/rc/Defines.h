// The names a script's numbers may be given as: `#define NAME value` from the script and the
// headers it includes, with values that are numbers or expressions of other names.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace rc {

class Defines {
public:
    void Add(const std::string& name, const std::string& value) { m_values[name] = value; }
    // Reads the #define lines of a header; false when it cannot be read.
    bool ReadHeader(const std::string& path);
    // A number ("12", "0x1F", "12u", "12L") or a name, or an expression of them with |, +, -,
    // ~, NOT (for styles: removes the bits) and parentheses.
    std::optional<unsigned long> Value(const std::string& expression) const;

private:
    std::map<std::string, std::string> m_values;
};

} // namespace rc
