#include "app/ui/dialogs/bustests/CVARDOBusTestDlg.h"

#include "afx/CTime.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/framework/CVARDOClipboardText.h"
#include "app/ui/framework/CVARDOColumnShares.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr LCID kBusTestLocale = 1031;
constexpr int kBusTestMaximizedHeight = 100;
const char* const kBusTestMBusPorts[] = {"DEF_DAFAULT", "DEF_FIELD1", "DEF_FIELD2"};

} // namespace

CVARDOBusTestDlg::CVARDOBusTestDlg(UINT nIDTemplate, CWnd* pParent, const char* className, const char* section)
    : CVARDOResizableDlg(nIDTemplate, pParent), m_className(className), m_section(section) {}

CString CVARDOBusTestDlg::Where(const char* method) const {
    return vardo::Where(m_className, method);
}

int CVARDOBusTestDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded(Where("OnCreate"), -1, [&] {
        if (CVARDOResizableDlg::OnCreate(lpCreateStruct) == -1)
            return -1;
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
        if (!m_list.CreateEx(WS_EX_CLIENTEDGE, "SysListView32", "", style, CRect(0, 0, 0, 0), this, kReportListId))
            return -1;
        m_list.SetFont(GetFont());
        m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        return 0;
    });
}

bool CVARDOBusTestDlg::PlaceReportList(CStatic& placeholder) {
    CRect place;
    placeholder.GetWindowRect(&place);
    ScreenToClient(&place);
    placeholder.ShowWindow(SW_HIDE);
    if (!::IsWindow(m_list.m_hWnd))
        return false;
    m_list.MoveWindow(&place, TRUE);
    return true;
}

void CVARDOBusTestDlg::InsertColumns(std::span<const ListColumn> columns, int shares) {
    const std::vector<int> widths = InsertedColumnWidths(columns, shares);
    for (std::size_t column = 0; column < columns.size(); ++column)
        m_list.InsertColumn(static_cast<int>(column), vardo::LoadText(columns[column].heading), columns[column].format,
                            widths[column]);
    m_list.DeleteAllItems();
}

void CVARDOBusTestDlg::ResizeColumns(std::span<const ListColumn> columns, int shares) {
    const int width = ListWidth();
    const int count = std::min(m_list.GetColumnCount(), static_cast<int>(columns.size()));
    for (int column = 0; column < count; ++column)
        m_list.SetColumnWidth(column,
                              CVARDOColumnShares::Width(columns[static_cast<std::size_t>(column)].share, shares, width));
}

std::vector<int> CVARDOBusTestDlg::InsertedColumnWidths(std::span<const ListColumn> columns, int shares) {
    std::vector<CVARDOColumnShares::Column> parts;
    for (const ListColumn& column : columns)
        parts.push_back({column.heading, column.share});
    return CVARDOColumnShares::Widths(parts, shares, ListWidth(), true);
}

void CVARDOBusTestDlg::KeepWidthAndPlacement() {
    CRect window;
    GetWindowRect(&window);
    CRect desktop;
    CWnd::GetDesktopWindow()->GetClientRect(&desktop);
    SetMaxTrackSize(CSize(window.Width(), desktop.Height()));
    desktop.bottom = kBusTestMaximizedHeight;
    SetMaximizedRect(desktop);
    EnableSaveRestore(m_section, FALSE);
}

void CVARDOBusTestDlg::AnchorReportList(UINT placeId) {
    AddAnchor(placeId, AnchorTopLeft, AnchorBottomRight);
    AddAnchor(m_list.m_hWnd, AnchorTopLeft, AnchorBottomRight);
    KeepWidthAndPlacement();
}

int CVARDOBusTestDlg::ListWidth() {
    CRect rect;
    m_list.GetWindowRect(&rect);
    return rect.Width() - 1;
}

void CVARDOBusTestDlg::TakeReadTime() {
    m_readTime = zuk::CDateTime(static_cast<std::int64_t>(CTime::GetCurrentTime().GetTime()));
    m_strReadTime = m_readTime.Format(kBusTestLocale, 0);
}

CComPtr<IVardoConnection> CVARDOBusTestDlg::TakeConnection(const char* where) {
    CComPtr<IVardoConnection> connection = m_pDoc != nullptr ? m_pDoc->GetConnection() : nullptr;
    if (!connection)
        LogStep(where, "Invalid connection");
    return connection;
}

long CVARDOBusTestDlg::FirmwareNumber() const {
    return m_pView != nullptr ? m_pView->GetFirmwareNumber() : 0;
}

BYTE CVARDOBusTestDlg::MBusPortNumber(const CString& port) {
    for (BYTE number = 0; number < std::size(kBusTestMBusPorts); ++number)
        if (port.CompareNoCase(kBusTestMBusPorts[number]) == 0)
            return number;
    return 0;
}

void CVARDOBusTestDlg::LogStep(const char* where, const char* text) {
    CString line;
    line.Format("%s - %s", where, text);
    vardo::LogFailure(line);
}

void CVARDOBusTestDlg::CopyToClipboard(const CString& text) {
    CVARDOClipboardText::Put(*this, text);
}
