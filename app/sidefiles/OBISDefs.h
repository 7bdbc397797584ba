// The OBIS dictionary of one medium: the describable codes in document order and the numbered
// tables by key, read from one body of the OBIS data file; and the decoding of a code text into
// its description from them.
#pragma once

#include "app/sidefiles/OBISCode.h"
#include "app/sidefiles/OBISTable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class OBISDefs : public zuk::CXmlHandler {
public:
    using GroupValues = OBISCode::GroupValues;

    void AddCode(OBISCode* code) { m_codes.emplace_back(code); }
    // Takes the table; a key present already keeps its table.
    void AddTable(OBISTable* table);

    // The description of the first code that matches, in the language; "" when none matches or
    // the code does not parse. The model's errors (no text in the language, no table row for a
    // value, a value above 255) pass to the caller.
    std::string Describe(const std::string& code, const std::string& language) const;

    // Splits a code such as 1-0:1.8.0*255 or 1.8.0 into its group values; false when it is not
    // one.
    static bool ParseCode(const std::string& code, GroupValues& values);
    // Drops the items holding "$B" of a ';' list when the code has no channel (B missing, 0 or
    // 1), and joins the rest with ", ".
    static std::string FilterChannelItems(const std::string& text, const GroupValues& values);
    // Fills in "$A" … "$F", "$(B+1)" and the table placeholders "$0" … "$9". Texts put in are
    // filled in again; nested more than 16 deep, they raise "placeholders nested too deep".
    std::string ReplacePlaceholders(std::string text, const std::string& language, const GroupValues& values) const;
    // Replaces the entity texts of the table of XML and umlaut entities by their cp1252
    // characters, each entity as long as the text holds it.
    static std::string Unescape(std::string text);

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream&, std::string, int) const override { return true; }

private:
    std::vector<std::unique_ptr<OBISCode>> m_codes;
    std::map<std::string, std::unique_ptr<OBISTable>> m_tables;
    // Tables of a key read a second time: they read their element and are then dropped.
    std::vector<std::unique_ptr<OBISTable>> m_discarded;
};
