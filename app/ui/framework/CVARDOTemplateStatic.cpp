#include "app/ui/framework/CVARDOTemplateStatic.h"

#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CFont.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOTemplate.h"
#include "app/programs/CVARDOTemplateCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/MainObjects.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CVARDOTemplateStatic, CStatic)
ON_WM_DESTROY()
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

namespace {

CBrush* Stock(int brush) {
    return CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(brush)));
}

} // namespace

CVARDOTemplateStatic::CVARDOTemplateStatic() {
    Initialize();
}

CVARDOTemplateStatic::~CVARDOTemplateStatic() {
    // A control whose window never came to its end still owns its collection.
    delete m_pTemplates;
}

BOOL CVARDOTemplateStatic::Initialize() {
    return vardo::Guarded("CVARDOBaseDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        std::memset(&m_logFont, 0, sizeof m_logFont);
        m_logFont.lfHeight = -12;
        m_logFont.lfWeight = 100;
        m_logFont.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        m_strFontName = vardo::LoadText(IDS_VARDO_DIALOG_FONT);
        std::strncpy(m_logFont.lfFaceName, m_strFontName, LF_FACESIZE - 1);
        m_pTemplates = new CVARDOTemplateCollection;
        m_pApp = IVARDOApplication::Running();
        if (m_pApp == nullptr) {
            vardo::LogFailure("CVARDOBaseDlg::Initialize - Failed to get main application");
            return FALSE;
        }
        if (!m_pApp->GetAllDefCommmandTypesAsCStringArray(m_arrCommandTypes)) {
            vardo::LogFailure("CVARDOTemplateStatic::Initialize - Failed to get all defined command types");
            return FALSE;
        }
        if (!vardo::FindMainObjects("CVARDOBaseDlg", m_pApp, m_pDoc, m_pView))
            return FALSE;
        if (!UpdateBitmapType()) {
            vardo::LogFailure("CVARDOBaseDlg::Initialize - Failed to update all bitmaps");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOTemplateStatic::UpdateBitmapType() {
    return vardo::Guarded("CVARDOTemplateStatic::UpdateBitmapType", FALSE, [&]() -> BOOL {
        NYXAutoRelease<NYXVardoGlobalData> data = NYXVardoGlobalData::GetInstance();
        m_pictureSlots.assign(static_cast<std::size_t>(m_arrCommandTypes.GetSize()), -1);
        for (INT_PTR i = 0; i < m_arrCommandTypes.GetSize(); ++i) {
            const int id = data->GetBitmapIdFromName(m_arrCommandTypes[i]);
            if (id == -1)
                continue;
            // The pictures are the program's own; language modules carry none.
            CBitmap picture;
            if (picture.Attach(::LoadBitmap(::GetModuleHandle(nullptr), MAKEINTRESOURCE(id))))
                m_pictureSlots[static_cast<std::size_t>(i)] = m_bitmaps.AddCBitmap(&picture);
            else
                vardo::LogFailure(
                    CString("CVARDOTemplateStatic::UpdateBitmapType - Failed to load bitmap from resource wit ID: ") +
                    CString(std::to_string(id).c_str()));
        }
        return TRUE;
    });
}

BOOL CVARDOTemplateStatic::GetBitmapIndexFromCommandType(int& index, CString typeName) {
    return vardo::Guarded("CVARDOTemplateStatic::GetBitmapIndexFromCommandType", FALSE, [&]() -> BOOL {
        for (INT_PTR i = 0; i < m_arrCommandTypes.GetSize(); ++i)
            if (m_arrCommandTypes[i].CompareNoCase(typeName) == 0) {
                index = static_cast<int>(i);
                return TRUE;
            }
        return FALSE;
    });
}

BOOL CVARDOTemplateStatic::LoadTemplate(CString path) {
    return vardo::Guarded("CVARDOTemplateStatic::LoadTemplate", FALSE, [&]() -> BOOL {
        if (m_pTemplates == nullptr) {
            vardo::LogFailure("CVARDOTemplateStatic::LoadTemplate - Invalid template collection");
            return FALSE;
        }
        if (!m_pTemplates->OpenFromFile(path)) {
            vardo::LogFailure("CVARDOTemplateStatic::LoadTemplate - Failed to open template from file");
            return FALSE;
        }
        m_pTemplate = m_pTemplates->GetTemplateAt(0);
        return m_pTemplate != nullptr;
    });
}

void CVARDOTemplateStatic::ClearTemplate() {
    vardo::Guarded("CVARDOTemplateStatic::ClearTemplate", [&] {
        CClientDC dc(this);
        CRect r;
        GetClientRect(&r);
        r.DeflateRect(1, 1);
        dc.FillRect(&r, Stock(WHITE_BRUSH));
    });
}

void CVARDOTemplateStatic::PaintTemplate(BOOL show) {
    vardo::Guarded("CVARDOTemplateStatic::PaintTemplate", [&] {
        CClientDC dc(this);
        CRect r;
        GetClientRect(&r);
        r.DeflateRect(1, 1);
        ClearTemplate();
        m_bShowPreview = show;
        // One entry is enough for the grid: the count field shows it too.
        if (show && m_pTemplate != nullptr && m_pTemplate->GetEntryCount() > 0)
            PaintGrid(dc, r);
        else
            PaintNoEntries(dc, r);
    });
}

void CVARDOTemplateStatic::PaintGrid(CDC& dc, const CRect& r) {
    dc.Rectangle(&r);
    const int w = r.Width() / kColumns;
    const int h = r.Height() / kRows;
    for (int row = 0, cell = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column, ++cell) {
            const CRect span(CPoint(r.left + column * w, r.top + row * h), CSize(w, h));
            m_rcCells[cell] = CRect(span.left + 2, span.top + 2, span.right - 1, span.bottom - 1);
            dc.Rectangle(&m_rcCells[cell]);
            PaintCell(dc, cell, *m_pTemplate, column, row);
        }
    for (int x = r.left; x <= r.Width(); x += w) {
        dc.MoveTo(x, r.top);
        dc.LineTo(x, r.bottom - 5);
    }
    for (int y = r.top; y <= r.Height(); y += h) {
        dc.MoveTo(r.left, y);
        dc.LineTo(r.right, y);
    }
}

// An empty cell is white, an entry shows its type's picture, and an entry of a type the
// program does not know is black.
void CVARDOTemplateStatic::PaintCell(CDC& dc, int cell, const CVARDOTemplate& shown, int column, int row) {
    const CVARDOWorkTableEntry* entry = shown.GetEntryWithXYPosition(column, row);
    if (entry == nullptr) {
        dc.FillRect(&m_rcCells[cell], Stock(WHITE_BRUSH));
        return;
    }
    int type = -1;
    if (!GetBitmapIndexFromCommandType(type, entry->GetTypeName())) {
        dc.FillRect(&m_rcCells[cell], Stock(BLACK_BRUSH));
        return;
    }
    const int slot = m_pictureSlots[static_cast<std::size_t>(type)];
    if (const BITMAP* picture = slot >= 0 ? m_bitmaps.GetAt(slot) : nullptr)
        PaintPicture(dc, m_rcCells[cell], *picture);
}

void CVARDOTemplateStatic::PaintPicture(CDC& dc, const CRect& cell, const BITMAP& picture) {
    CBitmap bitmap;
    if (!bitmap.CreateBitmap(picture.bmWidth, picture.bmHeight, picture.bmPlanes, picture.bmBitsPixel, picture.bmBits))
        return;
    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap* previous = source.SelectObject(&bitmap);
    const int mode = dc.SetStretchBltMode(COLORONCOLOR);
    dc.StretchBlt(cell.left + 2, cell.top + 1, picture.bmWidth - 1, picture.bmHeight - 2, &source, 0, 0,
                  picture.bmWidth, picture.bmHeight, SRCCOPY);
    dc.SetStretchBltMode(mode);
    source.SelectObject(previous);
}

void CVARDOTemplateStatic::PaintNoEntries(CDC& dc, const CRect& r) {
    const CString text = vardo::LoadText(IDS_VARDO_NO_ENTRIES);
    CFont font;
    if (!font.CreateFontIndirect(&m_logFont)) {
        vardo::LogFailure("CVARDOTemplateStatic::PaintTemplate - Failed to create font");
        return;
    }
    CFont* previous = dc.SelectObject(&font);
    dc.SetBkColor(RGB(255, 255, 255));
    const UINT align = dc.SetTextAlign(TA_CENTER);
    const CPoint centre = r.CenterPoint();
    dc.TextOut(centre.x, centre.y, text);
    dc.SetTextAlign(align);
    dc.SelectObject(previous);
}

HBRUSH CVARDOTemplateStatic::CtlColor(CDC*, UINT) {
    PaintTemplate(m_bShowPreview);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

int CVARDOTemplateStatic::GetCountCommands() {
    return vardo::Guarded("CVARDOTemplateStatic::GetCountCommands", 0,
                          [&] { return m_pTemplate != nullptr ? m_pTemplate->GetEntryCount() : 0; });
}

void CVARDOTemplateStatic::OnDestroy() {
    vardo::Guarded("CVARDOTemplateStatic::OnDestroy", [&] {
        m_bitmaps.RemoveAll();
        m_pictureSlots.clear();
        if (m_pTemplates != nullptr) {
            m_pTemplates->RemoveAllPrograms();
            delete m_pTemplates;
            m_pTemplates = nullptr;
            m_pTemplate = nullptr;
        }
        m_arrCommandTypes.RemoveAll();
    });
    CStatic::OnDestroy();
}
