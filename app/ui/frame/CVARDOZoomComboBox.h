// The zoom box of the main tool bar: a drop-down list of zoom percentages. Choosing one hands
// the zoom in per mille to the program view; the view, in turn, selects the entry that matches
// its zoom after every change of it.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/gdi/CFont.h"

class IVARDOApplication;
class IVARDODocument;
class IVARDOProgramView;

class CVARDOZoomComboBox : public CComboBox {
public:
    // Finds the application, its document and the document's program view; FALSE at the first
    // that is missing, after its log line.
    BOOL Initialize();
    // The selected entry's percentage times ten to the program view; FALSE when the view cannot
    // be found.
    virtual BOOL OnChangeZoom();
    // A font from a logical font that holds only these three, made the box's font.
    BOOL CreateFont(int nHeight, int nWeight, const CString& faceName);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSelchange();

    DECLARE_MESSAGE_MAP()

private:
    // Inserts `text` at `index`; an entry of the same text moves there rather than doubling.
    void InsertZoomText(int index, const CString& text);

    CFont m_font;
    int m_nFontHeight = -10;
    int m_nFontWeight = 400;
    CString m_strFaceName{"MS Sans Serif"};
    CStringArray m_zoomTexts;
    IVARDOApplication* m_pApp = nullptr;
    IVARDODocument* m_pDoc = nullptr;
    IVARDOProgramView* m_pView = nullptr;
};
