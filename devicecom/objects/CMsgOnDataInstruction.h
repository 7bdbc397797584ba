// The data message instruction (entry kind 123): sends the logged data over a line, which may
// not be SMS.
#pragma once

#include "com/CComCoClass.h"
#include "devicecom/objects/CLineTypeInstruction.h"
#include "devicecom/typelib/ConfigInterfaces.h"

class CMsgOnDataInstruction : public CLineTypeInstruction<IMsgOnDataInstruction>,
                              public CComCoClass<CMsgOnDataInstruction, &CLSID_MsgOnDataInstruction> {
public:
    BEGIN_COM_MAP(CMsgOnDataInstruction)
    COM_INTERFACE_ENTRY(IMsgOnDataInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    CMsgOnDataInstruction();
};
