#include "app/ui/assistant/CVARDOAssistantCompleteDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOAssistantSteps.h"
#include "app/ui/dialogs/programs/CVARDOProgramsPropertyDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"

#include <memory>

namespace {

constexpr const char* kSummaryPlacement = "VARDOAssistantCompleteDlg";
constexpr int kSummaryStepColumn = 0;
constexpr int kSummaryNameColumn = 1;
constexpr int kSummaryStateColumn = 2;
// The columns' shares of the list's width, in twentieths.
constexpr int kSummaryColumnWeights[] = {5, 10, 5};
constexpr int kSummaryWeightTotal = 20;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOAssistantCompleteDlg, CVARDOResizableDlg)
ON_WM_SIZE()
ON_WM_CREATE()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_APPLY, OnButtonFill)
ON_BN_CLICKED(IDC_VARDO_COMPLETE_PROGRAMS, OnButtonPrograms)
ON_NOTIFY(ACN_BUTTONCLICKED, IDC_VARDO_COMPLETE_LIST, OnItemRead)
END_MESSAGE_MAP()

CVARDOAssistantCompleteDlg::CVARDOAssistantCompleteDlg()
    : CVARDOResizableDlg(IDD_VARDO_ASSISTANT_COMPLETE_DLG, nullptr) {}

void CVARDOAssistantCompleteDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_COMPLETE_LIST_PLACE, m_listPlace);
    DDX_Control(pDX, IDC_VARDO_COMPLETE_WORKSPACE, m_workspace);
    DDX_Control(pDX, IDC_VARDO_COMPLETE_PROJECT, m_project);
    DDX_Control(pDX, IDC_VARDO_COMPLETE_BUILDING, m_building);
    DDX_Control(pDX, IDC_VARDO_COMPLETE_DEVICE, m_device);
    DDX_Control(pDX, IDC_VARDO_COMPLETE_PROGRAM_COUNT, m_programCount);
    DDX_Control(pDX, IDC_VARDO_COMPLETE_ENTRY_COUNT, m_entryCount);
    DDX_Control(pDX, IDC_VARDO_ASSISTANT_APPLY, m_apply);
    DDX_Control(pDX, IDC_VARDO_COMPLETE_PROGRAMS, m_programs);
}

int CVARDOAssistantCompleteDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOAssistantCompleteDlg::OnCreate", -1, [&]() -> int {
        if (CVARDOResizableDlg::OnCreate(lpCreateStruct) == -1)
            return -1;
        m_listCtrl.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 0, 0), this, IDC_VARDO_COMPLETE_LIST);
        return 0;
    });
}

BOOL CVARDOAssistantCompleteDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOAssistantCompleteDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOResizableDlg::OnInitDialog();
        if (!vardo::CheckedStep(Initialize(), "CVARDOAssistantCompleteDlg::OnInitDialog",
                                "Failed to initialise dialog"))
            return FALSE;
        if (m_listCtrl.GetSafeHwnd() != nullptr)
            PlaceList();
        if (!vardo::CheckedStep(InitListCtrl(), "CVARDOAssistantCompleteDlg::OnInitDialog",
                                "Failed to initialise list control"))
            return FALSE;
        if (!vardo::CheckedStep(FillListCtrl(), "CVARDOAssistantCompleteDlg::OnInitDialog",
                                "Failed to fill list control with entries"))
            return FALSE;
        AddAnchors();
        m_workspace.SetWindowText(m_strWorkSpacePath);
        m_project.SetWindowText(m_strProjectName);
        m_building.SetWindowText(m_strBuildingName);
        m_device.SetWindowText(m_strDeviceName);
        m_programCount.SetWindowText(m_strProgramCount);
        m_entryCount.SetWindowText(m_strEntryCount);
        EnableSaveRestore(kSummaryPlacement, FALSE);
        return TRUE;
    });
}

BOOL CVARDOAssistantCompleteDlg::Initialize() {
    return vardo::Guarded("CVARDOAssistantCompleteDlg::Initialize", FALSE, [&]() -> BOOL {
        if (m_pAssistantDlg == nullptr) {
            vardo::LogFailure("CVARDOAssistantCompleteDlg::Initialize - Invalid assistant dialog");
            return FALSE;
        }
        m_apply.EnableWindow(FALSE);
        return TRUE;
    });
}

void CVARDOAssistantCompleteDlg::PlaceList() {
    CRect place;
    m_listPlace.GetWindowRect(&place);
    ScreenToClient(&place);
    m_listCtrl.MoveWindow(&place);
    m_listPlace.ShowWindow(SW_HIDE);
    m_listCtrl.SetButtonColumns(kSummaryStepColumn, TRUE);
    m_listCtrl.SetReadOnlyColumns(kSummaryNameColumn, TRUE);
    m_listCtrl.SetReadOnlyColumns(kSummaryStateColumn, TRUE);
    m_listCtrl.SetExtendedStyle(m_listCtrl.GetExtendedStyle() | LVS_EX_GRIDLINES);
    m_listCtrl.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    m_listCtrl.SetNotifyDialog(this);
    m_listCtrl.SetFont(GetFont());
}

BOOL CVARDOAssistantCompleteDlg::InitListCtrl() {
    return vardo::Guarded("CVARDOAssistantCompleteDlg::InitListCtrl", FALSE, [&]() -> BOOL {
        CRect list;
        m_listCtrl.GetWindowRect(&list);
        const int width = list.Width();
        const int step = width * kSummaryColumnWeights[0] / kSummaryWeightTotal;
        const int name = width * kSummaryColumnWeights[1] / kSummaryWeightTotal;
        m_listCtrl.InsertColumn(kSummaryStepColumn, vardo::LoadText(IDS_VARDO_ASSISTANT_STEP), LVCFMT_CENTER, step);
        m_listCtrl.InsertColumn(kSummaryNameColumn, vardo::LoadText(IDS_VARDO_COLUMN_NAME), LVCFMT_CENTER, name);
        m_listCtrl.InsertColumn(kSummaryStateColumn, vardo::LoadText(IDS_VARDO_STATUS), LVCFMT_CENTER,
                                width - step - name - 2);
        return TRUE;
    });
}

BOOL CVARDOAssistantCompleteDlg::FillListCtrl() {
    return vardo::Guarded("CVARDOAssistantCompleteDlg::FillListCtrl", FALSE, [&]() -> BOOL {
        m_listCtrl.DeleteAllItems();
        const int rows = CVARDOAssistantSteps::StepCount(m_pAssistantDlg->m_bDetailed);
        bool changed = false;
        for (int row = 0; row < rows; ++row) {
            m_listCtrl.AddItem(row, vardo::DecimalText(row + 1), "PAGE", vardo::DecimalText(row));
            m_listCtrl.SetItemText(row, kSummaryNameColumn, m_pAssistantDlg->GetPageName(row));
            const bool rowChanged = m_pAssistantDlg->GetChangedStatusAt(row) != 0;
            m_listCtrl.SetItemText(row, kSummaryStateColumn,
                                   vardo::LoadText(rowChanged ? IDS_VARDO_CHANGED : IDS_VARDO_OK));
            changed = changed || rowChanged;
        }
        m_apply.EnableWindow(changed);
        m_listCtrl.Invalidate();
        return TRUE;
    });
}

void CVARDOAssistantCompleteDlg::AddAnchors() {
    AddAnchor(IDOK, AnchorBottomRight);
    AddAnchor(IDCANCEL, AnchorBottomRight);
    AddAnchor(IDC_VARDO_COMPLETE_LIST, AnchorTopLeft, AnchorBottomRight);
    AddAnchor(IDC_VARDO_ASSISTANT_APPLY, AnchorBottomLeft);
    CRect window;
    GetWindowRect(&window);
    CRect desktop;
    CWnd::GetDesktopWindow()->GetClientRect(&desktop);
    SetMaxTrackSize(CSize(window.Width(), desktop.Height()));
}

void CVARDOAssistantCompleteDlg::OnItemRead(NMHDR* pNotifyStruct, LRESULT* pResult) {
    vardo::Guarded("CVARDOAssistantCompleteDlg::OnItemRead", [&] {
        *pResult = 0;
        const auto* click = reinterpret_cast<const NMASSISTANTCTRL*>(pNotifyStruct);
        if (click->row < 0 || click->row >= m_listCtrl.GetItemCount() || click->column != kSummaryStepColumn)
            return;
        if (!ItemRead(click->row))
            vardo::LogFailure("CVARDOAssistantCompleteDlg::OnItemRead - Failed to read item");
        UpdateFillButton();
    });
}

// A row that is not "OK" applies its page: "OK" when that succeeded, "Fehler" when not.
BOOL CVARDOAssistantCompleteDlg::ItemRead(int row) {
    return vardo::Guarded("CVARDOAssistantCompleteDlg::ItemRead", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        const CString ok = vardo::LoadText(IDS_VARDO_OK);
        if (m_listCtrl.GetItemText(row, kSummaryStateColumn).CompareNoCase(ok) == 0)
            return TRUE;
        const bool applied = m_pAssistantDlg->ApplyPageAt(row) != 0;
        m_listCtrl.SetItemText(row, kSummaryStateColumn, applied ? ok : vardo::LoadText(IDS_VARDO_ERROR));
        return TRUE;
    });
}

void CVARDOAssistantCompleteDlg::UpdateFillButton() {
    const CString ok = vardo::LoadText(IDS_VARDO_OK);
    bool pending = false;
    for (int row = 0; row < m_listCtrl.GetItemCount(); ++row)
        pending = pending || m_listCtrl.GetItemText(row, kSummaryStateColumn).CompareNoCase(ok) != 0;
    m_apply.EnableWindow(pending);
}

void CVARDOAssistantCompleteDlg::OnButtonFill() {
    vardo::Guarded("CVARDOAssistantCompleteDlg::OnButtonFill", [&] {
        CWaitCursor wait;
        for (int row = 0; row < m_listCtrl.GetItemCount(); ++row)
            ItemRead(row);
        UpdateFillButton();
    });
}

void CVARDOAssistantCompleteDlg::OnButtonPrograms() {
    static constexpr char kOperation[] = "CVARDOAssistantCompleteDlg::OnButtonPrograms";
    vardo::Guarded(kOperation, [&] {
        CWaitCursor wait;
        std::unique_ptr<CVARDOWorkTableCollection> copy(m_pView != nullptr && m_pProgramCollection != nullptr
                                                            ? m_pView->GetProgramCollectionClone(m_pProgramCollection)
                                                            : nullptr);
        if (copy == nullptr) {
            vardo::LogFailure(CString(kOperation) +
                              " - Failed to create program collection from current program collection");
            return;
        }
        CVARDOProgramsPropertyDlg dialog(this, copy.get());
        if (dialog.DoModal() != IDOK || !TakeOverPrograms(*copy))
            return;
        if (!m_pView->UpdateAllPrograms())
            vardo::LogFailure(CString(kOperation) + " - Failed to update program collection");
    });
}

// The programming page and the workspace's device refer to the device's collection object, so
// it keeps its identity and only its programs are exchanged for the edited ones.
BOOL CVARDOAssistantCompleteDlg::TakeOverPrograms(CVARDOWorkTableCollection& edited) {
    if (!m_pProgramCollection->RemoveAllPrograms()) {
        vardo::LogFailure(
            "CVARDOAssistantCompleteDlg::OnButtonPrograms - Failed to remove all programs from collection");
        return FALSE;
    }
    return m_pProgramCollection->ImportPrograms(edited) ? TRUE : FALSE;
}

void CVARDOAssistantCompleteDlg::OnSize(UINT nType, int cx, int cy) {
    vardo::Guarded("CVARDOAssistantCompleteDlg::OnSize", [&] {
        CVARDOResizableDlg::OnSize(nType, cx, cy);
        if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && m_listCtrl.GetSafeHwnd() != nullptr)
            ResizeListCtrl();
    });
}

BOOL CVARDOAssistantCompleteDlg::ResizeListCtrl() {
    return vardo::Guarded("CVARDOAssistantCompleteDlg::ResizeListCtrl", FALSE, [&]() -> BOOL {
        CRect list;
        m_listCtrl.GetWindowRect(&list);
        const int width = list.Width() - 1;
        for (int column = 0; column < m_listCtrl.GetColumns() && column < 3; ++column) {
            m_listCtrl.SetColumnWidth(column, width * kSummaryColumnWeights[column] / kSummaryWeightTotal);
            m_listCtrl.DeleteAllInstances();
        }
        return TRUE;
    });
}

void CVARDOAssistantCompleteDlg::OnDestroy() {
    vardo::Guarded("CVARDOAssistantCompleteDlg::OnDestroy", [&] { RemoveAllAnchors(); });
    CVARDOResizableDlg::OnDestroy();
}
