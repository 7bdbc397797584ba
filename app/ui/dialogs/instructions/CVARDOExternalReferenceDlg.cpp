#include "app/ui/dialogs/instructions/CVARDOExternalReferenceDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOReference.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOChoiceChannelDlg.h"
#include "app/ui/dialogs/programs/CVARDOEntryListLayout.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr int kExternalIdColumn = 1;
constexpr int kExternalNameColumn = 2;
constexpr int kExternalTypeColumn = 3;
constexpr int kExternalUnitColumn = 4;
constexpr int kExternalButtonColumn = 5;
constexpr int kExternalDescriptionColumn = 6;
constexpr int kExternalColumnCount = 7;
constexpr int kExternalShares = 38;

// The placeholder IDs that stand for one kind of data point only.
struct ExternalIdRange {
    int first;
    int last;
    const char* typeName;
};
constexpr ExternalIdRange kExternalIdRanges[] = {
    {10001, 64999, "DEF_NETWORK_VARIABLE"}, {65001, 65008, "DEF_DATETIME_VARIABLE"}, {65011, 65012, "DEF_RELAY"}};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOExternalReferenceDlg, CVARDOEntryListDlg)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_NOTIFY(ACN_BUTTONCLICKED, IDC_VARDO_EXTERNAL_REFERENCE_LIST, OnItemRead)
ON_MESSAGE(WMU_ASSISTANT_GETCOMBOLIST, PopulateComboList)
ON_MESSAGE(WMU_ASSISTANT_ENDEDIT, OnEndLabelEdit)
END_MESSAGE_MAP()

CVARDOExternalReferenceDlg::CVARDOExternalReferenceDlg(CWnd* pParent, CVARDOWorkTableEntry* pEntry, int nMode)
    : CVARDOEntryListDlg(IDD, pParent), m_nMode(nMode) {
    m_pEntry = pEntry;
}

void CVARDOExternalReferenceDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOEntryListDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_EXTERNAL_REFERENCE_PLACE, m_listPlace);
}

int CVARDOExternalReferenceDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOExternalReferenceDlg::OnCreate", -1, [&]() -> int {
        if (CVARDOEntryListDlg::OnCreate(lpCreateStruct) == -1)
            return -1;
        m_list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 0, 0), this, IDC_VARDO_EXTERNAL_REFERENCE_LIST);
        m_list.GetImageList().Create(IDB_VARDO_HEADER_CHECKS, 16, 4, RGB(255, 0, 255));
        return 0;
    });
}

bool CVARDOExternalReferenceDlg::Initialize() {
    if (m_pEntry == nullptr) {
        vardo::LogFailure("CVARDOExternalReferenceDlg::Initialize - Invalid entry");
        return false;
    }
    if (m_pApp == nullptr || !m_pApp->GetAllCommmandTypesAsCStringArray(m_arrTypeNames)) {
        vardo::LogFailure("CVARDOExternalReferenceDlg::Initialize - Failed to get all types");
        return false;
    }
    if (!m_pApp->GetAllDefCommmandTypesAsCStringArray(m_arrDefTypeNames)) {
        vardo::LogFailure("CVARDOExternalReferenceDlg::Initialize - Failed to get all defined types");
        return false;
    }
    m_pPrograms = m_pView != nullptr ? m_pView->GetWorkTableCollection() : nullptr;
    if (m_pPrograms == nullptr) {
        vardo::LogFailure("CVARDOExternalReferenceDlg::Initialize - Failed to get program collection");
        return false;
    }
    return true;
}

BOOL CVARDOExternalReferenceDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOExternalReferenceDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOEntryListDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDOExternalReferenceDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        if (m_list.GetSafeHwnd() != nullptr) {
            CVARDOEntryListLayout::Place(*this, m_listPlace, m_list, kExternalButtonColumn);
            const bool describing = m_nMode == kDescribing;
            for (int column = 0; column < kExternalColumnCount; ++column)
                if (column != kExternalButtonColumn)
                    m_list.SetReadOnlyColumns(column, TRUE);
            if (describing) {
                for (int column :
                     {kExternalNameColumn, kExternalTypeColumn, kExternalUnitColumn, kExternalDescriptionColumn})
                    m_list.SetReadOnlyColumns(column, FALSE);
                m_list.SetEditColumns(kExternalNameColumn, TRUE);
                m_list.SetEditColumns(kExternalDescriptionColumn, TRUE);
                m_list.SetComboColumns(kExternalTypeColumn, TRUE);
                m_list.SetComboColumns(kExternalUnitColumn, TRUE);
            }
            if (!SetUpList("CVARDOExternalReferenceDlg", "Failed to fill list control"))
                return FALSE;
            EnableOk();
        }
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        AddAnchor(IDC_VARDO_EXTERNAL_REFERENCE_LIST, AnchorTopLeft, AnchorBottomRight);
        LimitToDesktop(false);
        if (m_nMode == kReferencing)
            SetWindowText(vardo::LoadText(IDS_VARDO_REFERENCE_EXTERNAL_IDS));
        EnableSaveRestore("VARDOExternalReferenceDlg");
        return TRUE;
    });
}

namespace {

std::vector<CVARDOEntryListLayout::Column> ExternalColumns(int mode) {
    // "Nr.", "ID", "Name", "Typ", "Einheit", "Eigenschaften" or "Datenpunkte", "Beschreibung".
    return {{IDS_VARDO_NUMBER, 2},
            {IDS_VARDO_COLUMN_ID, 3},
            {IDS_VARDO_COLUMN_NAME, 7},
            {IDS_VARDO_TYPE, 5},
            {IDS_VARDO_COLUMN_UNIT, 3},
            {static_cast<UINT>(mode == CVARDOExternalReferenceDlg::kDescribing ? IDS_VARDO_PROPERTIES
                                                                               : IDS_VARDO_DATA_POINTS),
             4},
            {IDS_VARDO_COLUMN_DESCRIPTION, 14}};
}

// The list loses no width to a margin while its columns are inserted, one when they are sized.
CVARDOEntryListDlg::ListColumns ExternalTable(const std::vector<CVARDOEntryListLayout::Column>& columns) {
    return {columns.data(), kExternalColumnCount, kExternalShares, 0, 1};
}

} // namespace

bool CVARDOExternalReferenceDlg::InitListCtrl() {
    const auto columns = ExternalColumns(m_nMode);
    return InsertListColumns("CVARDOExternalReferenceDlg::InitListCtrl", ExternalTable(columns));
}

bool CVARDOExternalReferenceDlg::ResizeListCtrl() {
    const auto columns = ExternalColumns(m_nMode);
    return ResizeListColumns("CVARDOExternalReferenceDlg::ResizeListCtrl", ExternalTable(columns));
}

bool CVARDOExternalReferenceDlg::FillListCtrl() {
    return vardo::Guarded("CVARDOExternalReferenceDlg::FillListCtrl", false, [&] {
        CWaitCursor wait;
        m_list.DeleteAllInstances();
        m_list.DeleteAllItems();
        if (m_pEntry == nullptr) {
            vardo::LogFailure("CVARDOExternalReferenceDlg::FillListCtrl - Invalid entry");
            return false;
        }
        for (int index = 0; index < m_pEntry->GetExternalReferenceCount(); ++index)
            if (!AddEntry(m_pEntry->GetExternalReferenceAt(index))) {
                vardo::LogFailure("CVARDOExternalReferenceDlg::FillListCtrl - Failed to add entry");
                return false;
            }
        m_list.Invalidate();
        return true;
    });
}

bool CVARDOExternalReferenceDlg::AddEntry(const CVARDOReference* reference) {
    if (reference == nullptr) {
        vardo::LogFailure("CVARDOExternalReferenceDlg::AddEntry - Invalid reference to add");
        return false;
    }
    const int row = m_list.GetItemCount();
    m_list.AddItem(row, vardo::DecimalText(row + 1), "COMMAND", reference->GetId());
    m_list.SetItemText(row, kExternalIdColumn, m_nMode == kDescribing ? reference->GetTableId() : reference->GetToId());
    m_list.SetItemText(row, kExternalNameColumn, reference->GetName());
    m_list.SetItemText(row, kExternalTypeColumn, m_pApp->GetTypeFromDefinedCommandType(reference->GetType()));
    m_list.SetItemText(row, kExternalUnitColumn, reference->GetUnit());
    m_list.SetItemText(row, kExternalButtonColumn, "...");
    m_list.SetItemText(row, kExternalDescriptionColumn, reference->GetDescription());
    return true;
}

// The choices of an in-place combo over the list: a placeholder ID that stands for one kind of
// data point allows only that type; the unit follows the row's type.
LRESULT CVARDOExternalReferenceDlg::PopulateComboList(WPARAM wParam, LPARAM lParam) {
    return vardo::Guarded("CVARDOExternalReferenceDlg::PopulateComboList", LRESULT(0), [&]() -> LRESULT {
        CWnd* combo = GetFocus();
        if (combo == nullptr) {
            vardo::LogFailure("CVARDOExternalReferenceDlg::PopulateComboList - Failed to get combobox");
            return 0;
        }
        auto* choices = reinterpret_cast<CStringList*>(lParam);
        if (choices == nullptr) {
            vardo::LogFailure("CVARDOExternalReferenceDlg::PopulateComboList - Failed to get combobox list");
            return 0;
        }
        choices->RemoveAll();
        CRect comboRect;
        CRect listRect;
        combo->GetWindowRect(&comboRect);
        m_list.GetWindowRect(&listRect);
        if (!listRect.PtInRect(comboRect.TopLeft()))
            return 0;
        const int row = m_list.GetSelectedItem();
        if (row < 0)
            return 0;
        if (static_cast<int>(wParam) == kExternalTypeColumn)
            AddTypeChoices(row, *choices);
        else if (static_cast<int>(wParam) == kExternalUnitColumn)
            AddUnitChoices(row, *choices);
        return 0;
    });
}

void CVARDOExternalReferenceDlg::AddTypeChoices(int row, CStringList& choices) {
    const int id = std::atoi(m_list.GetItemText(row, kExternalIdColumn));
    for (const ExternalIdRange& range : kExternalIdRanges)
        if (id >= range.first && id <= range.last) {
            choices.AddTail(m_pApp->GetTypeFromDefinedCommandType(range.typeName));
            return;
        }
    for (int index = 0; index < m_arrTypeNames.GetSize(); ++index)
        choices.AddTail(m_arrTypeNames[index]);
}

void CVARDOExternalReferenceDlg::AddUnitChoices(int row, CStringList& choices) {
    const CString type = m_pApp->GetDefinedCommandTypeFromType(m_list.GetItemText(row, kExternalTypeColumn));
    if (type == "DEF_RELAY" || type == "DEF_DATETIME_VARIABLE") {
        choices.AddTail("I/O");
        return;
    }
    if (type == "DEF_NETWORK_VARIABLE") {
        if (m_pDoc != nullptr)
            for (const CString& unit : m_pDoc->GetAllUnits())
                choices.AddTail(unit);
        return;
    }
    CStringArray units;
    if (m_pView != nullptr && m_pView->GetUnitsForCommandType(type, units))
        for (int index = 0; index < units.GetSize(); ++index)
            choices.AddTail(units[index]);
}

LRESULT CVARDOExternalReferenceDlg::OnEndLabelEdit(WPARAM wParam, LPARAM lParam) {
    return vardo::Guarded("CVARDOExternalReferenceDlg::OnEndLabelEdit", LRESULT(0), [&]() -> LRESULT {
        const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam);
        if (static_cast<UINT>(wParam) != IDC_VARDO_EXTERNAL_REFERENCE_LIST || info == nullptr)
            return 0;
        const LVITEM& item = info->item;
        const CString typed = item.pszText != nullptr ? CString(item.pszText) : CString();
        CString trimmed = typed;
        trimmed.Trim();
        switch (item.iSubItem) {
        case kExternalNameColumn:
            SetNameForItem(item.iItem, trimmed);
            break;
        case kExternalTypeColumn:
            SetCommandTypeForItem(item.iItem, typed);
            break;
        case kExternalUnitColumn:
            SetUnitForItem(item.iItem, trimmed);
            break;
        case kExternalDescriptionColumn:
            SetDescriptionForItem(item.iItem, trimmed);
            break;
        default:
            break;
        }
        return 0;
    });
}

bool CVARDOExternalReferenceDlg::StoreForItem(const char* method, int row, void (CVARDOReference::*store)(CString),
                                              const CString& value) {
    const CString where = vardo::Where("CVARDOExternalReferenceDlg", method) + " - ";
    const CString id = m_list.GetItemID(row);
    if (id.IsEmpty()) {
        vardo::LogFailure(where + "Empty item ID");
        return false;
    }
    CVARDOReference* reference = m_pEntry->GetReferenceWithId(id);
    if (reference == nullptr) {
        vardo::LogFailure(where + "Failed to get from entry reference with ID: " + id);
        return false;
    }
    (reference->*store)(value);
    EnableOk();
    m_list.Invalidate();
    return true;
}

bool CVARDOExternalReferenceDlg::SetNameForItem(int row, const CString& text) {
    return StoreForItem("SetNameForItem", row, &CVARDOReference::SetName, text);
}

bool CVARDOExternalReferenceDlg::SetCommandTypeForItem(int row, const CString& text) {
    return StoreForItem("SetCommandTypeForItem", row, &CVARDOReference::SetType,
                        m_pApp->GetDefinedCommandTypeFromType(text));
}

bool CVARDOExternalReferenceDlg::SetUnitForItem(int row, const CString& text) {
    return StoreForItem("SetUnitForItem", row, &CVARDOReference::SetUnit, text);
}

bool CVARDOExternalReferenceDlg::SetDescriptionForItem(int row, const CString& text) {
    return StoreForItem("SetDescriptionForItem", row, &CVARDOReference::SetDescription, text);
}

bool CVARDOExternalReferenceDlg::IsAllDescribed() const {
    return m_pEntry != nullptr && m_pEntry->IsAllExternalReferenceDescribed(m_nMode);
}

void CVARDOExternalReferenceDlg::EnableOk() {
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(IsAllDescribed() ? TRUE : FALSE);
}

void CVARDOExternalReferenceDlg::OnItemRead(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded("CVARDOExternalReferenceDlg::OnItemRead", [&] {
        const auto* click = reinterpret_cast<const NMASSISTANTCTRL*>(pNotifyStruct);
        if (click->row == -1 || click->column != kExternalButtonColumn)
            return;
        if (!GetEntryPropertyAt(click->row))
            vardo::LogFailure("CVARDOExternalReferenceDlg::OnItemRead - Failed to get for selected entry property");
    });
}

bool CVARDOExternalReferenceDlg::GetEntryPropertyAt(int row) {
    return vardo::Guarded("CVARDOExternalReferenceDlg::GetEntryPropertyAt", false, [&] {
        if (row == -1)
            return true;
        const CString id = m_list.GetItemID(row);
        if (id.IsEmpty()) {
            vardo::LogFailure("CVARDOExternalReferenceDlg::GetEntryPropertyAt - Empty reference ID");
            return false;
        }
        CVARDOReference* reference = m_pEntry->GetReferenceWithId(id);
        if (reference == nullptr) {
            vardo::LogFailure("CVARDOExternalReferenceDlg::GetEntryPropertyAt - Failed to get reference with ID: " +
                              id);
            return false;
        }
        const CString shownId = m_list.GetItemText(row, kExternalIdColumn);
        if (m_nMode == kReferencing)
            ChooseDataPoint(row, *reference, shownId);
        else if (!shownId.IsEmpty())
            ShowDataPointProperties(shownId);
        return true;
    });
}

// The chooser maps the placeholder to a data point of the device; every use of the placeholder
// in the instruction then names that data point.
void CVARDOExternalReferenceDlg::ChooseDataPoint(int row, CVARDOReference& reference, const CString& shownId) {
    CVARDOChoiceChannelDlg chooser(this);
    chooser.m_strType = reference.GetType();
    if (!shownId.IsEmpty()) {
        chooser.m_strID = shownId;
        const CVARDOWorkTableEntry* current = m_pPrograms->getEntryWithTableId(shownId);
        chooser.m_strName = current != nullptr ? current->GetName() : CString();
    }
    if (chooser.DoModal() != IDOK)
        return;
    if (!chooser.m_strID.IsEmpty()) {
        m_list.SetItemText(row, kExternalIdColumn, chooser.m_strID);
        m_list.SetItemText(row, kExternalNameColumn, chooser.m_strName);
        reference.SetToId(chooser.m_strID);
        reference.SetName(chooser.m_strName);
        m_pEntry->SubstituteAllInstructionReferences({{reference.GetTableId(), reference.GetToId()}});
    }
    EnableOk();
}

void CVARDOExternalReferenceDlg::ShowDataPointProperties(const CString& tableId) {
    CVARDOWorkTableEntry* shown = m_pPrograms->getEntryWithTableId(tableId);
    if (shown == nullptr || m_pView == nullptr)
        return;
    m_pView->OpenEntrySheet(std::unique_ptr<CVARDOWorkTableEntry>(m_pView->GetEntryClone(shown)), nullptr, true, {});
}

void CVARDOExternalReferenceDlg::OnDestroy() {
    vardo::Guarded("CVARDOExternalReferenceDlg::OnDestroy", [&] {
        m_list.DeleteAllInstances();
        m_list.DeleteAllItems();
        m_arrTypeNames.RemoveAll();
        m_arrDefTypeNames.RemoveAll();
    });
    CVARDOEntryListDlg::OnDestroy();
}
