// Creating, editing and deleting the elements of the workspace.
#include "app/document/CVARDOManagerDoc.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/CVARDOPathDlg.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDODocumentProfile.h"
#include "app/model/CVARDOBuilding.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/ui/framework/CVARDOChannelHint.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/IVARDOProjectTree.h"
#include "app/ui/framework/NewWorkspaceFile.h"

#include <cstdlib>

namespace {

constexpr UINT IDS_TCPIP = 33171;
constexpr UINT IDS_RS485 = 33172;
constexpr UINT IDS_MAX_DEVICES = 33181;
constexpr int kMaxDevices = 255;

bool Is(const CString& type, const char* name) {
    return type.CompareNoCase(name) == 0;
}

void RefuseMoreDevices(IVARDODocumentPrompts* prompts) {
    if (prompts != nullptr)
        prompts->ShowMessage(vardo::LoadText(IDS_MAX_DEVICES));
}

} // namespace

// The kinds of device below a router: default name, element name, network attribute type.
struct CVARDOManagerDoc::SubDeviceKind {
    const char* operation;
    const char* defaultName;
    const char* elementName;
    UINT attributeType;
    const char* missingRouterText;
};

void CVARDOManagerDoc::NewElementFromParent(CString parentId, CString parentType) {
    vardo::Guarded("CVARDOManagerDoc::NewElementFromParent", [&] {
        IVARDODocumentPrompts::NewElement choice;
        const bool emptyParent = parentType.IsEmpty();
        if (emptyParent || Is(parentType, "WORKSPACE")) {
            IVARDODocumentPrompts* prompts = Prompts();
            if (prompts == nullptr)
                return;
            choice.offeredFolder =
                CVARDODocumentProfile::Read(m_pApp, "WorkSpacePath", vardo::TemporaryWorkspaceFolder());
            prompts->AskNewElement(choice);
            const bool noSelection = ProjectTree() == nullptr || !ProjectTree()->IsItemSelected();
            if (emptyParent) {
                if (!choice.newWorkSpace && !choice.projectApplied)
                    return;
                if (noSelection)
                    parentId.Empty(), parentType.Empty();
                CVARDODocumentProfile::Write(m_pApp, "WorkSpacePath", choice.workSpacePath);
            } else {
                if (!(choice.newWorkSpace || choice.addToActiveWorkSpace) || !choice.projectApplied)
                    return;
                if (noSelection)
                    parentId.Empty(), parentType.Empty();
            }
        }
        if (parentType.IsEmpty())
            NewWorkSpaceFromChoice(choice);
        else if (Is(parentType, "WORKSPACE"))
            NewProjectFromChoice(choice, parentId, parentType);
        else if (Is(parentType, "PROJECT"))
            NewBuildingInProject(parentId);
        else if (Is(parentType, "BUILDING"))
            NewRouterInBuilding(parentId, parentType);
    });
}

void CVARDOManagerDoc::NewWorkSpaceFromChoice(const IVARDODocumentPrompts::NewElement& choice) {
    m_pWorkSpace = new CVARDOWorkSpace();
    CString name = choice.workSpaceName;
    CString description = choice.workSpaceDescription;
    if (choice.newWorkSpace && !choice.projectName.IsEmpty()) {
        CVARDOProject* project = CreateProject(choice, m_pWorkSpace->GetId(), "WORKSPACE");
        name = project->GetName();
        description = project->GetDescription();
        m_pWorkSpace->AddProject(project);
    }
    m_pWorkSpace->SetName(name);
    m_pWorkSpace->SetDescription(description);
    SetTitle("");
    WorkSpaceChanged(true);
}

void CVARDOManagerDoc::NewProjectFromChoice(const IVARDODocumentPrompts::NewElement& choice, const CString& parentId,
                                            const CString& parentType) {
    if (m_pWorkSpace == nullptr)
        return;
    m_pWorkSpace->AddProject(CreateProject(choice, parentId, parentType));
    WorkSpaceChanged(true);
}

CVARDOProject* CVARDOManagerDoc::CreateProject(const IVARDODocumentPrompts::NewElement& choice, const CString& parentId,
                                               const CString& parentType) {
    auto* project = new CVARDOProject();
    project->SetName(choice.projectName);
    project->SetDescription(choice.projectDescription);
    project->SetParentId(parentId);
    project->SetParentType(parentType);
    if (choice.projectType == 1) {
        if (CVARDOBuilding* building = AskForBuilding())
            AddBuildingToProject(*project, building);
    }
    return project;
}

CVARDOBuilding* CVARDOManagerDoc::AskForBuilding() {
    IVARDODocumentPrompts::BuildingAddress address;
    IVARDODocumentPrompts* prompts = Prompts();
    if (prompts == nullptr || !prompts->AskNewBuilding(address))
        return nullptr;
    auto* building = new CVARDOBuilding();
    building->SetName(address.name);
    building->SetDescription(address.description);
    building->SetTown(address.town);
    building->SetStreet(address.street);
    building->SetState(address.state);
    building->SetPostcode(address.postcode);
    building->SetCountry(address.country);
    return building;
}

void CVARDOManagerDoc::AddBuildingToProject(CVARDOProject& project, CVARDOBuilding* building) {
    building->SetParentId(project.GetId());
    building->SetParentType("PROJECT");
    project.AddBuilding(building);
}

void CVARDOManagerDoc::NewBuildingInProject(const CString& projectId) {
    CVARDOBuilding* building = AskForBuilding();
    if (building == nullptr)
        return;
    CVARDOProject* project = m_pWorkSpace != nullptr ? m_pWorkSpace->GetProjectWithId(projectId) : nullptr;
    if (project == nullptr) {
        delete building;
        return;
    }
    AddBuildingToProject(*project, building);
    WorkSpaceChanged(true);
}

void CVARDOManagerDoc::NewRouterInBuilding(const CString& parentId, const CString& parentType) {
    CString name;
    if (!AskForDeviceName(m_nDeviceCounter, "Davovizadeva_%i", name))
        return;
    Device device(new CVARDOTroviBox());
    device->SetElementName("DEVICE_ROUTER");
    device->SetName(name);
    if (CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection()) {
        NYXAutoRelease<CVARDOTcpIp> tcpIp = configuration->GetTcpIp();
        if (tcpIp.get() != nullptr)
            tcpIp->SetHostName(name);
    }
    device->SetParentId(parentId);
    device->SetParentType(parentType);
    CVARDOBuilding* building = m_pWorkSpace != nullptr ? m_pWorkSpace->GetBuildingWithId(parentId) : nullptr;
    if (building == nullptr)
        return;
    if (building->GetCountDeviceRouter() >= kMaxDevices) {
        RefuseMoreDevices(Prompts());
        return;
    }
    building->AddDevice(device);
    WorkSpaceChanged(true);
}

BOOL CVARDOManagerDoc::AskForDeviceName(int& counter, const char* format, CString& name) {
    // The number is used up even when the user cancels.
    ++counter;
    CString proposal;
    proposal.Format(format, counter);
    IVARDODocumentPrompts* prompts = Prompts();
    if (prompts == nullptr || !prompts->AskDeviceName(proposal))
        return FALSE;
    name = proposal;
    return TRUE;
}

void CVARDOManagerDoc::WorkSpaceChanged(bool rebuildTree) {
    if (rebuildTree)
        Announce(Hint::WorkSpaceChanged);
    if (m_pWorkSpace != nullptr)
        m_pWorkSpace->SetModified(TRUE);
}

namespace {

const CVARDOManagerDoc::SubDeviceKind kTcpIpDevice = {
    "CVARDOManagerDoc::NewDeviceViaTcpIpFromParent", "Davovizadeva_TCP/IP_%i", "DEVICE_VIA_TCPIP", IDS_TCPIP,
    "CVARDOManagerDoc::NewDeviceViaTcpIpFromParent - Failed to get trovibox with ID: "};
const CVARDOManagerDoc::SubDeviceKind kRs485Device = {
    "CVARDOManagerDoc::NewDeviceViaRs485FromParent", "Davovizadeva_RS485_%i", "DEVICE_VIA_RS485", IDS_RS485,
    "CVARDOManagerDoc::NewDeviceViaRs485FromParent - Failed to get device with ID: "};

} // namespace

void CVARDOManagerDoc::NewDeviceViaTcpIpFromParent(CString parentId, CString parentType) {
    vardo::Guarded(kTcpIpDevice.operation,
                   [&] { NewSubDevice(kTcpIpDevice, m_nTcpIpDeviceCounter, parentId, parentType); });
}

void CVARDOManagerDoc::NewDeviceViaRs485FromParent(CString parentId, CString parentType) {
    vardo::Guarded(kRs485Device.operation,
                   [&] { NewSubDevice(kRs485Device, m_nRs485DeviceCounter, parentId, parentType); });
}

void CVARDOManagerDoc::NewSubDevice(const SubDeviceKind& kind, int& counter, const CString& parentId,
                                    const CString& parentType) {
    if (!Is(parentType, "DEVICE_ROUTER"))
        return;
    const Device router = m_pWorkSpace != nullptr ? m_pWorkSpace->GetDeviceWithId(parentId) : Device();
    if (router.get() == nullptr) {
        vardo::LogFailure(kind.missingRouterText + parentId);
        return;
    }
    const CVARDOSubTroviboxCollection* below = router->GetSubTroviboxCollection();
    if (below != nullptr && below->GetCountDevices() >= kMaxDevices) {
        RefuseMoreDevices(Prompts());
        return;
    }
    CString name;
    if (!AskForDeviceName(counter, kind.defaultName, name))
        return;
    Device device(new CVARDOTroviBox());
    device->SetElementName(kind.elementName);
    device->SetName(name);
    device->SetParentId(parentId);
    device->SetParentType(parentType);
    if (CVARDONetworkAttribute* attribute = device->GetNetworkAttribute())
        attribute->SetType(vardo::LoadText(kind.attributeType));
    router->AddSubTrovibox(device);
    WorkSpaceChanged(true);
}

BOOL CVARDOManagerDoc::AddTroviBoxToSelectedBuilding(CString buildingId, Device device) {
    return vardo::Guarded("CVARDOManagerDoc::AddTroviBoxToSelectedBuilding", FALSE, [&]() -> BOOL {
        if (device.get() == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::AddTroviBoxToSelectedBuilding - Invalid device");
            return FALSE;
        }
        if (m_pWorkSpace == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::AddTroviBoxToSelectedBuilding - Invalid workspace");
            return FALSE;
        }
        CVARDOBuilding* building = m_pWorkSpace->GetBuildingWithId(buildingId);
        if (building == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::AddTroviBoxToSelectedBuilding - Failed to get building with Id: " +
                              buildingId);
            return FALSE;
        }
        device->SetParentId(building->GetId());
        device->SetParentType("BUILDING");
        building->AddDevice(device);
        WorkSpaceChanged(false);
        return TRUE;
    });
}

BOOL CVARDOManagerDoc::AddSubtroviBoxToSelectedRouter(CString routerId, Device device) {
    return vardo::Guarded("CVARDOManagerDoc::AddSubtroviBoxToSelectedRouter", FALSE, [&]() -> BOOL {
        if (m_pWorkSpace == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::AddSubtroviBoxToSelectedRouter - Invalid workspace");
            return FALSE;
        }
        const Device router = m_pWorkSpace->GetDeviceWithId(routerId);
        if (router.get() == nullptr || device.get() == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::AddSubtroviBoxToSelectedRouter - Failed to get router with ID: " +
                              routerId);
            return FALSE;
        }
        device->SetParentId(router->GetId());
        device->SetParentType("DEVICE_ROUTER");
        router->AddSubTrovibox(device);
        WorkSpaceChanged(false);
        return TRUE;
    });
}

void CVARDOManagerDoc::EditSelectedElementProperty(CString id, CString type) {
    vardo::Guarded("CVARDOManagerDoc::EditSelectedElementProperty", [&] {
        if (m_pWorkSpace == nullptr)
            return;
        if (Is(type, "CHANNEL")) {
            EditChannelProperty(id);
            return;
        }
        if (Is(type, "DEVICE_VIA_TCPIP") || Is(type, "DEVICE_VIA_RS485")) {
            EditSubDeviceProperty(id);
            return;
        }
        IVARDODocumentPrompts* prompts = Prompts();
        if (prompts == nullptr)
            return;
        CString nameBefore;
        bool confirmed = false;
        CString nameAfter;
        if (Is(type, "WORKSPACE")) {
            nameBefore = m_pWorkSpace->GetName();
            confirmed =
                prompts->EditWorkSpace(*m_pWorkSpace, m_pApp != nullptr ? m_pApp->GetWorkspaceFileName() : CString());
            nameAfter = m_pWorkSpace->GetName();
        } else if (Is(type, "PROJECT")) {
            CVARDOProject* project = m_pWorkSpace->GetProjectWithId(id);
            if (project == nullptr)
                return;
            nameBefore = project->GetName();
            confirmed = prompts->EditProject(*project);
            nameAfter = project->GetName();
        } else if (Is(type, "BUILDING")) {
            CVARDOBuilding* building = m_pWorkSpace->GetBuildingWithId(id);
            if (building == nullptr)
                return;
            nameBefore = building->GetName();
            confirmed = prompts->EditBuilding(*building);
            nameAfter = building->GetName();
        } else if (Is(type, "DEVICE_ROUTER")) {
            const Device device = m_pWorkSpace->GetDeviceWithId(id);
            if (device.get() == nullptr)
                return;
            nameBefore = device->GetName();
            confirmed = prompts->EditDevice(device);
            nameAfter = device->GetName();
        } else {
            return;
        }
        if (!confirmed)
            return;
        WorkSpaceChanged(nameBefore.CompareNoCase(nameAfter) != 0);
    });
}

void CVARDOManagerDoc::EditSubDeviceProperty(const CString& id) {
    const Device device = m_pWorkSpace->GetDeviceWithId(id);
    if (device.get() == nullptr)
        return;
    const CVARDONetworkAttribute* attribute = device->GetNetworkAttribute();
    if (attribute == nullptr) {
        vardo::LogFailure("CVARDOManagerDoc::EditSelectedElementProperty - Failed to get network attribute");
        return;
    }
    IVARDODocumentPrompts* prompts = Prompts();
    if (prompts != nullptr &&
        prompts->EditNetworkProperty(device, attribute->GetType(), std::atoi(attribute->GetId().GetString())))
        WorkSpaceChanged(false);
}

void CVARDOManagerDoc::EditChannelProperty(const CString& id) {
    auto* channel = dynamic_cast<CVARDOChannel*>(m_pWorkSpace->GetChannelWithId(id));
    if (channel == nullptr) {
        vardo::LogFailure("CVARDOManagerDoc::EditSelectedElementProperty - Failed to get channel with Id: " + id);
        return;
    }
    // A channel ID is the device ID, then parts separated by "::"; the last part names the
    // channel.
    const int first = id.Find("::");
    const CString deviceId = first >= 0 ? id.Left(first) : id;
    const int last = id.ReverseFind(':');
    const CString channelPart = first >= 0 ? id.Mid(last + 1) : CString();
    const Device device = m_pWorkSpace->GetDeviceWithId(deviceId);
    if (device.get() == nullptr) {
        vardo::LogFailure("CVARDOManagerDoc::EditSelectedElementProperty - Failed to get device with Id: " + deviceId);
        return;
    }
    IVARDODocumentPrompts::ChannelColour shown;
    shown.deviceName = device->GetName();
    if (CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection()) {
        const NYXAutoRelease<CVARDOTcpIp> tcpIp = configuration->GetTcpIp();
        if (tcpIp.get() != nullptr)
            shown.macAddress = tcpIp->GetMacAddress();
    }
    shown.channel = channelPart;
    shown.channelName = channel->GetName();
    shown.unit = channel->GetUnit();
    shown.colour = static_cast<int>(channel->GetColor());
    IVARDODocumentPrompts* prompts = Prompts();
    if (prompts == nullptr || !prompts->AskChannelColour(shown))
        return;
    channel->SetColor(static_cast<DWORD>(shown.colour));
    CVARDOChannelHint changed(id);
    Announce(Hint::ChannelColourChanged, &changed);
}

BOOL CVARDOManagerDoc::deleteWorkSpaceWithId(CString id) {
    return vardo::Guarded("CVARDOManagerDoc::deleteWorkSpaceWithId", FALSE, [&]() -> BOOL {
        if (m_pWorkSpace == nullptr || m_pWorkSpace->GetId().CompareNoCase(id) != 0)
            return FALSE;
        const CString fileName = m_pApp != nullptr ? m_pApp->GetWorkspaceFileName() : CString();
        if (!fileName.IsEmpty())
            CVARDOPathDlg::RemoveFileName(fileName);
        m_pWorkSpace->SetModified(FALSE);
        // The project tree has removed the workspace's items; no view holds it any more.
        m_pWorkSpace->RemoveAllProjects();
        delete m_pWorkSpace;
        m_pWorkSpace = nullptr;
        SetTitle("");
        if (m_pApp != nullptr)
            m_pApp->SetWorkspaceFileName("");
        return TRUE;
    });
}

BOOL CVARDOManagerDoc::deleteProjectWithId(CString id) {
    return vardo::Guarded("CVARDOManagerDoc::deleteProjectWithId", FALSE, [&]() -> BOOL {
        if (m_pWorkSpace == nullptr || !m_pWorkSpace->RemoveProjectWithId(id))
            return FALSE;
        WorkSpaceChanged(false);
        return TRUE;
    });
}

BOOL CVARDOManagerDoc::deleteBuildingWithId(CString id) {
    return vardo::Guarded("CVARDOManagerDoc::deleteBuildingWithId", FALSE, [&]() -> BOOL {
        if (m_pWorkSpace == nullptr || !m_pWorkSpace->RemoveBuildingWithId(id))
            return FALSE;
        WorkSpaceChanged(false);
        return TRUE;
    });
}

BOOL CVARDOManagerDoc::deleteProjectFromWorkSpace(CString id) {
    return vardo::Guarded("CVARDOManagerDoc::deleteProjectFromWorkSpace", FALSE, [&]() -> BOOL {
        if (m_pWorkSpace == nullptr)
            return TRUE;
        m_pWorkSpace->RemoveProjectWithId(id);
        WorkSpaceChanged(false);
        return TRUE;
    });
}

BOOL CVARDOManagerDoc::RemoveDeviceWithId(CString id) {
    return vardo::Guarded("CVARDOManagerDoc::RemoveDeviceWithId", FALSE, [&]() -> BOOL {
        if (m_pWorkSpace == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::RemoveDeviceWithId - Invalid workspace");
            return FALSE;
        }
        IVARDOProgramView* view = KeptView();
        if (view == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::RemoveDeviceWithId - Invalid view");
            return FALSE;
        }
        const Device device = m_pWorkSpace->GetDeviceWithId(id);
        if (device.get() == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::RemoveDeviceWithId - Failed to get device with ID: " + id);
            return FALSE;
        }
        if (!m_pWorkSpace->RemoveDeviceWithId(id))
            return FALSE;
        const Device connected = m_connectedUnit.GetDevice();
        if (connected.get() != nullptr && MacAddressOf(connected).CompareNoCase(MacAddressOf(device)) == 0) {
            DisconnectFromDevice();
            view->EmptySheet();
        }
        WorkSpaceChanged(false);
        return TRUE;
    });
}

CString CVARDOManagerDoc::MacAddressOf(const Device& device) {
    CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection();
    if (configuration == nullptr)
        return CString();
    const NYXAutoRelease<CVARDOTcpIp> tcpIp = configuration->GetTcpIp();
    return tcpIp.get() != nullptr ? tcpIp->GetMacAddress() : CString();
}

void CVARDOManagerDoc::RemoveFromDeviceWithIdAllPrograms(CString id) {
    vardo::Guarded("CVARDOManagerDoc::RemoveFromDeviceWithIdAllPrograms", [&] {
        if (m_pWorkSpace != nullptr) {
            const Device device = m_pWorkSpace->GetDeviceWithId(id);
            if (device.get() == nullptr)
                return;
            device->RemoveAllPrograms();
            WorkSpaceChanged(false);
            return;
        }
        const Device connected = m_connectedUnit.GetDevice();
        if (connected.get() != nullptr && connected->GetId().CompareNoCase(id) == 0)
            connected->RemoveAllPrograms();
    });
}
