// The factory of a document template: the class of the program's document that an outside
// client would ask for. Its registration takes the ProgID and the name from the template's
// document string (regFileTypeId, regFileTypeName).
#pragma once

#include "afxwin/ole/COleObjectFactory.h"

class CDocTemplate;

enum OLE_APPTYPE {
    OAT_INPLACE_SERVER = 0,
    OAT_SERVER = 1,
    OAT_CONTAINER = 2,
    OAT_DISPATCH_OBJECT = 3,
    OAT_DOC_OBJECT_SERVER = 4,
    OAT_DOC_OBJECT_CONTAINER = 5,
};

class COleTemplateServer : public COleObjectFactory {
    DECLARE_DYNAMIC(COleTemplateServer)
public:
    COleTemplateServer();

    void ConnectTemplate(REFCLSID clsid, CDocTemplate* pDocTemplate, BOOL bMultiInstance);
    // The class keys of the connected template's document; FALSE without a template or a ProgID.
    BOOL UpdateRegistry(OLE_APPTYPE nAppType = OAT_INPLACE_SERVER);
    // Written by the call above, which knows the application type.
    BOOL UpdateRegistry(BOOL bRegister) override;

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    OLE_APPTYPE GetAppType() const { return m_nAppType; }

private:
    CDocTemplate* m_pDocTemplate = nullptr;
    OLE_APPTYPE m_nAppType = OAT_INPLACE_SERVER;
};
