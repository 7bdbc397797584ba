#include "afx/FormatArg.h"

#include <cstdio>
#include <cstring>
#include <limits>

namespace afx {
namespace {

// One conversion of a printf form, as read from the format text.
struct Spec {
    std::string flags;
    int width = -1;     // -1: none given
    int precision = -1; // -1: none given
    int lengthBits = 0; // 0: the argument's own width; else 8, 16, 32 or 64
    char conversion = 0;
};

// Walks the arguments in order; a missing one reads as absent.
class ArgCursor {
public:
    ArgCursor(const FormatArg* args, std::size_t count) : m_args(args), m_count(count) {}
    const FormatArg* Next() { return m_next < m_count ? &m_args[m_next++] : nullptr; }

private:
    const FormatArg* m_args;
    std::size_t m_count;
    std::size_t m_next = 0;
};

std::int64_t AsSigned(const FormatArg& arg) {
    switch (arg.kind) {
    case FormatArg::Kind::Signed:
        return arg.i;
    case FormatArg::Kind::Unsigned:
        return static_cast<std::int64_t>(arg.u);
    case FormatArg::Kind::Real:
        if (!(arg.d > static_cast<double>(std::numeric_limits<std::int64_t>::min()) &&
              arg.d < static_cast<double>(std::numeric_limits<std::int64_t>::max())))
            return arg.d > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(arg.d);
    case FormatArg::Kind::Pointer:
        return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(arg.p));
    case FormatArg::Kind::Text:
        break;
    }
    return 0;
}

double AsReal(const FormatArg& arg) {
    switch (arg.kind) {
    case FormatArg::Kind::Signed:
        return static_cast<double>(arg.i);
    case FormatArg::Kind::Unsigned:
        return static_cast<double>(arg.u);
    case FormatArg::Kind::Real:
        return arg.d;
    default:
        return 0.0;
    }
}

// The width an integer conversion works in: the form's length modifier, or else the
// argument's own width (at least int, as the default promotions give).
int EffectiveBits(const Spec& spec, const FormatArg& arg) {
    if (spec.lengthBits != 0)
        return spec.lengthBits;
    if (arg.kind == FormatArg::Kind::Signed || arg.kind == FormatArg::Kind::Unsigned)
        return arg.bits < 32 ? 32 : arg.bits;
    return 64;
}

std::int64_t SignedIn(std::uint64_t raw, int bits) {
    if (bits >= 64)
        return static_cast<std::int64_t>(raw);
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    const std::uint64_t sign = std::uint64_t{1} << (bits - 1);
    raw &= mask;
    return static_cast<std::int64_t>((raw ^ sign) - sign);
}

std::uint64_t UnsignedIn(std::uint64_t raw, int bits) {
    return bits >= 64 ? raw : raw & ((std::uint64_t{1} << bits) - 1);
}

bool IsOneOf(char c, const char* set) {
    return c != 0 && std::strchr(set, c) != nullptr;
}

// Reads a width or precision: digits, or '*' taking an int argument.
int ReadCount(const char*& p, ArgCursor& args) {
    if (*p == '*') {
        ++p;
        const FormatArg* arg = args.Next();
        return arg ? static_cast<int>(SignedIn(static_cast<std::uint64_t>(AsSigned(*arg)), 32)) : 0;
    }
    int value = 0;
    while (*p >= '0' && *p <= '9') {
        if (value < 100000)
            value = value * 10 + (*p - '0');
        ++p;
    }
    return value;
}

struct LengthModifier {
    const char* text;
    int bits;
};
// Longest first, so that "ll" wins over "l" and "I64" over "I".
constexpr LengthModifier kLengthModifiers[] = {
    {"I64", 64}, {"I32", 32}, {"hh", 8}, {"ll", 64}, {"h", 16}, {"l", 0},
    {"L", 0},    {"q", 64},   {"j", 64}, {"z", 64},  {"t", 64}, {"I", 0},
};

void ReadLength(const char*& p, Spec& spec) {
    for (const auto& modifier : kLengthModifiers) {
        const std::size_t n = std::strlen(modifier.text);
        if (std::strncmp(p, modifier.text, n) == 0) {
            spec.lengthBits = modifier.bits;
            p += n;
            return;
        }
    }
}

// Parses the conversion after '%'; false when the text ends inside it.
bool ReadSpec(const char*& p, ArgCursor& args, Spec& spec) {
    while (IsOneOf(*p, "-+ #0"))
        spec.flags += *p++;
    if ((*p >= '0' && *p <= '9') || *p == '*') {
        spec.width = ReadCount(p, args);
        if (spec.width < 0) { // a negative '*' width means left-justified
            spec.flags += '-';
            spec.width = -spec.width;
        }
    }
    if (*p == '.') {
        ++p;
        const int precision = ReadCount(p, args);
        spec.precision = precision < 0 ? -1 : precision; // a negative '*' precision counts as none
    }
    ReadLength(p, spec);
    if (*p == 0)
        return false;
    spec.conversion = *p++;
    return true;
}

std::string SpecText(const Spec& spec, const char* length, char conversion) {
    std::string text = "%" + spec.flags;
    if (spec.width >= 0)
        text += std::to_string(spec.width);
    if (spec.precision >= 0)
        text += "." + std::to_string(spec.precision);
    return text + length + conversion;
}

template <typename T> void AppendPrintf(std::string& out, const std::string& form, T value) {
    const int needed = std::snprintf(nullptr, 0, form.c_str(), value);
    if (needed <= 0)
        return;
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(needed) + 1);
    std::snprintf(&out[start], static_cast<std::size_t>(needed) + 1, form.c_str(), value);
    out.resize(start + static_cast<std::size_t>(needed));
}

void AppendConversion(std::string& out, const Spec& spec, const FormatArg& arg) {
    const char c = spec.conversion;
    if (IsOneOf(c, "di")) {
        const int bits = EffectiveBits(spec, arg);
        const auto value = SignedIn(static_cast<std::uint64_t>(AsSigned(arg)), bits);
        AppendPrintf(out, SpecText(spec, "ll", c), static_cast<long long>(value));
    } else if (IsOneOf(c, "uoxX")) {
        const int bits = EffectiveBits(spec, arg);
        const auto value = UnsignedIn(static_cast<std::uint64_t>(AsSigned(arg)), bits);
        AppendPrintf(out, SpecText(spec, "ll", c), static_cast<unsigned long long>(value));
    } else if (IsOneOf(c, "fFeEgGaA")) {
        AppendPrintf(out, SpecText(spec, "", c), AsReal(arg));
    } else if (c == 'c') {
        AppendPrintf(out, SpecText(spec, "", 'c'), static_cast<int>(static_cast<unsigned char>(AsSigned(arg))));
    } else if (c == 's') {
        const char* text = arg.kind == FormatArg::Kind::Text ? arg.s : nullptr;
        AppendPrintf(out, SpecText(spec, "", 's'), text ? text : "(null)");
    } else if (c == 'p') {
        AppendPrintf(out, SpecText(spec, "", 'p'), arg.kind == FormatArg::Kind::Pointer ? arg.p : nullptr);
    }
}

} // namespace

std::string FormatText(const char* format, const FormatArg* args, std::size_t count) {
    std::string out;
    if (format == nullptr)
        return out;
    ArgCursor cursor(args, count);
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        Spec spec;
        if (!ReadSpec(p, cursor, spec)) {
            out.append(start, p); // an unfinished form at the end stays as written
            break;
        }
        if (!IsOneOf(spec.conversion, "diuoxXfFeEgGaAcspn")) {
            out.append(start, p); // unknown conversion: keep the text, take no argument
            continue;
        }
        const FormatArg* arg = cursor.Next();
        if (arg && spec.conversion != 'n')
            AppendConversion(out, spec, *arg);
    }
    return out;
}

} // namespace afx
