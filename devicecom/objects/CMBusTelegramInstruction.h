// The class CMBusSpecialInstruction, the M-Bus telegram send instruction (entry kind 101, used for synchronisation):
// one telegram whose C, A and CI fields and user data are given literally.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/BusInterfaces.h"

#include <array>

class CMBusSpecialInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                                public CComCoClass<CMBusSpecialInstruction, &CLSID_MBusSpecialInstruction>,
                                public IDispatchImpl<IMBusSpecialInstruction>,
                                public CInstruction {
public:
    BEGIN_COM_MAP(CMBusSpecialInstruction)
    COM_INTERFACE_ENTRY(IMBusSpecialInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(get_Baud)(VARIANT* pVal) override;
    STDMETHOD(put_Baud)(VARIANT newVal) override;
    STDMETHOD(get_C_Field)(VARIANT* pVal) override;
    STDMETHOD(put_C_Field)(VARIANT newVal) override;
    STDMETHOD(get_A_Field)(VARIANT* pVal) override;
    STDMETHOD(put_A_Field)(VARIANT newVal) override;
    STDMETHOD(get_CI_Field)(VARIANT* pVal) override;
    STDMETHOD(put_CI_Field)(VARIANT newVal) override;
    // Text of hexadecimal numbers separated by blanks. A number above 255 ends the parse and
    // keeps the user data as they were, so that the stored bytes always match their count.
    STDMETHOD(get_UserData)(BSTR* pVal) override;
    STDMETHOD(put_UserData)(BSTR newVal) override;
    STDMETHOD(get_Port)(VARIANT* pVal) override;
    STDMETHOD(put_Port)(VARIANT newVal) override;

private:
    static constexpr std::size_t kUserDataBytes = 256;

    void Reset();
    static HRESULT PutField(BYTE& field, const VARIANT& value);

    std::int32_t m_baud = 2400;
    BYTE m_c = 0;
    BYTE m_a = 0;
    BYTE m_ci = 0;
    std::array<BYTE, kUserDataBytes> m_userData{};
    std::int32_t m_userDataLength = 0;
    BYTE m_port = 0;
};
