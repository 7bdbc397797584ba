#include "app/ui/pages/element/CVARDODrawObjectPropertySheet.h"

#include "afxwin/window/MoreUserCodes.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/SheetChecks.h"
#include "app/ui/pages/element/CVARDOInputMainPropPage.h"

#include <initializer_list>

IMPLEMENT_DYNAMIC(CVARDODrawObjectPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CVARDODrawObjectPropertySheet, CPropertySheet)
ON_WM_CLOSE()
ON_MESSAGE(WM_SYSCOMMAND, OnSysCommand)
END_MESSAGE_MAP()

namespace {

constexpr int kRestrictedAccess = 1;
constexpr int kButtonMargin = 6;

bool IsAmong(const CString& typeName, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (typeName.CompareNoCase(name) == 0)
            return true;
    return false;
}

} // namespace

CVARDODrawObjectPropertySheet::CVARDODrawObjectPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {
    // Every change is in the page's copy at once: there is nothing to apply before OK. The help
    // button serves the command types that have a help topic.
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
}

CVARDODrawObjectPropertySheet::~CVARDODrawObjectPropertySheet() {
    ForgetOpenSheet();
}

// The document keeps the open sheet's test button in step with the connection; a sheet that has
// closed is no longer there to follow it.
void CVARDODrawObjectPropertySheet::ForgetOpenSheet() {
    IVARDOProgramView* view = View();
    if (view != nullptr && view->GetOpenPropertySheet() == this)
        view->SetOpenPropertySheet(nullptr);
}

BOOL CVARDODrawObjectPropertySheet::OnInitDialog() {
    const BOOL base = CPropertySheet::OnInitDialog();
    return vardo::Guarded("CVARDODrawObjectPropertySheet::OnInitDialog", FALSE, [&]() -> BOOL {
        if (!vardo::HasOkAndCancel(*this, "CVARDODrawObjectPropertySheet::OnInitDialog"))
            return FALSE;
        if (!m_bHideTestButton)
            CreateTestButton();
        if (CWnd* help = GetDlgItem(IDHELP)) {
            help->SetDlgCtrlID(IDC_VARDO_DRAW_OBJECT_HELP);
            help->SetWindowText(vardo::LoadText(IDS_VARDO_HELP_BUTTON));
        }
        if (!vardo::CheckedStep(Initialize(), "CVARDODrawObjectPropertySheet::OnInitDialog", "Failed to initialize"))
            return FALSE;
        if (!vardo::CheckedStep(SetTestButtonStatus(m_strTypeName), "CVARDODrawObjectPropertySheet::OnInitDialog",
                                "Failed to set test button status"))
            return FALSE;
        return base;
    });
}

BOOL CVARDODrawObjectPropertySheet::Initialize() {
    const char* where = "CVARDODrawObjectPropertySheet::Initialize";
    return vardo::Guarded(where, FALSE, [&]() -> BOOL {
        IVARDOApplication* app = vardo::ApplicationWithTexts(where);
        if (app == nullptr)
            return FALSE;
        CString okText, cancelText;
        if (!vardo::HasMainView(*app, where) || !vardo::ButtonText(IDS_VARDO_BUTTON_OK, "ok", where, okText) ||
            !vardo::ButtonText(m_bEditable ? IDS_VARDO_BUTTON_CANCEL : IDS_VARDO_QUIT, "cancel", where, cancelText))
            return FALSE;
        CWnd* ok = GetDlgItem(IDOK);
        ok->SetWindowText(okText);
        GetDlgItem(IDCANCEL)->SetWindowText(cancelText);
        // The page has set OK for its entry's type already (off for a type it cannot edit); the
        // sheet only takes it away.
        if (!m_bEditable || AccessRestricted())
            ok->EnableWindow(FALSE);
        m_bOK = FALSE;
        View()->SetOpenPropertySheet(this);
        return TRUE;
    });
}

// At the bottom left of the client area, as large as OK.
void CVARDODrawObjectPropertySheet::CreateTestButton() {
    CRect okRect;
    GetDlgItem(IDOK)->GetWindowRect(&okRect);
    CRect client;
    GetClientRect(&client);
    const CRect rect(client.left + kButtonMargin, client.bottom - kButtonMargin - okRect.Height(),
                     client.left + kButtonMargin + okRect.Width(), client.bottom - kButtonMargin);
    m_testButton.CreateEx(WS_EX_WINDOWEDGE, "Button", vardo::LoadText(IDS_VARDO_TEST_BUTTON),
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, rect, this, IDC_VARDO_DRAW_OBJECT_TEST);
    m_testButton.SetFont(GetFont());
}

CVARDOInputMainPropPage* CVARDODrawObjectPropertySheet::InputPage() const {
    return GetPageCount() > 0 ? dynamic_cast<CVARDOInputMainPropPage*>(GetPage(0)) : nullptr;
}

IVARDOProgramView* CVARDODrawObjectPropertySheet::View() const {
    IVARDOApplication* app = IVARDOApplication::Running();
    IVARDODocument* doc = app != nullptr ? app->Document() : nullptr;
    return doc != nullptr ? doc->GetView() : nullptr;
}

BOOL CVARDODrawObjectPropertySheet::SetTestButtonStatus(const CString& typeName) {
    return vardo::Guarded("CVARDODrawObjectPropertySheet::SetTestButtonStatus", FALSE, [&]() -> BOOL {
        const bool testWindow = m_testButton.m_hWnd != nullptr;
        if (testWindow)
            m_testButton.EnableWindow(FALSE);
        IVARDOProgramView* view = View();
        if (CWnd* help = GetDlgItem(IDC_VARDO_DRAW_OBJECT_HELP))
            help->EnableWindow(view != nullptr &&
                               IsAmong(typeName, {"DEF_HX_CALC", "DEF_READ_MODBUS", "DEF_MODBUSTCP", "DEF_PID_CONTROL",
                                                  "DEF_MULTIFUNCTIONTIMER", "DEF_MESSAGEONCOND", "DEF_CLBUS",
                                                  "DEF_READ_MBUS", "DEF_HEATCOLDMETER_X", "DEF_HEATCOLDMETER"}));
        if (view == nullptr || !view->IsDeviceConnected() || !m_device || typeName.IsEmpty() || !testWindow)
            return TRUE;
        const int firmware = view->GetFirmwareNumber();
        const bool testable =
            IsAmong(typeName, {"DEF_READ_TEMP", "DEF_READ_AD", "DEF_READ_COUNTER", "DEF_READ_STATE", "DEF_READ_MBUS",
                               "DEF_MBUS_SYNC", "DEF_READ_MODBUS", "DEF_MODBUSTCP", "DEF_READ_FIELD", "DEF_CALCULATOR",
                               "DEF_CALCULATOR_EXT", "DEF_HEATCOLDMETER", "DEF_VE24ANALOG", "DEF_VE24SWITCH",
                               "DEF_VE24STATE", "DEF_SBUS", "DEF_CLBUS"}) ||
            (IsAmong(typeName, {"DEF_LONBUS"}) && firmware > 2200) ||
            (IsAmong(typeName, {"DEF_MESSAGEONCOND"}) && firmware >= 2025) ||
            (IsAmong(typeName, {"DEF_VE24COUNTER"}) && firmware >= 2200 && view->GetVE24FirmwareNumber() >= 1);
        m_testButton.EnableWindow(testable);
        return TRUE;
    });
}

bool CVARDODrawObjectPropertySheet::IsPushButtonClick(WPARAM wParam, LPARAM lParam) {
    auto* button = dynamic_cast<CButton*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
    if (HIWORD(wParam) != BN_CLICKED || button == nullptr || (button->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON) == 0)
        return false;
    const UINT style = button->GetButtonStyle();
    return style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON || style == BS_USERBUTTON || style == BS_OWNERDRAW;
}

// The sheet's routing first (Cancel reaches OnCancel there). OK is the exception: the dialog's
// own OK handling closes the sheet, so the element page checks and stores its entry before it.
BOOL CVARDODrawObjectPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id != IDOK && CPropertySheet::OnCommand(wParam, lParam))
        return TRUE;
    const BOOL swallowed = vardo::Guarded("CVARDODrawObjectPropertySheet::OnCommand", FALSE, [&]() -> BOOL {
        return IsPushButtonClick(wParam, lParam) ? OnPageButton(id) : FALSE;
    });
    if (swallowed)
        return TRUE;
    if (id != IDOK)
        return FALSE;
    ForgetOpenSheet();
    return CPropertySheet::OnCommand(wParam, lParam);
}

BOOL CVARDODrawObjectPropertySheet::OnPageButton(int id) {
    CVARDOInputMainPropPage* page = InputPage();
    if (View() == nullptr || page == nullptr)
        return FALSE;
    switch (id) {
    case IDOK:
        if (!page->TestInstructionProperty()) {
            m_bOK = FALSE;
            return TRUE;
        }
        page->SetNewEntry();
        m_bOK = TRUE;
        return FALSE;
    case IDC_VARDO_DRAW_OBJECT_TEST:
        if (View()->IsDeviceConnected()) {
            page->TestEntry();
        } else {
            m_testButton.EnableWindow(FALSE);
            vardo::LogFailure("CVARDODrawObjectPropertySheet::OnCommand - Invalid connection");
        }
        m_bOK = FALSE;
        return FALSE;
    case IDC_VARDO_DRAW_OBJECT_HELP:
        page->OnHelpType();
        return FALSE;
    default:
        return FALSE;
    }
}

// The editors go before the copy they are bound to, so that none outlives its entry.
void CVARDODrawObjectPropertySheet::OnCancel() {
    zuk::Guarded("CVARDODrawObjectPropertySheet::OnCancel - Unknown exception caught", [&] {
        ForgetOpenSheet();
        if (CVARDOInputMainPropPage* page = InputPage()) {
            page->RemoveAllInstruction();
            page->ReturnAllInstruction();
        }
    });
    PressButton(PSBTN_CANCEL);
}

LRESULT CVARDODrawObjectPropertySheet::OnSysCommand(WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!zuk::Guarded("CVARDODrawObjectPropertySheet::OnSysCommand - Unknown exception caught", false, [&] {
            if ((wParam & 0xFFF0u) == SC_CLOSE)
                OnCancel();
            else
                result = CPropertySheet::DefWindowProc(WM_SYSCOMMAND, wParam, lParam);
            return true;
        }))
        return 0;
    return result;
}

void CVARDODrawObjectPropertySheet::OnClose() {
    if (!zuk::Guarded("CVARDODrawObjectPropertySheet::OnClose - Unknown exception caught", false, [&] {
            CPropertySheet::OnClose();
            return true;
        }))
        CPropertySheet::OnClose();
}

bool CVARDODrawObjectPropertySheet::AccessRestricted() const {
    IVARDOApplication* app = IVARDOApplication::Running();
    IVARDODocument* doc = app != nullptr ? app->Document() : nullptr;
    return doc != nullptr && doc->GetRightOfAccess() == kRestrictedAccess;
}

// The command runs the whole OK; the button is pressed through the sheet only where no handler
// took the command: pressed after a refusal, the sheet's own OK would close it with the refused
// entry. A disabled OK (a sheet that shows an entry only, or restricted access) is not pressed
// from an editor either.
bool CVARDODrawObjectPropertySheet::PressButtonOK() {
    return vardo::Guarded("CVARDODrawObjectPropertySheet::PressButtonOK", false, [&] {
        CWnd* ok = GetDlgItem(IDOK);
        if (ok == nullptr || !ok->IsWindowEnabled())
            return true;
        if (SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok->m_hWnd)) == 0)
            PressButton(PSBTN_OK);
        return true;
    });
}
