// The GPRS settings of a device: whether it uses GPRS, two proxy ports, the mobile provider's
// name, user and password, two proxy targets and the pre-shared key, exchanged as the device's
// 200-byte record.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/typelib/ConfigInterfaces.h"
#include "zukcommon/DString.h"

#include <array>

class CGPRS_Config : public CComObjectRootEx<CComSingleThreadModel>,
                     public CComCoClass<CGPRS_Config, &CLSID_GPRS_Config>,
                     public IDispatchImpl<IGPRS_Config> {
public:
    static constexpr LONG kRecordBytes = 200;

    BEGIN_COM_MAP(CGPRS_Config)
    COM_INTERFACE_ENTRY(IGPRS_Config)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Takes a record of 6 to 200 bytes (the texts only from a whole record of 200).
    bool build(const BYTE* data, LONG length);
    // The 200-byte record; false when GPRS is on and the pre-shared key is too short.
    bool stream(zuk::DString& out);

    STDMETHOD(get_bUseGPRS)(VARIANT* pVal) override;
    STDMETHOD(put_bUseGPRS)(VARIANT newVal) override;
    STDMETHOD(get_uProxyPort1)(VARIANT* pVal) override;
    STDMETHOD(put_uProxyPort1)(VARIANT newVal) override;
    STDMETHOD(get_uProxyPort2)(VARIANT* pVal) override;
    STDMETHOD(put_uProxyPort2)(VARIANT newVal) override;
    STDMETHOD(get_ProviderName)(BSTR* pVal) override;
    STDMETHOD(put_ProviderName)(BSTR newVal) override;
    STDMETHOD(get_ProviderUser)(BSTR* pVal) override;
    STDMETHOD(put_ProviderUser)(BSTR newVal) override;
    STDMETHOD(get_ProviderPass)(BSTR* pVal) override;
    STDMETHOD(put_ProviderPass)(BSTR newVal) override;
    STDMETHOD(get_ProxyTarget1)(BSTR* pVal) override;
    STDMETHOD(put_ProxyTarget1)(BSTR newVal) override;
    STDMETHOD(get_ProxyTarget2)(BSTR* pVal) override;
    STDMETHOD(put_ProxyTarget2)(BSTR newVal) override;
    STDMETHOD(get_PreSharedKey)(BSTR* pVal) override;
    STDMETHOD(put_PreSharedKey)(BSTR newVal) override;

private:
    // The six texts in record order.
    enum Text { ProviderName, ProviderUser, ProviderPass, ProxyTarget1, ProxyTarget2, PreSharedKey, TextCount };

    HRESULT GetText(Text text, BSTR* out) const;
    // Stores the text unless the record could not carry it whole; a refusal is logged, keeps the
    // old text and fails with E_INVALIDARG.
    HRESULT PutText(Text text, BSTR value);
    // Characters of a text that the record carries.
    static int StreamedLength(Text text, const CString& value);
    // Bytes the record would take up to the end of its texts with `value` in place of `text`.
    LONG TextEnd(Text text, const CString& value) const;

    std::uint16_t m_marker = 0;
    std::uint16_t m_proxyPort1 = 0;
    std::uint16_t m_proxyPort2 = 0;
    std::array<CString, TextCount> m_texts;
};
