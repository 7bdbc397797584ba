// The VE24 input-state instruction (entry kind 196): the command has no settings, its record is
// empty.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/BusInterfaces.h"

class CIO24StateInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                              public CComCoClass<CIO24StateInstruction, &CLSID_VE24StateInstruction>,
                              public IDispatchImpl<IIO24StateInstruction>,
                              public CInstruction {
public:
    BEGIN_COM_MAP(CIO24StateInstruction)
    COM_INTERFACE_ENTRY(IIO24StateInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE*, LONG) override { return true; }
    bool stream(zuk::DString& out) override {
        out.leere();
        return true;
    }
};
