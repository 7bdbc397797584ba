#include "app/ui/pages/element/CVARDOEntryPropertyViewer.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/pages/element/CVARDODrawObjectPropertySheet.h"
#include "app/ui/Resource.h"
#include "app/ui/pages/element/CVARDOInputMainPropPage.h"

IVARDOProgramView::AcceptedEntry CVARDOEntryPropertyViewer::Open(std::unique_ptr<CVARDOWorkTableEntry> copy,
                                                                 CVARDOWorkTableCollection* programs, bool editable,
                                                                 const IVARDOProgramView::Device& device) {
    IVARDOProgramView::AcceptedEntry accepted;
    if (!copy)
        return accepted;
    IVARDOApplication* app = IVARDOApplication::Running();
    CVARDODrawObjectPropertySheet sheet(vardo::LoadText(IDS_VARDO_PROPERTIES), nullptr, 0);
    CVARDOInputMainPropPage page(app != nullptr ? app->IsHelpInstalled() : FALSE);
    page.m_strName = copy->GetName();
    page.m_strTableId = copy->GetId();
    page.m_strProgramId = copy->GetProgramId();
    page.m_strTypeName = copy->GetTypeName();
    page.m_pPrograms = programs;
    page.m_device = device;
    sheet.AddPage(&page);
    sheet.m_device = device;
    sheet.m_strTableId = copy->GetId();
    sheet.m_strTypeName = copy->GetTypeName();
    page.m_pEntry = copy.release(); // the page owns the copy it shows
    sheet.m_bEditable = editable ? TRUE : FALSE;
    sheet.DoModal();
    accepted.ok = sheet.m_bOK != FALSE;
    accepted.name = page.m_strName;
    accepted.unit = page.m_strUnit;
    accepted.address = page.m_strAddress;
    return accepted;
}
