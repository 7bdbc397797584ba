#include "app/ui/dialogs/programs/CVARDOCommandReferencesDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOEntryListLayout.h"

namespace {

constexpr CVARDOEntryListLayout::Column kReferenceColumns[] = {
    {IDS_VARDO_NUMBER, 3}, {IDS_VARDO_COLUMN_ID, 3}, {IDS_VARDO_COLUMN_NAME, 8}, {IDS_VARDO_PROPERTIES, 3},
    {IDS_VARDO_TYPE, 5},   {IDS_VARDO_ADDRESS, 4},   {IDS_VARDO_COLUMN_UNIT, 4}};
// Of 30 shares; the width loses 3 pixels whenever they are sized.
constexpr CVARDOEntryListDlg::ListColumns kReferenceListColumns = {kReferenceColumns, 7, 30, 3, 3};
constexpr int kReferencePropertiesColumn = 3;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOCommandReferencesDlg, CVARDOEntryListDlg)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_NOTIFY(ACN_BUTTONCLICKED, IDC_VARDO_REFERENCES_LIST, OnItemRead)
END_MESSAGE_MAP()

CVARDOCommandReferencesDlg::CVARDOCommandReferencesDlg(CWnd* pParent) : CVARDOEntryListDlg(IDD, pParent) {}

void CVARDOCommandReferencesDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOEntryListDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_REFERENCES_PLACE, m_listPlace);
}

int CVARDOCommandReferencesDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return CreateBorderedList("CVARDOCommandReferencesDlg", lpCreateStruct, IDC_VARDO_REFERENCES_LIST);
}

bool CVARDOCommandReferencesDlg::Initialize() {
    m_pPrograms = m_pView != nullptr ? m_pView->GetWorkTableCollection() : nullptr;
    if (m_pPrograms == nullptr) {
        vardo::LogFailure("CVARDOCommandReferencesDlg::Initialize - Invalid program collection");
        return false;
    }
    return true;
}

BOOL CVARDOCommandReferencesDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOCommandReferencesDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOEntryListDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDOCommandReferencesDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        if (m_list.GetSafeHwnd() != nullptr) {
            CVARDOEntryListLayout::Place(*this, m_listPlace, m_list, kReferencePropertiesColumn);
            if (!SetUpList("CVARDOCommandReferencesDlg", "Failed to fill list control"))
                return FALSE;
        }
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDC_VARDO_REFERENCES_LIST, AnchorTopLeft, AnchorBottomRight);
        LimitToDesktop(false);
        EnableSaveRestore("VARDOCommandReferencesDlg");
        return TRUE;
    });
}

bool CVARDOCommandReferencesDlg::InitListCtrl() {
    return InsertListColumns("CVARDOCommandReferencesDlg::InitListCtrl", kReferenceListColumns);
}

bool CVARDOCommandReferencesDlg::ResizeListCtrl() {
    return ResizeListColumns("CVARDOCommandReferencesDlg::ResizeListCtrl", kReferenceListColumns);
}

// The rows follow the map's own order; an entry that is no longer in the programs is left out,
// and the numbers stay contiguous.
bool CVARDOCommandReferencesDlg::FillListCtrl() {
    return vardo::Guarded("CVARDOCommandReferencesDlg::FillListCtrl", false, [&] {
        CWaitCursor wait;
        ClearList();
        int row = 0;
        for (const CVARDOWorkTableEntry* entry : ReferencedEntries(m_mapReferencedCommands, *m_pPrograms))
            AddEntryRow(row++, *entry, entry->GetAddress());
        m_list.Invalidate();
        return true;
    });
}

void CVARDOCommandReferencesDlg::OnItemRead(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded("CVARDOCommandReferencesDlg::OnItemRead", [&] {
        const auto* click = reinterpret_cast<const NMASSISTANTCTRL*>(pNotifyStruct);
        if (click->row == -1 || click->column != kReferencePropertiesColumn)
            return;
        if (!IVARDOProgramView::ShowEntrySheet(m_pView, "CVARDOCommandReferencesDlg", m_list.GetItemID(click->row),
                                               m_pPrograms))
            vardo::LogFailure("CVARDOCommandReferencesDlg::OnItemRead - Failed to get selected entry property");
    });
}

void CVARDOCommandReferencesDlg::OnDestroy() {
    vardo::Guarded("CVARDOCommandReferencesDlg::OnDestroy", [&] {
        ClearList();
        m_mapReferencedCommands.RemoveAll();
    });
    CVARDOEntryListDlg::OnDestroy();
}
