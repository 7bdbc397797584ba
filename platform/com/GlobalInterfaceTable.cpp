#include "com/GlobalInterfaceTable.h"

#include <map>
#include <mutex>

namespace {

class GlobalInterfaceTable final : public IGlobalInterfaceTable {
public:
    STDMETHOD(QueryInterface)(REFIID iid, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        if (iid != IID_IUnknown && iid != IID_IGlobalInterfaceTable) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IGlobalInterfaceTable*>(this);
        return S_OK;
    }
    STDMETHOD_(ULONG, AddRef)() override { return 1; }
    STDMETHOD_(ULONG, Release)() override { return 1; }

    STDMETHOD(RegisterInterfaceInGlobal)(IUnknown* pUnk, REFIID riid, DWORD* pdwCookie) override {
        if (pdwCookie == nullptr)
            return E_POINTER;
        *pdwCookie = 0;
        if (pUnk == nullptr)
            return E_INVALIDARG;
        IUnknown* held = nullptr;
        if (const HRESULT hr = pUnk->QueryInterface(riid, reinterpret_cast<void**>(&held)); FAILED(hr))
            return hr;
        std::lock_guard<std::mutex> guard(m_mutex);
        // Cookies are never handed out twice, and 0 stays free for "no registration".
        do
            ++m_lastCookie;
        while (m_lastCookie == 0 || m_entries.count(m_lastCookie) != 0);
        m_entries.emplace(m_lastCookie, held);
        *pdwCookie = m_lastCookie;
        return S_OK;
    }

    STDMETHOD(RevokeInterfaceFromGlobal)(DWORD dwCookie) override {
        IUnknown* held = nullptr;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            const auto found = m_entries.find(dwCookie);
            if (found == m_entries.end())
                return E_INVALIDARG;
            held = found->second;
            m_entries.erase(found);
        }
        // Outside the lock: the last release may run code that uses the table again.
        held->Release();
        return S_OK;
    }

    STDMETHOD(GetInterfaceFromGlobal)(DWORD dwCookie, REFIID riid, void** ppv) override {
        if (ppv == nullptr)
            return E_POINTER;
        *ppv = nullptr;
        IUnknown* held = nullptr;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            const auto found = m_entries.find(dwCookie);
            if (found == m_entries.end())
                return E_INVALIDARG;
            held = found->second;
            held->AddRef();
        }
        // The object's own QueryInterface runs outside the lock, for the same reason.
        const HRESULT hr = held->QueryInterface(riid, ppv);
        held->Release();
        return hr;
    }

private:
    std::mutex m_mutex;
    std::map<DWORD, IUnknown*> m_entries;
    DWORD m_lastCookie = 0;
};

} // namespace

namespace com {

HRESULT CreateStdGlobalInterfaceTable(REFIID iid, void** object) {
    if (object == nullptr)
        return E_POINTER;
    // Built on first use and never destroyed: registrations may be revoked from static
    // destructors of other modules.
    static GlobalInterfaceTable* const table = new GlobalInterfaceTable();
    return table->QueryInterface(iid, object);
}

} // namespace com
