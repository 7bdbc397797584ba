#include "app/ui/programview/CVARDORectTool.h"

#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/programview/CVARDODrawRect.h"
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
    s_nSelectMode = SelectSize;
    s_nDragHandle = 1;
    s_ptLastDoc = local;
}

void CVARDORectTool::OnLButtonUp(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) {
    CVARDOManagerDoc* document = pView != nullptr ? pView->GetManagerDocument() : nullptr;
    if (point == s_ptDown && document != nullptr && !pView->GetSelection().IsEmpty()) {
        // A click without movement made nothing worth keeping.
        CVARDODrawObject* object = pView->GetSelection().GetHead();
        document->Remove(object);
        object->Remove();
    }
    SelectTool()->OnLButtonUp(pView, nFlags, point);
}

void CVARDORectTool::OnMouseMove(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) {
    ::SetCursor(::LoadCursor(nullptr, IDC_CROSS));
    SelectTool()->OnMouseMove(pView, nFlags, point);
}
