/*
 * Carries size and position between an embedded OLE object and the drawing object that shows it.
 * Change notices come in through OnChange, and UpdateExtent turns a new extent into a new
 * rectangle. In the other direction, OnGetItemPosition hands the stored rectangle to OLE and
 * OnChangeItemPosition takes a changed one back. Both convert between document and client
 * coordinates through the program view, and skip the conversion when there is no view. The drawing
 * object may be missing, so its pointer is tested before use.
 */
#include "app/ui/shell/CVARDOManagerCntrItem.h"

#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/document/CVARDODrawObject.h"
#include "win/WinBase.h"

IMPLEMENT_DYNAMIC(CVARDOManagerCntrItem, COleClientItem)

namespace {

// HIMETRIC (hundredths of a millimetre) to the sheet's hundredths of an inch.
constexpr int kHimetricPerInchHundredths = 254;

} // namespace

// Sets only this side of the link; the drawing object's m_pClientItem is not touched here.
CVARDOManagerCntrItem::CVARDOManagerCntrItem(CVARDOManagerDoc* pContainer, CVARDODrawObject* pDrawObj)
    : COleClientItem(pContainer), m_pDrawObj(pDrawObj) {}

// Clears the back pointer, which would otherwise point to a freed item.
CVARDOManagerCntrItem::~CVARDOManagerCntrItem() {
    if (m_pDrawObj != nullptr)
        m_pDrawObj->m_pClientItem = nullptr;
}

// Null without a document or a view, so callers test the result.
IVARDOProgramView* CVARDOManagerCntrItem::ActiveView() const {
    CVARDOManagerDoc* document = CVARDOManagerDoc::Of(GetDocument());
    return document != nullptr ? document->GetProgramView() : nullptr;
}

BOOL CVARDOManagerCntrItem::UpdateExtent() {
    CSize size;
    if (m_pDrawObj == nullptr || !GetExtent(&size, GetDrawAspect()) || size == m_pDrawObj->m_extent)
        return FALSE;
    CRect position = m_pDrawObj->GetPosition();
    const CSize old = m_pDrawObj->m_extent;
    // First size: 2540 HIMETRIC are one inch, and 2540 * 10 / 254 gives 100 units. The height is
    // subtracted because y grows upwards on the sheet.
    if (old == CSize(0, 0)) {
        position.right = position.left + MulDiv(size.cx, 10, kHimetricPerInchHundredths);
        position.bottom = position.top - MulDiv(size.cy, 10, kHimetricPerInchHundredths);
    } else if (!IsInPlaceActive()) {
        // Scales the present size, so a user's own zoom survives: width 300 with an extent going
        // from 2000 to 4000 becomes 600. Height() is negative here, so adding it still moves the
        // bottom down.
        position.right = position.left + MulDiv(position.Width(), size.cx, old.cx);
        position.bottom = position.top + MulDiv(position.Height(), size.cy, old.cy);
    }
    m_pDrawObj->SetPosition(position);
    m_pDrawObj->m_extent = size;
    m_pDrawObj->Invalidate();
    return TRUE;
}

void CVARDOManagerCntrItem::OnChange(OLE_NOTIFICATION nCode, DWORD dwParam) {
    COleClientItem::OnChange(nCode, dwParam);
    if (m_pDrawObj == nullptr)
        return;
    if (nCode == OLE_CHANGED) {
        UpdateExtent();
        // Needed even when UpdateExtent returns FALSE, since the content can change at the same
        // size.
        m_pDrawObj->Invalidate();
    } else if (nCode == OLE_CHANGED_STATE || nCode == OLE_CHANGED_ASPECT) {
        m_pDrawObj->Invalidate();
    }
}

void CVARDOManagerCntrItem::OnGetItemPosition(CRect& rPosition) {
    if (m_pDrawObj == nullptr) {
        rPosition.SetRectEmpty();
        return;
    }
    if (m_pDrawObj->GetPosition().IsRectEmpty())
        UpdateExtent();
    rPosition = m_pDrawObj->GetPosition();
    if (IVARDOProgramView* view = ActiveView())
        view->DocToClient(rPosition);
}

BOOL CVARDOManagerCntrItem::OnChangeItemPosition(const CRect& rectPos) {
    if (m_pDrawObj != nullptr) {
        CRect position = rectPos;
        if (IVARDOProgramView* view = ActiveView())
            view->ClientToDoc(position);
        // An unchanged rectangle must not mark the document as modified.
        if (position != m_pDrawObj->GetPosition()) {
            // Invalidated before and after the move, so that both the old and the new area are
            // repainted.
            m_pDrawObj->Invalidate();
            m_pDrawObj->SetPosition(position);
            // Records the extent that goes with the new rectangle, so that a later UpdateExtent
            // does not scale for the same change again.
            GetExtent(&m_pDrawObj->m_extent, GetDrawAspect());
            m_pDrawObj->Invalidate();
            if (CDocument* document = GetDocument())
                document->SetModifiedFlag();
        }
    }
    return COleClientItem::OnChangeItemPosition(rectPos);
}

// Another item of the document active in place in the same view would be closed first; nothing
// is ever active in place here.
void CVARDOManagerCntrItem::OnActivate() {
    COleClientItem::OnActivate();
}

void CVARDOManagerCntrItem::OnDeactivateUI(BOOL bUndoable) {
    COleClientItem::OnDeactivateUI(bUndoable);
    // An inside-out object can stay active in place after losing its user interface; the hide verb
    // takes its window down too.
    if (GetMiscStatus(GetDrawAspect()) & OLEMISC_INSIDEOUT)
        DoVerb(OLEIVERB_HIDE, nullptr);
}
