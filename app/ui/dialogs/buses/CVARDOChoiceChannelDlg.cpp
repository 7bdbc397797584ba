#include "app/ui/dialogs/buses/CVARDOChoiceChannelDlg.h"

#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/sidefiles/CRSSFeedConfigCollection.h"
#include "app/ui/Resource.h"
#include "com/CComVariant.h"

#include <cstdlib>

namespace {

constexpr int kMaximizedBottom = 100;
const char* const kSelectableKinds[] = {"CHANNEL", "NETWORK_VARIABLE", "GLOBAL_VARIABLE"};

} // namespace

CVARDOChoiceChannelDlg::CVARDOChoiceChannelDlg(CWnd* pParent) : CVARDOResizableDlg(IDD, pParent) {}

void CVARDOChoiceChannelDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOResizableDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_CHOICE_TREE, m_tree);
    DDX_Control(pDX, IDC_VARDO_CHOICE_TYPE, m_comboType);
    DDX_Control(pDX, IDC_VARDO_CHOICE_ALL, m_checkAll);
}

BEGIN_MESSAGE_MAP(CVARDOChoiceChannelDlg, CVARDOResizableDlg)
ON_BN_CLICKED(IDC_VARDO_CHOICE_ALL, OnCheckAll)
ON_CBN_SELCHANGE(IDC_VARDO_CHOICE_TYPE, OnSelchangeComboType)
ON_NOTIFY(NM_CLICK, IDC_VARDO_CHOICE_TREE, OnClickTree)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CVARDOChoiceChannelDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOChoiceChannelDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOResizableDlg::OnInitDialog();
        if (!InitializeChooser()) {
            vardo::LogFailure("CVARDOChoiceChannelDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        AddAnchor(IDC_VARDO_CHOICE_TREE, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(IDC_VARDO_CHOICE_TYPE, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_CHOICE_ALL, AnchorTopLeft);
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        CRect desktop;
        GetDesktopWindow()->GetClientRect(&desktop);
        SetMaxTrackSize(desktop.Size());
        desktop.bottom = kMaximizedBottom;
        SetMaximizedRect(desktop);
        EnableSaveRestore("VARDOChoiceChannelDlg");
        return TRUE;
    });
}

BOOL CVARDOChoiceChannelDlg::InitializeChooser() {
    if (m_pView == nullptr || m_pView->GetWorkTableCollection() == nullptr) {
        vardo::LogFailure("CVARDOChoiceChannelDlg::Initialize - Failed to get program collection");
        return FALSE;
    }
    CVARDOWorkTableCollection* programs = m_pView->GetWorkTableCollection();
    if (!m_pApp->GetAllCommmandTypesAsCStringArray(m_typeNames)) {
        vardo::LogFailure("CVARDOChoiceChannelDlg::Initialize - Failed to get all types");
        return FALSE;
    }
    if (!m_pApp->GetAllDefCommmandTypesAsCStringArray(m_typeKeys)) {
        vardo::LogFailure("CVARDOChoiceChannelDlg::Initialize - Failed to get all defined types");
        return FALSE;
    }
    if (m_tree.m_hWnd != nullptr) {
        m_tree.LoadEntryImages();
        m_tree.m_strPresetId = m_strID;
    }
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    m_comboType.ResetContent();
    m_pConnection = m_pDoc->GetConnection();
    if (IsConnected()) {
        m_pNetworkVariables = m_pDoc->ReadNetworkVariables();
        if (!m_pNetworkVariables) {
            vardo::LogFailure("CVARDOChoiceChannelDlg::Initialize - Failed to get network variables");
            return FALSE;
        }
        NYXAutoRelease<CVARDOTroviBox> device = m_pView->GetConnectedTroviBox();
        m_pGlobalVariables = device.get() != nullptr ? device->GetGlobalVariableCollection() : nullptr;
        m_tree.m_pConnection = m_pConnection;
        m_pView->GetFromConnectedDeviceRssFeedCollection();
        m_pRssFeeds = device.get() != nullptr ? device->GetRssFeedCollection() : nullptr;
    }
    if (m_strType.IsEmpty()) {
        m_checkAll.SetCheck(BST_CHECKED);
        for (int index = 0; index < m_typeNames.GetSize(); ++index)
            m_comboType.AddString(m_typeNames[index]);
        m_comboType.EnableWindow(FALSE);
        m_comboType.SetCurSel(-1);
        m_tree.AddEntryProgramCollection(programs, "");
        AddDeviceGroups();
    } else {
        m_checkAll.SetCheck(BST_UNCHECKED);
        m_checkAll.EnableWindow(FALSE);
        m_comboType.AddString(m_pApp->GetTypeFromDefinedCommandType(m_strType));
        m_comboType.SetCurSel(0);
        m_comboType.EnableWindow(FALSE);
        if (m_strType.CompareNoCase("DEF_NETWORK_VARIABLE") == 0) {
            m_tree.RemoveAllItems();
            if (m_pNetworkVariables)
                m_tree.AddEntryNetworkVariableCollection(m_pNetworkVariables);
        } else {
            m_tree.AddEntryProgramCollection(programs, m_strType);
        }
    }
    SelectPreset();
    return TRUE;
}

bool CVARDOChoiceChannelDlg::IsConnected() {
    if (!m_pConnection)
        return false;
    CComVariant connected;
    return SUCCEEDED(m_pConnection->Connected(&connected)) && m_variant.ToBool(connected);
}

void CVARDOChoiceChannelDlg::AddDeviceGroups() {
    if (!IsConnected())
        return;
    if (m_pNetworkVariables)
        m_tree.AddEntryNetworkVariableCollection(m_pNetworkVariables);
    if (m_pGlobalVariables != nullptr)
        m_tree.AddEntryGlobalVariableCollection(m_pGlobalVariables);
    m_tree.AddEntryConstantsCollection();
    if (m_pRssFeeds != nullptr && m_pRssFeeds->GetSize() > 0)
        m_tree.AddEntryRssFeedCollection(m_pRssFeeds);
}

// The first item in tree order, programs first, whose ID is the preset one; "0", an empty text
// and one that is no number select nothing.
void CVARDOChoiceChannelDlg::SelectPreset() {
    if (std::atoi(m_strID.GetString()) > 0)
        m_tree.SelectItemWithId(m_tree.GetRootItem(), m_strID);
}

void CVARDOChoiceChannelDlg::ShowOneType() {
    m_tree.AddEntryProgramCollection(m_pView->GetWorkTableCollection(), m_strType);
}

void CVARDOChoiceChannelDlg::OnCheckAll() {
    vardo::Guarded("CVARDOChoiceChannelDlg::OnCheckAll", [&] {
        if (m_checkAll.GetCheck() == BST_CHECKED) {
            m_comboType.EnableWindow(FALSE);
            m_comboType.SetCurSel(-1);
            m_tree.AddEntryProgramCollection(m_pView->GetWorkTableCollection(), "");
            if (!IsConnected())
                return;
            m_pNetworkVariables = m_pDoc->ReadNetworkVariables();
            if (!m_pNetworkVariables) {
                vardo::LogFailure("CVARDOChoiceChannelDlg::OnCheckAll - Failed to get network variables");
                return;
            }
            m_tree.m_pConnection = m_pConnection;
            NYXAutoRelease<CVARDOTroviBox> device = m_pView->GetConnectedTroviBox();
            m_pGlobalVariables = device.get() != nullptr ? device->GetGlobalVariableCollection() : nullptr;
            AddDeviceGroups();
            return;
        }
        if (m_strType.IsEmpty() && m_typeKeys.GetSize() > 0)
            m_strType = m_typeKeys[0];
        m_comboType.EnableWindow(TRUE);
        const CString shown = m_pApp->GetTypeFromDefinedCommandType(m_strType);
        for (int index = 0; index < m_typeNames.GetSize(); ++index)
            if (m_typeNames[index] == shown)
                m_comboType.SetCurSel(index);
        ShowOneType();
    });
}

void CVARDOChoiceChannelDlg::OnSelchangeComboType() {
    vardo::Guarded("CVARDOChoiceChannelDlg::OnSelchangeComboType", [&] {
        const int index = m_comboType.GetCurSel();
        if (index < 0 || index >= m_typeKeys.GetSize())
            return;
        m_strType = m_typeKeys[index];
        ShowOneType();
    });
}

bool CVARDOChoiceChannelDlg::IsSelectable(HTREEITEM item) {
    if (item == nullptr)
        return false;
    const CString kind = m_tree.GetItemType(item);
    for (const char* selectable : kSelectableKinds)
        if (kind.CompareNoCase(selectable) == 0)
            return true;
    return false;
}

void CVARDOChoiceChannelDlg::OnClickTree(NMHDR*, LRESULT* pResult) {
    vardo::Guarded("CVARDOChoiceChannelDlg::OnClickTree", [&] {
        if (m_tree.m_hWnd != nullptr)
            GetDlgItem(IDOK)->EnableWindow(IsSelectable(m_tree.m_hClickedItem));
    });
    *pResult = 0;
}

void CVARDOChoiceChannelDlg::OnOK() {
    vardo::Guarded("CVARDOChoiceChannelDlg::OnOK", [&] {
        if (IsSelectable(m_tree.m_hClickedItem)) {
            m_strID = m_tree.GetIDFromItem(m_tree.m_hClickedItem);
            m_strName = m_tree.GetItemText(m_tree.m_hClickedItem);
        }
    });
    EndDialog(IDOK);
}

void CVARDOChoiceChannelDlg::OnDestroy() {
    vardo::Guarded("CVARDOChoiceChannelDlg::OnDestroy", [&] {
        m_typeNames.RemoveAll();
        m_typeKeys.RemoveAll();
    });
    CVARDOResizableDlg::OnDestroy();
}
