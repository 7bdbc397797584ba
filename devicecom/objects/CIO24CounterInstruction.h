// The VE24 counter instruction (entry kind 199): which of the module's 24 counter inputs are
// active, the unit code of each, and the counters' names as one text.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/BusInterfaces.h"

#include <array>

class CIO24CounterInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                                public CComCoClass<CIO24CounterInstruction, &CLSID_VE24CounterInstruction>,
                                public IDispatchImpl<IIO24CounterInstruction>,
                                public CInstruction {
public:
    BEGIN_COM_MAP(CIO24CounterInstruction)
    COM_INTERFACE_ENTRY(IIO24CounterInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    static constexpr std::size_t kCounters = 24;

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    // Bit i set: counter input i is active (bits 0 to 23).
    std::uint32_t ActiveMask() const;

    STDMETHOD(SetActiveCounter)(VARIANT saActive, VARIANT saUnits, BSTR CounterNames, VARIANT* bResult) override;
    STDMETHOD(GetActiveCounters)(VARIANT* saActive, VARIANT* saUnits, BSTR* CounterNames) override;
    STDMETHOD(get_ActiveCountersHex)(BSTR* pVal) override;
    STDMETHOD(put_ActiveCountersHex)(BSTR newVal) override;
    STDMETHOD(SetActiveAt)(VARIANT pos, VARIANT vActive) override;
    STDMETHOD(SetUnitAt)(VARIANT vPos, VARIANT vUnitCode) override;
    STDMETHOD(GetActiveAt)(VARIANT vPos, VARIANT* Active) override;
    STDMETHOD(GetUnitAt)(VARIANT vPos, VARIANT* UnitCode) override;

    // The mask as six upper-case hexadecimal digits.
    static CString MaskHex(std::uint32_t mask);

private:
    void SetActiveMask(std::uint32_t mask);
    // The channel argument: S_OK, its conversion's failure, or S_FALSE (logged with `logText`)
    // outside 0 to 23.
    static HRESULT Channel(const VARIANT& pos, const char* logText, std::size_t& channel);
    bool StoreCounters(const VARIANT& active, const VARIANT& units, BSTR names);

    std::array<std::int32_t, kCounters> m_active{};
    std::array<BYTE, kCounters> m_units{};
    CString m_names;
};
