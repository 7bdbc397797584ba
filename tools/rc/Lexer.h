// The tokens of a resource script: names, numbers, quoted texts and punctuation. Preprocessor
// lines (#include, #define, #if …) are handed over whole; comments are dropped.
#pragma once

#include <string>
#include <vector>

namespace rc {

struct Token {
    enum Kind { Name, Number, Text, Punct, Directive, End } kind;
    std::string text; // a name, a number's spelling, a text with escapes resolved (cp1252 bytes)
    int line;
};

class Lexer {
public:
    // Throws std::runtime_error with "line: reason" for a text without its closing quote or a
    // bad escape.
    static std::vector<Token> Tokens(const std::string& script);
};

} // namespace rc
