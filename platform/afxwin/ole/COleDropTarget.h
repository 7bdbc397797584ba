// A window's drop target: while something is dragged over the window, the target is asked what
// a drop would do (the effect the drag shows) and finally gets the drop. Points are in the
// window's client coordinates; the key state holds MK_LBUTTON, MK_RBUTTON, MK_SHIFT, MK_CONTROL.
#pragma once

#include "afxwin/ole/COleDataObject.h"
#include "afxwin/window/CCmdTarget.h"
#include "afxwin/window/CWnd.h"

namespace afxwin {
class DropTargetFilter;
}

class COleDropTarget : public CCmdTarget {
public:
    COleDropTarget() = default;
    ~COleDropTarget() override;
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // Makes this the drop target of `pWnd` (one window per target); FALSE for no window or when
    // this target is registered already.
    BOOL Register(CWnd* pWnd);
    void Revoke();

    // The drag entered the window: the effect it shows at first (default: none).
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    // The drag moved inside the window (also right after entering): the effect a drop would have.
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    // The drop, with the effect OnDragOver last gave; TRUE when the target took it. Only a drag
    // whose last OnDragOver gave an effect drops; otherwise the target gets OnDragLeave.
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);

private:
    friend class afxwin::DropTargetFilter;
    afxwin::DropTargetFilter* m_filter = nullptr;
};
