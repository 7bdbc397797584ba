// The stop of one operation that the user may give up (a connect, a read-out). The session lends
// it to the server's link waits on the session thread while the operation's exchanges run; a
// cancel sets it from the UI thread, and the link then gives the session thread back soon after
// instead of trying on to its own time-out.
#pragma once

#include "com/CComObject.h"
#include "com/CComObjectRootEx.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/ConnectStop.h"

#include <atomic>
#include <functional>

class CVARDOConnectStop : public CComObjectRootEx<CComMultiThreadModel>, public IConnectStop {
public:
    BEGIN_COM_MAP(CVARDOConnectStop)
    COM_INTERFACE_ENTRY(IConnectStop)
    END_COM_MAP()

    // A stop not yet set; null when none could be made (the operation then runs to its time-outs).
    static CComPtr<CVARDOConnectStop> Create();
    // Runs `call` with the link waits of the calling thread watching `stop`, where the server
    // behind `root` takes one.
    static HRESULT Watched(CVARDOConnectStop* stop, IUnknown* root, const std::function<HRESULT()>& call);

    void Stop() { m_stopped = true; }
    STDMETHOD(get_Stopped)(VARIANT_BOOL* stopped) override;

private:
    std::atomic<bool> m_stopped{false};
};
