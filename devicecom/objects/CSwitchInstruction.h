// The two-point switch instruction (entry kind 100): a leading value switched against a lower
// and an optional upper border (each a constant or a value ID), with hysteresis and inversion.
// Kept as its 15 record bytes.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/ProgramInterfaces.h"

#include <array>

class CSwitchInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                           public CComCoClass<CSwitchInstruction, &CLSID_SwitchInstruction>,
                           public IDispatchImpl<ISwitchInstruction>,
                           public CInstruction {
public:
    BEGIN_COM_MAP(CSwitchInstruction)
    COM_INTERFACE_ENTRY(ISwitchInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(SetLowerBorder)(VARIANT bIsAddress, VARIANT vValueAddress, VARIANT* bResult) override;
    STDMETHOD(SetUpperBorder)(VARIANT bUse, VARIANT bIsAddress, VARIANT vValueAddress, VARIANT* bResult) override;
    STDMETHOD(GetLowerBorder)(VARIANT* bIsAddress, VARIANT* vValueAddress) override;
    STDMETHOD(GetUpperBorder)(VARIANT* bUse, VARIANT* bIsAddress, VARIANT* vValueAddress) override;
    STDMETHOD(get_LeadingAddress)(VARIANT* pVal) override;
    STDMETHOD(put_LeadingAddress)(VARIANT newVal) override;
    STDMETHOD(get_Hysteresis)(VARIANT* pVal) override;
    STDMETHOD(put_Hysteresis)(VARIANT newVal) override;
    STDMETHOD(get_InvertLogik)(VARIANT* pVal) override;
    STDMETHOD(put_InvertLogik)(VARIANT newVal) override;

private:
    static constexpr ULONG kRecordBytes = 15;

    CRecordCursor Record() { return CRecordCursor(m_record.data(), kRecordBytes); }
    BYTE Flags() { return Record().ReadAt<BYTE>(0); }
    void SetFlag(BYTE mask, bool set);
    HRESULT PutFloatAt(ULONG offset, const VARIANT& value);

    std::array<BYTE, kRecordBytes> m_record{};
};
