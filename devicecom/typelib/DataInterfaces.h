// The dual interfaces of the logged-data objects in the type library VARDOINTERFACELib: the data
// set of a flash read-out with its event interface, the data value, and the data collections of
// M-Bus, PID and h-x records, and the network variables table. Members in slot order after
// IDispatch; a property's get before its put.
#pragma once

#include "devicecom/typelib/TypeLibrary.h"

// Collections handed out by IData whose interfaces are declared with their own classes.
struct IModBusDataCollection;
struct IFieldDataCollection;
struct IIO24CounterDataCollection;
struct ISBusDataCollection;
struct ICLBusInstruction;
struct ILONDataCollection;
struct IIO24StateDataCollection;
struct INYXRssFeedDataCollection;
struct INYXEnOceanDataCollection;
struct INYXWirelessMbusDataCollection;

struct IMBusDataCollection : IDispatch {
    STDMETHOD(GetVendor)(BSTR* shortName, BSTR* longName) PURE;
    STDMETHOD(get_PrimaryAddress)(VARIANT* pVal) PURE;
    STDMETHOD(get_SecondaryAddress)(VARIANT* pVal) PURE;
    STDMETHOD(get_Version)(BSTR* pVal) PURE;
    STDMETHOD(get_Medium)(BSTR* pVal) PURE;
    STDMETHOD(get_DataCount)(VARIANT* pVal) PURE;
    STDMETHOD(GetMBusDataAt)(VARIANT pos, VARIANT* value, BSTR* unit, BSTR* type, VARIANT* result) PURE;
    STDMETHOD(get_FrameSize)(VARIANT* pVal) PURE;
    STDMETHOD(PrintMBusFrame)() PURE;
    STDMETHOD(get_ApplicationStatus)(BSTR* pVal) PURE;
    STDMETHOD(get_Access)(VARIANT* pVal) PURE;
    STDMETHOD(GetVendorData)(SAFEARRAY** data) PURE;
    STDMETHOD(get_VendorSpecificData)(BSTR* pVal) PURE;
    STDMETHOD(get_ErrorCode)(VARIANT* pVal) PURE;
    STDMETHOD(get_HexFrame)(BSTR* pVal) PURE;

protected:
    ~IMBusDataCollection() = default;
};
TYPELIB_INTERFACE_IID(IMBusDataCollection);

struct INYX_PIDDataCollection : IDispatch {
    STDMETHOD(get_DataCount)(VARIANT* pVal) PURE;
    STDMETHOD(get_ValueAt)(VARIANT Index, VARIANT* pVal) PURE;
    STDMETHOD(get_ValueByName)(BSTR Name, VARIANT* pVal) PURE;

protected:
    ~INYX_PIDDataCollection() = default;
};
TYPELIB_INTERFACE_IID(INYX_PIDDataCollection);

struct IHxDataCollection : IDispatch {
    STDMETHOD(get_DryBulb1)(VARIANT* pVal) PURE;
    STDMETHOD(get_DryBulb2)(VARIANT* pVal) PURE;
    STDMETHOD(get_RelHumidity1)(VARIANT* pVal) PURE;
    STDMETHOD(get_RelHumidity2)(VARIANT* pVal) PURE;
    STDMETHOD(get_HumRatio1)(VARIANT* pVal) PURE;
    STDMETHOD(get_HumRatio2)(VARIANT* pVal) PURE;
    STDMETHOD(get_Enthalpy1)(VARIANT* pVal) PURE;
    STDMETHOD(get_Enthalpy2)(VARIANT* pVal) PURE;
    STDMETHOD(get_DewPointTemp1)(VARIANT* pVal) PURE;
    STDMETHOD(get_DewPointTemp2)(VARIANT* pVal) PURE;
    STDMETHOD(get_ValueByName)(BSTR Name, VARIANT* pVal) PURE;
    STDMETHOD(get_CriticalHumidityTemp)(VARIANT* pVal) PURE;
    STDMETHOD(get_CriticalHumidity)(VARIANT* pVal) PURE;

protected:
    ~IHxDataCollection() = default;
};
TYPELIB_INTERFACE_IID(IHxDataCollection);

struct IData : IDispatch {
    STDMETHOD(get_Date)(VARIANT* pVal) PURE;
    STDMETHOD(get_Value)(VARIANT* pVal) PURE;
    STDMETHOD(get_ID)(VARIANT* pVal) PURE;
    STDMETHOD(get_Type)(WorkingTableType* pVal) PURE;
    STDMETHOD(GetBinaryData)(BSTR* pData) PURE;
    STDMETHOD(GetMBusData)(IMBusDataCollection** pVal) PURE;
    STDMETHOD(get_LastError)(VARIANT* pVal) PURE;
    STDMETHOD(GetModBusData)(IModBusDataCollection** pVal) PURE;
    STDMETHOD(GetFieldData)(IFieldDataCollection** pVal) PURE;
    STDMETHOD(GetLogData)(VARIANT* StartDate, BSTR* User, BSTR* LogData) PURE;
    STDMETHOD(GetActionData)(VARIANT* pActionType, BSTR* ActionData) PURE;
    STDMETHOD(GetVE24CounterDataCollection)(IIO24CounterDataCollection** pVal) PURE;
    STDMETHOD(GetSBusData)(ISBusDataCollection** pVal) PURE;
    STDMETHOD(GetPidData)(INYX_PIDDataCollection** pVal) PURE;
    STDMETHOD(GetCLBusData)(ICLBusInstruction** pVal) PURE;
    STDMETHOD(GetLONData)(ILONDataCollection** pVal) PURE;
    STDMETHOD(GetVE24StateDataCollection)(IIO24StateDataCollection** pVal) PURE;
    STDMETHOD(GetHxData)(IHxDataCollection** pVal) PURE;
    STDMETHOD(GetRssFeedData)(INYXRssFeedDataCollection** pVal) PURE;
    STDMETHOD(GetEnOceanData)(INYXEnOceanDataCollection** pVal) PURE;
    STDMETHOD(GetWMbusData)(INYXWirelessMbusDataCollection** pVal) PURE;
    STDMETHOD(GetZUZData)(IMBusDataCollection** pVal) PURE;

protected:
    ~IData() = default;
};
TYPELIB_INTERFACE_IID(IData);

struct IQXData : IDispatch {
    STDMETHOD(GetQXModBusData)(IModBusDataCollection** pVal) PURE;

protected:
    ~IQXData() = default;
};
TYPELIB_INTERFACE_IID(IQXData);

struct IDataSet : IDispatch {
    STDMETHOD(get_Count)(VARIANT* pVal) PURE;
    STDMETHOD(DataAt)(VARIANT pos, IData** pVal) PURE;
    STDMETHOD(Sort)(VARIANT desc, VARIANT* bSuccces) PURE;
    STDMETHOD(GetNext)(VARIANT ID, IData** pVal) PURE;
    STDMETHOD(Rewind)() PURE;
    STDMETHOD(get_FirstTime)(VARIANT* pVal) PURE;
    STDMETHOD(get_LastTime)(VARIANT* pVal) PURE;
    STDMETHOD(get_RingBufferOverrun)(LONG* pVal) PURE;
    STDMETHOD(get_FileSize)(VARIANT* pVal) PURE;
    STDMETHOD(put_Debug)(VARIANT newVal) PURE;
    STDMETHOD(get_Continue)(VARIANT* pVal) PURE;
    STDMETHOD(AddData)(VARIANT dFirstTime, SAFEARRAY* pData, VARIANT* bSuccess) PURE;
    STDMETHOD(Cleanup)() PURE;
    STDMETHOD(get_BigFile)(VARIANT* pVal) PURE;
    STDMETHOD(GetNextByType)(VARIANT ID, VARIANT Type, IData** pVal) PURE;
    STDMETHOD(get_ContinueScan)(VARIANT* pVal) PURE;
    STDMETHOD(GetNextType)(VARIANT Type, IData** pVal) PURE;

protected:
    ~IDataSet() = default;
};
TYPELIB_INTERFACE_IID(IDataSet);

// Announces values one data object at a time; callers advise their own implementation on the
// connection.
struct _IDataEvents : IDispatch {
    STDMETHOD(NewValue)(IData* Value) PURE;

protected:
    ~_IDataEvents() = default;
};
TYPELIB_INTERFACE_IID(_IDataEvents);

struct INetworkVariables : IDispatch {
    STDMETHOD(get_VarCount)(VARIANT* pVal) PURE;
    STDMETHOD(get_IDAt_Pos)(VARIANT vPos, VARIANT* pVal) PURE;
    STDMETHOD(get_ValueAt_ID)(VARIANT vID, VARIANT* pVal) PURE;
    STDMETHOD(get_ValueAt_Pos)(VARIANT vPos, VARIANT* pVal) PURE;
    STDMETHOD(get_CollectionTimeAt_Pos)(VARIANT vPos, VARIANT* pVal) PURE;
    STDMETHOD(get_CollectionTimeAt_ID)(VARIANT vID, VARIANT* pVal) PURE;
    STDMETHOD(get_StateAt_Pos)(VARIANT vPos, VARIANT* pVal) PURE;
    STDMETHOD(get_StateAt_ID)(VARIANT vID, VARIANT* pVal) PURE;
    STDMETHOD(get_UnitAt_Pos)(VARIANT vPos, VARIANT* pVal) PURE;
    STDMETHOD(get_UnitAt_ID)(VARIANT vID, VARIANT* pVal) PURE;

protected:
    ~INetworkVariables() = default;
};
TYPELIB_INTERFACE_IID(INetworkVariables);
