// The tip window of the report engine: shows a cell's cut text in full over the cell, without
// taking the activation, and hands every button press and key back to the engine (or to the
// window under the cursor) as if the tip were not there.
#pragma once

#include "afxwin/window/CWnd.h"

class CFont;
class CReportCtrl;

class CReportTipCtrl : public CWnd {
public:
    CReportTipCtrl();

    BOOL CreateTip(CReportCtrl* pReportCtrl);
    // Shows `lpszText` over `rect` (engine coordinates) when it does not fit there; TRUE when shown.
    BOOL ShowTip(const RECT& rect, LPCSTR lpszText, CFont* pFont = nullptr);
    void HideTip();
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void PressOnEngine(void (CReportCtrl::*handler)(UINT, CPoint), UINT nFlags, CPoint point);
    // Hides the tip and posts `message` to the window under the screen point `screen` (the
    // engine where the tip is), at its client coordinates or with its hit code outside them.
    void Forward(UINT message, WPARAM wParam, CPoint screen);

    CReportCtrl* m_pReportCtrl = nullptr;
    CRect m_rcText;
    LONG m_lLastButtonDown = -1;
    UINT m_nDblClickTime = 500;
    CString m_strText;
    CFont* m_pFont = nullptr;
    BOOL m_bShown = FALSE;
};
