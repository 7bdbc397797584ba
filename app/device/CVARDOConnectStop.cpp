#include "app/device/CVARDOConnectStop.h"

namespace {

// Watches for the length of one call, whatever way the call ends.
class WatchScope {
public:
    WatchScope(IUnknown* root, IConnectStop* stop) {
        if (stop != nullptr && root != nullptr &&
            SUCCEEDED(root->QueryInterface(IID_IConnectStopWatch, reinterpret_cast<void**>(&m_watch))))
            m_watch->WatchStop(stop);
    }
    ~WatchScope() {
        if (m_watch)
            m_watch->WatchStop(nullptr);
    }
    WatchScope(const WatchScope&) = delete;
    WatchScope& operator=(const WatchScope&) = delete;

private:
    CComPtr<IConnectStopWatch> m_watch;
};

} // namespace

CComPtr<CVARDOConnectStop> CVARDOConnectStop::Create() {
    CComObject<CVARDOConnectStop>* made = nullptr;
    if (FAILED(CComObject<CVARDOConnectStop>::CreateInstance(&made)))
        return CComPtr<CVARDOConnectStop>();
    return CComPtr<CVARDOConnectStop>(made);
}

HRESULT CVARDOConnectStop::Watched(CVARDOConnectStop* stop, IUnknown* root, const std::function<HRESULT()>& call) {
    const WatchScope scope(root, stop);
    return call();
}

STDMETHODIMP CVARDOConnectStop::get_Stopped(VARIANT_BOOL* stopped) {
    if (stopped == nullptr)
        return E_POINTER;
    *stopped = m_stopped ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}
