#include "app/ui/dialogs/programs/CVARDOProgramPropertyDlg.h"

#include "afx/CStringList.h"
#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOColumnShares.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/dialogs/programs/CVARDOProgramHelpDlg.h"

#include <cstdlib>

namespace {

constexpr CVARDOColumnShares::Column kProgramColumns[] = {{IDS_VARDO_NUMBER, 3},
                                                          {IDS_VARDO_COLUMN_ID, 3},
                                                          {IDS_VARDO_COLUMN_NAME, 8},
                                                          {IDS_VARDO_TYPE, 8},
                                                          {IDS_VARDO_COLUMN_UNIT, 5}};
// The list's columns in the order of the table above.
enum ProgramColumn { kNumberColumn, kIdColumn, kNameColumn, kTypeColumn, kUnitColumn, kProgramColumnCount };
constexpr int kProgramWeights = 29;
constexpr int kNameLength = 18;
constexpr int kLowestId = 1;
constexpr int kHighestId = 10000;
constexpr int kHighestPriority = 10;
constexpr const char* kEntryKind = "COMMAND";

} // namespace

BEGIN_MESSAGE_MAP(CVARDOProgramPropertyDlg, CVARDOResizableDlg)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_PROGRAM_TABLE_CHECK, OnCheckTable)
ON_BN_CLICKED(IDC_VARDO_CHOICE_ALL, OnCheckAll)
ON_CBN_SELCHANGE(IDC_VARDO_CHOICE_TYPE, OnSelchangeComboType)
ON_CBN_SELCHANGE(IDC_VARDO_PROGRAM_PRIORITY, OnSelchangePriority)
ON_EN_CHANGE(IDC_VARDO_PROGRAM_NAME, OnChangeName)
ON_BN_CLICKED(IDC_VARDO_PROGRAM_HELP, OnButtonHelp)
ON_MESSAGE(WMU_ASSISTANT_GETCOMBOLIST, PopulateComboList)
ON_MESSAGE(WMU_ASSISTANT_ENDEDIT, OnEndLabelEdit)
END_MESSAGE_MAP()

CVARDOProgramPropertyDlg::CVARDOProgramPropertyDlg(CWnd* pParent, const CString& programId,
                                                   CVARDOWorkTableCollection* programs)
    : CVARDOResizableDlg(IDD_VARDO_PROGRAM_PROPERTY_DLG, pParent), m_strProgramId(programId), m_pPrograms(programs) {}

void CVARDOProgramPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOResizableDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_CHOICE_ALL, m_checkAll);
    DDX_Control(pDX, IDC_VARDO_PROGRAM_TABLE_CHECK, m_checkTable);
    DDX_Control(pDX, IDC_VARDO_CHOICE_TYPE, m_comboType);
    DDX_Control(pDX, IDC_VARDO_PROGRAM_PRIORITY, m_comboPriority);
    DDX_Control(pDX, IDC_VARDO_PROGRAM_TREE_FRAME, m_treePlace);
    DDX_Text(pDX, IDC_VARDO_PROGRAM_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_PROGRAM_POSITION, m_strPosition);
}

int CVARDOProgramPropertyDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOProgramPropertyDlg::OnCreate", -1, [&]() -> int {
        if (CVARDOResizableDlg::OnCreate(lpCreateStruct) == -1)
            return -1;
        constexpr DWORD kStyle = WS_CHILD | WS_BORDER | WS_TABSTOP;
        m_tree.Create(kStyle | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                      CRect(0, 0, 0, 0), this, IDC_VARDO_PROGRAM_TREE);
        m_list.Create(kStyle, CRect(0, 0, 0, 0), this, IDC_VARDO_PROGRAM_TABLE);
        return 0;
    });
}

BOOL CVARDOProgramPropertyDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOProgramPropertyDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOResizableDlg::OnInitDialog();
        if (!InitializeDialog()) {
            vardo::LogFailure("CVARDOProgramPropertyDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        CRect place;
        m_treePlace.GetWindowRect(&place);
        ScreenToClient(&place);
        m_tree.MoveWindow(&place);
        m_treePlace.ShowWindow(SW_HIDE);
        m_tree.LoadEntryImages();
        m_strTypeFilter.Empty();
        if (!m_tree.AddEntryProgram(m_pProgram, m_strTypeFilter)) {
            vardo::LogFailure("CVARDOProgramPropertyDlg::OnInitDialog - Failed to add in tree view program: " +
                              m_pProgram->GetName());
            return TRUE;
        }
        ShowIdRange();
        m_list.SetComboColumns(kTypeColumn, TRUE);
        m_list.SetComboColumns(kUnitColumn, TRUE);
        m_list.SetEditColumns(kIdColumn, TRUE);
        m_list.SetColumnValidChars(kIdColumn, "1234567890");
        m_list.SetEditColumns(kNameColumn, TRUE);
        m_list.SetColumnMaxLength(kNameColumn, kNameLength);
        m_list.SetButtonColumns(kNumberColumn, TRUE);
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        AddAnchor(IDC_VARDO_CHOICE_ALL, AnchorTopLeft);
        AddAnchor(IDC_VARDO_PROGRAM_HELP, AnchorBottomLeft);
        AddAnchor(IDC_VARDO_PROGRAM_TREE, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(IDC_VARDO_PROGRAM_TOP_GROUP, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_CHOICE_TYPE, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_PROGRAM_NAME, AnchorTopLeft, AnchorTopRight);
        LimitToDesktop(false);
        EnableSaveRestore("VARDOProgramPropertyDlg");
        return TRUE;
    });
}

BOOL CVARDOProgramPropertyDlg::InitializeDialog() {
    const char* failure = m_pApp == nullptr          ? "Invalid main application"
                          : m_pView == nullptr       ? "Invalid main view"
                          : m_pPrograms == nullptr   ? "Invalid program collection"
                          : m_strProgramId.IsEmpty() ? "Empty program ID"
                                                     : nullptr;
    if (failure == nullptr && (m_pProgram = m_pPrograms->GetProgramWithId(m_strProgramId)) == nullptr)
        failure = "Invalid program";
    if (failure == nullptr && !m_pApp->GetAllCommmandTypesAsCStringArray(m_typeNames))
        failure = "Failed to get all types";
    if (failure == nullptr && !m_pApp->GetAllDefCommmandTypesAsCStringArray(m_typeKeys))
        failure = "Failed to get all defined types";
    if (failure != nullptr) {
        m_pProgram = nullptr;
        vardo::LogFailure(CString("CVARDOProgramPropertyDlg::Initialize - ") + failure);
        return FALSE;
    }
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    m_checkAll.SetCheck(BST_CHECKED);
    FillPriorities();
    CVARDOComboTexts::Fill(m_comboType, m_typeNames);
    m_comboType.EnableWindow(FALSE);
    return TRUE;
}

// "0" to "10"; an empty priority is "0".
void CVARDOProgramPropertyDlg::FillPriorities() {
    m_priorities.RemoveAll();
    m_comboPriority.ResetContent();
    if (m_strPriority.IsEmpty())
        m_strPriority = "0";
    int selected = 0;
    for (int priority = 0; priority <= kHighestPriority; ++priority) {
        const CString text = vardo::DecimalText(priority);
        m_priorities.Add(text);
        m_comboPriority.AddString(text);
        if (text.CompareNoCase(m_strPriority) == 0)
            selected = priority;
    }
    m_comboPriority.SetCurSel(selected);
}

void CVARDOProgramPropertyDlg::ShowIdRange() {
    if (m_pProgram == nullptr || m_pProgram->GetEntryCount() == 0)
        return;
    SetDlgItemText(IDC_VARDO_IDS_FROM, vardo::DecimalText(m_pProgram->GetMinId()));
    SetDlgItemText(IDC_VARDO_IDS_TO, vardo::DecimalText(m_pProgram->GetMaxId()));
}

bool CVARDOProgramPropertyDlg::BuildColumns() {
    CRect table;
    m_list.GetWindowRect(&table);
    const std::vector<int> widths = CVARDOColumnShares::Widths(kProgramColumns, kProgramWeights, table.Width(), true);
    for (int column = 0; column < kProgramColumnCount; ++column)
        if (m_list.InsertColumn(column, vardo::LoadText(kProgramColumns[column].heading), LVCFMT_CENTER,
                                widths[static_cast<std::size_t>(column)]) < 0)
            return false;
    m_bColumnsBuilt = TRUE;
    return true;
}

void CVARDOProgramPropertyDlg::ResizeColumns(int width) {
    const std::vector<int> widths = CVARDOColumnShares::Widths(kProgramColumns, kProgramWeights, width - 1, false);
    for (int column = 0; column < kProgramColumnCount; ++column)
        m_list.SetColumnWidth(column, widths[static_cast<std::size_t>(column)]);
}

void CVARDOProgramPropertyDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || !m_bColumnsBuilt || !m_list.IsWindowVisible())
        return;
    CRect table;
    m_list.GetWindowRect(&table);
    ResizeColumns(table.Width());
}

void CVARDOProgramPropertyDlg::OnCheckTable() {
    vardo::Guarded("CVARDOProgramPropertyDlg::OnCheckTable", [&] {
        CWaitCursor wait;
        const bool table = m_checkTable.GetCheck() == BST_CHECKED;
        CWnd& shown = table ? static_cast<CWnd&>(m_list) : static_cast<CWnd&>(m_tree);
        CWnd& hidden = table ? static_cast<CWnd&>(m_tree) : static_cast<CWnd&>(m_list);
        CRect place;
        hidden.GetWindowRect(&place);
        ScreenToClient(&place);
        shown.MoveWindow(&place);
        hidden.ShowWindow(SW_HIDE);
        shown.ShowWindow(SW_SHOW);
        if (!table)
            return;
        if (!m_bColumnsBuilt) {
            m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES);
            m_list.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
            m_list.SetFont(GetFont());
            m_list.SetComboVerticalScroll(TRUE);
            m_list.GetImageList().Create(IDB_VARDO_HEADER_CHECKS, 16, 4, RGB(255, 0, 255));
            m_list.SetNotifyDialog(this);
            if (!BuildColumns()) {
                vardo::LogFailure("CVARDOProgramPropertyDlg::OnCheckTable - Failed to initialise list control");
                return;
            }
            AddAnchor(IDC_VARDO_PROGRAM_TABLE, AnchorTopLeft, AnchorBottomRight);
        }
        if (!FillListCtrl())
            vardo::LogFailure("CVARDOProgramPropertyDlg::OnCheckTable - Failed to fill list control with template");
    });
}

BOOL CVARDOProgramPropertyDlg::FillListCtrl() {
    return vardo::Guarded("CVARDOProgramPropertyDlg::FillListCtrl", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        if (m_pProgram == nullptr) {
            vardo::LogFailure("CVARDOProgramPropertyDlg::FillListCtrl - Invalid program");
            return FALSE;
        }
        m_list.DeleteAllInstances();
        m_list.DeleteAllItems();
        int row = 0;
        for (int index = 0; index < m_pProgram->GetEntryCount(); ++index) {
            const CVARDOWorkTableEntry* entry = m_pProgram->getEntryAt(index);
            if (entry == nullptr ||
                (!m_strTypeFilter.IsEmpty() && m_strTypeFilter.CompareNoCase(entry->GetTypeName()) != 0))
                continue;
            m_list.AddItem(row, vardo::DecimalText(row + 1), kEntryKind, entry->GetUniqueId());
            m_list.SetItemText(row, kIdColumn, entry->GetId());
            m_list.SetItemText(row, kNameColumn, entry->GetName());
            m_list.SetItemText(row, kTypeColumn, m_pApp->GetTypeFromDefinedCommandType(entry->GetTypeName()));
            m_list.SetItemText(row, kUnitColumn, entry->GetUnit());
            ++row;
        }
        ShowIdRange();
        return TRUE;
    });
}

void CVARDOProgramPropertyDlg::RefillView() {
    CWaitCursor wait;
    if (m_list.IsWindowVisible()) {
        FillListCtrl();
        return;
    }
    m_tree.RemoveAllItems();
    m_tree.AddEntryProgram(m_pProgram, m_strTypeFilter);
}

void CVARDOProgramPropertyDlg::OnCheckAll() {
    vardo::Guarded("CVARDOProgramPropertyDlg::OnCheckAll", [&] {
        const bool all = m_checkAll.GetCheck() == BST_CHECKED;
        m_comboType.EnableWindow(all ? FALSE : TRUE);
        m_comboType.SetCurSel(all ? -1 : 0);
        m_strTypeFilter = all || m_typeKeys.GetSize() == 0 ? CString() : m_typeKeys[0];
        RefillView();
    });
}

void CVARDOProgramPropertyDlg::OnSelchangeComboType() {
    vardo::Guarded("CVARDOProgramPropertyDlg::OnSelchangeComboType", [&] {
        const int index = m_comboType.GetCurSel();
        if (index < 0 || index >= m_typeKeys.GetSize())
            return;
        m_strTypeFilter = m_typeKeys[index];
        RefillView();
    });
}

void CVARDOProgramPropertyDlg::OnChangeName() {
    vardo::Guarded("CVARDOProgramPropertyDlg::OnChangeName", [&] {
        if (m_pProgram == nullptr)
            return;
        CString name;
        GetDlgItemText(IDC_VARDO_PROGRAM_NAME, name);
        if (name.IsEmpty()) {
            GetDlgItem(IDOK)->EnableWindow(FALSE);
            return;
        }
        m_bNameOrPriorityChanged = TRUE;
        m_strName = name;
        m_pProgram->SetName(name);
        GetDlgItem(IDOK)->EnableWindow(TRUE);
    });
}

void CVARDOProgramPropertyDlg::OnSelchangePriority() {
    vardo::Guarded("CVARDOProgramPropertyDlg::OnSelchangePriority", [&] {
        const int index = m_comboPriority.GetCurSel();
        if (m_pProgram == nullptr || index < 0 || index >= m_priorities.GetSize())
            return;
        m_strPriority = m_priorities[index];
        m_pProgram->SetPriority(m_strPriority);
        m_bNameOrPriorityChanged = TRUE;
        OnChangeName();
    });
}

void CVARDOProgramPropertyDlg::OnButtonHelp() {
    vardo::Guarded("CVARDOProgramPropertyDlg::OnButtonHelp", [&] {
        CVARDOProgramHelpDlg help(this);
        help.DoModal();
    });
}

// The choices of an in-place combo: the type names in the type column, the units the view gives
// for the row's type in the unit column. Only a combo over the table gets any.
LRESULT CVARDOProgramPropertyDlg::PopulateComboList(WPARAM wParam, LPARAM lParam) {
    return vardo::Guarded("CVARDOProgramPropertyDlg::PopulateComboList", LRESULT(0), [&]() -> LRESULT {
        CWnd* combo = GetFocus();
        if (combo == nullptr) {
            vardo::LogFailure("CVARDOProgramPropertyDlg::PopulateComboList - Failed to get combobox");
            return 0;
        }
        auto* choices = reinterpret_cast<CStringList*>(lParam);
        if (choices == nullptr) {
            vardo::LogFailure("CVARDOProgramPropertyDlg::PopulateComboList - Failed to get combobox list");
            return 0;
        }
        choices->RemoveAll();
        CRect comboRect;
        CRect tableRect;
        combo->GetWindowRect(&comboRect);
        m_list.GetWindowRect(&tableRect);
        if (!tableRect.PtInRect(comboRect.TopLeft()))
            return 0;
        const int column = static_cast<int>(wParam);
        if (column == kTypeColumn) {
            for (int index = 0; index < m_typeNames.GetSize(); ++index)
                choices->AddTail(m_typeNames[index]);
        } else if (column == kUnitColumn) {
            const int row = m_list.GetSelectedItem();
            CStringArray units;
            const CString type = m_pApp->GetDefinedCommandTypeFromType(m_list.GetItemText(row, kTypeColumn));
            if (row >= 0 && m_pView->GetUnitsForCommandType(type, units))
                for (int index = 0; index < units.GetSize(); ++index)
                    choices->AddTail(units[index]);
        }
        return 0;
    });
}

LRESULT CVARDOProgramPropertyDlg::OnEndLabelEdit(WPARAM wParam, LPARAM lParam) {
    return vardo::Guarded("CVARDOProgramPropertyDlg::OnEndLabelEdit", LRESULT(0), [&]() -> LRESULT {
        const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam);
        if (static_cast<UINT>(wParam) != IDC_VARDO_PROGRAM_TABLE || info == nullptr || m_pProgram == nullptr)
            return 0;
        const LVITEM& item = info->item;
        CString text = item.pszText != nullptr ? CString(item.pszText) : CString();
        text.Trim();
        EditCell(item.iItem, item.iSubItem, text);
        return 0;
    });
}

bool CVARDOProgramPropertyDlg::EditCell(int row, int column, const CString& text) {
    const CString uniqueId = m_list.GetItemID(row);
    if (uniqueId.IsEmpty()) {
        vardo::LogFailure("CVARDOProgramPropertyDlg::OnEndLabelEdit - Empty item ID");
        return false;
    }
    if (m_pProgram->GetEntryWithUniqueId(uniqueId) == nullptr) {
        vardo::LogFailure("CVARDOProgramPropertyDlg::OnEndLabelEdit - Failed to get entry with ID: " + uniqueId);
        return false;
    }
    bool changed = false;
    switch (column) {
    case kIdColumn:
        if (!SetTableIdForItem(row, text))
            return false;
        if (!FillListCtrl())
            vardo::LogFailure("CVARDOProgramPropertyDlg::OnEndLabelEdit - Failed to fill list control");
        return true;
    case kNameColumn:
        changed = SetNameForItem(row, text);
        break;
    case kTypeColumn:
        changed = SetTypeForItem(row, text);
        break;
    case kUnitColumn:
        changed = SetUnitForItem(row, text);
        break;
    default:
        return false;
    }
    if (!changed)
        return false;
    m_bEntriesChanged = TRUE;
    GetDlgItem(IDOK)->EnableWindow(TRUE);
    return true;
}

CVARDOWorkTableEntry* CVARDOProgramPropertyDlg::ItemEntry(int row, const char* setter) {
    const CString where = vardo::Where("CVARDOProgramPropertyDlg", setter);
    const CString uniqueId = m_list.GetItemID(row);
    if (uniqueId.IsEmpty()) {
        vardo::LogFailure(where + " - Empty item ID");
        return nullptr;
    }
    CVARDOWorkTableEntry* entry = m_pProgram->GetEntryWithUniqueId(uniqueId);
    if (entry == nullptr)
        vardo::LogFailure(where + " - Failed to get from template entry with ID: " + uniqueId);
    return entry;
}

// An ID from 1 to 10000 that no instruction of the collection has, compared as numbers, so that
// "07" for the instruction with ID 7 counts as taken.
bool CVARDOProgramPropertyDlg::SetTableIdForItem(int row, const CString& text) {
    CVARDOWorkTableEntry* entry = ItemEntry(row, "SetTableIdForItem");
    if (entry == nullptr)
        return false;
    const CString oldId = entry->GetId();
    if (text.IsEmpty())
        vardo::LogFailure("CVARDOProgramPropertyDlg::SetTableIdForItem - Empty table ID");
    const int number = std::atoi(text.GetString());
    if (number < kLowestId || number > kHighestId) {
        CString refusal;
        refusal.Format(vardo::LoadText(IDS_VARDO_INVALID_INPUT),
                       vardo::LoadText(kProgramColumns[kIdColumn].heading).GetString(),
                       vardo::DecimalText(kLowestId).GetString(), vardo::DecimalText(kHighestId).GetString());
        IVARDOProgramView::ShowNotice(refusal, this);
        m_list.SetItemText(row, kIdColumn, oldId);
        return false;
    }
    if (text.CompareNoCase(oldId) == 0)
        return false;
    if (m_pPrograms->getEntryWithTableId(text) != nullptr) {
        IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_ID_IN_USE_IN_PROGRAMS), this);
        m_list.SetItemText(row, kIdColumn, oldId);
        return false;
    }
    const CString newId = vardo::DecimalText(number);
    if (!m_pProgram->SwitchTableId(entry, oldId, newId))
        return false;
    m_list.SetItemText(row, kIdColumn, newId);
    m_bEntriesChanged = TRUE;
    GetDlgItem(IDOK)->EnableWindow(TRUE);
    m_pPrograms->UpdateAllReferencesForEntryWithTableId(oldId, newId);
    return true;
}

bool CVARDOProgramPropertyDlg::SetNameForItem(int row, const CString& name) {
    CVARDOWorkTableEntry* entry = ItemEntry(row, "SetNameForItem");
    if (entry == nullptr)
        return false;
    entry->SetName(name);
    m_list.SetItemText(row, kNameColumn, name);
    return true;
}

// The type's first unit, as a unit edit would set it, where the view lists any for the type.
bool CVARDOProgramPropertyDlg::SetTypeForItem(int row, const CString& typeName) {
    CVARDOWorkTableEntry* entry = ItemEntry(row, "SetTypeForItem");
    if (entry == nullptr)
        return false;
    const CString key = m_pApp->GetDefinedCommandTypeFromType(typeName);
    entry->setWorkTableType(NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(key));
    CStringArray units;
    if (m_pView->GetUnitsForCommandType(key, units) && units.GetSize() > 0)
        SetUnitForItem(row, units[0]);
    m_list.SetItemText(row, kTypeColumn, typeName);
    return true;
}

bool CVARDOProgramPropertyDlg::SetUnitForItem(int row, const CString& unit) {
    CVARDOWorkTableEntry* entry = ItemEntry(row, "SetUnitForItem");
    if (entry == nullptr)
        return false;
    entry->SetUnit(unit);
    m_list.SetItemText(row, kUnitColumn, unit);
    return true;
}

void CVARDOProgramPropertyDlg::OnDestroy() {
    m_list.DeleteAllItems();
    m_list.DeleteAllInstances();
    m_typeNames.RemoveAll();
    m_typeKeys.RemoveAll();
    m_priorities.RemoveAll();
    CVARDOResizableDlg::OnDestroy();
}
