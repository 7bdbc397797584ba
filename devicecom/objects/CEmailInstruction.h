// The e-mail instruction: an e-mail message on a value ID, a threshold and a compare operator.
// No working-table kind creates it; callers create it by its class identifier.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/ConfigInterfaces.h"

class CEmailInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                          public CComCoClass<CEmailInstruction, &CLSID_EmailInstruction>,
                          public IDispatchImpl<IEmailInstruction>,
                          public CInstruction {
public:
    BEGIN_COM_MAP(CEmailInstruction)
    COM_INTERFACE_ENTRY(IEmailInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Refuses a record without message text.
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

private:
    char m_operator = 0;
    float m_threshold = 0.0f;
    std::int16_t m_valueId = 0;
    CString m_message;
};
