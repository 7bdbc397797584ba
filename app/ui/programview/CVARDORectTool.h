// A rectangle tool: a press creates a draw object of the tool's draw kind at the point; the drag
// after it goes through the select tool, and a click without movement removes the object again.
#pragma once

#include "app/ui/programview/CVARDODrawTool.h"

class CVARDODrawObject;

class CVARDORectTool : public CVARDODrawTool {
public:
    explicit CVARDORectTool(int shape);

    void OnLButtonDown(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CVARDOManagerView* pView, UINT nFlags, const CPoint& point) override;

private:
    // The object the press made, until the release.
    CVARDODrawObject* m_pCreated = nullptr;
};
