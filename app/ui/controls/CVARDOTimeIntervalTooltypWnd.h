// The small pop-up in which the time-interval control shows an interval's start, end and length:
// a box in the tooltip colours with a thin frame, one line centred or several lines left-aligned,
// and optionally a dithered shadow along its right and bottom edges. It never takes the focus,
// sizes itself to its text whenever the text changes and keeps itself on the screen when shown.
// It has no timer: its owner decides when it shows.
#pragma once

#include "afx/CPoint.h"
#include "afx/CString.h"
#include "afx/CStringList.h"
#include "app/ui/controls/CVARDOTooltipFrame.h"
#include "afxwin/window/CWnd.h"

class CVARDOTimeIntervalTooltypWnd : public CWnd {
public:
    // The shadow's width below and right of the box.
    enum { kShadow = CVARDOTooltipFrame::kShadow };

    CVARDOTimeIntervalTooltypWnd();
    ~CVARDOTimeIntervalTooltypWnd() override;

    // The hidden pop-up, owned by `pOwner` (may be null).
    BOOL Create(CWnd* pOwner, BOOL bShadow);
    // Shows the window at the screen point with `text`; nothing happens when both are as shown.
    void Track(int x, int y, const CString& text);
    void Hide();

    // What the text handler made of the current text.
    const CStringList& GetLines() const { return m_lines; }
    UINT GetAlignment() const { return m_alignment; }
    int GetLineHeight() const { return m_lineHeight; }

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CStringList m_lines;
    CString m_shownText;
    CPoint m_shownPosition;
    int m_lineHeight = 0;
    BOOL m_shadow = FALSE;
    UINT m_alignment;
};
