// A recording ICalculatorInstruction in front of the server's CalculatorInstruction.
#pragma once

#include "RecordingObject.h"

#include "devicecom/api/VARDOinterface_i.h"

class RecordingCalculator : public RecordingObject<ICalculatorInstruction> {
public:
    STDMETHOD(SetValue_1)(VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) override {
        Note("SetValue_1", fValue, bIsID);
        return m_real->SetValue_1(fValue, bIsID, enCalcFunc);
    }
    STDMETHOD(GetValue_1)(VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) override {
        Note("GetValue_1");
        return m_real->GetValue_1(fValue, bIsID, enCalcFunc);
    }
    STDMETHOD(SetValue_2)(VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) override {
        Note("SetValue_2", fValue, bIsID);
        return m_real->SetValue_2(fValue, bIsID, enCalcFunc);
    }
    STDMETHOD(GetValue_2)(VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) override {
        Note("GetValue_2");
        return m_real->GetValue_2(fValue, bIsID, enCalcFunc);
    }
    STDMETHOD(SetValue_3)(VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) override {
        Note("SetValue_3", fValue, bIsID);
        return m_real->SetValue_3(fValue, bIsID, enCalcFunc);
    }
    STDMETHOD(GetValue_3)(VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) override {
        Note("GetValue_3");
        return m_real->GetValue_3(fValue, bIsID, enCalcFunc);
    }
    STDMETHOD(get_Operator_1)(VARIANT* pVal) override {
        Note("get_Operator_1");
        return m_real->get_Operator_1(pVal);
    }
    STDMETHOD(put_Operator_1)(VARIANT newVal) override {
        Note("put_Operator_1", newVal);
        return m_real->put_Operator_1(newVal);
    }
    STDMETHOD(get_Operator_2)(VARIANT* pVal) override {
        Note("get_Operator_2");
        return m_real->get_Operator_2(pVal);
    }
    STDMETHOD(put_Operator_2)(VARIANT newVal) override {
        Note("put_Operator_2", newVal);
        return m_real->put_Operator_2(newVal);
    }
    STDMETHOD(get_OperantsCount)(VARIANT* pVal) override {
        Note("get_OperantsCount");
        return m_real->get_OperantsCount(pVal);
    }
    STDMETHOD(put_OperantsCount)(VARIANT newVal) override {
        Note("put_OperantsCount", newVal);
        return m_real->put_OperantsCount(newVal);
    }
    STDMETHOD(get_Operator)(VARIANT pos, VARIANT* pVal) override {
        Note("get_Operator", pos);
        return m_real->get_Operator(pos, pVal);
    }
    STDMETHOD(put_Operator)(VARIANT pos, VARIANT newVal) override {
        Note("put_Operator", pos, newVal);
        return m_real->put_Operator(pos, newVal);
    }
    STDMETHOD(SetValue)(VARIANT pos, VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) override {
        Note("SetValue", pos, fValue, bIsID);
        return m_real->SetValue(pos, fValue, bIsID, enCalcFunc);
    }
    STDMETHOD(GetValue)(VARIANT pos, VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) override {
        Note("GetValue", pos);
        return m_real->GetValue(pos, fValue, bIsID, enCalcFunc);
    }
};
