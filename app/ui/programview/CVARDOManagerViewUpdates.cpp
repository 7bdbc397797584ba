// The program view's reactions to what the document announces: the sheet's size, its drawn
// objects and their selection, and the end of the link to the unit; the hold of the boxes'
// repaints while the sheets are set up.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/document/CVARDODrawObject.h"

namespace {

using Hint = IVARDODocument::Hint;
using DrawObjects = CTypedPtrList<CObList, CVARDODrawObject*>;

// The hints about the sheet and its drawn objects; the view takes the sheet's size with each.
bool IsSheetHint(Hint hint) {
    return hint == Hint::SheetResized || hint == Hint::ObjectChanged || hint == Hint::SelectionCleared ||
           hint == Hint::ObjectsRemoved;
}

} // namespace

void CVARDOManagerView::OnUpdate(CView*, LPARAM lHint, CObject* pHint) {
    vardo::Guarded("CVARDOManagerView::OnUpdate", [&] {
        const Hint hint = IVARDODocument::HintOf(lHint);
        if (hint == Hint::ConnectionReset) {
            ResetAfterDisconnect();
            return;
        }
        if (hint == Hint::ObjectChanged && m_nBoxRepaintHolds > 0) {
            m_bBoxRepaintHeld = true;
            return;
        }
        if (!IsSheetHint(hint) || !FetchMainObjects("OnUpdate"))
            return;
        m_sizeSheet = m_pDoc->GetSize();
        m_nHalfSheetCx = m_sizeSheet.cx / 2;
        m_nHalfSheetCy = m_sizeSheet.cy / 2;
        switch (hint) {
        case Hint::SheetResized:
            CVARDOZoomView::SetScrollSizes(m_nMapMode, m_sizeSheet);
            OnZoom(m_nZoom);
            break;
        case Hint::ObjectChanged:
            InvalObj(dynamic_cast<CVARDODrawObject*>(pHint));
            break;
        case Hint::SelectionCleared: {
            if (m_pSelectedCell != nullptr) {
                m_pSelectedCell->SetSelected(FALSE);
                InvalObj(m_pSelectedCell);
            }
            auto* list = dynamic_cast<DrawObjects*>(pHint);
            const DrawObjects& objects = list != nullptr ? *list : m_selection;
            for (POSITION position = objects.GetHeadPosition(); position != nullptr;) {
                CVARDODrawObject* object = objects.GetNext(position);
                object->SetSelected(FALSE);
                InvalObj(object);
            }
            break;
        }
        case Hint::ObjectsRemoved: {
            auto* list = dynamic_cast<DrawObjects*>(pHint);
            if (list == nullptr || list == &m_selection)
                break;
            for (POSITION position = list->GetHeadPosition(); position != nullptr;) {
                CVARDODrawObject* object = list->GetNext(position);
                InvalObj(object);
                Remove(object);
            }
            break;
        }
        default:
            break;
        }
    });
}

void CVARDOManagerView::HoldBoxRepaints(bool hold) {
    if (hold) {
        ++m_nBoxRepaintHolds;
        return;
    }
    if (m_nBoxRepaintHolds == 0 || --m_nBoxRepaintHolds > 0 || !m_bBoxRepaintHeld)
        return;
    m_bBoxRepaintHeld = false;
    if (m_hWnd != nullptr)
        Invalidate();
}

void CVARDOManagerView::ResetAfterDisconnect() {
    m_nProgramTransferState = 0;
    StopCurrentValueTimer();
    StopCheckDisconnectionTimer();
    StopCurrentNetworkValueTimer();
    StopCurrentGlobalVariableValueTimer();
    ViewEntryToolBar();
    // An element sheet left open offers no device test once the device has gone.
    if (IVARDOElementSheet* sheet = GetOpenPropertySheet())
        sheet->UpdateTestButton();
}
