#include "app/ui/dialogs/connection/CNYXUserDialog.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/window/WinUserCodes.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOApplication.h"

#include <algorithm>

namespace {
constexpr int kUserNameStart = 3;
constexpr int kPictureGap = 8;
} // namespace

BEGIN_MESSAGE_MAP(CNYXUserDialog, CVARDOBaseDlg)
ON_EN_CHANGE(IDC_NYX_USER_NAME, OnChangeEditUserName)
ON_BN_CLICKED(IDOK, OnButtonOK)
END_MESSAGE_MAP()

CNYXUserDialog::CNYXUserDialog(CWnd* pParent) : CVARDOBaseDlg(IDD_NYX_USER_DIALOG, pParent) {}

bool CNYXUserDialog::HasRepeatedStart(const CString& name) {
    if (name.GetLength() < kUserNameStart)
        return false;
    const char* text = name.GetString();
    return text[0] == text[1] || text[0] == text[2] || text[1] == text[2];
}

bool CNYXUserDialog::IsValidUserName(const CString& name) {
    return name.GetLength() >= kUserNameStart && !HasRepeatedStart(name);
}

void CNYXUserDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NYX_USER_NAME, m_strUserName);
}

void CNYXUserDialog::EnableOk(bool enable) {
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(enable);
}

// The stored name is shown only when it is long enough. The focus stays in the field with the
// name selected: Enter takes it through the default "OK", and a name typed replaces it instead of
// going to the button, where letters were lost and the space bar took the stored name.
BOOL CNYXUserDialog::OnInitDialog() {
    return vardo::Guarded("CNYXUserDialog::OnInitDialog", TRUE, [&]() -> BOOL {
        CWnd* field = GetDlgItem(IDC_NYX_USER_NAME);
        if (m_strUserName.GetLength() >= kUserNameStart) {
            EnableOk(true);
            m_bShowingPreset = true; // the stored name is shown as it is, not checked as typed
            SetDlgItemText(IDC_NYX_USER_NAME, m_strUserName);
            m_bShowingPreset = false;
        }
        StandBesideStartPicture();
        if (field == nullptr)
            return TRUE;
        field->SetFocus();
        field->SendMessage(EM_SETSEL, 0, -1);
        return FALSE;
    });
}

// The question comes while the start picture still shows, and both are centred: the dialog moves
// below the picture (above it when the screen has no room below), so that neither hides the other.
void CNYXUserDialog::StandBesideStartPicture() {
    const IVARDOApplication* app = IVARDOApplication::Running();
    const CRect picture = app != nullptr ? app->GetStartPictureRect() : CRect();
    if (picture.IsRectEmpty())
        return;
    CenterWindow(); // where the dialog would come up
    CRect place, overlap;
    GetWindowRect(&place);
    if (!overlap.IntersectRect(&place, &picture))
        return;
    // The window manager's title bar stands above the dialog's own rectangle.
    const int caption = ::GetSystemMetrics(SM_CYCAPTION);
    const int below = picture.bottom + kPictureGap + caption;
    const int top = below + place.Height() <= ::GetSystemMetrics(SM_CYSCREEN)
                        ? below
                        : std::max(caption, picture.top - kPictureGap - place.Height());
    SetWindowPos(nullptr, place.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CNYXUserDialog::OnChangeEditUserName() {
    vardo::Guarded("CNYXUserDialog::OnChangeEditUserName", [&] {
        if (m_bShowingPreset)
            return;
        GetDlgItemText(IDC_NYX_USER_NAME, m_strUserName);
        if (HasRepeatedStart(m_strUserName)) {
            m_strUserName.Empty();
            SetDlgItemText(IDC_NYX_USER_NAME, "");
        }
        EnableOk(IsValidUserName(m_strUserName));
    });
}

void CNYXUserDialog::OnButtonOK() {
    vardo::Guarded("CNYXUserDialog::OnButtonOK", [&] {
        GetDlgItemText(IDC_NYX_USER_NAME, m_strUserName);
        if (m_strUserName.GetLength() >= kUserNameStart)
            CDialog::OnOK();
    });
}
