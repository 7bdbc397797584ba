// The state input instruction (entry kind 3): whether the input is read inverted.
#pragma once

#include "com/CComCoClass.h"
#include "devicecom/objects/CInvertFlagInstruction.h"
#include "devicecom/typelib/ProgramInterfaces.h"

class CStateInstruction : public CInvertFlagInstruction<IStateInstruction>,
                          public CComCoClass<CStateInstruction, &CLSID_StateInstruction> {
public:
    BEGIN_COM_MAP(CStateInstruction)
    COM_INTERFACE_ENTRY(IStateInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    CStateInstruction();
};
