/*
 * Keeps names with the spelling of their values and works out expressions only when Value is
 * asked. Value splits the expression into words and lets an Evaluator walk them: Sum joins
 * operands, Primary reads one operand, and a name starts a further Evaluator on its own spelling.
 * A value may therefore use a name that is added after it. A result counts only if all words were
 * used; otherwise there is none.
 */
#include "Defines.h"

#include <cctype>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <vector>

namespace rc {
namespace {

// Operators have no precedence and apply from left to right: "1 | 2 + 4" is (1 | 2) + 4 = 7.
struct Evaluator {
    const std::map<std::string, std::string>& values;
    std::vector<std::string> words;
    std::size_t at = 0;
    int depth = 0;

    std::optional<unsigned long> Primary() {
        // The depth grows by one for each name followed, so a name defined by itself ends without
        // a value instead of recursing forever.
        if (at >= words.size() || depth > 32)
            return std::nullopt;
        std::string word = words[at++];
        if (word == "(") {
            // Sum stops in front of ")" and leaves it, so the closing parenthesis is consumed
            // here.
            auto value = Sum();
            if (at >= words.size() || words[at++] != ")")
                return std::nullopt;
            return value;
        }
        if (word == "~" || word == "NOT") {
            auto value = Primary();
            // An unsigned long may have 64 bits; the mask keeps ~0 at 0xFFFFFFFF.
            return value ? std::optional(~*value & 0xFFFFFFFFul) : std::nullopt;
        }
        if (word == "-") {
            auto value = Primary();
            return value ? std::optional((0ul - *value) & 0xFFFFFFFFul) : std::nullopt;
        }
        if (std::isdigit(static_cast<unsigned char>(word[0]))) {
            std::size_t used = 0;
            // Base 0 goes by the prefix: "0x1F" is 31 and "010" is octal 8. What follows the
            // digits may only be suffix letters.
            unsigned long value = std::stoul(word, &used, 0);
            for (; used < word.size(); ++used)
                if (std::string("uUlL").find(word[used]) == std::string::npos)
                    return std::nullopt;
            return value;
        }
        auto found = values.find(word);
        if (found == values.end())
            return std::nullopt;
        // A name is worked out as a whole, as if in parentheses: with A as "1 | 2", "4 - A" is 4 -
        // 3 = 1.
        Evaluator inner{values, Split(found->second), 0, depth + 1};
        auto value = inner.Sum();
        return inner.at == inner.words.size() ? value : std::nullopt;
    }

    // NOT x inside an | chain removes x's bits, as resource scripts use it for styles.
    std::optional<unsigned long> Sum() {
        std::optional<unsigned long> value;
        bool first = true;
        while (at < words.size() && words[at] != ")") {
            // The first operand is joined to 0 by an assumed "|", so a leading "NOT x" gives 0.
            std::string op = first ? "|" : words[at++];
            if (op != "|" && op != "+" && op != "-" && op != "&")
                return std::nullopt;
            const bool remove = at < words.size() && words[at] == "NOT";
            if (remove)
                ++at;
            auto operand = Primary();
            if (!operand)
                return std::nullopt;
            unsigned long current = value.value_or(0);
            value = remove      ? current & ~*operand
                    : op == "|" ? current | *operand
                    : op == "+" ? current + *operand
                    : op == "-" ? current - *operand
                                : current & *operand;
            first = false;
        }
        return value;
    }

    static std::vector<std::string> Split(const std::string& text) {
        std::vector<std::string> words;
        for (std::size_t i = 0; i < text.size();) {
            char c = text[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
            } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
                std::size_t end = i;
                while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                    ++end;
                words.push_back(text.substr(i, end - i));
                i = end;
            } else {
                words.emplace_back(1, c);
                ++i;
            }
        }
        return words;
    }
};

} // namespace

bool Defines::Add(const std::string& name, const std::string& value) {
    // The spellings are compared, not the numbers: "16" after "0x10" is refused. A refused value
    // leaves the first one in place.
    const auto [entry, added] = m_values.emplace(name, value);
    return added || entry->second == value;
}

bool Defines::ReadHeader(const std::string& path) {
    std::ifstream header(path, std::ios::binary);
    if (!header)
        return false;
    // The value is matched lazily, so blanks and a // comment after it stay out. A macro with
    // parameters does not match, since a blank must follow the name.
    const std::regex define(R"(^\s*#\s*define\s+([A-Za-z_][A-Za-z_0-9]*)\s+(.*?)\s*(//.*)?$)");
    std::string line;
    std::smatch match;
    for (int number = 1; std::getline(header, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (std::regex_match(line, match, define) && !match[2].str().empty() && !Add(match[1], match[2]))
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + match[1].str() +
                                     " is defined again as " + match[2].str() + ", was " + m_values[match[1]]);
    }
    return true;
}

std::optional<unsigned long> Defines::Value(const std::string& expression) const {
    Evaluator evaluator{m_values, Evaluator::Split(expression)};
    auto value = evaluator.Sum();
    return evaluator.at == evaluator.words.size() ? value : std::nullopt;
}

} // namespace rc
