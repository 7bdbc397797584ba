#include "zukcommon/XmlText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <iterator>

namespace zuk::XmlText {

namespace {

struct Replacement {
    char character;
    const char* text;
};

constexpr Replacement kReplacements[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'\r', "&#13;"},
};
// The first four of kReplacements.
constexpr std::size_t kMarkupReplacements = 4;

constexpr bool IsForbiddenControl(unsigned char character) {
    return character < 0x20 && character != '\t' && character != '\n' && character != '\r';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Whether `text` up to its first NUL is `word`, of letters only, in either case, as a C string
// compare without regard to case finds it: every flag of a file is read this way, without a copy.
bool IsWordNoCase(std::string_view text, std::string_view word) {
    constexpr char kCaseBit = 0x20;
    if (text.size() < word.size() || (text.size() > word.size() && text[word.size()] != '\0'))
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if ((text[i] | kCaseBit) != (word[i] | kCaseBit))
            return false;
    return true;
}

template <typename Number> bool ParseNumber(std::string_view text, Number& value) {
    text = TrimBlanks(text);
    Number parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}

// What each character becomes: 0 itself, 1 to 6 the replacement of that number, kForbidden '?'.
constexpr unsigned char kForbidden = 7;
constexpr auto kKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (unsigned character = 0; character < 0x20; ++character)
        kinds[character] = IsForbiddenControl(static_cast<unsigned char>(character)) ? kForbidden : 0;
    for (std::size_t i = 0; i < std::size(kReplacements); ++i)
        kinds[static_cast<unsigned char>(kReplacements[i].character)] = static_cast<unsigned char>(i + 1);
    return kinds;
}();

// Runs of characters that stay as they are go to `put` at once: most texts hold none to replace.
template <class Put> void EscapeInto(std::string_view text, std::size_t replacements, Put put) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned kind = kKinds[static_cast<unsigned char>(text[i])];
        if (kind == 0 || (kind != kForbidden && kind > replacements))
            continue;
        put(text.substr(run, i - run));
        put(kind == kForbidden ? std::string_view("?") : std::string_view(kReplacements[kind - 1].text));
        run = i + 1;
    }
    put(text.substr(run));
}

void AppendEscapedWith(std::string& out, std::string_view text, std::size_t replacements) {
    EscapeInto(text, replacements, [&](std::string_view piece) { out.append(piece); });
}

// The longest text a character can become.
constexpr std::size_t kLongestReplacement = 6;

// A value line on the stack, written through a cursor of its own: most lines are a few tabs, a
// short tag twice and a short value.
class LineOnStack {
public:
    static constexpr std::size_t kRoom = 512;

    std::string_view text() const { return {m_bytes, static_cast<std::size_t>(m_at - m_bytes)}; }

    // The usual few tabs in one fixed-size copy: the line starts with them, so the room holds
    // the copy whole.
    void putTabs(int depth) {
        static constexpr char kTabs[16] = {'\t', '\t', '\t', '\t', '\t', '\t', '\t', '\t',
                                           '\t', '\t', '\t', '\t', '\t', '\t', '\t', '\t'};
        if (depth <= 0)
            return;
        if (m_at == m_bytes && depth <= static_cast<int>(sizeof kTabs))
            std::memcpy(m_at, kTabs, sizeof kTabs);
        else
            std::memset(m_at, '\t', static_cast<std::size_t>(depth));
        m_at += depth;
    }
    void put(char character) { *m_at++ = character; }
    // Up to 16 bytes go in two overlapping fixed-size copies, without a call.
    void put(std::string_view piece) {
        const char* from = piece.data();
        const std::size_t size = piece.size();
        if (size >= 8 && size <= 16) {
            std::memcpy(m_at, from, 8);
            std::memcpy(m_at + size - 8, from + size - 8, 8);
        } else if (size >= 4 && size < 8) {
            std::memcpy(m_at, from, 4);
            std::memcpy(m_at + size - 4, from + size - 4, 4);
        } else if (size < 4) {
            for (std::size_t i = 0; i < size; ++i)
                m_at[i] = from[i];
        } else {
            std::memcpy(m_at, from, size);
        }
        m_at += size;
    }
    void putEscaped(std::string_view text) {
        char* to = m_at;
        for (const char character : text) {
            const unsigned kind = kKinds[static_cast<unsigned char>(character)];
            if (kind == 0) {
                *to++ = character;
                continue;
            }
            const std::string_view replacement = kind == kForbidden ? "?" : kReplacements[kind - 1].text;
            std::memcpy(to, replacement.data(), replacement.size());
            to += replacement.size();
        }
        m_at = to;
    }

private:
    char m_bytes[kRoom];
    char* m_at = m_bytes;
};

// The last `width` decimal digits of `number` (not negative) at `at`, leading zeros included.
void PutDigits(std::string& text, std::size_t at, std::size_t width, int number) {
    for (std::size_t digit = width; digit-- > 0; number /= 10)
        text[at + digit] = static_cast<char>('0' + number % 10);
}

std::string EscapeWith(std::string_view text, std::size_t replacements) {
    std::string escaped;
    escaped.reserve(text.size());
    AppendEscapedWith(escaped, text, replacements);
    return escaped;
}

} // namespace

std::string Escape(std::string_view text) {
    return EscapeWith(text, std::size(kReplacements));
}

void AppendEscaped(std::string& out, std::string_view text) {
    AppendEscapedWith(out, text, std::size(kReplacements));
}

std::string EscapeMarkup(std::string_view text) {
    return EscapeWith(text, kMarkupReplacements);
}

namespace {

// "<tag>", the text (escaped when `escape` is set), "</tag>" and the line end, `depth` tabs in.
bool PutLine(std::ostream& stream, int depth, std::string_view tag, std::string_view text, bool escape) {
    const std::size_t longest = static_cast<std::size_t>(std::max(depth, 0)) + 2 * tag.size() + 6 +
                                text.size() * (escape ? kLongestReplacement : 1);
    if (longest > LineOnStack::kRoom) {
        std::string line(static_cast<std::size_t>(std::max(depth, 0)), '\t');
        line.append(1, '<').append(tag).append(1, '>');
        if (escape)
            AppendEscaped(line, text);
        else
            line.append(text);
        line.append("</").append(tag).append(">\n");
        return Put(stream, line);
    }
    LineOnStack line;
    line.putTabs(depth);
    line.put('<');
    line.put(tag);
    line.put('>');
    if (escape)
        line.putEscaped(text);
    else
        line.put(text);
    line.put('<');
    line.put('/');
    line.put(tag);
    line.put('>');
    line.put('\n');
    return Put(stream, line.text());
}

} // namespace

bool PutValueLine(std::ostream& stream, int depth, std::string_view tag, std::string_view text) {
    return PutLine(stream, depth, tag, text, true);
}

bool PutFormLine(std::ostream& stream, int depth, std::string_view tag, std::string_view form) {
    return PutLine(stream, depth, tag, form, false);
}

bool Put(std::ostream& stream, std::string_view text) {
    const auto count = static_cast<std::streamsize>(text.size());
    if (stream.good() && stream.rdbuf()->sputn(text.data(), count) == count)
        return true;
    stream.setstate(std::ios::badbit);
    return false;
}

std::string Format(const std::string& value) {
    return value;
}

std::string Format(std::int32_t value) {
    return std::to_string(value);
}

std::string Format(double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

std::string Format(bool value) {
    return value ? "TRUE" : "FALSE";
}

std::string Format(const CDateTime& value) {
    if (value.GetStatus() != CDateTime::valid)
        return {};
    // A workspace writes a date for every counter and timer, most of them the same one (the
    // unset 30 December 1899): the text of the last date is kept for the next.
    thread_local DATE lastDate = 0;
    thread_local std::string lastText;
    if (!lastText.empty() && value.GetDATE() == lastDate)
        return lastText;
    // "YYYY-MM-DDTHH:MM:SS" by hand: a formatted print of each cost more than the rest of its
    // line.
    std::string text = "0000-00-00T00:00:00";
    PutDigits(text, 0, 4, value.GetYear());
    PutDigits(text, 5, 2, value.GetMonth());
    PutDigits(text, 8, 2, value.GetDay());
    PutDigits(text, 11, 2, value.GetHour());
    PutDigits(text, 14, 2, value.GetMinute());
    PutDigits(text, 17, 2, value.GetSecond());
    lastDate = value.GetDATE();
    lastText = text;
    return text;
}

bool Parse(std::string_view text, std::string& value) {
    value.assign(text);
    return true;
}

bool Parse(std::string_view text, std::int32_t& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, double& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, bool& value) {
    const std::string_view word = TrimBlanks(text);
    const bool isTrue = IsWordNoCase(word, "TRUE") || word == "1";
    const bool isFalse = IsWordNoCase(word, "FALSE") || word == "0";
    if (!isTrue && !isFalse)
        return false;
    value = isTrue;
    return true;
}

bool Parse(std::string_view text, CDateTime& value) {
    text = TrimBlanks(text);
    if (text.empty()) {
        value.SetStatus(CDateTime::null);
        return true;
    }
    // '0' stands for a digit; every other character must be there as it is.
    constexpr std::string_view kPattern = "0000-00-00T00:00:00";
    if (text.size() != kPattern.size())
        return false;
    for (std::size_t i = 0; i < kPattern.size(); ++i) {
        const bool matches =
            kPattern[i] == '0' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0 : text[i] == kPattern[i];
        if (!matches)
            return false;
    }
    const auto number = [text](std::size_t first, std::size_t count) {
        int result = 0;
        for (std::size_t i = first; i < first + count; ++i)
            result = result * 10 + (text[i] - '0');
        return result;
    };
    CDateTime parsed;
    if (parsed.SetDateTime(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)) !=
        CDateTime::valid)
        return false;
    value = parsed;
    return true;
}

} // namespace zuk::XmlText
