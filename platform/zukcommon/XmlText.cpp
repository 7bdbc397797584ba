#include "zukcommon/XmlText.h"

#include "zukcommon/XmlDocumentBuffer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace zuk::XmlText {

namespace {

struct Replacement {
    char character;
    std::string_view text;
};

constexpr Replacement kReplacements[] = {
    {'&', "&amp;"},   {'<', "&lt;"},   {'>', "&gt;"},  {'"', "&quot;"},
    {'\'', "&apos;"}, {'\r', "&#13;"}, {'\t', "&#9;"}, {'\n', "&#10;"},
};

// Which of kReplacements a form makes, one bit each, bit i + 1 for kReplacements[i].
using Replacements = unsigned;
constexpr Replacements ReplacementsUpTo(std::size_t count) {
    return ((1u << count) - 1u) << 1;
}
constexpr Replacements Bit(std::size_t index) {
    return 1u << (index + 1);
}
// Character data: the five markup characters and the carriage return, which a reader would
// take as a line end.
constexpr Replacements kTextReplacements = ReplacementsUpTo(6);
// An attribute's value: a reader turns a tab and a line feed in it into blanks, so they go as
// references too.
constexpr Replacements kAttributeReplacements = ReplacementsUpTo(8);
// The markup form: & < > " only, and for an attribute the three blanks a reader would change.
constexpr Replacements kMarkupReplacements = ReplacementsUpTo(4);
constexpr Replacements kMarkupAttributeReplacements = kMarkupReplacements | Bit(5) | Bit(6) | Bit(7);

constexpr bool IsForbiddenControl(unsigned char character) {
    return character < 0x20 && character != '\t' && character != '\n' && character != '\r';
}

// A printable ASCII character, which no locale counts as a blank.
constexpr bool IsPrintableAscii(char character) {
    return character > ' ' && character < '\x7f';
}

std::string_view TrimBlanks(std::string_view text) {
    // Nearly every text of a file begins and ends with a letter or a digit.
    if (text.empty() || (IsPrintableAscii(text.front()) && IsPrintableAscii(text.back())))
        return text;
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

// What each character becomes: 0 itself, 1 to 8 the replacement of that number, kForbidden '?'.
constexpr unsigned char kForbidden = 9;
constexpr auto kKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (unsigned character = 0; character < 0x20; ++character)
        kinds[character] = IsForbiddenControl(static_cast<unsigned char>(character)) ? kForbidden : 0;
    for (std::size_t i = 0; i < std::size(kReplacements); ++i)
        kinds[static_cast<unsigned char>(kReplacements[i].character)] = static_cast<unsigned char>(i + 1);
    return kinds;
}();

// The longest text a character can become.
constexpr std::size_t kLongestReplacement = 6;

[[gnu::always_inline]] inline bool IsReplaced(char character, Replacements replacements) {
    const unsigned kind = kKinds[static_cast<unsigned char>(character)];
    return kind != 0 && (kind == kForbidden || ((replacements >> kind) & 1u) != 0);
}

std::string_view ReplacementOf(char character) {
    const unsigned kind = kKinds[static_cast<unsigned char>(character)];
    return kind == kForbidden ? std::string_view("?") : kReplacements[kind - 1].text;
}

// Whether any of the eight bytes may be one to replace: a control, '"', '&', '\'', '<' or '>'.
// Each test finds whether a byte of the word is zero, or below 0x20, without looking at the
// bytes one by one.
[[gnu::always_inline]] inline bool MayHoldReplaced(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const auto anyZero = [](std::uint64_t bytes) { return (bytes - kOnes) & ~bytes & kHighBits; };
    const std::uint64_t control = (word - kOnes * 0x20) & ~word & kHighBits;
    const std::uint64_t quote = anyZero(word ^ (kOnes * '"'));
    const std::uint64_t ampersandOrApostrophe = anyZero((word | kOnes) ^ (kOnes * '\''));
    const std::uint64_t angle = anyZero((word | (kOnes * 2)) ^ (kOnes * '>'));
    return (control | quote | ampersandOrApostrophe | angle) != 0;
}

// Sixteen bytes, looked at in one step where the processor has the registers for it.
using Block = unsigned char __attribute__((vector_size(16)));

// Whether any of the sixteen bytes may be one to replace, as MayHoldReplaced tells of eight.
[[gnu::always_inline]] inline bool BlockMayHoldReplaced(const char* from) {
    Block bytes;
    std::memcpy(&bytes, from, sizeof bytes);
    const auto marks = (bytes < 0x20) | (bytes == '"') | ((bytes | 1) == '\'') | ((bytes | 2) == '>');
    std::uint64_t halves[2];
    std::memcpy(halves, &marks, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The place of the first character from `at` on that is replaced; the text's size when none is.
// Sixteen bytes a step, then eight, where none of them can be one: most texts hold none to
// replace.
[[gnu::always_inline]] inline std::size_t NextReplaced(std::string_view text, std::size_t at,
                                                       Replacements replacements) {
    while (text.size() - at >= sizeof(Block) && !BlockMayHoldReplaced(text.data() + at))
        at += sizeof(Block);
    while (at < text.size()) {
        std::uint64_t word = 0;
        if (text.size() - at >= sizeof word) {
            std::memcpy(&word, text.data() + at, sizeof word);
            if (!MayHoldReplaced(word)) {
                at += sizeof word;
                continue;
            }
        }
        for (const std::size_t end = std::min(at + sizeof word, text.size()); at < end; ++at)
            if (IsReplaced(text[at], replacements))
                return at;
    }
    return text.size();
}

// The one escaping of the writer: runs of characters that stay as they are go to `put` whole,
// each replaced character as its replacement.
template <class Put>
[[gnu::always_inline]] inline void EscapeInto(std::string_view text, Replacements replacements, Put put) {
    std::size_t run = 0;
    for (std::size_t at = NextReplaced(text, 0, replacements); at < text.size();
         at = NextReplaced(text, run, replacements)) {
        put(text.substr(run, at - run));
        put(ReplacementOf(text[at]));
        run = at + 1;
    }
    put(text.substr(run));
}

// `piece` at `to`; the end of the copy. Up to 16 bytes go in two overlapping fixed-size copies,
// without a call: most tags and values are short.
[[gnu::always_inline]] inline char* Copy(char* to, std::string_view piece) {
    const char* from = piece.data();
    const std::size_t size = piece.size();
    if (size >= 8 && size <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4 && size < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size < 4) {
        for (std::size_t i = 0; i < size; ++i)
            to[i] = from[i];
    } else {
        std::memcpy(to, from, size);
    }
    return to + size;
}

[[gnu::always_inline]] inline char* CopyEscaped(char* to, std::string_view text, Replacements replacements) {
    EscapeInto(text, replacements, [&to](std::string_view piece) { to = Copy(to, piece); });
    return to;
}

// Texts up to this long are given the room of their longest escaped form; a longer one is
// measured first, so that it needs no more room than it takes.
constexpr std::size_t kMeasuredText = 4096;

std::size_t EscapedRoom(std::string_view text) {
    if (text.size() <= kMeasuredText)
        return text.size() * kLongestReplacement;
    std::size_t size = 0;
    EscapeInto(text, kAttributeReplacements, [&size](std::string_view piece) { size += piece.size(); });
    return size;
}

// A line may write this much beyond its own end: the usual few tabs go in one fixed-size copy.
constexpr std::size_t kTabsCopy = 16;

[[gnu::always_inline]] inline char* CopyTabs(char* to, int depth) {
    static constexpr char kTabs[kTabsCopy] = {'\t', '\t', '\t', '\t', '\t', '\t', '\t', '\t',
                                              '\t', '\t', '\t', '\t', '\t', '\t', '\t', '\t'};
    if (depth <= 0)
        return to;
    if (depth <= static_cast<int>(kTabsCopy))
        std::memcpy(to, kTabs, kTabsCopy);
    else
        std::memset(to, '\t', static_cast<std::size_t>(depth));
    return to + depth;
}

// The room a line needs: its tabs (with the room of their fixed-size copy) and `bytes` more.
std::size_t LineRoom(int depth, std::size_t bytes) {
    return std::max(static_cast<std::size_t>(std::max(depth, 0)), kTabsCopy) + bytes;
}

// The lines below take a composer: it writes the line, of at most `room` bytes, from the
// pointer it gets and returns the line's end. Lines of up to this much are made on the stack.
constexpr std::size_t kLineOnStack = 512;

// A line for a stream that is not a document's, or too long for a room: made first, then
// written in one piece.
template <class Compose> bool PutMadeLine(std::ostream& stream, std::size_t room, Compose compose) {
    if (room <= kLineOnStack) {
        char line[kLineOnStack];
        const char* end = compose(line);
        return Put(stream, {line, static_cast<std::size_t>(end - line)});
    }
    std::string line(room, '\0');
    line.resize(static_cast<std::size_t>(compose(line.data()) - line.data()));
    return Put(stream, line);
}

// Every line of the writer: straight into the room when the stream writes to a document.
template <class Compose>
[[gnu::always_inline]] inline bool PutLineOf(std::ostream& stream, std::size_t room, Compose compose) {
    if (!stream.good()) {
        stream.setstate(std::ios::badbit);
        return false;
    }
    if (XmlDocumentBuffer* document = XmlDocumentBuffer::Of(stream)) {
        if (char* at = document->Room(room)) {
            document->Took(compose(at));
            return true;
        }
    }
    return PutMadeLine(stream, room, compose);
}

// "<tag>", the text (escaped when `escape` is set), "</tag>" and the line end, `depth` tabs in.
// Made inside each of its two callers, where `escape` is a constant: most lines of a document
// are written here, and the call and the test of `escape` cost as much as a short line's copies.
[[gnu::always_inline]] inline bool PutLine(std::ostream& stream, int depth, std::string_view tag, std::string_view text,
                                           bool escape) {
    const std::size_t room = LineRoom(depth, 2 * tag.size() + 6 + (escape ? EscapedRoom(text) : text.size()));
    return PutLineOf(
        stream, room, [&](char* to) __attribute__((always_inline)) {
            to = CopyTabs(to, depth);
            *to++ = '<';
            to = Copy(to, tag);
            *to++ = '>';
            to = escape ? CopyEscaped(to, text, kTextReplacements) : Copy(to, text);
            *to++ = '<';
            *to++ = '/';
            to = Copy(to, tag);
            *to++ = '>';
            *to++ = '\n';
            return to;
        });
}

// The last `width` decimal digits of `number` (not negative) at `to`, leading zeros included.
char* PutDigits(char* to, std::size_t width, int number) {
    for (std::size_t digit = width; digit-- > 0; number /= 10)
        to[digit] = static_cast<char>('0' + number % 10);
    return to + width;
}

std::string EscapeWith(std::string_view text, Replacements replacements) {
    std::string escaped;
    escaped.reserve(text.size());
    EscapeInto(text, replacements, [&](std::string_view piece) { escaped.append(piece); });
    return escaped;
}

} // namespace

std::string Escape(std::string_view text) {
    return EscapeWith(text, kTextReplacements);
}

std::string EscapeMarkup(std::string_view text) {
    return EscapeWith(text, kMarkupReplacements);
}

std::string EscapeMarkupAttribute(std::string_view text) {
    return EscapeWith(text, kMarkupAttributeReplacements);
}

bool PutValueLine(std::ostream& stream, int depth, std::string_view tag, std::string_view text) {
    return PutLine(stream, depth, tag, text, true);
}

bool PutFormLine(std::ostream& stream, int depth, std::string_view tag, std::string_view form) {
    return PutLine(stream, depth, tag, form, false);
}

bool PutStartLine(std::ostream& stream, int depth, std::string_view tag, std::initializer_list<Attribute> attributes,
                  std::string_view separator) {
    std::size_t bytes = tag.size() + 3;
    for (const Attribute& attribute : attributes)
        bytes += attribute.name.size() + separator.size() + 3 + EscapedRoom(attribute.value);
    return PutLineOf(
        stream, LineRoom(depth, bytes), [&](char* to) __attribute__((always_inline)) {
            to = CopyTabs(to, depth);
            *to++ = '<';
            to = Copy(to, tag);
            // Values may come from a file and hold quotes, '&' or '<': escaped, they read back as given.
            for (const Attribute& attribute : attributes) {
                *to++ = ' ';
                to = Copy(to, attribute.name);
                to = Copy(to, separator);
                *to++ = '"';
                to = CopyEscaped(to, attribute.value, kAttributeReplacements);
                *to++ = '"';
            }
            *to++ = '>';
            *to++ = '\n';
            return to;
        });
}

bool PutEndLine(std::ostream& stream, int depth, std::string_view tag) {
    return PutLineOf(
        stream, LineRoom(depth, tag.size() + 4), [&](char* to) __attribute__((always_inline)) {
            to = CopyTabs(to, depth);
            *to++ = '<';
            *to++ = '/';
            to = Copy(to, tag);
            *to++ = '>';
            *to++ = '\n';
            return to;
        });
}

bool Put(std::ostream& stream, std::string_view text) {
    const auto count = static_cast<std::streamsize>(text.size());
    if (stream.good() && stream.rdbuf()->sputn(text.data(), count) == count)
        return true;
    stream.setstate(std::ios::badbit);
    return false;
}

XmlForm FormOf(std::int32_t value) {
    XmlForm form;
    form.resize(
        static_cast<std::size_t>(std::to_chars(form.data(), form.data() + XmlForm::kRoom, value).ptr - form.data()));
    return form;
}

XmlForm FormOf(double value) {
    // Whole numbers of up to four digits (most factors and values) have their digits as their
    // shortest form; the general conversion costs more than the rest of their line.
    if (!std::signbit(value) && value < 10000.0 && value == static_cast<double>(static_cast<int>(value)))
        return FormOf(static_cast<std::int32_t>(value));
    XmlForm form;
    const auto [end, error] = std::to_chars(form.data(), form.data() + XmlForm::kRoom, value);
    form.resize(error == std::errc() ? static_cast<std::size_t>(end - form.data()) : 0);
    return form;
}

XmlForm FormOf(const CDateTime& value) {
    if (value.GetStatus() != CDateTime::valid)
        return {};
    // A workspace writes a date for every counter and timer, most of them the same one (the
    // unset 30 December 1899): the text of the last date is kept for the next.
    thread_local DATE lastDate = 0;
    thread_local XmlForm lastForm;
    if (!lastForm.text().empty() && value.GetDATE() == lastDate)
        return lastForm;
    // "YYYY-MM-DDTHH:MM:SS" by hand: a formatted print of each cost more than the rest of its
    // line.
    XmlForm form;
    char* to = PutDigits(form.data(), 4, value.GetYear());
    *to++ = '-';
    to = PutDigits(to, 2, value.GetMonth());
    *to++ = '-';
    to = PutDigits(to, 2, value.GetDay());
    *to++ = 'T';
    to = PutDigits(to, 2, value.GetHour());
    *to++ = ':';
    to = PutDigits(to, 2, value.GetMinute());
    *to++ = ':';
    to = PutDigits(to, 2, value.GetSecond());
    form.resize(static_cast<std::size_t>(to - form.data()));
    lastDate = value.GetDATE();
    lastForm = form;
    return form;
}

std::string Format(const std::string& value) {
    return value;
}

std::string Format(std::int32_t value) {
    return std::string(FormOf(value).text());
}

std::string Format(double value) {
    return std::string(FormOf(value).text());
}

std::string Format(bool value) {
    return std::string(FormOf(value).text());
}

std::string Format(const CDateTime& value) {
    return std::string(FormOf(value).text());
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
