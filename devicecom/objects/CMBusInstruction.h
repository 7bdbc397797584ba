// The M-Bus read instruction (entry kind 10): one meter addressed by its primary address or
// selected by its secondary address (identification number, manufacturer, version, medium).
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/BusInterfaces.h"

class CMBusInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                         public CComCoClass<CMBusInstruction, &CLSID_MBusInstruction>,
                         public IDispatchImpl<IMBusInstruction>,
                         public CInstruction {
public:
    BEGIN_COM_MAP(CMBusInstruction)
    COM_INTERFACE_ENTRY(IMBusInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // The speeds an M-Bus line runs at: 300, 2400, 9600 and 19200 baud.
    static bool IsBaudRate(std::int32_t baud);

    bool build(const BYTE* data, LONG length) override;
    // False (logged, nothing written) when the address lies outside the range of its kind.
    bool stream(zuk::DString& out) override;

    STDMETHOD(get_Baud)(VARIANT* pVal) override;
    STDMETHOD(put_Baud)(VARIANT newVal) override;
    STDMETHOD(get_Secondary)(VARIANT* pVal) override;
    STDMETHOD(put_Secondary)(VARIANT newVal) override;
    STDMETHOD(get_Address)(VARIANT* pVal) override;
    STDMETHOD(put_Address)(VARIANT newVal) override;
    STDMETHOD(get_Vendor)(VARIANT* pVal) override;
    STDMETHOD(put_Vendor)(VARIANT newVal) override;
    STDMETHOD(get_Version)(VARIANT* pVal) override;
    STDMETHOD(put_Version)(VARIANT newVal) override;
    STDMETHOD(get_Medium)(VARIANT* pVal) override;
    STDMETHOD(put_Medium)(VARIANT newVal) override;
    STDMETHOD(get_Page)(VARIANT* pVal) override;
    STDMETHOD(put_Page)(VARIANT newVal) override;
    STDMETHOD(get_Port)(VARIANT* pVal) override;
    STDMETHOD(put_Port)(VARIANT newVal) override;
    STDMETHOD(get_UseTimeStampFromSync)(VARIANT* pVal) override;
    STDMETHOD(put_UseTimeStampFromSync)(VARIANT newVal) override;

private:
    void Reset();
    // Whether `address` is a primary address (0 to 250) or an identification number (8 digits).
    bool IsAddress(std::int32_t address, bool secondary) const;
    void BuildSelection(const BYTE* selection);
    void StreamSelection(zuk::DString& out) const;

    BYTE m_version = 0xFF;
    CString m_vendor;
    BYTE m_medium = 0xFF;
    std::int32_t m_baud = 2400;
    BYTE m_page = 0x7B;
    bool m_secondary = true;
    std::int32_t m_address = 0;
    BYTE m_port = 0;
    bool m_useTimeStampFromSync = false;
};
