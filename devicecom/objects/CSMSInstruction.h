// The SMS instruction: a registered class whose interface has no members. No working-table kind
// creates it (the SMS kinds have no instruction object); callers create it by its class
// identifier or program identifier.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/typelib/ConfigInterfaces.h"

class CSMSInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                        public CComCoClass<CSMSInstruction, &CLSID_SMSInstruction>,
                        public IDispatchImpl<ISMSInstruction> {
public:
    BEGIN_COM_MAP(CSMSInstruction)
    COM_INTERFACE_ENTRY(ISMSInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()
};
