// The program view's sheets as their drawn objects and the workspace document see them: the
// zoom, the active sheet, the selection, the repaint of one object, the mapping between the
// sheet's and the window's coordinates and the current values shown on the entry boxes. The
// document's floor defines it and the program view implements it, so that the objects and the
// document, below the views, reach the view through it alone; the rest of the view they reach
// through its program view.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CDC;
class CPoint;
class CRect;
class CVARDODrawObject;
class IVARDOProgramView;

class IVARDOSheetView {
public:
    // ---- The zoom in per mille: the screen's, and the device context's (1000 while printing).
    virtual int GetZoom() const = 0;
    virtual int GetDCZoom() const = 0;

    // ---- The active sheet: its index, the text of its tab (the index plus 1), and whether the
    // view is the active one.
    virtual int GetActiveFolderTabItem() = 0;
    virtual CString GetActiveFolderTabItemPosition() = 0;
    virtual BOOL IsSheetActive() const = 0;

    // ---- The selection; Remove takes an object out of it before the object goes.
    virtual BOOL IsSelected(CVARDODrawObject* object) = 0;
    virtual int IsSelectedCell(CVARDODrawObject* object) = 0;
    virtual void Remove(CVARDODrawObject* object) = 0;

    // ---- Repaints, the window's device context and the coordinates.
    virtual void InvalObj(CVARDODrawObject* object) = 0;
    // The marks of the entries other entries refer to, drawn again.
    virtual void RefreshReferenceMarks() = 0;
    virtual CDC* GetDC() = 0;
    virtual int ReleaseDC(CDC* dc) = 0;
    virtual void DocToClient(CPoint& point) = 0;
    virtual void ClientToDoc(CRect& rect) = 0;

    // ---- Whether the entry boxes show the current values.
    virtual BOOL CurrentValuesShown() const = 0;

    // ---- The element sheet of the entry box `object`, opened with the view's current-value
    // display held until it closes.
    virtual void OpenElementSheet(CVARDODrawObject& object) = 0;

    // ---- The rest of the program view.
    virtual IVARDOProgramView& ProgramView() = 0;

protected:
    ~IVARDOSheetView() = default;
};
