// The LON instruction (entry kind 28): up to 18 network variables of one LonWorks node, named
// by the node's 48-bit Neuron ID, each with its index, SNVT type code, unit code and name.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/BusInterfaces.h"

#include <array>

class CLONInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                        public CComCoClass<CLONInstruction, &CLSID_LONInstruction>,
                        public IDispatchImpl<ILONInstruction>,
                        public CInstruction {
public:
    BEGIN_COM_MAP(CLONInstruction)
    COM_INTERFACE_ENTRY(ILONInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    static constexpr std::int32_t kMaxValues = 18;

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(get_NeuronID)(BSTR* pVal) override;
    STDMETHOD(put_NeuronID)(BSTR newVal) override;
    STDMETHOD(get_ValueCount)(VARIANT* pVal) override;
    STDMETHOD(put_ValueCount)(VARIANT newVal) override;
    STDMETHOD(PutValue)(VARIANT pos, VARIANT Index, VARIANT Typ, VARIANT Unit, BSTR Name, VARIANT* bResult) override;
    STDMETHOD(GetValue)
    (VARIANT pos, VARIANT* Index, VARIANT* Typ, VARIANT* Unit, BSTR* Name, VARIANT* bResult) override;

private:
    static constexpr std::size_t kNameWidth = 10;

    struct Value {
        BYTE index = 0;
        BYTE type = 0;
        BYTE unit = 0;
        std::array<char, kNameWidth + 1> name{};
    };

    std::array<BYTE, 6> m_neuronId{};
    std::int32_t m_valueCount = 0;
    std::array<Value, kMaxValues> m_values{};
};
