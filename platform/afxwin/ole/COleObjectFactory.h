// The class objects a program offers to other programs by class identifier. No other program can
// reach them on this platform, so registering the class objects has nothing to do; what is
// written is the registration of each factory's class in the registry store, as the system keeps
// it for an outside client to find.
#pragma once

#include "afx/CString.h"
#include "afxwin/window/CCmdTarget.h"
#include "com/Guid.h"

#include <vector>

class COleObjectFactory : public CCmdTarget {
    DECLARE_DYNAMIC(COleObjectFactory)
public:
    // A factory with a ProgID registers its class under it; the program's factories live as long
    // as the program.
    COleObjectFactory(REFCLSID clsid, CRuntimeClass* pRuntimeClass, BOOL bMultiInstance, LPCSTR lpszProgID);
    ~COleObjectFactory() override;

    // TRUE: nothing to register where no other program asks for a class object.
    static BOOL RegisterAll();
    // Each factory's UpdateRegistry; TRUE when all were written.
    static BOOL UpdateRegistryAll(BOOL bRegister = TRUE);
    // HKCR\CLSID\<class> with the ProgID and the program as local server, and HKCR\<ProgID>\CLSID;
    // a factory without a ProgID writes nothing. Unregistering is not offered (FALSE).
    virtual BOOL UpdateRegistry(BOOL bRegister = TRUE);

    REFCLSID GetClassID() const { return m_clsid; }
    BOOL IsMultiInstance() const { return m_bMultiInstance; }

protected:
    // The class keys under `progId`, the class named `name`.
    BOOL WriteServerClass(const CString& progId, const CString& name) const;

    CLSID m_clsid;
    CRuntimeClass* m_pRuntimeClass;
    BOOL m_bMultiInstance;
    CString m_strProgID;

private:
    static std::vector<COleObjectFactory*>& Factories();
};
