#include "app/ui/pages/CVARDODrawObjectPropertySheet.h"

#include "app/core/CVARDOManagerApp.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "app/ui/pages/CVARDOInputMainPropPage.h"
#include "app/ui/programview/CVARDOManagerView.h"

#include <initializer_list>

IMPLEMENT_DYNAMIC(CVARDODrawObjectPropertySheet, CPropertySheet)

namespace {

constexpr UINT kEndString = 33561;    // "Beenden"
constexpr UINT kCancelString = 33398; // "Abbrechen"
constexpr int kRestrictedAccess = 1;
constexpr UINT kTestString = 33140; // "Test"
constexpr UINT kHelpString = 133;   // "Hilfe"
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
    // Every change is in the page's copy at once: there is nothing to apply before OK.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CVARDODrawObjectPropertySheet::~CVARDODrawObjectPropertySheet() = default;

BOOL CVARDODrawObjectPropertySheet::OnInitDialog() {
    const BOOL result = CPropertySheet::OnInitDialog();
    vardo::Guarded("CVARDODrawObjectPropertySheet::OnInitDialog", [&] {
        // The page has set OK for its entry's type already; the sheet only takes it away.
        if (CWnd* ok = GetDlgItem(IDOK); ok != nullptr && (!m_bEditable || AccessRestricted()))
            ok->EnableWindow(FALSE);
        if (CWnd* cancel = GetDlgItem(IDCANCEL))
            cancel->SetWindowText(vardo::LoadText(m_bEditable ? kCancelString : kEndString));
        if (!m_bHideTestButton)
            CreateTestButton();
        if (CWnd* help = GetDlgItem(IDHELP)) {
            help->SetDlgCtrlID(IDC_VARDO_DRAW_OBJECT_HELP);
            help->SetWindowText(vardo::LoadText(kHelpString));
        }
        if (!SetTestButtonStatus(m_strTypeName))
            vardo::LogFailure("CVARDODrawObjectPropertySheet::OnInitDialog - Failed to set test button status");
    });
    return result;
}

// At the left of the button row, as large as OK.
void CVARDODrawObjectPropertySheet::CreateTestButton() {
    CWnd* ok = GetDlgItem(IDOK);
    if (ok == nullptr)
        return;
    CRect okRect;
    ok->GetWindowRect(&okRect);
    ScreenToClient(&okRect);
    CRect client;
    GetClientRect(&client);
    const CRect rect(client.left + kButtonMargin, okRect.top, client.left + kButtonMargin + okRect.Width(),
                     okRect.bottom);
    m_testButton.Create(vardo::LoadText(kTestString), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, rect, this,
                        IDC_VARDO_DRAW_OBJECT_TEST);
    m_testButton.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    m_testButton.SetFont(GetFont());
}

CVARDOInputMainPropPage* CVARDODrawObjectPropertySheet::InputPage() const {
    return GetPageCount() > 0 ? dynamic_cast<CVARDOInputMainPropPage*>(GetPage(0)) : nullptr;
}

CVARDOManagerView* CVARDODrawObjectPropertySheet::View() const {
    CVARDOManagerApp* app = CVARDOManagerApp::Running();
    CVARDOManagerDoc* doc = app != nullptr ? app->GetDocument() : nullptr;
    return doc != nullptr ? doc->GetView() : nullptr;
}

BOOL CVARDODrawObjectPropertySheet::SetTestButtonStatus(const CString& typeName) {
    return vardo::Guarded("CVARDODrawObjectPropertySheet::SetTestButtonStatus", FALSE, [&]() -> BOOL {
        const bool testWindow = m_testButton.m_hWnd != nullptr;
        if (testWindow)
            m_testButton.EnableWindow(FALSE);
        CVARDOManagerView* view = View();
        if (CWnd* help = GetDlgItem(IDC_VARDO_DRAW_OBJECT_HELP))
            help->EnableWindow(view != nullptr &&
                               IsAmong(typeName, {"DEF_HX_CALC", "DEF_READ_MODBUS", "DEF_MODBUSTCP", "DEF_PID_CONTROL",
                                                  "DEF_MULTIFUNCTIONTIMER", "DEF_MESSAGEONCOND", "DEF_CLBUS",
                                                  "DEF_READ_MBUS", "DEF_HEATCOLDMETER_X", "DEF_HEATCOLDMETER"}));
        if (view == nullptr || !view->IsDeviceConnected() || !m_device || typeName.IsEmpty() || !testWindow)
            return TRUE;
        const int firmware = view->m_nFirmwareVersion;
        const bool testable =
            IsAmong(typeName, {"DEF_READ_TEMP", "DEF_READ_AD", "DEF_READ_COUNTER", "DEF_READ_STATE", "DEF_READ_MBUS",
                               "DEF_MBUS_SYNC", "DEF_READ_MODBUS", "DEF_MODBUSTCP", "DEF_READ_FIELD", "DEF_CALCULATOR",
                               "DEF_CALCULATOR_EXT", "DEF_HEATCOLDMETER", "DEF_VE24ANALOG", "DEF_VE24SWITCH",
                               "DEF_VE24STATE", "DEF_SBUS", "DEF_CLBUS"}) ||
            (IsAmong(typeName, {"DEF_LONBUS"}) && firmware > 2200) ||
            (IsAmong(typeName, {"DEF_MESSAGEONCOND"}) && firmware >= 2025) ||
            (IsAmong(typeName, {"DEF_VE24COUNTER"}) && firmware >= 2200 && view->m_nVE24FirmwareVersion >= 1);
        m_testButton.EnableWindow(testable);
        return TRUE;
    });
}

// OK asks the element page to check and store its entry; a refusal keeps the sheet open. Test
// and Help go to the page; everything else takes the sheet's own course.
BOOL CVARDODrawObjectPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    const BOOL handled = vardo::Guarded("CVARDODrawObjectPropertySheet::OnCommand", FALSE, [&]() -> BOOL {
        CVARDOInputMainPropPage* page = InputPage();
        if (HIWORD(wParam) != BN_CLICKED || page == nullptr || View() == nullptr)
            return FALSE;
        switch (LOWORD(wParam)) {
        case IDOK:
            if (!page->TestInstructionProperty()) {
                m_bOK = FALSE;
                return TRUE;
            }
            page->SetNewEntry();
            return FALSE;
        case IDC_VARDO_DRAW_OBJECT_TEST:
            if (View()->IsDeviceConnected()) {
                page->TestEntry();
            } else {
                m_testButton.EnableWindow(FALSE);
                vardo::LogFailure("CVARDODrawObjectPropertySheet::OnCommand - Invalid connection");
            }
            m_bOK = FALSE;
            return TRUE;
        case IDC_VARDO_DRAW_OBJECT_HELP:
            page->OnHelpType();
            return TRUE;
        default:
            return FALSE;
        }
    });
    return handled || CPropertySheet::OnCommand(wParam, lParam);
}

// The page's copy goes first, then its editor, then the sheet closes unchanged.
void CVARDODrawObjectPropertySheet::OnCancel() {
    zuk::Guarded("CVARDODrawObjectPropertySheet::OnCancel - Unknown exception caught", [&] {
        if (CVARDOInputMainPropPage* page = InputPage()) {
            page->RemoveAllInstruction();
            page->ReturnAllInstruction();
        }
    });
    PressButton(PSBTN_CANCEL);
}

bool CVARDODrawObjectPropertySheet::AccessRestricted() const {
    CVARDOManagerApp* app = CVARDOManagerApp::Running();
    CVARDOManagerDoc* doc = app != nullptr ? app->GetDocument() : nullptr;
    return doc != nullptr && doc->GetRightOfAccess() == kRestrictedAccess;
}

void CVARDODrawObjectPropertySheet::OnOK() {
    CPropertySheet::OnOK();
    // A page that refuses its values keeps the sheet open, and the sheet is not confirmed.
    m_bOK = m_nModalResult == IDOK;
}

// The command runs the whole OK; the button is pressed through the sheet only where no handler
// took the command, so that a refusing page is asked, and prompts, once. A disabled OK (a sheet
// that shows an entry only, or restricted access) is not pressed from an editor either.
bool CVARDODrawObjectPropertySheet::PressButtonOK() {
    return vardo::Guarded("CVARDODrawObjectPropertySheet::PressButtonOK", true, [&] {
        CWnd* ok = GetDlgItem(IDOK);
        if (ok == nullptr || !ok->IsWindowEnabled())
            return true;
        if (SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok->m_hWnd)) == 0)
            PressButton(PSBTN_OK);
        return true;
    });
}
