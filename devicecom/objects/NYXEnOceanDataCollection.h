// One EnOcean telegram from the logged data (14-byte ESP2 form) and the values its decoder gives.
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "devicecom/objects/CEnoceanReceiver.h"
#include "devicecom/typelib/VardoApiInterfaces.h"

#include <array>

class NYXEnOceanDataCollection
    : public CDataCollection<NYXEnOceanDataCollection, &CLSID_NYXEnOceanDataCollection, INYXEnOceanDataCollection> {
public:
    // False (logged for a wrong size) when the telegram is not a valid ESP2 telegram of 14 bytes.
    bool Build(const BYTE* data, unsigned long length);

    STDMETHOD(get_Value)(VARIANT* pVal) override;
    STDMETHOD(put_Value)(VARIANT) override { return S_OK; }
    STDMETHOD(get_OrgByte)(VARIANT*) override { return S_OK; }
    STDMETHOD(put_OrgByte)(VARIANT) override { return S_OK; }
    STDMETHOD(get_ChkSum)(VARIANT*) override { return S_OK; }
    STDMETHOD(put_ChkSum)(VARIANT) override { return S_OK; }
    STDMETHOD(GetValueAt)(VARIANT pos, VARIANT* pVal) override;
    STDMETHOD(GetDataCount)(VARIANT* pVal) override;
    STDMETHOD(GetRawValueAt)(VARIANT pos, VARIANT* pVal) override;

private:
    std::array<BYTE, CEnoceanORG::kTelegramSize> m_telegram{};
    CEnoceanReceiver m_receiver;
    CEnoceanValueList m_values;
};
