// The heat/cold meter instruction (entry kinds 52 and 56): flow and return temperature values, a
// heat capacity factor, heat or cold counting, and an optional current-power value and virtual
// counter. Kept as its 32 record bytes. The extended settings from offset 8 are written in one
// order: the current power first (it resets them), then the others.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CFixedRecord.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/ConfigInterfaces.h"

class CHeatColdMeterInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                                  public CComCoClass<CHeatColdMeterInstruction, &CLSID_HeatColdMeterInstruction>,
                                  public IDispatchImpl<IHeatColdMeterInstruction>,
                                  public CInstruction {
public:
    static constexpr ULONG kRecordBytes = 32;

    BEGIN_COM_MAP(CHeatColdMeterInstruction)
    COM_INTERFACE_ENTRY(IHeatColdMeterInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(get_Cp)(VARIANT* pVal) override;
    STDMETHOD(put_Cp)(VARIANT newVal) override;
    STDMETHOD(get_FlowTemperatureID)(VARIANT* pVal) override;
    STDMETHOD(put_FlowTemperatureID)(VARIANT newVal) override;
    STDMETHOD(get_ReturnTemperatureID)(VARIANT* pVal) override;
    STDMETHOD(put_ReturnTemperatureID)(VARIANT newVal) override;
    STDMETHOD(get_CpLatent)(VARIANT* pVal) override;
    STDMETHOD(put_CpLatent)(VARIANT newVal) override;
    STDMETHOD(get_TLatent_Start)(VARIANT* pVal) override;
    STDMETHOD(put_TLatent_Start)(VARIANT newVal) override;
    STDMETHOD(get_TLatent_End)(VARIANT* pVal) override;
    STDMETHOD(put_TLatent_End)(VARIANT newVal) override;
    STDMETHOD(get_CurrentPower)(VARIANT* pVal) override;
    STDMETHOD(put_CurrentPower)(VARIANT newVal) override;
    STDMETHOD(get_HeatMeter)(VARIANT* pVal) override;
    STDMETHOD(put_HeatMeter)(VARIANT newVal) override;
    STDMETHOD(get_IDCurentPower)(VARIANT* pVal) override;
    STDMETHOD(put_IDCurentPower)(VARIANT newVal) override;
    STDMETHOD(get_VirtualCounter)(VARIANT* pVal) override;
    STDMETHOD(put_VirtualCounter)(VARIANT newVal) override;
    STDMETHOD(get_UseVirtualCounter)(VARIANT* pVal) override;
    STDMETHOD(put_UseVirtualCounter)(VARIANT newVal) override;
    STDMETHOD(get_perHour)(VARIANT* pVal) override;
    STDMETHOD(put_perHour)(VARIANT newVal) override;

    // One flag of the mode word: the bit a get reads (with a bit that must be clear beside it),
    // and how a put changes the word.
    struct ModeFlag {
        std::uint16_t bit;
        std::uint16_t mustBeClear;
        std::uint16_t setOr;   // true: word | setOr
        std::uint16_t clearOr; // false: (word | clearOr) & clearAnd
        std::uint16_t clearAnd;
    };

private:
    std::uint16_t Mode() const;
    // True when the mode word marks the extended fields as valid.
    bool ExtendedValid() const;
    HRESULT GetModeFlag(const ModeFlag& flag, VARIANT* out) const;
    HRESULT PutModeFlag(const ModeFlag& flag, const VARIANT& value, const char* refusal);
    // An extended ID: the field when valid, else a VT_BOOL false.
    HRESULT GetExtendedId(ULONG offset, VARIANT* out) const;
    HRESULT PutExtendedId(ULONG offset, const VARIANT& value, const char* refusal);
    // The extended puts wait for the current power: false (logged with `refusal`) before it.
    bool CurrentPowerSet(const char* refusal) const;

    CFixedRecord<kRecordBytes> m_record;
    bool m_currentPowerSet = false;
};
