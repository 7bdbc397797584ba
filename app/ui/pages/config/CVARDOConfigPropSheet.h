// The sheet of the configuration form view: a borderless child with one scrolling row of tabs,
// whose active page follows the sheet's size.
#pragma once

#include "afxwin/dialogs/CPropertySheet.h"

class CVARDOConfigPropSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CVARDOConfigPropSheet)
public:
    CVARDOConfigPropSheet();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};
