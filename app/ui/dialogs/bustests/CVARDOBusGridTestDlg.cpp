#include "app/ui/dialogs/bustests/CVARDOBusGridTestDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/NumberText.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "com/CComVariant.h"
#include "zukcommon/Log.h"

namespace {

// Where the grid sits in the client area: the right margin is twice the left one.
constexpr int kGridTestLeft = 5;
constexpr int kGridTestTop = 60;
constexpr int kGridTestRight = 10;
constexpr int kGridTestBottom = 40;
constexpr int kGridTestResizeMargin = 2;

// The grid's language of a program language: German 7, English, French and Italian 9.
struct GridTestLanguage {
    int language;
    long locale;
};
constexpr GridTestLanguage kGridTestLanguages[] = {{1, 7}, {0, 9}, {2, 9}, {3, 9}};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOBusGridTestDlg, CVARDOBusTestDlg)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_VARDO_BUS_GRID_TEST_START, OnButtonStart)
END_MESSAGE_MAP()

CVARDOBusGridTestDlg::CVARDOBusGridTestDlg(UINT nIDTemplate, CWnd* pParent, const char* className, const char* section,
                                           std::span<const GridColumn> columns, int widthMargin)
    : CVARDOBusTestDlg(nIDTemplate, pParent, className, section), m_columns(columns), m_widthMargin(widthMargin) {}

void CVARDOBusGridTestDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBusTestDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_BUS_GRID_TEST_GRID, m_grid);
    DDX_Control(pDX, IDC_VARDO_BUS_GRID_TEST_START, m_startButton);
    DDX_Control(pDX, IDC_VARDO_BUS_GRID_TEST_STATUS, m_statusField);
    DDX_Control(pDX, IDC_VARDO_BUS_GRID_TEST_TIME, m_readTimeField);
}

BOOL CVARDOBusGridTestDlg::OnInitDialog() {
    const CString where = Where("OnInitDialog");
    return vardo::Guarded(where, FALSE, [&]() -> BOOL {
        CVARDOBusTestDlg::OnInitDialog();
        if (!InitListCtrl()) {
            LogStep(where, "Failed to initialize trovilist control");
            return FALSE;
        }
        const CString localeFailure = where + " - unknown exception caught by TroviListX SetLocaleID";
        zuk::Guarded(localeFailure, [&] {
            const int language = m_pApp != nullptr ? m_pApp->GetLanguageFromProfile() : -1;
            for (const GridTestLanguage& grid : kGridTestLanguages)
                if (grid.language == language)
                    m_grid.SetLocaleID(grid.locale);
        });
        AddAnchor(IDCANCEL, AnchorBottomRight);
        AddAnchor(IDC_VARDO_BUS_GRID_TEST_START, AnchorBottomRight);
        KeepWidthAndPlacement();
        return TRUE;
    });
}

bool CVARDOBusGridTestDlg::InitListCtrl() {
    const CString where = Where("InitListCtrl");
    return vardo::Guarded(where, false, [&] {
        CRect rect;
        m_grid.GetWindowRect(&rect);
        const long width = (rect.Width() - m_widthMargin) / static_cast<long>(m_columns.size());
        for (std::size_t position = 0; position < m_columns.size(); ++position) {
            const CString heading = vardo::LoadText(m_columns[position].heading);
            CTroviListXColumn column(m_grid.InsertColumn(heading, static_cast<long>(position), width,
                                                         m_columns[position].dataType, m_columns[position].columnType));
            if (!column.IsValid()) {
                LogStep(where, "Failed to create column: " + heading);
                return false;
            }
        }
        return true;
    });
}

// The grid is laid out by hand, not anchored: it fills the client area less its margins.
bool CVARDOBusGridTestDlg::ResizeListCtrl() {
    return vardo::Guarded(Where("ResizeListCtrl"), false, [&] {
        CRect client;
        GetClientRect(&client);
        const CRect place(client.left + kGridTestLeft, client.top + kGridTestTop, client.right - kGridTestRight,
                          client.bottom - kGridTestBottom);
        const long width = (place.Width() - kGridTestResizeMargin) / static_cast<long>(m_columns.size());
        for (long position = 0; position < m_grid.GetColumnCount(); ++position) {
            CTroviListXColumn column(m_grid.GetColumn(position));
            if (column.IsValid())
                column.SetWidth(width);
        }
        m_grid.MoveWindow(&place, TRUE);
        return true;
    });
}

void CVARDOBusGridTestDlg::OnSize(UINT nType, int cx, int cy) {
    SizeList(Where("OnSize"), m_grid, nType, cx, cy, [&] { ResizeListCtrl(); });
}

// The time shown is the moment "Start" was pressed, not the end of the read.
void CVARDOBusGridTestDlg::OnButtonStart() {
    vardo::Guarded(Where("OnButtonStart"), [&] {
        TakeReadTime();
        if (!Initialize())
            m_statusField.SetWindowText(vardo::LoadText(IDS_VARDO_NO_ANSWER));
        m_readTimeField.SetWindowText(m_strReadTime);
    });
}

CTroviListXRow CVARDOBusGridTestDlg::AddInputRow(long index) {
    CTroviListXRow row = CTroviListXRow::AppendTo(m_grid);
    if (!row.IsValid()) {
        LogStep(Where("FillListCtrlWithValues"), "Failed to create item");
        return row;
    }
    const CString id = vardo::DecimalText(static_cast<int>(index));
    CString label;
    label.Format("%s %s", vardo::LoadText(IDS_VARDO_IO24_COLUMN_INPUT).GetString(), id.GetString());
    row.SetRowId(id);
    row.SetValue(0, CComVariant(label.GetString()));
    return row;
}

bool CVARDOBusGridTestDlg::AddInputValueRow(long index, const CComVariant& value, const CString& unit) {
    CTroviListXRow row = AddInputRow(index);
    if (!row.IsValid())
        return false;
    row.SetValue(1, value);
    row.SetValue(2, CComVariant(unit.GetString()));
    return true;
}

void CVARDOBusGridTestDlg::ShowNoErrors() {
    m_statusField.SetWindowText(vardo::LoadText(IDS_VARDO_NO_ERRORS));
}

CComPtr<IIO24Connection> CVARDOBusGridTestDlg::TakeIO24Connection(const char* where) {
    m_statusField.SetWindowText("");
    return TakeConnectionAs<IIO24Connection>(where, "Failed to get ve24 connection");
}
