// An edit box in colours its host sets: a status field whose colour and text show a state. It
// colours itself (the reflected control-colour message), and only once a background was set.
#pragma once

#include "afxwin/controls/CEdit.h"
#include "afxwin/gdi/CBrush.h"

class CVARDOEditColorCtrl : public CEdit {
public:
    void SetTextColor(COLORREF colour);
    void SetBkColor(COLORREF colour);
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

protected:
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_textColour = 0;
    COLORREF m_backColour = 0; // meaningful once the brush exists
    CBrush m_backBrush;
};
