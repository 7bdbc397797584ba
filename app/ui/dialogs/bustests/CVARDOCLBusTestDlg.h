// "EN 62056-21 - Ausleseergebnis " (template 596) for a CL-Bus entry: "Start" lets the device
// read the electricity meter once and lists every value read in the grid (register, raw value,
// value, unit, with load profiles the time, and the OBIS meaning). The status shows "Keine
// Fehler" or the meter error by number and text. The element page opens it modally with the
// entry bound to its CL-Bus editor.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "afx/CTime.h"
#include "app/ui/framework/CTroviListX.h"
#include "app/ui/dialogs/bustests/CVARDOBusTestDlg.h"

#include <vector>

class CVARDOCLBusTestDlg : public CVARDOBusTestDlg {
public:
    enum { IDD = 596 };

    explicit CVARDOCLBusTestDlg(CWnd* pParent = nullptr);

    CTroviListX& GetGrid() { return m_grid; }

    // The start of the meter's load profile that a read asks for: 20 hours before `now`, on the
    // full hour, "%y%m%d%H0000" in local time; empty when the time cannot be formatted.
    static CString ReadStartDate(const CTime& now);
    // The meter error text of a result code; string 47 for a code the table does not know.
    static CString GetErrorText(short code);
    // The number of digits directly after the first point; 0 without one or with it last.
    static int GetDecimalPlaces(const CString& text);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnButtonStart();
    DECLARE_MESSAGE_MAP()

private:
    void InitListCtrl();
    void ResizeListCtrl();
    // The widths of the grid columns taken from the table rows `rows`, in order.
    std::vector<long> ColumnWidths(const std::vector<int>& rows);
    bool IsTimeColumnNeeded() const;
    bool Initialize(short& code);
    void FillListCtrlWithValues(ICLBusInstruction* server, IVardoConnection* connection);
    CString GetDescriptionLanguage() const;
    void EmptyGrid();

    CEdit m_readTimeField;
    CEdit m_statusField;
    CButton m_startButton;
    CTroviListX m_grid;
};
