// One alarm message that a device delivered on an incoming call, as its fields were read from the
// message text. The listener fills it once before handing it to its clients; afterwards it is
// read only, so clients may read it on any thread.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "devicecom/typelib/VardoApiInterfaces.h"

class CVardoAlarm : public IDispatchImpl<IVardoAlarm, &IID_IVardoAlarm, &LIBID_VARDOINTERFACELib>,
                    public CComObjectRootEx<CComMultiThreadModel>,
                    public CComCoClass<CVardoAlarm, &CLSID_VardoAlarm> {
public:
    struct Fields {
        CString name;   // the sender
        CString id;     // the sender's identifier
        CString device; // the device-kind word
        EN_EVENT_TYPE type = EVENT_INVALID;
        EN_SEVERITY_LEVEL severity = NO_SEV;
        DATE messageTime = 0.0;      // written in the message; 0 when absent or unreadable
        DATE transmissionTime = 0.0; // when the message was handled
        CString message;
        CString condition;
    };

    BEGIN_COM_MAP(CVardoAlarm)
    COM_INTERFACE_ENTRY(IVardoAlarm)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    void SetFields(const Fields& fields) { m_fields = fields; }

    STDMETHOD(get_Name)(BSTR* pVal) override;
    STDMETHOD(get_ID)(BSTR* pVal) override;
    STDMETHOD(get_Device)(BSTR* pVal) override;
    STDMETHOD(get_Type)(VARIANT* pVal) override;
    STDMETHOD(get_Severity)(VARIANT* pVal) override;
    STDMETHOD(get_MessageTime)(VARIANT* pVal) override;
    STDMETHOD(get_TransmissionTime)(VARIANT* pVal) override;
    STDMETHOD(get_Message)(BSTR* pVal) override;
    STDMETHOD(get_Condition)(BSTR* pVal) override;

private:
    Fields m_fields;
};
