// What a received message becomes: plain short texts, the columns of the logger's layout, the
// level taken from two characters, the threshold, NUL bytes, and the pending text's cut.
#include "CLogLineFormat.h"
#include "CPendingLines.h"
#include "zukcommon/CMonitor.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A line in the logger's layout: date, time, thread, level column, text.
std::string LoggerLine(const std::string& level, const std::string& text) {
    std::string column = level;
    column.resize(10, ' ');
    return "17.12.2026 "
           "11:05:49 "
           "04711 " +
           column + text;
}

struct FormatCase {
    const char* name;
    std::string message;
    int threshold;
    bool shown;
    std::string line;
};

TEST(LineFormat, ColumnsLevelsAndThresholdDecideTheShownLine) {
    const std::string plain36(36, 'x');
    const std::string nul = std::string("17.12.2026 11:0") + '\0' +
                            "yyyy"
                            "04711 "
                            "INFO:     text";
    const FormatCase cases[] = {
        {"36 bytes stay plain text", plain36, 0, true, plain36 + "\r\n"},
        {"37 bytes are taken apart", LoggerLine("ERROR:", "x"), 6, true, "11:05:49 ERROR:    x\r\n"},
        {"default columns: time, level, text", LoggerLine("INFO:", "started"), 6, true,
         "11:05:49 INFO:     started\r\n"},
        {"IN counts as INFO whatever follows", LoggerLine("INxyz", "a"), 6, true, "11:05:49 INxyz     a\r\n"},
        {"blanks count as DEBUG, hidden at INFO", LoggerLine("", "a"), 6, false, ""},
        {"blanks show at DEBUG", LoggerLine("", "a"), 7, true, "11:05:49           a\r\n"},
        {"threshold 3 keeps ERROR", LoggerLine("ERROR:", "e"), 3, true, "11:05:49 ERROR:    e\r\n"},
        {"threshold 3 drops WARNING", LoggerLine("WARNING:", "w"), 3, false, ""},
        {"EMERGENCY is not ERROR", LoggerLine("EMERGENCY:", "m"), 0, true, "11:05:49 EMERGENCY:m\r\n"},
        {"short lines ignore the threshold", "short", 0, true, "short\r\n"},
        {"an empty message is an empty line", "", 6, true, "\r\n"},
        {"a NUL ends a column's copy", nul, 6, true, "11:0INFO:     text\r\n"},
    };
    for (const FormatCase& c : cases) {
        CLogLineFormat format;
        format.threshold = c.threshold;
        std::string line;
        EXPECT_EQ(format.Format(c.message.data(), c.message.size(), line), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(line, c.line) << c.name;
        }
    }
}

TEST(LineFormat, TheSwitchesChooseTheColumnsAndEveryLevelWordOfTheLoggerIsItsLevel) {
    CLogLineFormat format;
    format.showDate = true;
    format.showThread = true;
    format.showTime = false;
    format.showLevel = false;
    const std::string message = LoggerLine("NOTICE:", "n");
    std::string line;
    ASSERT_TRUE(format.Format(message.data(), message.size(), line));
    EXPECT_EQ(line, "17.12.2026 04711 n\r\n");
    for (int level = 0; level < 8; ++level) {
        const std::string word = std::string(zuk::CMonitor::LevelName(level)) + ":";
        EXPECT_EQ(CLogLineFormat::LevelOf(word.c_str(), word.size()), level) << word;
    }
}

TEST(PendingLines, NewestComeFirstAndTheCutKeepsTheNewestCharacters) {
    CPendingLines pending;
    // Eleven lines of ten characters with a buffer of 50: the cut comes when more than 60 wait.
    for (int i = 0; i < 7; ++i)
        pending.Add("line " + std::to_string(i) + "..\r\n", 50);
    EXPECT_EQ(pending.Length(), 70);
    pending.Add("line 7..\r\n", 50);
    EXPECT_EQ(pending.Length(), 60); // cut to 50, then the new line
    const std::string text = pending.TakeAll();
    EXPECT_EQ(text.substr(0, 20), "line 7..\r\nline 6..\r\n");
    EXPECT_EQ(text.substr(50), "line 2..\r\n");
    EXPECT_EQ(pending.Length(), 0);
    EXPECT_TRUE(pending.TakeAll().empty());

    // A cut inside a line keeps that line's beginning.
    pending.Add(std::string(100, 'a'), 30);
    pending.Add("b", 30);
    EXPECT_EQ(pending.TakeAll(), "b" + std::string(30, 'a'));
}

} // namespace
