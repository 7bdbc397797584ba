#include "CLogLineFormat.h"

#include <cstring>

namespace {

struct Column {
    std::size_t offset;
    std::size_t length;
    bool CLogLineFormat::*shown;
};

constexpr std::size_t kLevelOffset = 26;
constexpr std::size_t kLevelBytes = 10;

constexpr Column kColumns[] = {
    {0, 11, &CLogLineFormat::showDate},
    {11, 9, &CLogLineFormat::showTime},
    {20, 6, &CLogLineFormat::showThread},
    {kLevelOffset, kLevelBytes, &CLogLineFormat::showLevel},
};

// Compared in this order by their first two characters.
struct LevelWord {
    const char* word;
    int level;
};
constexpr LevelWord kLevelWords[] = {{"INFO:", 6},   {"DEBUG:", 7},     {"ERROR:", 3}, {"WARNING:", 4},
                                     {"NOTICE:", 5}, {"EMERGENCY:", 0}, {"ALERT:", 1}, {"CRITICAL:", 2}};
constexpr int kUnknownLevel = 7;

// Appends up to `count` bytes of `bytes`, stopping at a NUL byte.
void AppendUntilNul(std::string& line, const char* bytes, std::size_t count) {
    if (count == 0)
        return;
    const void* nul = std::memchr(bytes, '\0', count);
    line.append(bytes, nul != nullptr ? static_cast<const char*>(nul) - bytes : count);
}

} // namespace

int CLogLineFormat::LevelOf(const char* levelColumn, std::size_t length) {
    if (length < 2 || levelColumn[0] == '\0' || levelColumn[1] == '\0')
        return kUnknownLevel;
    for (const LevelWord& word : kLevelWords)
        if (levelColumn[0] == word.word[0] && levelColumn[1] == word.word[1])
            return word.level;
    return kUnknownLevel;
}

bool CLogLineFormat::Format(const char* text, std::size_t length, std::string& line) const {
    line.clear();
    if (length <= kPlainTextBytes) {
        AppendUntilNul(line, text, length);
    } else {
        if (LevelOf(text + kLevelOffset, kLevelBytes) > threshold)
            return false;
        line.reserve(length + 2);
        for (const Column& column : kColumns)
            if (this->*column.shown)
                AppendUntilNul(line, text + column.offset, column.length);
        AppendUntilNul(line, text + kPlainTextBytes, length - kPlainTextBytes);
    }
    line += "\r\n";
    return true;
}
