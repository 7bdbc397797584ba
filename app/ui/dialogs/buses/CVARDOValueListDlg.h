// What the bus editors' value-list dialogs share around their grid: the grid with the server's
// unit names it offers, the columns kept at their shares of the width while the dialog is sized,
// and the rows numbered again after the grid inserted or moved one.
#pragma once

#include "afx/CStringArray.h"
#include "app/ui/framework/CTroviListX.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

#include <initializer_list>
#include <span>

class CVARDOValueListDlg : public CVARDOResizableDlg {
public:
    CTroviListX& GetGrid() { return m_troviList; }

protected:
    // `className` begins the dialog's log texts; the grid is control `gridId`, each column its
    // share of `columnShares` × width ÷ `shares` wide.
    CVARDOValueListDlg(UINT nIDTemplate, CWnd* pParent, const char* className, UINT gridId,
                       std::span<const long> columnShares, long shares);

    void DoDataExchange(CDataExchange* pDX) override;

    // The unit names the unit column offers, from the server; logged under "<class>::Initialize".
    bool Initialize();
    // OK and Cancel kept at the bottom right, `bottomLeft` at the bottom left and the grid
    // stretched; the dialog grows in height only and keeps its placement under `section`.
    void AnchorControls(std::initializer_list<UINT> bottomLeft, const char* section);
    // The first unit name, which a new value takes; empty without unit names.
    CString FirstUnit() const;
    // Row `position` of a grid event; invalid, logged as "<class>::<operation> - Failed to get
    // row" and the event refused, when the grid has none.
    CTroviListXRow EventRow(LONG position, const char* operation, BOOL* result);
    // The column an edit begins in, its row there too; invalid, logged under
    // "<class>::OnItemEditBegin" and the event refused, when either is missing.
    CTroviListXColumn EditedColumn(LONG position, LONG column, BOOL* result);

    void OnSize(UINT nType, int cx, int cy);
    // Empties the unit names, then the resizable base's own handling.
    void OnDestroy();
    void OnRowInserted(LONG row, BOOL* result);
    void OnEntryUpEnd(LONG row, BOOL* result);
    void OnEntryDownEnd(LONG row, BOOL* result);
    // The rows' numbers and the values' indexes again in row order; false at a row without value.
    virtual bool ReNum() = 0;

    CTroviListX m_troviList;
    CStringArray m_arrUnits;

    DECLARE_MESSAGE_MAP()

private:
    CString Where(const char* operation) const;

    const char* m_className;
    UINT m_gridId;
    std::span<const long> m_columnShares;
    long m_shares;
};
