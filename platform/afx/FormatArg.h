// printf forms over typed arguments. Each argument keeps its type and width, so a CString or
// std::string given to %s prints its text, a 32-bit LONG given to %ld prints as on Windows, and a
// missing argument prints nothing instead of reading garbage. %n is never honoured.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace afx {

struct FormatArg {
    enum class Kind { Signed, Unsigned, Real, Text, Pointer };

    Kind kind = Kind::Signed;
    int bits = 32; // width of the integer the caller passed
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0.0;
    const char* s = nullptr;
    const void* p = nullptr;

    template <typename T> static FormatArg From(const T& value);
};

// Formats `format` with `count` arguments.
std::string FormatText(const char* format, const FormatArg* args, std::size_t count);

template <typename T> FormatArg FormatArg::From(const T& value) {
    FormatArg arg;
    if constexpr (std::is_enum_v<T>) {
        return From(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        arg.bits = static_cast<int>(sizeof(T) * 8);
        if constexpr (std::is_signed_v<T>) {
            arg.kind = Kind::Signed;
            arg.i = value;
        } else {
            arg.kind = Kind::Unsigned;
            arg.u = value;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        arg.kind = Kind::Real;
        arg.d = static_cast<double>(value);
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        arg.kind = Kind::Text;
        arg.s = static_cast<const char*>(value);
    } else if constexpr (std::is_convertible_v<const T&, const unsigned char*>) {
        arg.kind = Kind::Text;
        arg.s = reinterpret_cast<const char*>(static_cast<const unsigned char*>(value));
    } else if constexpr (requires { value.c_str(); } &&
                         std::is_same_v<std::remove_cvref_t<decltype(*value.c_str())>, char>) {
        arg.kind = Kind::Text;
        arg.s = value.c_str();
    } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
        arg.kind = Kind::Pointer;
        arg.p = value;
        arg.bits = static_cast<int>(sizeof(void*) * 8);
    } else {
        static_assert(!sizeof(T), "type cannot be formatted with a printf form");
    }
    return arg;
}

// Formats with the arguments' types kept; the entry point of CString::Format and its kin.
template <typename... Args> std::string FormatTyped(const char* format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatText(format, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg::From(args)...};
        return FormatText(format, list, sizeof...(Args));
    }
}

} // namespace afx
