#include "app/sidefiles/OBISCode.h"

#include <stdexcept>

OBISValueGroup& OBISCode::GetValueGroup(char name) const {
    const auto found = m_groups.find(name);
    if (found == m_groups.end())
        throw std::runtime_error("value group name is invalid");
    return *found->second;
}

void OBISCode::AddValueGroup(OBISValueGroup* group) {
    std::unique_ptr<OBISValueGroup> owned(group);
    if (m_groups.count(owned->GetName()) != 0)
        throw std::runtime_error("value group already exists");
    m_groups[owned->GetName()] = std::move(owned);
}

bool OBISCode::Matches(const GroupValues& values) const {
    for (const auto& [letter, value] : values) {
        const auto group = m_groups.find(letter);
        if (group == m_groups.end() || !group->second->Accepts(value))
            return false;
    }
    return true;
}

zuk::CXmlHandler* OBISCode::startElement(const StartElementEvent& event) {
    const std::string name = getString(event);
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'F') {
        auto group = std::make_unique<OBISValueGroup>(name[0]);
        OBISValueGroup* reading = group.get();
        if (m_groups.count(name[0]) == 0)
            AddValueGroup(group.release());
        else
            m_discarded.push_back(std::move(group));
        return reading;
    }
    if (zuk::CXmlHandler* description = DescriptionChild(event))
        return description;
    return zuk::gSwallowTagSet;
}
