// The VE24 analogue output instruction (entry kind 198): voltage or current output, the value ID
// that drives it, and whether the output calibration is skipped.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/BusInterfaces.h"

class CIO24DAInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                           public CComCoClass<CIO24DAInstruction, &CLSID_VE24DAInstruction>,
                           public IDispatchImpl<IIO24DAInstruction>,
                           public CInstruction {
public:
    BEGIN_COM_MAP(CIO24DAInstruction)
    COM_INTERFACE_ENTRY(IIO24DAInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(get_DAType)(VARIANT* pVal) override;
    STDMETHOD(put_DAType)(VARIANT newVal) override;
    STDMETHOD(get_ID_Source)(VARIANT* pVal) override;
    STDMETHOD(put_ID_Source)(VARIANT newVal) override;
    STDMETHOD(get_DontUseCalib)(VARIANT* pVal) override;
    STDMETHOD(put_DontUseCalib)(VARIANT newVal) override;

private:
    static HRESULT GetCharacter(char value, VARIANT* out);

    char m_type = 'U';
    std::uint16_t m_source = 1;
    BYTE m_dontUseCalibration = 0;
};
