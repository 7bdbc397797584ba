#include "app/sidefiles/OBISTableEntry.h"

#include <stdexcept>

std::int32_t OBISTableEntry::GetGroupValue() const {
    if (m_groupValue == -1)
        throw std::runtime_error("group value is invalid");
    return m_groupValue;
}

zuk::CXmlHandler* OBISTableEntry::startElement(const StartElementEvent& event) {
    if (zuk::CXmlHandler* description = DescriptionChild(event))
        return description;
    return zuk::gSwallowTagSet;
}
