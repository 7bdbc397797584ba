#include "app/ui/programview/CVARDOManagerView.h"

#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOInfo.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "win/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOManagerView, CScrollView)

BEGIN_MESSAGE_MAP(CVARDOManagerView, CScrollView)
ON_COMMAND(ID_VARDO_INSERT_NEW_PROGRAM, OnInsertNewProgram)
ON_UPDATE_COMMAND_UI(ID_VARDO_INSERT_NEW_PROGRAM, OnUpdateInsertNewProgram)
ON_COMMAND(ID_VARDO_PRINT_CURRENT_PROGRAM, OnPrintCurrentProgram)
ON_UPDATE_COMMAND_UI(ID_VARDO_PRINT_CURRENT_PROGRAM, OnUpdatePrintCurrentProgram)
END_MESSAGE_MAP()

CVARDOManagerView::CVARDOManagerView() : m_pPrograms(new CVARDOWorkTableCollection) {}

CVARDOManagerView::~CVARDOManagerView() {
    delete m_pPrograms;
}

void CVARDOManagerView::LoadStringFromDLL(CString& text, HINSTANCE* module, UINT* id) {
    text.Empty();
    if (module == nullptr || *module == nullptr || id == nullptr)
        return;
    char buffer[1024] = {};
    if (::LoadString(*module, *id, buffer, sizeof buffer) > 0)
        text = buffer;
}

CVARDOManagerView::Device CVARDOManagerView::GetConnectedTroviBox() {
    return m_connectedDevice;
}

void CVARDOManagerView::SetConnectedTroviBox(Device device) {
    m_connectedDevice = device;
}

bool CVARDOManagerView::HasDeviceFeature(const CString& letters) {
    if (!m_connectedDevice)
        return false;
    const CVARDOConfigurationCollection* configuration = m_connectedDevice->GetConfigurationCollection();
    const CVARDOInfo* info = configuration != nullptr ? configuration->GetInfo() : nullptr;
    return info != nullptr && info->GetInfoText4().Find(letters) >= 0;
}

void CVARDOManagerView::ResetConnectedDeviceValues() {
    m_nFirmwareVersion = 0;
    m_nHardwareVersion = 0;
    m_nBootVersion = 0;
}

void CVARDOManagerView::StartKeepAliveTimer(UINT period) {
    m_nEchoFailures = 0;
    m_bKeepAliveTimer = true;
    m_nKeepAlivePeriod = period;
    StartCheckDisconnectionTimer(period);
}

void CVARDOManagerView::StopKeepAliveTimer() {
    m_bKeepAliveTimer = false;
    StopCheckDisconnectionTimer();
}

void CVARDOManagerView::StartCheckDisconnectionTimer(UINT period) {
    m_bCheckDisconnectionTimer = true;
    m_nCheckDisconnectionPeriod = period;
}

void CVARDOManagerView::StopCheckDisconnectionTimer() {
    m_bCheckDisconnectionTimer = false;
}

void CVARDOManagerView::StopCurrentNetworkValueTimer() {
    m_bCurrentNetworkValueTimer = false;
}

void CVARDOManagerView::StopCurrentGlobalVariableValueTimer() {
    m_bCurrentGlobalVariableValueTimer = false;
}

BOOL CVARDOManagerView::ReadConfigurationFromConnectedDevice() {
    return FALSE;
}

bool CVARDOManagerView::GetFromConnectedDeviceNetworkVariables() {
    return false;
}

void CVARDOManagerView::AddDevice(const CString&) {}

void CVARDOManagerView::CheckTroviBoxId(const CString&, int* pAccepted) {
    if (pAccepted != nullptr)
        *pAccepted = 0;
}

BOOL CVARDOManagerView::IsSelected(CVARDODrawObject*) {
    return FALSE;
}

int CVARDOManagerView::IsSelectedCell(CVARDODrawObject*) {
    return 0;
}

void CVARDOManagerView::Remove(CVARDODrawObject*) {}

void CVARDOManagerView::ViewEntryToolBar() {}

CVARDOAppInfo* CVARDOManagerView::GetApplicationInfo() {
    return nullptr;
}

void CVARDOManagerView::OnZoom(int) {}

int CVARDOManagerView::SaveAllProgramsInDevice() {
    return 0;
}

bool CVARDOManagerView::SaveAllProgramsInFile() {
    return false;
}

void CVARDOManagerView::SaveBackup() {}

void CVARDOManagerView::StartSaveBackupTimer() {}

bool CVARDOManagerView::OpenProgramFromFile(CString) {
    return false;
}

void CVARDOManagerView::OpenFromBinaryFile(CString) {}

void CVARDOManagerView::DeselectAll() {}

void CVARDOManagerView::ReadAllProgramsFromConnectedDevice() {}

void CVARDOManagerView::OnDraw(CDC*) {}
