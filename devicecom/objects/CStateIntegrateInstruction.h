// The state integrator instruction (entry kind 5): whether the integrated input is inverted.
#pragma once

#include "com/CComCoClass.h"
#include "devicecom/objects/CInvertFlagInstruction.h"
#include "devicecom/typelib/ProgramInterfaces.h"

class CStateIntegrateInstruction : public CInvertFlagInstruction<IStateIntegrateInstruction>,
                                   public CComCoClass<CStateIntegrateInstruction, &CLSID_StateIntegrateInstruction> {
public:
    BEGIN_COM_MAP(CStateIntegrateInstruction)
    COM_INTERFACE_ENTRY(IStateIntegrateInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    CStateIntegrateInstruction();
};
