#include "app/ui/programview/CVARDORectTool.h"

#include "app/document/CVARDOManagerDoc.h"
#include "app/document/CVARDODrawRect.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "afxwin/window/Cursors.h"

namespace {

// Shape 1 to 4 give the draw kinds rectangle, text, entry box and header cell.
int DrawKindOfShape(int shape) {
    return shape - 1;
}

CVARDODrawTool* SelectTool() {
    return CVARDODrawTool::FindTool(0);
}

} // namespace

CVARDORectTool::CVARDORectTool(int shape) : CVARDODrawTool(shape) {}

void CVARDORectTool::OnLButtonDown(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) {
    CVARDODrawTool::OnLButtonDown(pView, nFlags, point);
    CVARDOManagerDoc* document = pView != nullptr ? pView->GetManagerDocument() : nullptr;
    if (document == nullptr)
        return;
    CPoint local = point;
    pView->ClientToDoc(local);
    auto* object = new CVARDODrawRect(CRect(local, CSize(0, 0)), "DEF_UNDEFINED");
    object->SetDocument(document);
    object->SetDrawKind(DrawKindOfShape(m_nShape));
    document->Add(object);
    pView->Select(object);
    m_pCreated = object;
    s_nSelectMode = SelectSize;
    s_nDragHandle = 1;
    s_ptLastDoc = local;
}

// The selection takes entry boxes only, so the tool keeps the object it made itself.
void CVARDORectTool::OnLButtonUp(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) {
    CVARDOManagerDoc* document = pView != nullptr ? pView->GetManagerDocument() : nullptr;
    if (point == s_ptDown && document != nullptr && m_pCreated != nullptr &&
        document->GetObjects()->Find(m_pCreated) != nullptr) {
        // A click without movement made nothing worth keeping.
        document->Remove(m_pCreated);
        m_pCreated->Remove();
    }
    m_pCreated = nullptr;
    SelectTool()->OnLButtonUp(pView, nFlags, point);
}

void CVARDORectTool::OnMouseMove(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) {
    ::SetCursor(::LoadCursor(nullptr, IDC_CROSS));
    SelectTool()->OnMouseMove(pView, nFlags, point);
}
