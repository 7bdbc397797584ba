/*
 * Turns a port description text into the settings for opening the line and, for a modem, for
 * dialling out or waiting. Parse clears the result, chooses by the leading prefix and cuts a modem
 * text in two: ParseModem reads the part before the cut, ParseAsync the part after it, which has
 * the same form as a direct line's whole text. Both fill the same result, which may be left half
 * filled on a failure, so it counts only when Parse returns true.
 */
#include "PortDescription.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace zuzu {
namespace {

constexpr const char kModemPrefix[] = "ATMODEM:";
constexpr const char kAsyncPrefix[] = "ASYNC/COM:";
constexpr const char kLineBreak[] = "\\n/";

bool StartsWith(const std::string& text, std::size_t at, const char* prefix) {
    return text.compare(at, std::strlen(prefix), prefix) == 0;
}

// At most nine digits are taken, so the largest value, 999999999, fits a 32-bit unsigned without
// an overflow check. A sign, a blank or an empty text fails here, before strtoul could accept it.
bool Unsigned(const std::string& text, unsigned& value) {
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    value = static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
    return true;
}

bool Printable(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

// "8N1": data bits, parity letter, stop bits.
bool ParseFrame(const std::string& frame, PortDescription& out) {
    // A letter's place in this string is the parity number stored: "7E2" gives 7 data bits, parity
    // 2 and stopBits 2, while one stop bit is stored as 0.
    static constexpr const char kParities[] = "noems";
    if (frame.size() != 3 || frame[0] < '5' || frame[0] > '8' || (frame[2] != '1' && frame[2] != '2'))
        return false;
    const char* parity = std::strchr(kParities, std::tolower(static_cast<unsigned char>(frame[1])));
    // strchr also finds the string's terminator when asked for a zero character; that match is
    // refused here.
    if (parity == nullptr || *parity == '\0')
        return false;
    out.dataBits = frame[0] - '0';
    out.parity = static_cast<int>(parity - kParities);
    out.stopBits = frame[2] == '2' ? 2 : 0;
    return true;
}

// "ASYNC/COM:<n>" and ",key=value" settings.
bool ParseAsync(const std::string& text, PortDescription& out) {
    if (!StartsWith(text, 0, kAsyncPrefix))
        return false;
    std::size_t at = std::strlen(kAsyncPrefix);
    std::size_t comma = text.find(',', at);
    // Without a comma, `comma - at` is still larger than what is left, and substr then takes the
    // rest of the text.
    if (!Unsigned(text.substr(at, comma - at), out.com) || out.com == 0)
        return false;
    while (comma != std::string::npos) {
        at = comma + 1;
        comma = text.find(',', at);
        const std::string setting = text.substr(at, comma - at);
        const std::size_t equals = setting.find('=');
        if (equals == std::string::npos)
            return false;
        const std::string key = setting.substr(0, equals);
        const std::string value = setting.substr(equals + 1);
        bool ok = true;
        if (key == "speed")
            ok = Unsigned(value, out.speed);
        else if (key == "frame")
            ok = ParseFrame(value, out);
        else if (key == "flow")
            out.rtscts = value == "RTSCTS";
        else
            ok = false;
        if (!ok)
            return false;
    }
    return true;
}

// A quoted field: the text up to the next quote.
bool Quoted(const std::string& text, std::size_t& at, std::string& value) {
    if (at >= text.size() || text[at] != '\'')
        return false;
    const std::size_t end = text.find('\'', at + 1);
    if (end == std::string::npos)
        return false;
    value = text.substr(at + 1, end - at - 1);
    // Leaves `at` behind the closing quote, where ParseModem expects a comma or the end. An empty
    // '' passes here; ParseModem refuses it for the number but not for INIT.
    at = end + 1;
    return Printable(value);
}

bool ParseModem(const std::string& text, PortDescription& out) {
    std::size_t at = std::strlen(kModemPrefix);
    if (StartsWith(text, at, "*")) {
        out.kind = PortDescription::Kind::WaitForCalls;
        ++at;
    } else {
        out.kind = PortDescription::Kind::DialOut;
        if (!Quoted(text, at, out.number) || out.number.empty())
            return false;
    }
    while (at < text.size()) {
        if (text[at] != ',')
            return false;
        ++at;
        if (StartsWith(text, at, "LINE=PBX") || StartsWith(text, at, "LINE=NONE")) {
            out.pbx = StartsWith(text, at, "LINE=PBX");
            at += out.pbx ? 8 : 9;
        } else if (StartsWith(text, at, "INIT=")) {
            at += 5;
            if (!Quoted(text, at, out.init))
                return false;
        } else if (StartsWith(text, at, "OTIMEOUT=")) {
            at += 9;
            const std::size_t end = text.find(',', at);
            if (!Unsigned(text.substr(at, end - at), out.connectTimeoutMs))
                return false;
            at = end == std::string::npos ? text.size() : end;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

bool PortDescription::Parse(const std::string& text, PortDescription& out) {
    out = PortDescription{};
    if (!StartsWith(text, 0, kModemPrefix))
        return ParseAsync(text, out);
    // The break is three characters, backslash, n and slash, so the second part starts at split +
    // 3 with "ASYNC/COM:".
    const std::size_t split = text.find(kLineBreak);
    if (split == std::string::npos)
        return false;
    return ParseModem(text.substr(0, split), out) && ParseAsync(text.substr(split + 3), out);
}

} // namespace zuzu
