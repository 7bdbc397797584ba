// What an OBIS code and a table row share: a text per language (TEXT, attribute LANGUAGE), and
// an INFO text with its LINE number.
#pragma once

#include "zukcommon/CXmlString.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class OBISDescribed : public zuk::CXmlHandler {
public:
    // No text for the language raises std::runtime_error.
    std::string GetText(const std::string& language) const;
    std::string GetInfo() const { return m_info.string(); }
    // A line number not set raises std::runtime_error.
    std::int32_t GetLineNumber() const;

    bool streamElement(std::ostream&, std::string, int) const override { return true; }

protected:
    // `duplicateText`: the message of a second TEXT for one language.
    explicit OBISDescribed(const char* duplicateText) : m_duplicateText(duplicateText) {}
    ~OBISDescribed() = default;

    // The handler of a TEXT or INFO child; null for any other.
    zuk::CXmlHandler* DescriptionChild(const StartElementEvent& event);

private:
    const char* m_duplicateText;
    std::map<std::string, std::unique_ptr<zuk::CXmlString>> m_texts;
    std::int32_t m_lineNumber = -1;
    zuk::CXmlString m_info;
};
