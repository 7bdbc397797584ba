// The listener for alarm calls. It owns a link in listen mode and its clients' registrations;
// for every message a calling device sends it parses the text into an alarm, hands the alarm to
// each client registered for that event type, answers the device and hangs up.
//
// Link, clients and lock belong to this object alone: one listener listens at a time (a second
// one fails to start), and another listener object never frees or locks what this one holds.
// Sinks run on the link's listen thread with the listener lock held: from inside SetMessage a
// sink may call Advice, Unadvice and GetActiveConnection, but must neither call Stop nor let go
// of the listener's last reference (both wait for that very thread).
#pragma once

#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "com/CComPtr.h"
#include "devicecom/link/CConnection.h"
#include "devicecom/link/CVardoCommon.h"
#include "devicecom/typelib/VardoApiInterfaces.h"
#include "zukcommon/CNYXCriticalSection.h"

#include <memory>
#include <vector>

struct IGlobalInterfaceTable;
namespace QXL_VARDO {
class CISDN_Connection;
}

class CVardoListener : public IDispatchImpl<IVardoListener, &IID_IVardoListener, &LIBID_VARDOINTERFACELib>,
                       public QXL_VARDO::CVardoCommon,
                       public CComObjectRootEx<CComMultiThreadModel>,
                       public CComCoClass<CVardoListener, &CLSID_VardoListener> {
public:
    // Response codes sent back to the calling device.
    static constexpr WORD kHandled = 2001;
    static constexpr WORD kMalformed = 2002;
    static constexpr WORD kNotDispatched = 2003;

    // One registration: the client's sink (one reference held), its cookie and its cookie in
    // the global interface table.
    struct CAdvicedClients {
        DWORD eventType;
        CComPtr<IUnknown> sink;
        DWORD cookie;
        DWORD tableCookie;
    };

    CVardoListener();
    // Stops listening, revokes every registration and deletes the link. Connections handed out
    // on the link lose it and fail their calls from then on.
    ~CVardoListener();

    BEGIN_COM_MAP(CVardoListener)
    COM_INTERFACE_ENTRY(IVardoListener)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    STDMETHOD(Advice)(EN_EVENT_TYPE EventType, IUnknown* pUnkSink, ULONG* pdwCookie) override;
    STDMETHOD(Unadvice)(ULONG dwCookie, VARIANT* pResult) override;
    STDMETHOD(GetActiveConnection)(IVardoConnection** pVal) override;
    STDMETHOD(Stop)(VARIANT* bResult) override;

    // Set by the root object before Initialize: the link in listen mode, owned from now on, and
    // its link kind (3 ISDN, 1 RS-232).
    void SetListenLink(std::unique_ptr<QXL_VARDO::CConnection> link, int linkKind);
    // Routes the link's incoming frames to this listener; false without a link or while another
    // listener listens.
    bool Initialize();
    // The message handler, on the link's listen thread; the command code is not used.
    void CallBackEventFunction(WORD code, zuk::DString* payload);
    void SendResponse(WORD code);

private:
    // Takes this listener off the route of incoming frames; a frame being handled ends first.
    void StopReceiving();
    void DropAllClients();
    // The link as an ISDN line, the only kind that tells who calls; null for a modem line.
    QXL_VARDO::CISDN_Connection* IsdnLink() const;
    // Logs `format` (with `what`) at level 3, answers the device as malformed and hangs up.
    void Refuse(const char* format, const CString& what);
    void Dispatch(IGlobalInterfaceTable& table, IVardoAlarm* alarm, EN_EVENT_TYPE type);
    // Revokes the entry's table registration (logging failureFormat with the system text when
    // that fails and a format is given) and removes it, releasing its sink.
    void RemoveClient(IGlobalInterfaceTable& table, DWORD cookie, const char* failureFormat);
    // Lets go of handed-out connections that only this listener still holds.
    void ForgetUnusedConnections();

    std::unique_ptr<QXL_VARDO::CConnection> m_listenLink;
    int m_linkKind = 0;
    zuk::CNYXCriticalSection m_lock; // the client list, the handed-out connections, one dispatch
    std::vector<CAdvicedClients> m_clients;
    DWORD m_lastCookie = 0;
    std::vector<CComPtr<IVardoConnection>> m_connections;
};
