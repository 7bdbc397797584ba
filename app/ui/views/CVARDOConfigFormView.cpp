/*
 * Fills the view with one property sheet whose pages are rebuilt as a whole and then addressed by
 * index. Initialize removes the old pages, creates new ones according to the edition, and creates
 * the sheet's window on its first successful run; Create and UpdateAllPages both go through it and
 * then fit the sheet. Reloading, emptying and checking for edits go through the table
 * kConfigPages, which pairs an index with the expected page class and the calls for it. The view
 * owns the pages and the sheet only points to them, so Initialize's page order, the enum and the
 * table have to be changed together.
 */
#include "app/ui/views/CVARDOConfigFormView.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/ui/sidefiles/CNYX_RSSFeedConfigPropPage.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/device/NYXConstantsFormView.h"
#include "app/ui/pages/config/CVARDOConfigPropSheet.h"
#include "app/ui/pages/config/CVARDOEmailTargetsPropPage.h"
#include "app/ui/pages/config/CVARDOErrorStatePropPage.h"
#include "app/ui/pages/config/CVARDOGlobalTimerPropPage.h"
#include "app/ui/pages/config/CVARDOInfoPropPage.h"
#include "app/ui/pages/config/CVARDOModemPropPage.h"
#include "app/ui/pages/config/CVARDOObisCodesPropPage.h"
#include "app/ui/pages/config/CVARDORouterPropPage.h"
#include "app/ui/pages/config/CVARDOTCPIPPropPage.h"
#include "app/ui/pages/config/CVARDOTcpIpTargetsPropPage.h"
#include "app/ui/pages/config/CVARDOTelephoneTargetsPropPage.h"
#include "app/ui/pages/config/CVARDOTimePropPage.h"
#include "app/ui/framework/HideSheetButtons.h"
#include "app/ui/views/CVARDOFormSheet.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CVARDOConfigFormView, CVARDOFormView)

BEGIN_MESSAGE_MAP(CVARDOConfigFormView, CVARDOFormView)
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The sheet's style: child, visible, context help, set-font.
constexpr DWORD kConfigSheetStyle = 0x50002040;

// Indexes of the pages that the protocol addresses.
enum ConfigPage : int {
    // The values count from 0 and serve both as sheet index and as table index: kTcpIpPage is 0,
    // kModemPage is 9. Inserting a page in Initialize shifts all that follow it, here and in
    // kConfigPages.
    kTcpIpPage,
    kRouterPage,
    kEmailTargetsPage,
    kTcpIpTargetsPage,
    kPhoneTargetsPage,
    kErrorStatePage,
    kTimePage,
    kGlobalTimerPage,
    kConstantsPage,
    kModemPage,
    // Index 10 holds the info page in the TBQ edition and the OBIS code page otherwise. The class
    // stored in the table tells them apart, so the info page's calls are not made on the other
    // class.
    kInfoPage,
    // Outside the first edition, after the OBIS code page at kInfoPage.
    kRssFeedPage,
};

// What the view asks of the page at each index: to load again from the device (keep goes to the
// timer and constants pages only), to go back to the not-connected state, and, for the first
// kCheckedPages, to take its edits into its record and say whether it was modified.
struct ConfigPageCalls {
    // Handed to PageAt, which yields a page only if it is of this class; the casts in the
    // functions below depend on that test.
    CRuntimeClass* kind;
    void (*reload)(CPropertyPage& page, BOOL keep);
    void (*empty)(CPropertyPage& page);
    // Null in the entries made by UncheckedPageCalls, so call it only for an index below
    // kCheckedPages.
    BOOL (*modified)(CPropertyPage& page);
};

// The cast is unchecked: the page must already have been matched against the entry's kind. The
// second parameter is unnamed because these pages have no use for the keep flag; it is there to
// fit the table's signature.
template <class Page> void ResetPage(CPropertyPage& page, BOOL) {
    static_cast<Page&>(page).ResetActive();
}

template <class Page> void EmptyPage(CPropertyPage& page) {
    static_cast<Page&>(page).EmptyPage();
}

// Not a pure query: UpdateEditField also takes the page's edits into its record, so asking for the
// modified state changes the page's data.
template <class Page> BOOL EditedPage(CPropertyPage& page) {
    return static_cast<Page&>(page).UpdateEditField();
}

// The initializers follow the member order of ConfigPageCalls; kind has to be the runtime class of
// the same Page, or the casts would be applied to another class.
template <class Page> ConfigPageCalls PageCalls(CRuntimeClass* kind) {
    return {kind, ResetPage<Page>, EmptyPage<Page>, EditedPage<Page>};
}

// For pages that CheckIsModified does not ask. The first of them is at index 10, so kCheckedPages
// may be at most 10, or a null pointer would be called.
template <class Page> ConfigPageCalls UncheckedPageCalls(CRuntimeClass* kind) {
    return {kind, ResetPage<Page>, EmptyPage<Page>, nullptr};
}

// In the order of ConfigPage.
const ConfigPageCalls kConfigPages[] = {
    PageCalls<CVARDOTCPIPPropPage>(RUNTIME_CLASS(CVARDOTCPIPPropPage)),
    PageCalls<CVARDORouterPropPage>(RUNTIME_CLASS(CVARDORouterPropPage)),
    PageCalls<CVARDOEmailTargetsPropPage>(RUNTIME_CLASS(CVARDOEmailTargetsPropPage)),
    PageCalls<CVARDOTcpIpTargetsPropPage>(RUNTIME_CLASS(CVARDOTcpIpTargetsPropPage)),
    PageCalls<CVARDOTelephoneTargetsPropPage>(RUNTIME_CLASS(CVARDOTelephoneTargetsPropPage)),
    // The error state page is updated, not reset: one already loaded stays as it is.
    {RUNTIME_CLASS(CVARDOErrorStatePropPage),
     [](CPropertyPage& page, BOOL) { static_cast<CVARDOErrorStatePropPage&>(page).UpdateActive(); },
     EmptyPage<CVARDOErrorStatePropPage>, EditedPage<CVARDOErrorStatePropPage>},
    PageCalls<CVARDOTimePropPage>(RUNTIME_CLASS(CVARDOTimePropPage)),
    {RUNTIME_CLASS(CVARDOGlobalTimerPropPage),
     [](CPropertyPage& page, BOOL keep) { static_cast<CVARDOGlobalTimerPropPage&>(page).ResetActive(keep); },
     EmptyPage<CVARDOGlobalTimerPropPage>, EditedPage<CVARDOGlobalTimerPropPage>},
    {RUNTIME_CLASS(NYXConstantsFormView),
     [](CPropertyPage& page, BOOL keep) { static_cast<NYXConstantsFormView&>(page).ReadVariable(keep); },
     [](CPropertyPage& page) { static_cast<NYXConstantsFormView&>(page).ResetPage(); },
     [](CPropertyPage& page) -> BOOL { return static_cast<NYXConstantsFormView&>(page).IsPageModified(); }},
    PageCalls<CVARDOModemPropPage>(RUNTIME_CLASS(CVARDOModemPropPage)),
    UncheckedPageCalls<CVARDOInfoPropPage>(RUNTIME_CLASS(CVARDOInfoPropPage)),
    UncheckedPageCalls<CNYX_RSSFeedConfigPropPage>(RUNTIME_CLASS(CNYX_RSSFeedConfigPropPage)),
};
// The table has 12 entries and kRssFeedPage is 11, so a forgotten entry or enum value stops the
// build. Two entries in the wrong order still pass; only the class test at run time notices them,
// by skipping the page.
static_assert(std::size(kConfigPages) == kRssFeedPage + 1);

} // namespace

CVARDOConfigFormView::CVARDOConfigFormView() : CVARDOFormView(IDD_VARDO_CONFIG_FORM) {}

CVARDOConfigFormView::~CVARDOConfigFormView() {
    // Frees the pages before the sheet, which the member destructors would do the other way round.
    m_pages.clear();
    delete m_pSheet;
}

template <class Page> Page* CVARDOConfigFormView::PageAt(int index, const CRuntimeClass* kind) const {
    return CVARDOFormSheet::PageAt<Page>(m_pSheet, index, kind);
}

BOOL CVARDOConfigFormView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                  CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return vardo::Guarded("CVARDOConfigFormView::Create", FALSE, [&]() -> BOOL {
        // Remembered for FitSheet, which also runs after later rebuilds, when the creation
        // arguments are gone.
        m_dwCreationStyle = dwStyle;
        if (!CVARDOFormView::Create(lpszClassName, lpszWindowName, dwStyle | WS_CLIPCHILDREN, rect, pParentWnd, nID,
                                    lpParam)) {
            vardo::LogFailure("CVARDOConfigFormView::Create - Failed to create config form view");
            return FALSE;
        }
        // Unlike in the calibration view, this call also creates the sheet's window, so only the
        // fitting is left to do afterwards.
        if (!Initialize()) {
            vardo::LogFailure("CVARDOConfigFormView::Create - Failed to initialize config form view");
            return FALSE;
        }
        FitSheet();
        return TRUE;
    });
}

BOOL CVARDOConfigFormView::Initialize() {
    return vardo::Guarded("CVARDOConfigFormView::Initialize", FALSE, [&]() -> BOOL {
        CVARDOFormView::Initialize();
        // The old pages must be out of the sheet and the list before new ones are appended, or the
        // AddPage loop would meet them again.
        if (!RemoveAllPages()) {
            vardo::LogFailure("CVARDOConfigFormView::Initialize - Failed to remove all pages");
            return FALSE;
        }
        m_pages.emplace_back(new CVARDOTCPIPPropPage);
        m_pages.emplace_back(new CVARDORouterPropPage);
        m_pages.emplace_back(new CVARDOEmailTargetsPropPage);
        m_pages.emplace_back(new CVARDOTcpIpTargetsPropPage);
        m_pages.emplace_back(new CVARDOTelephoneTargetsPropPage);
        m_pages.emplace_back(new CVARDOErrorStatePropPage);
        m_pages.emplace_back(new CVARDOTimePropPage);
        // Ownership of the object returned passes to m_pages here, as with the pages created in
        // place.
        m_pages.emplace_back(NewGlobalTimerPage());
        m_pages.emplace_back(NewConstantsPage());
        m_pages.emplace_back(new CVARDOModemPropPage);
        const IVARDOApplication* app = IVARDOApplication::Running();
        // The TBQ edition ends with 11 pages, the info page at index 10. Otherwise there are 13:
        // OBIS codes at 10, the RSS feed at 11 and the info page at 12. Without a running
        // application the two extra pages are left out.
        if (app != nullptr && !app->IsTBQEdition()) {
            m_pages.emplace_back(new CVARDOObisCodesPropPage);
            m_pages.emplace_back(new CNYX_RSSFeedConfigPropPage);
        }
        m_pages.emplace_back(new CVARDOInfoPropPage);
        if (m_pSheet == nullptr)
            m_pSheet = new CVARDOConfigPropSheet;
        // The sheet gets borrowed pointers; m_pages has to keep the objects alive for as long as
        // the sheet shows them.
        for (const std::unique_ptr<CPropertyPage>& page : m_pages)
            m_pSheet->AddPage(page.get());
        // The first run creates the window with its pages already added. Later runs keep that
        // window and have only exchanged the pages, until RemoveSheet clears the flag.
        if (!m_bSheetCreated) {
            if (!m_pSheet->Create(this, kConfigSheetStyle, 0)) {
                // OnDestroy runs inside this call and takes the sheet down, so nothing may use
                // m_pSheet between here and the return.
                DestroyWindow();
                return FALSE;
            }
            // The pages apply through their own buttons.
            vardo::HideSheetButtons(*m_pSheet);
            m_bSheetCreated = TRUE;
        }
        return TRUE;
    });
}

CVARDOGlobalTimerPropPage* CVARDOConfigFormView::NewGlobalTimerPage() {
    return new CVARDOGlobalTimerPropPage;
}

NYXConstantsFormView* CVARDOConfigFormView::NewConstantsPage() {
    return new NYXConstantsFormView;
}

void CVARDOConfigFormView::FitSheet() {
    if (!CVARDOFormSheet::Place(m_pSheet, m_dwCreationStyle))
        return;
    CRect client;
    GetClientRect(&client);
    // A rebuild does not resize the view, so no WM_SIZE would follow; the handler is called
    // directly with the present client size to lay the sheet over the view.
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
}

BOOL CVARDOConfigFormView::UpdateAllPages(HINSTANCE) {
    return vardo::Guarded("CVARDOConfigFormView::UpdateAllPages", FALSE, [&]() -> BOOL {
        // Has to be read before Initialize empties the sheet; -1 stands for no sheet and leaves
        // the selection alone below.
        const int active = m_pSheet != nullptr ? m_pSheet->GetActiveIndex() : -1;
        if (!Initialize()) {
            vardo::LogFailure("CVARDOConfigFormView::UpdateAllPages - Failed to initialize config form view");
            return FALSE;
        }
        FitSheet();
        if (active >= 0 && m_pSheet != nullptr && GetParentFrame() != nullptr)
            m_pSheet->SetActivePage(active);
        return TRUE;
    });
}

void CVARDOConfigFormView::UpdateActivePage(BOOL bKeep) {
    vardo::Guarded("CVARDOConfigFormView::UpdateActivePage", [&] {
        const int index = m_pSheet != nullptr ? m_pSheet->GetActiveIndex() : -1;
        // The sheet can hold 13 pages while the table has 12 entries, so the upper bound keeps
        // index 12 from reading past its end. The lower one catches the -1 of a missing sheet.
        if (index < 0 || index >= static_cast<int>(std::size(kConfigPages)))
            return;
        // The index alone does not settle which page is there, as the editions differ from index
        // 10 on. If the class does not match, PageAt gives null and nothing is called.
        if (CPropertyPage* page = PageAt<CPropertyPage>(index, kConfigPages[index].kind))
            kConfigPages[index].reload(*page, bKeep);
    });
}

void CVARDOConfigFormView::ResetAllPages() {
    vardo::Guarded("CVARDOConfigFormView::ResetAllPages", [&] {
        if (m_pSheet == nullptr)
            return;
        // Runs over the table, not the sheet's page count: in the TBQ edition index 11 has no
        // page, PageAt gives null and the entry is skipped.
        for (int index = 0; index < static_cast<int>(std::size(kConfigPages)); ++index) {
            if (CPropertyPage* page = PageAt<CPropertyPage>(index, kConfigPages[index].kind))
                kConfigPages[index].empty(*page);
        }
    });
}

// The result says that the check ran to its end, not that something was modified; the answers are
// in the array, by ConfigPage index.
BOOL CVARDOConfigFormView::CheckIsModified(std::array<BOOL, kCheckedPages>& modified) {
    return vardo::Guarded("CVARDOConfigFormView::CheckIsModified", FALSE, [&]() -> BOOL {
        // Pages that PageAt does not yield keep this FALSE, so the array holds no leftovers from
        // an earlier call.
        modified.fill(FALSE);
        for (int index = 0; index < kCheckedPages; ++index) {
            if (CPropertyPage* page = PageAt<CPropertyPage>(index, kConfigPages[index].kind))
                modified[index] = kConfigPages[index].modified(*page);
        }
        return TRUE;
    });
}

void CVARDOConfigFormView::SetFirstActivePage() {
    vardo::Guarded("CVARDOConfigFormView::SetFirstActivePage", [&] { CVARDOFormSheet::ActivateFirst(m_pSheet); });
}

BOOL CVARDOConfigFormView::RemoveAllPages() {
    return vardo::Guarded("CVARDOConfigFormView::RemoveAllPages", FALSE, [&]() -> BOOL {
        // Initialize appends to m_pages right after this call and relies on finding it empty.
        CVARDOFormSheet::RemovePages(m_pSheet, m_pages);
        return TRUE;
    });
}

BOOL CVARDOConfigFormView::RemoveSheet() {
    return vardo::Guarded("CVARDOConfigFormView::RemoveSheet", FALSE, [&]() -> BOOL {
        CVARDOFormSheet::Destroy(m_pSheet);
        m_pSheet = nullptr;
        // Reset together with the pointer: a flag left TRUE would make the next Initialize build a
        // new sheet object and never create its window.
        m_bSheetCreated = FALSE;
        return TRUE;
    });
}

void CVARDOConfigFormView::OnDraw(CDC*) {}

void CVARDOConfigFormView::OnInitialUpdate() {
    // A form view in this layer has no scroll bars, which the scale to fit of a 1 × 1 logical
    // size stands for: the sheet fills the view at any size.
    // The base's update would run this view's Initialize and rebuild the pages; only the look-up
    // of the application, the document and the program view is wanted here.
    // A failure here goes to the log under the size handler's name.
    InitialUpdateWithLookUp("CVARDOConfigFormView::OnSize");
}

void CVARDOConfigFormView::OnSize(UINT nType, int cx, int cy) {
    CVARDOFormView::OnSize(nType, cx, cy);
    vardo::Guarded("CVARDOConfigFormView::OnSize", [&] { CVARDOFormSheet::Cover(*this, m_pSheet, nType, cx, cy); });
}

BOOL CVARDOConfigFormView::OnEraseBkgnd(CDC* pDC) {
    constexpr const char* where = "CVARDOConfigFormView::OnEraseBkgnd";
    return vardo::Guarded(where, FALSE, [&] { return CVARDOFormSheet::EraseBackground(*this, pDC, where); });
}

void CVARDOConfigFormView::OnDestroy() {
    // Sheet and pages are taken down while the view's window still exists, and only then does the
    // base handle the message.
    CVARDOFormSheet::TearDown(
        "CVARDOConfigFormView", [&] { return RemoveSheet(); }, [&] { return RemoveAllPages(); });
    CVARDOFormView::OnDestroy();
}
