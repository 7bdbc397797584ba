// A recording IMsgOnCondInstruction in front of the server's MsgOnCondInstruction.
#pragma once

#include "RecordingObject.h"

#include "devicecom/api/VARDOinterface_i.h"

#include <string>

class RecordingMessageOnCond : public RecordingObject<IMsgOnCondInstruction> {
public:
    STDMETHOD(get_ValueID)(VARIANT* pVal) override { return m_real->get_ValueID(pVal); }
    STDMETHOD(put_ValueID)(VARIANT newVal) override {
        Note("put_ValueID", newVal);
        return m_real->put_ValueID(newVal);
    }
    STDMETHOD(get_Treshhold)(VARIANT* pVal) override { return m_real->get_Treshhold(pVal); }
    STDMETHOD(put_Treshhold)(VARIANT newVal) override {
        Note("put_Treshhold", newVal);
        return m_real->put_Treshhold(newVal);
    }
    STDMETHOD(get_CompareOperator)(VARIANT* pVal) override { return m_real->get_CompareOperator(pVal); }
    STDMETHOD(put_CompareOperator)(VARIANT newVal) override {
        Note("put_CompareOperator", newVal);
        return m_real->put_CompareOperator(newVal);
    }
    STDMETHOD(get_MessageTxt)(BSTR* pVal) override { return m_real->get_MessageTxt(pVal); }
    STDMETHOD(put_MessageTxt)(BSTR newVal) override {
        NoteTyped("put_MessageTxt", {"BSTR"});
        return m_real->put_MessageTxt(newVal);
    }
    STDMETHOD(get_Severity)(EN_SEVERITY_LEVEL* pVal) override { return m_real->get_Severity(pVal); }
    STDMETHOD(put_Severity)(EN_SEVERITY_LEVEL newVal) override {
        NoteTyped("put_Severity", {std::to_string(newVal)});
        return m_real->put_Severity(newVal);
    }
    STDMETHOD(get_LineType)(EN_LINE_TYPE* pVal) override { return m_real->get_LineType(pVal); }
    STDMETHOD(put_LineType)(EN_LINE_TYPE newVal) override {
        NoteTyped("put_LineType", {std::to_string(newVal)});
        return m_real->put_LineType(newVal);
    }
    STDMETHOD(get_WriteHeader)(VARIANT* pVal) override { return m_real->get_WriteHeader(pVal); }
    STDMETHOD(put_WriteHeader)(VARIANT newVal) override {
        Note("put_WriteHeader", newVal);
        return m_real->put_WriteHeader(newVal);
    }
    STDMETHOD(get_WorkingOrder)(VARIANT* pVal) override { return m_real->get_WorkingOrder(pVal); }
    STDMETHOD(put_WorkingOrder)(VARIANT newVal) override {
        Note("put_WorkingOrder", newVal);
        return m_real->put_WorkingOrder(newVal);
    }
};
