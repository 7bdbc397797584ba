#include "app/ui/dialogs/programs/CVARDOProgramsPropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/CVARDOMessageDlg.h"

#include <cstdlib>

namespace {

// A range field's text as the number it names.
int RangeNumber(const CString& text) {
    return std::atoi(text.GetString());
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOProgramsPropertyDlg, CVARDOResizableDlg)
ON_BN_CLICKED(IDC_VARDO_CHOICE_ALL, OnCheckAll)
ON_CBN_SELCHANGE(IDC_VARDO_CHOICE_TYPE, OnSelchangeComboType)
ON_EN_CHANGE(IDC_VARDO_IDS_FROM, OnChangeFrom)
ON_EN_CHANGE(IDC_VARDO_IDS_TO, OnChangeTo)
ON_BN_CLICKED(IDC_VARDO_IDS_WITHOUT_GAPS, OnButtonIdCalculate)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOProgramsPropertyDlg::CVARDOProgramsPropertyDlg(CWnd* pParent, CVARDOWorkTableCollection* programs)
    : CVARDOResizableDlg(IDD_VARDO_PROGRAMS_PROPERTY_DLG, pParent), m_pPrograms(programs) {}

void CVARDOProgramsPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOResizableDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_CHOICE_TREE, m_tree);
    DDX_Control(pDX, IDC_VARDO_CHOICE_TYPE, m_comboType);
    DDX_Control(pDX, IDC_VARDO_CHOICE_ALL, m_checkAll);
}

BOOL CVARDOProgramsPropertyDlg::IsRenumberingEnabled(bool fromChanged, const CString& from, const CString& to,
                                                     BOOL before) {
    if (from.IsEmpty())
        return fromChanged ? TRUE : before;
    if (to.IsEmpty())
        return FALSE;
    return RangeNumber(to) >= RangeNumber(from) ? TRUE : before;
}

BOOL CVARDOProgramsPropertyDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOProgramsPropertyDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOResizableDlg::OnInitDialog();
        if (!InitializeDialog()) {
            vardo::LogFailure("CVARDOProgramsPropertyDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        AddAnchor(IDC_VARDO_RESERVED_GROUP, AnchorTopLeft);
        AddAnchor(IDC_VARDO_CHOICE_ALL, AnchorTopLeft);
        AddAnchor(IDC_VARDO_IDS_FROM, AnchorTopLeft);
        AddAnchor(IDC_VARDO_IDS_TO, AnchorTopLeft);
        AddAnchor(IDC_VARDO_VIEW_GROUP, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_CHOICE_TYPE, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_CHOICE_TREE, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(IDC_VARDO_IDS_WITHOUT_GAPS, AnchorBottomLeft);
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        LimitToDesktop(false);
        EnableSaveRestore("VARDOProgramsPropertyDlg");
        // Each setting runs the change handling, which enables the fields and the button.
        SetDlgItemText(IDC_VARDO_IDS_FROM, "0");
        SetDlgItemText(IDC_VARDO_IDS_TO, "100");
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        return TRUE;
    });
}

BOOL CVARDOProgramsPropertyDlg::InitializeDialog() {
    if (m_pApp == nullptr || !m_pApp->GetAllCommmandTypesAsCStringArray(m_typeNames)) {
        vardo::LogFailure("CVARDOProgramsPropertyDlg::Initialize - Failed to get all types");
        return FALSE;
    }
    if (!m_pApp->GetAllDefCommmandTypesAsCStringArray(m_typeKeys)) {
        vardo::LogFailure("CVARDOProgramsPropertyDlg::Initialize - Failed to get all defined types");
        return FALSE;
    }
    if (m_pPrograms == nullptr) {
        vardo::LogFailure("CVARDOProgramsPropertyDlg::Initialize - Invalid program collection");
        return FALSE;
    }
    m_tree.LoadEntryImages();
    if (!m_tree.AddEntryProgramCollection(m_pPrograms, "")) {
        vardo::LogFailure("CVARDOProgramsPropertyDlg::Initialize - Failed to add program collection in tree view");
        return FALSE;
    }
    m_checkAll.SetCheck(BST_CHECKED);
    CVARDOComboTexts::Fill(m_comboType, m_typeNames);
    m_comboType.EnableWindow(FALSE);
    if (m_typeKeys.GetSize() > 0)
        m_strTypeFilter = m_typeKeys[0];
    return TRUE;
}

// The whole collection while "Alle" is checked, else only the instructions of the filter's type.
void CVARDOProgramsPropertyDlg::ShowPrograms() {
    CWaitCursor wait;
    const bool all = m_checkAll.GetCheck() == BST_CHECKED;
    m_tree.RemoveAllItems();
    m_tree.AddEntryProgramCollection(m_pPrograms, all ? CString() : m_strTypeFilter);
}

void CVARDOProgramsPropertyDlg::OnCheckAll() {
    vardo::Guarded("CVARDOProgramsPropertyDlg::OnCheckAll", [&] {
        const bool all = m_checkAll.GetCheck() == BST_CHECKED;
        m_comboType.EnableWindow(all ? FALSE : TRUE);
        int shown = -1;
        for (int index = 0; !all && index < m_typeKeys.GetSize(); ++index)
            if (m_typeKeys[index] == m_strTypeFilter)
                shown = index;
        m_comboType.SetCurSel(shown);
        ShowPrograms();
    });
}

void CVARDOProgramsPropertyDlg::OnSelchangeComboType() {
    vardo::Guarded("CVARDOProgramsPropertyDlg::OnSelchangeComboType", [&] {
        const int index = m_comboType.GetCurSel();
        if (index < 0 || index >= m_typeKeys.GetSize())
            return;
        m_strTypeFilter = m_typeKeys[index];
        ShowPrograms();
    });
}

void CVARDOProgramsPropertyDlg::OnChangeFrom() {
    vardo::Guarded("CVARDOProgramsPropertyDlg::OnChangeFrom", [&] {
        CWnd* button = GetDlgItem(IDC_VARDO_IDS_WITHOUT_GAPS);
        CWnd* to = GetDlgItem(IDC_VARDO_IDS_TO);
        if (button == nullptr || to == nullptr)
            return;
        CString from;
        GetDlgItemText(IDC_VARDO_IDS_FROM, from);
        if (from.IsEmpty())
            to->SetWindowText("");
        to->EnableWindow(from.IsEmpty() ? FALSE : TRUE);
        CString last;
        to->GetWindowText(last);
        button->EnableWindow(IsRenumberingEnabled(true, from, last, button->IsWindowEnabled()));
    });
}

void CVARDOProgramsPropertyDlg::OnChangeTo() {
    vardo::Guarded("CVARDOProgramsPropertyDlg::OnChangeTo", [&] {
        CWnd* button = GetDlgItem(IDC_VARDO_IDS_WITHOUT_GAPS);
        if (button == nullptr)
            return;
        CString from;
        CString to;
        GetDlgItemText(IDC_VARDO_IDS_FROM, from);
        GetDlgItemText(IDC_VARDO_IDS_TO, to);
        button->EnableWindow(IsRenumberingEnabled(false, from, to, button->IsWindowEnabled()));
    });
}

bool CVARDOProgramsPropertyDlg::ConfirmRenumbering() {
    CString from;
    CString to;
    GetDlgItemText(IDC_VARDO_IDS_FROM, from);
    GetDlgItemText(IDC_VARDO_IDS_TO, to);
    CString text = vardo::LoadText(IDS_VARDO_RENUMBER_ALL_NOTICE);
    if (!from.IsEmpty()) {
        CString range;
        range.Format(vardo::LoadText(IDS_VARDO_RENUMBER_RESERVED_RANGE), from.GetString(), to.GetString());
        text += " " + range;
    }
    CVARDOMessageDlg message(this);
    message.m_strText = text;
    message.m_strCancelText = vardo::LoadText(IDS_VARDO_BUTTON_CANCEL);
    return message.DoModal() == IDOK;
}

void CVARDOProgramsPropertyDlg::OnButtonIdCalculate() {
    vardo::Guarded("CVARDOProgramsPropertyDlg::OnButtonIdCalculate", [&] {
        if (m_pPrograms == nullptr || !ConfirmRenumbering())
            return;
        CWaitCursor wait;
        CString from;
        CString to;
        GetDlgItemText(IDC_VARDO_IDS_FROM, from);
        GetDlgItemText(IDC_VARDO_IDS_TO, to);
        const bool reserved = !from.IsEmpty();
        const bool renumbered = m_pPrograms->UpdateAllProgramsEntryTableIdWithGap(reserved ? RangeNumber(from) : -1,
                                                                                  reserved ? RangeNumber(to) : -1);
        if (renumbered)
            ShowPrograms();
        GetDlgItem(IDOK)->EnableWindow(renumbered ? TRUE : FALSE);
    });
}

void CVARDOProgramsPropertyDlg::OnDestroy() {
    m_typeNames.RemoveAll();
    m_typeKeys.RemoveAll();
    m_tree.RemoveAllItems();
    CVARDOResizableDlg::OnDestroy();
}
