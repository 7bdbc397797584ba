// The OBIS codes registered in the device (template 687), each with its description, ticked by
// the instruction's mask: bit i stands for row i + 1. OK gives the ticked rows back as the mask.
// The codes are the program-wide list that a device read fills; rows beyond it stay empty.
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/controls/CListCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

class CVARDOCLBusObisSelectionDlg : public CVARDOResizableDlg {
public:
    static constexpr int kRows = 32;

    CVARDOCLBusObisSelectionDlg(DWORD mask, CWnd* pParent);

    // The mask given, and after OK the ticked rows.
    DWORD m_dwObisFlags;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSize(UINT nType, int cx, int cy);

private:
    bool InitWeekListCtrl();
    void SetColumnWidths();
    CString CodeOfRow(int row) const;

    CStringArray m_codes;
    CListCtrl m_list;
    bool m_bColumnsMade = false;

    DECLARE_MESSAGE_MAP()
};
