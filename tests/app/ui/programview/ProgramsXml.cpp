/*
 * Writes a program collection to XML text, replaces its varying identifiers with "~", and compares
 * two such texts line by line. Masking comes first, so a reported difference is one of content.
 */
#include "ProgramsXml.h"

#include "app/programs/CVARDOWorkTableCollection.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace programsxml {

std::string ProgramsXml(const CVARDOWorkTableCollection& programs) {
    std::ostringstream stream;
    EXPECT_TRUE(programs.streamElement(stream, "PROGRAMS", 0));
    std::string xml = std::regex_replace(stream.str(), std::regex(" ID = \"[0-9a-f]{24}-[0-9a-f]{16}\""), " ID = \"~\"");
    // The match stops at "</", so $1 restores the opening name and the closing tag stays as
    // written; empty content is masked too.
    xml = std::regex_replace(xml, std::regex("<(UNICUEID|PROGRAMID|TROVIBOX_MAC_ID)>[^<]*</"), "<$1>~</");
    return xml;
}

std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream left(expected), right(actual);
    std::string a, b;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(left, a));
        const bool moreRight = static_cast<bool>(std::getline(right, b));
        if (!moreLeft && !moreRight)
            return std::string();
        if (!moreLeft || !moreRight || a != b)
            return std::to_string(line) + ": " + a + " | " + b;
    }
}

} // namespace programsxml
