// The dual interfaces of the bus instructions and their data collections: M-Bus, field bus,
// Modbus RTU and TCP, CL-Bus, LON, S-Bus and the VE24 module. Members in slot order after
// IDispatch, each group under its dispatch identifier; a property's get before its put.
#pragma once

#include "devicecom/typelib/TypeLibrary.h"

// Declares the COM contract through which clients set up bus instructions and read back their
// data. The instruction interfaces carry the settings, largely as properties with a get and a put,
// while the data collection interfaces only hand values out. Early-bound clients call a member by
// its place in the virtual table and late-bound clients by its dispatch identifier, so a moved or
// inserted member breaks the first and a changed identifier the second. By the COM rules a VARIANT
// or BSTR passed in stays the caller's, and one handed out through a pointer becomes the caller's
// to free.
struct IMBusInstruction : IDispatch {
    // 1
    STDMETHOD(get_Baud)(VARIANT* pVal) PURE;
    STDMETHOD(put_Baud)(VARIANT newVal) PURE;
    // 2
    STDMETHOD(get_Secondary)(VARIANT* pVal) PURE;
    STDMETHOD(put_Secondary)(VARIANT newVal) PURE;
    // 3
    STDMETHOD(get_Address)(VARIANT* pVal) PURE;
    STDMETHOD(put_Address)(VARIANT newVal) PURE;
    // 4
    STDMETHOD(get_Vendor)(VARIANT* pVal) PURE;
    STDMETHOD(put_Vendor)(VARIANT newVal) PURE;
    // 5
    STDMETHOD(get_Version)(VARIANT* pVal) PURE;
    STDMETHOD(put_Version)(VARIANT newVal) PURE;
    // 6
    STDMETHOD(get_Medium)(VARIANT* pVal) PURE;
    STDMETHOD(put_Medium)(VARIANT newVal) PURE;
    // 7
    STDMETHOD(get_Page)(VARIANT* pVal) PURE;
    STDMETHOD(put_Page)(VARIANT newVal) PURE;
    // 8
    STDMETHOD(get_Port)(VARIANT* pVal) PURE;
    STDMETHOD(put_Port)(VARIANT newVal) PURE;
    // 9
    STDMETHOD(get_UseTimeStampFromSync)(VARIANT* pVal) PURE;
    STDMETHOD(put_UseTimeStampFromSync)(VARIANT newVal) PURE;

protected:
    // Protected, so client code cannot delete an object through the interface pointer; its
    // lifetime ends through Release. Not virtual, because a virtual destructor would add table
    // entries that COM clients do not expect.
    ~IMBusInstruction() = default;
};
TYPELIB_INTERFACE_IID(IMBusInstruction);

// Sets the control, address and control information fields of an M-Bus frame one by one and takes
// the user data as text. Baud has identifier 1 as in IMBusInstruction, but Port is 6 here and 8
// there, so identifiers cannot be carried over from one interface to the other.
struct IMBusSpecialInstruction : IDispatch {
    // 1
    STDMETHOD(get_Baud)(VARIANT* pVal) PURE;
    STDMETHOD(put_Baud)(VARIANT newVal) PURE;
    // 2
    STDMETHOD(get_C_Field)(VARIANT* pVal) PURE;
    STDMETHOD(put_C_Field)(VARIANT newVal) PURE;
    // 3
    STDMETHOD(get_A_Field)(VARIANT* pVal) PURE;
    STDMETHOD(put_A_Field)(VARIANT newVal) PURE;
    // 4
    STDMETHOD(get_CI_Field)(VARIANT* pVal) PURE;
    STDMETHOD(put_CI_Field)(VARIANT newVal) PURE;
    // 5
    STDMETHOD(get_UserData)(BSTR* pVal) PURE;
    STDMETHOD(put_UserData)(BSTR newVal) PURE;
    // 6
    STDMETHOD(get_Port)(VARIANT* pVal) PURE;
    STDMETHOD(put_Port)(VARIANT newVal) PURE;

protected:
    ~IMBusSpecialInstruction() = default;
};
TYPELIB_INTERFACE_IID(IMBusSpecialInstruction);

// Combines settings for the whole command with a list of values. Name, unit, factor and offset of
// a value are set separately, under identifiers 5 to 8, and belong together through the same pos.
struct IFieldInstruction : IDispatch {
    // 1
    STDMETHOD(get_Command)(BSTR* pVal) PURE;
    STDMETHOD(put_Command)(BSTR newVal) PURE;
    // 2
    STDMETHOD(get_Baud)(VARIANT* pVal) PURE;
    STDMETHOD(put_Baud)(VARIANT newVal) PURE;
    // 3
    STDMETHOD(get_Checksum)(VARIANT* pVal) PURE;
    STDMETHOD(put_Checksum)(VARIANT newVal) PURE;
    // 4
    STDMETHOD(get_ValueCount)(VARIANT* pVal) PURE;
    STDMETHOD(put_ValueCount)(VARIANT newVal) PURE;
    // 5
    STDMETHOD(get_ValueNameAt)(VARIANT pos, BSTR* pVal) PURE;
    // An indexed put has the position first and the new value last. IDispatch::Invoke passes
    // arguments in reverse, so a late-bound call carries the new value in rgvarg[0] and pos in
    // rgvarg[1].
    STDMETHOD(put_ValueNameAt)(VARIANT pos, BSTR newVal) PURE;
    // 6
    STDMETHOD(get_ValueUnitAt)(VARIANT pos, VARIANT* pVal) PURE;
    STDMETHOD(put_ValueUnitAt)(VARIANT pos, VARIANT newVal) PURE;
    // 7
    STDMETHOD(get_ValueFactorAt)(VARIANT pos, VARIANT* pVal) PURE;
    STDMETHOD(put_ValueFactorAt)(VARIANT pos, VARIANT newVal) PURE;
    // 8
    STDMETHOD(get_ValueOffsetAt)(VARIANT pos, VARIANT* pVal) PURE;
    STDMETHOD(put_ValueOffsetAt)(VARIANT pos, VARIANT newVal) PURE;
    // 9
    STDMETHOD(get_DeviceType)(VARIANT* pVal) PURE;
    STDMETHOD(put_DeviceType)(VARIANT newVal) PURE;
    // 10
    STDMETHOD(get_Write)(VARIANT* pVal) PURE;
    STDMETHOD(put_Write)(VARIANT newVal) PURE;
    // 11
    STDMETHOD(get_PreCommand)(VARIANT* pVal) PURE;
    STDMETHOD(put_PreCommand)(VARIANT newVal) PURE;
    // 12
    STDMETHOD(get_ExpectedResult)(VARIANT* pVal) PURE;
    STDMETHOD(put_ExpectedResult)(VARIANT newVal) PURE;
    // 13
    STDMETHOD(get_Hysteresis)(VARIANT* pVal) PURE;
    STDMETHOD(put_Hysteresis)(VARIANT newVal) PURE;
    // 14
    STDMETHOD(get_UseField2)(VARIANT* pVal) PURE;
    STDMETHOD(put_UseField2)(VARIANT newVal) PURE;

protected:
    ~IFieldInstruction() = default;
};
TYPELIB_INTERFACE_IID(IFieldInstruction);

// The reading side of the field bus: the members have no put. get_ValueAt is named like a property
// get but fills two outputs, so a client has to supply both pointers. DeviceType is identifier 4
// here and 9 in IFieldInstruction.
struct IFieldDataCollection : IDispatch {
    // 1
    STDMETHOD(get_DataCount)(VARIANT* pVal) PURE;
    // 2
    STDMETHOD(get_ValueAt)(VARIANT pos, VARIANT* value, VARIANT* result) PURE;
    // 3
    STDMETHOD(get_HexData)(BSTR* pVal) PURE;
    // 4
    STDMETHOD(get_DeviceType)(VARIANT* pVal) PURE;
    // 5
    STDMETHOD(get_ErrorCode)(VARIANT* pVal) PURE;

protected:
    ~IFieldDataCollection() = default;
};
TYPELIB_INTERFACE_IID(IFieldDataCollection);

// Holds the request settings once and the factor, unit, type and name per value, joined by the
// same vPos under identifiers 8 to 11. Identifier 13 can only be read, so a client changes it at
// most indirectly, through other settings.
struct IModBusInstruction : IDispatch {
    // 1
    STDMETHOD(get_Address)(VARIANT* pVal) PURE;
    STDMETHOD(put_Address)(VARIANT newVal) PURE;
    // 2
    STDMETHOD(get_Baud)(VARIANT* pVal) PURE;
    STDMETHOD(put_Baud)(VARIANT newVal) PURE;
    // 3
    STDMETHOD(get_ASCII)(VARIANT* pVal) PURE;
    STDMETHOD(put_ASCII)(VARIANT newVal) PURE;
    // 4
    STDMETHOD(get_Function)(VARIANT* pVal) PURE;
    STDMETHOD(put_Function)(VARIANT newVal) PURE;
    // 5
    STDMETHOD(get_ParameterIndex)(VARIANT* pVal) PURE;
    STDMETHOD(put_ParameterIndex)(VARIANT newVal) PURE;
    // 6
    STDMETHOD(get_ValueCount)(VARIANT* pVal) PURE;
    STDMETHOD(put_ValueCount)(VARIANT newVal) PURE;
    // 7
    STDMETHOD(get_WordSize)(VARIANT* pVal) PURE;
    STDMETHOD(put_WordSize)(VARIANT newVal) PURE;
    // 8
    STDMETHOD(get_ValueFactorAt)(VARIANT vPos, VARIANT* pVal) PURE;
    STDMETHOD(put_ValueFactorAt)(VARIANT vPos, VARIANT newVal) PURE;
    // 9
    STDMETHOD(get_ValueUnitAt)(VARIANT vPos, VARIANT* pVal) PURE;
    STDMETHOD(put_ValueUnitAt)(VARIANT vPos, VARIANT newVal) PURE;
    // 10
    STDMETHOD(get_ValueDIFAt)(VARIANT vPos, EN_VALUE_TYPE* pVal) PURE;
    // The type travels as the enumeration itself and not inside a VARIANT, so the matching get
    // needs the address of an EN_VALUE_TYPE variable, unlike the neighbouring indexed members.
    STDMETHOD(put_ValueDIFAt)(VARIANT vPos, EN_VALUE_TYPE newVal) PURE;
    // 11
    STDMETHOD(get_ValueNameAt)(VARIANT vPos, BSTR* pVal) PURE;
    STDMETHOD(put_ValueNameAt)(VARIANT vPos, BSTR newVal) PURE;
    // 12
    STDMETHOD(get_Parity)(VARIANT* pVal) PURE;
    STDMETHOD(put_Parity)(VARIANT newVal) PURE;
    // 13
    STDMETHOD(get_WordSizeMatchesValueDIFs)(VARIANT* pVal) PURE;
    // 14
    STDMETHOD(get_Hysteresis)(VARIANT* pVal) PURE;
    // Identifier 13 has no put and takes a single table entry, which shifts what follows. The
    // seven IDispatch methods fill entries 0 to 6, the twelve pairs 7 to 30, identifier 13 is
    // entry 31, and this put is entry 33.
    STDMETHOD(put_Hysteresis)(VARIANT newVal) PURE;
    // 15
    STDMETHOD(get_PreCommand)(VARIANT* pVal) PURE;
    STDMETHOD(put_PreCommand)(VARIANT newVal) PURE;
    // 16
    STDMETHOD(get_InvertedValue)(VARIANT* pVal) PURE;
    STDMETHOD(put_InvertedValue)(VARIANT newVal) PURE;
    // 17
    STDMETHOD(get_TransportLayer)(VARIANT* pVal) PURE;
    STDMETHOD(put_TransportLayer)(VARIANT newVal) PURE;

protected:
    ~IModBusInstruction() = default;
};
TYPELIB_INTERFACE_IID(IModBusInstruction);

// Agrees with IModBusInstruction in identifiers 4 to 11 and 13 to 16, and differs in 1 to 3, 12
// and 17: identifier 2 is Baud there and IpAddress here. The two are unrelated types, so a pointer
// to one must not be cast to the other, although many table entries look alike. A change to a
// shared member has to be made in both.
struct IModbusTCPInstruction : IDispatch {
    // 1
    STDMETHOD(get_SubAddress)(VARIANT* pVal) PURE;
    STDMETHOD(put_SubAddress)(VARIANT newVal) PURE;
    // 2
    STDMETHOD(get_IpAddress)(VARIANT* pVal) PURE;
    STDMETHOD(put_IpAddress)(VARIANT newVal) PURE;
    // 3
    STDMETHOD(get_Port)(VARIANT* pVal) PURE;
    STDMETHOD(put_Port)(VARIANT newVal) PURE;
    // 4
    STDMETHOD(get_Function)(VARIANT* pVal) PURE;
    STDMETHOD(put_Function)(VARIANT newVal) PURE;
    // 5
    STDMETHOD(get_ParameterIndex)(VARIANT* pVal) PURE;
    STDMETHOD(put_ParameterIndex)(VARIANT newVal) PURE;
    // 6
    STDMETHOD(get_ValueCount)(VARIANT* pVal) PURE;
    STDMETHOD(put_ValueCount)(VARIANT newVal) PURE;
    // 7
    STDMETHOD(get_WordSize)(VARIANT* pVal) PURE;
    STDMETHOD(put_WordSize)(VARIANT newVal) PURE;
    // 8
    STDMETHOD(get_ValueFactorAt)(VARIANT vPos, VARIANT* pVal) PURE;
    STDMETHOD(put_ValueFactorAt)(VARIANT vPos, VARIANT newVal) PURE;
    // 9
    STDMETHOD(get_ValueUnitAt)(VARIANT vPos, VARIANT* pVal) PURE;
    STDMETHOD(put_ValueUnitAt)(VARIANT vPos, VARIANT newVal) PURE;
    // 10
    STDMETHOD(get_ValueDIFAt)(VARIANT vPos, EN_VALUE_TYPE* pVal) PURE;
    STDMETHOD(put_ValueDIFAt)(VARIANT vPos, EN_VALUE_TYPE newVal) PURE;
    // 11
    STDMETHOD(get_ValueNameAt)(VARIANT vPos, BSTR* pVal) PURE;
    STDMETHOD(put_ValueNameAt)(VARIANT vPos, BSTR newVal) PURE;
    // 12
    STDMETHOD(get_DataFormat)(VARIANT* pVal) PURE;
    STDMETHOD(put_DataFormat)(VARIANT newVal) PURE;
    // 13
    STDMETHOD(get_WordSizeMatchesValueDIFs)(VARIANT* pVal) PURE;
    // 14
    STDMETHOD(get_Hysteresis)(VARIANT* pVal) PURE;
    STDMETHOD(put_Hysteresis)(VARIANT newVal) PURE;
    // 15
    STDMETHOD(get_PreCommand)(VARIANT* pVal) PURE;
    STDMETHOD(put_PreCommand)(VARIANT newVal) PURE;
    // 16
    STDMETHOD(get_InvertedValue)(VARIANT* pVal) PURE;
    STDMETHOD(put_InvertedValue)(VARIANT newVal) PURE;
    // 17
    STDMETHOD(get_DataByteOrder)(VARIANT* pVal) PURE;
    STDMETHOD(put_DataByteOrder)(VARIANT newVal) PURE;

protected:
    ~IModbusTCPInstruction() = default;
};
TYPELIB_INTERFACE_IID(IModbusTCPInstruction);

// Hands out the values by position together with the details of the reply. bValid is an output of
// its own, so a client has to look at it as well as at the HRESULT. A Modbus device can answer
// with an exception code in place of data, and that code has its own member here.
struct IModBusDataCollection : IDispatch {
    // 1
    STDMETHOD(get_DataCount)(VARIANT* pVal) PURE;
    // 2
    STDMETHOD(GetModBusDataAt)(VARIANT pos, VARIANT* Value, VARIANT* bValid) PURE;
    // 3
    STDMETHOD(get_DeviceAddress)(VARIANT* pVal) PURE;
    // 4
    STDMETHOD(get_DeviceFunction)(VARIANT* pVal) PURE;
    // 5
    STDMETHOD(get_WordCount)(VARIANT* pVal) PURE;
    // 6
    STDMETHOD(get_ExceptionCode)(VARIANT* pVal) PURE;
    // 7
    STDMETHOD(get_HexFrame)(BSTR* pVal) PURE;

protected:
    ~IModBusDataCollection() = default;
};
TYPELIB_INTERFACE_IID(IModBusDataCollection);

// Carries settings and also hands out logged data through LogDataCnt, GetLogData and GetLogDataEx.
// The m_ prefixes are part of the contract: a late-bound client looks members up by name, so
// tidying a name breaks it even when the identifier stays. GetLogDataEx puts two further outputs
// in front of the four of GetLogData; standing last under its own identifier, it leaves the table
// entries of the older members alone.
struct ICLBusInstruction : IDispatch {
    // 1
    STDMETHOD(get_m_csCLAdr)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_csCLAdr)(VARIANT newVal) PURE;
    // 2
    STDMETHOD(get_m_csCLPw)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_csCLPw)(VARIANT newVal) PURE;
    // 3
    STDMETHOD(get_m_csCLReg)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_csCLReg)(VARIANT newVal) PURE;
    // 4
    STDMETHOD(get_m_ucCLLastgang)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucCLLastgang)(VARIANT newVal) PURE;
    // 5
    STDMETHOD(get_m_csCLLastDate)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_csCLLastDate)(VARIANT newVal) PURE;
    // 6
    STDMETHOD(get_m_usU1)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_usU1)(VARIANT newVal) PURE;
    // 7
    STDMETHOD(get_m_usU2)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_usU2)(VARIANT newVal) PURE;
    // 8
    STDMETHOD(get_m_usI1)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_usI1)(VARIANT newVal) PURE;
    // 9
    STDMETHOD(get_m_usI2)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_usI2)(VARIANT newVal) PURE;
    // 10
    STDMETHOD(get_m_ucErrCnt)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucErrCnt)(VARIANT newVal) PURE;
    // 11
    STDMETHOD(get_m_uiObisFlags)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_uiObisFlags)(VARIANT newVal) PURE;
    // 12
    STDMETHOD(get_m_ucFlags)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucFlags)(VARIANT newVal) PURE;
    // 13
    STDMETHOD(get_m_ucPort)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucPort)(VARIANT newVal) PURE;
    // 14
    STDMETHOD(GetObisKz)(VARIANT* pObisKzList, VARIANT* pObisKzLog) PURE;
    // 15
    STDMETHOD(get_LogDataCnt)(VARIANT* pVal) PURE;
    // 16
    STDMETHOD(GetLogData)(VARIANT vIndex, VARIANT* pReg, VARIANT* pVal, VARIANT* pUnit, VARIANT* pTime) PURE;
    // 17
    STDMETHOD(get_m_ulBaudRate)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ulBaudRate)(VARIANT newVal) PURE;
    // 18
    STDMETHOD(get_m_ucParity)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucParity)(VARIANT newVal) PURE;
    // 19
    STDMETHOD(get_m_ucDataBits)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucDataBits)(VARIANT newVal) PURE;
    // 20
    STDMETHOD(get_m_lFirmware)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_lFirmware)(VARIANT newVal) PURE;
    // 21
    STDMETHOD(GetLogDataEx)
    (VARIANT vIndex, VARIANT* pObisString, VARIANT* pRawVal, VARIANT* pReg, VARIANT* pVal, VARIANT* pUnit,
     VARIANT* pTime) PURE;

protected:
    ~ICLBusInstruction() = default;
};
TYPELIB_INTERFACE_IID(ICLBusInstruction);

// Each entry is fetched in one call that fills three outputs. In spite of its prefix, pIndex is
// passed by value and only the other three parameters are pointers.
struct ICLBusDataCollection : IDispatch {
    // 1
    STDMETHOD(get_DataCnt)(VARIANT* pVal) PURE;
    // 2
    STDMETHOD(GetData)(VARIANT pIndex, VARIANT* pObisKz, VARIANT* pValue, VARIANT* pUnit) PURE;

protected:
    ~ICLBusDataCollection() = default;
};
TYPELIB_INTERFACE_IID(ICLBusDataCollection);

// A value is written and read as a whole: PutValue takes index, type, unit and name in one call,
// and GetValue returns the same four for a position. Because identifiers 3 and 4 are left out,
// identifiers and table entries run apart: PutValue has identifier 5 but follows directly on the
// put of identifier 2, in entry 11. Do not close the gap, as that would renumber both methods.
struct ILONInstruction : IDispatch {
    // 1
    STDMETHOD(get_NeuronID)(BSTR* pVal) PURE;
    STDMETHOD(put_NeuronID)(BSTR newVal) PURE;
    // 2
    STDMETHOD(get_ValueCount)(VARIANT* pVal) PURE;
    STDMETHOD(put_ValueCount)(VARIANT newVal) PURE;
    // 5 (3 and 4 are not used)
    STDMETHOD(PutValue)(VARIANT pos, VARIANT Index, VARIANT Typ, VARIANT Unit, BSTR Name, VARIANT* bResult) PURE;
    // 6
    STDMETHOD(GetValue)(VARIANT pos, VARIANT* Index, VARIANT* Typ, VARIANT* Unit, BSTR* Name, VARIANT* bResult) PURE;

protected:
    ~ILONInstruction() = default;
};
TYPELIB_INTERFACE_IID(ILONInstruction);

// ValueAt is a method with three outputs, not an indexed property, so the value, its unit and the
// validity flag of one position arrive together. The flag is separate from the HRESULT and has to
// be read too.
struct ILONDataCollection : IDispatch {
    // 1
    STDMETHOD(get_DataCount)(VARIANT* pVal) PURE;
    // 2
    STDMETHOD(ValueAt)(VARIANT vPos, VARIANT* pValue, VARIANT* pUnit, VARIANT* pValid) PURE;

protected:
    ~ILONDataCollection() = default;
};
TYPELIB_INTERFACE_IID(ILONDataCollection);

// Offset, factor, unit and name under identifiers 10 to 13 describe the value at vPos; the other
// members hold for the whole instruction. IFieldInstruction has the same four in the opposite
// order, name first, under 5 to 8. The data count and the value count are separate settings, and
// setting one is not declared to set the other.
struct ISBusInstruction : IDispatch {
    // 1
    STDMETHOD(get_m_ucBaud)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucBaud)(VARIANT newVal) PURE;
    // 2
    STDMETHOD(get_m_ucMode)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucMode)(VARIANT newVal) PURE;
    // 3
    STDMETHOD(get_m_ucPcdAdr)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucPcdAdr)(VARIANT newVal) PURE;
    // 4
    STDMETHOD(get_m_ucPcdCmd)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucPcdCmd)(VARIANT newVal) PURE;
    // 5
    STDMETHOD(get_m_usPcdReg)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_usPcdReg)(VARIANT newVal) PURE;
    // 6
    STDMETHOD(get_m_ucDataCnt)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucDataCnt)(VARIANT newVal) PURE;
    // 7
    STDMETHOD(get_m_usHysterese)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_usHysterese)(VARIANT newVal) PURE;
    // 8
    STDMETHOD(get_m_ucPreCmd)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucPreCmd)(VARIANT newVal) PURE;
    // 9
    STDMETHOD(get_m_ucValueCnt)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucValueCnt)(VARIANT newVal) PURE;
    // 10
    STDMETHOD(get_m_OffsetAt)(VARIANT vPos, VARIANT* pVal) PURE;
    STDMETHOD(put_m_OffsetAt)(VARIANT vPos, VARIANT newVal) PURE;
    // 11
    STDMETHOD(get_m_FactorAt)(VARIANT vPos, VARIANT* pVal) PURE;
    STDMETHOD(put_m_FactorAt)(VARIANT vPos, VARIANT newVal) PURE;
    // 12
    STDMETHOD(get_m_UnitAt)(VARIANT vPos, VARIANT* pVal) PURE;
    STDMETHOD(put_m_UnitAt)(VARIANT vPos, VARIANT newVal) PURE;
    // 13
    STDMETHOD(get_m_NameAt)(VARIANT vPos, BSTR* pVal) PURE;
    STDMETHOD(put_m_NameAt)(VARIANT vPos, BSTR newVal) PURE;
    // 14
    STDMETHOD(get_m_ucErrCnt)(VARIANT* pVal) PURE;
    STDMETHOD(put_m_ucErrCnt)(VARIANT newVal) PURE;

protected:
    ~ISBusInstruction() = default;
};
TYPELIB_INTERFACE_IID(ISBusInstruction);

// The second member is a property whose own name begins with Get, hence the doubled prefix of its
// C++ getter; a script uses the name GetSBusDataAt. Unlike the Modbus and LON collections it has
// no validity output.
struct ISBusDataCollection : IDispatch {
    // 1
    STDMETHOD(get_DataCount)(VARIANT* pVal) PURE;
    // 2
    STDMETHOD(get_GetSBusDataAt)(VARIANT pos, VARIANT* pVal) PURE;

protected:
    ~ISBusDataCollection() = default;
};
TYPELIB_INTERFACE_IID(ISBusDataCollection);

// The counters can be set all together, through SetActiveCounter, or one position at a time,
// through SetActiveAt and SetUnitAt. The names travel only in the calls for the whole set.
// SetActiveCounter reports through bResult as well as the HRESULT, while the setters for one
// position have the HRESULT alone.
struct IIO24CounterInstruction : IDispatch {
    // 1
    STDMETHOD(SetActiveCounter)(VARIANT saActive, VARIANT saUnits, BSTR CounterNames, VARIANT* bResult) PURE;
    // 2
    STDMETHOD(GetActiveCounters)(VARIANT* saActive, VARIANT* saUnits, BSTR* CounterNames) PURE;
    // 3
    STDMETHOD(get_ActiveCountersHex)(BSTR* pVal) PURE;
    STDMETHOD(put_ActiveCountersHex)(BSTR newVal) PURE;
    // 4
    STDMETHOD(SetActiveAt)(VARIANT pos, VARIANT vActive) PURE;
    // 5
    STDMETHOD(SetUnitAt)(VARIANT vPos, VARIANT vUnitCode) PURE;
    // 6
    STDMETHOD(GetActiveAt)(VARIANT vPos, VARIANT* Active) PURE;
    // 7
    STDMETHOD(GetUnitAt)(VARIANT vPos, VARIANT* UnitCode) PURE;

protected:
    ~IIO24CounterInstruction() = default;
};
TYPELIB_INTERFACE_IID(IIO24CounterInstruction);

// Three independent properties, each with a get and a put, in table entries 7 to 12; a new one has
// to go after them under identifier 4.
struct IIO24DAInstruction : IDispatch {
    // 1
    STDMETHOD(get_DAType)(VARIANT* pVal) PURE;
    STDMETHOD(put_DAType)(VARIANT newVal) PURE;
    // 2
    STDMETHOD(get_ID_Source)(VARIANT* pVal) PURE;
    STDMETHOD(put_ID_Source)(VARIANT newVal) PURE;
    // 3
    STDMETHOD(get_DontUseCalib)(VARIANT* pVal) PURE;
    STDMETHOD(put_DontUseCalib)(VARIANT newVal) PURE;

protected:
    ~IIO24DAInstruction() = default;
};
TYPELIB_INTERFACE_IID(IIO24DAInstruction);

// Adds no member to IDispatch. It is still a type of its own, so a client can ask an object for it
// through QueryInterface and tell this instruction from the others.
struct IIO24StateInstruction : IDispatch {
protected:
    ~IIO24StateInstruction() = default;
};
TYPELIB_INTERFACE_IID(IIO24StateInstruction);

// A border is passed with the flag that tells whether vValueAddress is an address or a value, so
// both have to be set in the same call and read back together. The upper border has an additional
// bUse flag; the lower border has none.
struct IIO24SwitchInstruction : IDispatch {
    // 1
    STDMETHOD(SetLowerBorder)(VARIANT bIsAddress, VARIANT vValueAddress, VARIANT* bResult) PURE;
    // 2
    STDMETHOD(SetUpperBorder)(VARIANT bUse, VARIANT bIsAddress, VARIANT vValueAddress, VARIANT* bResult) PURE;
    // 3
    STDMETHOD(GetLowerBorder)(VARIANT* bIsAddress, VARIANT* vValueAddress) PURE;
    // 4
    STDMETHOD(GetUpperBorder)(VARIANT* bUse, VARIANT* bIsAddress, VARIANT* vValueAddress) PURE;
    // 5
    STDMETHOD(get_LeadingAddress)(VARIANT* pVal) PURE;
    STDMETHOD(put_LeadingAddress)(VARIANT newVal) PURE;
    // 6
    STDMETHOD(get_Hysteresis)(VARIANT* pVal) PURE;
    STDMETHOD(put_Hysteresis)(VARIANT newVal) PURE;
    // 7
    STDMETHOD(get_InvertLogik)(VARIANT* pVal) PURE;
    STDMETHOD(put_InvertLogik)(VARIANT newVal) PURE;

protected:
    ~IIO24SwitchInstruction() = default;
};
TYPELIB_INTERFACE_IID(IIO24SwitchInstruction);

// The value is an indexed property with the channel as its argument. ActiveCountersHex has
// identifier 3 here as in IIO24CounterInstruction, but without a put, since a collection is only
// read.
struct IIO24CounterDataCollection : IDispatch {
    // 1
    STDMETHOD(get_Value)(VARIANT vChannel, VARIANT* pVal) PURE;
    // 2
    STDMETHOD(GetChannelList)(VARIANT* saActive, VARIANT* bResult) PURE;
    // 3
    STDMETHOD(get_ActiveCountersHex)(BSTR* pVal) PURE;

protected:
    ~IIO24CounterDataCollection() = default;
};
TYPELIB_INTERFACE_IID(IIO24CounterDataCollection);

// States can be read for one channel or all at once. get_Value has the same signature and
// identifier as in the counter collection, yet the interfaces are unrelated, so a client has to
// query for the right one before it reads.
struct IIO24StateDataCollection : IDispatch {
    // 1
    STDMETHOD(get_Value)(VARIANT vChannel, VARIANT* pVal) PURE;
    // 2
    STDMETHOD(get_AllStates)(VARIANT* pVal) PURE;

protected:
    ~IIO24StateDataCollection() = default;
};
TYPELIB_INTERFACE_IID(IIO24StateDataCollection);
