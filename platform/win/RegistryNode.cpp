/*
 * Keeps one hive as a tree of keys and values in memory and turns it into line-based text and
 * back. Look-ups, changes and removals all go through the folded form of a name, while the
 * spelling given at creation is what gets written out. Serialize walks the tree from the root,
 * each key's values before its sub-keys, and Parse rebuilds the tree line by line, remembering the
 * last key line so that value lines land in it. The tree takes no lock of its own.
 */
#include "win/RegistryNode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <utility>

namespace win {
namespace {

// cp1252 letters whose upper-case form is not simply byte - 0x20 (š œ ž ÿ); the Latin-1 range
// 0xE0-0xFE folds by 0x20 except for the division sign 0xF7.
struct NameCasePair {
    unsigned char lower;
    unsigned char upper;
};
constexpr NameCasePair kCp1252CasePairs[] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};

constexpr unsigned char FoldedByte(unsigned char byte) {
    // The range stops at 0xFE because 0xFF - 0x20 would give 0xDF, the sharp s; the pair table
    // handles 0xFF instead.
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
        return static_cast<unsigned char>(byte - 0x20);
    for (const NameCasePair& pair : kCp1252CasePairs)
        if (byte == pair.lower)
            return pair.upper;
    // Upper-case letters and all other bytes fold to themselves, so folding a name twice gives the
    // same as folding it once.
    return byte;
}

// Every name of every look-up folds byte by byte: a table does it in one step.
constexpr std::array<unsigned char, 256> kFolded = [] {
    std::array<unsigned char, 256> table{};
    // The counter is wider than a byte: an unsigned char would wrap from 255 to 0 and never reach
    // 256.
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = FoldedByte(static_cast<unsigned char>(byte));
    return table;
}();

unsigned char FoldCase(unsigned char byte) {
    return kFolded[byte];
}

// Parse compares the first line with this text exactly, so changing it makes every hive already
// stored unreadable.
constexpr std::string_view kHeader = "ostrel registry 1";
constexpr char kHexDigits[] = "0123456789abcdef";

bool NeedsEscape(unsigned char byte) {
    // A line break would end the line, a space the field and a backslash the key name, and '%'
    // starts an escape, so none of them may appear raw inside a name.
    return byte <= 0x20 || byte >= 0x7F || byte == '%' || byte == '\\';
}

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Unsigned first: a negative char would index outside the digits. Byte 0xE9 becomes "%e9".
        auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(byte)) {
            out += '%';
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool HexByte(std::string_view text, std::size_t at, char& out) {
    // Both digits must lie inside the text, so an escape cut short at the end, such as "%4", is
    // refused.
    if (at + 1 >= text.size())
        return false;
    int high = HexValue(text[at]);
    int low = HexValue(text[at + 1]);
    if (high < 0 || low < 0)
        return false;
    out = static_cast<char>(high * 16 + low);
    return true;
}

bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        char byte = 0;
        if (!HexByte(text, i + 1, byte))
            return false;
        out += byte;
        // Skips the two digits; the loop's own step passes the '%'.
        i += 2;
    }
    return true;
}

std::string ToHex(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        out += kHexDigits[byte >> 4];
        out += kHexDigits[byte & 15];
    }
    return out;
}

bool FromHex(std::string_view text, std::string& out) {
    out.clear();
    // An odd length can't be whole bytes. Empty text is valid and gives empty data.
    if (text.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        char byte = 0;
        if (!HexByte(text, i, byte))
            return false;
        out += byte;
    }
    return true;
}

// Keeps empty fields: the line "V 1  " for an unnamed value without data still splits into four,
// "V", "1" and two empty ones. The fields are views into `line` and last only as long as its text.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t space = line.find(' ', start);
        fields.push_back(line.substr(start, space == std::string_view::npos ? space : space - start));
        if (space == std::string_view::npos)
            return fields;
        start = space + 1;
    }
}

// Writes a key, then its values, then recurses into its sub-keys. A value line doesn't name its
// key, so it must come before the next "K" line. A key without values still gets its own line and
// so survives the round trip.
void SerializeNode(const RegistryNode& node, const std::string& path, std::string& out) {
    out += "K ";
    out += path;
    out += '\n';
    for (const RegistryValue& value : node.Values()) {
        out += "V " + std::to_string(value.type) + ' ' + Escape(value.name) + ' ' + ToHex(value.data) + '\n';
    }
    // Each name is escaped before joining, so the only raw backslashes in a path are separators.
    // The root's path is empty, hence its children start without one.
    for (const auto& [folded, child] : node.ChildNodes())
        SerializeNode(child.node, path.empty() ? Escape(child.name) : path + '\\' + Escape(child.name), out);
}

} // namespace

std::string FoldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    return folded;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    // Given both ends, std::equal finds names of different lengths unequal instead of reading past
    // the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return FoldCase(static_cast<unsigned char>(x)) == FoldCase(static_cast<unsigned char>(y));
    });
}

RegistryNode* RegistryNode::Child(std::string_view name) {
    auto found = m_children.find(FoldedName(name));
    return found != m_children.end() ? &found->second.node : nullptr;
}

const RegistryChild* RegistryNode::Entry(std::string_view name) const {
    auto found = m_children.find(FoldedName(name));
    return found != m_children.end() ? &found->second : nullptr;
}

// An existing child keeps the spelling it was created with: asking for "RUN" after "Run" returns
// the same node, still named "Run". The map doesn't move its nodes, so the reference stays valid
// until that child is removed.
RegistryNode& RegistryNode::ChildOrNew(const std::string& name, bool& created) {
    auto [position, inserted] = m_children.try_emplace(FoldedName(name));
    if (inserted)
        position->second.name = name;
    created = inserted;
    return position->second.node;
}

bool RegistryNode::RemoveChild(std::string_view name) {
    // The child owns its node, so everything below it goes too, and pointers into that subtree
    // become invalid.
    return m_children.erase(FoldedName(name)) != 0;
}

std::vector<RegistryValue>::iterator RegistryNode::FindValue(std::string_view name) {
    const std::string folded = FoldedName(name);
    auto found = std::find(m_foldedValueNames.begin(), m_foldedValueNames.end(), folded);
    // Carries the index over to the other vector. With three values and no match the index is 3,
    // which is m_values.end(), so callers can test for that; it holds only while both vectors have
    // the same length.
    return m_values.begin() + (found - m_foldedValueNames.begin());
}

const RegistryValue* RegistryNode::Value(std::string_view name) const {
    // FindValue changes nothing; the cast is there only because it returns a mutable iterator. The
    // pointer returned is good until the values next change.
    auto found = const_cast<RegistryNode*>(this)->FindValue(name);
    return found != m_values.end() ? &*found : nullptr;
}

void RegistryNode::SetValue(const std::string& name, DWORD type, std::string data) {
    auto existing = FindValue(name);
    if (existing != m_values.end()) {
        // Replacing keeps the value's place in the order and its first spelling, so the folded
        // name needs no update.
        existing->type = type;
        existing->data = std::move(data);
        return;
    }
    m_values.push_back(RegistryValue{name, type, std::move(data)});
    m_foldedValueNames.push_back(FoldedName(name));
}

bool RegistryNode::RemoveValue(std::string_view name) {
    auto found = FindValue(name);
    if (found == m_values.end())
        return false;
    // The folded name goes first, because erasing from m_values invalidates `found`, from which
    // the index is computed.
    m_foldedValueNames.erase(m_foldedValueNames.begin() + (found - m_values.begin()));
    m_values.erase(found);
    return true;
}

void RegistryNode::Clear() {
    m_children.clear();
    m_values.clear();
    m_foldedValueNames.clear();
}

RegistryNode* RegistryHive::Find(const std::vector<std::string>& path) {
    // The cast is sound since this overload is called on a hive that isn't const. An empty path
    // gives the root.
    return const_cast<RegistryNode*>(std::as_const(*this).Find(path));
}

const RegistryNode* RegistryHive::Find(const std::vector<std::string>& path) const {
    const RegistryNode* node = &m_root;
    for (const std::string& name : path) {
        const RegistryChild* child = node->Entry(name);
        if (child == nullptr)
            return nullptr;
        node = &child->node;
    }
    return node;
}

std::string RegistryHive::Serialize() const {
    std::string out(kHeader);
    out += '\n';
    SerializeNode(m_root, std::string(), out);
    return out;
}

namespace {

// The key that a "K" line names, made along the way.
bool ParseKeyLine(std::string_view path, RegistryNode& root, RegistryNode*& current) {
    // Paths are absolute, so each line starts from the root again; the empty path of the first "K
    // " line leaves `current` there.
    current = &root;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t separator = path.find('\\', start);
        std::string name;
        // Splits before unescaping, so that an escaped backslash stays part of a name: "A%5CB\Run"
        // gives the key "A\B" with the sub-key "Run". An empty name, as in "A\\B" with two
        // separators, fails the line.
        if (!Unescape(path.substr(start, separator == std::string_view::npos ? separator : separator - start), name) ||
            name.empty())
            return false;
        bool created = false;
        current = &current->ChildOrNew(name, created);
        if (separator == std::string_view::npos)
            break;
        start = separator + 1;
    }
    return true;
}

bool ParseValueLine(const std::vector<std::string_view>& fields, RegistryNode& key) {
    DWORD type = 0;
    // Reads the type as plain decimal. The whole field must be used up, so "4x", an empty field
    // and a number too large for DWORD all fail.
    auto [end, error] = std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), type);
    std::string name;
    std::string data;
    if (error != std::errc() || end != fields[1].data() + fields[1].size() || !Unescape(fields[2], name) ||
        !FromHex(fields[3], data))
        return false;
    // Reached only once every field has decoded, so a bad line sets nothing. A repeated name
    // replaces the earlier value.
    key.SetValue(name, type, std::move(data));
    return true;
}

} // namespace

bool RegistryHive::Parse(std::string_view text) {
    m_root.Clear();
    std::size_t start = 0;
    bool headerSeen = false;
    RegistryNode* current = nullptr;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        // The last line may lack its line break; the start then moves to the end of the text and
        // the loop stops.
        start = end == std::string_view::npos ? text.size() : end + 1;
        bool ok = true;
        if (!headerSeen) {
            // The first line must be the header; anything else ends the parse at once.
            ok = headerSeen = line == kHeader;
        } else if (line.rfind("K ", 0) == 0) {
            ok = ParseKeyLine(line.substr(2), m_root, current);
        } else {
            auto fields = SplitFields(line);
            // A value line needs a key line before it. An empty line splits into one field and is
            // refused as well.
            ok = fields.size() == 4 && fields[0] == "V" && current != nullptr && ParseValueLine(fields, *current);
        }
        if (!ok) {
            // Drops the keys and values taken from earlier lines, so a caller never sees half a
            // hive.
            m_root.Clear();
            return false;
        }
    }
    // Empty text is a valid empty hive.
    return headerSeen || text.empty();
}

} // namespace win
