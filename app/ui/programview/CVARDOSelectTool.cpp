#include "app/ui/programview/CVARDOSelectTool.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/framework/SheetGeometry.h"
#include "app/document/CVARDODrawObject.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/WinUserCodes.h"

namespace {

bool ShiftHeld(UINT nFlags) {
    return (nFlags & MK_SHIFT) != 0;
}

void DrawFocus(CVARDOManagerView& view, const CPoint& from, const CPoint& to) {
    CClientDC dc(&view);
    CRect rect(from, to);
    rect.NormalizeRect();
    dc.DrawFocusRect(rect);
}

bool SelectToolCurrent() {
    return CVARDODrawTool::s_nCurrentShape == 0;
}

// The box takes the cell's rectangle, number, column and row.
void PlaceInCell(CVARDOManagerView& view, CVARDODrawObject& box, int cell) {
    box.MoveTo(view.GetCellRect(cell), &view);
    box.SetCellNumber(cell);
    box.SetColumn(cell % vardo::sheet::kColumns);
    box.SetRow(cell / vardo::sheet::kColumns);
}

} // namespace

CVARDOSelectTool::CVARDOSelectTool() : CVARDODrawTool(0) {}

void CVARDOSelectTool::OnLButtonDown(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) {
    vardo::Guarded("CVARDOSelectTool::OnLButtonDown", [&] {
        CPoint local = point;
        s_nSelectMode = SelectNone;
        if (pView == nullptr) {
            vardo::LogFailure("CVARDOSelectTool::OnLButtonDown - Invalid view");
            return;
        }
        pView->ClientToDoc(local);
        pView->UpdateAllCommandsWithTableRect();
        CVARDOManagerDoc* document = pView->GetManagerDocument();
        CVARDODrawObject* only = pView->GetSelection().GetCount() == 1 ? pView->GetSelection().GetHead() : nullptr;
        if (only != nullptr)
            s_nDragHandle = only->HitTest(local, pView, TRUE);
        if (only != nullptr && s_nDragHandle != 0) {
            s_nSelectMode = SelectSize;
        } else if (CVARDODrawObject* hit = document != nullptr ? document->ObjectAt(local) : nullptr) {
            s_nSelectMode = SelectMove;
            if (!pView->IsSelected(hit))
                pView->Select(hit, ShiftHeld(nFlags));
        } else {
            if (!ShiftHeld(nFlags))
                pView->Select(nullptr);
            s_nSelectMode = SelectRubberband;
            DrawFocus(*pView, point, point);
        }
        s_ptLastDoc = local;
    });
    CVARDODrawTool::OnLButtonDown(pView, nFlags, point);
}

void CVARDOSelectTool::OnMouseMove(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) {
    vardo::Guarded("CVARDOSelectTool::OnMouseMove", [&] {
        if (pView == nullptr) {
            vardo::LogFailure("CVARDOSelectTool::OnMouseMove - Invalid view");
            return;
        }
        if (CWnd::GetCapture() != pView) {
            if (SelectToolCurrent())
                CVARDODrawTool::OnMouseMove(pView, nFlags, point);
            return;
        }
        if (s_nSelectMode == SelectRubberband) {
            DrawFocus(*pView, s_ptDown, s_ptLast);
            DrawFocus(*pView, s_ptDown, point);
            CVARDODrawTool::OnMouseMove(pView, nFlags, point);
            return;
        }
        CPoint local = point;
        pView->ClientToDoc(local);
        DragSelection(*pView, local);
        s_ptLastDoc = local;
        s_ptLast = point;
        if (s_nSelectMode == SelectSize && SelectToolCurrent()) {
            if (!pView->GetSelection().IsEmpty())
                ::SetCursor(pView->GetSelection().GetHead()->HandleCursor(s_nDragHandle));
        } else if (SelectToolCurrent()) {
            CVARDODrawTool::OnMouseMove(pView, nFlags, point);
        }
    });
}

// One box jumps from cell to cell under the mouse; several move by the mouse's offset, or have
// the dragged handle moved in a resize.
void CVARDOSelectTool::DragSelection(CVARDOManagerView& view, const CPoint& local) {
    const int commands = view.GetCountSelectedCommands();
    if (commands == 1) {
        if (view.GetSelection().IsEmpty()) {
            vardo::LogFailure("CVARDOSelectTool::OnMouseMove - Failed to get selected object");
            return;
        }
        CVARDODrawObject* box = view.GetSelection().GetHead();
        if (!CVARDODrawObject::IsEntryBox(box) || s_nSelectMode != SelectMove)
            return;
        const int cell = view.GetEntryRectIndexFromPoint(local.x, local.y);
        if (cell < 0 || cell == box->GetCellNumber())
            return;
        if (m_nOriginalCell < 0)
            m_nOriginalCell = box->GetCellNumber();
        box->MoveTo(view.GetCellRect(cell), &view);
        box->SetCellNumber(cell);
        m_bMoved = TRUE;
        view.MoveObjectToFront(box);
        return;
    }
    if (commands < 2)
        return;
    const CSize offset = local - s_ptLastDoc;
    for (POSITION position = view.GetSelection().GetHeadPosition(); position != nullptr;) {
        CVARDODrawObject* box = view.GetSelection().GetNext(position);
        if (!CVARDODrawObject::IsEntryBox(box))
            continue;
        if (s_nSelectMode == SelectMove) {
            CRect moved = box->GetPosition();
            moved.OffsetRect(offset);
            box->MoveTo(moved, &view);
            m_bMoved = TRUE;
        } else if (s_nSelectMode == SelectSize && s_nDragHandle != 0) {
            box->MoveHandle(s_nDragHandle, local, &view);
        }
    }
}

void CVARDOSelectTool::OnLButtonUp(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) {
    bool released = false;
    vardo::Guarded("CVARDOSelectTool::OnLButtonUp", [&] {
        if (pView == nullptr) {
            vardo::LogFailure("CVARDOSelectTool::OnLButtonUp - Invalid view");
            released = true;
            return;
        }
        pView->CalculateTableItem();
        if (CWnd::GetCapture() != pView)
            return;
        if (s_nSelectMode == SelectRubberband) {
            DrawFocus(*pView, s_ptDown, s_ptLast);
            CRect band(s_ptDown, s_ptLast);
            band.NormalizeRect();
            pView->SelectWithinRect(band, TRUE);
            return;
        }
        if (s_nSelectMode == SelectNone)
            return;
        // The release comes first: the question a replace asks runs a dialog of its own.
        CVARDODrawTool::OnLButtonUp(pView, nFlags, point);
        released = true;
        DropSelection(*pView);
    });
    if (!released)
        CVARDODrawTool::OnLButtonUp(pView, nFlags, point);
}

void CVARDOSelectTool::DropSelection(CVARDOManagerView& view) {
    const int commands = view.GetCountSelectedCommands();
    CVARDOManagerDoc* document = view.GetManagerDocument();
    if (commands == 1 && m_bMoved) {
        if (view.GetSelection().IsEmpty()) {
            vardo::LogFailure("CVARDOSelectTool::OnLButtonUp - Failed to get selected object");
            return;
        }
        CVARDODrawObject* box = view.GetSelection().GetHead();
        if (CVARDODrawObject::IsEntryBox(box) && s_nSelectMode == SelectMove && m_nOriginalCell >= 0) {
            view.UpdateEntryPosFromObj(box);
            m_nOriginalCell = -1;
            m_bMoved = FALSE;
        }
    } else if (commands >= 2 && m_bMoved) {
        DropSeveral(view);
        m_bMoved = FALSE;
    }
    if (document != nullptr)
        document->UpdateAllViews(&view, IVARDODocument::HintCode(IVARDODocument::Hint::SheetResized));
}

// Each box takes the cell under a point just inside its top-left corner, when every box finds a
// free cell; else in a move every box returns to its own cell.
void CVARDOSelectTool::DropSeveral(CVARDOManagerView& view) {
    const bool may = view.IsPossibleEntrySelectionToMove() != FALSE;
    for (POSITION position = view.GetSelection().GetHeadPosition(); position != nullptr;) {
        CVARDODrawObject* box = view.GetSelection().GetNext(position);
        if (!CVARDODrawObject::IsEntryBox(box))
            continue;
        if (may) {
            const CRect& at = box->GetPosition();
            const int under = view.GetEntryRectIndexFromPoint(at.left + 2, at.top - 2);
            const int cell = under >= 0 && under != box->GetCellNumber() ? under : box->GetCellNumber();
            PlaceInCell(view, *box, cell);
            view.UpdateEntryPosFromObjWithoutReplace(box);
        } else if (s_nSelectMode == SelectMove) {
            PlaceInCell(view, *box, box->GetCellNumber());
            view.UpdateObjPosFromEntry(box);
        }
    }
}

void CVARDOSelectTool::OnLButtonDblClk(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) {
    vardo::Guarded("CVARDOSelectTool::OnLButtonDblClk", [&] {
        if (pView == nullptr) {
            vardo::LogFailure("CVARDOSelectTool::OnLButtonDblClk - Invalid view");
            return;
        }
        CVARDOManagerDoc* document = pView->GetManagerDocument();
        if (document == nullptr) {
            vardo::LogFailure("CVARDOSelectTool::OnLButtonDblClk - Invalid document");
            return;
        }
        if (ShiftHeld(nFlags)) {
            CPoint local = point;
            pView->ClientToDoc(local);
            if (CVARDODrawObject* hit = document->ObjectAt(local))
                pView->Deselect(hit);
        } else {
            pView->EditSelectionProperty();
        }
    });
}

void CVARDOSelectTool::OnEditProperties(CVARDOManagerView* pView) {
    vardo::Guarded("CVARDOSelectTool::OnEditProperties", [&] {
        if (pView == nullptr) {
            vardo::LogFailure("CVARDOSelectTool::OnEditProperties - Invalid view");
            return;
        }
        if (pView->GetSelection().GetCount() == 1)
            pView->GetSelection().GetHead()->OnEditProperties();
    });
}
