// One device found by the search, or the network settings read over a connection: the device
// network record in its read form (answers, GetIPSettings) and its write form (SetDeviceInfo,
// SetIPSettings).
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "devicecom/typelib/VardoApiInterfaces.h"
#include "zukcommon/DString.h"

#include <array>

class CDeviceInfo : public IDispatchImpl<IDeviceInfo, &IID_IDeviceInfo, &LIBID_VARDOINTERFACELib>,
                    public CComObjectRootEx<CComMultiThreadModel>,
                    public CComCoClass<CDeviceInfo, &CLSID_DeviceInfo> {
public:
    static constexpr int kDefaultPort = 2083;

    BEGIN_COM_MAP(CDeviceInfo)
    COM_INTERFACE_ENTRY(IDeviceInfo)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // The object behind a caller's interface when it is one of this server's; null otherwise.
    static CDeviceInfo* FromInterface(IDeviceInfo* info);

    // Reads the read form of the record; false (logged) when it is too short or cut inside the
    // name or a length-prefixed field.
    bool BuildFromStream(const BYTE* bytes, long length);
    // Appends the write form, with the MAC address first when withMac; false (logged, nothing
    // appended) when the settings fail checkdata, the MAC text is not six hexadecimal parts or
    // a text does not fit its length byte.
    bool Stream(zuk::DString& out, bool withMac);
    // Port, default address and net mask usable; an invalid router is emptied.
    bool checkdata();
    // Takes over the texts, DHCP, port and MAC bytes of another device (a later search answer).
    void CopyFrom(const CDeviceInfo& other);
    const CString& MacText() const { return m_macText; }

    STDMETHOD(get_DefaultIP)(BSTR* pVal) override;
    STDMETHOD(put_DefaultIP)(BSTR newVal) override;
    STDMETHOD(get_IPport)(VARIANT* pVal) override;
    STDMETHOD(put_IPport)(VARIANT newVal) override;
    STDMETHOD(get_MacAddress)(BSTR* pVal) override;
    STDMETHOD(put_MacAddress)(BSTR newVal) override;
    STDMETHOD(get_DHCP)(VARIANT* pVal) override;
    STDMETHOD(put_DHCP)(VARIANT newVal) override;
    STDMETHOD(get_DefaultRouter)(BSTR* pVal) override;
    STDMETHOD(put_DefaultRouter)(BSTR newVal) override;
    STDMETHOD(get_DefaultNetMask)(BSTR* pVal) override;
    STDMETHOD(put_DefaultNetMask)(BSTR newVal) override;
    STDMETHOD(get_Nameserver)(BSTR* pVal) override;
    STDMETHOD(put_Nameserver)(BSTR newVal) override;
    STDMETHOD(get_HostName)(BSTR* pVal) override;
    STDMETHOD(put_HostName)(BSTR newVal) override;
    STDMETHOD(get_Domain)(BSTR* pVal) override;
    STDMETHOD(put_Domain)(BSTR newVal) override;
    STDMETHOD(get_ActiveIP)(BSTR* pVal) override;
    STDMETHOD(get_ActiveNetmask)(BSTR* pVal) override;
    STDMETHOD(get_ActiveRouter)(BSTR* pVal) override;

private:
    bool ReadFields(const BYTE* bytes, long length, long& position);
    void ReadActiveAddresses(const BYTE* bytes, long length, long position);
    bool WriteMac(zuk::DString& out) const;

    CString m_activeRouter;
    CString m_activeNetmask;
    CString m_activeIP;
    CString m_defaultRouter;
    CString m_defaultNetMask;
    CString m_defaultIP;
    CString m_domain;
    CString m_hostName;
    CString m_nameServer;
    // The record's own name server, and the text that its name servers in use made of it: a
    // name server put back as shown is written as the record's own, so that a unit on DHCP does
    // not take the servers it was given for the one it keeps.
    CString m_configuredNameServer;
    CString m_shownNameServer;
    CString m_macText;
    bool m_dhcp = false;
    int m_ipPort = kDefaultPort;
    bool m_complete = false;
    std::array<BYTE, 6> m_macBytes{};
};
