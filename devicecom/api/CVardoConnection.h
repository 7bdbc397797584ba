// The connection object: one open conversation with one device. Every device method goes through
// one command exchange over the link's SndRcv, carrying this connection's three address values.
// It lives alone (created by class identifier, or handed out by a listener) or as the inner part
// of the extended connection, which wires it to its link.
#pragma once

#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "devicecom/api/VARDOinterface_i.h"
#include "devicecom/link/CConnection.h"
#include "devicecom/link/CVardoCommon.h"
#include "zukcommon/ExtendedDString.h"

#include <atomic>
#include <fstream>

class CVardoConnection : public IDispatchImpl<IVardoConnection, &IID_IVardoConnection, &LIBID_VARDOINTERFACELib>,
                         public QXL_VARDO::CVardoCommon,
                         public CComObjectRootEx<CComMultiThreadModel>,
                         public CComCoClass<CVardoConnection, &CLSID_VardoConnection> {
public:
    CVardoConnection() = default;
    ~CVardoConnection();

    BEGIN_COM_MAP(CVardoConnection)
    COM_INTERFACE_ENTRY(IVardoConnection)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Takes the open link over; with owned false another object (a listener) keeps it.
    void AttachLink(QXL_VARDO::CConnection* link, int linkKind, int loginResult, bool owned = true);

    // What the inner objects of the extended connection read at every call.
    QXL_VARDO::CConnection* GetLink() const { return m_pConnection; }
    BYTE GetSubAddressByte() const { return m_subAddress; }
    BYTE GetOwnAddressByte() const { return m_ownAddress; }
    BYTE GetRouteLineByte() const { return m_routeLine; }
    int GetFirmwareNumber() const { return m_firmwareNumber; }
    int GetLinkKind() const { return m_linkKind; }
    const CString& GetBoardName() const { return m_boardName; }

    // Reply time-out in seconds for a reply of about 32 KB, by link kind.
    int GetTimeOutFor32kByte() const;
    // Shows string resource textId on the caller's progress control, steps it and pauses for
    // ms milliseconds; nothing (no pause) without a control.
    static void Progress(IZukProgressCtrl* control, UINT textId, DWORD ms);

    // The command exchange every device method runs: payload out with command, the reply in
    // payload, the reply code as a signed 16-bit number. Without a link it throws, so that each
    // member's catch-all gives that member's failure result. received: SndRcv's own result.
    SHORT Exchange(SHORT command, zuk::DString& payload, int timeout, int* received = nullptr);

    // Identity, passwords, maintenance and the core members.
    STDMETHOD(Echo)(BSTR data, BSTR* Echo) override;
    STDMETHOD(SetPass)(BSTR passwd, VARIANT* pResult) override;
    STDMETHOD(get_FirmwareVersion)(BSTR* Board, BSTR* Firmware, BSTR* Company, BSTR* SerialNumber, VARIANT* pResult) override;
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
    STDMETHOD(SetRouter)(VARIANT UDP_SLAVE, VARIANT UDP_Port, VARIANT QV_BusSlave, VARIANT QV_Speed, VARIANT QV_Parity, VARIANT TCP_ReadWriteVif, VARIANT QV_ReadWriteVif, VARIANT* bResult) override;
    STDMETHOD(GetRouter)(VARIANT* UDP_SLAVE, VARIANT* UDP_Port, VARIANT* QV_BusSlave, VARIANT* QV_Speed, VARIANT* QV_Parity, VARIANT* TCP_ReadWriteVif, VARIANT* QV_ReadWriteVif, VARIANT* bResult) override;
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
    STDMETHOD(ReadWorkingTable)(IWorkingTableSet** pVal) override { return E_NOTIMPL; }
    STDMETHOD(SetWorkingTable)(IWorkingTableSet* pWT, VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(ResetWorkingTable)(VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(SaveWorkingTable)(VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(ReadFlash)(VARIANT StartTime, VARIANT FlashType, VARIANT* Continue, IDataSet** pVal, VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(EraseFlash)(VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(get_Time)(VARIANT* pVal) override { return E_NOTIMPL; }
    STDMETHOD(put_Time)(VARIANT newVal) override { return E_NOTIMPL; }
    STDMETHOD(Advise)(VARIANT ID, _IDataEvents* DataEvent, VARIANT* Cookie) override { return E_NOTIMPL; }
    STDMETHOD(Unadvise)(VARIANT Cookie) override { return E_NOTIMPL; }
    STDMETHOD(ReadTemperature)(VARIANT channel, VARIANT* pValue) override { return E_NOTIMPL; }
    STDMETHOD(ReadAD)(VARIANT channel, VARIANT* pValue) override { return E_NOTIMPL; }
    STDMETHOD(ReadAllCounter)(VARIANT* pValues, VARIANT* pUnits, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(ReadCounterValue)(VARIANT channel, VARIANT* pValue, VARIANT* pUnit, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(ReadState)(VARIANT channel, VARIANT* pValue) override { return E_NOTIMPL; }
    STDMETHOD(ReadMBusEN1434_3)(IMBusInstruction* pMBusInstruction, IMBusDataCollection** pMBusDataCollection) override { return E_NOTIMPL; }
    STDMETHOD(ReadModBus)(IModBusInstruction* pModBusInstruction, VARIANT vAddress, IModBusDataCollection** pVal) override { return E_NOTIMPL; }
    STDMETHOD(SetPort)(VARIANT Port, VARIANT Value, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(ReadPorts)(VARIANT* pPort0, VARIANT* pPort1, VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(WorkingTableValue)(VARIANT ID, VARIANT* Value) override { return E_NOTIMPL; }
    STDMETHOD(SetEmailSettings)(VARIANT language, BSTR Email1, BSTR Email2, BSTR Email3, BSTR Server, BSTR User, BSTR Pass, BSTR From, VARIANT StdFormat, VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(GetEmailSettings)(VARIANT* language, BSTR* Email1, BSTR* Email2, BSTR* Email3, BSTR* Server, BSTR* User, BSTR* Pass, BSTR* From, VARIANT* StdFormat, VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(SetWorkingTableBinary)(BSTR WT, VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(SetCounter)(VARIANT channel, VARIANT Value, VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(SetCounterFactors)(VARIANT* dblArrayFactors, VARIANT* saUnits, VARIANT* bTariff, VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(GetCounterFactors)(VARIANT* dblArrayFactors, VARIANT* strUnits, VARIANT* bTariff, VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(GetAllMBusUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) override { return E_NOTIMPL; }
    STDMETHOD(GetAllVardoUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) override { return E_NOTIMPL; }
    STDMETHOD(SetWorkingTableNames)(VARIANT* WorkingTableNames, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetWorkingTableNames)(VARIANT* pWorkingTableNames) override { return E_NOTIMPL; }
    STDMETHOD(SetTempatureOffsets)(VARIANT* dblArrayFactors, VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(GetTemperatureOffsets)(VARIANT* dblArrayFactors) override { return E_NOTIMPL; }
    STDMETHOD(SetADSettings)(VARIANT* enTypUC, VARIANT* Units, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetADSettings)(VARIANT* enTypUC, VARIANT* Units) override { return E_NOTIMPL; }
    STDMETHOD(GetUnit)(VARIANT UnitCode, BSTR* Unit) override { return E_NOTIMPL; }
    STDMETHOD(SetADConversions)(VARIANT* dblOffsets, VARIANT* dblSlopes, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetADConversions)(VARIANT* dblOffsets, VARIANT* dblSlopes) override { return E_NOTIMPL; }
    STDMETHOD(TestCalculator)(ICalculatorInstruction* pCalcInstruction, VARIANT* fResult) override { return E_NOTIMPL; }
    STDMETHOD(ReadCounter)(VARIANT channel, VARIANT* pValue) override { return E_NOTIMPL; }
    STDMETHOD(GetTimeCorrection)(VARIANT* LastTimeCorrection, VARIANT* LastTimeSet, VARIANT* SecondsPerDay) override { return E_NOTIMPL; }
    STDMETHOD(StartVirtualCom)(VARIANT Port, VARIANT Baud, VARIANT Parity, VARIANT SevenBit, VARIANT interCharTimeout, BSTR pVirtCOMport, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(Debug)(BSTR Method, VARIANT Param1, VARIANT Param2, VARIANT Param3, BSTR TargetFile, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(SetTimeServer)(VARIANT bAutoTimeCorrection, VARIANT bUseSNTP, VARIANT uiSummertimerType, VARIANT* TimeServers, VARIANT* ServerProtokolls, VARIANT TimeZone, VARIANT DisplayTimeZone, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetTimeServer)(VARIANT* bAutoTimeCorrection, VARIANT* bUseSNTP, VARIANT* uiSummertimerType, VARIANT* TimeServers, VARIANT* ServerProtokolls, VARIANT* DisplayTimeZone, VARIANT* TimeZone) override { return E_NOTIMPL; }
    STDMETHOD(put_DebugMsg)(LONG newVal) override { return E_NOTIMPL; }
    STDMETHOD(ReadFlashRemote)(VARIANT StartTime, VARIANT FlashType, VARIANT* Continue, SAFEARRAY** pData, VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(SetPhoneNumbers)(BSTR No1, BSTR Name1, BSTR No2, BSTR Name2, BSTR No3, BSTR Name3, BSTR SMS_GateWay, BSTR Protocoll, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(SetIPMessgeTargets)(BSTR IP1, VARIANT Port1, BSTR Name1, BSTR IP2, VARIANT Port2, BSTR Name2, BSTR IP3, VARIANT Port3, BSTR Name3, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetPhoneNumbers)(BSTR* No1, BSTR* Name1, BSTR* No2, BSTR* Name2, BSTR* No3, BSTR* Name3, BSTR* SMS_GateWay, BSTR* Protocoll, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetIPMessgeTargets)(BSTR* IP1, VARIANT* Port1, BSTR* Name1, BSTR* IP2, VARIANT* Port2, BSTR* Name2, BSTR* IP3, VARIANT* Port3, BSTR* Name3, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(ReadPortConfig)(VARIANT* pPort4, VARIANT* pPort5, VARIANT* pPort6, VARIANT* pPort7, VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(SetPortConfig)(VARIANT Port4, VARIANT Port5, VARIANT Port6, VARIANT Port7, VARIANT* pResult) override { return E_NOTIMPL; }
    STDMETHOD(UploadNewFirmware)(BSTR PathToFirmware, IZukProgressCtrl* pZukProgressCtrl, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(get_DataBlockSize)(VARIANT* pVal) override { return E_NOTIMPL; }
    STDMETHOD(put_DataBlockSize)(VARIANT newVal) override { return E_NOTIMPL; }
    STDMETHOD(get_DataLogFile)(BSTR* pVal) override { return E_NOTIMPL; }
    STDMETHOD(put_DataLogFile)(BSTR newVal) override { return E_NOTIMPL; }
    STDMETHOD(TestSNTPServer)(BSTR Server, BSTR Protokoll, VARIANT* Time) override { return E_NOTIMPL; }
    STDMETHOD(ReadFlashRange)(VARIANT StartTime, VARIANT EndTime, VARIANT FlashType, IDataSet** pVal) override { return E_NOTIMPL; }
    STDMETHOD(ReadFieldData)(IFieldInstruction* pFieldInstruction, VARIANT vAddress, IFieldDataCollection** pFieldDataCollection) override { return E_NOTIMPL; }
    STDMETHOD(ReadNetworkVariables)(INetworkVariables** pNetworkVars) override { return E_NOTIMPL; }
    STDMETHOD(SetWorkingTableNamesWithPriorities)(VARIANT* WorkingTableNames, SAFEARRAY* Priorities, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetWorkingTableNamesWithPriorities)(VARIANT* WorkingTableNames, SAFEARRAY** Priorities, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(SetTimeServer2)() override { return E_NOTIMPL; }
    STDMETHOD(GetTimeServer2)() override { return E_NOTIMPL; }
    STDMETHOD(SetSystemTime_DontCalcDrift)() override { return E_NOTIMPL; }
    STDMETHOD(SetTimeDrift)(VARIANT fTimeDrift) override { return E_NOTIMPL; }
    STDMETHOD(SetStatusOut)(VARIANT WhichMsg1, VARIANT Duration1, VARIANT WhichMsg2, VARIANT Duration2, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetStatusOut)(VARIANT* WhichMsg1, VARIANT* Duration1, VARIANT* WhichMsg2, VARIANT* Duration2, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetGSMStrength)(VARIANT* pStrength) override { return E_NOTIMPL; }
    STDMETHOD(PutFile)(BSTR FilePath, BSTR newFileName, VARIANT bCompress, VARIANT bWriteFat, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetDirectory)(SAFEARRAY** Filelist, SAFEARRAY** FileSizes, VARIANT* iFreeSpace, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetFile)(BSTR FilePath, BSTR FileName, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(DeleteFile)(BSTR FileName, VARIANT bWriteFat, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(SetNetworkTableValue)(VARIANT ID, VARIANT Value, VARIANT* Result) override { return E_NOTIMPL; }
    STDMETHOD(get_TimeZone)(VARIANT* pVal) override { return E_NOTIMPL; }
    STDMETHOD(put_TimeZone)(VARIANT newVal) override { return E_NOTIMPL; }
    STDMETHOD(ReadAllAdChannels)(SAFEARRAY** saValues) override { return E_NOTIMPL; }
    STDMETHOD(TestMBusSpecial)(IMBusSpecialInstruction* pMBusSpecialInstruction, BSTR* bResult) override { return E_NOTIMPL; }
    STDMETHOD(ReadAllStates)(SAFEARRAY** AllStates) override { return E_NOTIMPL; }
    STDMETHOD(SetPortsInitialState)(SAFEARRAY* initialStates, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetPortsInitialState)(SAFEARRAY** initialStates) override { return E_NOTIMPL; }
    STDMETHOD(SetValue)(VARIANT ID, VARIANT Value, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(SendTestMessage)(IMsgOnCondInstruction* MsgCondition, BSTR NameTestMsg, VARIANT Address, VARIANT IdOfInstruction, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(SetGlobalTimerTable)(IGlobalTimerTable* TimerTable, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetGlobalTimerTable)(IGlobalTimerTable** TimerTable) override { return E_NOTIMPL; }
    STDMETHOD(SetErrorMessageBehaviour)(INYXErrorMessageBehaviour* ems, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetErrorMessageBehaviour)(INYXErrorMessageBehaviour** ems) override { return E_NOTIMPL; }
    STDMETHOD(SetGlobalTimerDays)(SAFEARRAY* saTimerDays, SAFEARRAY* saTimerTable, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetGlobalTimerDays)(SAFEARRAY** saTimerDays, SAFEARRAY** saTimerTable, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(TestMBusSpecialX)(IMBusSpecialInstruction* pMBusSpecialInstruction, IMBusDataCollection** pMBusDataCollection) override { return E_NOTIMPL; }
    STDMETHOD(ReadSBus)(ISBusInstruction* pSBusInstruction, VARIANT vAddress, ISBusDataCollection** pSBusDataCollection) override { return E_NOTIMPL; }
    STDMETHOD(GetWorkingtableSizeAndVersion)(VARIANT* varSize, VARIANT* varVersion, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(ReloadWorkingTableFromFlash)(VARIANT* bSuccess) override { return E_NOTIMPL; }
    STDMETHOD(ReadCFraw)(VARIANT blockNo, SAFEARRAY** saRawData, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetReceivedNeuronID)(BSTR* NeuronID) override { return E_NOTIMPL; }
    STDMETHOD(TestLONInstruction)(ILONInstruction* pLONInstruction, ILONDataCollection** ppLONDataCollection) override { return E_NOTIMPL; }
    STDMETHOD(StartMBusScan)(VARIANT* bSuccess) override { return E_NOTIMPL; }
    STDMETHOD(get_AutoMBusScan)(VARIANT* pVal) override { return E_NOTIMPL; }
    STDMETHOD(put_AutoMBusScan)(VARIANT newVal) override { return E_NOTIMPL; }
    STDMETHOD(SetObisKzList)(VARIANT vObisKzList, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetObisKzList)(VARIANT* lObisKzList) override { return E_NOTIMPL; }
    STDMETHOD(ReadCLBus)(ICLBusInstruction* pCLBusInstruction, VARIANT vAddress, VARIANT* ResultCode) override { return E_NOTIMPL; }
    STDMETHOD(SetAverageBehaviour)(VARIANT bAverage, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetAverageBehaviour)(VARIANT* varAverage) override { return E_NOTIMPL; }
    STDMETHOD(SetGlobalVars)(SAFEARRAY* dVars, SAFEARRAY* theNames, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetGlobalVars)(SAFEARRAY** dVars, SAFEARRAY** theNames, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(ReadFlashToEnd)(VARIANT StartTime, VARIANT FlashType, VARIANT Debug, VARIANT* Continue, IDataSet** pDataSet) override { return E_NOTIMPL; }
    STDMETHOD(TestExCalculator)(ICalculatorExInstruction* pCalcInstruction, VARIANT* fResult) override { return E_NOTIMPL; }
    STDMETHOD(SetWebLogDataPoints)(IWeblogdatapoints* WeblogDataPoints, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetWebLogDataPoints)(IWeblogdatapoints** WeblogDataPoints) override { return E_NOTIMPL; }
    STDMETHOD(ReadCurrentPower)(VARIANT channel, VARIANT* Value) override { return E_NOTIMPL; }
    STDMETHOD(WriteRssFeedConfig)(VARIANT vPos, INYXRssFeedConfig* RssFeedConfig, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(ReadRssFeedConfig)(VARIANT vPos, INYXRssFeedConfig** RssFeedConfig, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetLonFWVersion)(BSTR* pValue) override { return E_NOTIMPL; }
    STDMETHOD(SetFieldComWait)(VARIANT Field1Wait10ms, VARIANT Field2Wait10ms) override { return E_NOTIMPL; }
    STDMETHOD(GetFieldComWait)(VARIANT* Field1Wait10ms, VARIANT* Field2Wait10ms) override { return E_NOTIMPL; }
    STDMETHOD(GetTemplates)(INYXTemplates** pTemplates) override { return E_NOTIMPL; }
    STDMETHOD(SetTemplates)(INYXTemplates* pTemplates) override { return E_NOTIMPL; }
    STDMETHOD(ReadWRCNetworkVariables)(INetworkVariables** pNetworkVars) override { return E_NOTIMPL; }
    STDMETHOD(GetErrorCounts)(VARIANT* vPendigErrors, VARIANT* vPendigBusErrors, VARIANT* vErrorsSent, VARIANT* vTimeLastMessage, VARIANT* vErrorsSince, BSTR* LastMsg) override { return E_NOTIMPL; }
    STDMETHOD(SetMBusSearchOps)(VARIANT Retries, VARIANT WaitTime, VARIANT* bSuccess) override { return E_NOTIMPL; }
    STDMETHOD(GetMBusSearchOps)(VARIANT* Retries, VARIANT* WatitTime, VARIANT* bSuccess) override { return E_NOTIMPL; }
    STDMETHOD(GetGSMNetworkState)(EN_GSMSTATE* GsmState) override { return E_NOTIMPL; }
    STDMETHOD(StopVirtualCom)(VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(get_VirtualComRunning)(VARIANT* pVal) override { return E_NOTIMPL; }
    STDMETHOD(get_TimeValid)(VARIANT* pVal) override { return E_NOTIMPL; }
    STDMETHOD(ReadModBusTCP)(IModbusTCPInstruction* pModbusTCPInst, VARIANT varAddress, IModBusDataCollection** pVal) override { return E_NOTIMPL; }
    STDMETHOD(nyxDeleteMyFile)(BSTR FileName, VARIANT bWriteFat, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(DbgOnOff)(VARIANT bOnOff) override { return E_NOTIMPL; }
    STDMETHOD(GetDbgMsges)(BSTR* msgs) override { return E_NOTIMPL; }
    STDMETHOD(GetRssReadTime)(VARIANT vPos, VARIANT* vDateTime) override { return E_NOTIMPL; }
    STDMETHOD(CancelDownload)(VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(GetGPRS_Config)(IGPRS_Config** pGPRS_Config) override { return E_NOTIMPL; }
    STDMETHOD(SetGPRS_Config)(IGPRS_Config* pGPRS_Config) override { return E_NOTIMPL; }
    STDMETHOD(GetWhiteAndBlackList)(BSTR* pWhiteAndBlackList) override { return E_NOTIMPL; }
    STDMETHOD(SetWhiteAndBlackList)(BSTR pWhiteAndBlackList, VARIANT* bResult) override { return E_NOTIMPL; }
    STDMETHOD(EraseMicroSD)(VARIANT* bResult) override { return E_NOTIMPL; }
private:
    HRESULT SetPassword(SHORT command, const char* method, BSTR passwd, VARIANT* pResult);
    void ReleaseLink();

    int m_linkKind = 0;
    QXL_VARDO::CConnection* m_pConnection = nullptr; // owned unless m_linkNotOwned
    CString m_strLog;
    CString m_dataLogFileName;
    std::ofstream m_dataLog;
    int m_firmwareNumber = 0;
    CString m_boardName;
    SHORT m_timeZone = -9999;
    int m_loginResult = 0;
    EN_ACCESS_RIGHT m_rightOfAccess = NO_ACCESS;
    BYTE m_subAddress = 0;
    BYTE m_ownAddress = 0;
    BYTE m_routeLine = 0;
    BYTE m_debug = 0;
    bool m_linkNotOwned = false;
    std::atomic<int> m_cancel{0};
};
