#include "app/model/CVARDOWorkSpace.h"

#include "app/core/Guard.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/records/CVARDOIdCheck.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOTroviBox.h"

#include <memory>

namespace {

template <class Record> struct TextField {
    CString (Record::*get)() const;
    void (Record::*set)(CString);
};

// The fields that a propagation copies, in the order it copies them.
const TextField<CVARDOTcpIp> kTcpIpFields[] = {
    {&CVARDOTcpIp::GetHostName, &CVARDOTcpIp::SetHostName},
    {&CVARDOTcpIp::GetDomain, &CVARDOTcpIp::SetDomain},
    {&CVARDOTcpIp::GetNameServer, &CVARDOTcpIp::SetNameServer},
    {&CVARDOTcpIp::GetDefaultIP, &CVARDOTcpIp::SetDefaultIP},
    {&CVARDOTcpIp::GetDefaultNetmask, &CVARDOTcpIp::SetDefaultNetmask},
    {&CVARDOTcpIp::GetDefaultRouter, &CVARDOTcpIp::SetDefaultRouter},
    {&CVARDOTcpIp::GetActiveIP, &CVARDOTcpIp::SetActiveIP},
    {&CVARDOTcpIp::GetActiveNetmask, &CVARDOTcpIp::SetActiveNetmask},
    {&CVARDOTcpIp::GetActiveRouter, &CVARDOTcpIp::SetActiveRouter},
    {&CVARDOTcpIp::GetMacAddress, &CVARDOTcpIp::SetMacAddress},
};
const TextField<CVARDOTcpIpTargets> kTcpIpTargetFields[] = {
    {&CVARDOTcpIpTargets::GetName1, &CVARDOTcpIpTargets::SetName1},
    {&CVARDOTcpIpTargets::GetName2, &CVARDOTcpIpTargets::SetName2},
    {&CVARDOTcpIpTargets::GetName3, &CVARDOTcpIpTargets::SetName3},
    {&CVARDOTcpIpTargets::GetAddress1, &CVARDOTcpIpTargets::SetAddress1},
    {&CVARDOTcpIpTargets::GetAddress2, &CVARDOTcpIpTargets::SetAddress2},
    {&CVARDOTcpIpTargets::GetAddress3, &CVARDOTcpIpTargets::SetAddress3},
    {&CVARDOTcpIpTargets::GetPort1, &CVARDOTcpIpTargets::SetPort1},
    {&CVARDOTcpIpTargets::GetPort2, &CVARDOTcpIpTargets::SetPort2},
    {&CVARDOTcpIpTargets::GetPort3, &CVARDOTcpIpTargets::SetPort3},
};
// The password goes through the deciphering getter and the enciphering setter.
const TextField<CVARDOEmailTargets> kEmailTargetFields[] = {
    {&CVARDOEmailTargets::GetEmailTo1, &CVARDOEmailTargets::SetEmailTo1},
    {&CVARDOEmailTargets::GetEmailTo2, &CVARDOEmailTargets::SetEmailTo2},
    {&CVARDOEmailTargets::GetEmailTo3, &CVARDOEmailTargets::SetEmailTo3},
    {&CVARDOEmailTargets::GetLoginName, &CVARDOEmailTargets::SetLoginName},
    {&CVARDOEmailTargets::GetLoginPassword, &CVARDOEmailTargets::SetLoginPassword},
    {&CVARDOEmailTargets::GetLoginServer, &CVARDOEmailTargets::SetLoginServer},
    {&CVARDOEmailTargets::GetEmailFrom, &CVARDOEmailTargets::SetEmailFrom},
    {&CVARDOEmailTargets::GetLanguage, &CVARDOEmailTargets::SetLanguage},
};
const TextField<CVARDOTelephoneTargets> kTelephoneTargetFields[] = {
    {&CVARDOTelephoneTargets::GetNumber1, &CVARDOTelephoneTargets::SetNumber1},
    {&CVARDOTelephoneTargets::GetNumber2, &CVARDOTelephoneTargets::SetNumber2},
    {&CVARDOTelephoneTargets::GetNumber3, &CVARDOTelephoneTargets::SetNumber3},
    {&CVARDOTelephoneTargets::GetName1, &CVARDOTelephoneTargets::SetName1},
    {&CVARDOTelephoneTargets::GetName2, &CVARDOTelephoneTargets::SetName2},
    {&CVARDOTelephoneTargets::GetName3, &CVARDOTelephoneTargets::SetName3},
    {&CVARDOTelephoneTargets::GetSmsGateway, &CVARDOTelephoneTargets::SetSmsGateway},
    {&CVARDOTelephoneTargets::GetProtocol, &CVARDOTelephoneTargets::SetProtocol},
};

template <class Record, std::size_t Count>
void CopyTexts(const TextField<Record> (&fields)[Count], const Record& from, Record& to) {
    for (const TextField<Record>& field : fields)
        (to.*field.set)((from.*field.get)());
}

// The record, or null with the failure logged.
template <class Record> Record* Required(Record* record, const CString& missing) {
    if (record == nullptr)
        vardo::LogFailure(missing);
    return record;
}

CVARDOConfigurationCollection& WorkSpaceConfiguration(const CVARDOTroviBox& device) {
    return CVARDOXml::Present(device.GetConfigurationCollection());
}

} // namespace

const CVARDOXmlField<CVARDOWorkSpace> CVARDOWorkSpace::kFields[1] = {
    {"PATH", kXmlMember<&CVARDOWorkSpace::m_path>},
};

CVARDOWorkSpace::CVARDOWorkSpace() {
    Initialize();
}

CVARDOWorkSpace::~CVARDOWorkSpace() {
    RemoveAllProjects();
}

bool CVARDOWorkSpace::Initialize() {
    m_modified = FALSE;
    return true;
}

zuk::CXmlHandler* CVARDOWorkSpace::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOWorkSpace::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        const std::string tag = getString(event);
        if (zuk::CXmlHandler* value = CVARDOXml::Find(kFields, tag, *this))
            return value;
        if (tag != "PROJECT")
            return CVARDORoot::startElement(event);
        auto project = std::make_unique<CVARDOProject>();
        project->SetParentId(GetId());
        project->SetParentType("WORKSPACE");
        project->SetId(getAttribute("ID", event).c_str());
        if (!AddProject(project.get()))
            return zuk::gSwallowTagSet;
        return project.release();
    });
}

bool CVARDOWorkSpace::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOWorkSpace::streamElement", false, [&] {
        if (!streamHead(stream, tag, indent))
            return false;
        for (const CVARDOProject* project : ProjectsInAddedOrder())
            if (!streamProject(stream, *project, indent))
                return false;
        return streamTail(stream, tag, indent);
    });
}

bool CVARDOWorkSpace::streamHead(std::ostream& stream, const std::string& tag, int indent) const {
    CVARDOXml::StartLine(stream, tag, indent, {{"ID", GetId().GetString()}});
    return CVARDORoot::streamElement(stream, tag, indent + 1) &&
           CVARDOXml::WriteChildren(stream, kFields, *this, indent + 1);
}

bool CVARDOWorkSpace::streamProject(std::ostream& stream, const CVARDOProject& project, int indent) {
    return project.streamElement(stream, "PROJECT", indent + 1);
}

bool CVARDOWorkSpace::streamTail(std::ostream& stream, const std::string& tag, int indent) {
    return CVARDOXml::EndLine(stream, tag, indent);
}

CVARDOProject* CVARDOWorkSpace::GetProjectWithPos(const int& pos) const {
    return vardo::Guarded("CVARDOWorkSpace::GetProjectWithPos", static_cast<CVARDOProject*>(nullptr),
                          [&] { return m_projects.At(pos); });
}

std::vector<CVARDOProject*> CVARDOWorkSpace::ProjectsInPositionOrder() const {
    std::vector<CVARDOProject*> projects;
    projects.reserve(static_cast<std::size_t>(GetCountProjects()));
    m_projects.FindIf([&](const CString&, CVARDOProject* project) {
        projects.push_back(project);
        return false;
    });
    return projects;
}

bool CVARDOWorkSpace::AddProject(CVARDOProject* project) {
    return vardo::Guarded("CVARDOWorkSpace::AddProject", false, [&] {
        if (!vardo::CanAddWithId("CVARDOWorkSpace::AddProject", "project", project))
            return false;
        m_projects.Put(project->GetId(), project);
        return true;
    });
}

CVARDOProject* CVARDOWorkSpace::GetProjectWithId(const CString& id) const {
    return vardo::Guarded("CVARDOWorkSpace::GetProjectWithId", static_cast<CVARDOProject*>(nullptr),
                          [&] { return m_projects.Get(id); });
}

bool CVARDOWorkSpace::RemoveProjectWithId(const CString& id) {
    return vardo::Guarded("CVARDOWorkSpace::RemoveProjectWithId", false, [&] { return m_projects.Remove(id); });
}

bool CVARDOWorkSpace::RemoveAllProjects() {
    return vardo::Guarded("CVARDOWorkSpace::RemoveAllProjects", false, [&] {
        m_projects.RemoveAll();
        return true;
    });
}

CVARDOBuilding* CVARDOWorkSpace::GetBuildingWithId(const CString& id) const {
    return vardo::Guarded("CVARDOWorkSpace::GetBuildingWithId", static_cast<CVARDOBuilding*>(nullptr), [&] {
        CVARDOBuilding* building = nullptr;
        m_projects.FindIf([&](const CString&, CVARDOProject* project) {
            return (building = project->GetBuildingWithId(id)) != nullptr;
        });
        return building;
    });
}

bool CVARDOWorkSpace::RemoveBuildingWithId(const CString& id) {
    return vardo::Guarded("CVARDOWorkSpace::RemoveBuildingWithId", false, [&] {
        CVARDOProject* project = m_projects.FindIf(
            [&](const CString&, CVARDOProject* each) { return each->GetBuildingWithId(id) != nullptr; });
        return project != nullptr && project->RemoveBuildingWithId(id);
    });
}

CVARDOWorkSpace::Device CVARDOWorkSpace::GetDeviceWithId(const CString& id) const {
    return vardo::Guarded("CVARDOWorkSpace::GetDeviceWithId", Device(), [&] {
        Device device;
        m_projects.FindIf([&](const CString&, CVARDOProject* project) {
            device = project->GetTroviboxWithId(id);
            return !!device;
        });
        return device;
    });
}

bool CVARDOWorkSpace::RemoveDeviceWithId(const CString& id) {
    return vardo::Guarded("CVARDOWorkSpace::RemoveDeviceWithId", false, [&] {
        CVARDOProject* project =
            m_projects.FindIf([&](const CString&, CVARDOProject* each) { return !!each->GetTroviboxWithId(id); });
        return project != nullptr && project->RemoveDeviceWithId(id);
    });
}

bool CVARDOWorkSpace::RemoveDeviceWithMac(const CString& mac) {
    return vardo::Guarded("CVARDOWorkSpace::RemoveDeviceWithMac", false, [&] {
        bool removed = false;
        m_projects.FindIf([&](const CString&, CVARDOProject* project) {
            if (!!project->GetTroviboxWithMac(mac))
                removed = project->RemoveDeviceWithMac(mac) || removed;
            return false;
        });
        return removed;
    });
}

bool CVARDOWorkSpace::HasDeviceRouter() const {
    return vardo::Guarded("CVARDOWorkSpace::HasDeviceRouter", false, [&] {
        return m_projects.FindIf([](const CString&, CVARDOProject* project) { return project->HasDeviceRouter(); }) !=
               nullptr;
    });
}

int CVARDOWorkSpace::GetCountDeviceRouter() const {
    return vardo::Guarded("CVARDOWorkSpace::GetCountDeviceRouter", 0, [&] {
        int count = 0;
        m_projects.FindIf([&](const CString&, CVARDOProject* project) {
            count += project->GetCountDeviceRouter();
            return false;
        });
        return count;
    });
}

zuk::CXmlHandler* CVARDOWorkSpace::GetChannelWithId(const CString& id) const {
    return vardo::Guarded("CVARDOWorkSpace::GetChannelWithId", static_cast<zuk::CXmlHandler*>(nullptr), [&] {
        zuk::CXmlHandler* channel = nullptr;
        m_projects.FindIf([&](const CString&, CVARDOProject* project) {
            return (channel = project->GetChannelWithId(id)) != nullptr;
        });
        return channel;
    });
}

template <class Visit> bool CVARDOWorkSpace::WalkDevices(const char* operation, Visit&& visit) const {
    const CString name(operation);
    for (const CVARDOProject* project : ProjectsInPositionOrder()) {
        for (int j = 0; j < project->GetCountBuildings(); ++j) {
            const CVARDOBuilding* building =
                Required(project->GetBuildingWithPos(j), name + " - Failed to get building");
            if (building == nullptr)
                return false;
            for (int k = 0; k < building->GetCountDeviceRouter(); ++k) {
                const Device device = building->GetDeviceWithPos(k);
                if (!Required(device.get(), name + " - Failed to get device") || !visit(*device.get()))
                    return false;
            }
        }
    }
    return true;
}

CVARDOWorkSpace::Device CVARDOWorkSpace::GetDeviceWithMac(const CString& mac) const {
    return vardo::Guarded("CVARDOWorkSpace::GetDeviceWithMac", Device(), [&] {
        Device found;
        WalkDevices("CVARDOWorkSpace::GetDeviceWithMac", [&](CVARDOTroviBox& device) {
            found = device.GetMacAddress().CompareNoCase(mac) == 0
                        ? Device(&device)
                        : CVARDOXml::Present(device.GetSubTroviboxCollection()).GetDeviceWithMac(mac);
            return !found;
        });
        return found;
    });
}

bool CVARDOWorkSpace::GetAllDevicesWithMac(const CString& mac, CMapStringToPtr& devices) const {
    return vardo::Guarded("CVARDOWorkSpace::GetAllDevicesWithMac", false, [&] {
        devices.RemoveAll();
        return WalkDevices("CVARDOWorkSpace::GetAllDevicesWithMac", [&](CVARDOTroviBox& device) {
            if (device.GetMacAddress().CompareNoCase(mac) == 0)
                devices.SetAt(device.GetId(), &device);
            return true;
        });
    });
}

template <class Record, class Target, class Copy>
bool CVARDOWorkSpace::Propagate(const char* operation, const char* invalid, const CString& mac, const Record* source,
                                Target&& target, Copy&& copy) {
    if (source == nullptr) {
        vardo::LogFailure(invalid);
        return false;
    }
    // Devices never read have no MAC address; an empty one would match all of them.
    if (mac.IsEmpty())
        return true;
    return WalkDevices(operation, [&](CVARDOTroviBox& device) {
        Record* own = target(device);
        if (own == nullptr)
            return false;
        if (device.GetMacAddress().CompareNoCase(mac) == 0)
            copy(*source, *own, device);
        return true;
    });
}

bool CVARDOWorkSpace::SetForAllDevicesWithMacTCPIPSettings(const CString& mac, NYXAutoRelease<CVARDOTcpIp> settings) {
    const char* const operation = "CVARDOWorkSpace::SetForAllDevicesWithMacTCPIPSettings";
    return vardo::Guarded(operation, false, [&] {
        return Propagate(
            operation, "CVARDOWorkSpace::SetForAllDevicesWithMacTCPIPSettings - Invalid tcp/ip settings", mac,
            settings.get(),
            [&](CVARDOTroviBox& device) -> CVARDOTcpIp* {
                if (Required(device.GetConnection(), CString(operation) + " - Failed to get device connection") ==
                    nullptr)
                    return nullptr;
                return Required(WorkSpaceConfiguration(device).GetTcpIp().get(),
                                CString(operation) + " - Failed to get device tcp/ip settings");
            },
            [](const CVARDOTcpIp& from, CVARDOTcpIp& to, CVARDOTroviBox& device) {
                CopyTexts(kTcpIpFields, from, to);
                to.SetDHCP(from.IsDHCP() ? TRUE : FALSE);
                device.SetName(from.GetHostName());
            });
    });
}

bool CVARDOWorkSpace::SetForAllDevicesWithMacTcpIpTargets(const CString& mac, CVARDOTcpIpTargets* targets) {
    const char* const operation = "CVARDOWorkSpace::SetForAllDevicesWithMacTcpIpTargets";
    return vardo::Guarded(operation, false, [&] {
        return Propagate(
            operation, "CVARDOWorkSpace::SetForAllDevicesWithMacTcpIpTargets - Invalid tcp/ip targets", mac, targets,
            [&](CVARDOTroviBox& device) {
                return Required(WorkSpaceConfiguration(device).GetTcpIpTargets(),
                                CString(operation) + " - Failed to get tcp/ip targets");
            },
            [](const CVARDOTcpIpTargets& from, CVARDOTcpIpTargets& to, CVARDOTroviBox&) {
                CopyTexts(kTcpIpTargetFields, from, to);
            });
    });
}

bool CVARDOWorkSpace::SetForAllDevicesWithMacEmailTargets(const CString& mac, CVARDOEmailTargets* targets) {
    const char* const operation = "CVARDOWorkSpace::SetForAllDevicesWithMacEmailTargets";
    return vardo::Guarded(operation, false, [&] {
        return Propagate(
            operation, "CVARDOWorkSpace::SetForAllDevicesWithMacEmailTargets - Invalid email targets", mac, targets,
            [&](CVARDOTroviBox& device) {
                return Required(WorkSpaceConfiguration(device).GetEmailTargets(),
                                CString(operation) + " - Failed to get device e-mail targets");
            },
            [](const CVARDOEmailTargets& from, CVARDOEmailTargets& to, CVARDOTroviBox&) {
                CopyTexts(kEmailTargetFields, from, to);
            });
    });
}

bool CVARDOWorkSpace::SetForAllDevicesWithMacPhoneTargets(const CString& mac, CVARDOTelephoneTargets* targets) {
    const char* const operation = "CVARDOWorkSpace::SetForAllDevicesWithMacPhoneTargets";
    return vardo::Guarded(operation, false, [&] {
        return Propagate(
            operation, "CVARDOWorkSpace::SetForAllDevicesWithMacPhoneTargets - Invalid phone targets", mac, targets,
            [&](CVARDOTroviBox& device) {
                return Required(WorkSpaceConfiguration(device).GetTelephoneTargets(),
                                CString(operation) + " - Failed to get device phone targets");
            },
            [](const CVARDOTelephoneTargets& from, CVARDOTelephoneTargets& to, CVARDOTroviBox&) {
                CopyTexts(kTelephoneTargetFields, from, to);
            });
    });
}
