#include "app/document/CVARDODrawObject.h"

#include "afx/CString.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/window/Cursors.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/document/IVARDOSheetView.h"
#include "app/ui/Resource.h"

#include <cstring>
#include <iterator>

IMPLEMENT_DYNAMIC(CVARDODrawObject, CObject)

namespace {

CVARDODrawObject::Pen InsideFramePen(COLORREF color) {
    return CVARDODrawObject::Pen{PS_INSIDEFRAME, POINT{1, 1}, color};
}

} // namespace

CVARDODrawObject::CVARDODrawObject() {
    SetDefaults();
}

CVARDODrawObject::CVARDODrawObject(const CRect& position) : m_rectPosition(position), m_rectValue(position) {
    SetDefaults();
    Initialize();
}

CVARDODrawObject::CVARDODrawObject(const CString& objectType, const CRect& position, int x, int y, int z)
    : m_rectPosition(position), m_nColumn(x), m_nRow(y), m_nProgramIndex(z), m_strObjectType(objectType),
      m_rectValue(position) {
    SetDefaults();
    Initialize();
}

CVARDODrawObject::~CVARDODrawObject() = default;

void CVARDODrawObject::SetDefaults() {
    m_logpen = InsideFramePen(RGB(0, 0, 0));
    m_logpenLight = InsideFramePen(RGB(255, 255, 255));
    m_logpenShadow = InsideFramePen(RGB(180, 180, 180));
    m_logbrush = Brush{kBrushSolid, RGB(192, 192, 192), 0};
    // White, the first choice, stood at 1.8:1 on the light grey of an active box and could not be
    // read; the dark blue of a selection keeps the label readable on every fill a box takes.
    m_crTextSelected = RGB(0, 0, 128);
    m_crText = RGB(0, 0, 0);
    m_strValue = "0.0";
    m_strAddress = "0";
    m_strCommandType = "DEF_UNDEFINED";
    m_strFontName.LoadString(IDS_VARDO_DIALOG_FONT);
    if (m_strFontName.IsEmpty())
        m_strFontName = "MS Sans Serif";
    std::memset(&m_logfont, 0, sizeof m_logfont);
    m_logfont.lfHeight = -12;
    m_logfont.lfWeight = 700;
    m_logfont.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strncpy(m_logfont.lfFaceName, static_cast<const char*>(m_strFontName), LF_FACESIZE - 1);
}

BOOL CVARDODrawObject::Initialize() {
    m_pApp = IVARDOApplication::Running();
    if (m_pApp == nullptr) {
        vardo::LogFailure("CVARDODrawObject::Initialize - Failed to get main application");
        return FALSE;
    }
    return TRUE;
}

int CVARDODrawObject::HandleCount() {
    return 8;
}

CRect CVARDODrawObject::GetZoomRect() {
    CRect rect = m_rectPosition;
    const int halfX = m_logpen.lopnWidth.x / 2;
    const int halfY = m_logpen.lopnWidth.y / 2;
    if (rect.left <= rect.right) {
        rect.left += halfX;
        rect.right -= halfX;
    } else {
        rect.left -= halfX;
        rect.right += halfX;
    }
    if (rect.top >= rect.bottom) {
        rect.top -= halfY;
        rect.bottom += halfY;
    } else {
        rect.top += halfY;
        rect.bottom -= halfY;
    }
    const int zoom = m_pView != nullptr ? m_pView->GetDCZoom() : m_nPositionZoom;
    if (zoom <= 0 || m_nPositionZoom <= 0 || zoom == m_nPositionZoom)
        return rect;
    const bool larger = zoom > 1000;
    const double factor =
        larger ? static_cast<double>(zoom) / m_nPositionZoom : static_cast<double>(m_nPositionZoom) / zoom;
    const auto scaled = [&](LONG value) { return static_cast<LONG>(larger ? value * factor : value / factor); };
    return CRect(scaled(rect.left), scaled(rect.top), scaled(rect.right), scaled(rect.bottom));
}

CPoint CVARDODrawObject::HandlePoint(int handle) {
    const CRect rect = GetZoomRect();
    const int middleX = rect.left + (rect.right - rect.left) / 2;
    const int middleY = rect.top + (rect.bottom - rect.top) / 2;
    switch (handle) {
    case 1:
        return CPoint(rect.left, rect.top);
    case 2:
        return CPoint(middleX, rect.top);
    case 3:
        return CPoint(rect.right, rect.top);
    case 4:
        return CPoint(rect.right, middleY);
    case 5:
        return CPoint(rect.right, rect.bottom);
    case 6:
        return CPoint(middleX, rect.bottom);
    case 7:
        return CPoint(rect.left, rect.bottom);
    case 8:
        return CPoint(rect.left, middleY);
    default:
        return CPoint(0, 0);
    }
}

CRect CVARDODrawObject::HandleRect(int handle, IVARDOSheetView* view) {
    CPoint point = HandlePoint(handle);
    if (view == nullptr)
        return CRect(point.x - 3, point.y + 3, point.x + 3, point.y - 3);
    view->DocToClient(point);
    CRect rect(point.x - 3, point.y - 3, point.x + 3, point.y + 3);
    view->ClientToDoc(rect);
    return rect;
}

HCURSOR CVARDODrawObject::HandleCursor(int handle) {
    LPCSTR id = IDC_SIZENWSE;
    switch (handle) {
    case 2:
    case 6:
        id = IDC_SIZENS;
        break;
    case 3:
    case 7:
        id = IDC_SIZENESW;
        break;
    case 4:
    case 8:
        id = IDC_SIZEWE;
        break;
    default:
        break;
    }
    return ::LoadCursor(nullptr, id);
}

void CVARDODrawObject::Draw(CDC*, int) {}

void CVARDODrawObject::DrawTracker(CDC* pDC, int trackerState, int) {
    vardo::Guarded("CVARDODrawObject::DrawTracker", [&] {
        if (pDC == nullptr) {
            vardo::LogFailure("CVARDODrawObject::DrawTracker - Invalid DC");
            return;
        }
        if (trackerState != 1 && trackerState != 2)
            return;
        for (int handle = 1; handle <= HandleCount(); ++handle) {
            const CPoint point = HandlePoint(handle);
            pDC->PatBlt(point.x - 8, point.y - 8, 16, 16, DSTINVERT);
        }
    });
}

void CVARDODrawObject::MoveTo(const CRect& position, IVARDOSheetView* view) {
    vardo::Guarded("CVARDODrawObject::MoveTo", [&] {
        if (position == m_rectPosition)
            return;
        if (view != nullptr) {
            view->InvalObj(this);
            m_rectPosition = position;
            m_nPositionZoom = view->GetZoom();
            view->InvalObj(this);
        } else {
            Invalidate();
            m_rectPosition = position;
            Invalidate();
        }
        if (m_pDocument != nullptr)
            m_pDocument->SetModifiedFlag();
    });
}

namespace {

// left <= x < right and bottom < y <= top, in the upward coordinates of the sheet.
bool Holds(const CRect& rect, CPoint point) {
    return point.x >= rect.left && point.x < rect.right && point.y > rect.bottom && point.y <= rect.top;
}

} // namespace

int CVARDODrawObject::HitTest(CPoint point, IVARDOSheetView* view, BOOL selected) {
    return vardo::Guarded("CVARDODrawObject::HitTest", 0, [&] {
        if (selected) {
            for (int handle = 1; handle <= HandleCount(); ++handle) {
                if (Holds(HandleRect(handle, view), point))
                    return handle;
            }
            return 0;
        }
        return Holds(m_rectPosition, point) ? 1 : 0;
    });
}

BOOL CVARDODrawObject::IntersectsRect(const CRect& rect) {
    return vardo::Guarded("CVARDODrawObject::IntersectsRect", FALSE, [&] {
        CRect own = GetZoomRect();
        own.NormalizeRect();
        CRect other = rect;
        other.NormalizeRect();
        CRect common;
        return common.IntersectRect(&own, &other);
    });
}

void CVARDODrawObject::MoveHandle(int handle, CPoint point, IVARDOSheetView* view) {
    vardo::Guarded("CVARDODrawObject::MoveHandle", [&] {
        // Which edges each handle drags, clockwise from the top left corner.
        struct Edges {
            bool left, top, right, bottom;
        };
        static constexpr Edges kHandleEdges[] = {
            {true, true, false, false},  {false, true, false, false}, {false, true, true, false},
            {false, false, true, false}, {false, false, true, true},  {false, false, false, true},
            {true, false, false, true},  {true, false, false, false},
        };
        CRect rect = GetZoomRect();
        if (handle >= 1 && handle <= static_cast<int>(std::size(kHandleEdges))) {
            const Edges& edges = kHandleEdges[handle - 1];
            if (edges.left)
                rect.left = point.x;
            if (edges.top)
                rect.top = point.y;
            if (edges.right)
                rect.right = point.x;
            if (edges.bottom)
                rect.bottom = point.y;
        }
        MoveTo(rect, view);
    });
}

void CVARDODrawObject::OnOpen(IVARDOSheetView* view) {
    vardo::Guarded("CVARDODrawObject::OnOpen", [&] {
        OnEditProperties();
        if (view != nullptr)
            view->InvalObj(this);
    });
}

void CVARDODrawObject::OnEditProperties() {
    vardo::Guarded("CVARDODrawObject::OnEditProperties", [&] {
        if (m_pView == nullptr) {
            vardo::LogFailure("CVARDODrawObject::OnEditProperties - Invalid main view");
            return;
        }
        m_pView->OpenElementSheet(*this);
    });
}

void CVARDODrawObject::TakeEntryProperties(const EntryProperties& properties) {
    // The pen comes back with the brush: a new box is drawn without both until confirmed.
    m_bBrush = TRUE;
    m_bPen = TRUE;
    m_strUnit = properties.unit;
    m_strLabel = properties.name;
    m_strAddress = properties.address;
    m_strCommandType = properties.typeName;
    m_bFlash = properties.flash;
    m_bActive = properties.active;
    m_bReferenced = properties.referenced;
    UpdateBitmapType();
    m_bNew = FALSE;
    m_pView->RefreshReferenceMarks();
    Invalidate();
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag();
    IVARDOProgramView& view = m_pView->ProgramView();
    if (view.GetSafeHwnd() != nullptr)
        view.Invalidate();
}

void CVARDODrawObject::DropIfUnconfirmed() {
    if (m_bNew && m_pDocument != nullptr) {
        Invalidate();
        m_pDocument->Remove(this);
    }
}

void CVARDODrawObject::Remove() {
    delete this;
}

void CVARDODrawObject::SetAddressText(const CString& address) {
    m_strAddress = address;
}

void CVARDODrawObject::SetLabel(const CString& label) {
    vardo::Guarded("CVARDODrawObject::SetLabel", [&] {
        m_strLabel = label;
        Invalidate();
        if (m_pDocument != nullptr)
            m_pDocument->SetModifiedFlag();
    });
}

void CVARDODrawObject::Invalidate() {
    if (m_pDocument != nullptr)
        m_pDocument->UpdateAllViews(nullptr, IVARDODocument::HintCode(IVARDODocument::Hint::ObjectChanged), this);
}

BOOL CVARDODrawObject::UpdateBitmapType() {
    return vardo::Guarded("CVARDODrawObject::UpdateBitmapType", FALSE, [&] {
        m_bitmapType.DeleteObject();
        m_sizeBitmap = CSize(0, 0);
        const int id = NYXVardoGlobalData::GetInstance()->GetBitmapIdFromName(m_strCommandType);
        if (id == -1)
            return TRUE;
        if (!m_bitmapType.LoadBitmap(static_cast<UINT>(id))) {
            m_bitmapType.DeleteObject();
            vardo::LogFailure("CVARDODrawObject::UpdateBitmapType - Failed to load bitmap");
            return FALSE;
        }
        BITMAP info{};
        m_bitmapType.GetBitmap(&info);
        m_sizeBitmap = CSize(info.bmWidth, info.bmHeight);
        return TRUE;
    });
}

void CVARDODrawObject::setSubType(const CString& subType) {
    m_strSubType = subType;
    UpdateBitmapType();
}

namespace {

void Changed(CVARDODrawObject& object, CVARDOManagerDoc* document) {
    object.Invalidate();
    if (document != nullptr)
        document->SetModifiedFlag();
}

} // namespace

void CVARDODrawObject::KeyChanged() {
    if (m_pDocument != nullptr)
        m_pDocument->EntryBoxKeysChanged(this);
}

void CVARDODrawObject::SetColumn(int column) {
    m_nColumn = column;
    KeyChanged();
}

void CVARDODrawObject::SetRow(int row) {
    m_nRow = row;
    KeyChanged();
}

void CVARDODrawObject::SetProgramIndex(int index) {
    m_nProgramIndex = index;
    KeyChanged();
}

void CVARDODrawObject::SetObjectType(const CString& type) {
    m_strObjectType = type;
    KeyChanged();
}

void CVARDODrawObject::SetTableId(const CString& tableId) {
    m_strTableId = tableId;
    KeyChanged();
}

void CVARDODrawObject::SetPenColor(COLORREF color) {
    m_logpen.lopnColor = color;
    Changed(*this, m_pDocument);
}

void CVARDODrawObject::SetFillColor(COLORREF color) {
    m_logbrush.lbColor = color;
    Changed(*this, m_pDocument);
}

void CVARDODrawObject::SetBrush(BOOL brush) {
    m_bBrush = brush;
    Changed(*this, m_pDocument);
}

void CVARDODrawObject::SetFont(const LOGFONT& font) {
    m_logfont = font;
    Changed(*this, m_pDocument);
}
