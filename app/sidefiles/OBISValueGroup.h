// The values one value group (A to F) of an OBIS code accepts: numeric ranges and value texts,
// each in document order.
#pragma once

#include "app/sidefiles/OBISRange.h"

#include "zukcommon/CXmlString.h"

#include <memory>
#include <string>
#include <vector>

class OBISValueGroup : public zuk::CXmlHandler {
public:
    explicit OBISValueGroup(char name) : m_name(name) {}

    char GetName() const { return m_name; }
    void AddRange(OBISRange* range) { m_ranges.emplace_back(range); }
    void AddValue(const std::string& text);
    // A number is tried against the ranges first (one above 255 raises std::out_of_range), then
    // the text against the value texts, exactly.
    bool Accepts(const std::string& value) const;

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream&, std::string, int) const override { return true; }

private:
    char m_name;
    std::vector<std::unique_ptr<OBISRange>> m_ranges;
    std::vector<std::unique_ptr<zuk::CXmlString>> m_values;
};
