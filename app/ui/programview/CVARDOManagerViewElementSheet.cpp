// The element sheet of an entry box: its entry's copy edited on the input page, with the view's
// current-value display held while the sheet is up; the box takes what the page committed.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDODrawObject.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/pages/element/CVARDODrawObjectPropertySheet.h"
#include "app/ui/pages/element/CVARDOInputMainPropPage.h"

#include <memory>

namespace {

// The sheet of the entry `object` stands for, up until the user leaves it; false when the box
// has no entry to edit, so that the sheet was not shown.
bool RunElementSheet(IVARDOProgramView& view, const CVARDODrawObject& object, CVARDODrawObjectPropertySheet& sheet,
                    CVARDOInputMainPropPage& page) {
    CVARDOWorkTableCollection* programs = view.GetWorkTableCollection();
    if (programs == nullptr) {
        vardo::LogFailure("CVARDODrawObject::OnEditProperties - Invalid program collection");
        return false;
    }
    IVARDOProgramView::Device device = view.GetConnectedTroviBox();
    if (!object.IsOfType("TYPE_INPUT"))
        return false;
    CVARDOWorkTableEntry* entry = programs->getEntryWithTableId(object.GetTableId());
    if (entry == nullptr) {
        vardo::LogFailure("CVARDODrawObject::OnEditProperties - Failed to get entry with table ID: " +
                          object.GetTableId());
        return false;
    }
    std::unique_ptr<CVARDOWorkTableEntry> clone(view.GetEntryClone(entry));
    if (!clone) {
        vardo::LogFailure("CVARDODrawObject::OnEditProperties - Failed to get clone entry from enty with table ID: " +
                          object.GetTableId());
        return false;
    }
    page.m_strName = clone->GetName();
    page.m_strTableId = clone->GetId();
    page.m_strProgramId = clone->GetProgramId();
    page.m_strTypeName = clone->GetTypeName();
    page.m_bReferenced = clone->IsReferenced() ? TRUE : FALSE;
    sheet.m_strTableId = clone->GetId();
    sheet.m_strTypeName = clone->GetTypeName();
    sheet.m_device = device;
    sheet.m_bHideTestButton = clone->GetTypeName().CompareNoCase("DEF_UNDEFINED") == 0;
    // The page owns the copy from here: the program takes it on OK, Cancel deletes it.
    page.m_pEntry = clone.release();
    page.m_pPrograms = programs;
    page.m_device = device;
    sheet.AddPage(&page);
    sheet.DoModal();
    return true;
}

} // namespace

void CVARDOManagerView::OpenElementSheet(CVARDODrawObject& object) {
    CVARDODrawObjectPropertySheet sheet(vardo::LoadText(IDS_VARDO_PROPERTIES), nullptr, 0);
    // The application keeps no help flag yet: the page runs without help.
    CVARDOInputMainPropPage page(FALSE);
    const BOOL showValues = CurrentValuesShown();
    const BOOL refreshValues = ConnectedUnit().m_bCyclicValues;
    StopCurrentValueTimer();
    if (RunElementSheet(*this, object, sheet, page)) {
        if (sheet.m_bOK)
            object.TakeEntryProperties({page.m_strUnit, page.m_strName, page.m_strAddress, page.m_strTypeName,
                                        page.m_bFlash, page.m_bActive, page.m_bReferenced});
        else
            object.DropIfUnconfirmed();
    }
    ShowCurrentValues(showValues);
    ConnectedUnit().m_bCyclicValues = refreshValues;
    if (showValues && refreshValues)
        StartCurrentValueTimer();
}
