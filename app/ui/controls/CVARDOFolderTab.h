// One sheet tab of the folder tab strip: the program it stands for (by position and by ID), its
// caption, and its place and trapezoid outline in strip coordinates as the layout set them.
#pragma once

#include "afx/CRect.h"
#include "afx/CString.h"
#include "afxwin/gdi/CRgn.h"

class CDC;

class CVARDOFolderTab {
public:
    explicit CVARDOFolderTab(const char* text = "");
    virtual ~CVARDOFolderTab();

    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }
    const CString& GetPosition() const { return m_strPosition; }
    void SetPosition(const CString& position) { m_strPosition = position; }
    const CString& GetProgramId() const { return m_strProgramId; }
    void SetProgramId(const CString& id) { m_strProgramId = id; }
    const CRect& GetRect() const { return m_rect; }
    CRgn& GetRgn() { return m_rgn; }

    // Places the tab at `x`: its caption measured in `pDC`'s font, 22 wider than the text and
    // `height` high; the outline is the trapezoid with the slanted sides. Answers the width.
    int ComputeRgn(CDC* pDC, int x, int height);
    BOOL HitTest(CPoint point) const;

private:
    CString m_strPosition;
    CString m_strProgramId;
    CString m_strText;
    CRect m_rect;
    CRgn m_rgn;
    BOOL m_bRgnValid = FALSE;
};
