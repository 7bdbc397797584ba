#include "app/sidefiles/OBISRange.h"

#include "app/sidefiles/SideFileText.h"

#include <stdexcept>
#include <utility>

OBISRange::OBISRange(std::uint32_t min, std::uint32_t max) {
    if (min > kMaxValue)
        throw std::out_of_range("min value exceeds obis value range");
    if (max > kMaxValue)
        throw std::out_of_range("max value exceeds obis value range");
    if (max < min)
        std::swap(min, max);
    m_min = min;
    m_max = max;
}

bool OBISRange::Contains(std::uint32_t value) const {
    if (value > kMaxValue)
        throw std::out_of_range("value exceeds obis value range");
    return m_min <= value && value <= m_max;
}

std::uint32_t OBISRange::GetMin() const {
    if (m_min == kNotSet)
        throw std::runtime_error("OBISRange min value is invalid");
    return m_min;
}

std::uint32_t OBISRange::GetMax() const {
    if (m_max == kNotSet)
        throw std::runtime_error("OBISRange max value is invalid");
    return m_max;
}

zuk::CXmlHandler* OBISRange::startElement(const StartElementEvent& event) {
    if (getString(event) != "RANGE")
        return zuk::gSwallowTagSet;
    m_min = static_cast<std::uint32_t>(sidefiles::DecimalInt(getAttribute("MIN", event)));
    m_max = static_cast<std::uint32_t>(sidefiles::DecimalInt(getAttribute("MAX", event)));
    return zuk::gNullHandler;
}
