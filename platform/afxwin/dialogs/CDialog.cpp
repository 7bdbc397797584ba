#include "afxwin/dialogs/CDialog.h"

#include "afx/CUserException.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/resource/DialogBuilder.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/CtlColorCodes.h"
#include "afxwin/window/ModalPoint.h"
#include "afxwin/window/MoreUserCodes.h"
#include "afxwin/window/WindowRecord.h"
#include "afxwin/window/WindowTable.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

UINT TemplateIdOf(LPCSTR name) {
    if (name == nullptr)
        return 0;
    if (IS_INTRESOURCE(name))
        return static_cast<UINT>(reinterpret_cast<UINT_PTR>(name));
    return name[0] == '#' ? static_cast<UINT>(std::strtoul(name + 1, nullptr, 10)) : 0;
}

bool IsDialogWindow(HWND hWnd) {
    return dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd)) != nullptr;
}

} // namespace

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : m_nIDTemplate(TemplateIdOf(lpszTemplateName)), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

const afxwin::DialogResource* CDialog::FindTemplate() const {
    return afxwin::DialogBuilder::Find(m_nIDTemplate);
}

BOOL CDialog::CreateDialogWindow(CWnd* pParentWnd) {
    const afxwin::DialogResource* dialog = FindTemplate();
    return dialog != nullptr && afxwin::DialogBuilder::Create(*this, *dialog, pParentWnd, false);
}

BOOL CDialog::InitDialogWindow() {
    // The template's default button stays the dialog's default while the focused push button
    // shows the frame.
    if (m_nDefID == 0)
        if (HWND button = afxwin::DialogNavigation::DefaultButton(m_hWnd))
            m_nDefID = static_cast<UINT>(::GetDlgCtrlID(button));
    HWND first = afxwin::DialogNavigation::NextTabItem(m_hWnd, nullptr, false);
    CRect before;
    GetWindowRect(&before);
    const bool shownBefore = IsWindowVisible() != FALSE;
    const LRESULT setFocus = SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0);
    if (m_hWnd == nullptr)
        return FALSE;
    if (!shownBefore)
        CentreUnplaced(before.TopLeft());
    // The first tab stop is sought again, as the dialog manager does: WM_INITDIALOG may have
    // hidden or disabled the one it was told of. A child dialog leaves the focus where its dialog
    // has it.
    if (setFocus == 0 || (GetStyle() & WS_CHILD))
        return TRUE;
    afxwin::DialogNavigation::Focus(afxwin::DialogNavigation::NextTabItem(m_hWnd, nullptr, false));
    return TRUE;
}

// As the class library does for its dialogs: a top-level dialog that neither its template nor
// its WM_INITDIALOG placed (it still stands where it was built, hidden) comes up centred on its
// owner, instead of at the owner's top left corner.
void CDialog::CentreUnplaced(CPoint builtAt) {
    const afxwin::DialogResource* dialog = FindTemplate();
    const bool templatePlaced = dialog != nullptr && (dialog->x != 0 || dialog->y != 0);
    CRect now;
    GetWindowRect(&now);
    if (!(GetStyle() & WS_CHILD) && !IsWindowVisible() && !templatePlaced && now.TopLeft() == builtAt)
        CenterWindow();
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    return OnInitDialog();
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDTemplate = nIDTemplate;
    // Without a parent the dialog belongs to the main window, as the class library has it.
    m_pParentWnd = pParentWnd != nullptr ? pParentWnd : AfxGetMainWnd();
    if (!CreateDialogWindow(m_pParentWnd) || !InitDialogWindow())
        return FALSE;
    const afxwin::DialogResource* dialog = FindTemplate();
    if (dialog == nullptr || (dialog->style & WS_VISIBLE))
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd) {
    return Create(TemplateIdOf(lpszTemplateName), pParentWnd);
}

CWnd* CDialog::PrepareOwner() {
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    if (owner == nullptr || !::IsWindow(owner->m_hWnd))
        return nullptr;
    CWnd* top = owner->GetTopLevelParent();
    return top != nullptr ? top : owner;
}

INT_PTR CDialog::DoModal() {
    CWnd* owner = PrepareOwner();
    if (!CreateDialogWindow(owner))
        return -1;
    const bool disableOwner = owner != nullptr && owner->IsWindowEnabled();
    if (disableOwner)
        owner->EnableWindow(FALSE);
    m_bModal = TRUE;
    m_bContinueModal = TRUE;
    m_nModalResult = -1;
    // Modal over its owner, which the window system then keeps below it; a system-modal dialog,
    // or one without an owner, blocks every window of the program.
    if (afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd); record != nullptr && record->widget)
        record->widget->setWindowModality((GetStyle() & DS_SYSMODAL) || owner == nullptr ? Qt::ApplicationModal
                                                                                         : Qt::WindowModal);
    if (InitDialogWindow() && m_bContinueModal) {
        ShowWindow(SW_SHOW);
        // Shown, a modal dialog is the active window, as the window system makes it, so that the
        // keyboard reaches its focus control before the user clicks into it.
        SetActiveWindow();
        OnModalShown();
        if (m_bContinueModal)
            RunModalLoop();
    }
    const int result = m_nModalResult;
    // The owner comes back before the dialog goes, so that it is the window activated next.
    if (disableOwner && ::IsWindow(owner->m_hWnd))
        owner->EnableWindow(TRUE);
    if (m_hWnd != nullptr)
        DestroyWindow();
    m_bModal = FALSE;
    return result;
}

void CDialog::OnModalShown() {
    CString caption;
    GetWindowText(caption);
    INT_PTR answer = 0;
    const afxwin::ModalRequest request{afxwin::ModalKind::Dialog, caption, caption, GetStyle(), m_hWnd};
    if (afxwin::ModalPoint::Answer(request, &answer) && answer != afxwin::ModalPoint::kDriven && m_bContinueModal)
        EndDialog(static_cast<int>(answer));
}

int CDialog::RunModalLoop(DWORD dwFlags) {
    bool idle = !(dwFlags & MLF_NOKICKIDLE);
    LONG idleCount = 0;
    while (ContinueModal()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!ContinueModal())
            break;
        if (idle) {
            idle = SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, idleCount++) != 0;
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        idle = !(dwFlags & MLF_NOKICKIDLE);
        idleCount = 0;
        CWinThread* thread = AfxGetThread();
        if (thread != nullptr && thread->QuitRequested())
            EndModalLoop(-1);
    }
    return m_nModalResult;
}

BOOL CDialog::ContinueModal() {
    return m_bContinueModal && m_hWnd != nullptr;
}

void CDialog::EndModalLoop(int nResult) {
    m_nModalResult = nResult;
    m_bContinueModal = FALSE;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

void CDialog::EndDialog(int nResult) {
    if (m_bModal)
        EndModalLoop(nResult);
    if (m_hWnd != nullptr)
        ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (CUserException* failure) {
        failure->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::NavigatesItself() const {
    if (!(GetStyle() & WS_CHILD))
        return TRUE;
    for (HWND parent = ::GetParent(m_hWnd); parent != nullptr; parent = ::GetParent(parent))
        if (IsDialogWindow(parent))
            return FALSE;
    return TRUE;
}

HWND CDialog::NavigationRoot() const {
    HWND root = m_hWnd;
    for (HWND parent = ::GetParent(m_hWnd); parent != nullptr; parent = ::GetParent(parent))
        if (IsDialogWindow(parent))
            root = parent;
    return root;
}

// The walk from the focus up reaches a dialog inside another first: Enter and Esc end at its
// own OnOK and OnCancel, while Tab, arrows and mnemonics run in the outer dialog's one order.
BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message < WM_KEYDOWN || pMsg->message > WM_SYSCHAR)
        return FALSE;
    if (!NavigatesItself())
        return afxwin::DialogNavigation::TranslateCommandKey(m_hWnd, pMsg);
    return IsDialogMessage(pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Control ids and system commands stay with the dialog.
    constexpr UINT kFirstCommand = 0x8000;
    constexpr UINT kFirstSystemCommand = 0xF000;
    if ((nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI) || nID < kFirstCommand || nID >= kFirstSystemCommand)
        return FALSE;
    CWnd* owner = GetParent();
    if (owner != nullptr && owner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinThread* thread = AfxGetThread();
    return thread != nullptr && thread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CDialog::IsDialogMessage(LPMSG lpMsg) {
    return ::IsDialogMessage(m_hWnd, lpMsg);
}

void CDialog::SetDefaultButton(UINT nID) {
    HWND old = afxwin::DialogNavigation::DefaultButton(m_hWnd);
    if (old != nullptr && static_cast<UINT>(::GetDlgCtrlID(old)) != nID)
        ::SendMessage(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    HWND button = ::GetDlgItem(m_hWnd, static_cast<int>(nID));
    if (button != nullptr && (::SendMessage(button, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
        ::SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    m_nDefID = nID;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CTLCOLORDLG: // the dialog's background, unless a handler chose another
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
    case WM_CLOSE:
        SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, IDCANCEL)));
        return 0;
    case DM_GETDEFID: {
        if (m_nDefID != 0)
            return MAKELONG(m_nDefID, DC_HASDEFID);
        HWND button = afxwin::DialogNavigation::DefaultButton(m_hWnd);
        return button != nullptr ? MAKELONG(::GetDlgCtrlID(button), DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
        SetDefaultButton(static_cast<UINT>(wParam));
        return TRUE;
    case WM_NEXTDLGCTL: {
        HWND root = NavigationRoot();
        HWND target = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                          : afxwin::DialogNavigation::NextTabItem(root, ::GetFocus(), wParam != 0);
        afxwin::DialogNavigation::Focus(target);
        return 0;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

void CDialog::NextDlgCtrl() const {
    SendMessage(WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const {
    SendMessage(WM_NEXTDLGCTL, 1, 0);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl != nullptr)
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), 1);
}

void CDialog::SetDefID(UINT nID) {
    SendMessage(DM_SETDEFID, nID, 0);
}

DWORD CDialog::GetDefID() const {
    return static_cast<DWORD>(SendMessage(DM_GETDEFID, 0, 0));
}

void CDialog::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}

int CDialog::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const {
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED)
            return id;
    return 0;
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck) {
    ::CheckDlgButton(m_hWnd, nIDButton, nCheck);
}

UINT CDialog::IsDlgButtonChecked(int nIDButton) const {
    return ::IsDlgButtonChecked(m_hWnd, nIDButton);
}

void CDialog::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
    ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned);
}

UINT CDialog::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}
