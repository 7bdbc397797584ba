#include "app/sidefiles/OBISDefs.h"

#include "app/sidefiles/SideFileText.h"

#include <cctype>
#include <stdexcept>

namespace {

constexpr const char* kGroupLetters = "ABCDEF";
constexpr const char* kCodeSeparators = ":-.*&";
// Deeper than any description of the dictionary nests its tables.
constexpr std::size_t kMostNestedPlaceholders = 16;

// Values and the separator runs between them: a text that begins with a separator has an empty
// first value; one that ends with a separator has as many runs as values.
struct Runs {
    std::vector<std::string> values;
    std::vector<std::string> separators;
};

Runs Split(const std::string& text, const char* separators) {
    Runs runs;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t valueEnd = text.find_first_of(separators, i);
        runs.values.push_back(text.substr(i, valueEnd == std::string::npos ? std::string::npos : valueEnd - i));
        if (valueEnd == std::string::npos)
            return runs;
        const std::size_t runEnd = text.find_first_not_of(separators, valueEnd);
        runs.separators.push_back(
            text.substr(valueEnd, runEnd == std::string::npos ? std::string::npos : runEnd - valueEnd));
        i = runEnd == std::string::npos ? text.size() : runEnd;
    }
    return runs;
}

// The separators allowed after groups A to E.
constexpr const char* kAllowedAfter[5] = {"-", ":", ".", ".", "*&"};

// The letter forms of IEC 62056-61 for the values 96 to 99.
struct LetterValue {
    const char* letter;
    const char* value;
};
constexpr LetterValue kLetterValues[] = {{"C", "96"}, {"F", "97"}, {"L", "98"}, {"P", "99"}};

std::string Translate(const std::string& value) {
    for (const LetterValue& row : kLetterValues) {
        if (value == row.letter)
            return row.value;
    }
    return value;
}

bool IsGroupLetter(char c) {
    return c >= 'A' && c <= 'F';
}

// The unsigned reading of a group's value; false when the group is missing or not a number.
bool GroupNumber(const OBISDefs::GroupValues& values, char letter, std::uint32_t& number) {
    const auto found = values.find(letter);
    return found != values.end() && sidefiles::ReadUnsigned(found->second, number);
}

struct Entity {
    const char* text;
    char character;
};
// In the order in which they are replaced: "&amp;" first, so that "&amp;lt;" gives "<".
constexpr Entity kEntities[] = {
    {"&amp;", '&'},     {"&apos;", '\''},   {"&lt;", '<'},      {"&gt;", '>'},
    {"&quot;", '"'},    {"&#196;", '\xC4'}, {"&#214;", '\xD6'}, {"&#220;", '\xDC'},
    {"&#228;", '\xE4'}, {"&#246;", '\xF6'}, {"&#252;", '\xFC'}, {"&#223;", '\xDF'},
};

} // namespace

void OBISDefs::AddTable(OBISTable* table) {
    std::unique_ptr<OBISTable> owned(table);
    std::unique_ptr<OBISTable>& slot = m_tables[owned->GetKey()];
    if (!slot)
        slot = std::move(owned);
}

zuk::CXmlHandler* OBISDefs::startElement(const StartElementEvent& event) {
    const std::string name = getString(event);
    if (name == "CODES" || name == "TABLES")
        return this;
    if (name == "CODE") {
        AddCode(new OBISCode);
        return m_codes.back().get();
    }
    if (name != "TABLE")
        return zuk::gSwallowTagSet;
    std::string tableName = getAttribute("NAME", event);
    for (char& c : tableName)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const signed char last = tableName.empty() ? 0 : static_cast<signed char>(tableName.back());
    if (tableName.size() < 3 || tableName.front() != 'N' || last < 'B' || last > 'F')
        throw std::runtime_error("invalid table name");
    auto table =
        std::make_unique<OBISTable>(sidefiles::DecimalInt(tableName.substr(1, tableName.size() - 2)), tableName.back());
    OBISTable* reading = table.get();
    if (m_tables.count(table->GetKey()) == 0)
        AddTable(table.release());
    else
        m_discarded.push_back(std::move(table));
    return reading;
}

std::string OBISDefs::Describe(const std::string& code, const std::string& language) const {
    GroupValues values;
    if (!ParseCode(code, values))
        return "";
    for (const auto& candidate : m_codes) {
        if (candidate->Matches(values))
            return ReplacePlaceholders(FilterChannelItems(Unescape(candidate->GetText(language)), values), language,
                                       values);
    }
    return "";
}

bool OBISDefs::ParseCode(const std::string& code, GroupValues& values) {
    values.clear();
    std::string text;
    for (char c : code.substr(0, code.find('('))) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            text += c;
    }
    if (text.empty())
        return false;
    const bool full = text.find(':') != std::string::npos;
    if (full && text[0] != '0' && text[0] != '1')
        return false;
    const std::size_t start = full ? 0 : 2;
    const Runs runs = Split(text, kCodeSeparators);
    if (runs.values.size() != runs.separators.size() + 1 || runs.values.size() < (full ? 4u : 2u))
        return false;
    for (std::size_t i = 0; i < runs.values.size(); ++i) {
        const std::size_t group = i + start;
        if (group > 5)
            return false;
        if (group < 5 && i < runs.separators.size()) {
            const std::string& run = runs.separators[i];
            if (run.size() != 1 || std::string(kAllowedAfter[group]).find(run[0]) == std::string::npos)
                return false;
        }
        values[kGroupLetters[group]] = Translate(runs.values[i]);
    }
    values.try_emplace('F', "255");
    return true;
}

std::string OBISDefs::FilterChannelItems(const std::string& text, const GroupValues& values) {
    const std::vector<std::string> items = Split(text, ";").values;
    std::uint32_t channel = 0;
    const auto b = values.find('B');
    const bool noChannel = b == values.end() || (sidefiles::ReadUnsigned(b->second, channel) && channel <= 1);
    const bool drop = noChannel && items.size() >= 2;
    std::string result;
    for (const std::string& item : items) {
        if (drop && item.find("$B") != std::string::npos)
            continue;
        if (!result.empty())
            result += ", ";
        result += item;
    }
    return result;
}

std::string OBISDefs::ReplacePlaceholders(std::string text, const std::string& language,
                                          const GroupValues& values) const {
    // Text put in for a placeholder is scanned again, so a table text or a group value that
    // holds its own placeholder would grow without end: the put-in texts that enclose the scan
    // position are counted, by where each ends, and too deep a nesting ends the decoding.
    std::vector<std::size_t> enclosing;
    const auto put = [&](std::size_t at, std::size_t length, const std::string& with) {
        text.replace(at, length, with);
        const std::size_t end = at + with.size();
        for (std::size_t& outer : enclosing)
            outer = outer >= at + length ? outer + with.size() - length : end;
        if (enclosing.size() == kMostNestedPlaceholders)
            throw std::runtime_error("placeholders nested too deep");
        enclosing.push_back(end);
    };
    for (std::size_t at = text.find('$'); at != std::string::npos && at + 1 < text.size();
         at = text.find('$', at + 1)) {
        while (!enclosing.empty() && enclosing.back() <= at)
            enclosing.pop_back();
        const char kind = text[at + 1];
        if (IsGroupLetter(kind)) {
            const auto found = values.find(kind);
            if (found != values.end())
                put(at, 2, found->second);
        } else if (kind == '(') {
            const std::size_t close = text.find(')', at + 2);
            if (close == std::string::npos)
                continue;
            const std::string expression = text.substr(at + 2, close - at - 2);
            std::uint32_t base = 0, offset = 0;
            if (expression.size() > 2 && IsGroupLetter(expression[0]) && GroupNumber(values, expression[0], base) &&
                (expression[1] == '+' || expression[1] == '-') && sidefiles::ReadUnsigned(expression.substr(2), offset))
                put(at, close - at + 1, std::to_string(expression[1] == '+' ? base + offset : base - offset));
        } else if (kind >= '0' && kind <= '9') {
            for (const auto& [key, table] : m_tables) {
                std::uint32_t value = 0;
                if (table->GetNumber() == kind - '0' && GroupNumber(values, table->GetValueGroupName(), value))
                    put(at, 2, table->GetEntry(static_cast<std::int32_t>(value)).GetText(language));
            }
        }
    }
    return text;
}

std::string OBISDefs::Unescape(std::string text) {
    for (const Entity& entity : kEntities) {
        const std::string_view name(entity.text);
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name))
            text.replace(at, name.size(), 1, entity.character);
    }
    return text;
}
