#include "app/sidefiles/OBISValueGroup.h"

#include "app/sidefiles/SideFileText.h"

void OBISValueGroup::AddValue(const std::string& text) {
    m_values.push_back(std::make_unique<zuk::CXmlString>(text));
}

bool OBISValueGroup::Accepts(const std::string& value) const {
    std::uint32_t number = 0;
    if (sidefiles::ReadUnsigned(value, number)) {
        for (const auto& range : m_ranges) {
            if (range->Contains(number))
                return true;
        }
    }
    for (const auto& text : m_values) {
        if (value == text->string())
            return true;
    }
    return false;
}

zuk::CXmlHandler* OBISValueGroup::startElement(const StartElementEvent& event) {
    const std::string name = getString(event);
    if (name == "VALUE") {
        m_values.push_back(std::make_unique<zuk::CXmlString>());
        return m_values.back().get();
    }
    if (name == "RANGELIST")
        return this;
    if (name == "RANGE") {
        AddRange(new OBISRange(static_cast<std::uint32_t>(sidefiles::DecimalInt(getAttribute("MIN", event))),
                               static_cast<std::uint32_t>(sidefiles::DecimalInt(getAttribute("MAX", event)))));
        return m_ranges.back().get();
    }
    return zuk::gSwallowTagSet;
}
