// The calendar's tooltip: a pop-up in the tooltip colours that shows one centred line or several
// left-aligned lines (a line beginning with a carriage return gets a separator above it, one
// beginning with character 7 and two digits an image of the image list), with a dithered drop
// shadow. It follows the screen position the calendar gives it, stays on the screen and never
// takes the activation.
#pragma once

#include "afx/CStringList.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/window/CWnd.h"

class CVARDOCalendarCtrl;

class CVARDOCalendarTooltypWnd : public CWnd {
public:
    CVARDOCalendarTooltypWnd();
    ~CVARDOCalendarTooltypWnd() override;

    BOOL Create(CVARDOCalendarCtrl* pOwner, BOOL bShadow);
    void Track(int x, int y, const CString& text);
    void Hide();
    BOOL SetImageList(UINT nBitmapID, int cx, COLORREF crMask);

    // What the window shows, for its owner and tests.
    const CStringList& Lines() const { return m_lines; }
    UINT Alignment() const { return m_uAlign; }

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The text of a line without its image mark (character 7 and two digits).
    static CString WithoutImageMark(const CString& line);

    CStringList m_lines{10};
    CString m_strLastText;
    CPoint m_ptLast{0, 0};
    CImageList m_images;
    int m_iLineHeight = 0;
    int m_iTextIndent = 0;
    int m_iImageHeight = 0;
    BOOL m_bShadow = FALSE;
    UINT m_uAlign = DT_CENTER;
};
