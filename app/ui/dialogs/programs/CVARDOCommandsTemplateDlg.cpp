#include "app/ui/dialogs/programs/CVARDOCommandsTemplateDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/NumberText.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOReference.h"
#include "app/programs/CVARDOTemplate.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOEntryListLayout.h"
#include "app/ui/dialogs/instructions/CVARDOExternalReferenceDlg.h"

#include <memory>

namespace {

constexpr CVARDOEntryListLayout::Column kTemplateListColumns[] = {
    {IDS_VARDO_NUMBER, 2},  {IDS_VARDO_COLUMN_ID, 3},   {IDS_VARDO_COLUMN_NAME, 7}, {IDS_VARDO_TYPE, 4},
    {IDS_VARDO_ADDRESS, 2}, {IDS_VARDO_COLUMN_UNIT, 2}, {IDS_VARDO_PROPERTIES, 4},  {IDS_VARDO_COLUMN_EXTERNAL_IDS, 3}};
// The list's columns in the order of the table above.
enum TemplateColumn {
    kTemplateNumberColumn,
    kTemplateIdColumn,
    kTemplateNameColumn,
    kTemplateTypeColumn,
    kTemplateAddressColumn,
    kTemplateUnitColumn,
    kTemplatePropertiesColumn,
    kTemplateExternalColumn,
    kTemplateColumnCount
};
// Of 27 shares; the width loses nothing when they are inserted and one pixel when sized again.
constexpr CVARDOEntryListDlg::ListColumns kTemplateListLayout = {kTemplateListColumns, kTemplateColumnCount, 27, 0, 1};

// The readings of the device's own inputs: their address is what an import must complete.
constexpr const char* kTemplateInputTypes[] = {"DEF_READ_TEMP", "DEF_READ_AD", "DEF_READ_COUNTER", "DEF_READ_STATE",
                                               "DEF_STATEINTEGRATOR"};

const char* CompletenessMark(bool complete) {
    return complete ? "OK" : "...";
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOCommandsTemplateDlg, CVARDOEntryListDlg)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_EN_CHANGE(IDC_VARDO_COMMANDS_TEMPLATE_NAME, OnChangeEditName)
ON_NOTIFY(ACN_BUTTONCLICKED, IDC_VARDO_COMMANDS_TEMPLATE_LIST, OnItemRead)
END_MESSAGE_MAP()

CVARDOCommandsTemplateDlg::CVARDOCommandsTemplateDlg(IVARDOProgramView* view, CVARDOTemplate* commandsTemplate,
                                                     int exportMode)
    : CVARDOEntryListDlg(IDD, nullptr), m_pOwnerView(view), m_pTemplate(commandsTemplate), m_nExportMode(exportMode) {
    m_pView = view;
}

void CVARDOCommandsTemplateDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOEntryListDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_COMMANDS_TEMPLATE_PLACE, m_listPlace);
    DDX_Control(pDX, IDC_VARDO_COMMANDS_TEMPLATE_HINT, m_hint);
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Control(pDX, IDCANCEL, m_cancelButton);
    DDX_Control(pDX, IDC_VARDO_COMMANDS_TEMPLATE_NAME, m_nameEdit);
}

int CVARDOCommandsTemplateDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOCommandsTemplateDlg::OnCreate", -1, [&]() -> int {
        if (CVARDOEntryListDlg::OnCreate(lpCreateStruct) == -1)
            return -1;
        m_list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 0, 0), this, IDC_VARDO_COMMANDS_TEMPLATE_LIST);
        m_list.GetImageList().Create(IDB_VARDO_HEADER_CHECKS, 16, 4, RGB(255, 0, 255));
        return 0;
    });
}

BOOL CVARDOCommandsTemplateDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOCommandsTemplateDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOEntryListDlg::OnInitDialog();
        // The window belongs to the view that made it, whichever view the application names.
        m_pView = m_pOwnerView;
        if (m_list.GetSafeHwnd() != nullptr) {
            CVARDOEntryListLayout::Place(*this, m_listPlace, m_list, kTemplatePropertiesColumn);
            m_list.SetButtonColumns(kTemplateExternalColumn, TRUE);
            for (int column = 0; column < kTemplatePropertiesColumn; ++column)
                m_list.SetReadOnlyColumns(column, TRUE);
            if (!SetUpList("CVARDOCommandsTemplateDlg", "Failed to fill list control with template"))
                return FALSE;
        }
        AddAnchor(IDC_VARDO_COMMANDS_TEMPLATE_NAME_LABEL, AnchorTopLeft);
        AddAnchor(IDC_VARDO_COMMANDS_TEMPLATE_NAME, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_COMMANDS_TEMPLATE_LIST, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(IDC_VARDO_COMMANDS_TEMPLATE_PICTURE, AnchorBottomLeft);
        AddAnchor(IDC_VARDO_COMMANDS_TEMPLATE_HINT, AnchorBottomLeft, AnchorBottomRight);
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        LimitToDesktop(false);
        if (!m_strCaption.IsEmpty())
            SetWindowText(m_strCaption);
        const bool exporting = m_nExportMode == kExport;
        m_nameEdit.EnableWindow(exporting ? TRUE : FALSE);
        m_nameEdit.SetWindowText(m_strName);
        m_okButton.EnableWindow(CheckExternalID() ? TRUE : FALSE);
        m_hint.SetWindowText(
            vardo::LoadText(exporting ? IDS_VARDO_TEMPLATE_EXPORT_HINT : IDS_VARDO_TEMPLATE_IMPORT_HINT));
        EnableSaveRestore("VARDOCommandsTemplateDlg");
        return TRUE;
    });
}

bool CVARDOCommandsTemplateDlg::InitListCtrl() {
    return InsertListColumns("CVARDOCommandsTemplateDlg::InitListCtrl", kTemplateListLayout);
}

// An open cell editor would stay where its column was.
bool CVARDOCommandsTemplateDlg::ResizeListCtrl() {
    const char* where = "CVARDOCommandsTemplateDlg::ResizeListCtrl";
    return ResizeListColumns(where, kTemplateListLayout) && vardo::Guarded(where, false, [&] {
               m_list.DeleteAllInstances();
               return true;
           });
}

bool CVARDOCommandsTemplateDlg::FillListCtrl() {
    return vardo::Guarded("CVARDOCommandsTemplateDlg::FillListCtrl", false, [&] {
        CWaitCursor wait;
        ClearList();
        for (int index = 0; m_pTemplate != nullptr && index < m_pTemplate->GetEntryCount(); ++index) {
            CVARDOWorkTableEntry* entry = m_pTemplate->GetEntryAt(index);
            if (entry != nullptr && !AddEntry(entry)) {
                vardo::LogFailure("CVARDOCommandsTemplateDlg::FillListCtrl - Failed to add entry with name: " +
                                  entry->GetName());
                return false;
            }
        }
        m_list.Invalidate();
        return true;
    });
}

bool CVARDOCommandsTemplateDlg::IsImportedInput(const CVARDOWorkTableEntry& entry) const {
    if (m_nExportMode != kImport)
        return false;
    for (const char* type : kTemplateInputTypes)
        if (entry.GetTypeName().CompareNoCase(type) == 0)
            return true;
    return false;
}

bool CVARDOCommandsTemplateDlg::AddEntry(CVARDOWorkTableEntry* entry) {
    if (entry == nullptr) {
        vardo::LogFailure("CVARDOCommandsTemplateDlg::AddEntry - Invalid entry to add");
        return false;
    }
    const int row = m_list.GetItemCount();
    const CString uniqueId = entry->GetUniqueId();
    IVARDOApplication* app = IVARDOApplication::Running();
    const CString number = vardo::DecimalText(row + 1);
    m_list.AddItem(row, number, "COMMAND", uniqueId);
    m_list.SetItemText(row, kTemplateIdColumn, entry->GetId());
    m_list.SetItemText(row, kTemplateNameColumn, entry->GetName());
    m_list.SetItemText(row, kTemplateTypeColumn,
                       app != nullptr ? app->GetTypeFromDefinedCommandType(entry->GetTypeName())
                                      : entry->GetTypeName());
    m_list.SetItemText(row, kTemplateAddressColumn, IsImportedInput(*entry) ? CString() : entry->GetAddress());
    m_list.SetItemText(row, kTemplateUnitColumn, entry->GetUnit());
    m_list.SetItemText(row, kTemplateExternalColumn, CompletenessMark(CheckExternalIDForEntryWithId(uniqueId)));
    m_list.SetItemText(row, kTemplatePropertiesColumn, "...");
    return true;
}

bool CVARDOCommandsTemplateDlg::CheckExternalIDForEntryWithId(const CString& uniqueId) {
    const CVARDOWorkTableEntry* entry = m_pTemplate != nullptr ? m_pTemplate->GetEntryWithId(uniqueId) : nullptr;
    if (entry == nullptr) {
        vardo::LogFailure("CVARDOCommandsTemplateDlg::CheckExternalIDForEntryWithId - Failed to get entry with ID: " +
                          uniqueId);
        return false;
    }
    return entry->IsAllExternalReferenceDescribed(m_nExportMode);
}

bool CVARDOCommandsTemplateDlg::CheckExternalID() {
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        const CString uniqueId = m_list.GetItemID(row);
        if (uniqueId.IsEmpty()) {
            vardo::LogFailure("CVARDOCommandsTemplateDlg::CheckExternalID - Empty item ID");
            return false;
        }
        const CVARDOWorkTableEntry* entry = m_pTemplate->GetEntryWithId(uniqueId);
        if (entry == nullptr) {
            vardo::LogFailure("CVARDOCommandsTemplateDlg::CheckExternalID - Failed to get entry with ID: " + uniqueId);
            return false;
        }
        if (!entry->IsAllExternalReferenceDescribed(m_nExportMode))
            return false;
    }
    return true;
}

void CVARDOCommandsTemplateDlg::ShowCompleteness(int row, const CString& uniqueId) {
    m_list.SetItemText(row, kTemplateExternalColumn, CompletenessMark(CheckExternalIDForEntryWithId(uniqueId)));
    m_okButton.EnableWindow(CheckExternalID() ? TRUE : FALSE);
}

void CVARDOCommandsTemplateDlg::OnChangeEditName() {
    vardo::Guarded("CVARDOCommandsTemplateDlg::OnChangeEditName", [&] {
        m_nameEdit.GetWindowText(m_strName);
        if (m_pTemplate != nullptr)
            m_pTemplate->SetName(m_strName);
    });
}

void CVARDOCommandsTemplateDlg::OnItemRead(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded("CVARDOCommandsTemplateDlg::OnItemRead", [&] {
        const auto* click = reinterpret_cast<const NMASSISTANTCTRL*>(pNotifyStruct);
        if (click->row == -1)
            return;
        if (click->column == kTemplateExternalColumn && !GetEntryExternalIdAt(click->row))
            vardo::LogFailure("CVARDOCommandsTemplateDlg::OnItemRead - Failed to get for selected entry external ID's");
        else if (click->column == kTemplatePropertiesColumn && !GetEntryPropertyAt(click->row))
            vardo::LogFailure("CVARDOCommandsTemplateDlg::OnItemRead - Failed to get for selected entry property");
    });
}

// An imported input opens editable: its address is the data point it reads, taken back into
// the template with its name and unit when the sheet is accepted. Everything else only shows.
bool CVARDOCommandsTemplateDlg::GetEntryPropertyAt(int row) {
    return vardo::Guarded("CVARDOCommandsTemplateDlg::GetEntryPropertyAt", false, [&] {
        const CString uniqueId = row != -1 ? m_list.GetItemID(row) : CString();
        if (uniqueId.IsEmpty())
            return true;
        CVARDOWorkTableEntry* entry = m_pTemplate->GetEntryWithId(uniqueId);
        if (entry == nullptr || m_pView == nullptr)
            return true;
        std::unique_ptr<CVARDOWorkTableEntry> copy(m_pView->GetEntryClone(entry));
        if (!copy)
            return true;
        const bool editable = IsImportedInput(*entry);
        CVARDOReference* first = entry->GetExternalReferenceAt(0);
        if (editable && first != nullptr)
            copy->SetAddress(first->GetToId());
        const IVARDOProgramView::AcceptedEntry accepted =
            m_pView->OpenEntrySheet(std::move(copy), nullptr, editable, {});
        if (accepted.ok && m_nExportMode == kImport && first != nullptr) {
            entry->SetName(accepted.name);
            entry->SetUnit(accepted.unit);
            entry->SetAddress(accepted.address);
            m_list.SetItemText(row, kTemplateNameColumn, entry->GetName());
            m_list.SetItemText(row, kTemplateAddressColumn, entry->GetAddress());
            m_list.SetItemText(row, kTemplateUnitColumn, entry->GetUnit());
            first->SetToId(entry->GetAddress());
        }
        ShowCompleteness(row, uniqueId);
        return true;
    });
}

bool CVARDOCommandsTemplateDlg::GetEntryExternalIdAt(int row) {
    return vardo::Guarded("CVARDOCommandsTemplateDlg::GetEntryExternalIdAt", false, [&] {
        const CString uniqueId = row != -1 ? m_list.GetItemID(row) : CString();
        if (uniqueId.IsEmpty())
            return true;
        CVARDOWorkTableEntry* entry = m_pTemplate->GetEntryWithId(uniqueId);
        if (entry == nullptr) {
            vardo::LogFailure("CVARDOCommandsTemplateDlg::GetEntryExternalIdAt - Failed to get entry with ID: " +
                              uniqueId);
            return false;
        }
        if (IsImportedInput(*entry)) {
            if (!GetEntryPropertyAt(row)) {
                vardo::LogFailure("CVARDOCommandsTemplateDlg::GetEntryExternalIdAt - Failed to get entry property");
                return false;
            }
            ShowCompleteness(row, uniqueId);
            return true;
        }
        if (entry->GetExternalReferenceCount() == 0 || m_pView == nullptr)
            return true;
        std::unique_ptr<CVARDOWorkTableEntry> copy(m_pView->GetEntryClone(entry));
        if (!copy)
            return true;
        CVARDOExternalReferenceDlg references(this, copy.get(), m_nExportMode);
        if (references.DoModal() == IDOK) {
            // The template deletes the entry it replaces and owns the edited copy from now on.
            CVARDOWorkTableEntry* edited = copy.get();
            m_pTemplate->RemoveEntryWithId(uniqueId);
            if (m_pTemplate->AddEntry(edited))
                copy.release();
            m_list.SetNewItemID(row, edited->GetUniqueId());
            m_list.SetItemText(row, kTemplateAddressColumn, edited->GetAddress());
            ShowCompleteness(row, edited->GetUniqueId());
            return true;
        }
        m_okButton.EnableWindow(CheckExternalID() ? TRUE : FALSE);
        return true;
    });
}

bool CVARDOCommandsTemplateDlg::ExportNamedTemplate() {
    m_nameEdit.GetWindowText(m_strName);
    if (m_strName.IsEmpty()) {
        IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_TEMPLATE_EMPTY_NAME), this);
        return false;
    }
    BOOL cancelled = FALSE;
    if (m_pOwnerView->ExportTemplate(m_pTemplate, &cancelled))
        return cancelled == FALSE;
    vardo::LogFailure("CVARDOCommandsTemplateDlg::OnOK - Failed to export template");
    IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_TEMPLATE_NOT_EXPORTED));
    return false;
}

bool CVARDOCommandsTemplateDlg::InsertIntoCurrentProgram() {
    CVARDOWorkTable* program = nullptr;
    // The view tells the user when the template does not fit into the current program.
    if (!m_pOwnerView->IsPossibleToAddTemplateToCurrentProgram(m_pTemplate, program) || program == nullptr)
        return false;
    if (m_pOwnerView->AddTemplateToCurrentProgram(m_pTemplate))
        return true;
    vardo::LogFailure("CVARDOCommandsTemplateDlg::OnOK - Failed to add template to current program");
    IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_TEMPLATE_NOT_INSERTED));
    return false;
}

void CVARDOCommandsTemplateDlg::OnOK() {
    bool done = true;
    vardo::Guarded("CVARDOCommandsTemplateDlg::OnOK", [&] {
        if (m_pOwnerView == nullptr || m_pTemplate == nullptr)
            return;
        done = m_nExportMode == kExport ? ExportNamedTemplate() : InsertIntoCurrentProgram();
    });
    // A written template has taken its window with it.
    if (done)
        Close();
}

void CVARDOCommandsTemplateDlg::OnCancel() {
    Close();
}

// A modeless window ends by going: the view sees it closed and makes the next one anew.
void CVARDOCommandsTemplateDlg::Close() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CVARDOCommandsTemplateDlg::OnDestroy() {
    vardo::Guarded("CVARDOCommandsTemplateDlg::OnDestroy", [&] { ClearList(); });
    CVARDOEntryListDlg::OnDestroy();
}
