// The assistant's frame: building the sheet, the buttons, quitting and the pages' ownership.
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAssistantPropPage.h"
#include "app/ui/assistant/CVARDOAssistantSteps.h"
#include "app/ui/framework/HideSheetButtons.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"

#include <algorithm>

namespace {

constexpr const char* kAssistantSettings = "Settings";
constexpr const char* kAssistantAutoStartEntry = "AutoStartAppAssistant";
constexpr const char* kAssistantPlacementSection = "VARDOAppAssistantDlg";
constexpr int kAssistantSplitterMargin = 5;
const UINT WMU_DELETE_CUT_PAGES = ::RegisterWindowMessage("VARDOAssistantDeleteCutPages");

} // namespace

BEGIN_MESSAGE_MAP(CVARDOAppAssistantDlg, CVARDOResizableDlg)
ON_WM_CLOSE()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_APPLY, OnButtonFill)
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_HELP, OnButtonHelp)
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_NEXT, OnButtonForward)
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_BACK, OnButtonBackward)
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_AUTO_START, OnCheckAutoStart)
ON_REGISTERED_MESSAGE(WMU_DELETE_CUT_PAGES, OnDeleteCutPages)
END_MESSAGE_MAP()

CVARDOAppAssistantDlg::CVARDOAppAssistantDlg(CWnd* pParent)
    : CVARDOResizableDlg(IDD_VARDO_APP_ASSISTANT_DLG, pParent), m_splitter(1, 2, 150, 5) {}

CVARDOAppAssistantDlg::~CVARDOAppAssistantDlg() = default;

void CVARDOAppAssistantDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_finish);
    DDX_Control(pDX, IDC_VARDO_ASSISTANT_HELP, m_help);
    DDX_Control(pDX, IDC_VARDO_ASSISTANT_APPLY, m_apply);
    DDX_Control(pDX, IDC_VARDO_ASSISTANT_BACK, m_back);
    DDX_Control(pDX, IDC_VARDO_ASSISTANT_NEXT, m_next);
    DDX_Control(pDX, IDC_VARDO_ASSISTANT_AUTO_START, m_autoStart);
}

BOOL CVARDOAppAssistantDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOAppAssistantDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOResizableDlg::OnInitDialog();
        if (!vardo::CheckedStep(Initialize(), "CVARDOAppAssistantDlg::OnInitDialog", "Failed to initialize dialog"))
            return FALSE;
        AddAnchors();
        EnableSaveRestore(kAssistantPlacementSection, FALSE);
        return TRUE;
    });
}

BOOL CVARDOAppAssistantDlg::Initialize() {
    return vardo::Guarded("CVARDOAppAssistantDlg::Initialize", FALSE, [&]() -> BOOL {
        m_pStartPage = std::make_unique<CVARDOAssistantPropPage>();
        m_pStartPage->m_pAssistantDlg = this;
        m_sheet.AddPage(m_pStartPage.get());
        m_sheet.SetTreeMode(true, true, true);
        m_sheet.SetResizable(true);
        m_sheet.SetPaneMinimumSizes(50, 200);
        m_sheet.SetSplitterDraggable(false);
        RegisterSheet(IDC_VARDO_ASSISTANT_SHEET_PLACE);
        m_sheet.SetOwnerDialog(this);
        PlaceSplitter();
        EnableFillButton(false);
        EnableFinishButton(false);
        EnableBackButton(false);
        EnableNextButton(false);
        // "Hilfe" has nothing to show: the assistant's help pages are not shipped.
        EnableIfCreated(m_help, false);
        m_pWorkSpace = std::make_unique<CVARDOWorkSpace>();
        if (m_pDoc != nullptr)
            m_pVardo = m_pDoc->getVardo();
        if (m_pVardo == nullptr) {
            vardo::LogFailure("CVARDOAppAssistantDlg::Initialize - Failed to get vardo interface");
            return FALSE;
        }
        m_nAutoStart = static_cast<int>(AfxGetApp()->GetProfileInt(kAssistantSettings, kAssistantAutoStartEntry, 5));
        m_autoStart.SetCheck(m_nAutoStart != 0 ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
    });
}

void CVARDOAppAssistantDlg::RegisterSheet(UINT nPlaceId) {
    CWnd* place = GetDlgItem(nPlaceId);
    if (place == nullptr) {
        vardo::LogFailure("CVARDOAppAssistantDlg::RegisterSheet - Invalid sheet window");
        return;
    }
    place->ShowWindow(SW_HIDE);
    m_sheet.Create(this, WS_CHILD | WS_VISIBLE);
    // The assistant's own buttons act for the sheet, which shows none of its own.
    vardo::HideSheetButtons(m_sheet);
    if (m_sheet.GetPageCount() > 0) {
        m_sheet.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
        m_sheet.ModifyStyle(0, WS_TABSTOP);
    }
}

// The splitter fills the client area down to the buttons and holds the sheet as its one pane.
void CVARDOAppAssistantDlg::PlaceSplitter() {
    CRect client;
    GetClientRect(&client);
    CRect finish;
    m_finish.GetWindowRect(&finish);
    ScreenToClient(&finish);
    const CRect area(kAssistantSplitterMargin, kAssistantSplitterMargin, client.right - kAssistantSplitterMargin,
                     finish.top - kAssistantSplitterMargin);
    m_splitter.Create(this, area, kSplitterId);
    if (m_sheet.GetSafeHwnd() == nullptr)
        return;
    m_splitter.SetPane(0, &m_sheet);
    const int sizes[] = {area.Height()};
    m_splitter.SetPaneSizes(sizes);
    // The splitter only lays its pane out; the sheet lies over it.
    ::SetWindowPos(m_sheet.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CVARDOAppAssistantDlg::AddAnchors() {
    for (UINT id : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL), static_cast<UINT>(IDC_VARDO_ASSISTANT_HELP),
                    static_cast<UINT>(IDC_VARDO_ASSISTANT_APPLY)})
        AddAnchor(id, AnchorBottomRight);
    for (UINT id : {IDC_VARDO_ASSISTANT_NEXT, IDC_VARDO_ASSISTANT_BACK, IDC_VARDO_ASSISTANT_AUTO_START})
        AddAnchor(id, AnchorBottomLeft);
    AddAnchor(kSplitterId, AnchorTopLeft, AnchorBottomRight);
}

void CVARDOAppAssistantDlg::EnableIfCreated(CButton& button, bool enable) {
    if (button.GetSafeHwnd() != nullptr)
        button.EnableWindow(enable);
}

void CVARDOAppAssistantDlg::EnableNextButton(bool bEnable) {
    EnableIfCreated(m_next, bEnable);
}

void CVARDOAppAssistantDlg::EnableBackButton(bool bEnable) {
    EnableIfCreated(m_back, bEnable);
}

void CVARDOAppAssistantDlg::EnableFillButton(bool bEnable) {
    EnableIfCreated(m_apply, bEnable);
}

void CVARDOAppAssistantDlg::EnableFinishButton(bool bEnable) {
    EnableIfCreated(m_finish, bEnable);
}

void CVARDOAppAssistantDlg::OnButtonForward() {
    vardo::Guarded("CVARDOAppAssistantDlg::OnButtonForward", [&] {
        CWaitCursor wait;
        int keepNext = 0;
        if (!CheckActivePageData(keepNext))
            return;
        m_sheet.ActivateNextPage();
        const int active = m_sheet.GetActiveIndex();
        m_nFurthestPage = CVARDOAssistantSteps::Furthest(m_nFurthestPage, active);
        const auto buttons =
            CVARDOAssistantSteps::AfterForward(active, m_nFurthestPage, m_sheet.GetPageCount(), m_bDetailed, keepNext);
        EnableNextButton(buttons.next);
        EnableBackButton(buttons.back);
    });
}

void CVARDOAppAssistantDlg::OnButtonBackward() {
    vardo::Guarded("CVARDOAppAssistantDlg::OnButtonBackward", [&] {
        if (m_sheet.GetActiveIndex() <= 0)
            return;
        m_sheet.ActivatePreviousPage();
        const auto buttons = CVARDOAssistantSteps::AfterBackward(m_sheet.GetActiveIndex(), m_sheet.GetPageCount());
        EnableNextButton(buttons.next);
        EnableBackButton(buttons.back);
    });
}

void CVARDOAppAssistantDlg::UpdateButtonsCheck() {
    zuk::Guarded("CVARDOAppAssistantDlg::UpdateButtonsCheck - Unknown exception caught", [&] {
        const int active = m_sheet.GetActiveIndex();
        m_nFurthestPage = CVARDOAssistantSteps::Furthest(m_nFurthestPage, active);
        const auto buttons = CVARDOAssistantSteps::AfterPageChange(active, m_nFurthestPage);
        EnableNextButton(buttons.next);
        EnableBackButton(buttons.back);
        EnableFillButton(GetActivePageChangedStatus() != 0);
    });
}

void CVARDOAppAssistantDlg::OnButtonFill() {
    vardo::Guarded("CVARDOAppAssistantDlg::OnButtonFill", [&] {
        CWaitCursor wait;
        EnableFillButton(ApplyActivePage() == 0);
    });
}

void CVARDOAppAssistantDlg::OnButtonHelp() {
    vardo::Guarded("CVARDOAppAssistantDlg::OnButtonHelp", [&] {
        if (m_sheet.GetActivePage() == nullptr)
            vardo::LogFailure("CVARDOAppAssistantDlg::OnButtonHelp - Failed to get active page");
    });
}

void CVARDOAppAssistantDlg::OnCheckAutoStart() {
    vardo::Guarded("CVARDOAppAssistantDlg::OnCheckAutoStart", [&] {
        m_nAutoStart = m_autoStart.GetCheck() == BST_CHECKED ? 1 : 0;
        AfxGetApp()->WriteProfileInt(kAssistantSettings, kAssistantAutoStartEntry, m_nAutoStart);
    });
}

bool CVARDOAppAssistantDlg::MayQuit() {
    if (m_sheet.GetPageCount() < 2)
        return true;
    return IVARDOProgramView::AskYesNo(IDS_VARDO_ASSISTANT_QUIT_QUESTION, this) != FALSE;
}

void CVARDOAppAssistantDlg::OnCancel() {
    const bool quit = zuk::Guarded("CVARDOAppAssistantDlg::OnCancel - Unknown exception caught", true, [&] {
        if (!MayQuit())
            return false;
        DropConnection();
        return true;
    });
    if (quit)
        CVARDOResizableDlg::OnCancel();
}

// The close box ends without writing: the caller finds the path empty. The device serves one
// connection at a time, so the held one goes first, as with "Beenden".
void CVARDOAppAssistantDlg::OnClose() {
    const int outcome = zuk::Guarded("CVARDOAppAssistantDlg::OnClose - Unknown exception caught", -1, [&] {
        if (!MayQuit())
            return 0;
        DropConnection();
        return 1;
    });
    if (outcome == 1)
        CVARDOResizableDlg::OnOK();
    else if (outcome == -1)
        Default();
}

void CVARDOAppAssistantDlg::OnDestroy() {
    zuk::Guarded("CVARDOAppAssistantDlg::OnDestroy - Unknown exception caught", [&] {
        RemoveAllAnchors();
        if (m_nEchoTimer != 0) {
            KillTimer(m_nEchoTimer);
            m_nEchoTimer = 0;
        }
    });
    CVARDOResizableDlg::OnDestroy();
}

bool CVARDOAppAssistantDlg::AppendPage(CPropertyPage* page) {
    std::unique_ptr<CPropertyPage> owned(page);
    if (page == nullptr)
        return false;
    m_sheet.AddPage(page);
    if (!m_sheet.InitPageInformation()) {
        m_sheet.RemovePage(page);
        return false;
    }
    m_pages.push_back(std::move(owned));
    return true;
}

// The removed pages' objects may still be on the call stack of the handler that cut them; they
// are deleted once that handler has returned.
void CVARDOAppAssistantDlg::RemovePagesAfter(int index) {
    for (int page = m_sheet.GetPageCount() - 1; page > index; --page) {
        CPropertyPage* removed = m_sheet.GetPage(page);
        m_sheet.RemovePageInformation(removed);
        m_sheet.RemovePage(page);
        const auto owned =
            std::find_if(m_pages.begin(), m_pages.end(),
                         [&](const std::unique_ptr<CPropertyPage>& held) { return held.get() == removed; });
        if (owned != m_pages.end()) {
            m_cutPages.push_back(std::move(*owned));
            m_pages.erase(owned);
        }
    }
    if (!m_cutPages.empty() && GetSafeHwnd() != nullptr)
        PostMessage(WMU_DELETE_CUT_PAGES);
}

LRESULT CVARDOAppAssistantDlg::OnDeleteCutPages(WPARAM, LPARAM) {
    std::erase_if(m_cutPages,
                  [](const std::unique_ptr<CPropertyPage>& page) { return page->GetSafeHwnd() == nullptr; });
    return 0;
}

CString CVARDOAppAssistantDlg::GetPageName(int index) const {
    return m_sheet.GetPageTreeText(index);
}
