// The main frame answers the document's questions to the user with the dialogs they need, each
// opened without a parent, with the texts and defaults the document gives.
#include "app/ui/frame/CMainFrame.h"

#include "app/core/Vocabulary.h"
#include "app/ui/dialogs/connection/CNYXUserDialog.h"
#include "app/ui/dialogs/connection/CVARDODevicePropertyDlg.h"
#include "app/ui/dialogs/connection/CVARDOTroviboxNameDlg.h"
#include "app/ui/dialogs/device/CVARDOPortsDefinitionDlg.h"
#include "app/ui/dialogs/workspace/CVARDOBuildingPropertyDlg.h"
#include "app/ui/dialogs/workspace/CVARDOChannelGraphicDlg.h"
#include "app/ui/dialogs/workspace/CVARDONetworkPropertyDlg.h"
#include "app/ui/dialogs/workspace/CVARDONetworksDlg.h"
#include "app/ui/dialogs/workspace/CVARDOProjectPropertyDlg.h"
#include "app/ui/dialogs/workspace/CVARDOWorkSpacePropertyDlg.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/CVARDOSessionProgressDlg.h"
#include "app/ui/pages/newelement/CVARDONewElementPropertySheet.h"
#include "app/ui/pages/newelement/CVARDONewProjectPropPage.h"
#include "app/ui/assistant/CVARDONewWorkSpacePropPage.h"

namespace {

// A dialog that asks for one name shows the current one in its `field` and gives the user's on
// OK only.
template <class NameDialog> bool AskName(CString NameDialog::*field, CString& name) {
    NameDialog dialog;
    dialog.*field = name;
    if (dialog.DoModal() != IDOK)
        return false;
    name = dialog.*field;
    return true;
}

} // namespace

bool CMainFrame::AskUserName(CString& name) {
    return AskName<CNYXUserDialog>(&CNYXUserDialog::m_strUserName, name);
}

void CMainFrame::AskNewElement(NewElement& choice) {
    CVARDONewElementPropertySheet sheet(vardo::LoadText(IDS_VARDO_NEW));
    CVARDONewProjectPropPage projectPage;
    CVARDONewWorkSpacePropPage workSpacePage;
    projectPage.m_strPath = choice.offeredFolder;
    sheet.AddPage(&projectPage);
    sheet.AddPage(&workSpacePage);
    sheet.SetActivePage(0);
    sheet.DoModal();
    choice.newWorkSpace = sheet.GetNewWorkSpace() != 0;
    choice.addToActiveWorkSpace = sheet.GetAddToActiveWorkSpace() != 0;
    choice.projectApplied = sheet.GetProjectApplied() != 0;
    choice.projectType = sheet.GetProjectType();
    choice.projectName = sheet.GetName();
    choice.projectDescription = sheet.GetDescription();
    choice.workSpacePath = sheet.GetWorkSpacePath();
    choice.workSpaceName = workSpacePage.m_strName;
    choice.workSpaceDescription = workSpacePage.m_strDescription;
}

bool CMainFrame::AskNewBuilding(BuildingAddress& address) {
    CVARDOBuildingPropertyDlg dialog;
    if (dialog.DoModal() != IDOK)
        return false;
    address.name = dialog.m_strName;
    address.description = dialog.m_strDescription;
    address.town = dialog.m_strTown;
    address.street = dialog.m_strStreet;
    address.state = dialog.m_strState;
    address.postcode = dialog.m_strPostcode;
    address.country = dialog.m_strCountry;
    return true;
}

bool CMainFrame::AskDeviceName(CString& name) {
    return AskName<CVARDOTroviboxNameDlg>(&CVARDOTroviboxNameDlg::m_strName, name);
}

bool CMainFrame::EditWorkSpace(CVARDOWorkSpace& workSpace, const CString& path) {
    CVARDOWorkSpacePropertyDlg dialog;
    dialog.m_pWorkSpace = &workSpace;
    dialog.m_strPath = path;
    return dialog.DoModal() == IDOK;
}

bool CMainFrame::EditProject(CVARDOProject& project) {
    CVARDOProjectPropertyDlg dialog;
    dialog.m_pProject = &project;
    return dialog.DoModal() == IDOK;
}

bool CMainFrame::EditBuilding(CVARDOBuilding& building) {
    CVARDOBuildingPropertyDlg dialog;
    dialog.m_pBuilding = &building;
    return dialog.DoModal() == IDOK;
}

bool CMainFrame::EditDevice(const Device& device) {
    CVARDODevicePropertyDlg dialog;
    dialog.m_device = device;
    return dialog.DoModal() == IDOK;
}

bool CMainFrame::EditNetworkProperty(const Device& device, const CString& type, int id) {
    CVARDONetworkPropertyDlg dialog;
    dialog.m_device = device;
    dialog.m_strType = type;
    dialog.m_nId = id;
    return dialog.DoModal() == IDOK;
}

bool CMainFrame::AskChannelColour(ChannelColour& channel) {
    CVARDOChannelGraphicDlg dialog;
    dialog.m_strDeviceName = channel.deviceName;
    dialog.m_strMacAddress = channel.macAddress;
    dialog.m_strChannel = channel.channel;
    dialog.m_strChannelName = channel.channelName;
    dialog.m_strUnit = channel.unit;
    dialog.m_nColour = channel.colour;
    if (dialog.DoModal() != IDOK)
        return false;
    channel.colour = dialog.m_nColour;
    return true;
}

bool CMainFrame::AskNetworksName(CString& name) {
    return AskName<CVARDONetworksDlg>(&CVARDONetworksDlg::m_strName, name);
}

bool CMainFrame::AskPortDirections(std::array<bool, 4>& asOutput) {
    CVARDOPortsDefinitionDlg dialog;
    int* const ports[] = {&dialog.m_nPort4, &dialog.m_nPort5, &dialog.m_nPort6, &dialog.m_nPort7};
    for (std::size_t i = 0; i < asOutput.size(); ++i)
        *ports[i] = asOutput[i] ? 1 : 0;
    if (dialog.DoModal() != IDOK)
        return false;
    for (std::size_t i = 0; i < asOutput.size(); ++i)
        asOutput[i] = *ports[i] != 0;
    return true;
}

bool CMainFrame::AskQuestion(const CString& text, const CString& okText, const CString& cancelText) {
    CVARDOMessageDlg question;
    question.m_strText = text;
    if (!okText.IsEmpty())
        question.m_strOkText = okText;
    if (!cancelText.IsEmpty())
        question.m_strCancelText = cancelText;
    return question.DoModal() == IDOK;
}

void CMainFrame::ShowNotice(const CString& text, const CString& buttonText) {
    CVARDOMessageDlg::Notify(text, buttonText);
}

void CMainFrame::Tell(const CString& text) {
    CVARDOMessageDlg::Tell(text);
}

void CMainFrame::ShowMessage(const CString& text) {
    AfxMessageBox(text, MB_OK);
}

CVARDODeviceSession::Waiter& CMainFrame::SessionWaiter() {
    return *m_pSessionProgress;
}
