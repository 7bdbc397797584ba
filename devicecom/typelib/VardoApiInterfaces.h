// The dual interfaces of the connection API in the type library VARDOINTERFACELib: the root
// object, the connection and the extended connection with its VE24, wireless and ZAV parts,
// the device search, the listener, the progress control taken by uploads, and the declared-only
// second-terminal API. Members in slot order after IDispatch; a property's get before its put.
#pragma once

#include "controls/progress/ZukProgressCtrl_i.h"
#include "devicecom/typelib/TypeLibrary.h"

// Declares abstract COM interfaces whose vtable layout is the contract between the server and its
// callers. A caller starts at IVardo: its connect and open methods hand out an IVardoConnection,
// its listen methods an IVardoListener, and its search methods an IDeviceList of IDeviceInfo
// objects. The connection then exchanges data sets, instructions and settings objects with the
// device. The extended connection, VE24, wireless and gateway interfaces stand beside
// IVardoConnection and do not derive from it. Each interface derives from IDispatch, directly or
// through IQXPortInstruction, so its own methods follow the seven inherited slots.
struct IDataSet;
struct IMBusDataCollection;
struct IModBusDataCollection;
struct IFieldDataCollection;
struct IIO24CounterDataCollection;
struct ISBusDataCollection;
struct ILONDataCollection;
struct IWorkingTableSet;
struct IMBusInstruction;
struct IModBusInstruction;
struct IModbusTCPInstruction;
struct IFieldInstruction;
struct ICalculatorInstruction;
struct ICalculatorExInstruction;
struct IMsgOnCondInstruction;
struct IMBusSpecialInstruction;
struct ISBusInstruction;
struct ICLBusInstruction;
struct ILONInstruction;
struct IIO24CounterInstruction;
struct INetworkVariables;
struct IGlobalTimerTable;
struct INYXErrorMessageBehaviour;
struct IWeblogdatapoints;
struct INYXRssFeedConfig;
struct INYXTemplates;
struct IGPRS_Config;
struct _IDataEvents;
struct IDeviceInfo;
struct IDeviceList;
// Forward declarations are enough for the interfaces because the signatures only pass pointers to
// them. This one and IVardoListener are needed here, since IVardo names both before they are
// defined. The enums passed by value, such as WorkingTableType, must come complete from the
// included headers.
struct IVardoConnection;
struct IVardoListener;

// The 21 methods take slots 7 to 27, counted from zero after QueryInterface to Invoke in slots 0
// to 6. Inserting or moving a method shifts those behind it, so a caller built against the old
// order would call the wrong function with the wrong arguments.
struct IDeviceInfo : IDispatch {
    // By COM convention a BSTR returned through a pointer belongs to the caller, who frees it with
    // SysFreeString. A BSTR passed by value stays the caller's, so an implementation that keeps it
    // must take its own copy.
    STDMETHOD(get_DefaultIP)(BSTR* pVal) PURE;
    STDMETHOD(put_DefaultIP)(BSTR newVal) PURE;
    // The port travels as a VARIANT, not a fixed integer type. The signature does not say which
    // VARTYPE arrives, so check or convert vt before reading a union member.
    STDMETHOD(get_IPport)(VARIANT* pVal) PURE;
    STDMETHOD(put_IPport)(VARIANT newVal) PURE;
    STDMETHOD(get_MacAddress)(BSTR* pVal) PURE;
    STDMETHOD(put_MacAddress)(BSTR newVal) PURE;
    STDMETHOD(get_DHCP)(VARIANT* pVal) PURE;
    STDMETHOD(put_DHCP)(VARIANT newVal) PURE;
    STDMETHOD(get_DefaultRouter)(BSTR* pVal) PURE;
    STDMETHOD(put_DefaultRouter)(BSTR newVal) PURE;
    STDMETHOD(get_DefaultNetMask)(BSTR* pVal) PURE;
    STDMETHOD(put_DefaultNetMask)(BSTR newVal) PURE;
    STDMETHOD(get_Nameserver)(BSTR* pVal) PURE;
    STDMETHOD(put_Nameserver)(BSTR newVal) PURE;
    STDMETHOD(get_HostName)(BSTR* pVal) PURE;
    STDMETHOD(put_HostName)(BSTR newVal) PURE;
    STDMETHOD(get_Domain)(BSTR* pVal) PURE;
    STDMETHOD(put_Domain)(BSTR newVal) PURE;
    // The three Active properties have no put. A caller can read them, but can set only the
    // Default values and the other read-write properties above.
    STDMETHOD(get_ActiveIP)(BSTR* pVal) PURE;
    STDMETHOD(get_ActiveNetmask)(BSTR* pVal) PURE;
    STDMETHOD(get_ActiveRouter)(BSTR* pVal) PURE;

protected:
    // Protected and not virtual: code outside the class cannot delete through the interface
    // pointer and has to use Release, while implementing classes can still be destroyed. Making it
    // virtual would add a vtable entry that the COM layout does not have.
    ~IDeviceInfo() = default;
};
// The IID stands for this exact layout. Under COM rules a published interface does not change:
// another method, order or signature needs a new interface with its own IID, because existing
// clients would still ask for this one and expect the old slots.
DECLARE_INTERFACE_IID(IDeviceInfo, "92890003-15AF-4E36-8A3E-8379274FCBEC");

// The slots are get_Count 7, GetDeviceAt 8, AddDevice 9 and ResetList 10. A caller walks the list
// by reading the count and then asking for one position at a time.
struct IDeviceList : IDispatch {
    STDMETHOD(get_Count)(VARIANT* pVal) PURE;
    // Hands out an interface pointer, so by COM convention the caller owns one reference and
    // releases it after use. In a loop that means one Release for each entry fetched, apart from
    // the Release of the list itself.
    STDMETHOD(GetDeviceAt)(VARIANT pos, IDeviceInfo** pVal) PURE;
    STDMETHOD(AddDevice)(IDeviceInfo* pDevice, VARIANT* pResult) PURE;
    STDMETHOD(ResetList)(VARIANT* bResult) PURE;

protected:
    ~IDeviceList() = default;
};
DECLARE_INTERFACE_IID(IDeviceList, "65383B88-BED1-49AD-8006-B5016D4FC8F0");

// The connect and open methods differ in the arguments that describe the route but end in the same
// IVardoConnection pointer. Code behind that point can therefore work without knowing which
// transport was chosen.
struct IVardo : IDispatch {
    STDMETHOD(IPConnect)(BSTR IP_address, VARIANT IP_Port, BSTR Pass, IVardoConnection** pVal) PURE;
    // Search and GetDeviceList return the same list type, but only Search takes an address and
    // subnet. An entry from either list has the type that SetDeviceInfo accepts.
    STDMETHOD(Search)(BSTR Address, BSTR Subnet, IDeviceList** pVal) PURE;
    STDMETHOD(GetDeviceList)(IDeviceList** pVal) PURE;
    STDMETHOD(SetDeviceInfo)(IDeviceInfo* pDeviceInfo, BSTR Subnet, VARIANT* bResult) PURE;
    STDMETHOD(ISDNConnect)(BSTR PhoneNumber, BSTR Pass, IVardoConnection** pVal) PURE;
    STDMETHOD(RS232Connect)
    (BSTR PhoneNumber, VARIANT ComPort, VARIANT Baud, BSTR Pass, BSTR ModemInit, IVardoConnection** pVal) PURE;
    STDMETHOD(CompactFlashOpen)(BSTR Path, IVardoConnection** pVal) PURE;
    STDMETHOD(Dial)(BSTR RAS_Phonebook, BSTR RAS_User, BSTR RAS_Pass, BSTR RAS_Domain, VARIANT* pResult) PURE;
    STDMETHOD(HangUp)(VARIANT* pResult) PURE;
    // The listen methods yield a listener instead of a connection. The connection is then fetched
    // from IVardoListener::GetActiveConnection.
    STDMETHOD(ISDNListen)(BSTR MSN, BSTR Protokol, IVardoListener** pVal) PURE;
    STDMETHOD(RS485Connect)(VARIANT ComPort, VARIANT Baud, IVardoConnection** pVal) PURE;
    STDMETHOD(LogFilesOpen)(BSTR Path, IVardoConnection** pVal) PURE;
    STDMETHOD(RS232Listen)(VARIANT Port, VARIANT Baud, IVardoListener** pVal) PURE;
    // Gives the error as text, separate from the HRESULT of the failing call. As a member it hides
    // the Win32 function of the same name inside implementing classes, where the system call has
    // to be written ::GetLastError.
    STDMETHOD(GetLastError)(BSTR* LastError) PURE;
    STDMETHOD(SerialViaTCPConnect)
    (BSTR IP_address, VARIANT IP_Port, BSTR PhoneNumber, BSTR Pass, BSTR protocol, VARIANT ComPort, VARIANT Baud,
     BSTR ModemInit, BSTR PIN, IVardoConnection** pVal) PURE;
    // Units come back as two arrays, one inside a VARIANT and one as a bare SAFEARRAY. The caller
    // clears the first with VariantClear and destroys the second with SafeArrayDestroy; clearing
    // the VARIANT does not free the codes.
    STDMETHOD(GetAllMBusUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) PURE;
    STDMETHOD(GetAllVardoUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) PURE;
    // WorkingTableType is passed by value as an enum, unlike the VARIANT arguments around it, so
    // the compiler checks its type and needs the complete definition here.
    STDMETHOD(GetUnitsForType)(WorkingTableType WTT, VARIANT* saUnits, SAFEARRAY** saUnitCodes) PURE;
    STDMETHOD(UpdateLanguage)() PURE;
    STDMETHOD(GetAllSNVTs)(VARIANT* saSNVTnames, SAFEARRAY** saSNVTcodes) PURE;
    // A property get that takes an argument: the property is called GetSNVTcode and the name is
    // its index. That is why the prefix reads get_Get, while the two lookups after it are plain
    // methods.
    STDMETHOD(get_GetSNVTcode)(BSTR bstrSNVTname, VARIANT* pVal) PURE;
    STDMETHOD(GetSNVTname)(VARIANT vSNVTtype, BSTR* bSNVTname) PURE;
    STDMETHOD(GetSNVTUnit)(VARIANT vSNVTUnitCode, BSTR* bSNVTUnit) PURE;
    STDMETHOD(get_UserName)(BSTR* pVal) PURE;
    STDMETHOD(put_UserName)(BSTR newVal) PURE;
    STDMETHOD(GetUnit)(VARIANT UnitCode, BSTR* Unit) PURE;
    // Here User comes before Pass, and deviceID follows as a further selector. IPConnect has no
    // user argument, so the two argument lists cannot be swapped for one another.
    STDMETHOD(ProxyConnect)
    (BSTR IP_address, VARIANT IP_Port, BSTR User, BSTR Pass, VARIANT deviceID, IVardoConnection** pVal) PURE;
    STDMETHOD(get_DialTimeout)(VARIANT* pVal) PURE;
    STDMETHOD(put_DialTimeout)(VARIANT newVal) PURE;

protected:
    ~IVardo() = default;
};
DECLARE_INTERFACE_IID(IVardo, "22FA8303-41B0-49DC-88CE-13748009CE90");

// Clients bind these methods by slot, starting with Echo in slot 7. Keep the names unique within
// the interface: MSVC places overloads of one virtual function name next to each other in the
// vtable, so an added overload could move slots even when it is declared last.
struct IVardoConnection : IDispatch {
    STDMETHOD(Echo)(BSTR data, BSTR* Echo) PURE;
    STDMETHOD(SetPass)(BSTR passwd, VARIANT* pResult) PURE;
    // A property get with several outputs: four strings and a separate result. Each BSTR is
    // released on its own, and the HRESULT has to be checked before the strings or pResult are
    // used.
    STDMETHOD(get_FirmwareVersion)
    (BSTR* Board, BSTR* Firmware, BSTR* Company, BSTR* SerialNumber, VARIANT* pResult) PURE;
    STDMETHOD(get_WorkingOrder)(BSTR* pVal) PURE;
    // Reading yields an IWorkingTableSet and SetWorkingTable takes the same type, so a table can
    // be read, edited and passed back. The caller releases the set it received, whether or not it
    // is passed back.
    STDMETHOD(ReadWorkingTable)(IWorkingTableSet** pVal) PURE;
    STDMETHOD(SetWorkingTable)(IWorkingTableSet* pWT, VARIANT* pResult) PURE;
    STDMETHOD(ResetWorkingTable)(VARIANT* pResult) PURE;
    STDMETHOD(SaveWorkingTable)(VARIANT* bResult) PURE;
    // Continue is a pointer among by-value inputs, so the call can write to it and the caller can
    // look at it afterwards. Initialise the VARIANT with VariantInit before the first call, as its
    // old content may otherwise be read as garbage.
    STDMETHOD(ReadFlash)
    (VARIANT StartTime, VARIANT FlashType, VARIANT* Continue, IDataSet** pVal, VARIANT* pResult) PURE;
    STDMETHOD(EraseFlash)(VARIANT* bResult) PURE;
    STDMETHOD(ResetToFactorySettings)(VARIANT* bResult) PURE;
    STDMETHOD(get_Time)(VARIANT* pVal) PURE;
    STDMETHOD(put_Time)(VARIANT newVal) PURE;
    // Registers the caller's event sink and returns a cookie, which is what Unadvise takes to end
    // the registration. Keep the cookie with the sink: the sink pointer alone is not enough to
    // unregister.
    STDMETHOD(Advise)(VARIANT ID, _IDataEvents* DataEvent, VARIANT* Cookie) PURE;
    // Has no result argument, so the HRESULT is the only outcome the caller sees. The same holds
    // for the other methods here without an output for success.
    STDMETHOD(Unadvise)(VARIANT Cookie) PURE;
    STDMETHOD(ReadTemperature)(VARIANT channel, VARIANT* pValue) PURE;
    STDMETHOD(ReadAD)(VARIANT channel, VARIANT* pValue) PURE;
    STDMETHOD(ReadAllCounter)(VARIANT* pValues, VARIANT* pUnits, VARIANT* bResult) PURE;
    STDMETHOD(ReadCounterValue)(VARIANT channel, VARIANT* pValue, VARIANT* pUnit, VARIANT* bResult) PURE;
    STDMETHOD(ReadState)(VARIANT channel, VARIANT* pValue) PURE;
    // The instruction says what to read and the answer arrives as a new collection object.
    // ReadModBus, ReadFieldData and ReadSBus follow the same pattern but also take an address next
    // to the instruction.
    STDMETHOD(ReadMBusEN1434_3)(IMBusInstruction* pMBusInstruction, IMBusDataCollection** pMBusDataCollection) PURE;
    STDMETHOD(ReadModBus)(IModBusInstruction* pModBusInstruction, VARIANT vAddress, IModBusDataCollection** pVal) PURE;
    STDMETHOD(SetPort)(VARIANT Port, VARIANT Value, VARIANT* bResult) PURE;
    STDMETHOD(ReadPorts)(VARIANT* pPort0, VARIANT* pPort1, VARIANT* pResult) PURE;
    STDMETHOD(WorkingTableValue)(VARIANT ID, VARIANT* Value) PURE;
    STDMETHOD(Disconnect)(VARIANT* bResult) PURE;
    STDMETHOD(SetEmailSettings)
    (VARIANT language, BSTR Email1, BSTR Email2, BSTR Email3, BSTR Server, BSTR User, BSTR Pass, BSTR From,
     VARIANT StdFormat, VARIANT* pResult) PURE;
    // Takes the arguments of SetEmailSettings in the same order, each as a pointer. It hands out
    // eight strings, from Email1 to From, and each must be freed even if the caller wants only one
    // of them.
    STDMETHOD(GetEmailSettings)
    (VARIANT* language, BSTR* Email1, BSTR* Email2, BSTR* Email3, BSTR* Server, BSTR* User, BSTR* Pass, BSTR* From,
     VARIANT* StdFormat, VARIANT* pResult) PURE;
    STDMETHOD(SetIPSettings)(IDeviceInfo* pDeviceInfo, VARIANT* bResult) PURE;
    STDMETHOD(GetIPSettings)(IDeviceInfo** pDeviceInfo) PURE;
    // The table arrives as one BSTR instead of an IWorkingTableSet. A BSTR carries its length in
    // front of the text, so SysStringLen gives the full size even when the content holds null
    // characters, where wcslen would stop early.
    STDMETHOD(SetWorkingTableBinary)(BSTR WT, VARIANT* pResult) PURE;
    // EN_ROUTE_LINE goes in by value here and comes out through a pointer in GetSubAddress, so the
    // caller needs a real enum variable there, not a VARIANT.
    STDMETHOD(SetSubAddress)(VARIANT Address, VARIANT MyAddress, EN_ROUTE_LINE enRouteLine, VARIANT* pResult) PURE;
    STDMETHOD(GetSubAddress)(VARIANT* Address, VARIANT* MyAddress, EN_ROUTE_LINE* enRouteLine) PURE;
    STDMETHOD(PrepareSF)(VARIANT* pResult) PURE;
    STDMETHOD(Restart)() PURE;
    STDMETHOD(SetCounter)(VARIANT channel, VARIANT Value, VARIANT* pResult) PURE;
    // The first three arguments are inputs although they are pointers; only pResult reports the
    // outcome. GetCounterFactors has the same four types, so the compiler will not notice if the
    // two methods are confused.
    STDMETHOD(SetCounterFactors)(VARIANT* dblArrayFactors, VARIANT* saUnits, VARIANT* bTariff, VARIANT* pResult) PURE;
    STDMETHOD(GetCounterFactors)(VARIANT* dblArrayFactors, VARIANT* strUnits, VARIANT* bTariff, VARIANT* pResult) PURE;
    STDMETHOD(Set_MSN_PIN_ID)(VARIANT lBaud, BSTR MSN_PIN_ID, VARIANT* pResult) PURE;
    // Has one output more than its setter: lSM_Type can be read but Set_MSN_PIN_ID offers no
    // argument to write it.
    STDMETHOD(Get_MSN_PIN_ID)(VARIANT* lBaud, BSTR* MSN_PIN_ID, VARIANT* lSM_Type, VARIANT* pResult) PURE;
    STDMETHOD(GetAllMBusUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) PURE;
    STDMETHOD(GetAllVardoUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) PURE;
    STDMETHOD(SetWorkingTableNames)(VARIANT* WorkingTableNames, VARIANT* bResult) PURE;
    STDMETHOD(GetWorkingTableNames)(VARIANT* pWorkingTableNames) PURE;
    STDMETHOD(SetTempatureOffsets)(VARIANT* dblArrayFactors, VARIANT* pResult) PURE;
    STDMETHOD(GetTemperatureOffsets)(VARIANT* dblArrayFactors) PURE;
    STDMETHOD(SetADSettings)(VARIANT* enTypUC, VARIANT* Units, VARIANT* bResult) PURE;
    STDMETHOD(GetADSettings)(VARIANT* enTypUC, VARIANT* Units) PURE;
    STDMETHOD(GetUnit)(VARIANT UnitCode, BSTR* Unit) PURE;
    STDMETHOD(SetADConversions)(VARIANT* dblOffsets, VARIANT* dblSlopes, VARIANT* bResult) PURE;
    STDMETHOD(GetADConversions)(VARIANT* dblOffsets, VARIANT* dblSlopes) PURE;
    STDMETHOD(TestCalculator)(ICalculatorInstruction* pCalcInstruction, VARIANT* fResult) PURE;
    STDMETHOD(Connected)(VARIANT* bResult) PURE;
    STDMETHOD(ReadCounter)(VARIANT channel, VARIANT* pValue) PURE;
    STDMETHOD(GetTimeCorrection)(VARIANT* LastTimeCorrection, VARIANT* LastTimeSet, VARIANT* SecondsPerDay) PURE;
    STDMETHOD(SetRouter)
    (VARIANT UDP_SLAVE, VARIANT UDP_Port, VARIANT QV_BusSlave, VARIANT QV_Speed, VARIANT QV_Parity,
     VARIANT TCP_ReadWriteVif, VARIANT QV_ReadWriteVif, VARIANT* bResult) PURE;
    STDMETHOD(GetRouter)
    (VARIANT* UDP_SLAVE, VARIANT* UDP_Port, VARIANT* QV_BusSlave, VARIANT* QV_Speed, VARIANT* QV_Parity,
     VARIANT* TCP_ReadWriteVif, VARIANT* QV_ReadWriteVif, VARIANT* bResult) PURE;
    STDMETHOD(StartVirtualCom)
    (VARIANT Port, VARIANT Baud, VARIANT Parity, VARIANT SevenBit, VARIANT interCharTimeout, BSTR pVirtCOMport,
     VARIANT* bResult) PURE;
    STDMETHOD(Debug)
    (BSTR Method, VARIANT Param1, VARIANT Param2, VARIANT Param3, BSTR TargetFile, VARIANT* bResult) PURE;
    STDMETHOD(get_StartDelay)(VARIANT* pVal) PURE;
    STDMETHOD(put_StartDelay)(VARIANT newVal) PURE;
    STDMETHOD(SetTimeServer)
    (VARIANT bAutoTimeCorrection, VARIANT bUseSNTP, VARIANT uiSummertimerType, VARIANT* TimeServers,
     VARIANT* ServerProtokolls, VARIANT TimeZone, VARIANT DisplayTimeZone, VARIANT* bResult) PURE;
    // The last two arguments run DisplayTimeZone, TimeZone, while SetTimeServer takes TimeZone,
    // DisplayTimeZone. Values read here must be passed back by name, not by position. With zones 1
    // and 2 read in this order, the setter has to receive 2 and then 1.
    STDMETHOD(GetTimeServer)
    (VARIANT* bAutoTimeCorrection, VARIANT* bUseSNTP, VARIANT* uiSummertimerType, VARIANT* TimeServers,
     VARIANT* ServerProtokolls, VARIANT* DisplayTimeZone, VARIANT* TimeZone) PURE;
    // Write-only property, and one of the few inputs typed as a plain LONG. A caller passes the
    // number itself and does not wrap it in a VARIANT.
    STDMETHOD(put_DebugMsg)(LONG newVal) PURE;
    // Takes the arguments of ReadFlash but returns the data as a raw SAFEARRAY instead of an
    // IDataSet. The caller therefore ends with SafeArrayDestroy, not Release.
    STDMETHOD(ReadFlashRemote)
    (VARIANT StartTime, VARIANT FlashType, VARIANT* Continue, SAFEARRAY** pData, VARIANT* pResult) PURE;
    STDMETHOD(SetGuestPass)(BSTR passwd, VARIANT* pResult) PURE;
    STDMETHOD(SetPhoneNumbers)
    (BSTR No1, BSTR Name1, BSTR No2, BSTR Name2, BSTR No3, BSTR Name3, BSTR SMS_GateWay, BSTR Protocoll,
     VARIANT* bResult) PURE;
    STDMETHOD(SetIPMessgeTargets)
    (BSTR IP1, VARIANT Port1, BSTR Name1, BSTR IP2, VARIANT Port2, BSTR Name2, BSTR IP3, VARIANT Port3, BSTR Name3,
     VARIANT* bResult) PURE;
    STDMETHOD(GetPhoneNumbers)
    (BSTR* No1, BSTR* Name1, BSTR* No2, BSTR* Name2, BSTR* No3, BSTR* Name3, BSTR* SMS_GateWay, BSTR* Protocoll,
     VARIANT* bResult) PURE;
    STDMETHOD(GetIPMessgeTargets)
    (BSTR* IP1, VARIANT* Port1, BSTR* Name1, BSTR* IP2, VARIANT* Port2, BSTR* Name2, BSTR* IP3, VARIANT* Port3,
     BSTR* Name3, VARIANT* bResult) PURE;
    STDMETHOD(ReadPortConfig)
    (VARIANT* pPort4, VARIANT* pPort5, VARIANT* pPort6, VARIANT* pPort7, VARIANT* pResult) PURE;
    STDMETHOD(SetPortConfig)(VARIANT Port4, VARIANT Port5, VARIANT Port6, VARIANT Port7, VARIANT* pResult) PURE;
    // Takes a progress control that the upload can report to. The caller keeps its own reference
    // to it, and an implementation that holds the pointer beyond the call must AddRef it.
    STDMETHOD(UploadNewFirmware)(BSTR PathToFirmware, IZukProgressCtrl* pZukProgressCtrl, VARIANT* bResult) PURE;
    STDMETHOD(get_DataBlockSize)(VARIANT* pVal) PURE;
    STDMETHOD(put_DataBlockSize)(VARIANT newVal) PURE;
    STDMETHOD(get_DataLogFile)(BSTR* pVal) PURE;
    STDMETHOD(put_DataLogFile)(BSTR newVal) PURE;
    STDMETHOD(TestSNTPServer)(BSTR Server, BSTR Protokoll, VARIANT* Time) PURE;
    // Bounded by a start and an end time, so it has no Continue argument. ReadFlash and
    // ReadFlashToEnd take only a start time and use Continue for their state.
    STDMETHOD(ReadFlashRange)(VARIANT StartTime, VARIANT EndTime, VARIANT FlashType, IDataSet** pVal) PURE;
    STDMETHOD(ReadFieldData)
    (IFieldInstruction* pFieldInstruction, VARIANT vAddress, IFieldDataCollection** pFieldDataCollection) PURE;
    STDMETHOD(ReadNetworkVariables)(INetworkVariables** pNetworkVars) PURE;
    // Names and priorities are separate arrays, one in a VARIANT and one as a SAFEARRAY. The
    // setter borrows the priorities through a single pointer, while the matching getter fills in a
    // pointer to an array that the caller must then destroy.
    STDMETHOD(SetWorkingTableNamesWithPriorities)
    (VARIANT* WorkingTableNames, SAFEARRAY* Priorities, VARIANT* bResult) PURE;
    STDMETHOD(GetWorkingTableNamesWithPriorities)
    (VARIANT* WorkingTableNames, SAFEARRAY** Priorities, VARIANT* bResult) PURE;
    STDMETHOD(SetTimeServer2)() PURE;
    STDMETHOD(GetTimeServer2)() PURE;
    STDMETHOD(SetSystemTime_DontCalcDrift)() PURE;
    STDMETHOD(SetTimeDrift)(VARIANT fTimeDrift) PURE;
    STDMETHOD(SetStatusOut)
    (VARIANT WhichMsg1, VARIANT Duration1, VARIANT WhichMsg2, VARIANT Duration2, VARIANT* bResult) PURE;
    STDMETHOD(GetStatusOut)
    (VARIANT* WhichMsg1, VARIANT* Duration1, VARIANT* WhichMsg2, VARIANT* Duration2, VARIANT* bResult) PURE;
    STDMETHOD(GetGSMStrength)(VARIANT* pStrength) PURE;
    // If the two switches are sent as VT_BOOL, true is VARIANT_TRUE, which is -1 and not 1.
    // Building them as VT_BOOL with the value 1 can fail a comparison against VARIANT_TRUE.
    STDMETHOD(PutFile)(BSTR FilePath, BSTR newFileName, VARIANT bCompress, VARIANT bWriteFat, VARIANT* bResult) PURE;
    STDMETHOD(GetDirectory)(SAFEARRAY** Filelist, SAFEARRAY** FileSizes, VARIANT* iFreeSpace, VARIANT* bResult) PURE;
    STDMETHOD(GetFile)(BSTR FilePath, BSTR FileName, VARIANT* bResult) PURE;
    // The Windows headers define DeleteFile as a macro for DeleteFileA or DeleteFileW, so the C++
    // name of this member can follow the character set of the including source. The slot stays the
    // same, but an overriding class must see the same macro or its method will not match.
    STDMETHOD(DeleteFile)(BSTR FileName, VARIANT bWriteFat, VARIANT* bResult) PURE;
    STDMETHOD(SetNetworkTableValue)(VARIANT ID, VARIANT Value, VARIANT* Result) PURE;
    STDMETHOD(get_TimeZone)(VARIANT* pVal) PURE;
    STDMETHOD(put_TimeZone)(VARIANT newVal) PURE;
    STDMETHOD(ReadAllAdChannels)(SAFEARRAY** saValues) PURE;
    // bResult is a BSTR here, not the VARIANT that the name stands for elsewhere, so the caller
    // frees it as a string. TestMBusSpecialX takes the same instruction and returns a data
    // collection instead.
    STDMETHOD(TestMBusSpecial)(IMBusSpecialInstruction* pMBusSpecialInstruction, BSTR* bResult) PURE;
    // Declared with unsigned bytes; the elements are 32-bit integers on both sides.
    STDMETHOD(ReadAllStates)(SAFEARRAY** AllStates) PURE;
    STDMETHOD(SetPortsInitialState)(SAFEARRAY* initialStates, VARIANT* bResult) PURE;
    STDMETHOD(GetPortsInitialState)(SAFEARRAY** initialStates) PURE;
    STDMETHOD(SetValue)(VARIANT ID, VARIANT Value, VARIANT* bResult) PURE;
    STDMETHOD(SendTestMessage)
    (IMsgOnCondInstruction* MsgCondition, BSTR NameTestMsg, VARIANT Address, VARIANT IdOfInstruction,
     VARIANT* bResult) PURE;
    STDMETHOD(SetGlobalTimerTable)(IGlobalTimerTable* TimerTable, VARIANT* bResult) PURE;
    STDMETHOD(GetGlobalTimerTable)(IGlobalTimerTable** TimerTable) PURE;
    STDMETHOD(SetErrorMessageBehaviour)(INYXErrorMessageBehaviour* ems, VARIANT* bResult) PURE;
    STDMETHOD(GetErrorMessageBehaviour)(INYXErrorMessageBehaviour** ems) PURE;
    STDMETHOD(SetGlobalTimerDays)(SAFEARRAY* saTimerDays, SAFEARRAY* saTimerTable, VARIANT* bResult) PURE;
    STDMETHOD(GetGlobalTimerDays)(SAFEARRAY** saTimerDays, SAFEARRAY** saTimerTable, VARIANT* bResult) PURE;
    STDMETHOD(TestMBusSpecialX)
    (IMBusSpecialInstruction* pMBusSpecialInstruction, IMBusDataCollection** pMBusDataCollection) PURE;
    STDMETHOD(ReadSBus)
    (ISBusInstruction* pSBusInstruction, VARIANT vAddress, ISBusDataCollection** pSBusDataCollection) PURE;
    STDMETHOD(GetWorkingtableSizeAndVersion)(VARIANT* varSize, VARIANT* varVersion, VARIANT* bResult) PURE;
    STDMETHOD(ReloadWorkingTableFromFlash)(VARIANT* bSuccess) PURE;
    STDMETHOD(ReadCFraw)(VARIANT blockNo, SAFEARRAY** saRawData, VARIANT* bResult) PURE;
    STDMETHOD(GetReceivedNeuronID)(BSTR* NeuronID) PURE;
    STDMETHOD(TestLONInstruction)(ILONInstruction* pLONInstruction, ILONDataCollection** ppLONDataCollection) PURE;
    STDMETHOD(get_RightOfAccess)(EN_ACCESS_RIGHT* pVal) PURE;
    STDMETHOD(StartMBusScan)(VARIANT* bSuccess) PURE;
    STDMETHOD(get_AutoMBusScan)(VARIANT* pVal) PURE;
    STDMETHOD(put_AutoMBusScan)(VARIANT newVal) PURE;
    STDMETHOD(SetObisKzList)(VARIANT vObisKzList, VARIANT* bResult) PURE;
    STDMETHOD(GetObisKzList)(VARIANT* lObisKzList) PURE;
    // Unlike the other bus reads this one returns no collection, only a result code in a VARIANT.
    STDMETHOD(ReadCLBus)(ICLBusInstruction* pCLBusInstruction, VARIANT vAddress, VARIANT* ResultCode) PURE;
    STDMETHOD(SetAverageBehaviour)(VARIANT bAverage, VARIANT* bResult) PURE;
    STDMETHOD(GetAverageBehaviour)(VARIANT* varAverage) PURE;
    // Values and names are two arrays that belong together by index, so both need the same bounds
    // and order. The single pointers leave ownership with the caller; GetGlobalVars uses double
    // pointers and leaves two arrays for the caller to destroy.
    STDMETHOD(SetGlobalVars)(SAFEARRAY* dVars, SAFEARRAY* theNames, VARIANT* bResult) PURE;
    STDMETHOD(GetGlobalVars)(SAFEARRAY** dVars, SAFEARRAY** theNames, VARIANT* bResult) PURE;
    STDMETHOD(ReadFlashToEnd)
    (VARIANT StartTime, VARIANT FlashType, VARIANT Debug, VARIANT* Continue, IDataSet** pDataSet) PURE;
    STDMETHOD(TestExCalculator)(ICalculatorExInstruction* pCalcInstruction, VARIANT* fResult) PURE;
    STDMETHOD(get_FirmVer)(VARIANT* pVal) PURE;
    STDMETHOD(put_FirmVer)(VARIANT newVal) PURE;
    STDMETHOD(SetWebUser)(BSTR UserName, BSTR Password, VARIANT Access, VARIANT* bResult) PURE;
    STDMETHOD(GetWebUser)(BSTR* UserName, BSTR* Password, VARIANT* Access, VARIANT* bResult) PURE;
    STDMETHOD(SetWebLogDataPoints)(IWeblogdatapoints* WeblogDataPoints, VARIANT* bResult) PURE;
    STDMETHOD(GetWebLogDataPoints)(IWeblogdatapoints** WeblogDataPoints) PURE;
    STDMETHOD(ReadCurrentPower)(VARIANT channel, VARIANT* Value) PURE;
    STDMETHOD(WriteRssFeedConfig)(VARIANT vPos, INYXRssFeedConfig* RssFeedConfig, VARIANT* bResult) PURE;
    STDMETHOD(ReadRssFeedConfig)(VARIANT vPos, INYXRssFeedConfig** RssFeedConfig, VARIANT* bResult) PURE;
    STDMETHOD(GetLonFWVersion)(BSTR* pValue) PURE;
    STDMETHOD(SetFieldComWait)(VARIANT Field1Wait10ms, VARIANT Field2Wait10ms) PURE;
    STDMETHOD(GetFieldComWait)(VARIANT* Field1Wait10ms, VARIANT* Field2Wait10ms) PURE;
    STDMETHOD(GetTemplates)(INYXTemplates** pTemplates) PURE;
    STDMETHOD(SetTemplates)(INYXTemplates* pTemplates) PURE;
    STDMETHOD(ReadWRCNetworkVariables)(INetworkVariables** pNetworkVars) PURE;
    // Returns five VARIANT values and a message text in one call and has no result argument. Check
    // the HRESULT first, then clear the VARIANTs and free LastMsg.
    STDMETHOD(GetErrorCounts)
    (VARIANT* vPendigErrors, VARIANT* vPendigBusErrors, VARIANT* vErrorsSent, VARIANT* vTimeLastMessage,
     VARIANT* vErrorsSince, BSTR* LastMsg) PURE;
    STDMETHOD(SetMBusSearchOps)(VARIANT Retries, VARIANT WaitTime, VARIANT* bSuccess) PURE;
    STDMETHOD(GetMBusSearchOps)(VARIANT* Retries, VARIANT* WatitTime, VARIANT* bSuccess) PURE;
    STDMETHOD(GetGSMNetworkState)(EN_GSMSTATE* GsmState) PURE;
    STDMETHOD(StopVirtualCom)(VARIANT* bResult) PURE;
    STDMETHOD(SetTCPport)(VARIANT Port) PURE;
    // Written without the underscore of the property gets. Take it as an ordinary method beside
    // SetTCPport; a wrapper that looks for the get_ prefix will not find it.
    STDMETHOD(getTCPport)(VARIANT* Port) PURE;
    STDMETHOD(get_VirtualComRunning)(VARIANT* pVal) PURE;
    STDMETHOD(get_TimeValid)(VARIANT* pVal) PURE;
    STDMETHOD(ReadModBusTCP)
    (IModbusTCPInstruction* pModbusTCPInst, VARIANT varAddress, IModBusDataCollection** pVal) PURE;
    // Has the argument list of DeleteFile under a name the Windows headers do not redefine, so its
    // C++ name is the same in ANSI and Unicode builds.
    STDMETHOD(nyxDeleteMyFile)(BSTR FileName, VARIANT bWriteFat, VARIANT* bResult) PURE;
    STDMETHOD(DbgOnOff)(VARIANT bOnOff) PURE;
    STDMETHOD(GetDbgMsges)(BSTR* msgs) PURE;
    STDMETHOD(ResetSRam)(VARIANT* vRes) PURE;
    STDMETHOD(GetRssReadTime)(VARIANT vPos, VARIANT* vDateTime) PURE;
    STDMETHOD(CancelDownload)(VARIANT* bResult) PURE;
    STDMETHOD(GetGPRS_Config)(IGPRS_Config** pGPRS_Config) PURE;
    STDMETHOD(SetGPRS_Config)(IGPRS_Config* pGPRS_Config) PURE;
    STDMETHOD(GetWhiteAndBlackList)(BSTR* pWhiteAndBlackList) PURE;
    STDMETHOD(SetWhiteAndBlackList)(BSTR pWhiteAndBlackList, VARIANT* bResult) PURE;
    STDMETHOD(EraseMicroSD)(VARIANT* bResult) PURE;

protected:
    ~IVardoConnection() = default;
};
DECLARE_INTERFACE_IID(IVardoConnection, "15E2F9C4-6F8B-4287-A3B9-1FE871E490EC");

// Derives from IDispatch, not from IVardoConnection, so a connection pointer cannot be cast to it.
// An object offering both has to return this one from QueryInterface, and the caller releases that
// pointer separately.
struct IVardoConnectionEx : IDispatch {
    STDMETHOD(RunOfflineMode)() PURE;

protected:
    ~IVardoConnectionEx() = default;
};
DECLARE_INTERFACE_IID(IVardoConnectionEx, "91F50B99-D368-455A-B5A8-7C1078F60541");

// Has its own slot numbering from 7 on, independent of IVardoConnection. No method declared here
// returns this interface, so it is reached by asking an object for its IID.
struct IIO24Connection : IDispatch {
    STDMETHOD(ReadVE24Counters)
    (IIO24CounterInstruction* VE24Instruction, IIO24CounterDataCollection** pVE24CounterCollection) PURE;
    STDMETHOD(SetVE24Counter)(VARIANT channel, VARIANT Value, VARIANT* bResult) PURE;
    // Both arrays travel by pointer, in the same types as in ReadVE24CounterFactors. In this
    // direction the caller fills them beforehand and only bResult is the answer.
    STDMETHOD(SetVE24CounterFactors)(VARIANT* dblArrayFactors, VARIANT* saUnits, VARIANT* bResult) PURE;
    STDMETHOD(ReadVE24CounterFactors)(VARIANT* dblArrayFactors, VARIANT* saUnits, VARIANT* bResult) PURE;
    STDMETHOD(SetVE24CountersToZero)(VARIANT* bResult) PURE;
    STDMETHOD(SetVE24Voltage)
    (VARIANT VoltageCurrent, VARIANT channel, VARIANT Value, VARIANT DontUseCalib, VARIANT* bResult) PURE;
    STDMETHOD(SetVE24DACalibration)(VARIANT* saCalls, VARIANT* bResult) PURE;
    // The spelling differs from SetVE24DACalibration. Late-bound callers look a method up by its
    // name, so a renamed declaration no longer matches what they ask for.
    STDMETHOD(GetVE24DACallibration)(VARIANT* saCalls) PURE;
    STDMETHOD(SetVE24Relay)(VARIANT channel, VARIANT Value, VARIANT* bResult) PURE;
    STDMETHOD(get_VE24FirmwareRevision)(BSTR* pVal) PURE;
    STDMETHOD(SendVE24Firmware)(BSTR PathToFirmware, IZukProgressCtrl* pZukProgressCtrl, VARIANT* bResult) PURE;
    STDMETHOD(ReadVE24States)(VARIANT* saStates, VARIANT* bResult) PURE;
    // Delivers the states in one VARIANT without a result argument, where ReadVE24States adds
    // bResult. After this call only the HRESULT tells whether vStates holds anything usable.
    STDMETHOD(ReadVE24StatesAsInt)(VARIANT* vStates) PURE;

protected:
    ~IIO24Connection() = default;
};
DECLARE_INTERFACE_IID(IIO24Connection, "213D9C13-5FE5-4318-9EA9-606B2F9FD76F");

// A table row is five values at one position, and the getter and setter list them in the same
// order. They are all VARIANTs, so two swapped arguments compile without a warning.
struct INYXWirelessConfigData : IDispatch {
    STDMETHOD(GetValueAt)
    (VARIANT varPos, VARIANT* varComPort, VARIANT* varProtocol, VARIANT* varStatus, VARIANT* varBaudrate,
     VARIANT* varDataformat) PURE;
    STDMETHOD(SetValueAt)
    (VARIANT varPos, VARIANT varComPort, VARIANT varProtocol, VARIANT varStatus, VARIANT varBaudrate,
     VARIANT varDataformat) PURE;

protected:
    ~INYXWirelessConfigData() = default;
};
DECLARE_INTERFACE_IID(INYXWirelessConfigData, "8BDB9914-1E56-42A5-810D-084AC684824C");

// Read-only view of an entry. It starts with protocol and then ID, whereas the known-device entry
// starts with ID and has put methods between, so the two layouts do not match and a pointer to one
// must never be cast to the other.
struct INYXWirelessUnknownDeviceEntry : IDispatch {
    STDMETHOD(get_protocol)(VARIANT* pVal) PURE;
    STDMETHOD(get_ID)(VARIANT* pVal) PURE;
    STDMETHOD(get_Address)(BSTR* pVal) PURE;
    STDMETHOD(get_Status)(VARIANT* pVal) PURE;
    STDMETHOD(get_SendCycle)(VARIANT* pVal) PURE;
    STDMETHOD(get_LastReceivedTime)(VARIANT* pVal) PURE;
    STDMETHOD(get_DeviceType)(VARIANT* pVal) PURE;
    STDMETHOD(get_EntryName)(BSTR* pVal) PURE;

protected:
    ~INYXWirelessUnknownDeviceEntry() = default;
};
DECLARE_INTERFACE_IID(INYXWirelessUnknownDeviceEntry, "25C12A84-C5E1-4995-80E1-FCC692093A93");

struct INYXWirelessKnownDeviceEntry : IDispatch {
    STDMETHOD(get_ID)(VARIANT* pVal) PURE;
    STDMETHOD(put_ID)(VARIANT newVal) PURE;
    STDMETHOD(get_protocol)(VARIANT* pVal) PURE;
    STDMETHOD(put_protocol)(VARIANT newVal) PURE;
    STDMETHOD(get_DeviceType)(VARIANT* pVal) PURE;
    STDMETHOD(put_DeviceType)(VARIANT newVal) PURE;
    STDMETHOD(get_Address)(BSTR* pVal) PURE;
    STDMETHOD(put_Address)(BSTR newVal) PURE;
    STDMETHOD(get_EncryptionKey)(BSTR* pVal) PURE;
    STDMETHOD(put_EncryptionKey)(BSTR newVal) PURE;
    STDMETHOD(get_SaveCycle)(VARIANT* pVal) PURE;
    STDMETHOD(put_SaveCycle)(VARIANT newVal) PURE;
    STDMETHOD(get_LastSavedTime)(VARIANT* pVal) PURE;
    STDMETHOD(put_LastSavedTime)(VARIANT newVal) PURE;
    STDMETHOD(get_Status)(VARIANT* pVal) PURE;
    STDMETHOD(put_Status)(VARIANT newVal) PURE;
    STDMETHOD(get_LastReceivedTime)(VARIANT* pVal) PURE;
    STDMETHOD(put_LastReceivedTime)(VARIANT newVal) PURE;
    STDMETHOD(get_SendCycle)(VARIANT* pVal) PURE;
    STDMETHOD(put_SendCycle)(VARIANT newVal) PURE;
    STDMETHOD(get_FlashID)(VARIANT* pVal) PURE;
    STDMETHOD(put_FlashID)(VARIANT newVal) PURE;
    STDMETHOD(get_EntryName)(BSTR* pVal) PURE;
    STDMETHOD(put_EntryName)(BSTR newVal) PURE;
    STDMETHOD(get_MeasureCycle)(VARIANT* pVal) PURE;
    STDMETHOD(put_MeasureCycle)(VARIANT newVal) PURE;
    STDMETHOD(get_LastMeasureTime)(VARIANT* pVal) PURE;
    STDMETHOD(put_LastMeasureTime)(VARIANT newVal) PURE;
    STDMETHOD(get_EventID)(VARIANT* pVal) PURE;
    STDMETHOD(put_EventID)(VARIANT newVal) PURE;
    // The indexed values break the get-put pairing above: both getters come first, then both
    // setters. The slots follow this order, so the methods must not be regrouped.
    STDMETHOD(GetFactorAt)(VARIANT pos, VARIANT* pVal) PURE;
    STDMETHOD(GetOffsetAt)(VARIANT pos, VARIANT* pVal) PURE;
    STDMETHOD(PutFactorAt)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(PutOffsetAt)(VARIANT pos, VARIANT newVal) PURE;

protected:
    ~INYXWirelessKnownDeviceEntry() = default;
};
DECLARE_INTERFACE_IID(INYXWirelessKnownDeviceEntry, "767575CE-7808-4C1C-B9C1-597CC2DE20E6");

// Entries are addressed in three ways: by position in GetEntry, by flash ID in GetEntryByFlashID
// and by varID in DeleteEntry. These are different keys that share the VARIANT type, so the
// compiler cannot tell a position from an ID.
struct INYXWirelessKnownDeviceSet : IDispatch {
    STDMETHOD(GetEntry)(VARIANT pos, INYXWirelessKnownDeviceEntry** pEntry) PURE;
    STDMETHOD(CheckForValue)(VARIANT value, VARIANT* bResult) PURE;
    STDMETHOD(AddEntry)(INYXWirelessKnownDeviceEntry* pEntry) PURE;
    STDMETHOD(UpdateEntry)(INYXWirelessKnownDeviceEntry* pEntry) PURE;
    STDMETHOD(DeleteEntry)(VARIANT varID) PURE;
    STDMETHOD(GetEntryByFlashID)(VARIANT flashID, INYXWirelessKnownDeviceEntry** pEntry) PURE;

protected:
    ~INYXWirelessKnownDeviceSet() = default;
};
DECLARE_INTERFACE_IID(INYXWirelessKnownDeviceSet, "8EED8EAB-9BE5-4EB0-8DF1-0B0990FA87DF");

// The known-device table moves as a whole: ReadKnownDeviceTable hands out a set, the caller works
// on its entries, and SendKnownDeviceTable takes a set back. Unknown devices are fetched one entry
// at a time by position.
struct INYXWirelessReceiver : IDispatch {
    STDMETHOD(GetWirelessConfigTable)(INYXWirelessConfigData** ppWirelessConfigData) PURE;
    STDMETHOD(SetWirelessConfigTable)(INYXWirelessConfigData* pWirelessConfigData) PURE;
    STDMETHOD(GetUnknownTableEntry)(VARIANT varPos, INYXWirelessUnknownDeviceEntry** ppEntry) PURE;
    STDMETHOD(ReadKnownDeviceTable)(INYXWirelessKnownDeviceSet** ppKnownDeviceSet) PURE;
    STDMETHOD(SendKnownDeviceTable)(INYXWirelessKnownDeviceSet* pKnownDeviceSet) PURE;
    STDMETHOD(ResetKnownDeviceTable)() PURE;

protected:
    ~INYXWirelessReceiver() = default;
};
DECLARE_INTERFACE_IID(INYXWirelessReceiver, "3C4534DD-C786-46B9-A01E-F46031F79F4D");

struct INYXEnOceanDataCollection : IDispatch {
    STDMETHOD(get_Value)(VARIANT* pVal) PURE;
    STDMETHOD(put_Value)(VARIANT newVal) PURE;
    STDMETHOD(get_OrgByte)(VARIANT* pVal) PURE;
    STDMETHOD(put_OrgByte)(VARIANT newVal) PURE;
    STDMETHOD(get_ChkSum)(VARIANT* pVal) PURE;
    STDMETHOD(put_ChkSum)(VARIANT newVal) PURE;
    // Indexed access goes with GetDataCount, which limits how far a caller should step. The
    // signature does not fix whether positions start at 0 or 1.
    STDMETHOD(GetValueAt)(VARIANT pos, VARIANT* pVal) PURE;
    STDMETHOD(GetDataCount)(VARIANT* pVal) PURE;
    STDMETHOD(GetRawValueAt)(VARIANT pos, VARIANT* pVal) PURE;

protected:
    ~INYXEnOceanDataCollection() = default;
};
DECLARE_INTERFACE_IID(INYXEnOceanDataCollection, "EE7A8FAB-9C6C-4614-8DAC-6A11CC54FB9E");

struct INYXWirelessMbusDataCollection : IDispatch {
    STDMETHOD(get_varLength)(VARIANT* pVal) PURE;
    STDMETHOD(get_varCField)(VARIANT* pVal) PURE;
    STDMETHOD(get_varAdress)(VARIANT* pVal) PURE;
    STDMETHOD(get_varUserData)(VARIANT* pVal) PURE;
    // One call returns a value with its unit as text and as a code, its type as text and a result.
    // Two of the outputs are BSTRs, so a loop over positions must free both before it reuses the
    // variables.
    STDMETHOD(GetDataAt)
    (VARIANT pos, VARIANT* Value, BSTR* Unit, VARIANT* varUnit, BSTR* TypeOf, VARIANT* Result) PURE;

protected:
    ~INYXWirelessMbusDataCollection() = default;
};
DECLARE_INTERFACE_IID(INYXWirelessMbusDataCollection, "6F3577AA-A6B8-45EC-8250-F209C488CEB1");

struct IWTXDeviceCol : IDispatch {
    STDMETHOD(get_DeviceCount)(VARIANT* pVal) PURE;
    STDMETHOD(put_DeviceCount)(VARIANT newVal) PURE;
    STDMETHOD(AddDevice)
    (VARIANT Baud, VARIANT SecPrim, VARIANT Port, VARIANT Page, BSTR aVendor, VARIANT aVersion, VARIANT aMedium,
     BSTR aID, VARIANT* vID, VARIANT* bResult) PURE;
    // pos and vID lead the list here, while AddDevice has vID behind aID. vID is a pointer in
    // both, so the call can write to it and the argument cannot be a temporary value.
    STDMETHOD(SetDeviceAt)
    (VARIANT pos, VARIANT* vID, VARIANT Baud, VARIANT SecPrim, VARIANT Port, VARIANT Page, BSTR aVendor,
     VARIANT aVersion, VARIANT aMedium, BSTR aID, VARIANT* bResult) PURE;
    STDMETHOD(RemoveDeviceAt)(VARIANT pos, VARIANT vID, VARIANT* bResult) PURE;
    // Even pos is a pointer, unlike in SetDeviceAt and RemoveDeviceAt. The caller must put the
    // wanted position into a VARIANT of its own and pass its address, and should not count on it
    // being unchanged afterwards.
    STDMETHOD(GetDeviceAt)
    (VARIANT* pos, VARIANT* vID, VARIANT* Baud, VARIANT* SecPrim, VARIANT* Port, VARIANT* Page, BSTR* aVendor,
     VARIANT* aVersion, VARIANT* aMedium, BSTR* aID, VARIANT* bResult) PURE;
    STDMETHOD(packIDs)() PURE;

protected:
    ~IWTXDeviceCol() = default;
};
DECLARE_INTERFACE_IID(IWTXDeviceCol, "6D8567F4-3C86-483D-9ADB-526139773EE7");

struct IWTXgateway : IDispatch {
    STDMETHOD(GetBufferSize)(VARIANT* vBufSize, VARIANT* bResult) PURE;
    STDMETHOD(CloseZAV)(VARIANT* vResult) PURE;
    // The output stands first, ahead of Offset and BufSize, against the usual order here. Offset
    // and size allow a buffer to be fetched in pieces after GetBufferSize; each piece is a new
    // BSTR to free.
    STDMETHOD(GetBufferData)(BSTR* bstrData, VARIANT Offset, VARIANT BufSize, VARIANT* bResult) PURE;
    STDMETHOD(ReadDeviceCollection)(IWTXDeviceCol** pDevCol) PURE;
    STDMETHOD(WriteDeviceCollection)(IWTXDeviceCol* DevCol) PURE;
    STDMETHOD(StartZAVScan)(VARIANT* bSuccess) PURE;
    STDMETHOD(SetZAVProps)(VARIANT AutoZAVScan, VARIANT Cycle, VARIANT* bResult) PURE;
    STDMETHOD(GetZAVProps)(VARIANT* AutoZAVScan, VARIANT* Cycle, VARIANT* bResult) PURE;
    STDMETHOD(ConvertWorkingTable)(VARIANT* bResult) PURE;
    STDMETHOD(GetZAVDataState)(VARIANT* DataState, VARIANT* bResult) PURE;
    STDMETHOD(UpdateZAVData)(VARIANT* varResult) PURE;
    STDMETHOD(LogTransfer)(BSTR bstrLogFileName) PURE;

protected:
    ~IWTXgateway() = default;
};
DECLARE_INTERFACE_IID(IWTXgateway, "BF4BEF3C-F126-44F4-81C6-A721920BA5B3");

// Has only gets, so a sink can read an alarm but not alter it through this interface. For Type and
// Severity, read lVal and cast it to the enum.
struct IVardoAlarm : IDispatch {
    STDMETHOD(get_Name)(BSTR* pVal) PURE;
    STDMETHOD(get_ID)(BSTR* pVal) PURE;
    STDMETHOD(get_Device)(BSTR* pVal) PURE;
    STDMETHOD(get_Type)(VARIANT* pVal) PURE;     // VT_I4, an EN_EVENT_TYPE
    STDMETHOD(get_Severity)(VARIANT* pVal) PURE; // VT_I4, an EN_SEVERITY_LEVEL
    STDMETHOD(get_MessageTime)(VARIANT* pVal) PURE;
    STDMETHOD(get_TransmissionTime)(VARIANT* pVal) PURE;
    STDMETHOD(get_Message)(BSTR* pVal) PURE;
    STDMETHOD(get_Condition)(BSTR* pVal) PURE;

protected:
    ~IVardoAlarm() = default;
};
DECLARE_INTERFACE_IID(IVardoAlarm, "1930930F-762C-4E77-A880-E8CE189A6391");

// The direction is reversed here: the client implements this interface and the server calls it. A
// sink that keeps pAlarm after SetMessage returns must AddRef it, as the pointer is only lent for
// the call.
struct _IAlarmEvents : IDispatch {
    STDMETHOD(SetMessage)(IVardoAlarm* pAlarm) PURE;

protected:
    ~_IAlarmEvents() = default;
};
DECLARE_INTERFACE_IID(_IAlarmEvents, "3D9D0241-2F7C-48CA-B974-64E30C94B226");

struct IVardoListener : IDispatch {
    // The sink arrives as IUnknown, so the listener must query it for the event interface before
    // it can call SetMessage. The cookie is a plain ULONG, unlike the VARIANT cookie of
    // IVardoConnection::Advise, and goes back to Unadvice by value.
    STDMETHOD(Advice)(EN_EVENT_TYPE EventType, IUnknown* pUnkSink, ULONG* pdwCookie) PURE;
    STDMETHOD(Unadvice)(ULONG dwCookie, VARIANT* pResult) PURE;
    STDMETHOD(GetActiveConnection)(IVardoConnection** pVal) PURE;
    STDMETHOD(Stop)(VARIANT* bResult) PURE;

protected:
    ~IVardoListener() = default;
};
DECLARE_INTERFACE_IID(IVardoListener, "5544A1EE-C138-43A9-A699-66E11D5821BB");

// The second-terminal API: declared by the library, provided by no object of the server.
struct ITroviCenter : IDispatch {
protected:
    ~ITroviCenter() = default;
};
// With no methods of its own the interface has just the seven IDispatch slots. Only the IID tells
// it apart from the other empty interfaces below.
DECLARE_INTERFACE_IID(ITroviCenter, "202E3793-29AF-4F19-857B-437053C52FDA");

// Common base of the three instruction interfaces that follow. A method added here would occupy
// slot 7 in each of them too and push any methods of theirs further down.
struct IQXPortInstruction : IDispatch {
protected:
    ~IQXPortInstruction() = default;
};
DECLARE_INTERFACE_IID(IQXPortInstruction, "CD2E72F3-6204-4DAB-9E1D-AEF6DF64AD30");

// C++ converts this pointer to IQXPortInstruction implicitly, but QueryInterface knows nothing of
// that inheritance. An implementing object has to answer the IID of the base as well as its own.
struct IQXMBusInstruction : IQXPortInstruction {
protected:
    ~IQXMBusInstruction() = default;
};
DECLARE_INTERFACE_IID(IQXMBusInstruction, "E0FF5C9C-E5C9-41CA-9621-C6507F9AD6E9");

struct IQXModBusInstruction : IQXPortInstruction {
protected:
    ~IQXModBusInstruction() = default;
};
DECLARE_INTERFACE_IID(IQXModBusInstruction, "E4A8F9AE-2C61-4F5C-9E79-984E47F85D10");

struct IQXSBusInstruction : IQXPortInstruction {
protected:
    ~IQXSBusInstruction() = default;
};
DECLARE_INTERFACE_IID(IQXSBusInstruction, "018903B5-DA00-4041-9602-9505A5B935FF");

// The collections derive straight from IDispatch and share no base of their own, so code that
// handles them in common can rely only on the IDispatch methods.
struct IQXMBusCollection : IDispatch {
protected:
    ~IQXMBusCollection() = default;
};
DECLARE_INTERFACE_IID(IQXMBusCollection, "EFAC898B-1911-41EE-ABA5-37AC939F6799");

struct IQXModBusCollection : IDispatch {
protected:
    ~IQXModBusCollection() = default;
};
DECLARE_INTERFACE_IID(IQXModBusCollection, "947EA922-FEF2-4ADF-AB04-D9DFE1B6971A");

struct IQXSBusCollection : IDispatch {
protected:
    ~IQXSBusCollection() = default;
};
DECLARE_INTERFACE_IID(IQXSBusCollection, "5EF51AA3-5F09-4120-83A5-01EFF927BB83");

struct IQXIdentification : IDispatch {
protected:
    ~IQXIdentification() = default;
};
DECLARE_INTERFACE_IID(IQXIdentification, "FEFD095A-FDB1-4555-A36D-3E0FB0B8BE0D");
