// The working message instruction (entry kind 121): reports the device's working order over a
// line of any type.
#pragma once

#include "com/CComCoClass.h"
#include "devicecom/objects/CLineTypeInstruction.h"
#include "devicecom/typelib/ConfigInterfaces.h"

class CMsgOnWorkingInstruction : public CLineTypeInstruction<IMsgOnWorkingInstruction>,
                                 public CComCoClass<CMsgOnWorkingInstruction, &CLSID_MsgOnWorkingInstruction> {
public:
    BEGIN_COM_MAP(CMsgOnWorkingInstruction)
    COM_INTERFACE_ENTRY(IMsgOnWorkingInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    CMsgOnWorkingInstruction();
};
