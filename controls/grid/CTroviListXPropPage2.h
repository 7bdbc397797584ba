// The grid's button page: the button bar and which of its five buttons it shows.
#pragma once

#include "afxwin/ole/COlePropertyPage.h"

class CTroviListXPropPage2 : public COlePropertyPage {
public:
    CTroviListXPropPage2();

    BOOL m_bButtonBar = FALSE;
    BOOL m_bButtonNew = TRUE;
    BOOL m_bButtonCopy = FALSE;
    BOOL m_bButtonDelete = TRUE;
    BOOL m_bButtonUp = TRUE;
    BOOL m_bButtonDown = TRUE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(BOOL bShow, UINT nStatus);
    // The five buttons can be chosen only while there is a bar; their values stay.
    void OnButtonBarClicked();
    void EnableButtons();

    DECLARE_MESSAGE_MAP()
};
