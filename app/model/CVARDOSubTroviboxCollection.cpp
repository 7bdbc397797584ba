#include "app/model/CVARDOSubTroviboxCollection.h"

#include "app/core/Guard.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/records/CVARDOXml.h"

namespace {

using Device = NYXAutoRelease<CVARDOTroviBox>;

} // namespace

CVARDOSubTroviboxCollection::CVARDOSubTroviboxCollection() {
    Initialize();
}

CVARDOSubTroviboxCollection::~CVARDOSubTroviboxCollection() {
    RemoveAllDevices();
}

bool CVARDOSubTroviboxCollection::Initialize() {
    return RemoveAllDevices();
}

bool CVARDOSubTroviboxCollection::RemoveAllDevices() {
    return vardo::Guarded("CVARDOSubTroviboxCollection::RemoveAllDevices", false, [&] {
        m_devices.clear();
        return true;
    });
}

void CVARDOSubTroviboxCollection::SetDevice(const CString& id, const Device& device) {
    m_devices[id] = device;
}

template <class Match> Device CVARDOSubTroviboxCollection::FirstDevice(Match&& match) const {
    for (const auto& [id, device] : m_devices) {
        if (!!device && match(*device.get()))
            return device;
    }
    return Device();
}

Device CVARDOSubTroviboxCollection::GetDeviceWithId(const CString& id) const {
    return vardo::Guarded("CVARDOSubTroviboxCollection::GetDeviceWithId", Device(), [&] {
        const auto found = m_devices.find(id);
        return found != m_devices.end() ? found->second : Device();
    });
}

bool CVARDOSubTroviboxCollection::RemoveDeviceWithId(const CString& id) {
    return vardo::Guarded("CVARDOSubTroviboxCollection::RemoveDeviceWithId", false,
                          [&] { return m_devices.erase(id) > 0; });
}

Device CVARDOSubTroviboxCollection::GetDeviceWithMac(const CString& mac) const {
    return vardo::Guarded("CVARDOSubTroviboxCollection::GetDeviceWithMac", Device(), [&] {
        return FirstDevice(
            [&](const CVARDOTroviBox& device) { return device.GetMacAddress().CompareNoCase(mac) == 0; });
    });
}

Device CVARDOSubTroviboxCollection::GetDeviceWithNetworkId(const CString& networkId) const {
    return vardo::Guarded("CVARDOSubTroviboxCollection::GetDeviceWithNetworkId", Device(), [&] {
        return FirstDevice([&](const CVARDOTroviBox& device) {
            return CVARDOXml::Present(device.GetNetworkAttribute()).GetId().CompareNoCase(networkId) == 0;
        });
    });
}

bool CVARDOSubTroviboxCollection::RemoveDeviceWithMac(const CString& mac) {
    return vardo::Guarded("CVARDOSubTroviboxCollection::RemoveDeviceWithMac", false, [&] {
        for (auto entry = m_devices.begin(); entry != m_devices.end();) {
            CVARDOTroviBox* device = entry->second.get();
            if (device != nullptr && device->GetMacAddress().CompareNoCase(mac) == 0) {
                entry = m_devices.erase(entry);
                continue;
            }
            if (device != nullptr)
                CVARDOXml::Present(device->GetSubTroviboxCollection()).RemoveDeviceWithMac(mac);
            ++entry;
        }
        return true;
    });
}

zuk::CXmlHandler* CVARDOSubTroviboxCollection::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOSubTroviboxCollection::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        const std::string tag = getString(event);
        if (tag != "DEVICE_ROUTER" && tag != "TROVIBOX")
            return zuk::gSwallowTagSet;
        Device device(new CVARDOTroviBox);
        device->SetParentId(m_parentId);
        device->SetParentType("DEVICE_ROUTER");
        device->SetId(getAttribute("ID", event).c_str());
        device->SetElementName(getAttribute("TYPE", event).c_str());
        m_devices[device->GetId()] = device;
        return device.get();
    });
}

bool CVARDOSubTroviboxCollection::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOSubTroviboxCollection::streamElement", false, [&] {
        CVARDOXml::StartLine(stream, tag, indent, {{"PARENTID", m_parentId.GetString()}});
        for (const auto& [id, device] : m_devices) {
            if (!!device && !device->streamElement(stream, "DEVICE_ROUTER", indent + 1))
                return false;
        }
        return CVARDOXml::EndLine(stream, tag, indent);
    });
}
