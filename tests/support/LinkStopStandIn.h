// The user's stop of a link wait, standing in for the program's: it reads as set from its
// `after`-th ask on, so that a test sets it while the link's wait is under way.
#pragma once

#include "com/CComObject.h"
#include "devicecom/link/CLinkStop.h"
#include "devicecom/typelib/ConnectStop.h"

#include <atomic>

namespace testsupport {

class StopDuringTheWait : public CComObjectRootEx<CComMultiThreadModel>, public IConnectStop {
public:
    BEGIN_COM_MAP(StopDuringTheWait)
    COM_INTERFACE_ENTRY(IConnectStop)
    END_COM_MAP()
    STDMETHOD(get_Stopped)(VARIANT_BOOL* stopped) override {
        *stopped = ++m_asked > m_after ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    int Asked() const { return m_asked; }
    int m_after = 2;

private:
    std::atomic<int> m_asked{0};
};

// A new stop that the calling thread's link waits watch from now on, set from its `after`-th ask.
inline CComPtr<StopDuringTheWait> WatchNewStop(int after = 2) {
    CComObject<StopDuringTheWait>* stop = nullptr;
    CComObject<StopDuringTheWait>::CreateInstance(&stop);
    stop->m_after = after;
    CComPtr<StopDuringTheWait> held(stop);
    QXL_VARDO::CLinkStop::Watch(held);
    return held;
}

} // namespace testsupport
