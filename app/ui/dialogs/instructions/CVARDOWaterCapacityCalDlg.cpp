/*
 * Fills a report list with fixed conversion factors and hands the chosen row's factor back as text
 * in m_strResult. FillTables copies kCapacityRows into the member arrays, FillList shows them in
 * the table's colours, and OnOK picks the factor by row index, so table, arrays and list must keep
 * one order. OnCreate makes the list; OnInitDialog gives it its place, columns and rows. A click
 * on a row opens OK, a double click on one ends the dialog at once.
 */
#include "app/ui/dialogs/instructions/CVARDOWaterCapacityCalDlg.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOColumnShares.h"

namespace {

// One row of the list. The factor is text, so that "0.00419" is shown and returned digit for
// digit, without a trip through a floating-point number.
struct CapacityRow {
    const char* flowUnit;
    const char* unit;
    const char* factor;
    COLORREF text;
    COLORREF back;
};

constexpr COLORREF kCapacityYellow = RGB(255, 255, 0);
constexpr COLORREF kCapacityRed = RGB(255, 0, 0);
constexpr COLORREF kCapacityBlack = RGB(0, 0, 0);
constexpr COLORREF kCapacityFlowBack = RGB(0, 128, 255);
constexpr COLORREF kCapacityBlue = RGB(0, 0, 255);
constexpr COLORREF kCapacityWhite = RGB(255, 255, 255);

// Row 13 keeps the factor of "Liter" to "m^3/h" with the units it has always shown.
constexpr CapacityRow kCapacityRows[] = {
    {"Liter", "W", "4190", kCapacityYellow, kCapacityRed},
    {"Liter", "kW", "4.19", kCapacityYellow, kCapacityRed},
    {"Liter", "MW", "0.00419", kCapacityYellow, kCapacityRed},
    {"m^3", "W", "4190000", kCapacityYellow, kCapacityRed},
    {"m^3", "kW", "4190", kCapacityYellow, kCapacityRed},
    {"m^3", "MW", "4.19", kCapacityYellow, kCapacityRed},
    {"Liter", "l/s", "1", kCapacityBlack, kCapacityFlowBack},
    {"Liter", "m^3/s", "0.001", kCapacityBlack, kCapacityFlowBack},
    {"Liter", "l/h", "3600", kCapacityBlack, kCapacityFlowBack},
    {"m^3", "l/s", "1000", kCapacityBlack, kCapacityFlowBack},
    {"m^3", "m^3/s", "1", kCapacityBlack, kCapacityFlowBack},
    {"m^3", "m^3/h", "3600", kCapacityBlack, kCapacityFlowBack},
    {"m^3", "l/h", "3.6", kCapacityBlack, kCapacityFlowBack},
    {"kWh", "kW", "3600", kCapacityRed, kCapacityYellow},
    {"kWh", "W", "3600000", kCapacityRed, kCapacityYellow},
    {"MWh", "MW", "3600", kCapacityRed, kCapacityYellow},
    {"MWh", "kW", "3600000", kCapacityRed, kCapacityYellow},
    {"1", "1/s", "1", kCapacityBlue, kCapacityWhite},
    {"1", "1/min", "60", kCapacityBlue, kCapacityWhite},
    {"1", "1/h", "3600", kCapacityBlue, kCapacityWhite},
};

// "Nr.", "Durchfluss in", "Einheit", "Cp (Wasser)/Durchflussleistung", each with its share of
// the list's width in 32nds.
constexpr CVARDOColumnShares::Column kCapacityColumns[] = {
    {IDS_VARDO_NUMBER, 2}, {IDS_VARDO_FLOW_IN, 10}, {IDS_VARDO_COLUMN_UNIT, 10}, {IDS_VARDO_WATER_CAPACITY, 10}};
// The sum of the shares above, 2 + 10 + 10 + 10; whoever changes one share must keep this in step.
constexpr int kCapacityShares = 32;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOWaterCapacityCalDlg, CVARDOResizableDlg)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_NOTIFY(NM_CLICK, IDC_VARDO_CAPACITY_LIST, OnClickList)
ON_NOTIFY(NM_DBLCLK, IDC_VARDO_CAPACITY_LIST, OnDblclkList)
END_MESSAGE_MAP()

CVARDOWaterCapacityCalDlg::CVARDOWaterCapacityCalDlg(CWnd* pParent) : CVARDOResizableDlg(IDD, pParent) {}

int CVARDOWaterCapacityCalDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CVARDOResizableDlg::OnCreate(lpCreateStruct) == -1)
        return -1;
    return vardo::Guarded("CVARDOWaterCapacityCalDlg::OnCreate", -1, [&] {
        // WM_CREATE comes before the template's controls exist, so the final place is not known
        // yet; 10 by 10 pixels serve until OnInitDialog moves the list. Returning -1 makes the
        // creation of the dialog fail.
        if (!m_list.CreateEx(WS_EX_CLIENTEDGE, "SysListView32", "",
                             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS,
                             CRect(0, 0, 10, 10), this, IDC_VARDO_CAPACITY_LIST))
            return -1;
        m_list.SetFont(GetFont());
        m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        return 0;
    });
}

BOOL CVARDOWaterCapacityCalDlg::OnInitDialog() {
    CVARDOResizableDlg::OnInitDialog();
    vardo::Guarded("CVARDOWaterCapacityCalDlg::OnInitDialog", [&] {
        FillTables();
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        // The frame in the template only marks where the list goes. GetWindowRect gives screen
        // coordinates, while MoveWindow wants those of the dialog's client area, hence the
        // conversion between them.
        if (CWnd* frame = GetDlgItem(IDC_VARDO_CAPACITY_FRAME)) {
            CRect place;
            frame->GetWindowRect(&place);
            ScreenToClient(&place);
            frame->ShowWindow(SW_HIDE);
            m_list.MoveWindow(&place);
        }
        // The width of 10 is provisional. SizeColumns needs both the columns and the list's final
        // width, so it follows the move and the insertions.
        for (int index = 0; index < 4; ++index)
            m_list.InsertColumn(index, vardo::LoadText(kCapacityColumns[index].heading), LVCFMT_CENTER, 10);
        SizeColumns(true);
        FillList();
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        AddAnchor(IDC_VARDO_CAPACITY_FRAME, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(IDC_VARDO_CAPACITY_LIST, AnchorTopLeft, AnchorBottomRight);
        LimitToDesktop(false);
        EnableSaveRestore("VARDOWaterCapacityCalDlg");
    });
    return TRUE;
}

// Emptied first, so that another run does not append a second set of rows behind the first.
void CVARDOWaterCapacityCalDlg::FillTables() {
    m_flowUnits.RemoveAll();
    m_units.RemoveAll();
    m_factors.RemoveAll();
    for (const CapacityRow& row : kCapacityRows) {
        m_flowUnits.Add(row.flowUnit);
        m_units.Add(row.unit);
        m_factors.Add(row.factor);
    }
}

void CVARDOWaterCapacityCalDlg::FillList() {
    m_list.DeleteAllItems();
    for (int index = 0; index < m_factors.GetSize(); ++index) {
        // The index stays inside the table because FillTables added exactly one factor for each of
        // its rows.
        const CapacityRow& row = kCapacityRows[index];
        const CString number = vardo::DecimalText(index + 1);
        m_list.AddItem(index, number, row.text, row.back, "CAPACITY", number);
        m_list.SetItemText(index, 1, m_flowUnits[index], row.text, row.back);
        m_list.SetItemText(index, 2, m_units[index], row.text, row.back);
        m_list.SetItemText(index, 3, m_factors[index], row.text, row.back);
    }
}

void CVARDOWaterCapacityCalDlg::SizeColumns(bool initial) {
    CRect client;
    m_list.GetClientRect(&client);
    // Three pixels of the client width are held back from the columns. With 323 pixels, 320 are
    // divided, which makes a 32nd 10 pixels wide.
    const std::vector<int> widths =
        CVARDOColumnShares::Widths(kCapacityColumns, kCapacityShares, client.Width() - 3, initial);
    for (int index = 0; index < static_cast<int>(widths.size()); ++index)
        m_list.SetColumnWidth(index, widths[static_cast<std::size_t>(index)]);
}

void CVARDOWaterCapacityCalDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is still being built, before the list or its header
    // exists. Four header items show that OnInitDialog has inserted the columns; before that there
    // is nothing to size, and a minimized window has no useful width.
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0 && ::IsWindow(m_list.m_hWnd) && m_list.GetHeaderCtrl() != nullptr &&
        m_list.GetHeaderCtrl()->GetItemCount() == 4)
        SizeColumns(false);
}

void CVARDOWaterCapacityCalDlg::OnClickList(NMHDR*, LRESULT* pResult) {
    // NM_CLICK is also sent for clicks beside the rows, so the selection decides whether OK opens.
    if (m_list.GetSelectedCount() > 0)
        GetDlgItem(IDOK)->EnableWindow(TRUE);
    *pResult = 0;
}

// A double click that selects no row (on the list's empty part) does not end the dialog:
// ending it would hand an empty factor to Cp.
void CVARDOWaterCapacityCalDlg::OnDblclkList(NMHDR*, LRESULT* pResult) {
    if (m_list.GetItemCount() > 0 && m_list.GetSelectedCount() > 0)
        OnOK();
    *pResult = 0;
}

void CVARDOWaterCapacityCalDlg::OnOK() {
    vardo::Guarded("CVARDOWaterCapacityCalDlg::OnOK", [&] {
        POSITION position = m_list.GetFirstSelectedItemPosition();
        if (position != nullptr) {
            // The list's row is the index into m_factors, one less than the number shown: row "5"
            // is index 4 and yields "4190". Without a selected row m_strResult stays as it was.
            const int row = m_list.GetNextSelectedItem(position);
            if (row >= 0 && row < m_factors.GetSize())
                m_strResult = m_factors[row];
        }
    });
    CVARDOResizableDlg::OnOK();
}

// m_strResult is left alone here: the caller reads it after the window is gone.
void CVARDOWaterCapacityCalDlg::OnDestroy() {
    m_flowUnits.RemoveAll();
    m_units.RemoveAll();
    m_factors.RemoveAll();
    CVARDOResizableDlg::OnDestroy();
}
