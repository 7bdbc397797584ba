// The VE24 switch instruction (entry kind 197): an output switched by a leading value against a
// lower and an optional upper border. Its record and members are those of the two-point switch
// instruction, whose implementation it takes over under its own identity and log texts.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CSwitchInstruction.h"
#include "devicecom/typelib/BusInterfaces.h"

class CIO24SwitchInstruction : public CSwitchInstruction,
                               public IDispatchImpl<IIO24SwitchInstruction>,
                               public CComCoClass<CIO24SwitchInstruction, &CLSID_VE24SwitchInstruction> {
    using CoClass = CComCoClass<CIO24SwitchInstruction, &CLSID_VE24SwitchInstruction>;

public:
    using CoClass::CreateInstance;
    using CoClass::GetObjectCLSID;
    using CoClass::kAggregatable;
    using CoClass::kClsid;

    BEGIN_COM_MAP(CIO24SwitchInstruction)
    COM_INTERFACE_ENTRY(IIO24SwitchInstruction)
    COM_INTERFACE_ENTRY2(IDispatch, IIO24SwitchInstruction)
    END_COM_MAP()

    // Only a record of exactly 15 bytes is taken.
    bool build(const BYTE* data, LONG length) override;

    STDMETHOD(SetLowerBorder)(VARIANT bIsAddress, VARIANT vValueAddress, VARIANT* bResult) override {
        return CSwitchInstruction::SetLowerBorder(bIsAddress, vValueAddress, bResult);
    }
    STDMETHOD(SetUpperBorder)(VARIANT bUse, VARIANT bIsAddress, VARIANT vValueAddress, VARIANT* bResult) override {
        return CSwitchInstruction::SetUpperBorder(bUse, bIsAddress, vValueAddress, bResult);
    }
    STDMETHOD(GetLowerBorder)(VARIANT* bIsAddress, VARIANT* vValueAddress) override {
        return CSwitchInstruction::GetLowerBorder(bIsAddress, vValueAddress);
    }
    STDMETHOD(GetUpperBorder)(VARIANT* bUse, VARIANT* bIsAddress, VARIANT* vValueAddress) override {
        return CSwitchInstruction::GetUpperBorder(bUse, bIsAddress, vValueAddress);
    }
    STDMETHOD(get_LeadingAddress)(VARIANT* pVal) override { return CSwitchInstruction::get_LeadingAddress(pVal); }
    STDMETHOD(put_LeadingAddress)(VARIANT newVal) override { return CSwitchInstruction::put_LeadingAddress(newVal); }
    STDMETHOD(get_Hysteresis)(VARIANT* pVal) override { return CSwitchInstruction::get_Hysteresis(pVal); }
    STDMETHOD(put_Hysteresis)(VARIANT newVal) override { return CSwitchInstruction::put_Hysteresis(newVal); }
    STDMETHOD(get_InvertLogik)(VARIANT* pVal) override { return CSwitchInstruction::get_InvertLogik(pVal); }
    STDMETHOD(put_InvertLogik)(VARIANT newVal) override { return CSwitchInstruction::put_InvertLogik(newVal); }
};
