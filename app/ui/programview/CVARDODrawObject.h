// One drawn object of the program view's sheets: an entry box ("TYPE_INPUT"), a header cell
// ("TABLE_CELL"), the sheet title ("TABLE_TITLE") or another kind. The workspace document owns
// the list of them; the drawing is the object's own (virtual), so that tests draw nothing and
// record the calls.
#pragma once

#include "afx/CObject.h"
#include "afx/CRect.h"
#include "afx/CString.h"

class CDC;
class CVARDOManagerDoc;
class CVARDOManagerView;

class CVARDODrawObject : public CObject {
    DECLARE_DYNAMIC(CVARDODrawObject)
public:
    // `position` in logical units; `x`, `y` the grid column and row, `z` the sheet index.
    CVARDODrawObject(const CString& objectType, const CRect& position, int x = 0, int y = 0, int z = 0);
    ~CVARDODrawObject() override;

    int GetXPosition() const { return m_nXPosition; }
    int GetYPosition() const { return m_nYPosition; }
    int GetZPosition() const { return m_nZPosition; }
    int GetTrackerState() const { return m_nTrackerState; }
    void SetTrackerState(int state) { m_nTrackerState = state; }
    const CString& GetId() const { return m_strId; }
    void SetId(const CString& id) { m_strId = id; }
    const CString& GetObjectType() const { return m_strObjectType; }
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetTableId() const { return m_strTableId; }
    void SetTableId(const CString& tableId) { m_strTableId = tableId; }
    CVARDOManagerDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(CVARDOManagerDoc* document) { m_pDocument = document; }
    CVARDOManagerView* GetView() const { return m_pView; }
    void SetView(CVARDOManagerView* view) { m_pView = view; }
    const CRect& GetPosition() const { return m_position; }

    // `zoom` in per mille.
    virtual void Draw(CDC* pDC, int zoom);
    virtual void DrawTracker(CDC* pDC, int trackerState, int zoom);
    // Whether the normalised position and the normalised rectangle overlap.
    virtual bool Intersects(const CRect& rect) const;
    // Deletes the object.
    virtual void Remove();

protected:
    CVARDOManagerDoc* m_pDocument = nullptr;
    CVARDOManagerView* m_pView = nullptr;
    CRect m_position;
    int m_nXPosition;
    int m_nYPosition;
    int m_nZPosition;
    int m_nTrackerState = 0;
    CString m_strId;
    CString m_strObjectType;
    CString m_strName;
    CString m_strTableId;
};
