// The root object: the first object a caller creates. It opens a connection to one device by
// every kind of link, logs in over it (directly or through a proxy), hands out the extended
// connection wired to that link, and finds devices on the local network by UDP broadcast.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/link/CConnection.h"
#include "devicecom/typelib/ConnectStop.h"
#include "devicecom/typelib/VardoApiInterfaces.h"
#include "links/dialer/ZukRAS_i.h"
#include "win/WinSock.h"
#include "zukcommon/DString.h"

#include <functional>
#include <memory>
#include <vector>

namespace QXL_VARDO {
class CBlockingSocket;
}

class CBroadcastSockets;

class CVardo : public IDispatchImpl<IVardo, &IID_IVardo, &LIBID_VARDOINTERFACELib>,
               public CComObjectRootEx<CComMultiThreadModel>,
               public CComCoClass<CVardo, &CLSID_Vardo>,
               public IConnectStopWatch {
public:
    // The UDP port on which the units hear the device search and the write broadcast and to which
    // they answer; the PC sends from it too.
    static constexpr USHORT kSearchPort = 2084;
    // A search ends by then, however long answers keep coming: the first answer's wait and a
    // few further ones.
    static constexpr long long kSearchLimitMs = 15000;
    // The most units one search keeps, each once by MAC address.
    static constexpr std::size_t kMaxSearchDevices = 1000;

    CVardo();

    BEGIN_COM_MAP(CVardo)
    COM_INTERFACE_ENTRY(IVardo)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(IConnectStopWatch)
    END_COM_MAP()

    STDMETHOD(WatchStop)(IConnectStop* stop) override;

    STDMETHOD(IPConnect)(BSTR IP_address, VARIANT IP_Port, BSTR Pass, IVardoConnection** pVal) override;
    STDMETHOD(Search)(BSTR Address, BSTR Subnet, IDeviceList** pVal) override;
    STDMETHOD(GetDeviceList)(IDeviceList** pVal) override;
    STDMETHOD(SetDeviceInfo)(IDeviceInfo* pDeviceInfo, BSTR Subnet, VARIANT* bResult) override;
    STDMETHOD(ISDNConnect)(BSTR PhoneNumber, BSTR Pass, IVardoConnection** pVal) override;
    STDMETHOD(RS232Connect)
    (BSTR PhoneNumber, VARIANT ComPort, VARIANT Baud, BSTR Pass, BSTR ModemInit, IVardoConnection** pVal) override;
    STDMETHOD(CompactFlashOpen)(BSTR Path, IVardoConnection** pVal) override;
    STDMETHOD(LogFilesOpen)(BSTR Path, IVardoConnection** pVal) override;
    STDMETHOD(GetLastError)(BSTR* LastError) override;
    STDMETHOD(SerialViaTCPConnect)
    (BSTR IP_address, VARIANT IP_Port, BSTR PhoneNumber, BSTR Pass, BSTR protocol, VARIANT ComPort, VARIANT Baud,
     BSTR ModemInit, BSTR PIN, IVardoConnection** pVal) override;
    STDMETHOD(get_UserName)(BSTR* pVal) override;
    STDMETHOD(put_UserName)(BSTR newVal) override;
    STDMETHOD(ProxyConnect)
    (BSTR IP_address, VARIANT IP_Port, BSTR User, BSTR Pass, VARIANT deviceID, IVardoConnection** pVal) override;

    // Listening, dial-up and the vocabulary lists.
    STDMETHOD(Dial)(BSTR RAS_Phonebook, BSTR RAS_User, BSTR RAS_Pass, BSTR RAS_Domain, VARIANT* pResult) override;
    STDMETHOD(HangUp)(VARIANT* pResult) override;
    STDMETHOD(ISDNListen)(BSTR MSN, BSTR Protokol, IVardoListener** pVal) override;
    // Not provided: E_NOTIMPL, nothing set.
    STDMETHOD(RS485Connect)(VARIANT, VARIANT, IVardoConnection**) override { return E_NOTIMPL; }
    STDMETHOD(RS232Listen)(VARIANT Port, VARIANT Baud, IVardoListener** pVal) override;
    STDMETHOD(GetAllMBusUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) override;
    STDMETHOD(GetAllVardoUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) override;
    STDMETHOD(GetUnitsForType)(WorkingTableType WTT, VARIANT* saUnits, SAFEARRAY** saUnitCodes) override;
    STDMETHOD(UpdateLanguage)() override;
    STDMETHOD(GetAllSNVTs)(VARIANT* saSNVTnames, SAFEARRAY** saSNVTcodes) override;
    STDMETHOD(get_GetSNVTcode)(BSTR bstrSNVTname, VARIANT* pVal) override;
    STDMETHOD(GetSNVTname)(VARIANT vSNVTtype, BSTR* bSNVTname) override;
    STDMETHOD(GetSNVTUnit)(VARIANT vSNVTUnitCode, BSTR* bSNVTUnit) override;
    STDMETHOD(GetUnit)(VARIANT UnitCode, BSTR* Unit) override;
    STDMETHOD(get_DialTimeout)(VARIANT* pVal) override;
    STDMETHOD(put_DialTimeout)(VARIANT newVal) override;

    // Device log-in: 0 refused, 1 guest, 2 administrator.
    int login(QXL_VARDO::CConnection& link, const CString& password);
    // Proxy log-in: 1 or 2 accepted (the proxy's right), 0 refused.
    int ProxyLogin(QXL_VARDO::CConnection& link, const CString& user, const CString& password, DWORD deviceNumber);
    bool SetUser(QXL_VARDO::CConnection& link);
    static int FirmVer(IVardoConnection* connection);

private:
    // The log texts of one connect method.
    struct ConnectTexts {
        const char* openFailure;
        const char* createFailure;
        const char* setupFailure;
        const char* exception;
    };
    using Login = std::function<int(QXL_VARDO::CConnection&)>;

    // Steps shared by every connect: open, log in (online links), wire a new extended
    // connection and hand out its IVardoConnection. login empty: an offline source.
    HRESULT OpenConnection(std::unique_ptr<QXL_VARDO::CConnection> link, int linkKind, const Login& login,
                           const ConnectTexts& texts, IVardoConnection** pVal);
    void SetLastErrorText(UINT textId);
    // The address the search and the network write send from when the caller gives none: the
    // server setting "SearchLocalAddress", else empty.
    static CString SearchLocalAddress();
    // The port the units hear the search on: 2084, or the setting "SearchPort", which only tests
    // set, so that searches side by side do not share it.
    static USHORT SearchPort();
    // The first address of the PC's own name ("%u.%u.%u.%u"), empty (logged) when it has none.
    static CString GetLocalAddress();
    // The address to send from: the caller's, the setting's or the PC's own; empty for every
    // interface.
    static CString SearchFrom(BSTR Address);
    // Where they send, on the search port: the caller's subnet, else the setting "SearchSubnet",
    // else 255.255.255.255 from a given local address, else the broadcast address of every
    // interface, so that units on each LAN hear it (255.255.255.255 when no interface has one).
    static std::vector<SOCKADDR_IN> SearchDestinations(BSTR Subnet, const CString& local);
    void cleanup();
    void ReceiveAnswers(CBroadcastSockets& sockets);
    // Takes one answer into the device list; false when it was no device record.
    bool TakeAnswer(const char* datagram, int length);

    CString m_userName;
    int m_dialTimeout = 60;
    CComPtr<IZukDialer> m_dialer; // from the first Dial to the HangUp
    CComVariant m_dialConnection; // the handle the last Dial returned
    CComPtr<IDeviceList> m_deviceList;
    CString m_lastError;
};
