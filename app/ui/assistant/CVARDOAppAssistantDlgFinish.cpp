// "Fertigstellen": the summary, then the device in a workspace / project / building tree, then
// the workspace file. What a finish added to the tree goes again when the finish fails after
// it, so a later finish adds its project and building once.
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/framework/CVARDOFileFault.h"

#include "app/core/CVARDOFilePathParts.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProgramming.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAssistantCompleteDlg.h"
#include "app/ui/assistant/CVARDOBuildingPropPage.h"
#include "app/ui/assistant/CVARDOProjectPropPage.h"
#include "app/ui/assistant/CVARDOWorkspacePropPage.h"
#include "app/ui/assistant/CVARDONewWorkSpacePropPage.h"
#include "zukcommon/CFileUtility.h"
#include "zukcommon/CXmlTreeBuilder.h"

namespace {

constexpr const char* kWorkspaceRoot = "Device_Manager";

// The finish names the file by edition, ".lbq" in the second.
CString FinishedFileName(const IVARDOApplication& app, const CString& folder, const CString& name) {
    return folder + "/" + name + app.GetWorkspaceExtension();
}

} // namespace

// What the pages gathered for the finish.
struct CVARDOAppAssistantDlg::FinishNames {
    CString path;
    CString project;
    CString building;
    CVARDOWorkspacePropPage* workspacePage = nullptr;
    CVARDOProjectPropPage* projectPage = nullptr;
    CVARDOBuildingPropPage* buildingPage = nullptr;
    CVARDONewWorkSpacePropPage* quickPage = nullptr;
};

// What one finish added to the tree: a project under the workspace, or a building under a
// project that was there before.
struct CVARDOAppAssistantDlg::AddedElements {
    CString projectId;
    CVARDOProject* buildingParent = nullptr;
    CString buildingId;
    // The picked building that took the device at this finish.
    CVARDOBuilding* deviceBuilding = nullptr;
};

void CVARDOAppAssistantDlg::OnOK() {
    const int outcome =
        zuk::Guarded("CVARDOAppAssistantDlg::OnOK - Unknown exception caught", -1, [&] { return Finish() ? 1 : 0; });
    if (outcome == 1) {
        CVARDOResizableDlg::OnOK();
        return;
    }
    // After an exception the path may name a file that was never written.
    if (outcome == -1)
        m_strWorkSpacePath.Empty();
}

bool CVARDOAppAssistantDlg::Finish() {
    if (!CheckFinishInputs())
        return false;
    FinishNames names;
    if (!(m_bDetailed != 0 ? NamesOfDetailedPath(names) : NamesOfQuickPath(names)))
        return false;
    if (!ConfirmSummary(names))
        return false;
    AddedElements added;
    struct Rollback {
        CVARDOAppAssistantDlg& dialog;
        const AddedElements& added;
        bool keep = false;
        ~Rollback() {
            if (!keep)
                dialog.RemoveAdded(added);
        }
    } rollback{*this, added};
    if (!BuildTree(names, added) || !WriteWorkspaceFile(names.path))
        return false;
    rollback.keep = true;
    return true;
}

bool CVARDOAppAssistantDlg::CheckFinishInputs() {
    const char* failure = nullptr;
    if (m_pApp == nullptr)
        failure = "CVARDOAppAssistantDlg::OnOK - Invalid main application";
    else if (m_device.get() == nullptr)
        failure = "CVARDOAppAssistantDlg::OnOK - Invalid device";
    else if (m_device->GetProgramming() == nullptr)
        failure = "CVARDOAppAssistantDlg::OnOK - Failed to get error state";
    else if (m_device->GetProgramming()->GetWorkTableCollection() == nullptr)
        failure = "CVARDOAppAssistantDlg::OnOK - Failed to get program collection";
    if (failure != nullptr)
        vardo::LogFailure(failure);
    return failure == nullptr;
}

bool CVARDOAppAssistantDlg::NamesOfDetailedPath(FinishNames& names) {
    names.workspacePage = dynamic_cast<CVARDOWorkspacePropPage*>(m_sheet.GetPage(1));
    names.projectPage = dynamic_cast<CVARDOProjectPropPage*>(m_sheet.GetPage(2));
    names.buildingPage = dynamic_cast<CVARDOBuildingPropPage*>(m_sheet.GetPage(3));
    const char* failure = names.workspacePage == nullptr  ? "CVARDOAppAssistantDlg::OnOK - Failed to get workspace page"
                          : names.projectPage == nullptr  ? "CVARDOAppAssistantDlg::OnOK - Failed to get project page"
                          : names.buildingPage == nullptr ? "CVARDOAppAssistantDlg::OnOK - Failed to get building page"
                                                          : nullptr;
    if (failure != nullptr) {
        vardo::LogFailure(failure);
        return false;
    }
    names.project = names.projectPage->m_strName;
    names.building = names.buildingPage->m_strName;
    names.path = names.workspacePage->m_bNewWorkspace != 0
                     ? FinishedFileName(*m_pApp, names.workspacePage->m_strFolder, names.workspacePage->m_strName)
                     : names.workspacePage->m_strPathName;
    return true;
}

bool CVARDOAppAssistantDlg::NamesOfQuickPath(FinishNames& names) {
    CPropertyPage* page = m_sheet.GetPage(1);
    if (page == nullptr) {
        vardo::LogFailure("CVARDOAppAssistantDlg::OnOK - Failed to get page from position 1");
        return false;
    }
    names.quickPage = dynamic_cast<CVARDONewWorkSpacePropPage*>(page);
    if (names.quickPage == nullptr) {
        vardo::LogFailure("CVARDOAppAssistantDlg::OnOK - Failed to get workspace page");
        return false;
    }
    names.path = FinishedFileName(*m_pApp, names.quickPage->m_strPath, names.quickPage->m_strName);
    names.project = names.quickPage->m_strName;
    names.building = names.quickPage->m_strName;
    return true;
}

bool CVARDOAppAssistantDlg::ConfirmSummary(const FinishNames& names) {
    CVARDOWorkTableCollection* programs = m_device->GetProgramming()->GetWorkTableCollection();
    CVARDOAssistantCompleteDlg summary;
    summary.m_strWorkSpacePath = names.path;
    summary.m_strProjectName = names.project;
    summary.m_strBuildingName = names.building;
    summary.m_strDeviceName = m_device->GetName();
    summary.m_strProgramCount = vardo::DecimalText(programs->GetProgramCount());
    summary.m_strEntryCount = vardo::DecimalText(programs->CountEntries());
    summary.m_pProgramCollection = programs;
    summary.SetAssistantDlg(this);
    return summary.DoModal() == IDOK;
}

bool CVARDOAppAssistantDlg::BuildTree(const FinishNames& names, AddedElements& added) {
    if (names.quickPage != nullptr) {
        m_pWorkSpace->SetName(names.quickPage->m_strName);
        m_pWorkSpace->SetDescription(names.quickPage->m_strDescription);
        return PlaceDeviceInNewBuilding(nullptr, names, added);
    }
    if (names.workspacePage->m_bNewWorkspace != 0) {
        // The tree and the title show the workspace by the name the user typed; the file's path
        // is the application's, not the workspace's name.
        m_pWorkSpace->SetName(names.workspacePage->m_strName);
        m_pWorkSpace->SetDescription(names.workspacePage->m_strDescription);
        return PlaceDeviceInNewBuilding(nullptr, names, added);
    }
    // An existing workspace: a typed project or building is created as for a new workspace,
    // under the picked project or the workspace. A picked building takes the device now, unless
    // the device search made one of its devices the assistant's.
    if (m_pBuilding == nullptr && !PlaceDeviceInNewBuilding(m_pProject, names, added))
        return false;
    if (m_pBuilding != nullptr && m_pBuilding->GetDeviceWithId(m_device->GetId()).get() == nullptr) {
        m_device->SetParentId(m_pBuilding->GetId());
        m_device->SetParentType("BUILDING");
        m_device->SetElementName("DEVICE_ROUTER");
        if (m_pBuilding->AddDevice(m_device))
            added.deviceBuilding = m_pBuilding;
    }
    const NYXAutoRelease<CVARDOTroviBox> placed = m_pWorkSpace->GetDeviceWithId(m_device->GetId());
    if (placed.get() != m_device.get()) {
        vardo::LogFailure("CVARDOAppAssistantDlg::OnOK - Device in no building of the workspace");
        ShowNotice(vardo::LoadText(IDS_VARDO_DEVICE_IN_NO_BUILDING));
        return false;
    }
    return true;
}

// A new building of the building page's values (the quick path: of the workspace's name) with
// the device, under `parent` or under a new project of the project page's values.
bool CVARDOAppAssistantDlg::PlaceDeviceInNewBuilding(CVARDOProject* parent, const FinishNames& names,
                                                     AddedElements& added) {
    std::unique_ptr<CVARDOProject> project;
    if (parent == nullptr) {
        project = std::make_unique<CVARDOProject>();
        project->SetName(names.project);
        if (names.projectPage != nullptr)
            project->SetDescription(names.projectPage->m_strDescription);
        project->SetParentId(m_pWorkSpace->GetId());
        project->SetParentType("WORKSPACE");
    }
    CVARDOProject& owner = parent != nullptr ? *parent : *project;
    auto building = std::make_unique<CVARDOBuilding>();
    building->SetName(names.building);
    if (const CVARDOBuildingPropPage* page = names.buildingPage) {
        building->SetDescription(page->m_strDescription);
        building->SetTown(page->m_strTown);
        building->SetStreet(page->m_strStreet);
        building->SetState(page->m_strState);
        building->SetPostcode(page->m_strPostcode);
        building->SetCountry(page->m_strCountry);
    }
    building->SetParentId(owner.GetId());
    building->SetParentType("PROJECT");
    m_device->SetParentId(building->GetId());
    m_device->SetParentType("BUILDING");
    m_device->SetElementName("DEVICE_ROUTER");
    building->AddDevice(m_device);
    const CString buildingId = building->GetId();
    owner.AddBuilding(building.release());
    if (project != nullptr) {
        added.projectId = project->GetId();
        m_pWorkSpace->AddProject(project.release());
    } else {
        added.buildingParent = parent;
        added.buildingId = buildingId;
    }
    return true;
}

void CVARDOAppAssistantDlg::RemoveAdded(const AddedElements& added) {
    if (!added.projectId.IsEmpty())
        m_pWorkSpace->RemoveProjectWithId(added.projectId);
    if (added.buildingParent != nullptr)
        added.buildingParent->RemoveBuildingWithId(added.buildingId);
    if (added.deviceBuilding != nullptr)
        added.deviceBuilding->RemoveDeviceWithId(m_device->GetId());
}

bool CVARDOAppAssistantDlg::WriteWorkspaceFile(const CString& path) {
    const CVARDOFileSpec spec(path);
    const CString directory = spec.Directory();
    if (!directory.IsEmpty() && !zuk::CFileUtility::existDirectory(directory.GetString()) &&
        !zuk::CFileUtility::createDirectory(directory.GetString())) {
        vardo::LogFailure("CVARDOAppAssistantDlg::OnOK - error creating directory: " + directory);
        CVARDOFileFault::TellNotSaved(spec.GetFullSpec(), this);
        return false;
    }
    m_strWorkSpacePath = spec.GetFullSpec();
    // The file holds the device's password, enciphered: only its owner may read it, and a write
    // that fails leaves the file that was there.
    zuk::CXmlTreeBuilder builder(this, "1.0");
    if (!builder.WriteDataFile(m_strWorkSpacePath.GetString(), kWorkspaceRoot, true, false,
                               win::ReplaceMode::OwnerOnly)) {
        vardo::LogFailure("CVARDOAppAssistantDlg::OnOK - error saving to " + m_strWorkSpacePath);
        // The assistant stays open with everything the user entered.
        CVARDOFileFault::TellNotSaved(m_strWorkSpacePath, this);
        m_strWorkSpacePath.Empty();
        return false;
    }
    return true;
}
