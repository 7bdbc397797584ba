// The connection object: one open conversation with one device. Every device method goes through
// one command exchange over the link's SndRcv, carrying this connection's three address values.
// It lives alone (created by class identifier, or handed out by a listener) or as the inner part
// of the extended connection, which wires it to its link.
#pragma once

#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "devicecom/link/CConnection.h"
#include "devicecom/link/CVardoCommon.h"
#include "devicecom/link/CVardoFAT.h"
#include "devicecom/link/CVirtualCOMThread.h"
#include "devicecom/typelib/ExchangeLimits.h"
#include "devicecom/typelib/ExchangeOutcome.h"
#include "devicecom/typelib/VardoApiInterfaces.h"
#include "zukcommon/ExtendedDString.h"

#include <atomic>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

class CVardoConnection : public IDispatchImpl<IVardoConnection, &IID_IVardoConnection, &LIBID_VARDOINTERFACELib>,
                         public QXL_VARDO::CVardoCommon,
                         public QXL_VARDO::CVardoFAT,
                         public CComObjectRootEx<CComMultiThreadModel>,
                         public CComCoClass<CVardoConnection, &CLSID_VardoConnection>,
                         public IExchangeOutcome,
                         public IExchangeLimits {
public:
    CVardoConnection() = default;
    ~CVardoConnection();

    BEGIN_COM_MAP(CVardoConnection)
    COM_INTERFACE_ENTRY(IVardoConnection)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(IExchangeOutcome)
    COM_INTERFACE_ENTRY(IExchangeLimits)
    END_COM_MAP()

    STDMETHOD(get_LastReplyCode)(SHORT* code) override;
    STDMETHOD(get_LongestTableTransfer)(IWorkingTableSet* table, LONG* seconds) override;

    // Gives the file table the link and the address values of this connection; run before each
    // use of the file table.
    void SetVardoFats();

    // Takes the open link over; with owned false another object (a listener) keeps it.
    void AttachLink(QXL_VARDO::CConnection* link, int linkKind, int loginResult, bool owned = true);

    // What the inner objects of the extended connection read at every call.
    QXL_VARDO::CConnection* GetLink() const { return m_pConnection; }
    // The members' first check: true while there is a link; otherwise `text` is logged at
    // `level` and the member returns its result for "no connection".
    bool LinkOrLog(int level, const char* text) const;
    BYTE GetSubAddressByte() const { return m_subAddress; }
    BYTE GetOwnAddressByte() const { return m_ownAddress; }
    BYTE GetRouteLineByte() const { return m_routeLine; }
    int GetFirmwareNumber() const { return m_firmwareNumber; }
    int GetLinkKind() const { return m_linkKind; }
    const CString& GetBoardName() const { return m_boardName; }
    // The last firmware answer of the unit when it had fewer than three fields, so that the
    // root object can name it to the user; nothing after a readable answer or none at all.
    const std::optional<CString>& GetUnreadFirmwareAnswer() const { return m_unreadFirmwareAnswer; }

    // Reply time-out in seconds for a reply of about 32 KB, by link kind.
    int GetTimeOutFor32kByte() const;
    // Shows string resource textId on the caller's progress control, steps it and pauses for
    // ms milliseconds; nothing (no pause) without a control.
    static void Progress(IZukProgressCtrl* control, UINT textId, DWORD ms);

    // The command exchange every device method runs: payload out with command, the reply in
    // payload, the reply code as a signed 16-bit number, or CConnection::kNoReply with an empty
    // payload when no reply came (CConnection::Request). Without a link it throws, so that each
    // member's catch-all gives that member's failure result. received: SndRcv's own result;
    // longestReply: the most payload bytes the command can get back (CConnection::Request).
    SHORT Exchange(SHORT command, zuk::DString& payload, int timeout, int* received = nullptr,
                   long longestReply = QXL_VARDO::CConnection::kMaxPayloadLength);

    // One block of 20 global variables (block 0, 1 or 2) with their names; false when the
    // firmware or the device does not take or give it. Reading appends to values and names.
    bool Internal_SetGlobalVars(CArray<double, double>& values, CStringArray& names, int block);
    bool Internal_GetGlobalVars(CArray<double, double>& values, zuk::ExtendedDString& names, int block);

    // Identity, passwords, maintenance and the core members.
    STDMETHOD(Echo)(BSTR data, BSTR* Echo) override;
    STDMETHOD(SetPass)(BSTR passwd, VARIANT* pResult) override;
    STDMETHOD(get_FirmwareVersion)
    (BSTR* Board, BSTR* Firmware, BSTR* Company, BSTR* SerialNumber, VARIANT* pResult) override;
    STDMETHOD(get_WorkingOrder)(BSTR* pVal) override;
    STDMETHOD(ResetToFactorySettings)(VARIANT* bResult) override;
    STDMETHOD(Disconnect)(VARIANT* bResult) override;
    STDMETHOD(SetIPSettings)(IDeviceInfo* pDeviceInfo, VARIANT* bResult) override;
    STDMETHOD(GetIPSettings)(IDeviceInfo** pDeviceInfo) override;
    STDMETHOD(SetSubAddress)(VARIANT Address, VARIANT MyAddress, EN_ROUTE_LINE enRouteLine, VARIANT* pResult) override;
    STDMETHOD(GetSubAddress)(VARIANT* Address, VARIANT* MyAddress, EN_ROUTE_LINE* enRouteLine) override;
    STDMETHOD(PrepareSF)(VARIANT* pResult) override;
    STDMETHOD(Restart)() override;
    STDMETHOD(Set_MSN_PIN_ID)(VARIANT lBaud, BSTR MSN_PIN_ID, VARIANT* pResult) override;
    STDMETHOD(Get_MSN_PIN_ID)(VARIANT* lBaud, BSTR* MSN_PIN_ID, VARIANT* lSM_Type, VARIANT* pResult) override;
    STDMETHOD(Connected)(VARIANT* bResult) override;
    STDMETHOD(SetRouter)
    (VARIANT UDP_SLAVE, VARIANT UDP_Port, VARIANT QV_BusSlave, VARIANT QV_Speed, VARIANT QV_Parity,
     VARIANT TCP_ReadWriteVif, VARIANT QV_ReadWriteVif, VARIANT* bResult) override;
    STDMETHOD(GetRouter)
    (VARIANT* UDP_SLAVE, VARIANT* UDP_Port, VARIANT* QV_BusSlave, VARIANT* QV_Speed, VARIANT* QV_Parity,
     VARIANT* TCP_ReadWriteVif, VARIANT* QV_ReadWriteVif, VARIANT* bResult) override;
    STDMETHOD(get_StartDelay)(VARIANT* pVal) override;
    STDMETHOD(put_StartDelay)(VARIANT newVal) override;
    STDMETHOD(SetGuestPass)(BSTR passwd, VARIANT* pResult) override;
    STDMETHOD(get_RightOfAccess)(EN_ACCESS_RIGHT* pVal) override;
    STDMETHOD(get_FirmVer)(VARIANT* pVal) override;
    STDMETHOD(put_FirmVer)(VARIANT newVal) override;
    STDMETHOD(SetWebUser)(BSTR UserName, BSTR Password, VARIANT Access, VARIANT* bResult) override;
    STDMETHOD(GetWebUser)(BSTR* UserName, BSTR* Password, VARIANT* Access, VARIANT* bResult) override;
    STDMETHOD(SetTCPport)(VARIANT Port) override;
    STDMETHOD(getTCPport)(VARIANT* Port) override;
    STDMETHOD(ResetSRam)(VARIANT* vRes) override;
    // Members of the later groups of the device API.
    STDMETHOD(ReadWorkingTable)(IWorkingTableSet** pVal) override;
    STDMETHOD(SetWorkingTable)(IWorkingTableSet* pWT, VARIANT* pResult) override;
    STDMETHOD(ResetWorkingTable)(VARIANT* pResult) override;
    STDMETHOD(SaveWorkingTable)(VARIANT* bResult) override;
    STDMETHOD(ReadFlash)(VARIANT, VARIANT, VARIANT*, IDataSet**, VARIANT*) override;
    STDMETHOD(EraseFlash)(VARIANT*) override;
    STDMETHOD(get_Time)(VARIANT*) override;
    STDMETHOD(put_Time)(VARIANT) override;
    STDMETHOD(Advise)(VARIANT, _IDataEvents*, VARIANT*) override;
    STDMETHOD(Unadvise)(VARIANT) override;
    STDMETHOD(ReadTemperature)(VARIANT channel, VARIANT* pValue) override;
    STDMETHOD(ReadAD)(VARIANT channel, VARIANT* pValue) override;
    STDMETHOD(ReadAllCounter)(VARIANT* pValues, VARIANT* pUnits, VARIANT* bResult) override;
    STDMETHOD(ReadCounterValue)(VARIANT channel, VARIANT* pValue, VARIANT* pUnit, VARIANT* bResult) override;
    STDMETHOD(ReadState)(VARIANT channel, VARIANT* pValue) override;
    STDMETHOD(ReadMBusEN1434_3)(IMBusInstruction* pMBusInstruction, IMBusDataCollection** pMBusDataCollection) override;
    STDMETHOD(ReadModBus)
    (IModBusInstruction* pModBusInstruction, VARIANT vAddress, IModBusDataCollection** pVal) override;
    STDMETHOD(SetPort)(VARIANT Port, VARIANT Value, VARIANT* bResult) override;
    STDMETHOD(ReadPorts)(VARIANT* pPort0, VARIANT* pPort1, VARIANT* pResult) override;
    STDMETHOD(WorkingTableValue)(VARIANT ID, VARIANT* Value) override;
    STDMETHOD(SetEmailSettings)(VARIANT, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, VARIANT, VARIANT*) override;
    STDMETHOD(GetEmailSettings)
    (VARIANT*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, VARIANT*, VARIANT*) override;
    STDMETHOD(SetWorkingTableBinary)(BSTR WT, VARIANT* pResult) override;
    STDMETHOD(SetCounter)(VARIANT channel, VARIANT Value, VARIANT* pResult) override;
    STDMETHOD(SetCounterFactors)
    (VARIANT* dblArrayFactors, VARIANT* saUnits, VARIANT* bTariff, VARIANT* pResult) override;
    STDMETHOD(GetCounterFactors)
    (VARIANT* dblArrayFactors, VARIANT* strUnits, VARIANT* bTariff, VARIANT* pResult) override;
    STDMETHOD(GetAllMBusUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) override;
    STDMETHOD(GetAllVardoUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) override;
    STDMETHOD(SetWorkingTableNames)(VARIANT* WorkingTableNames, VARIANT* bResult) override;
    STDMETHOD(GetWorkingTableNames)(VARIANT* pWorkingTableNames) override;
    STDMETHOD(SetTempatureOffsets)(VARIANT* dblArrayFactors, VARIANT* pResult) override;
    STDMETHOD(GetTemperatureOffsets)(VARIANT* dblArrayFactors) override;
    STDMETHOD(SetADSettings)(VARIANT* enTypUC, VARIANT* Units, VARIANT* bResult) override;
    STDMETHOD(GetADSettings)(VARIANT* enTypUC, VARIANT* Units) override;
    STDMETHOD(GetUnit)(VARIANT UnitCode, BSTR* Unit) override;
    STDMETHOD(SetADConversions)(VARIANT* dblOffsets, VARIANT* dblSlopes, VARIANT* bResult) override;
    STDMETHOD(GetADConversions)(VARIANT* dblOffsets, VARIANT* dblSlopes) override;
    STDMETHOD(TestCalculator)(ICalculatorInstruction* pCalcInstruction, VARIANT* fResult) override;
    STDMETHOD(ReadCounter)(VARIANT channel, VARIANT* pValue) override;
    STDMETHOD(GetTimeCorrection)(VARIANT*, VARIANT*, VARIANT*) override;
    STDMETHOD(StartVirtualCom)(VARIANT, VARIANT, VARIANT, VARIANT, VARIANT, BSTR, VARIANT*) override;
    STDMETHOD(Debug)(BSTR, VARIANT, VARIANT, VARIANT, BSTR, VARIANT*) override;
    STDMETHOD(SetTimeServer)(VARIANT, VARIANT, VARIANT, VARIANT*, VARIANT*, VARIANT, VARIANT, VARIANT*) override;
    STDMETHOD(GetTimeServer)(VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override;
    STDMETHOD(put_DebugMsg)(LONG) override;
    STDMETHOD(ReadFlashRemote)(VARIANT, VARIANT, VARIANT*, SAFEARRAY**, VARIANT*) override;
    STDMETHOD(SetPhoneNumbers)(BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, VARIANT*) override;
    STDMETHOD(SetIPMessgeTargets)(BSTR, VARIANT, BSTR, BSTR, VARIANT, BSTR, BSTR, VARIANT, BSTR, VARIANT*) override;
    STDMETHOD(GetPhoneNumbers)(BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, VARIANT*) override;
    STDMETHOD(GetIPMessgeTargets)
    (BSTR*, VARIANT*, BSTR*, BSTR*, VARIANT*, BSTR*, BSTR*, VARIANT*, BSTR*, VARIANT*) override;
    STDMETHOD(ReadPortConfig)
    (VARIANT* pPort4, VARIANT* pPort5, VARIANT* pPort6, VARIANT* pPort7, VARIANT* pResult) override;
    STDMETHOD(SetPortConfig)(VARIANT Port4, VARIANT Port5, VARIANT Port6, VARIANT Port7, VARIANT* pResult) override;
    STDMETHOD(UploadNewFirmware)(BSTR, IZukProgressCtrl*, VARIANT*) override;
    STDMETHOD(get_DataBlockSize)(VARIANT*) override;
    STDMETHOD(put_DataBlockSize)(VARIANT) override;
    STDMETHOD(get_DataLogFile)(BSTR*) override;
    STDMETHOD(put_DataLogFile)(BSTR) override;
    STDMETHOD(TestSNTPServer)(BSTR, BSTR, VARIANT*) override;
    STDMETHOD(ReadFlashRange)(VARIANT, VARIANT, VARIANT, IDataSet**) override;
    STDMETHOD(ReadFieldData)(IFieldInstruction*, VARIANT, IFieldDataCollection**) override;
    STDMETHOD(ReadNetworkVariables)(INetworkVariables** pNetworkVars) override;
    STDMETHOD(SetWorkingTableNamesWithPriorities)
    (VARIANT* WorkingTableNames, SAFEARRAY* Priorities, VARIANT* bResult) override;
    STDMETHOD(GetWorkingTableNamesWithPriorities)
    (VARIANT* WorkingTableNames, SAFEARRAY** Priorities, VARIANT* bResult) override;
    STDMETHOD(SetTimeServer2)() override;
    STDMETHOD(GetTimeServer2)() override;
    STDMETHOD(SetSystemTime_DontCalcDrift)() override;
    STDMETHOD(SetTimeDrift)(VARIANT) override;
    STDMETHOD(SetStatusOut)
    (VARIANT WhichMsg1, VARIANT Duration1, VARIANT WhichMsg2, VARIANT Duration2, VARIANT* bResult) override;
    STDMETHOD(GetStatusOut)
    (VARIANT* WhichMsg1, VARIANT* Duration1, VARIANT* WhichMsg2, VARIANT* Duration2, VARIANT* bResult) override;
    STDMETHOD(GetGSMStrength)(VARIANT*) override;
    STDMETHOD(PutFile)(BSTR, BSTR, VARIANT, VARIANT, VARIANT*) override;
    STDMETHOD(GetDirectory)(SAFEARRAY**, SAFEARRAY**, VARIANT*, VARIANT*) override;
    STDMETHOD(GetFile)(BSTR, BSTR, VARIANT*) override;
    STDMETHOD(DeleteFile)(BSTR, VARIANT, VARIANT*) override;
    STDMETHOD(SetNetworkTableValue)(VARIANT ID, VARIANT Value, VARIANT* Result) override;
    STDMETHOD(get_TimeZone)(VARIANT*) override;
    STDMETHOD(put_TimeZone)(VARIANT) override;
    STDMETHOD(ReadAllAdChannels)(SAFEARRAY** saValues) override;
    STDMETHOD(TestMBusSpecial)(IMBusSpecialInstruction* pMBusSpecialInstruction, BSTR* bResult) override;
    STDMETHOD(ReadAllStates)(SAFEARRAY** AllStates) override;
    STDMETHOD(SetPortsInitialState)(SAFEARRAY* initialStates, VARIANT* bResult) override;
    STDMETHOD(GetPortsInitialState)(SAFEARRAY** initialStates) override;
    STDMETHOD(SetValue)(VARIANT ID, VARIANT Value, VARIANT* bResult) override;
    STDMETHOD(SendTestMessage)
    (IMsgOnCondInstruction* MsgCondition, BSTR NameTestMsg, VARIANT Address, VARIANT IdOfInstruction,
     VARIANT* bResult) override;
    STDMETHOD(SetGlobalTimerTable)(IGlobalTimerTable* TimerTable, VARIANT* bResult) override;
    STDMETHOD(GetGlobalTimerTable)(IGlobalTimerTable** TimerTable) override;
    STDMETHOD(SetErrorMessageBehaviour)(INYXErrorMessageBehaviour* ems, VARIANT* bResult) override;
    STDMETHOD(GetErrorMessageBehaviour)(INYXErrorMessageBehaviour** ems) override;
    STDMETHOD(SetGlobalTimerDays)(SAFEARRAY* saTimerDays, SAFEARRAY* saTimerTable, VARIANT* bResult) override;
    STDMETHOD(GetGlobalTimerDays)(SAFEARRAY** saTimerDays, SAFEARRAY** saTimerTable, VARIANT* bResult) override;
    STDMETHOD(TestMBusSpecialX)
    (IMBusSpecialInstruction* pMBusSpecialInstruction, IMBusDataCollection** pMBusDataCollection) override;
    STDMETHOD(ReadSBus)
    (ISBusInstruction* pSBusInstruction, VARIANT vAddress, ISBusDataCollection** pSBusDataCollection) override;
    STDMETHOD(GetWorkingtableSizeAndVersion)(VARIANT* varSize, VARIANT* varVersion, VARIANT* bResult) override;
    STDMETHOD(ReloadWorkingTableFromFlash)(VARIANT* bSuccess) override;
    STDMETHOD(ReadCFraw)(VARIANT, SAFEARRAY**, VARIANT*) override;
    STDMETHOD(GetReceivedNeuronID)(BSTR* NeuronID) override;
    STDMETHOD(TestLONInstruction)(ILONInstruction* pLONInstruction, ILONDataCollection** ppLONDataCollection) override;
    STDMETHOD(StartMBusScan)(VARIANT* bSuccess) override;
    STDMETHOD(get_AutoMBusScan)(VARIANT* pVal) override;
    STDMETHOD(put_AutoMBusScan)(VARIANT newVal) override;
    STDMETHOD(SetObisKzList)(VARIANT vObisKzList, VARIANT* bResult) override;
    STDMETHOD(GetObisKzList)(VARIANT* lObisKzList) override;
    STDMETHOD(ReadCLBus)(ICLBusInstruction* pCLBusInstruction, VARIANT vAddress, VARIANT* ResultCode) override;
    STDMETHOD(SetAverageBehaviour)(VARIANT bAverage, VARIANT* bResult) override;
    STDMETHOD(GetAverageBehaviour)(VARIANT* varAverage) override;
    STDMETHOD(SetGlobalVars)(SAFEARRAY* dVars, SAFEARRAY* theNames, VARIANT* bResult) override;
    STDMETHOD(GetGlobalVars)(SAFEARRAY** dVars, SAFEARRAY** theNames, VARIANT* bResult) override;
    STDMETHOD(ReadFlashToEnd)(VARIANT, VARIANT, VARIANT, VARIANT*, IDataSet**) override;
    STDMETHOD(TestExCalculator)(ICalculatorExInstruction* pCalcInstruction, VARIANT* fResult) override;
    STDMETHOD(SetWebLogDataPoints)(IWeblogdatapoints* WeblogDataPoints, VARIANT* bResult) override;
    STDMETHOD(GetWebLogDataPoints)(IWeblogdatapoints** WeblogDataPoints) override;
    STDMETHOD(ReadCurrentPower)(VARIANT channel, VARIANT* Value) override;
    STDMETHOD(WriteRssFeedConfig)(VARIANT vPos, INYXRssFeedConfig* RssFeedConfig, VARIANT* bResult) override;
    STDMETHOD(ReadRssFeedConfig)(VARIANT vPos, INYXRssFeedConfig** RssFeedConfig, VARIANT* bResult) override;
    STDMETHOD(GetLonFWVersion)(BSTR* pValue) override;
    STDMETHOD(SetFieldComWait)(VARIANT Field1Wait10ms, VARIANT Field2Wait10ms) override;
    STDMETHOD(GetFieldComWait)(VARIANT* Field1Wait10ms, VARIANT* Field2Wait10ms) override;
    STDMETHOD(GetTemplates)(INYXTemplates** pTemplates) override;
    STDMETHOD(SetTemplates)(INYXTemplates* pTemplates) override;
    STDMETHOD(ReadWRCNetworkVariables)(INetworkVariables** pNetworkVars) override;
    STDMETHOD(GetErrorCounts)(VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*, BSTR*) override;
    STDMETHOD(SetMBusSearchOps)(VARIANT Retries, VARIANT WaitTime, VARIANT* bSuccess) override;
    STDMETHOD(GetMBusSearchOps)(VARIANT* Retries, VARIANT* WatitTime, VARIANT* bSuccess) override;
    STDMETHOD(GetGSMNetworkState)(EN_GSMSTATE*) override;
    STDMETHOD(StopVirtualCom)(VARIANT*) override;
    STDMETHOD(get_VirtualComRunning)(VARIANT*) override;
    STDMETHOD(get_TimeValid)(VARIANT*) override;
    STDMETHOD(ReadModBusTCP)
    (IModbusTCPInstruction* pModbusTCPInst, VARIANT varAddress, IModBusDataCollection** pVal) override;
    STDMETHOD(nyxDeleteMyFile)(BSTR, VARIANT, VARIANT*) override;
    STDMETHOD(DbgOnOff)(VARIANT) override;
    STDMETHOD(GetDbgMsges)(BSTR*) override;
    STDMETHOD(GetRssReadTime)(VARIANT vPos, VARIANT* vDateTime) override;
    STDMETHOD(CancelDownload)(VARIANT*) override;
    STDMETHOD(GetGPRS_Config)(IGPRS_Config**) override;
    STDMETHOD(SetGPRS_Config)(IGPRS_Config*) override;
    STDMETHOD(GetWhiteAndBlackList)(BSTR*) override;
    STDMETHOD(SetWhiteAndBlackList)(BSTR, VARIANT*) override;
    STDMETHOD(EraseMicroSD)(VARIANT*) override;

private:
    HRESULT SetPassword(SHORT command, const char* method, BSTR passwd, VARIANT* pResult);
    void ReleaseLink();

    int m_linkKind = 0;
    QXL_VARDO::CConnection* m_pConnection = nullptr; // owned unless m_linkNotOwned
    CString m_strLog;
    std::ofstream m_dataLog;
    int m_firmwareNumber = 0;
    CString m_boardName;
    std::optional<CString> m_unreadFirmwareAnswer;
    int m_loginResult = 0;
    EN_ACCESS_RIGHT m_rightOfAccess = NO_ACCESS;
    BYTE m_subAddress = 0;
    BYTE m_ownAddress = 0;
    BYTE m_routeLine = 0;
    bool m_linkNotOwned = false;
    // One block request into reply; the read result, and the continuation updated in place.
    int ReadFlashInternal(VARIANT& startTime, VARIANT& flashType, VARIANT* continuation, zuk::ExtendedDString& reply);
    // The firmware upload and its two phases; false after a refusal, each logged and shown.
    bool SendFirmware(BSTR path, IZukProgressCtrl* control);
    bool SendFirmwareImage(const std::vector<char>& image, IZukProgressCtrl* control);
    bool SendBootProgram(const std::vector<char>& boot, IZukProgressCtrl* control);
    // Clock, flash read-out, debug and bridge state. The cancel flag is set from another thread
    // while a walk runs.
    SHORT m_timeZone = -9999; // minutes from UTC; -999 or below: not set
    BYTE m_debugFlag = 0;
    std::atomic<int> m_cancel{0};
    CString m_dataLogName;
    std::unique_ptr<QXL_VARDO::CVirtualCOMThread> m_bridge;
};
