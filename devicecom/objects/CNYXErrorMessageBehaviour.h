// A device's settings for error messages: two setting words, two durations and per-entry tables
// of messages per day, bus retries and cycles until an error, bus wait times and message targets.
// Kept as the device's 37-byte record.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CFixedRecord.h"
#include "devicecom/typelib/ConfigInterfaces.h"

class CNYXErrorMessageBehaviour : public CComObjectRootEx<CComSingleThreadModel>,
                                  public CComCoClass<CNYXErrorMessageBehaviour, &CLSID_NYXErrorMessageBehaviour>,
                                  public IDispatchImpl<INYXErrorMessageBehaviour> {
public:
    static constexpr LONG kRecordBytes = 37;

    BEGIN_COM_MAP(CNYXErrorMessageBehaviour)
    COM_INTERFACE_ENTRY(INYXErrorMessageBehaviour)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Takes the first 37 bytes; false for a shorter record (nothing changed) or one without the
    // version marker (every value becomes 0).
    bool build(const BYTE* data, LONG length);
    // The 37 bytes with the version marker. Always true.
    bool stream(zuk::DString& out);

    STDMETHOD(get_R1)(VARIANT* pVal) override;
    STDMETHOD(put_R1)(VARIANT newVal) override;
    STDMETHOD(get_Duration1)(VARIANT* pVal) override;
    STDMETHOD(put_Duration1)(VARIANT newVal) override;
    STDMETHOD(get_R2)(VARIANT* pVal) override;
    STDMETHOD(put_R2)(VARIANT newVal) override;
    STDMETHOD(get_Duration2)(VARIANT* pVal) override;
    STDMETHOD(put_Duration2)(VARIANT newVal) override;
    STDMETHOD(get_MessagesPerDay)(VARIANT* pVal) override;
    STDMETHOD(put_MessagesPerDay)(VARIANT newVal) override;
    STDMETHOD(get_BusRetries)(VARIANT* pVal) override;
    STDMETHOD(put_BusRetries)(VARIANT newVal) override;
    STDMETHOD(get_BusCyclesUnitilError)(VARIANT* pVal) override;
    STDMETHOD(put_BusCyclesUnitilError)(VARIANT newVal) override;
    STDMETHOD(get_BusWaitTimes)(VARIANT* pVal) override;
    STDMETHOD(put_BusWaitTimes)(VARIANT newVal) override;
    STDMETHOD(get_MessageTargets)(VARIANT* pVal) override;
    STDMETHOD(put_MessageTargets)(VARIANT newVal) override;

    // One table of the record: `count` entry bytes from `offset`, of which the bits of `mask`
    // hold the value.
    struct Table {
        ULONG offset;
        LONG count;
        BYTE mask;
    };

private:
    HRESULT GetDuration(ULONG offset, VARIANT* out) const;
    HRESULT PutDuration(ULONG offset, const VARIANT& value);
    HRESULT GetTable(const Table& table, VARIANT* out) const;
    HRESULT PutTable(const Table& table, const VARIANT& value);

    CFixedRecord<kRecordBytes> m_record;
};
