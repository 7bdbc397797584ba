#include "app/ui/assistant/CVARDOAssistantDevicePage.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOInfo.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOAssistantPageSequence.h"
#include "app/ui/assistant/CVARDODeviceInfoPropPage.h"
#include "app/ui/framework/CVARDOColumnShares.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/CVARDOTreePropSheetEx.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/pages/newelement/NewElementPageParts.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

#include <cstdlib>

namespace {

constexpr LCID kGermanLocale = 1031;

int DevicePageWeightSum(const std::vector<int>& weights) {
    int sum = 0;
    for (int weight : weights)
        sum += weight;
    return sum;
}

std::vector<CVARDOColumnShares::Column> DevicePageShares(const std::vector<int>& weights) {
    std::vector<CVARDOColumnShares::Column> shares;
    for (int weight : weights)
        shares.push_back({0, weight});
    return shares;
}

} // namespace

IMPLEMENT_DYNAMIC(CVARDOAssistantDevicePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOAssistantDevicePage, CVARDOAssistantStepPage)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_NOTIFY(ACN_BUTTONCLICKED, IDC_VARDO_DEVICE_PAGE_LIST, OnItemRead)
ON_NOTIFY(NM_DBLCLK, IDC_VARDO_DEVICE_PAGE_LIST, OnDblClickList)
ON_MESSAGE(WMU_ASSISTANT_GETCOMBOLIST, PopulateComboList)
ON_MESSAGE(WMU_ASSISTANT_ENDEDIT, OnEndLabelEdit)
END_MESSAGE_MAP()

CVARDOAssistantDevicePage::CVARDOAssistantDevicePage(const CRuntimeClass* page, UINT listFrameId)
    : CVARDOAssistantStepPage(CVARDOAssistantPageSequence::TemplateOf(page), CVARDOAssistantPageSequence::IconOf(page)),
      m_listFrameId(listFrameId) {}

void CVARDOAssistantDevicePage::LogFailureAt(const char* operation, const char* text) const {
    vardo::LogFailure(Where(operation) + " - " + text);
}

bool CVARDOAssistantDevicePage::HasValueAndRow(const CString& value, const CString& rowId,
                                               const char* emptyRowText) const {
    if (value.IsEmpty()) {
        LogFailureAt("SetValueForItem", "Empty value");
        return false;
    }
    if (rowId.IsEmpty()) {
        LogFailureAt("SetValueForItem", emptyRowText);
        return false;
    }
    return true;
}

BOOL CVARDOAssistantDevicePage::StoreReading(CString value, const CString& rowId, const char* emptyRowText,
                                             const std::function<void(int input, double reading)>& store) {
    return vardo::Guarded(Where("SetValueForItem"), FALSE, [&]() -> BOOL {
        value.Trim();
        if (!HasValueAndRow(value, rowId, emptyRowText))
            return FALSE;
        store(std::atoi(rowId), std::atof(value));
        return TRUE;
    });
}

void CVARDOAssistantDevicePage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantStepPage::DoDataExchange(pDX);
    if (m_listFrameId != 0)
        DDX_Control(pDX, m_listFrameId, m_staticListFrame);
}

int CVARDOAssistantDevicePage::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded(Where("OnCreate"), -1, [&]() -> int {
        if (CVARDOAssistantStepPage::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (m_listFrameId != 0)
            m_listCtrl.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 0, 0), this, IDC_VARDO_DEVICE_PAGE_LIST);
        return 0;
    });
}

bool CVARDOAssistantDevicePage::InitializeCommon(bool withVardo) {
    m_bRead = false;
    const char* owner = GetRuntimeClass()->m_lpszClassName;
    return FindHost(owner) && (!withVardo || FindVardo(owner)) &&
           Kept(m_pConnection, m_pAssistantDlg->GetConnection(), "Failed to get connection") && FindDevice(owner);
}

BOOL CVARDOAssistantDevicePage::OnInitDialog() {
    return vardo::Guarded(Where("OnInitDialog"), FALSE, [&]() -> BOOL {
        CVARDOAssistantStepPage::OnInitDialog();
        if (!Initialize()) {
            LogFailureAt("OnInitDialog", InitializeFailureText());
            return FALSE;
        }
        if (m_listFrameId != 0 && m_listCtrl.GetSafeHwnd() != nullptr && !SetUpList())
            return FALSE;
        AnchorControls();
        newelement::LimitTrackSizes(*this);
        return TRUE;
    });
}

void CVARDOAssistantDevicePage::DeclareColumns(const ColumnKinds& kinds) {
    for (int column : kinds.buttons)
        m_listCtrl.SetButtonColumns(column, TRUE);
    for (int column : kinds.readOnly)
        m_listCtrl.SetReadOnlyColumns(column, TRUE);
    for (int column : kinds.checks)
        m_listCtrl.SetCheckColumns(column, TRUE);
    for (int column : kinds.combos)
        m_listCtrl.SetComboColumns(column, TRUE);
    for (int column : kinds.edits)
        m_listCtrl.SetEditColumns(column, TRUE, 65535, 0, 0.0, 0.0, -1);
    for (int column : kinds.numbers) {
        m_listCtrl.SetColumnValidChars(column, "-1234567890.");
        m_listCtrl.SetEditColumns(column, TRUE, 65535, 0, 0.0, 0.0, -1);
    }
}

bool CVARDOAssistantDevicePage::SetUpList() {
    CRect place;
    m_staticListFrame.GetWindowRect(&place);
    ScreenToClient(&place);
    m_listCtrl.MoveWindow(&place);
    m_staticListFrame.ShowWindow(SW_HIDE);
    DeclareColumnKinds();
    m_listCtrl.SetComboVerticalScroll(TRUE);
    // The window layer's list shows no info tips; full-row selection and grid lines it has.
    const DWORD rows = SelectsFullRows() ? LVS_EX_FULLROWSELECT : 0;
    m_listCtrl.SetExtendedStyle(m_listCtrl.GetExtendedStyle() | rows | LVS_EX_GRIDLINES);
    m_listCtrl.ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
    m_listCtrl.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    m_listCtrl.SetNotifyDialog(this);
    m_listCtrl.SetFont(GetFont());

    const std::vector<Column> columns = Columns();
    std::vector<int> weights;
    for (const Column& column : columns)
        weights.push_back(column.weight);
    CRect table;
    m_listCtrl.GetWindowRect(&table);
    std::vector<int> widths = InsertedColumnWidths(table.Width(), weights, WeightDivisor());
    KeepHeadingsWhole(widths, columns, table.Width());
    for (std::size_t index = 0; index < columns.size(); ++index)
        if (m_listCtrl.InsertColumn(static_cast<int>(index), columns[index].header, LVCFMT_LEFT, widths[index]) < 0) {
            LogFailureAt("OnInitDialog", "Failed to initialize list control");
            return false;
        }
    for (std::size_t index = 0; index < columns.size(); ++index) {
        LVCOLUMN format{};
        format.mask = LVCF_FMT;
        format.fmt = LVCFMT_CENTER;
        m_listCtrl.SetColumn(static_cast<int>(index), &format);
    }
    if (!CheckedAt(FillListCtrl(), "OnInitDialog", "Failed to fill list control with entries"))
        return false;
    // The rows are in: a value wider than its column widens it as a heading does.
    FitColumnsToContents(columns, table.Width());
    return true;
}

std::vector<int> CVARDOAssistantDevicePage::InsertedColumnWidths(int width, const std::vector<int>& weights,
                                                                 int divisor) {
    if (divisor == 0)
        divisor = DevicePageWeightSum(weights);
    return CVARDOColumnShares::Widths(DevicePageShares(weights), divisor, width, true);
}

std::vector<int> CVARDOAssistantDevicePage::ResizedColumnWidths(int width, const std::vector<int>& weights,
                                                                int divisor) {
    if (divisor == 0)
        divisor = DevicePageWeightSum(weights);
    if (divisor == 0)
        return std::vector<int>(weights.size(), 0);
    return CVARDOColumnShares::Widths(DevicePageShares(weights), divisor, width - 1, false);
}

// The shares leave headings such as "Adresse" and "Status" cut at the assistant's first size.
void CVARDOAssistantDevicePage::KeepHeadingsWhole(std::vector<int>& widths, const std::vector<Column>& columns,
                                                  int width) {
    const auto [headings, weights] = HeadingsAndWeights(columns);
    m_columnShares.KeepHeadingsWhole(m_listCtrl, widths, headings, weights, width, true);
}

void CVARDOAssistantDevicePage::FitColumnsToContents(const std::vector<Column>& columns, int width) {
    const auto [headings, weights] = HeadingsAndWeights(columns);
    m_columnShares.FitToContents(m_listCtrl, headings, weights, width, true);
}

std::pair<std::vector<CString>, std::vector<int>>
CVARDOAssistantDevicePage::HeadingsAndWeights(const std::vector<Column>& columns) {
    std::pair<std::vector<CString>, std::vector<int>> split;
    for (const Column& column : columns) {
        split.first.push_back(column.header);
        split.second.push_back(column.weight);
    }
    return split;
}

BOOL CVARDOAssistantDevicePage::ResizeListCtrl() {
    return vardo::Guarded(Where("ResizeListCtrl"), FALSE, [&]() -> BOOL {
        std::vector<int> weights;
        for (const Column& column : Columns())
            weights.push_back(column.weight);
        CRect table;
        m_listCtrl.GetWindowRect(&table);
        std::vector<int> widths = ResizedColumnWidths(table.Width(), weights, WeightDivisor());
        KeepHeadingsWhole(widths, Columns(), table.Width());
        const int shown = m_listCtrl.GetColumns();
        for (int index = 0; index < shown && index < static_cast<int>(widths.size()); ++index)
            m_listCtrl.SetColumnWidth(index, widths[index]);
        return TRUE;
    });
}

void CVARDOAssistantDevicePage::AnchorControls() {
    if (m_listFrameId != 0)
        AddAnchor(IDC_VARDO_DEVICE_PAGE_LIST, AnchorTopLeft, AnchorBottomRight);
}

void CVARDOAssistantDevicePage::OnSize(UINT nType, int cx, int cy) {
    CVARDOAssistantStepPage::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && m_listCtrl.GetSafeHwnd() != nullptr)
        ResizeListCtrl();
}

BOOL CVARDOAssistantDevicePage::OnSetActive() {
    return vardo::Guarded(Where("OnSetActive"), FALSE, [&]() -> BOOL {
        CVARDOAssistantStepPage::OnSetActive();
        CString caption;
        if (m_pAssistantDlg != nullptr &&
            CVARDOAssistantPageSequence::CaptionOf(this, m_pAssistantDlg->m_bDetailed, caption))
            m_pAssistantDlg->SetWindowText(caption);
        return TRUE;
    });
}

BOOL CVARDOAssistantDevicePage::CheckPageData() {
    return vardo::Guarded(Where("CheckPageData"), FALSE, [&]() -> BOOL {
        if (!PassesCheck())
            return FALSE;
        if (IsLastPage() && m_pAssistantDlg != nullptr)
            if (CPropertyPage* next = CVARDOAssistantPageSequence::CreateSuccessor(this, m_pAssistantDlg->m_bDetailed))
                AppendSuccessor(next);
        return TRUE;
    });
}

void CVARDOAssistantDevicePage::OnUpdateEditField() {
    EnableNextPage(m_device.get() != nullptr ? TRUE : FALSE);
}

bool CVARDOAssistantDevicePage::Confirmed(UINT text) {
    CVARDOMessageDlg question(this);
    question.m_strText = Text(text);
    return question.DoModal() == IDOK;
}

CString CVARDOAssistantDevicePage::TakeReadTime() {
    m_lastReadTime.SetCurrentTime(true, false);
    return ReadTimeText();
}

CString CVARDOAssistantDevicePage::ReadTimeText() const {
    return m_lastReadTime.Format(kGermanLocale, 0);
}

void CVARDOAssistantDevicePage::OnButtonCell(int row, int column) {
    if (column == 0 && !ItemRead(row))
        LogFailureAt("OnItemRead", "Failed to read item");
}

void CVARDOAssistantDevicePage::OnItemRead(NMHDR* pNMHDR, LRESULT* pResult) {
    vardo::Guarded(Where("OnItemRead"), [&] {
        *pResult = 0;
        const auto* cell = reinterpret_cast<const NMASSISTANTCTRL*>(pNMHDR);
        if (cell != nullptr && cell->row != -1)
            OnButtonCell(cell->row, cell->column);
    });
}

void CVARDOAssistantDevicePage::OnDblClickList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded(Where("OnDblClickList"), [&] {
        OnDoubleClick(m_listCtrl.GetSelectedCount() == 1 ? m_listCtrl.GetSelectedItem() : -1);
        OnUpdateEditField();
    });
}

LRESULT CVARDOAssistantDevicePage::PopulateComboList(WPARAM wParam, LPARAM lParam) {
    return vardo::Guarded(Where("PopulateComboList"), LRESULT(FALSE), [&]() -> LRESULT {
        CWnd* combo = GetFocus();
        if (!CheckedAt(combo != nullptr, "PopulateComboList", "Failed to get combobox"))
            return FALSE;
        auto* choices = reinterpret_cast<CStringList*>(lParam);
        if (!CheckedAt(choices != nullptr, "PopulateComboList", "Failed to get combobox list"))
            return FALSE;
        choices->RemoveAll();
        CRect comboRect, tableRect;
        combo->GetWindowRect(&comboRect);
        m_listCtrl.GetWindowRect(&tableRect);
        if (tableRect.PtInRect(comboRect.TopLeft()))
            AddChoices(static_cast<int>(wParam), m_listCtrl.GetSelectedItem(), *choices);
        return TRUE;
    });
}

LRESULT CVARDOAssistantDevicePage::OnEndLabelEdit(WPARAM wParam, LPARAM lParam) {
    return vardo::Guarded(Where("OnEndLabelEdit"), LRESULT(-1), [&]() -> LRESULT {
        const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam);
        if (static_cast<UINT>(wParam) != IDC_VARDO_DEVICE_PAGE_LIST || info == nullptr)
            return 1;
        const LVITEM& item = info->item;
        const CString text = item.pszText != nullptr ? CString(item.pszText) : Cell(item.iItem, item.iSubItem);
        OnCellEdited(item.iItem, item.iSubItem, text);
        return 1;
    });
}

void CVARDOAssistantDevicePage::OnDestroy() {
    DestroyPage(Where("OnDestroy"), [&] { ClearLists(); });
}

CString CVARDOAssistantDevicePage::Cell(int row, int column) const {
    return m_listCtrl.GetItemText(row, column);
}

CString CVARDOAssistantDevicePage::Text(UINT id) {
    return vardo::LoadText(id);
}

CString CVARDOAssistantDevicePage::Number(const char* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

void CVARDOAssistantDevicePage::AddInputRow(int row, const char* kind, int addressColumn, int stateColumn, UINT state) {
    m_listCtrl.AddItem(row, InputLabel(row), kind, vardo::DecimalText(row));
    m_listCtrl.SetItemText(row, addressColumn, vardo::DecimalText(row));
    m_listCtrl.SetItemText(row, stateColumn, Text(state));
}

CString CVARDOAssistantDevicePage::InputLabel(int row) {
    CString text;
    text.Format("%s %s", vardo::LoadText(IDS_VARDO_IO24_COLUMN_INPUT).GetString(), vardo::DecimalText(row).GetString());
    return text;
}

void CVARDOAssistantDevicePage::UnitNamesOf(WorkingTableType type, CStringArray& names) {
    CComVariant texts;
    SAFEARRAY* codes = nullptr;
    const HRESULT hr = m_pVardo->GetUnitsForType(type, &texts, &codes);
    if (codes != nullptr)
        ::SafeArrayDestroy(codes);
    com::ThrowIfFailed(hr);
    zuk::CStringUtility::CStringArrayFromVariant(names, texts);
}

int CVARDOAssistantDevicePage::FirmwareNumber() const {
    const CVARDOConfigurationCollection* configuration = m_device->GetConfigurationCollection();
    const CVARDOInfo* info = configuration != nullptr ? configuration->GetInfo() : nullptr;
    return info != nullptr ? CVARDODeviceInfoPropPage::FirmwareNumberOf(info->GetInfoText4()) : 0;
}

CString CVARDOAssistantDevicePage::SelectedEntry(const CComboBox& list, const CStringArray& names) {
    const int selection = list.GetCurSel();
    return selection >= 0 && selection < names.GetSize() ? names[selection] : CString();
}

int CVARDOAssistantDevicePage::EntryIndex(const CStringArray& names, const CString& text) {
    for (INT_PTR index = 0; index < names.GetSize(); ++index)
        if (names[index].CompareNoCase(text) == 0)
            return static_cast<int>(index);
    return -1;
}

void CVARDOAssistantDevicePage::TakeChange(const char* handler, bool held, const std::function<void()>& take) {
    vardo::Guarded(Where(handler), [&] {
        if (!held)
            return;
        take();
        RefreshFillButton();
    });
}

void CVARDOAssistantDevicePage::TakeSelection(const CString& entry, CString& held) {
    if (entry.IsEmpty())
        return;
    held = entry;
    RefreshFillButton();
}
