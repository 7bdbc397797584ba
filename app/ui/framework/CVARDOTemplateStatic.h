// The preview of a command template: the grid in which the program view places a program's
// commands (8 columns, 13 rows), each occupied cell showing the picture of its command type, or
// the text "Keine Einträge" when there is nothing to show. It owns the template collection it
// reads the file into, from construction to its window's end.
#pragma once

#include "afxwin/controls/CStatic.h"
#include "afx/CStringArray.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/window/CtlColorReflect.h"
#include "app/ui/framework/CVARDOBitmapArray.h"

#include <vector>

class IVARDOApplication;
class CVARDOTemplate;
class CVARDOTemplateCollection;
class IVARDODocument;
class IVARDOProgramView;

class CVARDOTemplateStatic : public CStatic {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 13;

    CVARDOTemplateStatic();
    ~CVARDOTemplateStatic() override;

    BOOL Initialize();
    BOOL UpdateBitmapType();
    // The position of the type in the program's command types, case ignored.
    BOOL GetBitmapIndexFromCommandType(int& index, CString typeName);
    // The file's first template becomes the one shown.
    BOOL LoadTemplate(CString path);
    // The grid of the template when `show` is set and there is one, else the text.
    void PaintTemplate(BOOL show);
    void ClearTemplate();
    int GetCountCommands();

    // The cell rectangles of the last grid drawn, row by row.
    const CRect& CellRect(int cell) const { return m_rcCells[cell]; }
    BOOL IsShowingPreview() const { return m_bShowPreview; }

protected:
    void OnDestroy();
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    void PaintGrid(CDC& dc, const CRect& r);
    void PaintCell(CDC& dc, int cell, const CVARDOTemplate& shown, int column, int row);
    void PaintPicture(CDC& dc, const CRect& cell, const BITMAP& picture);
    void PaintNoEntries(CDC& dc, const CRect& r);

    LOGFONT m_logFont{};
    CString m_strFontName;
    BOOL m_bShowPreview = FALSE;
    CVARDOBitmapArray m_bitmaps;
    CRect m_rcCells[kColumns * kRows];
    CStringArray m_arrCommandTypes;
    // The slot of each command type's picture in m_bitmaps, -1 for a type without one: a type
    // without a loadable picture keeps its place, so every cell shows its own type's picture.
    std::vector<int> m_pictureSlots;
    IVARDOApplication* m_pApp = nullptr;
    IVARDODocument* m_pDoc = nullptr;
    IVARDOProgramView* m_pView = nullptr;
    CVARDOTemplate* m_pTemplate = nullptr;
    CVARDOTemplateCollection* m_pTemplates = nullptr;
};
