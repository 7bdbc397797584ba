// One row of an OBIS table: the text per language for one value of the table's group.
#pragma once

#include "app/sidefiles/OBISDescribed.h"

#include <cstdint>

class OBISTableEntry : public OBISDescribed {
public:
    explicit OBISTableEntry(std::int32_t groupValue)
        : OBISDescribed("obis table entry already exists for language"), m_groupValue(groupValue) {}

    // -1 raises std::runtime_error.
    std::int32_t GetGroupValue() const;

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;

private:
    std::int32_t m_groupValue;
};
