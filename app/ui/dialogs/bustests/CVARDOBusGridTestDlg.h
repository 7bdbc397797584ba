// The bus tests that list their read in the grid control laid out by hand: "Auslesung:" and
// "Status:" in a frame above the grid, "Start" and "Beenden" below. The columns share the
// grid's width equally, the dialog grows in height only, and each "Start" runs the derived
// dialog's one read, whose failure shows "Keine Antwort".
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/framework/CTroviListX.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/bustests/CVARDOBusTestDlg.h"
#include "com/CComVariant.h"

#include <span>

class CVARDOBusGridTestDlg : public CVARDOBusTestDlg {
public:
    struct GridColumn {
        UINT heading;
        long dataType;
        long columnType;
    };

    CTroviListX& GetGrid() { return m_grid; }

protected:
    // `className` names the dialog in its log lines; the first column widths are the grid's
    // window width less `widthMargin`, shared by the columns.
    CVARDOBusGridTestDlg(UINT nIDTemplate, CWnd* pParent, const char* className, const char* section,
                         std::span<const GridColumn> columns, int widthMargin);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnButtonStart();
    DECLARE_MESSAGE_MAP()

    // One read; true when the device answered and the grid is filled.
    virtual bool Initialize() = 0;
    // A new row of input `index` with its row id and "Eingang `index`"; an invalid row, logged
    // under FillListCtrlWithValues, when the grid gives none.
    CTroviListXRow AddInputRow(long index);
    // That row with `value` and `unit` in the next two columns; false when the grid gives none.
    bool AddInputValueRow(long index, const CComVariant& value, const CString& unit);
    void ShowNoErrors();
    // The IO-24 reads' start: the status emptied and the document's connection as the module's;
    // null, after logging "`where` - Failed to get ve24 connection", when it is not one.
    CComPtr<IIO24Connection> TakeIO24Connection(const char* where);

    CEdit m_readTimeField;
    CEdit m_statusField;
    CButton m_startButton;
    CTroviListX m_grid;

private:
    bool InitListCtrl();
    bool ResizeListCtrl();

    std::span<const GridColumn> m_columns;
    int m_widthMargin;
};
