// The client item that an embedded object occupies in the workspace document, hosted by a
// drawing object of the program sheet: the object keeps the item's position (logical units)
// and extent (HIMETRIC), and the item keeps the two in step as the object changes.
#pragma once

#include "afxwin/ole/COleClientItem.h"

class CVARDODrawObject;
class CVARDOManagerDoc;
class IVARDOProgramView;

class CVARDOManagerCntrItem : public COleClientItem {
    DECLARE_DYNAMIC(CVARDOManagerCntrItem)
public:
    // Both may be null.
    explicit CVARDOManagerCntrItem(CVARDOManagerDoc* pContainer = nullptr, CVARDODrawObject* pDrawObj = nullptr);
    // The drawing object forgets its item.
    ~CVARDOManagerCntrItem() override;

    // Takes the object's current extent: a new object (extent 0 × 0) gets its size from it, a
    // known one is scaled by the change unless it is active in place. FALSE when the extent
    // cannot be had or did not change.
    BOOL UpdateExtent();

    void OnChange(OLE_NOTIFICATION nCode, DWORD dwParam) override;
    void OnGetItemPosition(CRect& rPosition) override;
    BOOL OnChangeItemPosition(const CRect& rectPos) override;
    void OnActivate() override;
    void OnDeactivateUI(BOOL bUndoable) override;

    CVARDODrawObject* m_pDrawObj;

private:
    IVARDOProgramView* ActiveView() const;
};
