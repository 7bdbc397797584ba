// The connection as the windows see it (CVARDOSessionProxy): the program's many callers keep
// their direct calls and still never talk to the unit from the UI thread or two at a time.
#pragma once

#include "app/device/CVARDOSessionProxy.h"
#include "com/CComPtr.h"

#include <memory>
#include <optional>

class CVARDOConnectionProxy final : public CVARDOSessionProxy<IVardoConnection> {
public:
    // A new reference to the proxy of `inner`, which it keeps until its last release.
    static CComPtr<IVardoConnection> Create(std::shared_ptr<CVARDODeviceSession> session,
                                            CComPtr<IVardoConnection> inner);
    // The reply code of the last exchange of `connection` with the unit, asked on the session
    // thread; nothing when it is no proxy or its server cannot tell.
    static std::optional<SHORT> LastReplyCodeOf(IVardoConnection* connection);

    // clang-format off
    STDMETHOD(Echo)(BSTR data, BSTR* Echo) override { return Call([&] { return m_inner->Echo(data, Echo); }); }
    STDMETHOD(SetPass)(BSTR passwd, VARIANT* pResult) override { return Call([&] { return m_inner->SetPass(passwd, pResult); }); }
    STDMETHOD(get_FirmwareVersion)(BSTR* Board, BSTR* Firmware, BSTR* Company, BSTR* SerialNumber, VARIANT* pResult) override { return Call([&] { return m_inner->get_FirmwareVersion(Board, Firmware, Company, SerialNumber, pResult); }); }
    STDMETHOD(get_WorkingOrder)(BSTR* pVal) override { return Call([&] { return m_inner->get_WorkingOrder(pVal); }); }
    STDMETHOD(ReadWorkingTable)(IWorkingTableSet** pVal) override { return Call([&] { return m_inner->ReadWorkingTable(pVal); }); }
    STDMETHOD(SetWorkingTable)(IWorkingTableSet* pWT, VARIANT* pResult) override { return Call([&] { return m_inner->SetWorkingTable(pWT, pResult); }); }
    STDMETHOD(ResetWorkingTable)(VARIANT* pResult) override { return Call([&] { return m_inner->ResetWorkingTable(pResult); }); }
    STDMETHOD(SaveWorkingTable)(VARIANT* bResult) override { return Call([&] { return m_inner->SaveWorkingTable(bResult); }); }
    STDMETHOD(ReadFlash)(VARIANT StartTime, VARIANT FlashType, VARIANT* Continue, IDataSet** pVal, VARIANT* pResult) override { return Call([&] { return m_inner->ReadFlash(StartTime, FlashType, Continue, pVal, pResult); }); }
    STDMETHOD(EraseFlash)(VARIANT* bResult) override { return Call([&] { return m_inner->EraseFlash(bResult); }); }
    STDMETHOD(ResetToFactorySettings)(VARIANT* bResult) override { return Call([&] { return m_inner->ResetToFactorySettings(bResult); }); }
    STDMETHOD(get_Time)(VARIANT* pVal) override { return Call([&] { return m_inner->get_Time(pVal); }); }
    STDMETHOD(put_Time)(VARIANT newVal) override { return Call([&] { return m_inner->put_Time(newVal); }); }
    STDMETHOD(Advise)(VARIANT ID, _IDataEvents* DataEvent, VARIANT* Cookie) override { return Call([&] { return m_inner->Advise(ID, DataEvent, Cookie); }); }
    STDMETHOD(Unadvise)(VARIANT Cookie) override { return Call([&] { return m_inner->Unadvise(Cookie); }); }
    STDMETHOD(ReadTemperature)(VARIANT channel, VARIANT* pValue) override { return Call([&] { return m_inner->ReadTemperature(channel, pValue); }); }
    STDMETHOD(ReadAD)(VARIANT channel, VARIANT* pValue) override { return Call([&] { return m_inner->ReadAD(channel, pValue); }); }
    STDMETHOD(ReadAllCounter)(VARIANT* pValues, VARIANT* pUnits, VARIANT* bResult) override { return Call([&] { return m_inner->ReadAllCounter(pValues, pUnits, bResult); }); }
    STDMETHOD(ReadCounterValue)(VARIANT channel, VARIANT* pValue, VARIANT* pUnit, VARIANT* bResult) override { return Call([&] { return m_inner->ReadCounterValue(channel, pValue, pUnit, bResult); }); }
    STDMETHOD(ReadState)(VARIANT channel, VARIANT* pValue) override { return Call([&] { return m_inner->ReadState(channel, pValue); }); }
    STDMETHOD(ReadMBusEN1434_3)(IMBusInstruction* pMBusInstruction, IMBusDataCollection** pMBusDataCollection) override { return Call([&] { return m_inner->ReadMBusEN1434_3(pMBusInstruction, pMBusDataCollection); }); }
    STDMETHOD(ReadModBus)(IModBusInstruction* pModBusInstruction, VARIANT vAddress, IModBusDataCollection** pVal) override { return Call([&] { return m_inner->ReadModBus(pModBusInstruction, vAddress, pVal); }); }
    STDMETHOD(SetPort)(VARIANT Port, VARIANT Value, VARIANT* bResult) override { return Call([&] { return m_inner->SetPort(Port, Value, bResult); }); }
    STDMETHOD(ReadPorts)(VARIANT* pPort0, VARIANT* pPort1, VARIANT* pResult) override { return Call([&] { return m_inner->ReadPorts(pPort0, pPort1, pResult); }); }
    STDMETHOD(WorkingTableValue)(VARIANT ID, VARIANT* Value) override { return Call([&] { return m_inner->WorkingTableValue(ID, Value); }); }
    STDMETHOD(Disconnect)(VARIANT* bResult) override { return Call([&] { return m_inner->Disconnect(bResult); }); }
    STDMETHOD(SetEmailSettings)(VARIANT language, BSTR Email1, BSTR Email2, BSTR Email3, BSTR Server, BSTR User, BSTR Pass, BSTR From, VARIANT StdFormat, VARIANT* pResult) override { return Call([&] { return m_inner->SetEmailSettings(language, Email1, Email2, Email3, Server, User, Pass, From, StdFormat, pResult); }); }
    STDMETHOD(GetEmailSettings)(VARIANT* language, BSTR* Email1, BSTR* Email2, BSTR* Email3, BSTR* Server, BSTR* User, BSTR* Pass, BSTR* From, VARIANT* StdFormat, VARIANT* pResult) override { return Call([&] { return m_inner->GetEmailSettings(language, Email1, Email2, Email3, Server, User, Pass, From, StdFormat, pResult); }); }
    STDMETHOD(SetIPSettings)(IDeviceInfo* pDeviceInfo, VARIANT* bResult) override { return Call([&] { return m_inner->SetIPSettings(pDeviceInfo, bResult); }); }
    STDMETHOD(GetIPSettings)(IDeviceInfo** pDeviceInfo) override { return Call([&] { return m_inner->GetIPSettings(pDeviceInfo); }); }
    STDMETHOD(SetWorkingTableBinary)(BSTR WT, VARIANT* pResult) override { return Call([&] { return m_inner->SetWorkingTableBinary(WT, pResult); }); }
    STDMETHOD(SetSubAddress)(VARIANT Address, VARIANT MyAddress, EN_ROUTE_LINE enRouteLine, VARIANT* pResult) override { return Call([&] { return m_inner->SetSubAddress(Address, MyAddress, enRouteLine, pResult); }); }
    STDMETHOD(GetSubAddress)(VARIANT* Address, VARIANT* MyAddress, EN_ROUTE_LINE* enRouteLine) override { return Call([&] { return m_inner->GetSubAddress(Address, MyAddress, enRouteLine); }); }
    STDMETHOD(PrepareSF)(VARIANT* pResult) override { return Call([&] { return m_inner->PrepareSF(pResult); }); }
    STDMETHOD(Restart)() override { return Call([&] { return m_inner->Restart(); }); }
    STDMETHOD(SetCounter)(VARIANT channel, VARIANT Value, VARIANT* pResult) override { return Call([&] { return m_inner->SetCounter(channel, Value, pResult); }); }
    STDMETHOD(SetCounterFactors)(VARIANT* dblArrayFactors, VARIANT* saUnits, VARIANT* bTariff, VARIANT* pResult) override { return Call([&] { return m_inner->SetCounterFactors(dblArrayFactors, saUnits, bTariff, pResult); }); }
    STDMETHOD(GetCounterFactors)(VARIANT* dblArrayFactors, VARIANT* strUnits, VARIANT* bTariff, VARIANT* pResult) override { return Call([&] { return m_inner->GetCounterFactors(dblArrayFactors, strUnits, bTariff, pResult); }); }
    STDMETHOD(Set_MSN_PIN_ID)(VARIANT lBaud, BSTR MSN_PIN_ID, VARIANT* pResult) override { return Call([&] { return m_inner->Set_MSN_PIN_ID(lBaud, MSN_PIN_ID, pResult); }); }
    STDMETHOD(Get_MSN_PIN_ID)(VARIANT* lBaud, BSTR* MSN_PIN_ID, VARIANT* lSM_Type, VARIANT* pResult) override { return Call([&] { return m_inner->Get_MSN_PIN_ID(lBaud, MSN_PIN_ID, lSM_Type, pResult); }); }
    STDMETHOD(GetAllMBusUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) override { return Call([&] { return m_inner->GetAllMBusUnits(saUnits, saUnitCodes); }); }
    STDMETHOD(GetAllVardoUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) override { return Call([&] { return m_inner->GetAllVardoUnits(saUnits, saUnitCodes); }); }
    STDMETHOD(SetWorkingTableNames)(VARIANT* WorkingTableNames, VARIANT* bResult) override { return Call([&] { return m_inner->SetWorkingTableNames(WorkingTableNames, bResult); }); }
    STDMETHOD(GetWorkingTableNames)(VARIANT* pWorkingTableNames) override { return Call([&] { return m_inner->GetWorkingTableNames(pWorkingTableNames); }); }
    STDMETHOD(SetTempatureOffsets)(VARIANT* dblArrayFactors, VARIANT* pResult) override { return Call([&] { return m_inner->SetTempatureOffsets(dblArrayFactors, pResult); }); }
    STDMETHOD(GetTemperatureOffsets)(VARIANT* dblArrayFactors) override { return Call([&] { return m_inner->GetTemperatureOffsets(dblArrayFactors); }); }
    STDMETHOD(SetADSettings)(VARIANT* enTypUC, VARIANT* Units, VARIANT* bResult) override { return Call([&] { return m_inner->SetADSettings(enTypUC, Units, bResult); }); }
    STDMETHOD(GetADSettings)(VARIANT* enTypUC, VARIANT* Units) override { return Call([&] { return m_inner->GetADSettings(enTypUC, Units); }); }
    STDMETHOD(GetUnit)(VARIANT UnitCode, BSTR* Unit) override { return Call([&] { return m_inner->GetUnit(UnitCode, Unit); }); }
    STDMETHOD(SetADConversions)(VARIANT* dblOffsets, VARIANT* dblSlopes, VARIANT* bResult) override { return Call([&] { return m_inner->SetADConversions(dblOffsets, dblSlopes, bResult); }); }
    STDMETHOD(GetADConversions)(VARIANT* dblOffsets, VARIANT* dblSlopes) override { return Call([&] { return m_inner->GetADConversions(dblOffsets, dblSlopes); }); }
    STDMETHOD(TestCalculator)(ICalculatorInstruction* pCalcInstruction, VARIANT* fResult) override { return Call([&] { return m_inner->TestCalculator(pCalcInstruction, fResult); }); }
    STDMETHOD(Connected)(VARIANT* bResult) override { return Call([&] { return m_inner->Connected(bResult); }); }
    STDMETHOD(ReadCounter)(VARIANT channel, VARIANT* pValue) override { return Call([&] { return m_inner->ReadCounter(channel, pValue); }); }
    STDMETHOD(GetTimeCorrection)(VARIANT* LastTimeCorrection, VARIANT* LastTimeSet, VARIANT* SecondsPerDay) override { return Call([&] { return m_inner->GetTimeCorrection(LastTimeCorrection, LastTimeSet, SecondsPerDay); }); }
    STDMETHOD(SetRouter)(VARIANT UDP_SLAVE, VARIANT UDP_Port, VARIANT QV_BusSlave, VARIANT QV_Speed, VARIANT QV_Parity, VARIANT TCP_ReadWriteVif, VARIANT QV_ReadWriteVif, VARIANT* bResult) override { return Call([&] { return m_inner->SetRouter(UDP_SLAVE, UDP_Port, QV_BusSlave, QV_Speed, QV_Parity, TCP_ReadWriteVif, QV_ReadWriteVif, bResult); }); }
    STDMETHOD(GetRouter)(VARIANT* UDP_SLAVE, VARIANT* UDP_Port, VARIANT* QV_BusSlave, VARIANT* QV_Speed, VARIANT* QV_Parity, VARIANT* TCP_ReadWriteVif, VARIANT* QV_ReadWriteVif, VARIANT* bResult) override { return Call([&] { return m_inner->GetRouter(UDP_SLAVE, UDP_Port, QV_BusSlave, QV_Speed, QV_Parity, TCP_ReadWriteVif, QV_ReadWriteVif, bResult); }); }
    STDMETHOD(StartVirtualCom)(VARIANT Port, VARIANT Baud, VARIANT Parity, VARIANT SevenBit, VARIANT interCharTimeout, BSTR pVirtCOMport, VARIANT* bResult) override { return Call([&] { return m_inner->StartVirtualCom(Port, Baud, Parity, SevenBit, interCharTimeout, pVirtCOMport, bResult); }); }
    STDMETHOD(Debug)(BSTR Method, VARIANT Param1, VARIANT Param2, VARIANT Param3, BSTR TargetFile, VARIANT* bResult) override { return Call([&] { return m_inner->Debug(Method, Param1, Param2, Param3, TargetFile, bResult); }); }
    STDMETHOD(get_StartDelay)(VARIANT* pVal) override { return Call([&] { return m_inner->get_StartDelay(pVal); }); }
    STDMETHOD(put_StartDelay)(VARIANT newVal) override { return Call([&] { return m_inner->put_StartDelay(newVal); }); }
    STDMETHOD(SetTimeServer)(VARIANT bAutoTimeCorrection, VARIANT bUseSNTP, VARIANT uiSummertimerType, VARIANT* TimeServers, VARIANT* ServerProtokolls, VARIANT TimeZone, VARIANT DisplayTimeZone, VARIANT* bResult) override { return Call([&] { return m_inner->SetTimeServer(bAutoTimeCorrection, bUseSNTP, uiSummertimerType, TimeServers, ServerProtokolls, TimeZone, DisplayTimeZone, bResult); }); }
    STDMETHOD(GetTimeServer)(VARIANT* bAutoTimeCorrection, VARIANT* bUseSNTP, VARIANT* uiSummertimerType, VARIANT* TimeServers, VARIANT* ServerProtokolls, VARIANT* DisplayTimeZone, VARIANT* TimeZone) override { return Call([&] { return m_inner->GetTimeServer(bAutoTimeCorrection, bUseSNTP, uiSummertimerType, TimeServers, ServerProtokolls, DisplayTimeZone, TimeZone); }); }
    STDMETHOD(put_DebugMsg)(LONG newVal) override { return Call([&] { return m_inner->put_DebugMsg(newVal); }); }
    STDMETHOD(ReadFlashRemote)(VARIANT StartTime, VARIANT FlashType, VARIANT* Continue, SAFEARRAY** pData, VARIANT* pResult) override { return Call([&] { return m_inner->ReadFlashRemote(StartTime, FlashType, Continue, pData, pResult); }); }
    STDMETHOD(SetGuestPass)(BSTR passwd, VARIANT* pResult) override { return Call([&] { return m_inner->SetGuestPass(passwd, pResult); }); }
    STDMETHOD(SetPhoneNumbers)(BSTR No1, BSTR Name1, BSTR No2, BSTR Name2, BSTR No3, BSTR Name3, BSTR SMS_GateWay, BSTR Protocoll, VARIANT* bResult) override { return Call([&] { return m_inner->SetPhoneNumbers(No1, Name1, No2, Name2, No3, Name3, SMS_GateWay, Protocoll, bResult); }); }
    STDMETHOD(SetIPMessgeTargets)(BSTR IP1, VARIANT Port1, BSTR Name1, BSTR IP2, VARIANT Port2, BSTR Name2, BSTR IP3, VARIANT Port3, BSTR Name3, VARIANT* bResult) override { return Call([&] { return m_inner->SetIPMessgeTargets(IP1, Port1, Name1, IP2, Port2, Name2, IP3, Port3, Name3, bResult); }); }
    STDMETHOD(GetPhoneNumbers)(BSTR* No1, BSTR* Name1, BSTR* No2, BSTR* Name2, BSTR* No3, BSTR* Name3, BSTR* SMS_GateWay, BSTR* Protocoll, VARIANT* bResult) override { return Call([&] { return m_inner->GetPhoneNumbers(No1, Name1, No2, Name2, No3, Name3, SMS_GateWay, Protocoll, bResult); }); }
    STDMETHOD(GetIPMessgeTargets)(BSTR* IP1, VARIANT* Port1, BSTR* Name1, BSTR* IP2, VARIANT* Port2, BSTR* Name2, BSTR* IP3, VARIANT* Port3, BSTR* Name3, VARIANT* bResult) override { return Call([&] { return m_inner->GetIPMessgeTargets(IP1, Port1, Name1, IP2, Port2, Name2, IP3, Port3, Name3, bResult); }); }
    STDMETHOD(ReadPortConfig)(VARIANT* pPort4, VARIANT* pPort5, VARIANT* pPort6, VARIANT* pPort7, VARIANT* pResult) override { return Call([&] { return m_inner->ReadPortConfig(pPort4, pPort5, pPort6, pPort7, pResult); }); }
    STDMETHOD(SetPortConfig)(VARIANT Port4, VARIANT Port5, VARIANT Port6, VARIANT Port7, VARIANT* pResult) override { return Call([&] { return m_inner->SetPortConfig(Port4, Port5, Port6, Port7, pResult); }); }
    STDMETHOD(UploadNewFirmware)(BSTR PathToFirmware, IZukProgressCtrl* pZukProgressCtrl, VARIANT* bResult) override { return Call([&] { return m_inner->UploadNewFirmware(PathToFirmware, pZukProgressCtrl, bResult); }); }
    STDMETHOD(get_DataBlockSize)(VARIANT* pVal) override { return Call([&] { return m_inner->get_DataBlockSize(pVal); }); }
    STDMETHOD(put_DataBlockSize)(VARIANT newVal) override { return Call([&] { return m_inner->put_DataBlockSize(newVal); }); }
    STDMETHOD(get_DataLogFile)(BSTR* pVal) override { return Call([&] { return m_inner->get_DataLogFile(pVal); }); }
    STDMETHOD(put_DataLogFile)(BSTR newVal) override { return Call([&] { return m_inner->put_DataLogFile(newVal); }); }
    STDMETHOD(TestSNTPServer)(BSTR Server, BSTR Protokoll, VARIANT* Time) override { return Call([&] { return m_inner->TestSNTPServer(Server, Protokoll, Time); }); }
    STDMETHOD(ReadFlashRange)(VARIANT StartTime, VARIANT EndTime, VARIANT FlashType, IDataSet** pVal) override { return Call([&] { return m_inner->ReadFlashRange(StartTime, EndTime, FlashType, pVal); }); }
    STDMETHOD(ReadFieldData)(IFieldInstruction* pFieldInstruction, VARIANT vAddress, IFieldDataCollection** pFieldDataCollection) override { return Call([&] { return m_inner->ReadFieldData(pFieldInstruction, vAddress, pFieldDataCollection); }); }
    STDMETHOD(ReadNetworkVariables)(INetworkVariables** pNetworkVars) override { return Call([&] { return m_inner->ReadNetworkVariables(pNetworkVars); }); }
    STDMETHOD(SetWorkingTableNamesWithPriorities)(VARIANT* WorkingTableNames, SAFEARRAY* Priorities, VARIANT* bResult) override { return Call([&] { return m_inner->SetWorkingTableNamesWithPriorities(WorkingTableNames, Priorities, bResult); }); }
    STDMETHOD(GetWorkingTableNamesWithPriorities)(VARIANT* WorkingTableNames, SAFEARRAY** Priorities, VARIANT* bResult) override { return Call([&] { return m_inner->GetWorkingTableNamesWithPriorities(WorkingTableNames, Priorities, bResult); }); }
    STDMETHOD(SetTimeServer2)() override { return Call([&] { return m_inner->SetTimeServer2(); }); }
    STDMETHOD(GetTimeServer2)() override { return Call([&] { return m_inner->GetTimeServer2(); }); }
    STDMETHOD(SetSystemTime_DontCalcDrift)() override { return Call([&] { return m_inner->SetSystemTime_DontCalcDrift(); }); }
    STDMETHOD(SetTimeDrift)(VARIANT fTimeDrift) override { return Call([&] { return m_inner->SetTimeDrift(fTimeDrift); }); }
    STDMETHOD(SetStatusOut)(VARIANT WhichMsg1, VARIANT Duration1, VARIANT WhichMsg2, VARIANT Duration2, VARIANT* bResult) override { return Call([&] { return m_inner->SetStatusOut(WhichMsg1, Duration1, WhichMsg2, Duration2, bResult); }); }
    STDMETHOD(GetStatusOut)(VARIANT* WhichMsg1, VARIANT* Duration1, VARIANT* WhichMsg2, VARIANT* Duration2, VARIANT* bResult) override { return Call([&] { return m_inner->GetStatusOut(WhichMsg1, Duration1, WhichMsg2, Duration2, bResult); }); }
    STDMETHOD(GetGSMStrength)(VARIANT* pStrength) override { return Call([&] { return m_inner->GetGSMStrength(pStrength); }); }
    STDMETHOD(PutFile)(BSTR FilePath, BSTR newFileName, VARIANT bCompress, VARIANT bWriteFat, VARIANT* bResult) override { return Call([&] { return m_inner->PutFile(FilePath, newFileName, bCompress, bWriteFat, bResult); }); }
    STDMETHOD(GetDirectory)(SAFEARRAY** Filelist, SAFEARRAY** FileSizes, VARIANT* iFreeSpace, VARIANT* bResult) override { return Call([&] { return m_inner->GetDirectory(Filelist, FileSizes, iFreeSpace, bResult); }); }
    STDMETHOD(GetFile)(BSTR FilePath, BSTR FileName, VARIANT* bResult) override { return Call([&] { return m_inner->GetFile(FilePath, FileName, bResult); }); }
    STDMETHOD(DeleteFile)(BSTR FileName, VARIANT bWriteFat, VARIANT* bResult) override { return Call([&] { return m_inner->DeleteFile(FileName, bWriteFat, bResult); }); }
    STDMETHOD(SetNetworkTableValue)(VARIANT ID, VARIANT Value, VARIANT* Result) override { return Call([&] { return m_inner->SetNetworkTableValue(ID, Value, Result); }); }
    STDMETHOD(get_TimeZone)(VARIANT* pVal) override { return Call([&] { return m_inner->get_TimeZone(pVal); }); }
    STDMETHOD(put_TimeZone)(VARIANT newVal) override { return Call([&] { return m_inner->put_TimeZone(newVal); }); }
    STDMETHOD(ReadAllAdChannels)(SAFEARRAY** saValues) override { return Call([&] { return m_inner->ReadAllAdChannels(saValues); }); }
    STDMETHOD(TestMBusSpecial)(IMBusSpecialInstruction* pMBusSpecialInstruction, BSTR* bResult) override { return Call([&] { return m_inner->TestMBusSpecial(pMBusSpecialInstruction, bResult); }); }
    STDMETHOD(ReadAllStates)(SAFEARRAY** AllStates) override { return Call([&] { return m_inner->ReadAllStates(AllStates); }); }
    STDMETHOD(SetPortsInitialState)(SAFEARRAY* initialStates, VARIANT* bResult) override { return Call([&] { return m_inner->SetPortsInitialState(initialStates, bResult); }); }
    STDMETHOD(GetPortsInitialState)(SAFEARRAY** initialStates) override { return Call([&] { return m_inner->GetPortsInitialState(initialStates); }); }
    STDMETHOD(SetValue)(VARIANT ID, VARIANT Value, VARIANT* bResult) override { return Call([&] { return m_inner->SetValue(ID, Value, bResult); }); }
    STDMETHOD(SendTestMessage)(IMsgOnCondInstruction* MsgCondition, BSTR NameTestMsg, VARIANT Address, VARIANT IdOfInstruction, VARIANT* bResult) override { return Call([&] { return m_inner->SendTestMessage(MsgCondition, NameTestMsg, Address, IdOfInstruction, bResult); }); }
    STDMETHOD(SetGlobalTimerTable)(IGlobalTimerTable* TimerTable, VARIANT* bResult) override { return Call([&] { return m_inner->SetGlobalTimerTable(TimerTable, bResult); }); }
    STDMETHOD(GetGlobalTimerTable)(IGlobalTimerTable** TimerTable) override { return Call([&] { return m_inner->GetGlobalTimerTable(TimerTable); }); }
    STDMETHOD(SetErrorMessageBehaviour)(INYXErrorMessageBehaviour* ems, VARIANT* bResult) override { return Call([&] { return m_inner->SetErrorMessageBehaviour(ems, bResult); }); }
    STDMETHOD(GetErrorMessageBehaviour)(INYXErrorMessageBehaviour** ems) override { return Call([&] { return m_inner->GetErrorMessageBehaviour(ems); }); }
    STDMETHOD(SetGlobalTimerDays)(SAFEARRAY* saTimerDays, SAFEARRAY* saTimerTable, VARIANT* bResult) override { return Call([&] { return m_inner->SetGlobalTimerDays(saTimerDays, saTimerTable, bResult); }); }
    STDMETHOD(GetGlobalTimerDays)(SAFEARRAY** saTimerDays, SAFEARRAY** saTimerTable, VARIANT* bResult) override { return Call([&] { return m_inner->GetGlobalTimerDays(saTimerDays, saTimerTable, bResult); }); }
    STDMETHOD(TestMBusSpecialX)(IMBusSpecialInstruction* pMBusSpecialInstruction, IMBusDataCollection** pMBusDataCollection) override { return Call([&] { return m_inner->TestMBusSpecialX(pMBusSpecialInstruction, pMBusDataCollection); }); }
    STDMETHOD(ReadSBus)(ISBusInstruction* pSBusInstruction, VARIANT vAddress, ISBusDataCollection** pSBusDataCollection) override { return Call([&] { return m_inner->ReadSBus(pSBusInstruction, vAddress, pSBusDataCollection); }); }
    STDMETHOD(GetWorkingtableSizeAndVersion)(VARIANT* varSize, VARIANT* varVersion, VARIANT* bResult) override { return Call([&] { return m_inner->GetWorkingtableSizeAndVersion(varSize, varVersion, bResult); }); }
    STDMETHOD(ReloadWorkingTableFromFlash)(VARIANT* bSuccess) override { return Call([&] { return m_inner->ReloadWorkingTableFromFlash(bSuccess); }); }
    STDMETHOD(ReadCFraw)(VARIANT blockNo, SAFEARRAY** saRawData, VARIANT* bResult) override { return Call([&] { return m_inner->ReadCFraw(blockNo, saRawData, bResult); }); }
    STDMETHOD(GetReceivedNeuronID)(BSTR* NeuronID) override { return Call([&] { return m_inner->GetReceivedNeuronID(NeuronID); }); }
    STDMETHOD(TestLONInstruction)(ILONInstruction* pLONInstruction, ILONDataCollection** ppLONDataCollection) override { return Call([&] { return m_inner->TestLONInstruction(pLONInstruction, ppLONDataCollection); }); }
    STDMETHOD(get_RightOfAccess)(EN_ACCESS_RIGHT* pVal) override { return Call([&] { return m_inner->get_RightOfAccess(pVal); }); }
    STDMETHOD(StartMBusScan)(VARIANT* bSuccess) override { return Call([&] { return m_inner->StartMBusScan(bSuccess); }); }
    STDMETHOD(get_AutoMBusScan)(VARIANT* pVal) override { return Call([&] { return m_inner->get_AutoMBusScan(pVal); }); }
    STDMETHOD(put_AutoMBusScan)(VARIANT newVal) override { return Call([&] { return m_inner->put_AutoMBusScan(newVal); }); }
    STDMETHOD(SetObisKzList)(VARIANT vObisKzList, VARIANT* bResult) override { return Call([&] { return m_inner->SetObisKzList(vObisKzList, bResult); }); }
    STDMETHOD(GetObisKzList)(VARIANT* lObisKzList) override { return Call([&] { return m_inner->GetObisKzList(lObisKzList); }); }
    STDMETHOD(ReadCLBus)(ICLBusInstruction* pCLBusInstruction, VARIANT vAddress, VARIANT* ResultCode) override { return Call([&] { return m_inner->ReadCLBus(pCLBusInstruction, vAddress, ResultCode); }); }
    STDMETHOD(SetAverageBehaviour)(VARIANT bAverage, VARIANT* bResult) override { return Call([&] { return m_inner->SetAverageBehaviour(bAverage, bResult); }); }
    STDMETHOD(GetAverageBehaviour)(VARIANT* varAverage) override { return Call([&] { return m_inner->GetAverageBehaviour(varAverage); }); }
    STDMETHOD(SetGlobalVars)(SAFEARRAY* dVars, SAFEARRAY* theNames, VARIANT* bResult) override { return Call([&] { return m_inner->SetGlobalVars(dVars, theNames, bResult); }); }
    STDMETHOD(GetGlobalVars)(SAFEARRAY** dVars, SAFEARRAY** theNames, VARIANT* bResult) override { return Call([&] { return m_inner->GetGlobalVars(dVars, theNames, bResult); }); }
    STDMETHOD(ReadFlashToEnd)(VARIANT StartTime, VARIANT FlashType, VARIANT Debug, VARIANT* Continue, IDataSet** pDataSet) override { return Call([&] { return m_inner->ReadFlashToEnd(StartTime, FlashType, Debug, Continue, pDataSet); }); }
    STDMETHOD(TestExCalculator)(ICalculatorExInstruction* pCalcInstruction, VARIANT* fResult) override { return Call([&] { return m_inner->TestExCalculator(pCalcInstruction, fResult); }); }
    STDMETHOD(get_FirmVer)(VARIANT* pVal) override { return Call([&] { return m_inner->get_FirmVer(pVal); }); }
    STDMETHOD(put_FirmVer)(VARIANT newVal) override { return Call([&] { return m_inner->put_FirmVer(newVal); }); }
    STDMETHOD(SetWebUser)(BSTR UserName, BSTR Password, VARIANT Access, VARIANT* bResult) override { return Call([&] { return m_inner->SetWebUser(UserName, Password, Access, bResult); }); }
    STDMETHOD(GetWebUser)(BSTR* UserName, BSTR* Password, VARIANT* Access, VARIANT* bResult) override { return Call([&] { return m_inner->GetWebUser(UserName, Password, Access, bResult); }); }
    STDMETHOD(SetWebLogDataPoints)(IWeblogdatapoints* WeblogDataPoints, VARIANT* bResult) override { return Call([&] { return m_inner->SetWebLogDataPoints(WeblogDataPoints, bResult); }); }
    STDMETHOD(GetWebLogDataPoints)(IWeblogdatapoints** WeblogDataPoints) override { return Call([&] { return m_inner->GetWebLogDataPoints(WeblogDataPoints); }); }
    STDMETHOD(ReadCurrentPower)(VARIANT channel, VARIANT* Value) override { return Call([&] { return m_inner->ReadCurrentPower(channel, Value); }); }
    STDMETHOD(WriteRssFeedConfig)(VARIANT vPos, INYXRssFeedConfig* RssFeedConfig, VARIANT* bResult) override { return Call([&] { return m_inner->WriteRssFeedConfig(vPos, RssFeedConfig, bResult); }); }
    STDMETHOD(ReadRssFeedConfig)(VARIANT vPos, INYXRssFeedConfig** RssFeedConfig, VARIANT* bResult) override { return Call([&] { return m_inner->ReadRssFeedConfig(vPos, RssFeedConfig, bResult); }); }
    STDMETHOD(GetLonFWVersion)(BSTR* pValue) override { return Call([&] { return m_inner->GetLonFWVersion(pValue); }); }
    STDMETHOD(SetFieldComWait)(VARIANT Field1Wait10ms, VARIANT Field2Wait10ms) override { return Call([&] { return m_inner->SetFieldComWait(Field1Wait10ms, Field2Wait10ms); }); }
    STDMETHOD(GetFieldComWait)(VARIANT* Field1Wait10ms, VARIANT* Field2Wait10ms) override { return Call([&] { return m_inner->GetFieldComWait(Field1Wait10ms, Field2Wait10ms); }); }
    STDMETHOD(GetTemplates)(INYXTemplates** pTemplates) override { return Call([&] { return m_inner->GetTemplates(pTemplates); }); }
    STDMETHOD(SetTemplates)(INYXTemplates* pTemplates) override { return Call([&] { return m_inner->SetTemplates(pTemplates); }); }
    STDMETHOD(ReadWRCNetworkVariables)(INetworkVariables** pNetworkVars) override { return Call([&] { return m_inner->ReadWRCNetworkVariables(pNetworkVars); }); }
    STDMETHOD(GetErrorCounts)(VARIANT* vPendigErrors, VARIANT* vPendigBusErrors, VARIANT* vErrorsSent, VARIANT* vTimeLastMessage, VARIANT* vErrorsSince, BSTR* LastMsg) override { return Call([&] { return m_inner->GetErrorCounts(vPendigErrors, vPendigBusErrors, vErrorsSent, vTimeLastMessage, vErrorsSince, LastMsg); }); }
    STDMETHOD(SetMBusSearchOps)(VARIANT Retries, VARIANT WaitTime, VARIANT* bSuccess) override { return Call([&] { return m_inner->SetMBusSearchOps(Retries, WaitTime, bSuccess); }); }
    STDMETHOD(GetMBusSearchOps)(VARIANT* Retries, VARIANT* WatitTime, VARIANT* bSuccess) override { return Call([&] { return m_inner->GetMBusSearchOps(Retries, WatitTime, bSuccess); }); }
    STDMETHOD(GetGSMNetworkState)(EN_GSMSTATE* GsmState) override { return Call([&] { return m_inner->GetGSMNetworkState(GsmState); }); }
    STDMETHOD(StopVirtualCom)(VARIANT* bResult) override { return Call([&] { return m_inner->StopVirtualCom(bResult); }); }
    STDMETHOD(SetTCPport)(VARIANT Port) override { return Call([&] { return m_inner->SetTCPport(Port); }); }
    STDMETHOD(getTCPport)(VARIANT* Port) override { return Call([&] { return m_inner->getTCPport(Port); }); }
    STDMETHOD(get_VirtualComRunning)(VARIANT* pVal) override { return Call([&] { return m_inner->get_VirtualComRunning(pVal); }); }
    STDMETHOD(get_TimeValid)(VARIANT* pVal) override { return Call([&] { return m_inner->get_TimeValid(pVal); }); }
    STDMETHOD(ReadModBusTCP)(IModbusTCPInstruction* pModbusTCPInst, VARIANT varAddress, IModBusDataCollection** pVal) override { return Call([&] { return m_inner->ReadModBusTCP(pModbusTCPInst, varAddress, pVal); }); }
    STDMETHOD(nyxDeleteMyFile)(BSTR FileName, VARIANT bWriteFat, VARIANT* bResult) override { return Call([&] { return m_inner->nyxDeleteMyFile(FileName, bWriteFat, bResult); }); }
    STDMETHOD(DbgOnOff)(VARIANT bOnOff) override { return Call([&] { return m_inner->DbgOnOff(bOnOff); }); }
    STDMETHOD(GetDbgMsges)(BSTR* msgs) override { return Call([&] { return m_inner->GetDbgMsges(msgs); }); }
    STDMETHOD(ResetSRam)(VARIANT* vRes) override { return Call([&] { return m_inner->ResetSRam(vRes); }); }
    STDMETHOD(GetRssReadTime)(VARIANT vPos, VARIANT* vDateTime) override { return Call([&] { return m_inner->GetRssReadTime(vPos, vDateTime); }); }
    STDMETHOD(CancelDownload)(VARIANT* bResult) override { return Call([&] { return m_inner->CancelDownload(bResult); }); }
    STDMETHOD(GetGPRS_Config)(IGPRS_Config** pGPRS_Config) override { return Call([&] { return m_inner->GetGPRS_Config(pGPRS_Config); }); }
    STDMETHOD(SetGPRS_Config)(IGPRS_Config* pGPRS_Config) override { return Call([&] { return m_inner->SetGPRS_Config(pGPRS_Config); }); }
    STDMETHOD(GetWhiteAndBlackList)(BSTR* pWhiteAndBlackList) override { return Call([&] { return m_inner->GetWhiteAndBlackList(pWhiteAndBlackList); }); }
    STDMETHOD(SetWhiteAndBlackList)(BSTR pWhiteAndBlackList, VARIANT* bResult) override { return Call([&] { return m_inner->SetWhiteAndBlackList(pWhiteAndBlackList, bResult); }); }
    STDMETHOD(EraseMicroSD)(VARIANT* bResult) override { return Call([&] { return m_inner->EraseMicroSD(bResult); }); }
    // clang-format on

private:
    CVARDOConnectionProxy(std::shared_ptr<CVARDODeviceSession> session, CComPtr<IVardoConnection> inner);
};
