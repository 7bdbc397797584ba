// What the bus editors' value-list dialogs share around their grid: the grid with the server's
// unit names it offers, the columns kept at their shares of the width while the dialog is sized,
// and the rows numbered again after the grid inserted or moved one.
#pragma once

#include "afx/CStringArray.h"
#include "app/ui/controls/CTroviListX.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

#include <span>
#include <string>

class CVARDOValueListDlg : public CVARDOResizableDlg {
public:
    CTroviListX& GetGrid() { return m_troviList; }

protected:
    // `className` begins the dialog's log texts; each column is its share of `columnShares` ×
    // width ÷ `shares` wide.
    CVARDOValueListDlg(UINT nIDTemplate, CWnd* pParent, const char* className, std::span<const long> columnShares,
                       long shares);

    void OnSize(UINT nType, int cx, int cy);
    void OnRowInserted(LONG row, BOOL* result);
    void OnEntryUpEnd(LONG row, BOOL* result);
    void OnEntryDownEnd(LONG row, BOOL* result);
    // The rows' numbers and the values' indexes again in row order; false at a row without value.
    virtual bool ReNum() = 0;

    CTroviListX m_troviList;
    CStringArray m_arrUnits;

    DECLARE_MESSAGE_MAP()

private:
    std::string Where(const char* operation) const;

    const char* m_className;
    std::span<const long> m_columnShares;
    long m_shares;
};
