#include "app/ui/dialogs/buses/CVARDOCLBusObisSelectionDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/Vocabulary.h"
#include "app/sidefiles/OBISDecoder.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOBusEditorRules.h"

#include <algorithm>

namespace {

constexpr int kObisGermanLanguage = 1;

struct ObisColumn {
    UINT heading;
    const char* lead;
    int format;
    int weight;
    int minimum;
    int maximum;  // 0: none
};

constexpr ObisColumn kObisColumns[] = {
    {IDS_VARDO_NUMBER, "       ", LVCFMT_CENTER, 55, 55, 75},
    {15, "", LVCFMT_LEFT, 90, 90, 150},
    {IDS_VARDO_COLUMN_DESCRIPTION, "", LVCFMT_LEFT, 200, 200, 0},
};
constexpr int kObisWeights = 55 + 90 + 200;

int HeldWidth(int width, const ObisColumn& column) {
    width = std::max(width, column.minimum);
    return column.maximum > 0 ? std::min(width, column.maximum) : width;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOCLBusObisSelectionDlg, CVARDOResizableDlg)
ON_WM_SIZE()
END_MESSAGE_MAP()

CVARDOCLBusObisSelectionDlg::CVARDOCLBusObisSelectionDlg(DWORD mask, CWnd* pParent)
    : CVARDOResizableDlg(IDD_VARDO_CLBUS_OBIS_DLG, pParent), m_dwObisFlags(mask) {}

void CVARDOCLBusObisSelectionDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOResizableDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_CLBUS_OBIS_LIST, m_list);
}

BOOL CVARDOCLBusObisSelectionDlg::OnInitDialog() {
    // This operation's own wording of a caught exception.
    try {
        CVARDOResizableDlg::OnInitDialog();
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        AddAnchor(IDC_VARDO_CLBUS_OBIS_LIST, AnchorTopLeft, AnchorBottomRight);
        if (!InitWeekListCtrl()) {
            vardo::LogFailure("CVARDOCLBusObisSelectionDlg::OnInitDialog - failed to initialize list control");
            return FALSE;
        }
        EnableSaveRestore("CVARDOCLBusObisSelectionDlg");
        return TRUE;
    } catch (...) {
        zuk::DropCaughtException();
        vardo::LogFailure("CVARDOCLBusObisSelectionDlg::OnInitDialog - caught an unknown exception");
        return FALSE;
    }
}

// A device read fills the program-wide list; before one it is empty, so a row without its code
// shows empty cells rather than reading beyond the list.
CString CVARDOCLBusObisSelectionDlg::CodeOfRow(int row) const {
    return row < m_codes.GetSize() ? m_codes.GetAt(row) : CString();
}

bool CVARDOCLBusObisSelectionDlg::InitWeekListCtrl() {
    return vardo::Guarded("CVARDOCLBusObisSelectionDlg::InitWeekListCtrl", false, [&] {
        m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_CHECKBOXES);
        if (NYXAutoRelease<NYXVardoGlobalData> global = NYXVardoGlobalData::GetInstance(); global.get() != nullptr)
            m_codes.Copy(global->GetCLBusObisKzList());
        for (int column = 0; column < static_cast<int>(std::size(kObisColumns)); ++column) {
            const ObisColumn& each = kObisColumns[column];
            m_list.InsertColumn(column, CString(each.lead) + vardo::LoadText(each.heading), each.format, each.minimum);
        }
        m_bColumnsMade = true;
        SetColumnWidths();
        const CString language =
            m_pApp != nullptr && m_pApp->GetLanguageFromProfile() == kObisGermanLanguage ? "DE" : "EN";
        m_list.SetRedraw(FALSE);
        for (int row = 0; row < kRows; ++row) {
            CString number;
            number.Format("   %u", static_cast<unsigned>(row + 1));
            m_list.InsertItem(row, number);
            const CString code = CodeOfRow(row);
            m_list.SetItemText(row, 1, code);
            m_list.SetItemText(row, 2, code.IsEmpty() ? CString() : OBISDecoder::Decode(code, language));
            m_list.SetCheck(row, (m_dwObisFlags >> row) & 1u ? TRUE : FALSE);
        }
        m_list.SetRedraw(TRUE);
        SetColumnWidths();
        return true;
    });
}

void CVARDOCLBusObisSelectionDlg::SetColumnWidths() {
    if (!m_bColumnsMade || m_list.m_hWnd == nullptr)
        return;
    CRect client;
    m_list.GetClientRect(&client);
    const int total = client.Width();
    int given = 0;
    for (int column = 0; column < static_cast<int>(std::size(kObisColumns)); ++column) {
        const ObisColumn& each = kObisColumns[column];
        const bool last = column + 1 == static_cast<int>(std::size(kObisColumns));
        const int width = HeldWidth(last ? total - given : total * each.weight / kObisWeights, each);
        m_list.SetColumnWidth(column, width);
        given += width;
    }
}

void CVARDOCLBusObisSelectionDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        SetColumnWidths();
}

void CVARDOCLBusObisSelectionDlg::OnOK() {
    vardo::Guarded("CVARDOCLBusObisSelectionDlg::OnOK", [&] {
        // The rows are read before the window goes with the dialog's end.
        const int rows = m_list.GetItemCount();
        DWORD mask = 0;
        for (int row = 0; row < rows && row < kRows; ++row)
            if (m_list.GetCheck(row))
                mask |= 1u << row;
        CVARDOResizableDlg::OnOK();
        if (rows != kRows) {
            CString line;
            line.Format("CVARDOCLBusObisSelectionDlg::OnOK - list control contains %ld rows. 32 rows were extected.",
                        static_cast<long>(rows));
            vardo::LogFailure(line);
            return;
        }
        m_dwObisFlags = mask;
        vardo::LogLine(zuk::CMonitor::Info,
                       "CVARDOCLBusObisSelectionDlg::OnOK - obis flags = " + CVARDOBusEditorRules::FormatObisMask(mask));
    });
}
