// The calculator instruction (entry kind 50): a chain of up to 41 operands, each a constant or a
// value ID with an optional function, joined by operators. Kept in the device's record form.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/ProgramInterfaces.h"

class CCalculatorInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                               public CComCoClass<CCalculatorInstruction, &CLSID_CalculatorInstruction>,
                               public IDispatchImpl<ICalculatorInstruction>,
                               public CInstruction {
public:
    BEGIN_COM_MAP(CCalculatorInstruction)
    COM_INTERFACE_ENTRY(ICalculatorInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(SetValue_1)(VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) override;
    STDMETHOD(GetValue_1)(VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) override;
    STDMETHOD(SetValue_2)(VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) override;
    STDMETHOD(GetValue_2)(VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) override;
    STDMETHOD(SetValue_3)(VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) override;
    STDMETHOD(GetValue_3)(VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) override;
    STDMETHOD(get_Operator_1)(VARIANT* pVal) override;
    STDMETHOD(put_Operator_1)(VARIANT newVal) override;
    STDMETHOD(get_Operator_2)(VARIANT* pVal) override;
    STDMETHOD(put_Operator_2)(VARIANT newVal) override;
    STDMETHOD(get_OperantsCount)(VARIANT* pVal) override;
    STDMETHOD(put_OperantsCount)(VARIANT newVal) override;
    STDMETHOD(get_Operator)(VARIANT pos, VARIANT* pVal) override;
    STDMETHOD(put_Operator)(VARIANT pos, VARIANT newVal) override;
    STDMETHOD(SetValue)(VARIANT pos, VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) override;
    STDMETHOD(GetValue)(VARIANT pos, VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) override;

private:
    static constexpr LONG kOperandBytes = 6;
    static constexpr LONG kDefaultLength = 17; // three operands

    // Lays out a default record of `length` bytes; false (record empty) for an invalid length.
    bool rebuildinstruction(LONG length);
    void EnsureLaidOut();
    HRESULT SetOperand(LONGLONG offset, const VARIANT& value, const VARIANT& isId, EN_CALC_FUNC function);
    HRESULT GetOperand(LONGLONG offset, VARIANT* value, VARIANT* isId, EN_CALC_FUNC* function);
    // The numbered getters write nothing for a null result pointer.
    HRESULT GetNumberedOperand(LONGLONG offset, VARIANT* value, VARIANT* isId, EN_CALC_FUNC* function);
    HRESULT GetOperatorAt(LONGLONG offset, VARIANT* out);
    HRESULT PutOperatorAt(LONGLONG offset, const VARIANT& value);
    void SetOp(LONGLONG offset, BYTE op);
    static LONGLONG OperandOffset(LONG position) { return (static_cast<LONGLONG>(position) - 1) * kOperandBytes; }
    static LONGLONG OperatorOffset(LONG position) { return static_cast<LONGLONG>(position) * kOperandBytes + 5; }
    bool Contains(LONGLONG offset) const { return offset >= 0 && offset < m_record.laenge(); }

    zuk::DString m_record;
};
