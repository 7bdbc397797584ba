// The PID controller instruction (entry kind 59): a controller that drives a valve or actuator
// from a set point and an actual value, with security limits, anti-rust movement and feedback
// inputs. Kept as its 119 record bytes; bytes no property covers travel as received.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CFixedRecord.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/ConfigInterfaces.h"

class CNYX_PIDControllerInstruction
    : public CComObjectRootEx<CComMultiThreadModel>,
      public CComCoClass<CNYX_PIDControllerInstruction, &CLSID_NYX_PIDControllerInstruction>,
      public IDispatchImpl<INYX_PIDControllerInstruction>,
      public CInstruction {
public:
    static constexpr ULONG kRecordBytes = 119;

    // Record offsets of the properties.
    enum Offset : ULONG {
        StartStopID = 0,
        Flags = 4,
        SetPointID = 6,
        ActualValueID = 8,
        MaxSetPointValue = 10,
        MinSetPointValue = 14,
        MaxMinOffsetUntilSecurity = 18,
        PFactor = 22,
        IFactor = 26,
        DFactor = 30,
        TotalFactor = 34,
        Lookahead = 38,
        LookBack = 39,
        IntegralOffset = 46,
        TransferFunctionID = 58,
        SetPointChange = 60,
        ControllerType = 62,
        ValveOnId = 75,
        ValveOffID = 77,
        AncillaryId = 79,
        OffPos = 87,
        OnPos = 91,
        Hysteresis = 95,
        OverRunPos = 99,
        AntiRustProtection = 101,
        AntiRust = 102, // type in the low four bits, runtime / 10 in the high four
        CamSwitchOpenFeedbackID = 105,
        CamSwitchCloseFeedbackID = 107,
        PositionFeedbackID = 109,
        IdlePosition = 111,
        StartOnDelay = 115,
        StartOffDelay = 116,
    };

    BEGIN_COM_MAP(CNYX_PIDControllerInstruction)
    COM_INTERFACE_ENTRY(INYX_PIDControllerInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(get_StartStopID)(VARIANT* pVal) override { return m_record.Get<std::uint16_t>(StartStopID, pVal); }
    STDMETHOD(put_StartStopID)(VARIANT newVal) override { return m_record.Put<std::uint16_t>(StartStopID, newVal); }
    STDMETHOD(GetSecurityValueAboveMax)
    (VARIANT_BOOL* AncillaryOff, VARIANT_BOOL* SetpointToMin, VARIANT_BOOL* SetpointToMax,
     VARIANT_BOOL* SecurityOn) override;
    STDMETHOD(SetSecurityValueAboveMax)
    (VARIANT_BOOL AncillaryOff, VARIANT_BOOL SetpointToMin, VARIANT_BOOL SetpointToMax,
     VARIANT_BOOL SecurityOn) override;
    STDMETHOD(GetSecurityValueBelowMin)
    (VARIANT_BOOL* AncillaryOff, VARIANT_BOOL* SetpointToMin, VARIANT_BOOL* SetpointToMax,
     VARIANT_BOOL* SecurityOn) override;
    STDMETHOD(SetSecurityValueBelowMin)
    (VARIANT_BOOL AncillaryOff, VARIANT_BOOL SetpointToMin, VARIANT_BOOL SetpointToMax,
     VARIANT_BOOL SecurityOn) override;
    STDMETHOD(get_SetPointID)(VARIANT* pVal) override { return m_record.Get<std::uint16_t>(SetPointID, pVal); }
    STDMETHOD(put_SetPointID)(VARIANT newVal) override { return m_record.Put<std::uint16_t>(SetPointID, newVal); }
    STDMETHOD(get_ActualValueID)(VARIANT* pVal) override { return m_record.Get<std::uint16_t>(ActualValueID, pVal); }
    STDMETHOD(put_ActualValueID)(VARIANT newVal) override { return m_record.Put<std::uint16_t>(ActualValueID, newVal); }
    STDMETHOD(get_MaxSetPointValue)(VARIANT* pVal) override { return m_record.Get<float>(MaxSetPointValue, pVal); }
    STDMETHOD(put_MaxSetPointValue)(VARIANT newVal) override { return m_record.Put<float>(MaxSetPointValue, newVal); }
    STDMETHOD(get_MinSetPointValue)(VARIANT* pVal) override { return m_record.Get<float>(MinSetPointValue, pVal); }
    STDMETHOD(put_MinSetPointValue)(VARIANT newVal) override { return m_record.Put<float>(MinSetPointValue, newVal); }
    STDMETHOD(get_MaxMinOffsetUntilSecurity)(VARIANT* pVal) override {
        return m_record.Get<float>(MaxMinOffsetUntilSecurity, pVal);
    }
    STDMETHOD(put_MaxMinOffsetUntilSecurity)(VARIANT newVal) override {
        return m_record.Put<float>(MaxMinOffsetUntilSecurity, newVal);
    }
    STDMETHOD(get_PFactor)(VARIANT* pVal) override { return m_record.Get<float>(PFactor, pVal); }
    STDMETHOD(put_PFactor)(VARIANT newVal) override { return m_record.Put<float>(PFactor, newVal); }
    STDMETHOD(get_IFactor)(VARIANT* pVal) override { return m_record.Get<float>(IFactor, pVal); }
    STDMETHOD(put_IFactor)(VARIANT newVal) override { return m_record.Put<float>(IFactor, newVal); }
    STDMETHOD(get_DFactor)(VARIANT* pVal) override { return m_record.Get<float>(DFactor, pVal); }
    STDMETHOD(put_DFactor)(VARIANT newVal) override { return m_record.Put<float>(DFactor, newVal); }
    STDMETHOD(get_TotalFactor)(VARIANT* pVal) override { return m_record.Get<float>(TotalFactor, pVal); }
    STDMETHOD(put_TotalFactor)(VARIANT newVal) override { return m_record.Put<float>(TotalFactor, newVal); }
    STDMETHOD(get_IntegralOffset)(VARIANT* pVal) override { return m_record.Get<float>(IntegralOffset, pVal); }
    STDMETHOD(put_IntegralOffset)(VARIANT newVal) override { return m_record.Put<float>(IntegralOffset, newVal); }
    STDMETHOD(get_ControllerType)(VARIANT* pVal) override { return m_record.Get<BYTE>(ControllerType, pVal); }
    STDMETHOD(put_ControllerType)(VARIANT newVal) override { return m_record.Put<BYTE>(ControllerType, newVal); }
    STDMETHOD(get_ValveOnId)(VARIANT* pVal) override { return m_record.Get<std::uint16_t>(ValveOnId, pVal); }
    STDMETHOD(put_ValveOnId)(VARIANT newVal) override { return m_record.Put<std::uint16_t>(ValveOnId, newVal); }
    STDMETHOD(get_ValveOffID)(VARIANT* pVal) override { return m_record.Get<std::uint16_t>(ValveOffID, pVal); }
    STDMETHOD(put_ValveOffID)(VARIANT newVal) override { return m_record.Put<std::uint16_t>(ValveOffID, newVal); }
    STDMETHOD(get_AncillaryId)(VARIANT* pVal) override { return m_record.Get<std::uint16_t>(AncillaryId, pVal); }
    STDMETHOD(put_AncillaryId)(VARIANT newVal) override { return m_record.Put<std::uint16_t>(AncillaryId, newVal); }
    STDMETHOD(get_OffPos)(VARIANT* pVal) override { return m_record.Get<float>(OffPos, pVal); }
    STDMETHOD(put_OffPos)(VARIANT newVal) override { return m_record.Put<float>(OffPos, newVal); }
    STDMETHOD(get_OnPos)(VARIANT* pVal) override { return m_record.Get<float>(OnPos, pVal); }
    STDMETHOD(put_OnPos)(VARIANT newVal) override { return m_record.Put<float>(OnPos, newVal); }
    STDMETHOD(get_Hysteresis)(VARIANT* pVal) override { return m_record.Get<float>(Hysteresis, pVal); }
    STDMETHOD(put_Hysteresis)(VARIANT newVal) override { return m_record.Put<float>(Hysteresis, newVal); }
    STDMETHOD(get_OverRunPos)(VARIANT* pVal) override;
    STDMETHOD(put_OverRunPos)(VARIANT newVal) override;
    STDMETHOD(get_AntiRustProtection)(VARIANT* pVal) override { return m_record.Get<BYTE>(AntiRustProtection, pVal); }
    STDMETHOD(put_AntiRustProtection)(VARIANT newVal) override {
        return m_record.Put<BYTE>(AntiRustProtection, newVal);
    }
    STDMETHOD(get_AntiRustType)(VARIANT* pVal) override;
    STDMETHOD(put_AntiRustType)(VARIANT newVal) override;
    STDMETHOD(get_AntiRustRuntime)(VARIANT* pVal) override;
    STDMETHOD(put_AntiRustRuntime)(VARIANT newVal) override;
    STDMETHOD(get_Debug)(VARIANT* pVal) override;
    STDMETHOD(put_Debug)(VARIANT newVal) override;
    STDMETHOD(get_TransferFunctionID)(VARIANT* pVal) override {
        return m_record.Get<std::uint16_t>(TransferFunctionID, pVal);
    }
    STDMETHOD(put_TransferFunctionID)(VARIANT newVal) override {
        return m_record.Put<std::uint16_t>(TransferFunctionID, newVal);
    }
    STDMETHOD(get_SetPointChange)(VARIANT* pVal) override;
    STDMETHOD(put_SetPointChange)(VARIANT newVal) override;
    STDMETHOD(get_CamSwitchOpenFeedbackID)(VARIANT* pVal) override {
        return m_record.Get<std::uint16_t>(CamSwitchOpenFeedbackID, pVal);
    }
    STDMETHOD(put_CamSwitchOpenFeedbackID)(VARIANT newVal) override {
        return m_record.Put<std::uint16_t>(CamSwitchOpenFeedbackID, newVal);
    }
    STDMETHOD(get_CamSwitchCloseFeedbackID)(VARIANT* pVal) override {
        return m_record.Get<std::uint16_t>(CamSwitchCloseFeedbackID, pVal);
    }
    STDMETHOD(put_CamSwitchCloseFeedbackID)(VARIANT newVal) override {
        return m_record.Put<std::uint16_t>(CamSwitchCloseFeedbackID, newVal);
    }
    STDMETHOD(get_PositionFeedbackID)(VARIANT* pVal) override {
        return m_record.Get<std::uint16_t>(PositionFeedbackID, pVal);
    }
    STDMETHOD(put_PositionFeedbackID)(VARIANT newVal) override {
        return m_record.Put<std::uint16_t>(PositionFeedbackID, newVal);
    }
    STDMETHOD(SetDriveToOffAndIdlePos)(VARIANT_BOOL Drive, VARIANT pos) override;
    STDMETHOD(GetDriveToOffAndIdlePos)(VARIANT_BOOL* Drive, VARIANT* pos) override;
    STDMETHOD(get_StartOnDelay)(VARIANT* pVal) override { return m_record.Get<BYTE>(StartOnDelay, pVal); }
    STDMETHOD(put_StartOnDelay)(VARIANT newVal) override { return m_record.Put<BYTE>(StartOnDelay, newVal); }
    STDMETHOD(get_StartOffDelay)(VARIANT* pVal) override { return m_record.Get<BYTE>(StartOffDelay, pVal); }
    STDMETHOD(put_StartOffDelay)(VARIANT newVal) override { return m_record.Put<BYTE>(StartOffDelay, newVal); }
    STDMETHOD(get_Lookahead)(VARIANT* pVal) override;
    STDMETHOD(put_Lookahead)(VARIANT newVal) override;
    STDMETHOD(get_LookBack)(VARIANT* pVal) override { return m_record.Get<BYTE>(LookBack, pVal); }
    STDMETHOD(put_LookBack)(VARIANT newVal) override { return m_record.Put<BYTE>(LookBack, newVal); }

private:
    // The four security flags of one limit, from bit `first` of the flag word.
    HRESULT GetSecurity(int first, VARIANT_BOOL* ancillaryOff, VARIANT_BOOL* setpointToMin, VARIANT_BOOL* setpointToMax,
                        VARIANT_BOOL* securityOn);
    void SetSecurity(int first, VARIANT_BOOL ancillaryOff, VARIANT_BOOL setpointToMin, VARIANT_BOOL setpointToMax,
                     VARIANT_BOOL securityOn);
    bool FlagSet(int bit) const { return (m_record.Read<std::uint16_t>(Flags) >> bit) & 1; }
    void SetFlag(int bit, bool set);
    // The anti-rust byte with the bits of `mask` replaced by `bits`.
    void SetAntiRustBits(BYTE mask, BYTE bits);

    CFixedRecord<kRecordBytes> m_record;
};
