// Turns the string tables of a resource script into the source of a module's string table
// (see win/Resource.h). Usage: StringTableCompiler <script.rc> <output.cpp> [<resource.h>]
//
// The script's STRINGTABLE blocks hold lines `<id> "<text>"` or `<id>, "<text>"` between BEGIN
// and END (or { and }). An id is a number or a name that the header defines with
// `#define NAME number`. In a text, "" and \" stand for a quote, and \n, \t, \r and \\ are the
// usual escapes. The script's bytes are taken as cp1252 and kept as they are.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

namespace {

std::map<std::string, unsigned long> ReadDefines(const char* path) {
    std::map<std::string, unsigned long> defines;
    std::ifstream header(path, std::ios::binary);
    const std::regex define(R"(^\s*#define\s+([A-Za-z_][A-Za-z_0-9]*)\s+(0[xX][0-9a-fA-F]+|[0-9]+)\b)");
    std::string line;
    std::smatch match;
    while (std::getline(header, line))
        if (std::regex_search(line, match, define))
            defines[match[1]] = std::stoul(match[2], nullptr, 0);
    return defines;
}

std::optional<unsigned long> ResolveId(const std::string& id, const std::map<std::string, unsigned long>& defines) {
    if (!id.empty() && std::isdigit(static_cast<unsigned char>(id[0])))
        return std::stoul(id, nullptr, 0);
    auto found = defines.find(id);
    return found != defines.end() ? std::optional(found->second) : std::nullopt;
}

// The text between the quotes starting at `quote`, with the script's escapes resolved.
std::optional<std::string> ReadText(const std::string& line, std::size_t quote) {
    constexpr std::pair<char, char> kEscapes[] = {{'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'\\', '\\'}, {'"', '"'}};
    std::string text;
    for (std::size_t i = quote + 1; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            text += '"';
            ++i;
        } else if (c == '"') {
            return text;
        } else if (c == '\\' && i + 1 < line.size()) {
            char escaped = line[++i];
            char resolved = 0;
            for (const auto& [letter, value] : kEscapes)
                if (letter == escaped)
                    resolved = value;
            if (resolved == 0)
                return std::nullopt;
            text += resolved;
        } else {
            text += c;
        }
    }
    return std::nullopt; // no closing quote
}

// The text as a C++ literal: every byte outside printable ASCII, quotes and backslashes as \x.
std::string Literal(const std::string& text) {
    std::string literal = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X\"\"", byte); // "" ends the escape before a hex digit
            literal += hex;
        } else {
            literal += c;
        }
    }
    return literal + "\"";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: StringTableCompiler <script.rc> <output.cpp> [<resource.h>]\n";
        return 2;
    }
    auto defines = argc > 3 ? ReadDefines(argv[3]) : std::map<std::string, unsigned long>{};
    std::ifstream script(argv[1], std::ios::binary);
    if (!script) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const std::regex entry(R"(^\s*([A-Za-z_0-9]+)\s*,?\s*(")?)");
    std::ostringstream table;
    bool inTable = false;
    bool inBlock = false;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::smatch match;
        std::regex_search(line, match, entry);
        std::string word = match.size() > 1 ? match[1].str() : std::string();
        if (inBlock && match[2].matched) {
            auto id = ResolveId(word, defines);
            auto text = ReadText(line, static_cast<std::size_t>(match.position(2)));
            if (!id || !text) {
                std::cerr << argv[1] << ":" << number << ": " << (!id ? "unknown id " + word : "bad text") << "\n";
                return 1;
            }
            table << "    {" << *id << "u, " << Literal(*text) << "},\n";
        } else if (word == "STRINGTABLE") {
            inTable = true;
        } else if (inTable && !inBlock && (word == "BEGIN" || line.find('{') != std::string::npos)) {
            inBlock = true;
        } else if (inBlock && (word == "END" || line.find('}') != std::string::npos)) {
            inTable = inBlock = false;
        }
    }
    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    output << "// Generated from " << argv[1] << "; edit the resource script instead.\n"
           << "#include \"win/Resource.h\"\n\nnamespace {\n\nconstexpr win::StringResource kStrings[] = {\n"
           << table.str() << "};\n\n} // namespace\n\nWIN_STRING_TABLE(kStrings);\n";
    return output ? 0 : 1;
}
