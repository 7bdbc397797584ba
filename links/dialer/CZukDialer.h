// The creatable class ZukDialer: opens and closes a dial-up connection from an entry of the
// system phone book, one connection at a time.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "com/ConnectionPointContainer.h"
#include "com/ErrorInfo.h"
#include "links/dialer/ZukRAS_i.h"

#include <mutex>

class CZukDialer : public CComObjectRootEx<CComMultiThreadModel>,
                   public CComCoClass<CZukDialer, &CLSID_ZukDialer>,
                   public IDispatchImpl<IZukDialer, &IID_IZukDialer, &LIBID_ZUKRASLib>,
                   public ISupportErrorInfoImpl<&IID_IZukDialer>,
                   public com::ConnectionPointContainer {
public:
    CZukDialer();

    BEGIN_COM_MAP(CZukDialer)
    COM_INTERFACE_ENTRY(IZukDialer)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(ISupportErrorInfo)
    COM_INTERFACE_ENTRY(IConnectionPointContainer)
    END_COM_MAP()

    STDMETHOD(Dial)(BSTR Entry, BSTR User, BSTR Pass, BSTR Domain, VARIANT* pConnection) override;
    STDMETHOD(HangUp)(VARIANT Connection, VARIANT* bResult) override;
    STDMETHOD(GetPhoneBookEntries)(VARIANT* pPhoneBook, VARIANT* pbResult) override;

private:
    // Waits for the connection's pppd to end; false, with the reason in `lastError`, when it stays.
    static bool WaitUntilGone(LONG handle, CString& lastError);

    com::ConnectionPoint m_events;
    std::mutex m_mutex;
    LONG m_handle = 0; // the connection opened last, 0 when none
};
