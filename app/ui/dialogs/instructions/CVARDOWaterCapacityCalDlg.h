// The table of ready-made heat-capacity and flow factors (template 313) from which the heat/cold
// meter editor's "Hilfe" copies one factor into Cp. The factors are texts, handed on as they
// stand; the dialog computes nothing.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

class CVARDOWaterCapacityCalDlg : public CVARDOResizableDlg {
public:
    enum { IDD = 313 };

    explicit CVARDOWaterCapacityCalDlg(CWnd* pParent = nullptr);

    // After IDOK: the factor of the first selected row.
    CString m_strResult;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblclkList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void FillTables();
    void FillList();
    // The columns' widths: the last takes the rest at first, a quarter-share after resizing.
    void SizeColumns(bool initial);

    CVARDOListCtrl m_list;
    CStringArray m_flowUnits;
    CStringArray m_units;
    CStringArray m_factors;
};
