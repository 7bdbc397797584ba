/*
 * Turns runs of formatted text into an RTF document and back. Writing takes two passes, because
 * the font and colour tables stand ahead of the text: the first gathers faces and colours, the
 * second writes the text and refers to them by index. Reading walks the bytes once with a stack of
 * formatting states, one per open group. Text collects in a buffer and becomes a run whenever the
 * format is about to change or a group opens or closes, so a run has one format throughout. Input
 * without the RTF header is read as plain text.
 */
#include "afxwin/controls/RtfCodec.h"

#include "win/CodePage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace afxwin {
namespace {

// CHARFORMAT heights are in twips, RTF sizes in half points: \fs24 is 12 points, or 240 twips.
constexpr int kTwipsPerHalfPoint = 10;
// Deeper groups than this are read as part of the deepest one: no input grows the state stack.
constexpr size_t kMaxDepth = 64;
// The largest font size a stream sets, in half points.
constexpr int kMaxHalfPoints = 3276;
// Control word parameters are cut to this many digits.
constexpr size_t kMaxDigits = 9;

// The face name may fill the whole array without a terminating zero, so its length is bounded by
// the array size.
std::string FaceOf(const CHARFORMAT& format) {
    return std::string(format.szFaceName, strnlen(format.szFaceName, sizeof format.szFaceName));
}

// Compares just the attributes that Write puts out, so a difference in another effect starts no
// new set of control words. Two automatic runs with different crTextColor values still count as
// different, which merely repeats the words.
bool SameLook(const CHARFORMAT& a, const CHARFORMAT& b) {
    const DWORD effects = CFE_BOLD | CFE_ITALIC | CFE_AUTOCOLOR;
    return (a.dwEffects & effects) == (b.dwEffects & effects) && a.crTextColor == b.crTextColor &&
           a.yHeight == b.yHeight && FaceOf(a) == FaceOf(b);
}

// The index of `value` in `table`, added at the end when missing.
template <class T> size_t IndexIn(std::vector<T>& table, const T& value) {
    auto found = std::find(table.begin(), table.end(), value);
    if (found != table.end())
        return static_cast<size_t>(found - table.begin());
    // Appending leaves the indexes already handed out valid; Write relies on this when it numbers
    // fonts and colours.
    table.push_back(value);
    return table.size() - 1;
}

// Where the text stands: in the body, paragraph and line ends and tabs are control words; in
// the font table they and a ';' would end or change the face name, so there they go as bytes.
enum class Place { Body, FontTable };

// Control words need a delimiter, or letters that follow would join the name: a tab before "le"
// would otherwise read as \table. The space or line break written after the word serves as that
// delimiter, and the reader drops it again.
void AppendEscaped(std::string& out, const std::string& text, Place place) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (place == Place::Body && c == '\r') {
            out += "\\par\r\n";
        } else if (place == Place::Body && c == '\t') {
            out += "\\tab ";
        } else if (place == Place::Body && c == '\v') {
            out += "\\line ";
        } else if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (byte >= 0x80 || byte < 0x20 || (place == Place::FontTable && c == ';')) {
            // Byte 0xE9 becomes \'e9, and a ';' inside a face name becomes \'3b, which
            // ControlSymbol adds to the name without ending the entry.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
}

// ---- reading ---------------------------------------------------------------------------------

enum class Destination { Text, FontTable, ColourTable, Skipped };

// What a group inherits and gives back: '{' pushes a copy, '}' drops it, so changes made inside a
// group end with it.
struct ReadState {
    bool bold = false;
    bool italic = false;
    int colour = 0;     // 0: the automatic colour
    int font = -1;      // -1: the base face
    int halfPoints = 0; // 0: the base size
    Destination destination = Destination::Text;
    int unicodeSkip = 1; // characters after \u that stand in for it
};

// Holds only a view of the input, which must outlive the reader. Serves a single Runs call, since
// the position is not rewound and the result is moved out.
class Reader {
public:
    Reader(std::string_view rtf, const CHARFORMAT& base) : m_rtf(rtf), m_base(base) {}

    std::vector<RtfRun> Runs() {
        if (m_rtf.substr(0, 5) != "{\\rtf")
            return PlainText();
        while (m_at < m_rtf.size())
            Step();
        // Text after the last format change or brace is still in the buffer here, also when the
        // input is cut off before its closing brace.
        Flush();
        return std::move(m_runs);
    }

private:
    // A stream without the RTF header is plain text, lines ending in CR LF.
    std::vector<RtfRun> PlainText() const {
        // CR LF and a lone LF both give one '\r', a lone CR stays, and zero bytes are dropped:
        // "a\r\nb" becomes "a\rb".
        std::string text;
        for (size_t i = 0; i < m_rtf.size(); ++i) {
            if (m_rtf[i] == '\r' && i + 1 < m_rtf.size() && m_rtf[i + 1] == '\n')
                continue;
            if (m_rtf[i] != '\0')
                text += m_rtf[i] == '\n' ? '\r' : m_rtf[i];
        }
        return text.empty() ? std::vector<RtfRun>{} : std::vector<RtfRun>{RtfRun{text, m_base}};
    }

    struct Font {
        int number;
        std::string face;
    };

    ReadState& State() { return m_stack.back(); }

    void Step() {
        const char c = m_rtf[m_at++];
        if (c == '{') {
            Flush(); // the text so far keeps the format it was written in
            if (m_stack.size() < kMaxDepth)
                m_stack.push_back(State());
            else
                ++m_overflow;
        } else if (c == '}') {
            Flush();
            // Groups beyond the depth limit pushed no state, so their closing braces must not pop
            // one. With 64 states on the stack, a further '{' raises the count to 1 and its '}'
            // brings it back to 0. The last state is kept even when there are too many closing
            // braces, because State needs one.
            if (m_overflow > 0)
                --m_overflow;
            else if (m_stack.size() > 1)
                Pop();
        } else if (c == '\\') {
            // Bare line breaks in RTF source are layout and carry no text, so the next branch lets
            // them fall away; paragraphs come from \par.
            ControlSymbol();
        } else if (c != '\r' && c != '\n') {
            Character(c);
        }
    }

    void Pop() {
        const ReadState leaving = State();
        m_stack.pop_back();
        // An entry left without its ';' is dropped on leaving the font table. Closing an inner
        // group such as {\f0 ...} keeps the name, since the outer state is still in the table.
        if (leaving.destination == Destination::FontTable && State().destination != Destination::FontTable)
            m_fontName.clear();
    }

    void ControlSymbol() {
        if (m_at >= m_rtf.size())
            return;
        const char c = m_rtf[m_at];
        // The position still stands on the first letter, because ControlWord reads the name from
        // there.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            ControlWord();
            return;
        }
        ++m_at;
        if (c == '\'') {
            const int byte = HexByte();
            if (byte <= 0) // a cut or zero escape gives no character
                return;
            // In a face name an escaped ';' is part of the name, not the end of the entry.
            if (State().destination == Destination::FontTable)
                m_fontName += static_cast<char>(byte);
            else
                Character(static_cast<char>(byte));
        } else if (c == '*') {
            State().destination = Destination::Skipped; // an optional destination the reader does not know
        } else if (c == '\\' || c == '{' || c == '}') {
            Character(c);
        } else if (c == '~') {
            Character('\xA0');
        }
    }

    // The two hex digits after \'; -1 when there are none.
    int HexByte() {
        int value = -1;
        for (int digit = 0; digit < 2 && m_at < m_rtf.size(); ++digit) {
            const char h = m_rtf[m_at];
            if (!std::isxdigit(static_cast<unsigned char>(h)))
                break;
            // The -1 start counts as 0 for the first digit: e9 gives 14, then 14 * 16 + 9 = 233. A
            // single digit is accepted, and the character that stopped the loop is left for the
            // next step.
            value = std::max(value, 0) * 16 +
                    (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : std::tolower(h) - 'a' + 10);
            ++m_at;
        }
        return value;
    }

    // Reads a name, an optional minus sign, digits and one space. "\fs24 Hi" applies "fs" with 24,
    // and the next step starts at 'H'.
    void ControlWord() {
        const size_t start = m_at;
        while (m_at < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf[m_at])))
            ++m_at;
        const std::string_view word = m_rtf.substr(start, m_at - start);
        bool hasValue = false;
        bool negative = false;
        long value = 0;
        if (m_at < m_rtf.size() && m_rtf[m_at] == '-') {
            negative = true;
            ++m_at;
        }
        size_t digits = 0;
        while (m_at < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf[m_at]))) {
            // Digits past the limit are consumed but not added: the value stays within 999999999,
            // which fits an int, and the surplus does not turn up as text.
            if (digits++ < kMaxDigits)
                value = value * 10 + (m_rtf[m_at] - '0');
            hasValue = true;
            ++m_at;
        }
        if (m_at < m_rtf.size() && m_rtf[m_at] == ' ')
            ++m_at; // the delimiting space belongs to the word
        Apply(word, hasValue, static_cast<int>(negative ? -value : value));
    }

    void Apply(std::string_view word, bool hasValue, int value) {
        // This reference stays valid throughout, as nothing called from here pushes or pops a
        // state.
        ReadState& state = State();
        // A bare \b and \b1 switch bold on, \b0 switches it off.
        const bool on = !hasValue || value != 0;
        // The order of the tests matters. Words that choose a destination come first, then the
        // tables take their own words, and skipped groups drop the rest. So \f numbers an entry
        // inside the font table, but selects a font in the text.
        if (word == "fonttbl") {
            state.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            state.destination = Destination::ColourTable;
        } else if (word == "stylesheet" || word == "info" || word == "pict" || word == "header" || word == "footer" ||
                   word == "object") {
            state.destination = Destination::Skipped;
        } else if (state.destination == Destination::ColourTable) {
            ColourPart(word, value);
        } else if (state.destination == Destination::FontTable) {
            if (word == "f")
                m_fontNumber = value;
        } else if (state.destination == Destination::Skipped) {
            return;
        } else if (word == "par") {
            Character('\r');
        } else if (word == "line") {
            Character('\v');
        } else if (word == "tab") {
            Character('\t');
        } else if (word == "b") {
            Change([&] { state.bold = on; });
        } else if (word == "i") {
            Change([&] { state.italic = on; });
        } else if (word == "cf") {
            Change([&] { state.colour = std::max(value, 0); });
        } else if (word == "f") {
            Change([&] { state.font = value; });
        } else if (word == "fs") {
            Change([&] { state.halfPoints = std::clamp(value, 0, kMaxHalfPoints); });
        } else if (word == "plain") {
            Change([&] {
                state.bold = state.italic = false;
                state.colour = 0;
                state.font = -1;
                state.halfPoints = 0;
            });
        } else if (word == "uc") {
            state.unicodeSkip = std::clamp(value, 0, 4);
        } else if (word == "u") {
            Unicode(value);
        }
    }

    void ColourPart(std::string_view word, int value) {
        const auto part = static_cast<BYTE>(std::clamp(value, 0, 255));
        if (word == "red")
            m_colour.red = part;
        else if (word == "green")
            m_colour.green = part;
        else if (word == "blue")
            m_colour.blue = part;
    }

    // A character as \u gives it, in cp1252 where it has one; the stand-ins after it go.
    void Unicode(int value) {
        // The parameter is a signed 16-bit number, so codes above 32767 arrive negative: -3913
        // stands for 61623.
        const auto code = static_cast<char16_t>(value < 0 ? value + 65536 : value);
        for (const char c : win::Utf16ToCp1252(std::u16string(1, code)))
            Character(c);
        for (int skip = State().unicodeSkip; skip > 0 && m_at < m_rtf.size(); --skip) {
            if (m_rtf[m_at] == '\\' && m_at + 1 < m_rtf.size() && m_rtf[m_at + 1] == '\'')
                m_at = std::min(m_at + 4, m_rtf.size());
            else if (m_rtf[m_at] == '{' || m_rtf[m_at] == '}' || m_rtf[m_at] == '\\')
                break;
            else
                ++m_at;
        }
    }

    // The order is essential: Flush formats the pending text from the current state, so it must
    // run before the state changes.
    template <class F> void Change(F change) {
        Flush();
        change();
    }

    // Characters go where the current group's destination sends them, which keeps table contents
    // and skipped groups out of the text.
    void Character(char c) {
        switch (State().destination) {
        case Destination::Text:
            if (c != '\0')
                m_text += c;
            break;
        case Destination::FontTable:
            if (c == ';') {
                m_fonts.push_back(Font{m_fontNumber, m_fontName});
                m_fontName.clear();
            } else {
                m_fontName += c;
            }
            break;
        case Destination::ColourTable:
            if (c == ';') {
                // A ';' completes an entry even if no part was given, so the usual empty first
                // entry takes index 0 and later ones line up with the \cf numbers.
                m_colours.push_back(m_colour);
                m_colour = Colour{};
            }
            break;
        case Destination::Skipped:
            break;
        }
    }

    // Starts from the base format and overrides what the state sets. Bold and italic come from the
    // state alone, so a bold base does not make the text bold.
    CHARFORMAT Format() const {
        const ReadState& state = m_stack.back();
        CHARFORMAT format = m_base;
        format.dwEffects &= ~(CFE_BOLD | CFE_ITALIC);
        format.dwEffects |= (state.bold ? CFE_BOLD : 0u) | (state.italic ? CFE_ITALIC : 0u);
        // Colour 0 and numbers beyond the table keep the base colour together with its automatic
        // flag.
        if (state.colour > 0 && static_cast<size_t>(state.colour) < m_colours.size()) {
            const Colour& colour = m_colours[static_cast<size_t>(state.colour)];
            format.crTextColor = RGB(colour.red, colour.green, colour.blue);
            format.dwEffects &= ~CFE_AUTOCOLOR;
        }
        if (state.halfPoints > 0)
            format.yHeight = state.halfPoints * kTwipsPerHalfPoint;
        // The search goes on after a match, so the last entry with a given number wins; a number
        // without an entry leaves the base face.
        for (const Font& font : m_fonts) {
            if (font.number != state.font)
                continue;
            std::string face = font.face;
            face.erase(0, face.find_first_not_of(' '));
            // Clearing first and copying at most one byte less than the array keeps the name
            // terminated; longer names are cut.
            std::memset(format.szFaceName, 0, sizeof format.szFaceName);
            std::memcpy(format.szFaceName, face.data(), std::min(face.size(), sizeof format.szFaceName - 1));
        }
        return format;
    }

    // Control words in a row have no text between them and so give no empty runs.
    void Flush() {
        if (m_text.empty())
            return;
        m_runs.push_back(RtfRun{m_text, Format()});
        m_text.clear();
    }

    struct Colour {
        BYTE red = 0;
        BYTE green = 0;
        BYTE blue = 0;
    };

    std::string_view m_rtf;
    CHARFORMAT m_base;
    size_t m_at = 0;
    // Starts with one default state, so text outside further groups has a format to use.
    std::vector<ReadState> m_stack{ReadState{}};
    size_t m_overflow = 0;
    std::vector<Font> m_fonts;
    std::string m_fontName;
    int m_fontNumber = 0;
    std::vector<Colour> m_colours;
    // Collects \red, \green and \blue until the ';' that stores it.
    Colour m_colour;
    std::string m_text;
    std::vector<RtfRun> m_runs;
};

} // namespace

// Every face and explicit colour is entered before the tables are written, so the lookups in the
// second loop find existing entries and add none.
std::string RtfCodec::Write(const std::vector<RtfRun>& runs) {
    std::vector<std::string> faces;
    std::vector<COLORREF> colours; // the table's entry 0 is the automatic colour, written empty
    for (const RtfRun& run : runs) {
        IndexIn(faces, FaceOf(run.format));
        if (!(run.format.dwEffects & CFE_AUTOCOLOR))
            IndexIn(colours, run.format.crTextColor);
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (size_t i = 0; i < faces.size(); ++i) {
        out += "{\\f" + std::to_string(i) + "\\fnil ";
        AppendEscaped(out, faces[i], Place::FontTable);
        out += ";}";
    }
    out += "}\r\n{\\colortbl ;";
    for (const COLORREF colour : colours)
        out += "\\red" + std::to_string(GetRValue(colour)) + "\\green" + std::to_string(GetGValue(colour)) + "\\blue" +
               std::to_string(GetBValue(colour)) + ";";
    out += "}\r\n";
    const RtfRun* previous = nullptr;
    for (const RtfRun& run : runs) {
        // Control words are written only when the look changes. They begin with \plain, which
        // clears the earlier look, so bold or italic need no word to switch them off.
        if (previous == nullptr || !SameLook(previous->format, run.format)) {
            const CHARFORMAT& f = run.format;
            // The first explicit colour has index 0 in the vector but is \cf1 in the text, after
            // the empty entry.
            const size_t colour = f.dwEffects & CFE_AUTOCOLOR ? 0 : IndexIn(colours, f.crTextColor) + 1;
            // The division drops what is smaller than a half point: 240 twips give \fs24, 195 give
            // \fs19.
            out += "\\plain\\f" + std::to_string(IndexIn(faces, FaceOf(f))) + "\\fs" +
                   std::to_string(f.yHeight / kTwipsPerHalfPoint) + "\\cf" + std::to_string(colour);
            out += f.dwEffects & CFE_BOLD ? "\\b" : "";
            out += f.dwEffects & CFE_ITALIC ? "\\i" : "";
            // Ends the last control word, so that text starting with a digit is not taken as its
            // parameter.
            out += ' ';
        }
        AppendEscaped(out, run.text, Place::Body);
        previous = &run;
    }
    out += "}";
    return out;
}

// The runs own copies of their text, so the input need only last until this call returns.
std::vector<RtfRun> RtfCodec::Read(std::string_view rtf, const CHARFORMAT& base) {
    return Reader(rtf, base).Runs();
}

} // namespace afxwin
