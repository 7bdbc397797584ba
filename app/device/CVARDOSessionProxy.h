// A server interface as the windows see it: every call goes to the device session, which makes it
// on its own thread to the server's object, so that the program's many callers keep their direct
// calls and still never talk to the unit from the UI thread or two at a time. The interfaces the
// object gives on a query come wrapped the same way (CVARDOConnectionProxy::QueryOnSession).
#pragma once

#include "app/device/CVARDODeviceSession.h"
#include "com/Unknown.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <atomic>
#include <memory>
#include <utility>

template <class Interface> class CVARDOSessionProxy : public Interface {
public:
    STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject) override;
    STDMETHOD_(ULONG, AddRef)() override { return ++m_count; }
    STDMETHOD_(ULONG, Release)() override {
        const ULONG count = --m_count;
        if (count == 0)
            delete this;
        return count;
    }
    STDMETHOD(GetTypeInfoCount)(UINT* pctinfo) override {
        return Call([&] { return m_inner->GetTypeInfoCount(pctinfo); });
    }
    STDMETHOD(GetTypeInfo)(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override {
        return Call([&] { return m_inner->GetTypeInfo(iTInfo, lcid, ppTInfo); });
    }
    STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) override {
        return Call([&] { return m_inner->GetIDsOfNames(riid, rgszNames, cNames, lcid, rgDispId); });
    }
    STDMETHOD(Invoke)
    (DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
     EXCEPINFO* pExcepInfo, UINT* puArgErr) override {
        return Call([&] {
            return m_inner->Invoke(dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
        });
    }

protected:
    // Takes over the caller's reference to `inner`.
    CVARDOSessionProxy(std::shared_ptr<CVARDODeviceSession> session, Interface* inner)
        : m_session(std::move(session)), m_inner(inner) {}
    // The server object's last reference goes on the session thread, after what is still queued.
    virtual ~CVARDOSessionProxy() {
        Interface* inner = m_inner;
        m_session->Post([inner] {
            inner->Release();
            return S_OK;
        });
    }
    template <class Body> HRESULT Call(Body&& body) { return m_session->Run(std::forward<Body>(body)); }

    std::shared_ptr<CVARDODeviceSession> m_session;
    Interface* m_inner;

private:
    std::atomic<ULONG> m_count{0};
};

// Declared here, defined with the connection's proxy, which knows every wrapped interface.
HRESULT QueryOnSession(const std::shared_ptr<CVARDODeviceSession>& session, IUnknown* inner, REFIID riid,
                       void** ppvObject);

template <class Interface> STDMETHODIMP CVARDOSessionProxy<Interface>::QueryInterface(REFIID riid, void** ppvObject) {
    if (ppvObject == nullptr)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == uuidof<Interface>()) {
        *ppvObject = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    return QueryOnSession(m_session, m_inner, riid, ppvObject);
}
