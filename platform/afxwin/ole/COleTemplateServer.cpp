/*
 * Registers the document class of a template; ConnectTemplate has to come first, because
 * UpdateRegistry takes the ProgID and the name from the connected template.
 */
#include "afxwin/ole/COleTemplateServer.h"

#include "afxwin/docview/CDocTemplate.h"

IMPLEMENT_DYNAMIC(COleTemplateServer, COleObjectFactory)

COleTemplateServer::COleTemplateServer() : COleObjectFactory(GUID{}, nullptr, FALSE, nullptr) {}

void COleTemplateServer::ConnectTemplate(REFCLSID clsid, CDocTemplate* pDocTemplate, BOOL bMultiInstance) {
    m_clsid = clsid;
    m_pDocTemplate = pDocTemplate;
    m_bMultiInstance = bMultiInstance;
}

BOOL COleTemplateServer::UpdateRegistry(OLE_APPTYPE nAppType) {
    m_nAppType = nAppType;
    CString progId;
    CString name;
    if (m_pDocTemplate == nullptr || !m_pDocTemplate->GetDocString(progId, CDocTemplate::regFileTypeId) ||
        progId.IsEmpty())
        return FALSE;
    m_pDocTemplate->GetDocString(name, CDocTemplate::regFileTypeName);
    // Only the ProgID is required: a template without a type name is registered with the ProgID as
    // its name.
    return WriteServerClass(progId, name.IsEmpty() ? progId : name);
}

BOOL COleTemplateServer::UpdateRegistry(BOOL bRegister) {
    return bRegister;
}
