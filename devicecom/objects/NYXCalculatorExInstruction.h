// The extended calculator instruction (entry kind 58): a formula kept as a sequence of terms
// (brackets, functions, constants, value and status references, operators), at most 250
// record bytes appended since the last Clear.
#pragma once

#include "com/CComCoClass.h"
#include "com/CComVariant.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/ProgramInterfaces.h"

#include <vector>

class NYXCalculatorExInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                                   public CComCoClass<NYXCalculatorExInstruction, &CLSID_CalculatorExInstruction>,
                                   public IDispatchImpl<ICalculatorExInstruction>,
                                   public CInstruction {
public:
    BEGIN_COM_MAP(NYXCalculatorExInstruction)
    COM_INTERFACE_ENTRY(ICalculatorExInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    NYXCalculatorExInstruction();

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(Clear)() override;
    STDMETHOD(AppendOpenBracket)() override;
    STDMETHOD(AppendCloseBracket)() override;
    STDMETHOD(AppendFunction)(EN_CALC_FUNC enCalcFunc) override;
    STDMETHOD(AppendValue)(VARIANT fValue) override;
    STDMETHOD(AppendID)(VARIANT usValue) override;
    STDMETHOD(AppendOperator)(EN_CALC_EX_OPERATOR enCalcExOperator) override;
    STDMETHOD(Get)(LONG lPos, ICalcExTherm** pTerm) override;
    STDMETHOD(get_TermCount)(LONG* pVal) override;
    STDMETHOD(Clone)(ICalculatorExInstruction** pCalcExInst) override;
    STDMETHOD(SubstitudeID)(LONG lPos, VARIANT usValue) override;
    STDMETHOD(AppendStat)(VARIANT usValue) override;

private:
    struct Term {
        BYTE type;
        CComVariant value;
    };

    static constexpr LONG kMaxAppendedBytes = 250;

    // Appends one term of `recordBytes` bytes; E_FAIL when it would pass the 250-byte bound.
    HRESULT Append(BYTE type, const VARIANT& value, LONG recordBytes);
    template <class T> HRESULT AppendConverted(BYTE type, const VARIANT& argument, LONG recordBytes);
    bool IsPosition(LONG position) const {
        return position >= 0 && static_cast<std::size_t>(position) < m_terms.size();
    }

    std::vector<Term> m_terms;
    LONG m_appendedBytes = 0;
};
