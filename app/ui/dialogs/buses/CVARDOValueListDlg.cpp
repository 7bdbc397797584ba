#include "app/ui/dialogs/buses/CVARDOValueListDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/dialogs/buses/CVARDOValueListGrid.h"

// Every value list keeps its columns at their shares while it is sized, and lets its unit names go
// with its window.
BEGIN_MESSAGE_MAP(CVARDOValueListDlg, CVARDOResizableDlg)
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOValueListDlg::CVARDOValueListDlg(UINT nIDTemplate, CWnd* pParent, const char* className, UINT gridId,
                                       std::span<const long> columnShares, long shares)
    : CVARDOResizableDlg(nIDTemplate, pParent), m_className(className), m_gridId(gridId), m_columnShares(columnShares),
      m_shares(shares) {}

void CVARDOValueListDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOResizableDlg::DoDataExchange(pDX);
    DDX_Control(pDX, m_gridId, m_troviList);
}

CString CVARDOValueListDlg::Where(const char* operation) const {
    return vardo::Where(m_className, operation);
}

bool CVARDOValueListDlg::Initialize() {
    return CVARDOValueListGrid::ReadUnitNames(m_pDoc, m_arrUnits, Where("Initialize"));
}

void CVARDOValueListDlg::AnchorControls(std::initializer_list<UINT> bottomLeft, const char* section) {
    AddAnchor(IDOK, AnchorBottomRight);
    AddAnchor(IDCANCEL, AnchorBottomRight);
    for (UINT id : bottomLeft)
        AddAnchor(id, AnchorBottomLeft);
    AddAnchor(m_gridId, AnchorTopLeft, AnchorBottomRight);
    GrowInHeightOnly();
    EnableSaveRestore(section);
}

CString CVARDOValueListDlg::FirstUnit() const {
    return m_arrUnits.GetSize() > 0 ? m_arrUnits.GetAt(0) : CString();
}

CTroviListXRow CVARDOValueListDlg::EventRow(LONG position, const char* operation, BOOL* result) {
    CTroviListXRow row(m_troviList.GetRow(position));
    if (!row.IsValid())
        CVARDOValueListGrid::Refuse(result, Where(operation) + " - Failed to get row");
    return row;
}

CTroviListXColumn CVARDOValueListDlg::EditedColumn(LONG position, LONG column, BOOL* result) {
    if (!EventRow(position, "OnItemEditBegin", result).IsValid())
        return CTroviListXColumn();
    CTroviListXColumn shown(m_troviList.GetColumn(column));
    if (!shown.IsValid())
        CVARDOValueListGrid::Refuse(result, Where("OnItemEditBegin") + " - Failed to get column");
    return shown;
}

void CVARDOValueListDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    vardo::Guarded(Where("OnSize"), [&] {
        if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_troviList.GetSafeHwnd() == nullptr)
            return;
        CVARDOValueListGrid::ResizeColumns(m_troviList, m_columnShares, m_shares);
    });
}

void CVARDOValueListDlg::OnRowInserted(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent(Where("OnRowInserted"), result, [&] { ReNum(); });
}

void CVARDOValueListDlg::OnEntryUpEnd(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent(Where("OnEntryUpEnd"), result, [&] { ReNum(); });
}

void CVARDOValueListDlg::OnEntryDownEnd(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent(Where("OnEntryDownEnd"), result, [&] { ReNum(); });
}

void CVARDOValueListDlg::OnDestroy() {
    m_arrUnits.RemoveAll();
    CVARDOResizableDlg::OnDestroy();
}
