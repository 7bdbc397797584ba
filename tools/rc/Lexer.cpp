/*
 * Cuts a resource script into tokens in one pass from front to back, each with the line it starts
 * on. The first character of a token decides its kind; ReadText takes over at a quote and returns
 * where to go on. The line count and the line-start mark are carried through the whole pass, and
 * the list closes with an End token, which lets a reader look ahead without a test for its end.
 */
#include "Lexer.h"

#include <cctype>
#include <stdexcept>
#include <utility>

namespace rc {
namespace {

std::runtime_error Fault(int line, const std::string& reason) {
    return std::runtime_error(std::to_string(line) + ": " + reason);
}

// A quoted text from `at` (the opening quote); "" and \" stand for a quote; \n, \t, \r, \\ and
// \0 are the usual escapes. Returns the position after the closing quote.
std::size_t ReadText(const std::string& script, std::size_t at, int line, std::string& text) {
    constexpr std::pair<char, char> kEscapes[] = {{'n', '\n'},  {'t', '\t'}, {'r', '\r'},
                                                  {'\\', '\\'}, {'"', '"'},  {'a', '\a'}};
    for (std::size_t i = at + 1; i < script.size(); ++i) {
        char c = script[i];
        // A text may not run over a line break, so the caller's line count needs no correction
        // after it.
        if (c == '\n')
            break;
        // A doubled quote has to be tested before the closing one, or "a""b" would end after the
        // a.
        if (c == '"' && i + 1 < script.size() && script[i + 1] == '"') {
            text += '"';
            ++i;
        } else if (c == '"') {
            return i + 1;
        } else if (c == '\\' && i + 1 < script.size() && script[i + 1] >= '0' && script[i + 1] <= '7') {
            int value = 0; // an octal escape of up to three digits
            // With at most three digits, \101 is the byte 65, and in \1012 the last 2 is an
            // ordinary character.
            for (int digits = 0; digits < 3 && i + 1 < script.size() && script[i + 1] >= '0' && script[i + 1] <= '7';
                 ++digits)
                value = value * 8 + (script[++i] - '0');
            text += static_cast<char>(value);
        } else if (c == '\\' && i + 1 < script.size()) {
            char escaped = script[++i];
            bool known = false;
            for (const auto& [letter, value] : kEscapes)
                if (letter == escaped) {
                    text += value;
                    known = true;
                }
            if (!known)
                throw Fault(line, std::string("bad escape \\") + escaped);
        } else {
            text += c;
        }
    }
    throw Fault(line, "text without closing quote");
}

} // namespace

std::vector<Token> Lexer::Tokens(const std::string& script) {
    std::vector<Token> tokens;
    int line = 1;
    // Blanks and comments leave this mark alone, so an indented "#" still begins a directive;
    // after another token on the line it is punctuation.
    bool lineStart = true;
    for (std::size_t i = 0; i < script.size();) {
        char c = script[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '/' && i + 1 < script.size() && script[i + 1] == '/') {
            // The position stays on the line break, so that the branch above counts it.
            i = script.find('\n', i);
            i = i == std::string::npos ? script.size() : i;
        } else if (c == '/' && i + 1 < script.size() && script[i + 1] == '*') {
            std::size_t end = script.find("*/", i + 2);
            end = end == std::string::npos ? script.size() : end + 2;
            for (std::size_t k = i; k < end; ++k)
                line += script[k] == '\n';
            i = end;
        } else if (c == '#' && lineStart) {
            std::size_t end = script.find('\n', i);
            end = end == std::string::npos ? script.size() : end;
            std::string directive = script.substr(i, end - i);
            if (!directive.empty() && directive.back() == '\r')
                directive.pop_back();
            tokens.push_back({Token::Directive, directive, line});
            i = end;
        } else if (c == '"') {
            std::string text;
            i = ReadText(script, i, line, text);
            tokens.push_back({Token::Text, text, line});
            lineStart = false;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t end = i;
            // Digits and letters stay together, so "0x1F" and "12L" are one token each; their
            // value is worked out later.
            while (end < script.size() && (std::isalnum(static_cast<unsigned char>(script[end])) || script[end] == '_'))
                ++end;
            std::string word = script.substr(i, end - i);
            tokens.push_back({std::isdigit(static_cast<unsigned char>(c)) ? Token::Number : Token::Name, word, line});
            i = end;
            lineStart = false;
        } else {
            // One character to a token: "-5" becomes "-" and "5".
            tokens.push_back({Token::Punct, std::string(1, c), line});
            ++i;
            lineStart = false;
        }
    }
    tokens.push_back({Token::End, "", line});
    return tokens;
}

} // namespace rc
