// A numbered OBIS table: turns the value of one value group into a text (placeholder "$n" of a
// description). Its key is "N", the number and the group letter, as in N12B.
#pragma once

#include "app/sidefiles/OBISTableEntry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class OBISTable : public zuk::CXmlHandler {
public:
    // A letter other than A to F raises std::out_of_range.
    OBISTable(std::int32_t number, char groupLetter);

    std::int32_t GetNumber() const { return m_number; }
    char GetValueGroupName() const { return m_groupLetter; }
    std::string GetKey() const;
    // Takes the entry; a group value present already raises std::runtime_error.
    void AddEntry(OBISTableEntry* entry);
    // No entry for the value raises std::runtime_error.
    const OBISTableEntry& GetEntry(std::int32_t groupValue) const;

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream&, std::string, int) const override { return true; }

private:
    std::int32_t m_number;
    char m_groupLetter;
    std::map<std::int32_t, std::unique_ptr<OBISTableEntry>> m_entries;
};
