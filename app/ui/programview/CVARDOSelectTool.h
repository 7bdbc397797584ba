// The select tool: picks boxes (Shift adds), draws a rubber band, moves one entry box cell by
// cell or several together, resizes several, and writes the boxes' cells back into their entries.
#pragma once

#include "app/ui/programview/CVARDODrawTool.h"

class CVARDOSelectTool : public CVARDODrawTool {
public:
    CVARDOSelectTool();

    void OnLButtonDown(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonDblClk(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) override;
    void OnEditProperties(CVARDOManagerView* pView) override;

    // The cell a single dragged box had before it jumped, -1 when unset; a box was moved during
    // the current drag.
    int m_nOriginalCell = -1;
    BOOL m_bMoved = FALSE;

private:
    void DragSelection(CVARDOManagerView& view, const CPoint& point);
    void DropSelection(CVARDOManagerView& view);
    void DropSeveral(CVARDOManagerView& view);
};
