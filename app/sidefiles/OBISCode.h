// One describable OBIS code: the value groups a code must satisfy and its description per
// language.
#pragma once

#include "app/sidefiles/OBISDescribed.h"
#include "app/sidefiles/OBISValueGroup.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class OBISCode : public OBISDescribed {
public:
    // Group letter -> value text, as the code parser gives them.
    using GroupValues = std::map<char, std::string>;

    OBISCode() : OBISDescribed("obis code description already exists for language") {}

    // No group with the letter raises std::runtime_error.
    OBISValueGroup& GetValueGroup(char name) const;
    // Takes the group; a letter present already raises std::runtime_error.
    void AddValueGroup(OBISValueGroup* group);
    // Every group value has a group of its letter that accepts it; groups of other letters are
    // not asked.
    bool Matches(const GroupValues& values) const;

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;

private:
    std::map<char, std::unique_ptr<OBISValueGroup>> m_groups;
    // Groups of a letter read a second time: they read their element and are then dropped.
    std::vector<std::unique_ptr<OBISValueGroup>> m_discarded;
};
