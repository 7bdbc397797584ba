// One of the folder tab strip's four owner-drawn scroll buttons (first, previous, next, last):
// a 3-D face with a black arrow, repeating its command while it is held, first after 500 ms and
// then every 150 ms.
#pragma once

#include "afxwin/controls/CButton.h"

class CVARDOFolderButton : public CButton {
public:
    CVARDOFolderButton();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    static constexpr UINT_PTR kRepeatTimer = 1;
    static constexpr UINT kFirstRepeat = 500;
    static constexpr UINT kNextRepeat = 150;

    int GetRepeatCount() const { return m_nRepeatCount; }

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    UINT_PTR m_nTimer = 0;
    int m_nRepeatCount = 0;
};
