// The font and text colour of the live monitor: the view hands in its character format; after
// OK with a change, the five Monitor… profile values hold the new font and the view reads the
// format back and applies it.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/RichEditCodes.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOMonitorPropertyDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOMonitorPropertyDlg(CHARFORMAT charFormat);

    CHARFORMAT m_cf;
    CString m_strFace;
    BOOL m_bModified = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonMonitorFont();
    void OnMonitorTextColor();
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnOK() override;

    DECLARE_MESSAGE_MAP()
};
