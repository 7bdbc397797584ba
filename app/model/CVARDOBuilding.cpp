#include "app/model/CVARDOBuilding.h"

#include "app/core/Guard.h"
#include "app/model/CVARDOTroviBox.h"

const CVARDOXmlField<CVARDOBuilding> CVARDOBuilding::kFields[6] = {
    {"TOWN", kXmlMember<&CVARDOBuilding::m_town>},       {"STREET", kXmlMember<&CVARDOBuilding::m_street>},
    {"STATE", kXmlMember<&CVARDOBuilding::m_state>},     {"POSTCODE", kXmlMember<&CVARDOBuilding::m_postcode>},
    {"COUNTRY", kXmlMember<&CVARDOBuilding::m_country>}, {"EXPANDED", kXmlMember<&CVARDOBuilding::m_expanded>},
};

CVARDOBuilding::~CVARDOBuilding() {
    RemoveAllDevices();
}

zuk::CXmlHandler* CVARDOBuilding::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOBuilding::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        const std::string tag = getString(event);
        if (zuk::CXmlHandler* value = CVARDOXml::Find(kFields, tag, *this))
            return value;
        if (tag != "DEVICE_ROUTER" && tag != "TROVIBOX")
            return CVARDOElement::startElement(event);
        Device device(new CVARDOTroviBox);
        device->SetParentId(GetId());
        device->SetParentType("BUILDING");
        device->SetId(getAttribute("ID", event).c_str());
        device->SetElementName(getAttribute("TYPE", event).c_str());
        return AddDevice(device) ? device.get() : zuk::gSwallowTagSet;
    });
}

bool CVARDOBuilding::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOBuilding::streamElement", false, [&] {
        CVARDOXml::StartLine(stream, tag, indent, {{"ID", GetId().GetString()}});
        if (!CVARDOElement::streamElement(stream, tag, indent) ||
            !CVARDOXml::WriteChildren(stream, kFields, *this, indent + 1))
            return false;
        for (const Entry& entry : m_devices) {
            if (!!entry.second && !entry.second->streamElement(stream, "DEVICE_ROUTER", indent + 1))
                return false;
        }
        return CVARDOXml::EndLine(stream, tag, indent);
    });
}

bool CVARDOBuilding::AddDevice(const Device& device) {
    return vardo::Guarded("CVARDOBuilding::AddDevice", false, [&] {
        if (!device) {
            vardo::LogFailure("CVARDOBuilding::AddDevice - Invalid Device");
            return false;
        }
        const CString id = device->GetId();
        if (id.IsEmpty()) {
            vardo::LogFailure("CVARDOBuilding::AddDevice - Empty device ID");
            return false;
        }
        m_devices.emplace_back(id, device);
        return true;
    });
}

template <class Match> const CVARDOBuilding::Entry* CVARDOBuilding::FirstEntry(Match&& match) const {
    for (const Entry& entry : m_devices) {
        if (!!entry.second && match(entry))
            return &entry;
    }
    return nullptr;
}

CVARDOBuilding::Device CVARDOBuilding::GetDeviceWithPos(const int& pos) const {
    return vardo::Guarded("CVARDOBuilding::GetDeviceWithPos", Device(), [&] {
        int remaining = pos;
        const Entry* entry = pos < 0 ? nullptr : FirstEntry([&](const Entry&) { return remaining-- == 0; });
        return entry != nullptr ? entry->second : Device();
    });
}

CVARDOBuilding::Device CVARDOBuilding::GetDeviceWithId(const CString& id) const {
    return vardo::Guarded("CVARDOBuilding::GetDeviceWithId", Device(), [&] {
        Device found;
        FirstEntry([&](const Entry& entry) {
            found = entry.first.CompareNoCase(id) == 0
                        ? entry.second
                        : CVARDOXml::Present(entry.second->GetSubTroviboxCollection()).GetDeviceWithId(id);
            return !!found;
        });
        return found;
    });
}

CVARDOBuilding::Device CVARDOBuilding::GetDeviceWithMac(const CString& mac) const {
    return vardo::Guarded("CVARDOBuilding::GetDeviceWithMac", Device(), [&] {
        const Entry* entry =
            FirstEntry([&](const Entry& each) { return each.second->GetMacAddress().CompareNoCase(mac) == 0; });
        return entry != nullptr ? entry->second : Device();
    });
}

bool CVARDOBuilding::RemoveTroviboxWithMac(const CString& mac) {
    return vardo::Guarded("CVARDOBuilding::RemoveTroviboxWithMac", false, [&] {
        for (auto entry = m_devices.begin(); entry != m_devices.end(); ++entry) {
            if (!!entry->second && entry->second->GetMacAddress().CompareNoCase(mac) == 0) {
                m_devices.erase(entry);
                return true;
            }
        }
        return false;
    });
}

bool CVARDOBuilding::RemoveDeviceWithId(const CString& id) {
    return vardo::Guarded("CVARDOBuilding::RemoveDeviceWithId", false, [&] {
        for (auto entry = m_devices.begin(); entry != m_devices.end(); ++entry) {
            if (!entry->second)
                continue;
            if (entry->first.CompareNoCase(id) == 0) {
                m_devices.erase(entry);
                return true;
            }
            CVARDOSubTroviboxCollection& below = CVARDOXml::Present(entry->second->GetSubTroviboxCollection());
            if (!!below.GetDeviceWithId(id))
                return below.RemoveDeviceWithId(id);
        }
        return false;
    });
}

zuk::CXmlHandler* CVARDOBuilding::GetChannelWithId(const CString& id) const {
    return vardo::Guarded("CVARDOBuilding::GetChannelWithId", static_cast<zuk::CXmlHandler*>(nullptr), [&] {
        zuk::CXmlHandler* channel = nullptr;
        FirstEntry([&](const Entry& entry) { return (channel = entry.second->getChannelWithId(id)) != nullptr; });
        return channel;
    });
}

bool CVARDOBuilding::RemoveAllDevices() {
    return vardo::Guarded("CVARDOBuilding::RemoveAllDevices", false, [&] {
        m_devices.clear();
        return true;
    });
}

bool CVARDOBuilding::HasDeviceRouter() const {
    return vardo::Guarded("CVARDOBuilding::HasDeviceRouter", false, [&] {
        return FirstEntry([](const Entry& entry) {
                   return entry.second->GetType().CompareNoCase("DEVICE_ROUTER") == 0;
               }) != nullptr;
    });
}

int CVARDOBuilding::GetCountDeviceRouter() const {
    return vardo::Guarded("CVARDOBuilding::GetCountDeviceRouter", 0, [&] {
        int count = 0;
        FirstEntry([&](const Entry& entry) {
            count += entry.second->GetType().CompareNoCase("DEVICE_ROUTER") == 0 ? 1 : 0;
            return false;
        });
        return count;
    });
}
