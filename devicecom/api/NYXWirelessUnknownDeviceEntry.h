// One radio device that a wireless receiver hears but does not know: the device's 50-byte
// record as it sent it.
#pragma once

#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "com/Dispatch.h"
#include "devicecom/typelib/VardoApiInterfaces.h"

#include <array>

class NYXWirelessUnknownDeviceEntry
    : public CComObjectRootEx<CComSingleThreadModel>,
      public CComCoClass<NYXWirelessUnknownDeviceEntry, &CLSID_NYXWirelessUnknownDeviceEntry>,
      public IDispatchImpl<INYXWirelessUnknownDeviceEntry> {
public:
    static constexpr std::size_t kRecordSize = 50;

    BEGIN_COM_MAP(NYXWirelessUnknownDeviceEntry)
    COM_INTERFACE_ENTRY(INYXWirelessUnknownDeviceEntry)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Takes the first 50 bytes of a device reply; a shorter reply leaves the rest zero.
    void SetRecord(const BYTE* bytes, std::size_t count);

    STDMETHOD(get_protocol)(VARIANT* pVal) override;
    STDMETHOD(get_ID)(VARIANT* pVal) override;
    STDMETHOD(get_Address)(BSTR* pVal) override;
    STDMETHOD(get_Status)(VARIANT* pVal) override;
    STDMETHOD(get_SendCycle)(VARIANT* pVal) override;
    STDMETHOD(get_LastReceivedTime)(VARIANT* pVal) override;
    STDMETHOD(get_DeviceType)(VARIANT* pVal) override;
    STDMETHOD(get_EntryName)(BSTR* pVal) override;

private:
    template <class T> HRESULT Field(const char* failure, std::size_t offset, VARIANT* out);

    std::array<BYTE, kRecordSize> m_record{};
};
