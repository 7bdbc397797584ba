// One drawn object of the program view's sheets: an entry box ("TYPE_INPUT"), a header cell
// ("TABLE_CELL"), the sheet title ("TABLE_TITLE") or another kind. The workspace document owns
// the list of them; the drawing is the object's own (virtual), so that tests draw nothing and
// record the calls. Positions are the view's logical coordinates with y growing upward (a
// rectangle's top holds the larger y); zooms are in per mille.
#pragma once

#include "afx/CObject.h"
#include "afx/CRect.h"
#include "afx/CString.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/GdiTypes.h"

class CDC;
class IVARDOApplication;
class COleClientItem;
class CVARDOManagerDoc;
class IVARDOSheetView;

class CVARDODrawObject : public CObject {
    DECLARE_DYNAMIC(CVARDODrawObject)
public:
    // The pen and brush records the object draws with, laid out as Win32's LOGPEN and LOGBRUSH.
    struct Pen {
        UINT lopnStyle;
        POINT lopnWidth;
        COLORREF lopnColor;
    };
    // Win32's brush styles of a LOGBRUSH.
    static constexpr UINT kBrushSolid = 0;
    static constexpr UINT kBrushHatched = 2;
    struct Brush {
        UINT lbStyle;
        COLORREF lbColor;
        ULONG_PTR lbHatch;
    };

    CVARDODrawObject();
    explicit CVARDODrawObject(const CRect& position);
    // `position` in logical units; `x`, `y` the grid column and row, `z` the sheet index.
    CVARDODrawObject(const CString& objectType, const CRect& position, int x = 0, int y = 0, int z = 0);
    ~CVARDODrawObject() override;

    // Stores the application; FALSE without one.
    BOOL Initialize();

    // Handles 1 to 8, clockwise from the top left corner.
    virtual int HandleCount();
    virtual CPoint HandlePoint(int handle);
    virtual HCURSOR HandleCursor(int handle);
    virtual void Draw(CDC* pDC, int zoom);
    // Inverts the handle squares for the states 1 (selected) and 2 (active).
    virtual void DrawTracker(CDC* pDC, int trackerState, int zoom);
    virtual void MoveTo(const CRect& position, IVARDOSheetView* view);
    // The handle under the point for a selected object, else 1 inside the stored position.
    virtual int HitTest(CPoint point, IVARDOSheetView* view, BOOL selected);
    virtual BOOL IntersectsRect(const CRect& rect);
    virtual void MoveHandle(int handle, CPoint point, IVARDOSheetView* view);
    virtual void OnOpen(IVARDOSheetView* view);
    // The element sheet of an entry box, which the sheet's view opens.
    virtual void OnEditProperties();
    // What the element sheet's main page committed on OK.
    struct EntryProperties {
        CString unit;
        CString name;
        CString address;
        CString typeName;
        BOOL flash = FALSE;
        BOOL active = FALSE;
        BOOL referenced = FALSE;
    };
    // The sheet's OK: the box takes the page's entries, is repainted and the document modified.
    void TakeEntryProperties(const EntryProperties& properties);
    // The sheet's cancel: a box not yet confirmed leaves the document.
    void DropIfUnconfirmed();
    // Deletes the object.
    virtual void Remove();
    virtual void SetAddressText(const CString& address);
    // Stores the label, repaints and marks the document modified.
    virtual void SetLabel(const CString& label);

    // The position as drawn at the view's current zoom.
    CRect GetZoomRect();
    CRect HandleRect(int handle, IVARDOSheetView* view);
    // Asks the document to repaint this object in every view.
    void Invalidate();
    // The bitmap of the command type; an unknown type leaves the object without one.
    BOOL UpdateBitmapType();
    void setSubType(const CString& subType);
    CRect GetValueRect() const { return m_rectValue; }

    // The setters of colours, brush flag and font repaint and mark the document modified.
    void SetPenColor(COLORREF color);
    void SetFillColor(COLORREF color);
    void SetBrush(BOOL brush);
    void SetFont(const LOGFONT& font);
    void SetPen(BOOL pen) { m_bPen = pen; }
    // The table ID, place and type are the document's keys of an entry box: it hears of them.
    void SetColumn(int column);
    void SetRow(int row);
    void SetProgramIndex(int index);
    void SetCellNumber(int cell) { m_nCellNumber = cell; }
    void SetPositionZoom(int zoom) { m_nPositionZoom = zoom; }
    void SetObjectType(const CString& type);
    void SetUnit(const CString& unit) { m_strUnit = unit; }
    void SetUniqueId(const CString& id) { m_strUniqueId = id; }
    void SetTableId(const CString& tableId);
    void SetProgramId(const CString& id) { m_strProgramId = id; }
    void SetDeviceMacId(const CString& id) { m_strDeviceMacId = id; }
    void SetCommandType(const CString& type) { m_strCommandType = type; }
    void SetValue(const CString& value) { m_strValue = value; }
    void SetSelected(BOOL selected) { m_bSelected = selected; }
    void SetValueValid(BOOL valid) { m_bValueValid = valid; }
    void SetFlash(BOOL flash) { m_bFlash = flash; }
    void SetActive(BOOL active) { m_bActive = active; }
    void SetReferenced(BOOL referenced) { m_bReferenced = referenced; }
    void SetNew(BOOL isNew) { m_bNew = isNew; }
    void SetDocument(CVARDOManagerDoc* document) { m_pDocument = document; }
    void SetView(IVARDOSheetView* view) { m_pView = view; }

    int GetColumn() const { return m_nColumn; }
    int GetRow() const { return m_nRow; }
    int GetProgramIndex() const { return m_nProgramIndex; }
    int GetCellNumber() const { return m_nCellNumber; }
    int GetPositionZoom() const { return m_nPositionZoom; }
    BOOL IsSelectedFlag() const { return m_bSelected; }
    BOOL IsFlash() const { return m_bFlash; }
    BOOL IsActive() const { return m_bActive; }
    BOOL IsReferenced() const { return m_bReferenced; }
    BOOL IsNew() const { return m_bNew; }
    BOOL HasPen() const { return m_bPen; }
    BOOL HasBrush() const { return m_bBrush; }
    const CString& GetObjectType() const { return m_strObjectType; }
    // Of the kind `type`, without regard to case.
    bool IsOfType(const char* type) const { return m_strObjectType.CompareNoCase(type) == 0; }
    // An entry box ("TYPE_INPUT"); false for no object.
    static bool IsEntryBox(const CVARDODrawObject* object) {
        return object != nullptr && object->IsOfType("TYPE_INPUT");
    }
    const CString& GetSubType() const { return m_strSubType; }
    const CString& GetLabel() const { return m_strLabel; }
    const CString& GetUnit() const { return m_strUnit; }
    const CString& GetUniqueId() const { return m_strUniqueId; }
    const CString& GetTableId() const { return m_strTableId; }
    const CString& GetProgramId() const { return m_strProgramId; }
    const CString& GetDeviceMacId() const { return m_strDeviceMacId; }
    const CString& GetCommandType() const { return m_strCommandType; }
    const CString& GetAddressText() const { return m_strAddress; }
    const CString& GetValue() const { return m_strValue; }
    BOOL IsValueValid() const { return m_bValueValid; }
    const CRect& GetPosition() const { return m_rectPosition; }
    CSize GetBitmapSize() const { return m_sizeBitmap; }
    CVARDOManagerDoc* GetDocument() const { return m_pDocument; }
    IVARDOSheetView* GetView() const { return m_pView; }

    // The names the document, the read-out and the tools use for the members above.
    int GetXPosition() const { return m_nColumn; }
    int GetYPosition() const { return m_nRow; }
    int GetZPosition() const { return m_nProgramIndex; }
    const CString& GetId() const { return m_strUniqueId; }
    void SetId(const CString& id) { SetUniqueId(id); }
    const CString& GetName() const { return m_strLabel; }
    void SetName(const CString& name) { m_strLabel = name; }
    int GetTrackerState() const { return m_bSelected; }
    void SetTrackerState(int state) { SetSelected(state); }
    void SetAddress(const CString& address) { SetAddressText(address); }
    void SetOutline(BOOL pen) { SetPen(pen); }
    void SetSecondFlag(BOOL brush) { m_bBrush = brush; }
    // Whether the normalised zoom rectangle and the normalised rectangle overlap.
    bool Intersects(const CRect& rect) { return IntersectsRect(rect) != FALSE; }

    // An object that hosts an OLE client item: its position (logical units) is set by the item
    // too, its extent (HIMETRIC) is the item's, and the item it hosts (null: none), which the
    // object only names: the item tells it of its changes and of its end.
    void SetPosition(const CRect& position) { m_rectPosition = position; }
    CSize m_extent{0, 0};
    COleClientItem* m_pClientItem = nullptr;

protected:
    // Tells the document that a key of its entry-box index changed.
    void KeyChanged();
    // The members a constructor sets before its own.
    void SetDefaults();

    CSize m_sizeBitmap{0, 0};
    CBitmap m_bitmapType;
    CSize m_sizeCorner{0, 0};
    CRect m_rectPosition;
    CVARDOManagerDoc* m_pDocument = nullptr;
    IVARDOSheetView* m_pView = nullptr;
    IVARDOApplication* m_pApp = nullptr;
    BOOL m_bNew = FALSE;
    int m_nPositionZoom = 1000;
    int m_nColumn = -1;
    int m_nRow = -1;
    int m_nProgramIndex = 0;
    int m_nCellNumber = -1;
    Pen m_logpen{};
    Pen m_logpenLight{};
    Pen m_logpenShadow{};
    LOGFONT m_logfont{};
    BOOL m_bFont = TRUE;
    BOOL m_bPen = TRUE;
    BOOL m_bBrush = TRUE;
    BOOL m_bSelected = FALSE;
    BOOL m_bValueValid = TRUE;
    BOOL m_bFlash = FALSE;
    BOOL m_bActive = FALSE;
    BOOL m_bReferenced = FALSE;
    Brush m_logbrush{};
    COLORREF m_crTextSelected = 0;
    COLORREF m_crText = 0;
    CString m_strValue;
    CString m_strAddress;
    CString m_strUnit;
    CString m_strUniqueId;
    CString m_strObjectType;
    CString m_strSubType;
    CString m_strLabel;
    CString m_strFontName;
    CString m_strTableId;
    CString m_strProgramId;
    CString m_strDeviceMacId;
    CString m_strCommandType;
    CRect m_rectValue;
};
