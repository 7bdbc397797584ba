#include "app/ui/dialogs/buses/CVARDOMBusReadChannelDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOMBusTemplateLine.h"
#include "app/ui/framework/CVARDOColumnShares.h"
#include "app/ui/framework/IVARDOProgramView.h"

#include <iterator>

namespace {

constexpr const char* kGeneratorRowType = "INSTRUCTION";
constexpr int kGeneratorMeterType = 10;
constexpr int kGeneratorHeaderImageSize = 16;
constexpr int kGeneratorUncheckedImage = 1;
constexpr int kGeneratorCheckedImage = 2;

// The columns' widths are shares of 73 of the list's width; the last takes the rest.
constexpr CVARDOColumnShares::Column kGeneratorColumns[] = {{IDS_VARDO_NUMBER, 3},
                                                            {IDS_VARDO_COLUMN_NAME, 12},
                                                            {IDS_VARDO_TYPE, 6},
                                                            {IDS_VARDO_ADDRESS, 7},
                                                            {IDS_VARDO_HKV_MANUFACTURER, 8},
                                                            {IDS_VARDO_CYCLE, 7},
                                                            {IDS_VARDO_HKV_PAGE, 5},
                                                            {IDS_VARDO_PORT, 5},
                                                            {IDS_VARDO_BAUD, 5},
                                                            {IDS_VARDO_VERSION, 6},
                                                            {IDS_VARDO_MEDIUM, 5},
                                                            {IDS_VARDO_COLUMN_VALUE, 0}};
constexpr int kGeneratorShares = 73;
constexpr int kGeneratorCycleColumn = 5;

} // namespace

CVARDOMBusReadChannelDlg::CVARDOMBusReadChannelDlg(CWnd* pOwner) : CVARDOResizableDlg(IDD, pOwner) {}

void CVARDOMBusReadChannelDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOResizableDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_MBUS_TEMPLATE_PATH, m_strPath);
}

BEGIN_MESSAGE_MAP(CVARDOMBusReadChannelDlg, CVARDOResizableDlg)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_EN_CHANGE(IDC_VARDO_MBUS_TEMPLATE_PATH, OnChangeEditMbusChannelPath)
ON_BN_CLICKED(IDC_VARDO_MBUS_TEMPLATE_OPEN, OnButtonOpenMbusCsv)
ON_BN_CLICKED(IDC_VARDO_MBUS_TEMPLATE_READ, OnButtonReadMbusChannels)
ON_BN_CLICKED(IDC_VARDO_MBUS_TEMPLATE_NEW, OnButtonNewMbusChannel)
ON_BN_CLICKED(IDC_VARDO_MBUS_TEMPLATE_REMOVE, OnButtonRemoveMbusChannel)
ON_BN_CLICKED(IDC_VARDO_MBUS_TEMPLATE_PROPERTIES, OnButtonMbusChannelsProperty)
ON_BN_CLICKED(IDC_VARDO_MBUS_TEMPLATE_SAVE, OnButtonSaveMbuschannel)
ON_BN_CLICKED(IDC_VARDO_MBUS_TEMPLATE_SAVE_AS, OnButtonSaveAsMbuschannel)
ON_NOTIFY(NM_CLICK, IDC_VARDO_MBUS_TEMPLATE_LIST, OnClickList)
ON_NOTIFY(NM_DBLCLK, IDC_VARDO_MBUS_TEMPLATE_LIST, OnDblClkList)
ON_NOTIFY(LVN_COLUMNCLICK, IDC_VARDO_MBUS_TEMPLATE_LIST, OnColumnClick)
END_MESSAGE_MAP()

int CVARDOMBusReadChannelDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CVARDOResizableDlg::OnCreate(lpCreateStruct) == -1)
        return -1;
    return vardo::Guarded("CVARDOMBusReadChannelDlg::OnCreate", -1, [&] {
        if (!m_list.CreateEx(WS_EX_CLIENTEDGE, "SysListView32", "",
                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 10, 10),
                             this, IDC_VARDO_MBUS_TEMPLATE_LIST))
            return -1;
        m_list.SetFont(GetFont());
        m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        if (m_list.m_imageList.Create(IDB_VARDO_HEADER_CHECKS, kGeneratorHeaderImageSize, 4, RGB(255, 0, 255)))
            m_list.GetHeaderCtrl()->SetImageList(&m_list.m_imageList);
        return 0;
    });
}

BOOL CVARDOMBusReadChannelDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOMBusReadChannelDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOResizableDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDOMBusReadChannelDlg::OnInitDialog - Failed to initialize dialog");
            return FALSE;
        }
        if (CWnd* frame = GetDlgItem(IDC_VARDO_MBUS_TEMPLATE_FRAME)) {
            CRect area;
            frame->GetWindowRect(&area);
            ScreenToClient(&area);
            frame->ShowWindow(SW_HIDE);
            m_list.MoveWindow(&area);
        }
        InitListCtrl();
        FillListCtrl();
        for (UINT id : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL),
                        static_cast<UINT>(IDC_VARDO_MBUS_TEMPLATE_SAVE), static_cast<UINT>(IDC_VARDO_MBUS_TEMPLATE_SAVE_AS)})
            AddAnchor(id, AnchorBottomRight);
        AddAnchor(IDC_VARDO_MBUS_TEMPLATE_PATH, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_MBUS_TEMPLATE_FRAME, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(m_list.m_hWnd, AnchorTopLeft, AnchorBottomRight);
        for (UINT id : {IDC_VARDO_MBUS_TEMPLATE_NEW, IDC_VARDO_MBUS_TEMPLATE_REMOVE, IDC_VARDO_MBUS_TEMPLATE_PROPERTIES})
            AddAnchor(id, AnchorBottomLeft);
        for (UINT id : {IDC_VARDO_MBUS_TEMPLATE_READ, IDC_VARDO_MBUS_TEMPLATE_OPEN})
            AddAnchor(id, AnchorTopRight);
        LimitToDesktop(false);
        EnableSaveRestore("VARDOMBusReadChannelDlg");
        return TRUE;
    });
}

BOOL CVARDOMBusReadChannelDlg::Initialize() {
    for (int id : {static_cast<int>(IDOK), IDC_VARDO_MBUS_TEMPLATE_READ, IDC_VARDO_MBUS_TEMPLATE_REMOVE,
                   IDC_VARDO_MBUS_TEMPLATE_PROPERTIES, IDC_VARDO_MBUS_TEMPLATE_SAVE, IDC_VARDO_MBUS_TEMPLATE_SAVE_AS})
        Enable(id, FALSE);
    return TRUE;
}

void CVARDOMBusReadChannelDlg::Enable(int id, BOOL enable) {
    if (CWnd* item = GetDlgItem(id))
        item->EnableWindow(enable);
}

bool CVARDOMBusReadChannelDlg::InitListCtrl() {
    return vardo::Guarded("CVARDOMBusReadChannelDlg::InitListCtrl", false, [&] {
        for (int column = 0; column < static_cast<int>(std::size(kGeneratorColumns)); ++column) {
            CString title = vardo::LoadText(kGeneratorColumns[column].heading);
            if (column == kGeneratorCycleColumn)
                title += " [min]";
            m_list.InsertColumn(column, title, LVCFMT_CENTER, 10);
        }
        ResizeListCtrl();
        m_list.SetHeaderCheckedState(0, kGeneratorUncheckedImage);
        return true;
    });
}

void CVARDOMBusReadChannelDlg::ResizeListCtrl() {
    CRect rect;
    m_list.GetWindowRect(&rect);
    const std::vector<int> widths = CVARDOColumnShares::Widths(kGeneratorColumns, kGeneratorShares, rect.Width(), true);
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        m_list.SetColumnWidth(column, widths[static_cast<std::size_t>(column)]);
}

void CVARDOMBusReadChannelDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    vardo::Guarded("CVARDOMBusReadChannelDlg::OnSize", [&] {
        if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && ::IsWindow(m_list.m_hWnd) && m_list.GetColumnCount() > 0)
            ResizeListCtrl();
    });
}

CVARDOWorkTableEntry* CVARDOMBusReadChannelDlg::GetEntry(int key) const {
    return key >= 0 && key < GetEntryCount() ? m_entries[static_cast<std::size_t>(key)].get() : nullptr;
}

std::unique_ptr<CVARDOWorkTableEntry> CVARDOMBusReadChannelDlg::NewMeterEntry() {
    return std::make_unique<CVARDOWorkTableEntry>(kGeneratorMeterType);
}

CVARDOMbusInstruction* CVARDOMBusReadChannelDlg::MeterOf(CVARDOWorkTableEntry* entry) {
    return entry != nullptr ? dynamic_cast<CVARDOMbusInstruction*>(entry->GetInstruction()) : nullptr;
}

bool CVARDOMBusReadChannelDlg::InsertListRow(int key) {
    return vardo::Guarded("CVARDOMBusReadChannelDlg::InsertListRow", false, [&] {
        CVARDOMbusInstruction* meter = MeterOf(GetEntry(key));
        if (meter == nullptr)
            return false;
        CString number, id;
        number.Format("%d", key + 1);
        id.Format("%d", key);
        const int row = m_list.AddItem(key, number, kGeneratorRowType, id);
        if (row < 0)
            return false;
        const CString cells[] = {meter->GetName(),    CVARDOMBusTemplateLine::ModeText(*meter),
                                 meter->GetAddress(), meter->GetManufacturer(),
                                 meter->GetCycle(),   meter->GetPage(),
                                 CVARDOMBusTemplateLine::PortText(meter->GetPort()),
                                 meter->GetBaud(),    meter->GetVersion(),
                                 meter->GetMedium(),  meter->GetValue()};
        for (int column = 0; column < static_cast<int>(std::size(cells)); ++column)
            m_list.SetItemText(row, column + 1, cells[column]);
        return true;
    });
}

bool CVARDOMBusReadChannelDlg::FillListCtrl() {
    return vardo::Guarded("CVARDOMBusReadChannelDlg::FillListCtrl", false, [&] {
        m_list.DeleteAllItems();
        for (int key = 0; key < GetEntryCount(); ++key)
            InsertListRow(key);
        if (m_list.GetItemCount() == 0) {
            Enable(IDC_VARDO_MBUS_TEMPLATE_SAVE, FALSE);
            Enable(IDC_VARDO_MBUS_TEMPLATE_SAVE_AS, FALSE);
        } else {
            GetDlgItemText(IDC_VARDO_MBUS_TEMPLATE_PATH, m_strPath);
            Enable(IDC_VARDO_MBUS_TEMPLATE_SAVE, !m_strPath.IsEmpty());
            Enable(IDC_VARDO_MBUS_TEMPLATE_SAVE_AS, TRUE);
        }
        m_list.SetHeaderCheckedState(0, kGeneratorUncheckedImage);
        return true;
    });
}

bool CVARDOMBusReadChannelDlg::RemoveAllInstruction() {
    m_entries.clear();
    return true;
}

void CVARDOMBusReadChannelDlg::OnChangeEditMbusChannelPath() {
    vardo::Guarded("CVARDOMBusReadChannelDlg::OnChangeEditMbusChannelPath", [&] {
        GetDlgItemText(IDC_VARDO_MBUS_TEMPLATE_PATH, m_strPath);
        Enable(IDC_VARDO_MBUS_TEMPLATE_READ, !m_strPath.IsEmpty());
        Enable(IDC_VARDO_MBUS_TEMPLATE_SAVE, !m_strPath.IsEmpty() && m_list.GetItemCount() > 0);
    });
}

void CVARDOMBusReadChannelDlg::EnableSelectionCommands() {
    const bool selected = m_list.GetSelectedCount() > 0;
    Enable(IDOK, selected || m_list.IsHeaderChecked());
    Enable(IDC_VARDO_MBUS_TEMPLATE_REMOVE, selected || m_list.IsHeaderChecked());
    Enable(IDC_VARDO_MBUS_TEMPLATE_PROPERTIES, selected);
}

void CVARDOMBusReadChannelDlg::OnClickList(NMHDR*, LRESULT* pResult) {
    vardo::Guarded("CVARDOMBusReadChannelDlg::OnClickList", [&] {
        const int selected = static_cast<int>(m_list.GetSelectedCount());
        if (selected < 2)
            m_list.SetHeaderCheckedState(0, kGeneratorUncheckedImage);
        else if (selected == m_list.GetItemCount())
            m_list.SetHeaderCheckedState(0, kGeneratorCheckedImage);
        EnableSelectionCommands();
    });
    *pResult = 0;
}

void CVARDOMBusReadChannelDlg::OnDblClkList(NMHDR*, LRESULT* pResult) {
    if (m_list.GetSelectedCount() > 0)
        OnButtonMbusChannelsProperty();
    *pResult = 0;
}

void CVARDOMBusReadChannelDlg::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    vardo::Guarded("CVARDOMBusReadChannelDlg::OnColumnClick", [&] {
        CWaitCursor wait;
        if (m_list.GetItemCount() == 0)
            m_list.SetHeaderCheckedState(0, kGeneratorUncheckedImage);
        if (reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem != 0)
            return;
        const bool all = m_list.IsHeaderChecked() != FALSE;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            m_list.SetItemState(row, all ? LVIS_SELECTED : 0, LVIS_SELECTED);
        Enable(IDOK, all);
        Enable(IDC_VARDO_MBUS_TEMPLATE_REMOVE, all);
        Enable(IDC_VARDO_MBUS_TEMPLATE_PROPERTIES, all && m_list.GetSelectedCount() > 0);
    });
    *pResult = 0;
}

void CVARDOMBusReadChannelDlg::ShowNotice(UINT stringId, const CString& argument) {
    CString text;
    text.Format(vardo::LoadText(stringId), argument.GetString());
    IVARDOProgramView::ShowNotice(text, this);
}

void CVARDOMBusReadChannelDlg::OnCancel() {
    DestroyWindow();
}

void CVARDOMBusReadChannelDlg::OnDestroy() {
    RemoveAllInstruction();
    CVARDOResizableDlg::OnDestroy();
}
