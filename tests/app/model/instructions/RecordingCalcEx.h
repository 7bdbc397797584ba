// A recording ICalculatorExInstruction in front of the server's CalculatorExInstruction.
#pragma once

#include "RecordingObject.h"

#include "devicecom/api/VARDOinterface_i.h"

class RecordingCalcEx : public RecordingObject<ICalculatorExInstruction> {
public:
    STDMETHOD(Clear)() override {
        Note("Clear");
        return m_real->Clear();
    }
    STDMETHOD(AppendOpenBracket)() override {
        Note("AppendOpenBracket");
        return m_real->AppendOpenBracket();
    }
    STDMETHOD(AppendCloseBracket)() override {
        Note("AppendCloseBracket");
        return m_real->AppendCloseBracket();
    }
    STDMETHOD(AppendFunction)(EN_CALC_FUNC enCalcFunc) override {
        NoteTyped("AppendFunction", {std::to_string(enCalcFunc)});
        return m_real->AppendFunction(enCalcFunc);
    }
    STDMETHOD(AppendValue)(VARIANT fValue) override {
        Note("AppendValue", fValue);
        return m_real->AppendValue(fValue);
    }
    STDMETHOD(AppendID)(VARIANT usValue) override {
        Note("AppendID", usValue);
        return m_real->AppendID(usValue);
    }
    STDMETHOD(AppendOperator)(EN_CALC_EX_OPERATOR enCalcExOperator) override {
        NoteTyped("AppendOperator", {std::to_string(enCalcExOperator)});
        return m_real->AppendOperator(enCalcExOperator);
    }
    STDMETHOD(Get)(LONG lPos, ICalcExTherm** pTerm) override {
        NoteTyped("Get", {std::to_string(lPos)});
        return m_real->Get(lPos, pTerm);
    }
    STDMETHOD(get_TermCount)(LONG* pVal) override {
        Note("get_TermCount");
        return m_real->get_TermCount(pVal);
    }
    STDMETHOD(Clone)(ICalculatorExInstruction** pCalcExInst) override {
        Note("Clone");
        return m_real->Clone(pCalcExInst);
    }
    STDMETHOD(SubstitudeID)(LONG lPos, VARIANT usValue) override {
        NoteTyped("SubstitudeID", {std::to_string(lPos), RecordingJournal::TypeName(usValue)});
        return m_real->SubstitudeID(lPos, usValue);
    }
    STDMETHOD(AppendStat)(VARIANT usValue) override {
        Note("AppendStat", usValue);
        return m_real->AppendStat(usValue);
    }
};
