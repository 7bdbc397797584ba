#include "app/ui/dialogs/buses/CVARDOValueListDlg.h"

#include "app/core/Guard.h"
#include "app/ui/dialogs/buses/CVARDOValueListGrid.h"

// Every value list keeps its columns at their shares while it is sized.
BEGIN_MESSAGE_MAP(CVARDOValueListDlg, CVARDOResizableDlg)
ON_WM_SIZE()
END_MESSAGE_MAP()

CVARDOValueListDlg::CVARDOValueListDlg(UINT nIDTemplate, CWnd* pParent, const char* className,
                                       std::span<const long> columnShares, long shares)
    : CVARDOResizableDlg(nIDTemplate, pParent), m_className(className), m_columnShares(columnShares),
      m_shares(shares) {}

std::string CVARDOValueListDlg::Where(const char* operation) const {
    return std::string(m_className) + "::" + operation;
}

void CVARDOValueListDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    vardo::Guarded(Where("OnSize").c_str(), [&] {
        if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_troviList.GetSafeHwnd() == nullptr)
            return;
        CVARDOValueListGrid::ResizeColumns(m_troviList, m_columnShares, m_shares);
    });
}

void CVARDOValueListDlg::OnRowInserted(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent(Where("OnRowInserted").c_str(), result, [&] { ReNum(); });
}

void CVARDOValueListDlg::OnEntryUpEnd(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent(Where("OnEntryUpEnd").c_str(), result, [&] { ReNum(); });
}

void CVARDOValueListDlg::OnEntryDownEnd(LONG, BOOL* result) {
    CVARDOValueListGrid::GuardedEvent(Where("OnEntryDownEnd").c_str(), result, [&] { ReNum(); });
}
