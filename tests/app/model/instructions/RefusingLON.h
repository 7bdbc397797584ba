// An ILONInstruction in front of the server's LONInstruction that answers false to the value
// put at position 1, as a server that cannot take the value would; every other call passes on.
#pragma once

#include "RecordingObject.h"

#include "devicecom/typelib/VARDOinterface_i.h"

class RefusingLON : public RecordingObject<ILONInstruction> {
public:
    STDMETHOD(get_NeuronID)(BSTR* pVal) override { return m_real->get_NeuronID(pVal); }
    STDMETHOD(put_NeuronID)(BSTR newVal) override { return m_real->put_NeuronID(newVal); }
    STDMETHOD(get_ValueCount)(VARIANT* pVal) override { return m_real->get_ValueCount(pVal); }
    STDMETHOD(put_ValueCount)(VARIANT newVal) override { return m_real->put_ValueCount(newVal); }
    STDMETHOD(PutValue)(VARIANT pos, VARIANT Index, VARIANT Typ, VARIANT Unit, BSTR Name, VARIANT* bResult) override {
        Note("PutValue", pos);
        const HRESULT hr = m_real->PutValue(pos, Index, Typ, Unit, Name, bResult);
        CComVariant position;
        if (SUCCEEDED(hr) && bResult != nullptr && SUCCEEDED(position.ChangeType(VT_I4, &pos)) && position.lVal == 1) {
            VariantClear(bResult);
            bResult->vt = VT_BOOL;
            bResult->boolVal = VARIANT_FALSE;
        }
        return hr;
    }
    STDMETHOD(GetValue)
    (VARIANT pos, VARIANT* Index, VARIANT* Typ, VARIANT* Unit, BSTR* Name, VARIANT* bResult) override {
        return m_real->GetValue(pos, Index, Typ, Unit, Name, bResult);
    }
};
