/*
 * Turns each handled control notification into a string appended to `events` in order of arrival,
 * with the check box, edit and combo state read back while the handler runs.
 */
#include "GalleryDialog.h"

#include "GalleryResource.h"
#include "afxwin/resource/DialogBuilder.h"

BEGIN_MESSAGE_MAP(GalleryDialog, CWnd)
ON_BN_CLICKED(IDC_PUSH, OnPush)
ON_BN_CLICKED(IDC_CHECK, OnCheck)
ON_CONTROL_RANGE(BN_CLICKED, IDC_RADIO_A, IDC_RADIO_C, OnRadio)
ON_EN_CHANGE(IDC_EDIT, OnEditChange)
ON_CBN_SELCHANGE(IDC_COMBO, OnComboChange)
ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()

BOOL GalleryDialog::Create(CWnd* parent) {
    // A template that isn't found gives FALSE before any window is made.
    const afxwin::DialogResource* dialog = afxwin::DialogBuilder::Find(IDD_GALLERY);
    return dialog != nullptr && afxwin::DialogBuilder::Create(*this, *dialog, parent);
}

void GalleryDialog::OnPush() {
    events.push_back("push");
}

void GalleryDialog::OnCheck() {
    events.push_back("check " + std::to_string(SendDlgItemMessage(IDC_CHECK, BM_GETCHECK)));
}

void GalleryDialog::OnRadio(UINT id) {
    events.push_back("radio " + std::to_string(id));
}

void GalleryDialog::OnEditChange() {
    CString text;
    GetDlgItemText(IDC_EDIT, text);
    events.push_back("edit " + std::string(text));
}

void GalleryDialog::OnComboChange() {
    // The index counts from zero, so picking the third entry records "combo 2"; without a
    // selection it is -1.
    events.push_back("combo " + std::to_string(SendDlgItemMessage(IDC_COMBO, CB_GETCURSEL)));
}

void GalleryDialog::OnOK() {
    events.push_back("ok");
}
