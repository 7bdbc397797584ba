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
#include "devicecom/link/CVardoFAT.h"
#include "zukcommon/ExtendedDString.h"

#include <fstream>

class CVardoConnection : public IDispatchImpl<IVardoConnection, &IID_IVardoConnection, &LIBID_VARDOINTERFACELib>,
                         public QXL_VARDO::CVardoCommon,
                         public QXL_VARDO::CVardoFAT,
                         public CComObjectRootEx<CComMultiThreadModel>,
                         public CComCoClass<CVardoConnection, &CLSID_VardoConnection> {
public:
    CVardoConnection() = default;
    ~CVardoConnection();

    BEGIN_COM_MAP(CVardoConnection)
    COM_INTERFACE_ENTRY(IVardoConnection)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Gives the file table the link and the address values of this connection; run before each
    // use of the file table.
    void SetVardoFats();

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
    STDMETHOD(ReadWorkingTable)(IWorkingTableSet**) override { return E_NOTIMPL; }
    STDMETHOD(SetWorkingTable)(IWorkingTableSet*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ResetWorkingTable)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SaveWorkingTable)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadFlash)(VARIANT, VARIANT, VARIANT*, IDataSet**, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(EraseFlash)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(get_Time)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(put_Time)(VARIANT) override { return E_NOTIMPL; }
    STDMETHOD(Advise)(VARIANT, _IDataEvents*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(Unadvise)(VARIANT) override { return E_NOTIMPL; }
    STDMETHOD(ReadTemperature)(VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadAD)(VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadAllCounter)(VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadCounterValue)(VARIANT, VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadState)(VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadMBusEN1434_3)(IMBusInstruction*, IMBusDataCollection**) override { return E_NOTIMPL; }
    STDMETHOD(ReadModBus)(IModBusInstruction*, VARIANT, IModBusDataCollection**) override { return E_NOTIMPL; }
    STDMETHOD(SetPort)(VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadPorts)(VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(WorkingTableValue)(VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetEmailSettings)(VARIANT, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, VARIANT, VARIANT*) override {
        return E_NOTIMPL;
    }
    STDMETHOD(GetEmailSettings)
    (VARIANT*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetWorkingTableBinary)(BSTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetCounter)(VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetCounterFactors)(VARIANT*, VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetCounterFactors)(VARIANT*, VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetAllMBusUnits)(VARIANT*, SAFEARRAY**) override { return E_NOTIMPL; }
    STDMETHOD(GetAllVardoUnits)(VARIANT*, SAFEARRAY**) override { return E_NOTIMPL; }
    STDMETHOD(SetWorkingTableNames)(VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetWorkingTableNames)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetTempatureOffsets)(VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetTemperatureOffsets)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetADSettings)(VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetADSettings)(VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetUnit)(VARIANT, BSTR*) override { return E_NOTIMPL; }
    STDMETHOD(SetADConversions)(VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetADConversions)(VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(TestCalculator)(ICalculatorInstruction*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadCounter)(VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetTimeCorrection)(VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(StartVirtualCom)(VARIANT, VARIANT, VARIANT, VARIANT, VARIANT, BSTR, VARIANT*) override {
        return E_NOTIMPL;
    }
    STDMETHOD(Debug)(BSTR, VARIANT, VARIANT, VARIANT, BSTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetTimeServer)(VARIANT, VARIANT, VARIANT, VARIANT*, VARIANT*, VARIANT, VARIANT, VARIANT*) override {
        return E_NOTIMPL;
    }
    STDMETHOD(GetTimeServer)(VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override {
        return E_NOTIMPL;
    }
    STDMETHOD(put_DebugMsg)(LONG) override { return E_NOTIMPL; }
    STDMETHOD(ReadFlashRemote)(VARIANT, VARIANT, VARIANT*, SAFEARRAY**, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetPhoneNumbers)(BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, BSTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetIPMessgeTargets)(BSTR, VARIANT, BSTR, BSTR, VARIANT, BSTR, BSTR, VARIANT, BSTR, VARIANT*) override {
        return E_NOTIMPL;
    }
    STDMETHOD(GetPhoneNumbers)(BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, BSTR*, VARIANT*) override {
        return E_NOTIMPL;
    }
    STDMETHOD(GetIPMessgeTargets)
    (BSTR*, VARIANT*, BSTR*, BSTR*, VARIANT*, BSTR*, BSTR*, VARIANT*, BSTR*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadPortConfig)(VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetPortConfig)(VARIANT, VARIANT, VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(UploadNewFirmware)(BSTR, IZukProgressCtrl*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(get_DataBlockSize)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(put_DataBlockSize)(VARIANT) override { return E_NOTIMPL; }
    STDMETHOD(get_DataLogFile)(BSTR*) override { return E_NOTIMPL; }
    STDMETHOD(put_DataLogFile)(BSTR) override { return E_NOTIMPL; }
    STDMETHOD(TestSNTPServer)(BSTR, BSTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadFlashRange)(VARIANT, VARIANT, VARIANT, IDataSet**) override { return E_NOTIMPL; }
    STDMETHOD(ReadFieldData)(IFieldInstruction*, VARIANT, IFieldDataCollection**) override { return E_NOTIMPL; }
    STDMETHOD(ReadNetworkVariables)(INetworkVariables**) override { return E_NOTIMPL; }
    STDMETHOD(SetWorkingTableNamesWithPriorities)(VARIANT*, SAFEARRAY*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetWorkingTableNamesWithPriorities)(VARIANT*, SAFEARRAY**, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetTimeServer2)() override { return E_NOTIMPL; }
    STDMETHOD(GetTimeServer2)() override { return E_NOTIMPL; }
    STDMETHOD(SetSystemTime_DontCalcDrift)() override { return E_NOTIMPL; }
    STDMETHOD(SetTimeDrift)(VARIANT) override { return E_NOTIMPL; }
    STDMETHOD(SetStatusOut)(VARIANT, VARIANT, VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetStatusOut)(VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetGSMStrength)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(PutFile)(BSTR, BSTR, VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetDirectory)(SAFEARRAY**, SAFEARRAY**, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetFile)(BSTR, BSTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(DeleteFile)(BSTR, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetNetworkTableValue)(VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(get_TimeZone)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(put_TimeZone)(VARIANT) override { return E_NOTIMPL; }
    STDMETHOD(ReadAllAdChannels)(SAFEARRAY**) override { return E_NOTIMPL; }
    STDMETHOD(TestMBusSpecial)(IMBusSpecialInstruction*, BSTR*) override { return E_NOTIMPL; }
    STDMETHOD(ReadAllStates)(SAFEARRAY**) override { return E_NOTIMPL; }
    STDMETHOD(SetPortsInitialState)(SAFEARRAY*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetPortsInitialState)(SAFEARRAY**) override { return E_NOTIMPL; }
    STDMETHOD(SetValue)(VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SendTestMessage)(IMsgOnCondInstruction*, BSTR, VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetGlobalTimerTable)(IGlobalTimerTable*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetGlobalTimerTable)(IGlobalTimerTable**) override { return E_NOTIMPL; }
    STDMETHOD(SetErrorMessageBehaviour)(INYXErrorMessageBehaviour*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetErrorMessageBehaviour)(INYXErrorMessageBehaviour**) override { return E_NOTIMPL; }
    STDMETHOD(SetGlobalTimerDays)(SAFEARRAY*, SAFEARRAY*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetGlobalTimerDays)(SAFEARRAY**, SAFEARRAY**, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(TestMBusSpecialX)(IMBusSpecialInstruction*, IMBusDataCollection**) override { return E_NOTIMPL; }
    STDMETHOD(ReadSBus)(ISBusInstruction*, VARIANT, ISBusDataCollection**) override { return E_NOTIMPL; }
    STDMETHOD(GetWorkingtableSizeAndVersion)(VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReloadWorkingTableFromFlash)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadCFraw)(VARIANT, SAFEARRAY**, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetReceivedNeuronID)(BSTR*) override { return E_NOTIMPL; }
    STDMETHOD(TestLONInstruction)(ILONInstruction*, ILONDataCollection**) override { return E_NOTIMPL; }
    STDMETHOD(StartMBusScan)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(get_AutoMBusScan)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(put_AutoMBusScan)(VARIANT) override { return E_NOTIMPL; }
    STDMETHOD(SetObisKzList)(VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetObisKzList)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadCLBus)(ICLBusInstruction*, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetAverageBehaviour)(VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetAverageBehaviour)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetGlobalVars)(SAFEARRAY*, SAFEARRAY*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetGlobalVars)(SAFEARRAY**, SAFEARRAY**, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadFlashToEnd)(VARIANT, VARIANT, VARIANT, VARIANT*, IDataSet**) override { return E_NOTIMPL; }
    STDMETHOD(TestExCalculator)(ICalculatorExInstruction*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(SetWebLogDataPoints)(IWeblogdatapoints*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetWebLogDataPoints)(IWeblogdatapoints**) override { return E_NOTIMPL; }
    STDMETHOD(ReadCurrentPower)(VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(WriteRssFeedConfig)(VARIANT, INYXRssFeedConfig*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadRssFeedConfig)(VARIANT, INYXRssFeedConfig**, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetLonFWVersion)(BSTR*) override { return E_NOTIMPL; }
    STDMETHOD(SetFieldComWait)(VARIANT, VARIANT) override { return E_NOTIMPL; }
    STDMETHOD(GetFieldComWait)(VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetTemplates)(INYXTemplates**) override { return E_NOTIMPL; }
    STDMETHOD(SetTemplates)(INYXTemplates*) override { return E_NOTIMPL; }
    STDMETHOD(ReadWRCNetworkVariables)(INetworkVariables**) override { return E_NOTIMPL; }
    STDMETHOD(GetErrorCounts)(VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*, BSTR*) override { return E_NOTIMPL; }
    STDMETHOD(SetMBusSearchOps)(VARIANT, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetMBusSearchOps)(VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetGSMNetworkState)(EN_GSMSTATE*) override { return E_NOTIMPL; }
    STDMETHOD(StopVirtualCom)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(get_VirtualComRunning)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(get_TimeValid)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ReadModBusTCP)(IModbusTCPInstruction*, VARIANT, IModBusDataCollection**) override { return E_NOTIMPL; }
    STDMETHOD(nyxDeleteMyFile)(BSTR, VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(DbgOnOff)(VARIANT) override { return E_NOTIMPL; }
    STDMETHOD(GetDbgMsges)(BSTR*) override { return E_NOTIMPL; }
    STDMETHOD(GetRssReadTime)(VARIANT, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(CancelDownload)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetGPRS_Config)(IGPRS_Config**) override { return E_NOTIMPL; }
    STDMETHOD(SetGPRS_Config)(IGPRS_Config*) override { return E_NOTIMPL; }
    STDMETHOD(GetWhiteAndBlackList)(BSTR*) override { return E_NOTIMPL; }
    STDMETHOD(SetWhiteAndBlackList)(BSTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(EraseMicroSD)(VARIANT*) override { return E_NOTIMPL; }

private:
    HRESULT SetPassword(SHORT command, const char* method, BSTR passwd, VARIANT* pResult);
    void ReleaseLink();

    int m_linkKind = 0;
    QXL_VARDO::CConnection* m_pConnection = nullptr; // owned unless m_linkNotOwned
    CString m_strLog;
    std::ofstream m_dataLog;
    int m_firmwareNumber = 0;
    CString m_boardName;
    int m_loginResult = 0;
    EN_ACCESS_RIGHT m_rightOfAccess = NO_ACCESS;
    BYTE m_subAddress = 0;
    BYTE m_ownAddress = 0;
    BYTE m_routeLine = 0;
    bool m_linkNotOwned = false;
};
