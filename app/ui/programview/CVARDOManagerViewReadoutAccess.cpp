// How the program view's read-outs reach the connected device: the connection check, the read-out
// driver, the record read-outs (below the windows, in app/device, with what they ask of the view as
// their host: the stored document, the wait cursor, a message box and the project tree), the
// questions about the connected device and the files it keeps, the read-out session and the
// message pump of long readings, each the work of a class of its own that the view lends its
// connected device; and the conversions between device values and the texts of
// the view and its editors, with the vocabularies that turn the server's codes into the names the
// model and the dialogs use (their tables belong to the instruction classes that read the names
// back).
#include "app/ui/programview/CVARDOManagerView.h"

#include "afxwin/window/CWinThread.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/device/CVARDOCalibrationReadout.h"
#include "app/device/CVARDOCommSettingsReadout.h"
#include "app/device/CVARDODeviceIdentity.h"
#include "app/device/CVARDODeviceInfoReadout.h"
#include "app/device/CVARDODeviceReset.h"
#include "app/device/CVARDODeviceStatesReadout.h"
#include "app/device/CVARDOFirmwareReadout.h"
#include "app/device/CVARDOIPSettingsReadout.h"
#include "app/device/CVARDOIdNames.h"
#include "app/device/CVARDOInstructionReadout.h"
#include "app/device/CVARDOMBusReaders.h"
#include "app/device/CVARDONetworkErrorReadout.h"
#include "app/device/CVARDOReadoutStep.h"
#include "app/device/CVARDOTimeModemReadout.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/instructions/CVARDOBaseInstruction.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOMultiTimerInstruction.h"
#include "app/ui/dialogs/buses/CVARDOMBusReadChannelDlg.h"
#include "app/ui/readout/CVARDOChannelPrograms.h"
#include "app/ui/readout/CVARDOConnectedDeviceQueries.h"
#include "app/ui/readout/CVARDODeviceFiles.h"
#include "app/ui/readout/CVARDODeviceProgramsReadout.h"
#include "app/ui/readout/CVARDODeviceScans.h"
#include "app/ui/readout/CVARDOFlashReadout.h"
#include "app/ui/readout/CVARDOMessagePump.h"
#include "app/ui/readout/CVARDOReadoutDriver.h"
#include "app/ui/readout/CVARDOReadoutSession.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "app/ui/views/IVARDOViewsFrame.h"

#include <cstring>

CComPtr<IVardoConnection> CVARDOManagerView::checkConnection() {
    if (!ConnectedUnit().m_device) {
        vardo::LogFailure("CVARDOManagerView::checkConnection - Failed to get connected device");
        return CComPtr<IVardoConnection>();
    }
    CVARDOManagerDoc* document = GetManagerDocument();
    if (document == nullptr) {
        vardo::LogFailure("CVARDOManagerView::checkConnection - Failed to get document");
        return CComPtr<IVardoConnection>();
    }
    return document->GetConnection();
}

IVARDOViewsFrame* CVARDOManagerView::ReadoutFrame() {
    return m_pMainFrame != nullptr ? m_pMainFrame : dynamic_cast<IVARDOViewsFrame*>(::AfxGetMainWnd());
}

CVARDOReadoutDriver CVARDOManagerView::ReadoutDriver() {
    return CVARDOReadoutDriver(
        *this, {m_pPrograms, ConnectedUnit().m_device, ConnectedUnit().m_nFirmwareVersion, m_nCommandsLeftOut});
}

BOOL CVARDOManagerView::ReadAllFromConnectedDevice() {
    return ReadoutDriver().ReadAllFromConnectedDevice();
}

BOOL CVARDOManagerView::ReadConfigurationFromConnectedDevice() {
    return ReadoutDriver().ReadConfigurationFromConnectedDevice();
}

BOOL CVARDOManagerView::UpdateFromConnectedDeviceCurrentPage(CObject* tabWindow) {
    return ReadoutDriver().UpdateFromConnectedDeviceCurrentPage(tabWindow);
}

BOOL CVARDOManagerView::InitialiseConnectedDevice() {
    return ReadoutDriver().InitialiseConnectedDevice();
}

void CVARDOManagerView::ShowDeviceProgramsAgain() {
    ReadoutDriver().ShowDeviceProgramsAgain();
}

void CVARDOManagerView::ShowProgramsInstead(CVARDOWorkTableCollection* programs) {
    RemoveAllProgramsFromView();
    delete m_pPrograms;
    m_pPrograms = programs;
    if (m_pPrograms->GetProgramCount() > 0 && UpdateAllPrograms())
        CreateTableForm();
}

void CVARDOManagerView::CheckTroviBoxId(const CString& text, int* pAccepted) {
    if (pAccepted == nullptr)
        return;
    *pAccepted = FALSE;
    vardo::Guarded("CVARDOManagerView::CheckTroviBoxId", [&] {
        if (!ConnectedUnit().m_device)
            return;
        *pAccepted =
            text.CompareNoCase(ConnectedUnit().m_device->GetId()) == 0 || IsSubDeviceConnected(text) ? TRUE : FALSE;
    });
}

IVARDOUnitDocument* CVARDOManagerView::UnitDocument() {
    return GetManagerDocument();
}

IVARDOUnitDocument* CVARDOManagerView::StoreUnitDocument() {
    m_pDoc = GetManagerDocument();
    return m_pDoc;
}

IVARDOUnitDocument* CVARDOManagerView::StoredUnitDocument() {
    return m_pDoc;
}

void CVARDOManagerView::BeginWait() {
    afxwin::WaitCursor::Begin();
}

void CVARDOManagerView::EndWait() {
    afxwin::WaitCursor::End();
}

void CVARDOManagerView::ShowDeviceAnew(Device device) {
    CVARDOManagerDoc* document = GetManagerDocument();
    IVARDOViewsFrame* frame = document != nullptr ? IVARDOViewsFrame::Of(document->GetMainFrame()) : nullptr;
    if (CVARDOProjectTreeView* tree = frame != nullptr ? frame->GetNetworkTreeView() : nullptr)
        tree->ReplaceDevice(device);
}

void CVARDOManagerView::ShowMessage(UINT textId) {
    AfxMessageBox(textId, MB_OK);
}

BOOL CVARDOManagerView::GetFromConnectedDeviceIPSettings() {
    return CVARDOIPSettingsReadout(*this).GetFromConnectedDeviceIPSettings();
}

BOOL CVARDOManagerView::GetFromConnectedTroviBoxRouterSettings() {
    return CVARDOCommSettingsReadout(*this).GetFromConnectedTroviBoxRouterSettings();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceEmailTargets() {
    return CVARDOCommSettingsReadout(*this).GetFromConnectedDeviceEmailTargets();
}

BOOL CVARDOManagerView::GetFromConnectedTroviBoxTcpIpTargets() {
    return CVARDOCommSettingsReadout(*this).GetFromConnectedTroviBoxTcpIpTargets();
}

BOOL CVARDOManagerView::GetFromConnectedTroviBoxTelephoneTargets() {
    return CVARDOCommSettingsReadout(*this).GetFromConnectedTroviBoxTelephoneTargets();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceRssFeedCollection() {
    return CVARDOCommSettingsReadout(*this).GetFromConnectedDeviceRssFeedCollection();
}

BOOL CVARDOManagerView::SetTroviboxDeviceInfo(Device device, IDeviceInfo* info) {
    return CVARDODeviceIdentity(*this).SetTroviboxDeviceInfo(device, info);
}

BOOL CVARDOManagerView::GetFromConnectedDeviceServerTime() {
    return CVARDOTimeModemReadout(*this).GetFromConnectedDeviceServerTime();
}

BOOL CVARDOManagerView::GetFromConnectedTroviBoxTime() {
    return CVARDOTimeModemReadout(*this).GetFromConnectedTroviBoxTime();
}

BOOL CVARDOManagerView::GetFromConnectedTroviBoxModemSettings() {
    return CVARDOTimeModemReadout(*this).GetFromConnectedTroviBoxModemSettings();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceInfoSettings() {
    return CVARDODeviceInfoReadout(*this).GetFromConnectedDeviceInfoSettings();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceAllCounterFactorsUnitsTarifs() {
    return CVARDOCalibrationReadout(*this).GetFromConnectedDeviceAllCounterFactorsUnitsTarifs();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceAllCLBusObisKz() {
    return CVARDOCalibrationReadout(*this).GetFromConnectedDeviceAllCLBusObisKz();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceAllCounterValuesUnits() {
    return CVARDOCalibrationReadout(*this).GetFromConnectedDeviceAllCounterValuesUnits();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceAllTempSensorOffsets() {
    return CVARDOCalibrationReadout(*this).GetFromConnectedDeviceAllTempSensorOffsets();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceADSettings() {
    return CVARDOCalibrationReadout(*this).GetFromConnectedDeviceADSettings();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceADConversions() {
    return CVARDOCalibrationReadout(*this).GetFromConnectedDeviceADConversions();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceNetworkVariables() {
    return CVARDONetworkErrorReadout(*this).GetFromConnectedDeviceNetworkVariables();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceErrorState() {
    return CVARDONetworkErrorReadout(*this).GetFromConnectedDeviceErrorState();
}

BOOL CVARDOManagerView::GetRelaysStateFromConnectedDevice() {
    return CVARDODeviceStatesReadout(*this).GetRelaysStateFromConnectedDevice();
}

BOOL CVARDOManagerView::GetInputsStateFromConnectedDevice() {
    return CVARDODeviceStatesReadout(*this).GetInputsStateFromConnectedDevice();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceConstantsSettings() {
    return CVARDODeviceStatesReadout(*this).GetFromConnectedDeviceConstantsSettings();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceGlobalTimerSettings() {
    return CVARDODeviceStatesReadout(*this).GetFromConnectedDeviceGlobalTimerSettings();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceHardwareErrorMessageBehaviour() {
    return CVARDODeviceStatesReadout(*this).GetFromConnectedDeviceHardwareErrorMessageBehaviour();
}

CString CVARDOManagerView::GetFromConnectedDeviceFirmwareVersion() {
    return CVARDOFirmwareReadout(*this).GetFromConnectedDeviceFirmwareVersion();
}

CString CVARDOManagerView::GetFromConnectedDeviceVE24FirmwareVersion() {
    return CVARDOFirmwareReadout(*this).GetFromConnectedDeviceVE24FirmwareVersion();
}

BOOL CVARDOManagerView::UpdateFromConnectedTroviBoxRouterNetworkProperty() {
    return CVARDOFirmwareReadout(*this).UpdateFromConnectedTroviBoxRouterNetworkProperty();
}

EN_ROUTE_LINE CVARDOManagerView::GetSubDeviceRouteLine(const CString& type) {
    return CVARDOFirmwareReadout::GetSubDeviceRouteLine(type);
}

CVARDOWorkTableEntry* CVARDOManagerView::ReadWorkTableEntryFromDevice(CComPtr<IVardo>& root,
                                                                      CComPtr<IWorkingTableSet> table,
                                                                      CComPtr<IWorkingTableEntry>& entry,
                                                                      CVARDOWorkTable* owner) {
    return CVARDOInstructionReadout(*this).ReadWorkTableEntryFromDevice(root, table, entry, owner);
}

CString CVARDOManagerView::GetCalcDefFunctionFromVardoLibFunction(int function) {
    return CVARDOInstructionReadout::GetCalcDefFunctionFromVardoLibFunction(function);
}

BOOL CVARDOManagerView::FormatTimerTimes(BOOL dateTimer, const zuk::CDateTime& start, const zuk::CDateTime& end,
                                         CString& startText, CString& endText) {
    return CVARDOInstructionReadout::FormatTimerTimes(dateTimer, start, end, startText, endText);
}

BOOL CVARDOManagerView::CreateReadMBusChannelFromFileDialog() {
    return vardo::Guarded("CVARDOManagerView::CreateReadMBusChannelFromFileDialog", FALSE, [&]() -> BOOL {
        if (m_pMBusReadChannelDlg && m_pMBusReadChannelDlg->m_hWnd != nullptr)
            m_pMBusReadChannelDlg->DestroyWindow();
        m_pMBusReadChannelDlg = std::make_unique<CVARDOMBusReadChannelDlg>(this);
        if (!m_pMBusReadChannelDlg->Create(CVARDOMBusReadChannelDlg::IDD, nullptr))
            return FALSE;
        m_pMBusReadChannelDlg->ShowWindow(SW_SHOW);
        return TRUE;
    });
}

BOOL CVARDOManagerView::StartMBusDeviceScan() {
    return CVARDODeviceScans(*this).StartMBusDeviceScan();
}

BOOL CVARDOManagerView::StartZUZDeviceScan() {
    return CVARDODeviceScans(*this).StartZUZDeviceScan();
}

BOOL CVARDOManagerView::SetAutoMBusDeviceScan(int on) {
    return CVARDODeviceScans(*this).SetAutoMBusDeviceScan(on);
}

BOOL CVARDOManagerView::GetStateAutoMBusDeviceScan(int* state) {
    return CVARDODeviceScans(*this).GetStateAutoMBusDeviceScan(state);
}

void CVARDOManagerView::OnExtrasMbusscanoptionen() {
    CVARDODeviceScans(*this).OnExtrasMbusscanoptionen();
}

BOOL CVARDOManagerView::SaveEmptyProgramListInConnectedDevice() {
    return CVARDODeviceReset(*this).SaveEmptyProgramListInConnectedDevice();
}

BOOL CVARDOManagerView::CreateAndSaveEmptyFirstProgramInConnectedDevice() {
    return CVARDODeviceReset(*this).CreateAndSaveEmptyFirstProgramInConnectedDevice();
}

BOOL CVARDOManagerView::RemoveAllMeasuredDataInDevice() {
    return CVARDODeviceReset(*this).RemoveAllMeasuredDataInDevice();
}

BOOL CVARDOManagerView::ResetCalibrationSettingsInConnectedDevice() {
    return CVARDODeviceReset(*this).ResetCalibrationSettingsInConnectedDevice();
}

BOOL CVARDOManagerView::GetFromConnectedDeviceProgramNamesWithPriorities(int* firmware,
                                                                         CComPtr<IVardoConnection> connection,
                                                                         CStringArray& names,
                                                                         zuk::CIntArray& priorities) {
    return CVARDOIdNames(*this).GetFromConnectedDeviceProgramNamesWithPriorities(firmware, connection, names,
                                                                                 priorities);
}

bool CVARDOManagerView::GetNameOfId(WORD id, CString& name) {
    return CVARDOIdNames(*this).GetNameOfId(id, name);
}

const CVARDOTroviBox::ConstantsCache& CVARDOManagerView::GetConnectedDeviceGlobalVariableNames() {
    return CVARDOIdNames(*this).GetConnectedDeviceGlobalVariableNames();
}

BOOL CVARDOManagerView::GetParentNameAndIdAndNameForNetworkVariableWithId(CString id, CString& programName,
                                                                          CString& programId, CString& name) {
    return CVARDOIdNames(*this).GetParentNameAndIdAndNameForNetworkVariableWithId(id, programName, programId, name);
}

BOOL CVARDOManagerView::GetFromConnectedDeviceCurrentNameForGlobalTimeProgramVariableWithId(int* id, CString& name) {
    return CVARDOIdNames(*this).GetFromConnectedDeviceCurrentNameForGlobalTimeProgramVariableWithId(id, name);
}

BOOL CVARDOManagerView::GetAllFieldCommandsIdsWithSameFirstFiveBits(CString id, CStringArray& ids) {
    return CVARDOIdNames(*this).GetAllFieldCommandsIdsWithSameFirstFiveBits(id, ids);
}

int CVARDOManagerView::GetNextOverSramID() {
    return CVARDOIdNames(*this).GetNextOverSramID();
}

BOOL CVARDOManagerView::CreateActiveAndFlashProgramChannelsFromConnectedDevice() {
    return CVARDOChannelPrograms(*this).CreateActiveAndFlashProgramChannelsFromConnectedDevice();
}

BOOL CVARDOManagerView::ReadFlashDataFromConnectedDevice() {
    return CVARDOFlashReadout(*this, ReadoutFrame(), m_bStopRead).ReadFlashDataFromConnectedDevice();
}

BOOL CVARDOManagerView::CalculateEstimatedFlashMemoryInDays(float* memory, double* days,
                                                            CComPtr<IWorkingTableSet>& set) {
    return CVARDOConnectedDeviceQueries(*this, ReadoutFrame()).CalculateEstimatedFlashMemoryInDays(memory, days, set);
}

bool CVARDOManagerView::ConnectedDeviceFirmwareTextContains(const CString& text) {
    return CVARDOConnectedDeviceQueries(*this, ReadoutFrame()).ConnectedDeviceFirmwareTextContains(text);
}

void CVARDOManagerView::OnUpdateWeblogDatapoints(CCmdUI* pCmdUI) {
    CVARDOConnectedDeviceQueries(*this, ReadoutFrame()).OnUpdateWeblogDatapoints(pCmdUI);
}

BOOL CVARDOManagerView::GetConnectionAttributes(CString& hostName, CString& macAddress, CString& activeIp,
                                                CString& kindText, CString& connectTime) {
    return CVARDOConnectedDeviceQueries(*this, ReadoutFrame())
        .GetConnectionAttributes(hostName, macAddress, activeIp, kindText, connectTime);
}

BOOL CVARDOManagerView::SetQuickConnectedDevice(Device device) {
    return CVARDOConnectedDeviceQueries(*this, ReadoutFrame()).SetQuickConnectedDevice(device);
}

BOOL CVARDOManagerView::IsSubDeviceConnected(CString strDeviceId) {
    return CVARDOConnectedDeviceQueries(*this, ReadoutFrame()).IsSubDeviceConnected(strDeviceId);
}

BOOL CVARDOManagerView::SaveToOPCServerFileConnectedTrovibox(CString /*strUnused*/) {
    return CVARDOConnectedDeviceQueries(*this, ReadoutFrame()).SaveToOPCServerFileConnectedTrovibox();
}

BOOL CVARDOManagerView::PeekAndPump() {
    return CVARDOMessagePump(m_bPumpMessages, m_hWnd).PeekAndPump();
}

BOOL CVARDOManagerView::StopPeekAndPump() {
    return CVARDOMessagePump(m_bPumpMessages, m_hWnd).StopPeekAndPump();
}

void CVARDOManagerView::OnWeblogDatapoints() {
    CVARDODeviceFiles(*this, this).OnWeblogDatapoints();
}

void CVARDOManagerView::OnDatafiles() {
    CVARDODeviceFiles(*this, this).OnDatafiles();
}

BOOL CVARDOManagerView::ReadProgramsFromDevice(IWorkingTableSet* set, bool fileMode) {
    return CVARDODeviceProgramsReadout(*this, ReadoutFrame(), m_pPrograms, m_nCommandsLeftOut)
        .ReadProgramsFromDevice(set, fileMode);
}

CVARDOReadoutSession CVARDOManagerView::ReadoutSession() {
    return CVARDOReadoutSession(*this, *this, ConnectedUnit().m_device, m_pPrograms, m_strProgramsAsOnUnit);
}

CVARDOManagerView::ReadoutBefore CVARDOManagerView::KeepBeforeReadout() {
    return ReadoutSession().KeepBeforeReadout();
}

void CVARDOManagerView::RestoreAfterCancelledReadout(const ReadoutBefore& before) {
    ReadoutSession().RestoreAfterCancelledReadout(before);
}

void CVARDOManagerView::ShowReadoutArea(UINT area) {
    ReadoutSession().ShowReadoutArea(area);
}

bool CVARDOManagerView::ReadoutCancelled() {
    return ReadoutSession().ReadoutCancelled();
}

void CVARDOManagerView::NoteProgramsAsOnUnit() {
    ReadoutSession().NoteProgramsAsOnUnit();
}

BOOL CVARDOManagerView::AskBeforeReplacingPrograms() {
    return ReadoutSession().AskBeforeReplacingPrograms();
}

BOOL CVARDOManagerView::TakeAwayProgramsOfOtherUnit(const Device& device) {
    return ReadoutSession().TakeAwayProgramsOfOtherUnit(device);
}

CString CVARDOManagerView::GetOperatorText(char op) {
    return CVARDOInstructionReadout::GetOperatorText(op);
}

CString CVARDOManagerView::FormatHex(unsigned value) {
    return CVARDOReadoutStep::FormatIntAsHex(value);
}

CString CVARDOManagerView::FormatByteAsHex(int value) {
    return CVARDOReadoutStep::FormatByteAsHex(value);
}

BYTE CVARDOManagerView::HexTextToByte(CString text) {
    return static_cast<BYTE>(m_conversions.ConvertHexStringToInt(text) & 0xFF);
}

CString CVARDOManagerView::GetBracketHexText(char c) {
    return CVARDOMBusReaders::GetBracketHexText(c);
}

char* CVARDOManagerView::StripToCharSet(char* text, const char* set) {
    if (text == nullptr || set == nullptr)
        return text;
    char* kept = text;
    for (const char* next = text; *next != '\0'; ++next) {
        if (std::strchr(set, *next) != nullptr)
            *kept++ = *next;
    }
    *kept = '\0';
    return text;
}

CString CVARDOManagerView::GetLineTypeDefName(int lineType) {
    return CVARDOBaseInstruction::GetProtocolOfLineType(lineType);
}

CString CVARDOManagerView::GetSeverityText(int severity) {
    return CVARDOMessageOnCondInstruction::GetSeverityText(severity);
}

CString CVARDOManagerView::GetTimerModeName(int mode) {
    return CVARDOMultiTimerInstruction::GetTypeName(mode);
}

CString CVARDOManagerView::GetModBusFunctionText(int function) {
    return CVARDOModBusInstruction::GetFunctionText(function);
}

CString CVARDOManagerView::GetModBusTransportLayerName(BYTE layer) {
    return CVARDOModBusInstruction::GetTransportLayerText(static_cast<char>(layer));
}

CString CVARDOManagerView::GetParityText(BYTE parity) {
    return CVARDOModBusInstruction::GetParityText(static_cast<char>(parity));
}

BYTE CVARDOManagerView::HexStringToByte(const CString& text) {
    return HexTextToByte(text);
}

CString CVARDOManagerView::GetModBusValueTypeName(int valueType) {
    return CVARDOInstruction::GetValueTypeName(valueType);
}
