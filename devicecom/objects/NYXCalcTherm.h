// One term of an extended calculator, handed out as a copy by ICalculatorExInstruction::Get.
// Created only inside the server, never by class identifier.
#pragma once

#include "com/CComObject.h"
#include "com/CComVariant.h"
#include "com/Dispatch.h"
#include "devicecom/typelib/ProgramInterfaces.h"

class NYXCalcTherm : public CComObjectRootEx<CComMultiThreadModel>, public IDispatchImpl<ICalcExTherm> {
public:
    BEGIN_COM_MAP(NYXCalcTherm)
    COM_INTERFACE_ENTRY(ICalcExTherm)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    NYXCalcTherm();

    void Assign(BYTE type, const VARIANT& value);

    STDMETHOD(get_Type)(EN_CALCEX_TERMTYPE* pVal) override;
    STDMETHOD(get_Value)(VARIANT* pVal) override;

private:
    BYTE m_type = 0;
    CComVariant m_value;
};
