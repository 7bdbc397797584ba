// The grid's general property page: edit row, grid lines and their style, selection, read-only,
// single selection, header and column removal.
#pragma once

#include "afxwin/ole/COlePropertyPage.h"

class CTroviListXPropPage : public COlePropertyPage {
public:
    CTroviListXPropPage();

    BOOL m_bEditRow = FALSE;
    BOOL m_bHGrid = FALSE;
    BOOL m_bVGrid = FALSE;
    int m_nGSType = 0;
    BOOL m_bShowSelAlways = FALSE;
    BOOL m_bReadOnly = FALSE;
    BOOL m_bSingleSelect = FALSE;
    BOOL m_bNoHeader = FALSE;
    BOOL m_bAllowColumnRemoval = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The line style matters only while there are grid lines.
    void OnGridLinesClicked();
    void EnableLineStyles(BOOL enable);

    DECLARE_MESSAGE_MAP()
};
