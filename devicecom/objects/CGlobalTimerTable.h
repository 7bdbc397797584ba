// The device-wide table of switching times: each entry a time of day with the value to switch
// to, a timer ID, a name, seven weekday flags and the flags S1 to S9. The device exchanges it in
// blocks of at most 51 entries; the names travel separately, and the table only accounts for the
// room they take in the device's name area.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/ConfigInterfaces.h"

#include <array>
#include <vector>

class CGlobalTimerTable : public CComObjectRootEx<CComMultiThreadModel>,
                          public CComCoClass<CGlobalTimerTable, &CLSID_GlobalTimerTable>,
                          public IDispatchImpl<IGlobalTimerTable>,
                          public CInstruction {
public:
    static constexpr std::int32_t kMaxEntries = 153;
    static constexpr LONG kEntriesPerBlock = 51;

    // Monday to Sunday, then S1 to S9.
    enum Flag {
        Monday,
        Tuesday,
        Wednesday,
        Thursday,
        Friday,
        Saturday,
        Sunday,
        S1,
        S2,
        S3,
        S4,
        S5,
        S6,
        S7,
        S8,
        S9,
        FlagCount
    };

    struct Entry {
        DATE time = 0; // only its time of day travels
        std::uint16_t id = 0;
        CString name;
        float value = 0.0f;
        std::array<BYTE, FlagCount> flags{};
    };

    BEGIN_COM_MAP(CGlobalTimerTable)
    COM_INTERFACE_ENTRY(IGlobalTimerTable)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Appends the entries of one block; false when the block ends inside an entry.
    bool build(const BYTE* data, LONG length) override;
    // The table travels in blocks (streamEx); this whole-table form is refused.
    bool stream(zuk::DString& out) override;
    // The block that starts at entry `first`; first 0 sorts the table by time before.
    bool streamEx(zuk::DString& out, LONG first);

    STDMETHOD(get_Count)(VARIANT* pVal) override;
    STDMETHOD(put_Count)(VARIANT newVal) override;
    STDMETHOD(get_Time)(VARIANT pos, VARIANT* pVal) override;
    STDMETHOD(put_Time)(VARIANT pos, VARIANT newVal) override;
    STDMETHOD(get_Value)(VARIANT pos, VARIANT* pVal) override;
    STDMETHOD(put_Value)(VARIANT pos, VARIANT newVal) override;
    STDMETHOD(get_ID)(VARIANT pos, VARIANT* pVal) override;
    STDMETHOD(put_ID)(VARIANT pos, VARIANT newVal) override;
    STDMETHOD(get_Name)(VARIANT pos, BSTR* pVal) override;
    STDMETHOD(put_Name)(VARIANT pos, BSTR newVal) override;
    STDMETHOD(get_Monday)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, Monday, pVal); }
    STDMETHOD(put_Monday)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, Monday, newVal); }
    STDMETHOD(get_Tuesday)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, Tuesday, pVal); }
    STDMETHOD(put_Tuesday)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, Tuesday, newVal); }
    STDMETHOD(get_Wednesday)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, Wednesday, pVal); }
    STDMETHOD(put_Wednesday)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, Wednesday, newVal); }
    STDMETHOD(get_Thursday)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, Thursday, pVal); }
    STDMETHOD(put_Thursday)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, Thursday, newVal); }
    STDMETHOD(get_Friday)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, Friday, pVal); }
    STDMETHOD(put_Friday)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, Friday, newVal); }
    STDMETHOD(get_Saturday)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, Saturday, pVal); }
    STDMETHOD(put_Saturday)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, Saturday, newVal); }
    STDMETHOD(get_Sunday)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, Sunday, pVal); }
    STDMETHOD(put_Sunday)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, Sunday, newVal); }
    STDMETHOD(get_S1)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, S1, pVal); }
    STDMETHOD(put_S1)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, S1, newVal); }
    STDMETHOD(get_S2)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, S2, pVal); }
    STDMETHOD(put_S2)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, S2, newVal); }
    STDMETHOD(get_S3)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, S3, pVal); }
    STDMETHOD(put_S3)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, S3, newVal); }
    STDMETHOD(get_S4)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, S4, pVal); }
    STDMETHOD(put_S4)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, S4, newVal); }
    STDMETHOD(get_S5)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, S5, pVal); }
    STDMETHOD(put_S5)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, S5, newVal); }
    STDMETHOD(get_S6)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, S6, pVal); }
    STDMETHOD(put_S6)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, S6, newVal); }
    STDMETHOD(get_S7)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, S7, pVal); }
    STDMETHOD(put_S7)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, S7, newVal); }
    STDMETHOD(get_S8)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, S8, pVal); }
    STDMETHOD(put_S8)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, S8, newVal); }
    STDMETHOD(get_S9)(VARIANT pos, VARIANT* pVal) override { return GetFlag(pos, S9, pVal); }
    STDMETHOD(put_S9)(VARIANT pos, VARIANT newVal) override { return PutFlag(pos, S9, newVal); }
    STDMETHOD(FreeNameSpace)(VARIANT* vFree) override;
    STDMETHOD(get_FirmwareVersion)(VARIANT* pVal) override;
    STDMETHOD(put_FirmwareVersion)(VARIANT newVal) override;

private:
    // The entry a position argument names: the conversion's failure, or E_INVALIDARG outside the
    // table.
    HRESULT EntryAt(const VARIANT& pos, Entry*& entry);
    HRESULT GetFlag(const VARIANT& pos, Flag flag, VARIANT* out);
    HRESULT PutFlag(const VARIANT& pos, Flag flag, const VARIANT& value);
    void SortAsc();

    std::vector<Entry> m_entries;
};
