/*
 * Keeps a property dialog's edit controls, its text members and an element's values in step
 * through one field table, m_fields, which has to be filled before Initialize runs. Initialize
 * copies the element into the texts and the texts into the controls, and only then lets edits
 * count. From there each change re-reads the controls and decides whether OK is enabled, and OnOK
 * writes back through the fields' setters.
 */
#include "app/ui/dialogs/programs/CVARDOElementPropertyDlg.h"

#include "afxwin/controls/CEdit.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/MessageBox.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDOElementPropertyDlg, CVARDOBaseDlg)
ON_CONTROL_RANGE(EN_CHANGE, IDC_VARDO_WORKSPACE_NAME, IDC_VARDO_BUILDING_COUNTRY, OnFieldChange)
END_MESSAGE_MAP()

CVARDOElementPropertyDlg::CVARDOElementPropertyDlg(UINT nIDTemplate, CWnd* pParent, const char* className)
    : CVARDOBaseDlg(nIDTemplate, pParent), m_pszClass(className) {}

// Keeps only the pointer given to the constructor, so the class name has to outlive the dialog; a
// string literal does.
CString CVARDOElementPropertyDlg::Where(const char* operation) const {
    return vardo::Where(m_pszClass, operation);
}

void CVARDOElementPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    for (const Field& field : m_fields)
        DDX_Text(pDX, field.id, *field.text);
}

BOOL CVARDOElementPropertyDlg::OnInitDialog() {
    const CString where = Where("OnInitDialog");
    return vardo::Guarded(where, FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        if (Initialize())
            return TRUE;
        vardo::LogFailure(where + " - Failed to initialise dialog");
        return FALSE;
    });
}

BOOL CVARDOElementPropertyDlg::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        if (HasElement())
            for (const Field& field : m_fields)
                *field.text = field.get();
        UpdateData(FALSE);
        for (const Field& field : m_fields) {
            auto* edit = dynamic_cast<CEdit*>(GetDlgItem(field.id));
            if (edit != nullptr && field.limit > 0)
                edit->LimitText(field.limit);
        }
        // Set only after UpdateData, because filling an edit control also raises EN_CHANGE and
        // CheckEdit would take that for typing.
        m_bInitialized = TRUE;
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(FALSE);
        return TRUE;
    });
}

void CVARDOElementPropertyDlg::OnFieldChange(UINT) {
    CheckEdit();
}

void CVARDOElementPropertyDlg::ReadFields() {
    for (const Field& field : m_fields)
        GetDlgItemText(field.id, *field.text);
}

// Compares without case: "Haus" retyped as "HAUS" is no difference, "Haus 2" is one.
bool CVARDOElementPropertyDlg::DiffersFromElement() const {
    for (const Field& field : m_fields)
        if (field.text->CompareNoCase(field.get()) != 0)
            return true;
    return false;
}

void CVARDOElementPropertyDlg::CheckEdit() {
    vardo::Guarded(Where("CheckEdit"), [&] {
        if (!m_bInitialized)
            return;
        ReadFields();
        CWnd* ok = GetDlgItem(IDOK);
        if (ok == nullptr)
            return;
        // With no element there is nothing to compare with, so even an empty name enables OK here;
        // OnOK still refuses it.
        if (!HasElement()) {
            ok->EnableWindow(TRUE);
            return;
        }
        ok->EnableWindow(DiffersFromElement() && !m_fields.front().text->IsEmpty());
    });
}

void CVARDOElementPropertyDlg::OnOK() {
    ReadFields();
    // Tested before any setter runs, so a refused name leaves the element unchanged.
    if (m_fields.front().text->IsEmpty()) {
        AfxMessageBox(IDS_VARDO_NAME_MISSING, MB_OK);
        return;
    }
    if (HasElement())
        for (const Field& field : m_fields)
            field.set(*field.text);
    CVARDOBaseDlg::OnOK();
}
