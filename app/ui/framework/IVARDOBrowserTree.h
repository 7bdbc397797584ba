// What every tree of the left pane offers dialogs and pages: its selection and the identifier
// its items carry. The trees' common view derives from it.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/TreeCodes.h"
#include "win/WinTypes.h"

class IVARDOBrowserTree {
public:
    virtual HTREEITEM GetSelectedItem() = 0;
    virtual CString GetIDFromItem(HTREEITEM hItem) = 0;
    virtual BOOL SelectItem(HTREEITEM hItem) = 0;
    // The caret item loses its selected state; it stays the caret.
    virtual void DeselectAll() = 0;

protected:
    virtual ~IVARDOBrowserTree() = default;
};
