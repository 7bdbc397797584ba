// The condition message instruction (entry kind 122): a message sent when a value crosses a
// threshold, with its severity, line type and working-order flag.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/ConfigInterfaces.h"

class CMsgOnCondInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                              public CComCoClass<CMsgOnCondInstruction, &CLSID_MsgOnCondInstruction>,
                              public IDispatchImpl<IMsgOnCondInstruction>,
                              public CInstruction {
public:
    BEGIN_COM_MAP(CMsgOnCondInstruction)
    COM_INTERFACE_ENTRY(IMsgOnCondInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(get_ValueID)(VARIANT* pVal) override;
    STDMETHOD(put_ValueID)(VARIANT newVal) override;
    STDMETHOD(get_Treshhold)(VARIANT* pVal) override;
    STDMETHOD(put_Treshhold)(VARIANT newVal) override;
    STDMETHOD(get_CompareOperator)(VARIANT* pVal) override;
    STDMETHOD(put_CompareOperator)(VARIANT newVal) override;
    STDMETHOD(get_MessageTxt)(BSTR* pVal) override;
    STDMETHOD(put_MessageTxt)(BSTR newVal) override;
    STDMETHOD(get_Severity)(EN_SEVERITY_LEVEL* pVal) override;
    STDMETHOD(put_Severity)(EN_SEVERITY_LEVEL newVal) override;
    STDMETHOD(get_LineType)(EN_LINE_TYPE* pVal) override;
    STDMETHOD(put_LineType)(EN_LINE_TYPE newVal) override;
    STDMETHOD(get_WriteHeader)(VARIANT* pVal) override;
    STDMETHOD(put_WriteHeader)(VARIANT newVal) override;
    STDMETHOD(get_WorkingOrder)(VARIANT* pVal) override;
    STDMETHOD(put_WorkingOrder)(VARIANT newVal) override;

private:
    char m_operator = '>';
    float m_threshold = 0.0f;
    std::uint16_t m_valueId = 0;
    CString m_message;
    LONG m_severity = SEV_NOTICE;
    LONG m_lineType = PHONE_LINE;
    bool m_workingOrder = false;
};
