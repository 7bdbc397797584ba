// The drawing tools of the program view's sheet. The view hands every mouse event on the sheet to
// the current tool; the tools hold no window of their own but act on the view passed to them.
// One tool of each kind lives for the program's lifetime in a program-wide list, found by its
// shape number: 0 the select tool, 1 to 4 the rectangle tools.
#pragma once

#include "afx/CRect.h"
#include "win/WinTypes.h"

class CVARDOManagerView;

class CVARDODrawTool {
public:
    enum SelectMode { SelectNone = 0, SelectRubberband = 1, SelectMove = 2, SelectSize = 3 };

    explicit CVARDODrawTool(int shape);
    virtual ~CVARDODrawTool() = default;
    CVARDODrawTool(const CVARDODrawTool&) = delete;
    CVARDODrawTool& operator=(const CVARDODrawTool&) = delete;

    // The press captures the mouse and keeps the point; the release gives the capture back and a
    // click without movement returns to the select tool.
    virtual void OnLButtonDown(CVARDOManagerView* pView, UINT nFlags, const CPoint& point);
    virtual void OnLButtonDblClk(CVARDOManagerView* pView, UINT nFlags, const CPoint& point);
    virtual void OnLButtonUp(CVARDOManagerView* pView, UINT nFlags, const CPoint& point);
    virtual void OnMouseMove(CVARDOManagerView* pView, UINT nFlags, const CPoint& point);
    virtual void OnEditProperties(CVARDOManagerView* pView);
    virtual void OnCancel();

    // The first tool of the list with the shape, or null.
    static CVARDODrawTool* FindTool(int shape);

    int m_nShape;

    // What the current press shares between the tools: the current tool's shape, the press and
    // the last point in client coordinates, the last point in document coordinates, the mode and
    // the dragged handle (0 for none).
    static int s_nCurrentShape;
    static CPoint s_ptDown;
    static CPoint s_ptLast;
    static CPoint s_ptLastDoc;
    static int s_nSelectMode;
    static int s_nDragHandle;
};
