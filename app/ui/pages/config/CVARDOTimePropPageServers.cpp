// The time page's list of up to four time servers: the built-in table of public servers, the
// list control over the template's placeholder, its rows from the record, the cell edits, the
// test of a server through the device, and the servers the apply sends.
#include "app/ui/pages/config/CVARDOTimePropPage.h"

#include "app/core/Guard.h"
#include "app/model/CVARDOTime.h"
#include "app/ui/Resource.h"
#include "app/ui/pages/config/CVARDOTimeServerTable.h"

#include "afxwin/controls/HeaderCodes.h"
#include "afxwin/controls/ListViewCodes.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"

namespace {

constexpr const char* kNoAddress = "0.0.0.0";
constexpr const char* kSntpProtocol = "3";
// The header's check box: a strip of four 16 x 16 images.
constexpr UINT kServerHeaderBitmap = 177;

struct ServerColumnSpec {
    const char* heading;
    int weight;
};
const ServerColumnSpec kServerColumns[] = {{"Nr.", 3}, {" ", 3}, {"Adresse", 10}, {"IP", 10}, {"Test", 3}, {"Status", 5}};
constexpr int kServerWeights = 35;

CString ServerCell(const CVARDOAssistantCtrl& list, int row, int column) {
    return row < list.GetItemCount() ? list.GetItemText(row, column) : CString();
}

} // namespace

void CVARDOTimePropPage::FillServerTable() {
    m_serverNames.RemoveAll();
    m_serverAddresses.RemoveAll();
    for (int index = 0; index < CVARDOTimeServerTable::Count(); ++index) {
        m_serverNames.Add(CVARDOTimeServerTable::Name(index));
        m_serverAddresses.Add(CVARDOTimeServerTable::Address(index));
    }
}

CString CVARDOTimePropPage::ServerAddressOf(const CString& name) const {
    return CVARDOTimeServerTable::AddressOf(name);
}

CString CVARDOTimePropPage::ServerNameOf(const CString& address) const {
    return CVARDOTimeServerTable::NameOf(address);
}

int CVARDOTimePropPage::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CVARDOConfigBasePropPage::OnCreate(lpCreateStruct) == -1)
        return -1;
    vardo::Guarded("CVARDOTimePropPage::OnCreate", [&] {
        m_serverList.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 0, 0), this, IDC_VARDO_TIME_SERVER_LIST);
        if (m_headerImages.Create(kServerHeaderBitmap, 16, 4, RGB(255, 0, 255)))
            m_serverList.GetHeaderCtrl()->SetImageList(&m_headerImages);
    });
    return 0;
}

void CVARDOTimePropPage::PlaceServerList() {
    CWnd* place = GetDlgItem(IDC_VARDO_TIME_LIST_PLACE);
    if (m_serverList.m_hWnd == nullptr || place == nullptr)
        return;
    CRect rect;
    place->GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_serverList.MoveWindow(rect);
    place->ShowWindow(SW_HIDE);
    m_serverList.SetComboVerticalScroll(TRUE);
    m_serverList.SetReadOnlyColumns(kNumberColumn, TRUE);
    m_serverList.SetCheckColumns(kUseColumn, TRUE);
    m_serverList.SetComboColumns(kNameColumn, TRUE);
    m_serverList.SetIPAddressEditColumns(kAddressColumn, TRUE);
    m_serverList.SetButtonColumns(kTestColumn, TRUE);
    m_serverList.SetReadOnlyColumns(kStatusColumn, TRUE);
    m_serverList.ModifyStyle(0, LVS_REPORT);
    m_serverList.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    m_serverList.SetExtendedStyle(LVS_EX_INFOTIP | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_serverList.SetNotifyDialog(this);
    m_serverList.SetFont(GetFont());
}

BOOL CVARDOTimePropPage::InitListCtrl() {
    return vardo::Guarded("CVARDOTimePropPage::InitListCtrl", FALSE, [&]() -> BOOL {
        if (m_bColumnsBuilt || m_serverList.m_hWnd == nullptr)
            return TRUE;
        CRect client;
        m_serverList.GetWindowRect(&client);
        const int width = client.Width() - 1;
        int used = 0;
        for (int column = 0; column < kStatusColumn; ++column) {
            const int columnWidth = width * kServerColumns[column].weight / kServerWeights;
            m_serverList.InsertColumn(column, kServerColumns[column].heading, LVCFMT_CENTER, columnWidth);
            used += columnWidth;
        }
        m_serverList.InsertColumn(kStatusColumn, kServerColumns[kStatusColumn].heading, LVCFMT_CENTER,
                                  width - used - 2);
        m_serverList.SetHeaderCheckedState(kUseColumn, 1);
        m_bColumnsBuilt = TRUE;
        return TRUE;
    });
}

BOOL CVARDOTimePropPage::ResizeListCtrl() {
    return vardo::Guarded("CVARDOTimePropPage::ResizeListCtrl", FALSE, [&]() -> BOOL {
        CRect client;
        m_serverList.GetWindowRect(&client);
        const int width = client.Width() - 1;
        for (int column = 0; column < m_serverList.GetColumns(); ++column)
            m_serverList.SetColumnWidth(column, width * kServerColumns[column].weight / kServerWeights - 1);
        return TRUE;
    });
}

void CVARDOTimePropPage::OnSize(UINT nType, int cx, int cy) {
    CVARDOConfigBasePropPage::OnSize(nType, cx, cy);
    vardo::Guarded("CVARDOTimePropPage::OnSize", [&] {
        if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_serverList.m_hWnd == nullptr || !m_bColumnsBuilt)
            return;
        if (!ResizeListCtrl())
            vardo::LogFailure("CVARDOTimePropPage::OnSize - Failed to resize list control");
    });
}

BOOL CVARDOTimePropPage::FillListCtrl() {
    return vardo::Guarded("CVARDOTimePropPage::FillListCtrl", FALSE, [&]() -> BOOL {
        m_rowInUse.fill(FALSE);
        m_serverList.DeleteAllItems();
        if (m_bUseSntp && m_pTime != nullptr) {
            CStringArray servers;
            m_pTime->GetSntpServers(servers);
            for (int row = 0; row < kServerRows; ++row) {
                const CString address = row < servers.GetSize() ? servers[row] : CString();
                m_rowAddresses[row] = address;
                m_rowInUse[row] = !address.IsEmpty();
                CString number;
                number.Format("%d", row + 1);
                CString id;
                id.Format("%d", row);
                m_serverList.AddItem(row, number, "SNTP", id);
                m_serverList.SetCheckbox(row, kUseColumn, address.IsEmpty() ? 0 : 1);
                m_serverList.SetItemText(row, kNameColumn, ServerNameOf(address));
                m_serverList.SetItemText(row, kAddressColumn, address);
                m_serverList.SetItemText(row, kTestColumn, "...");
                m_serverList.SetItemText(row, kStatusColumn, "");
            }
        }
        m_serverList.Invalidate();
        return TRUE;
    });
}

void CVARDOTimePropPage::OnCheckUseSNTP() {
    vardo::Guarded("CVARDOTimePropPage::OnCheckUseSNTP", [&] {
        if (!m_bInitialized)
            return;
        m_bUseSntp = IsDlgButtonChecked(IDC_VARDO_TIME_USE_SNTP) == BST_CHECKED;
        if (!m_bUseSntp) {
            m_serverList.DeleteAllItems();
            m_serverList.DeleteAllInstances();
            m_serverList.SetHeaderCheckedState(kUseColumn, 1);
        } else if (!FillListCtrl()) {
            vardo::LogFailure("CVARDOTimePropPage::OnCheckUseSNTP - Failed to fill list control with entries");
            return;
        }
        if (m_pTime != nullptr)
            m_pTime->SetUseSntp(m_bUseSntp);
    });
}

LRESULT CVARDOTimePropPage::PopulateComboList(WPARAM wParam, LPARAM lParam) {
    return vardo::Guarded("CVARDOTimePropPage::PopulateComboList", LRESULT{0}, [&]() -> LRESULT {
        CWnd* focus = GetFocus();
        if (focus == nullptr) {
            vardo::LogFailure("CVARDOTimePropPage::PopulateComboList - Failed to get combobox");
            return 0;
        }
        auto* choices = reinterpret_cast<CStringList*>(lParam);
        if (choices == nullptr) {
            vardo::LogFailure("CVARDOTimePropPage::PopulateComboList - Failed to get combobox list");
            return 0;
        }
        choices->RemoveAll();
        CRect focusRect, listRect;
        focus->GetWindowRect(&focusRect);
        m_serverList.GetWindowRect(&listRect);
        if (listRect.PtInRect(focusRect.TopLeft()) && static_cast<int>(wParam) == kNameColumn)
            for (int i = 0; i < m_serverNames.GetSize(); ++i)
                choices->AddTail(m_serverNames[i]);
        return 1;
    });
}

BOOL CVARDOTimePropPage::ParseAddress(CString& address) const {
    return CVARDOTimeServerTable::ParseAddress(address) ? TRUE : FALSE;
}

LRESULT CVARDOTimePropPage::OnItemEditEnd(WPARAM wParam, LPARAM lParam) {
    return vardo::Guarded("CVARDOTimePropPage::OnItemEditEnd", LRESULT{0}, [&]() -> LRESULT {
        const auto* edit = reinterpret_cast<const NMLVDISPINFO*>(lParam);
        if (static_cast<int>(wParam) != IDC_VARDO_TIME_SERVER_LIST || edit == nullptr)
            return 0;
        const int row = edit->item.iItem;
        const CString text = edit->item.pszText != nullptr ? CString(edit->item.pszText) : CString();
        if (edit->item.iSubItem == kNameColumn && !text.IsEmpty()) {
            const CString address = ServerAddressOf(text);
            m_serverList.SetItemText(row, kNameColumn, text);
            m_serverList.SetItemText(row, kAddressColumn, address);
            if (!address.IsEmpty())
                m_serverList.SetCheckbox(row, kUseColumn, 0);
            m_serverList.SetItemText(row, kStatusColumn, "");
        } else if (edit->item.iSubItem == kAddressColumn) {
            CString address = text;
            if (address.CompareNoCase(kNoAddress) == 0) {
                m_serverList.SetItemText(row, kNameColumn, "");
                m_serverList.SetItemText(row, kAddressColumn, "");
            } else if (ParseAddress(address)) {
                m_serverList.SetItemText(row, kAddressColumn, address);
                m_serverList.SetItemText(row, kNameColumn, ServerNameOf(address));
            }
            m_serverList.SetItemText(row, kStatusColumn, "");
        }
        m_bModified = TRUE;
        return 1;
    });
}

void CVARDOTimePropPage::OnItemRead(NMHDR* pNMHDR, LRESULT* pResult) {
    vardo::Guarded("CVARDOTimePropPage::OnItemRead", [&] {
        const auto* cell = reinterpret_cast<const NMASSISTANTCTRL*>(pNMHDR);
        if (cell != nullptr && cell->row != -1 && cell->column == kTestColumn)
            ItemTest(cell->row);
    });
    if (pResult != nullptr)
        *pResult = 0;
}

void CVARDOTimePropPage::ItemTest(int row) {
    vardo::Guarded("CVARDOTimePropPage::ItemTest", [&] {
        const CString address = ServerCell(m_serverList, row, kAddressColumn);
        CString status;
        if (!address.IsEmpty())
            status = address.CompareNoCase(kNoAddress) != 0 && TestSNTPServer(address) ? "OK" : "Fehler";
        m_serverList.SetItemText(row, kStatusColumn, status);
        m_serverList.Invalidate();
    });
}

BOOL CVARDOTimePropPage::TestSNTPServer(const CString& address) {
    return vardo::Guarded("CVARDOTimePropPage::TestSNTPServer", FALSE, [&]() -> BOOL {
        if (!m_pConnection)
            return FALSE;
        CComVariant answer;
        com::ThrowIfFailed(m_pConnection->TestSNTPServer(CComBSTR(address), CComBSTR(kSntpProtocol), &answer));
        if (answer.vt != VT_DATE && FAILED(answer.ChangeType(VT_DATE)))
            return FALSE;
        const COleDateTime time(answer.date);
        return time.GetStatus() == COleDateTime::valid && time.GetYear() > 1899;
    });
}

CStringArray* CVARDOTimePropPage::CollectServers(CStringArray& servers) {
    servers.RemoveAll();
    for (int row = 0; row < kServerRows; ++row) {
        const BOOL inUse = row < m_serverList.GetItemCount() && m_serverList.GetCheckbox(row, kUseColumn) == 1;
        const CString address = ServerCell(m_serverList, row, kAddressColumn);
        m_rowInUse[row] = inUse;
        m_rowAddresses[row] = address;
        if (inUse && !address.IsEmpty() && address.CompareNoCase(kNoAddress) != 0)
            servers.Add(address);
    }
    return &servers;
}
