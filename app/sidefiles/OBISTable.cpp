#include "app/sidefiles/OBISTable.h"

#include "app/sidefiles/SideFileText.h"

#include <cstring>
#include <stdexcept>

OBISTable::OBISTable(std::int32_t number, char groupLetter) : m_number(number), m_groupLetter(groupLetter) {
    if (groupLetter == 0 || std::strchr("ABCDEF", groupLetter) == nullptr)
        throw std::out_of_range("table value group character is invalid");
}

std::string OBISTable::GetKey() const {
    return "N" + std::to_string(m_number) + m_groupLetter;
}

void OBISTable::AddEntry(OBISTableEntry* entry) {
    std::unique_ptr<OBISTableEntry> owned(entry);
    std::unique_ptr<OBISTableEntry>& slot = m_entries[owned->GetGroupValue()];
    if (slot)
        throw std::runtime_error("table entry with group value already exists");
    slot = std::move(owned);
}

const OBISTableEntry& OBISTable::GetEntry(std::int32_t groupValue) const {
    const auto found = m_entries.find(groupValue);
    if (found == m_entries.end())
        throw std::runtime_error("invalid group value");
    return *found->second;
}

zuk::CXmlHandler* OBISTable::startElement(const StartElementEvent& event) {
    if (getString(event) != "ROW")
        return zuk::gSwallowTagSet;
    if (sidefiles::DecimalInt(getAttribute("TABLENUMBER", event)) != m_number)
        throw std::runtime_error("invalid table number in table entry");
    const std::string group = getAttribute("VALUEGROUP", event);
    if (group.size() != 1 || group[0] != m_groupLetter)
        throw std::runtime_error("invalid value group in table entry");
    auto* entry = new OBISTableEntry(sidefiles::DecimalInt(getAttribute("GROUPVALUE", event)));
    AddEntry(entry);
    return entry;
}
