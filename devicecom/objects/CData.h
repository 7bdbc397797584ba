// One logged data record handed to a caller: its date, ID, kind and, for the simple kinds, its
// value; log and action entries as texts; for bus and controller kinds a new data collection
// filled from the value bytes. The last-error code tells the caller what the last member did.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CDataBasics.h"
#include "devicecom/typelib/DataInterfaces.h"

class CData : public CComObjectRootEx<CComMultiThreadModel>,
              public CComCoClass<CData, &CLSID_data>,
              public IDispatchImpl<IData>,
              public IDispatchImpl<IQXData> {
public:
    // Last-error codes.
    enum Result : LONG {
        Succeeded = 0,
        NoValueBytes = 1, // also kept after GetLogData and GetActionData
        UnknownType = 2,
        WrongSize = 3,
        NotForThisType = 5,
        DecodingFailed = 6,
    };

    BEGIN_COM_MAP(CData)
    COM_INTERFACE_ENTRY(IData)
    COM_INTERFACE_ENTRY(IQXData)
    COM_INTERFACE_ENTRY2(IDispatch, IData)
    END_COM_MAP()

    // A new data object holding a copy of record, with one reference for the caller.
    static HRESULT Create(const CDataBasics& record, IData** out);
    // Out VARIANTs of the value getters are converted to the result type first, as callers of
    // the dual interface expect; a failed conversion is the member's result.
    static HRESULT PrepareOut(VARIANT* out, VARTYPE type);

    STDMETHOD(get_Date)(VARIANT* pVal) override;
    STDMETHOD(get_Value)(VARIANT* pVal) override;
    STDMETHOD(get_ID)(VARIANT* pVal) override;
    STDMETHOD(get_Type)(WorkingTableType* pVal) override;
    STDMETHOD(GetBinaryData)(BSTR* pData) override;
    STDMETHOD(GetMBusData)(IMBusDataCollection** pVal) override;
    STDMETHOD(get_LastError)(VARIANT* pVal) override;
    STDMETHOD(GetModBusData)(IModBusDataCollection** pVal) override;
    STDMETHOD(GetFieldData)(IFieldDataCollection** pVal) override;
    STDMETHOD(GetLogData)(VARIANT* StartDate, BSTR* User, BSTR* LogData) override;
    STDMETHOD(GetActionData)(VARIANT* pActionType, BSTR* ActionData) override;
    STDMETHOD(GetVE24CounterDataCollection)(IIO24CounterDataCollection** pVal) override;
    STDMETHOD(GetSBusData)(ISBusDataCollection** pVal) override;
    STDMETHOD(GetPidData)(INYX_PIDDataCollection** pVal) override;
    STDMETHOD(GetCLBusData)(ICLBusInstruction** pVal) override;
    STDMETHOD(GetLONData)(ILONDataCollection** pVal) override;
    STDMETHOD(GetVE24StateDataCollection)(IIO24StateDataCollection** pVal) override;
    STDMETHOD(GetHxData)(IHxDataCollection** pVal) override;
    STDMETHOD(GetRssFeedData)(INYXRssFeedDataCollection** pVal) override;
    STDMETHOD(GetEnOceanData)(INYXEnOceanDataCollection** pVal) override;
    STDMETHOD(GetWMbusData)(INYXWirelessMbusDataCollection** pVal) override;
    STDMETHOD(GetZUZData)(IMBusDataCollection** pVal) override;

    STDMETHOD(GetQXModBusData)(IModBusDataCollection** pVal) override;

    // What one typed-collection member accepts and logs.
    struct CollectionRow {
        const char* member;
        BYTE types[2]; // accepted record kinds; a 0 ends the list
        const char* invalidText;
        const char* wrongTypeText;
        bool checksValueBytes; // the member first requires value bytes
    };

private:
    // The record checks of a typed-collection member; false (the code and log set) when the
    // record does not go to the fill.
    bool AcceptsRecord(const CollectionRow& row);
    // Creates the row's collection, fills it by fill(collection, bytes, count) and hands it out.
    template <class Collection, class Interface, class Fill>
    HRESULT GetCollection(const CollectionRow& row, Interface** out, Fill&& fill);

    HRESULT DecodeValue(VARIANT* pVal);
    HRESULT DecodeLogData(VARIANT* StartDate, BSTR* User, BSTR* LogData);
    HRESULT DecodeActionData(VARIANT* pActionType, BSTR* ActionData);
    // Value bytes present, record of `type` and at least `minimum` bytes; else the code and the
    // member's logs as for a log or action entry.
    bool AcceptsEntry(const char* member, BYTE type, const char* wrongTypeText, DWORD minimum);

    CDataBasics m_record;
    LONG m_lLastError = NoValueBytes;
};
