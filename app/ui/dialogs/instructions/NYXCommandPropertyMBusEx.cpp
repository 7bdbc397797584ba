/*
 * Keeps the chosen M-Bus port as a code string, so that the host reads it without touching the
 * combo. OnInitDialog fills the combo and m_portCodes in one pass, which makes a combo index also
 * the index of its code; OnSelchangePort relies on that. Create stores the host, which
 * PreTranslateMessage needs for handing the focus on.
 */
#include "app/ui/dialogs/instructions/NYXCommandPropertyMBusEx.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/Resource.h"

namespace {

// The port codes in the order the combo shows them; the default's code is spelled so in stored
// programs.
constexpr const char* kMBusPortCodes[] = {"DEF_DAFAULT", "DEF_FIELD1", "DEF_FIELD2"};

} // namespace

IMPLEMENT_DYNCREATE(NYXCommandPropertyMBusEx, CDialog)

BEGIN_MESSAGE_MAP(NYXCommandPropertyMBusEx, CDialog)
ON_CBN_SELCHANGE(IDC_NYX_MBUSEX_PORT, OnSelchangePort)
END_MESSAGE_MAP()

NYXCommandPropertyMBusEx::NYXCommandPropertyMBusEx() : CDialog(IDD, nullptr) {}

BOOL NYXCommandPropertyMBusEx::Create(CWnd* pParent) {
    m_pParent = pParent;
    return CDialog::Create(IDD, pParent);
}

void NYXCommandPropertyMBusEx::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_MBUSEX_PORT, m_comboPort);
}

BOOL NYXCommandPropertyMBusEx::OnInitDialog() {
    CDialog::OnInitDialog();
    vardo::Guarded("NYXCommandPropertyMBusEx::OnInitDialog", [&] {
        IVARDOApplication* app = IVARDOApplication::Running();
        m_portCodes.RemoveAll();
        m_comboPort.ResetContent();
        for (const char* code : kMBusPortCodes) {
            m_portCodes.Add(code);
            // Without a running application the raw code is shown, so the combo gets an entry for
            // each code either way and the two lists stay equally long.
            m_comboPort.AddString(app != nullptr ? app->GetFieldStringFromDefField(code) : CString(code));
        }
        m_comboPort.SetCurSel(0);
        m_strPort = m_portCodes[0];
    });
    return TRUE;
}

CSize NYXCommandPropertyMBusEx::GetSize() const {
    CRect rect;
    GetWindowRect(&rect);
    return CSize(rect.Width(), rect.Height());
}

void NYXCommandPropertyMBusEx::OnSelchangePort() {
    const int index = m_comboPort.GetCurSel();
    // GetCurSel gives CB_ERR (-1) when nothing is selected; the last valid code is then kept.
    if (index >= 0 && index < m_portCodes.GetSize())
        m_strPort = m_portCodes[index];
}

BOOL NYXCommandPropertyMBusEx::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && m_pParent != nullptr) {
        if (CWnd* ok = m_pParent->GetDlgItem(IDOK)) {
            ok->SetFocus();
            // TRUE ends the handling of the key, so that the dialog's own Tab navigation doesn't
            // move the focus a second time.
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
