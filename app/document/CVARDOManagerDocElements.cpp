// Creating, editing and deleting the elements of the workspace.
#include "app/document/CVARDOManagerDoc.h"

#include "afxwin/window/MessageBox.h"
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
#include "app/ui/dialogs/workspace/CVARDOBuildingPropertyDlg.h"
#include "app/ui/dialogs/workspace/CVARDOChannelGraphicDlg.h"
#include "app/ui/dialogs/connection/CVARDODevicePropertyDlg.h"
#include "app/ui/dialogs/workspace/CVARDONetworkPropertyDlg.h"
#include "app/ui/dialogs/workspace/CVARDOProjectPropertyDlg.h"
#include "app/ui/dialogs/connection/CVARDOTroviboxNameDlg.h"
#include "app/ui/dialogs/workspace/CVARDOWorkSpacePropertyDlg.h"
#include "app/ui/framework/CVARDOChannelHint.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/IVARDOProjectTree.h"
#include "app/ui/pages/newelement/CVARDONewElementPropertySheet.h"
#include "app/ui/pages/newelement/CVARDONewProjectPropPage.h"
#include "app/ui/pages/newelement/CVARDONewWorkSpacePropPage.h"
#include "app/ui/framework/NewWorkspaceFile.h"

#include <cstdlib>

namespace {

constexpr UINT IDS_NEW = 32964;
constexpr UINT IDS_TCPIP = 33171;
constexpr UINT IDS_RS485 = 33172;
constexpr UINT IDS_MAX_DEVICES = 33181;
constexpr int kMaxDevices = 255;

bool Is(const CString& type, const char* name) {
    return type.CompareNoCase(name) == 0;
}

void RefuseMoreDevices() {
    AfxMessageBox(vardo::LoadText(IDS_MAX_DEVICES), MB_OK);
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
        CVARDONewElementPropertySheet sheet(vardo::LoadText(IDS_NEW));
        CVARDONewProjectPropPage projectPage;
        CVARDONewWorkSpacePropPage workSpacePage;
        const bool emptyParent = parentType.IsEmpty();
        if (emptyParent || Is(parentType, "WORKSPACE")) {
            projectPage.m_strPath =
                CVARDODocumentProfile::Read(m_pApp, "WorkSpacePath", vardo::TemporaryWorkspaceFolder());
            sheet.AddPage(&projectPage);
            sheet.AddPage(&workSpacePage);
            sheet.SetActivePage(0);
            sheet.DoModal();
            const bool noSelection = ProjectTree() == nullptr || !ProjectTree()->IsItemSelected();
            if (emptyParent) {
                if (!sheet.GetNewWorkSpace() && !sheet.GetProjectApplied())
                    return;
                if (noSelection)
                    parentId.Empty(), parentType.Empty();
                CVARDODocumentProfile::Write(m_pApp, "WorkSpacePath", sheet.GetWorkSpacePath());
            } else {
                if (!(sheet.GetNewWorkSpace() || sheet.GetAddToActiveWorkSpace()) || !sheet.GetProjectApplied())
                    return;
                if (noSelection)
                    parentId.Empty(), parentType.Empty();
            }
        }
        if (parentType.IsEmpty())
            NewWorkSpaceFromSheet(sheet, workSpacePage);
        else if (Is(parentType, "WORKSPACE"))
            NewProjectFromSheet(sheet, parentId, parentType);
        else if (Is(parentType, "PROJECT"))
            NewBuildingInProject(parentId);
        else if (Is(parentType, "BUILDING"))
            NewRouterInBuilding(parentId, parentType);
    });
}

void CVARDOManagerDoc::NewWorkSpaceFromSheet(const CVARDONewElementPropertySheet& sheet,
                                             const CVARDONewWorkSpacePropPage& workSpacePage) {
    m_pWorkSpace = new CVARDOWorkSpace();
    CString name = workSpacePage.m_strName;
    CString description = workSpacePage.m_strDescription;
    if (sheet.GetNewWorkSpace() && !sheet.GetName().IsEmpty()) {
        CVARDOProject* project = CreateProject(sheet, m_pWorkSpace->GetId(), "WORKSPACE");
        name = project->GetName();
        description = project->GetDescription();
        m_pWorkSpace->AddProject(project);
    }
    m_pWorkSpace->SetName(name);
    m_pWorkSpace->SetDescription(description);
    SetTitle("");
    WorkSpaceChanged(true);
}

void CVARDOManagerDoc::NewProjectFromSheet(const CVARDONewElementPropertySheet& sheet, const CString& parentId,
                                           const CString& parentType) {
    if (m_pWorkSpace == nullptr)
        return;
    m_pWorkSpace->AddProject(CreateProject(sheet, parentId, parentType));
    WorkSpaceChanged(true);
}

CVARDOProject* CVARDOManagerDoc::CreateProject(const CVARDONewElementPropertySheet& sheet, const CString& parentId,
                                               const CString& parentType) {
    auto* project = new CVARDOProject();
    project->SetName(sheet.GetName());
    project->SetDescription(sheet.GetDescription());
    project->SetParentId(parentId);
    project->SetParentType(parentType);
    if (sheet.GetProjectType() == 1) {
        if (CVARDOBuilding* building = AskForBuilding())
            AddBuildingToProject(*project, building);
    }
    return project;
}

CVARDOBuilding* CVARDOManagerDoc::AskForBuilding() {
    CVARDOBuildingPropertyDlg dialog;
    if (dialog.DoModal() != IDOK)
        return nullptr;
    auto* building = new CVARDOBuilding();
    building->SetName(dialog.m_strName);
    building->SetDescription(dialog.m_strDescription);
    building->SetTown(dialog.m_strTown);
    building->SetStreet(dialog.m_strStreet);
    building->SetState(dialog.m_strState);
    building->SetPostcode(dialog.m_strPostcode);
    building->SetCountry(dialog.m_strCountry);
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
        RefuseMoreDevices();
        return;
    }
    building->AddDevice(device);
    WorkSpaceChanged(true);
}

BOOL CVARDOManagerDoc::AskForDeviceName(int& counter, const char* format, CString& name) {
    // The number is used up even when the user cancels.
    ++counter;
    CVARDOTroviboxNameDlg dialog;
    dialog.m_strName.Format(format, counter);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    name = dialog.m_strName;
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
        RefuseMoreDevices();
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
        CString nameBefore;
        INT_PTR answer = IDCANCEL;
        CString nameAfter;
        if (Is(type, "WORKSPACE")) {
            CVARDOWorkSpacePropertyDlg dialog;
            dialog.m_pWorkSpace = m_pWorkSpace;
            dialog.m_strPath = m_pApp != nullptr ? m_pApp->GetWorkspaceFileName() : CString();
            nameBefore = m_pWorkSpace->GetName();
            answer = dialog.DoModal();
            nameAfter = m_pWorkSpace->GetName();
        } else if (Is(type, "PROJECT")) {
            CVARDOProject* project = m_pWorkSpace->GetProjectWithId(id);
            if (project == nullptr)
                return;
            CVARDOProjectPropertyDlg dialog;
            dialog.m_pProject = project;
            nameBefore = project->GetName();
            answer = dialog.DoModal();
            nameAfter = project->GetName();
        } else if (Is(type, "BUILDING")) {
            CVARDOBuilding* building = m_pWorkSpace->GetBuildingWithId(id);
            if (building == nullptr)
                return;
            CVARDOBuildingPropertyDlg dialog;
            dialog.m_pBuilding = building;
            nameBefore = building->GetName();
            answer = dialog.DoModal();
            nameAfter = building->GetName();
        } else if (Is(type, "DEVICE_ROUTER")) {
            const Device device = m_pWorkSpace->GetDeviceWithId(id);
            if (device.get() == nullptr)
                return;
            CVARDODevicePropertyDlg dialog;
            dialog.m_device = device;
            nameBefore = device->GetName();
            answer = dialog.DoModal();
            nameAfter = device->GetName();
        } else if (Is(type, "DEVICE_VIA_TCPIP") || Is(type, "DEVICE_VIA_RS485")) {
            EditSubDeviceProperty(id);
            return;
        } else {
            return;
        }
        if (answer != IDOK)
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
    CVARDONetworkPropertyDlg dialog;
    dialog.m_device = device;
    dialog.m_strType = attribute->GetType();
    dialog.m_nId = std::atoi(attribute->GetId().GetString());
    if (dialog.DoModal() == IDOK)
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
    CVARDOChannelGraphicDlg dialog;
    dialog.m_strDeviceName = device->GetName();
    if (CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection()) {
        const NYXAutoRelease<CVARDOTcpIp> tcpIp = configuration->GetTcpIp();
        if (tcpIp.get() != nullptr)
            dialog.m_strMacAddress = tcpIp->GetMacAddress();
    }
    dialog.m_strChannel = channelPart;
    dialog.m_strChannelName = channel->GetName();
    dialog.m_strUnit = channel->GetUnit();
    dialog.m_nColour = static_cast<int>(channel->GetColor());
    if (dialog.DoModal() != IDOK)
        return;
    channel->SetColor(static_cast<DWORD>(dialog.m_nColour));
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
