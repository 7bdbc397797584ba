// The root object: the first object a caller creates. It opens a connection to one device by
// every kind of link, logs in over it (directly or through a proxy), hands out the extended
// connection wired to that link, and finds devices on the local network by UDP broadcast.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "com/CComPtr.h"
#include "devicecom/api/VARDOinterface_i.h"
#include "devicecom/link/CConnection.h"

#include <functional>
#include <memory>

namespace QXL_VARDO {
class CBlockingSocket;
}

class CVardo : public IDispatchImpl<IVardo, &IID_IVardo, &LIBID_VARDOINTERFACELib>,
               public CComObjectRootEx<CComMultiThreadModel>,
               public CComCoClass<CVardo, &CLSID_Vardo> {
public:
    // The UDP port of the device search and of the write broadcast.
    static constexpr USHORT kSearchPort = 2084;

    CVardo();

    BEGIN_COM_MAP(CVardo)
    COM_INTERFACE_ENTRY(IVardo)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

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

    // Listening, dial-up and the vocabulary lists follow with their own group.
    STDMETHOD(Dial)(BSTR, BSTR, BSTR, BSTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(HangUp)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(ISDNListen)(BSTR, BSTR, IVardoListener**) override { return E_NOTIMPL; }
    STDMETHOD(RS485Connect)(VARIANT, VARIANT, IVardoConnection**) override { return E_NOTIMPL; }
    STDMETHOD(RS232Listen)(VARIANT, VARIANT, IVardoListener**) override { return E_NOTIMPL; }
    STDMETHOD(GetAllMBusUnits)(VARIANT*, SAFEARRAY**) override { return E_NOTIMPL; }
    STDMETHOD(GetAllVardoUnits)(VARIANT*, SAFEARRAY**) override { return E_NOTIMPL; }
    STDMETHOD(GetUnitsForType)(WorkingTableType, VARIANT*, SAFEARRAY**) override { return E_NOTIMPL; }
    STDMETHOD(UpdateLanguage)() override { return E_NOTIMPL; }
    STDMETHOD(GetAllSNVTs)(VARIANT*, SAFEARRAY**) override { return E_NOTIMPL; }
    STDMETHOD(get_GetSNVTcode)(BSTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(GetSNVTname)(VARIANT, BSTR*) override { return E_NOTIMPL; }
    STDMETHOD(GetSNVTUnit)(VARIANT, BSTR*) override { return E_NOTIMPL; }
    STDMETHOD(GetUnit)(VARIANT, BSTR*) override { return E_NOTIMPL; }
    STDMETHOD(get_DialTimeout)(VARIANT*) override { return E_NOTIMPL; }
    STDMETHOD(put_DialTimeout)(VARIANT) override { return E_NOTIMPL; }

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
    CString GetLocalAddress();
    void cleanup();
    // A UDP socket with the broadcast and address-reuse options, bound to local, port 2084;
    // false (logged with method's text) when the broadcast option is refused.
    bool OpenBroadcastSocket(QXL_VARDO::CBlockingSocket& socket, const CString& local, const char* method);
    void ReceiveAnswers(QXL_VARDO::CBlockingSocket& socket);

    CString m_userName;
    int m_dialTimeout = 60;
    CComPtr<IDeviceList> m_deviceList;
    CString m_lastError;
};
