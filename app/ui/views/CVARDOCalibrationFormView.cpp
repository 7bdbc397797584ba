/*
 * Fills the view with one property sheet and keeps its pages in step with the connected device.
 * Initialize rebuilds five fixed pages and lets InitializeVE24 append a sixth when HasVE24Module
 * allows it; Create then makes the sheet's window, and UpdateAllPages repeats the rebuild on the
 * same sheet. The view owns the page objects while the sheet holds plain pointers to them, so a
 * page has to leave a sheet in use before it is freed. ResetAllPages and UpdateActivePage reach
 * pages by index through WithPageAt, which finds out the page's class before acting on it.
 */
#include "app/ui/views/CVARDOCalibrationFormView.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/pages/calibration/CVARDOADConverterPropPage.h"
#include "app/ui/pages/calibration/CVARDOCalibrationPropSheet.h"
#include "app/ui/pages/calibration/CVARDOCounterPropPage.h"
#include "app/ui/pages/calibration/CVARDOIO24CounterPropPage.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/pages/calibration/CVARDORelayPropPage.h"
#include "app/ui/pages/calibration/CVARDOStatePropPage.h"
#include "app/ui/pages/calibration/CVARDOTempSensorPropPage.h"
#include "app/ui/framework/HideSheetButtons.h"
#include "app/ui/views/CVARDOFormSheet.h"

IMPLEMENT_DYNCREATE(CVARDOCalibrationFormView, CVARDOFormView)

BEGIN_MESSAGE_MAP(CVARDOCalibrationFormView, CVARDOFormView)
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The sheet's style: child, visible, context help, set-font.
constexpr DWORD kCalibrationSheetStyle = 0x50002040;

// The pages' places in the sheet, in the order Initialize adds them.
enum CalibrationPage : int { kTempSensorPage, kADConverterPage, kStatePage, kCounterPage, kRelayPage, kVE24Page };

} // namespace

CVARDOCalibrationFormView::CVARDOCalibrationFormView() : CVARDOFormView(IDD_VARDO_CALIBRATION_FORM) {}

CVARDOCalibrationFormView::~CVARDOCalibrationFormView() {
    // Clearing here frees the pages ahead of the sheet; left to the member destructors they would
    // go after it. After RemoveSheet the sheet pointer is null and the delete does nothing.
    m_pages.clear();
    m_pVE24Page.reset();
    delete m_pSheet;
}

template <class Page> Page* CVARDOCalibrationFormView::PageAt(int index, const CRuntimeClass* kind) const {
    return CVARDOFormSheet::PageAt<Page>(m_pSheet, index, kind);
}

// The action is a generic callable compiled once for each page class listed, so whatever it calls,
// such as EmptyPage or ResetActive, must exist in all six.
template <class Action> bool CVARDOCalibrationFormView::WithPageAt(int index, Action action) const {
    const auto with = [&](auto* page) {
        if (page != nullptr)
            action(*page);
        return page != nullptr;
    };
    // The chain stops at the first class that matches, so the action runs at most once. A new page
    // class has to be added here, or its page is passed over without a message.
    return with(PageAt<CVARDOTempSensorPropPage>(index, RUNTIME_CLASS(CVARDOTempSensorPropPage))) ||
           with(PageAt<CVARDOADConverterPropPage>(index, RUNTIME_CLASS(CVARDOADConverterPropPage))) ||
           with(PageAt<CVARDOStatePropPage>(index, RUNTIME_CLASS(CVARDOStatePropPage))) ||
           with(PageAt<CVARDOCounterPropPage>(index, RUNTIME_CLASS(CVARDOCounterPropPage))) ||
           with(PageAt<CVARDORelayPropPage>(index, RUNTIME_CLASS(CVARDORelayPropPage))) ||
           with(PageAt<CVARDOIO24CounterPropPage>(index, RUNTIME_CLASS(CVARDOIO24CounterPropPage)));
}

BOOL CVARDOCalibrationFormView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                       CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return vardo::Guarded("CVARDOCalibrationFormView::Create", FALSE, [&]() -> BOOL {
        // Kept without WS_CLIPCHILDREN, as the caller gave it, because FitSheet hands it to Place
        // on later rebuilds too.
        m_dwCreationStyle = dwStyle;
        if (!CVARDOFormView::Create(lpszClassName, lpszWindowName, dwStyle | WS_CLIPCHILDREN, rect, pParentWnd, nID,
                                    lpParam)) {
            vardo::LogFailure("CVARDOCalibrationFormView::Create - Failed to create calibration form view");
            return FALSE;
        }
        if (!Initialize()) {
            vardo::LogFailure("CVARDOCalibrationFormView::Create - Failed to initialize calibration form view");
            return FALSE;
        }
        // The pages are already in the sheet when its window is created, because Initialize has
        // run just before.
        if (m_pSheet == nullptr || !m_pSheet->Create(this, kCalibrationSheetStyle, 0)) {
            // DestroyWindow sends WM_DESTROY before it returns, so OnDestroy has already run its
            // teardown here; leave without touching the sheet again.
            DestroyWindow();
            return FALSE;
        }
        // The pages apply through their own buttons.
        vardo::HideSheetButtons(*m_pSheet);
        FitSheet();
        return TRUE;
    });
}

BOOL CVARDOCalibrationFormView::Initialize() {
    return vardo::Guarded("CVARDOCalibrationFormView::Initialize", FALSE, [&]() -> BOOL {
        CVARDOFormView::Initialize();
        // The sheet object outlives a rebuild: later calls find it set and exchange only its
        // pages.
        if (m_pSheet == nullptr)
            m_pSheet = new CVARDOCalibrationPropSheet;
        // The body of RemoveAllPages returns TRUE, so FALSE can only be the fallback value of its
        // guard.
        if (!RemoveAllPages()) {
            vardo::LogFailure("CVARDOCalibrationFormView::Initialize - Failed to remove all pages");
            return FALSE;
        }
        // The order must match CalibrationPage, since ResetAllPages addresses the pages by those
        // indexes. The list has to be empty at this point, otherwise the loop below would add old
        // pages again.
        m_pages.emplace_back(new CVARDOTempSensorPropPage);
        m_pages.emplace_back(new CVARDOADConverterPropPage);
        m_pages.emplace_back(new CVARDOStatePropPage);
        m_pages.emplace_back(new CVARDOCounterPropPage);
        m_pages.emplace_back(new CVARDORelayPropPage);
        for (const std::unique_ptr<CPropertyPage>& page : m_pages)
            m_pSheet->AddPage(page.get());
        return InitializeVE24();
    });
}

BOOL CVARDOCalibrationFormView::InitializeVE24() {
    return vardo::Guarded("CVARDOCalibrationFormView::InitializeVE24", FALSE, [&]() -> BOOL {
        // Dropping the old page first lets this be called repeatedly without a second VE24 page
        // piling up. After RemoveAllPages there is none left and the call returns at once.
        RemoveVE24Page();
        // A device without the module is no failure: TRUE lets Initialize succeed with the five
        // fixed pages.
        if (!HasVE24Module())
            return TRUE;
        m_pVE24Page = std::make_unique<CVARDOIO24CounterPropPage>();
        if (m_pSheet != nullptr) {
            m_pSheet->AddPage(m_pVE24Page.get());
            vardo::LogLine(zuk::CMonitor::Info,
                           "CVARDOCalibrationFormView::InitializeVE24 - VE24 property page successfully initialized");
        }
        return TRUE;
    });
}

bool CVARDOCalibrationFormView::HasVE24Module() const {
    const IVARDOProgramView* view = ProgramView();
    // The pointers are tested before use, so a missing application or program view counts as no
    // module. A firmware number of 0 does too; 1 is the lowest that brings the page.
    return m_pApplication != nullptr && m_pApplication->IsTBQEdition() && view != nullptr &&
           view->GetVE24FirmwareNumber() > 0;
}

void CVARDOCalibrationFormView::RemoveVE24Page() {
    if (m_pVE24Page == nullptr)
        return;
    // The sheet must let go of its pointer before reset frees the page.
    CVARDOFormSheet::RemovePage(m_pSheet, *m_pVE24Page);
    m_pVE24Page.reset();
}

void CVARDOCalibrationFormView::FitSheet() {
    if (!CVARDOFormSheet::Place(m_pSheet, m_dwCreationStyle))
        return;
    CRect client;
    GetClientRect(&client);
    // The view's own size has not changed, so no WM_SIZE is due; calling the handler with the
    // current client size makes the sheet cover the view. A client area of 800 by 600 gives
    // OnSize(SIZE_RESTORED, 800, 600).
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
}

BOOL CVARDOCalibrationFormView::UpdateAllPages(HINSTANCE) {
    return vardo::Guarded("CVARDOCalibrationFormView::UpdateAllPages", FALSE, [&]() -> BOOL {
        // Read before Initialize, which takes all pages out of the sheet. The value -1 means there
        // is no sheet window and nothing to select again.
        const int active = m_pSheet != nullptr && m_pSheet->m_hWnd != nullptr ? m_pSheet->GetActiveIndex() : -1;
        if (!Initialize()) {
            vardo::LogFailure("CVARDOCalibrationFormView::UpdateAllPages - Failed to initialize calibration form view");
            return FALSE;
        }
        FitSheet();
        // The rebuilt sheet can be shorter. If the VE24 page at index 5 was active and the module
        // is gone, the count is 5, the test 5 < 5 fails and the old index is not selected.
        if (active >= 0 && active < m_pSheet->GetPageCount() && GetParentFrame() != nullptr)
            m_pSheet->SetActivePage(active);
        return TRUE;
    });
}

void CVARDOCalibrationFormView::UpdateActivePage(BOOL) {
    vardo::Guarded("CVARDOCalibrationFormView::UpdateActivePage", [&] {
        // With no sheet window the index is -1, at which no page is found, so nothing is reloaded.
        const int index = m_pSheet != nullptr && m_pSheet->m_hWnd != nullptr ? m_pSheet->GetActiveIndex() : -1;
        WithPageAt(index, [](auto& page) { page.ResetActive(); });
    });
}

void CVARDOCalibrationFormView::ResetAllPages() {
    vardo::Guarded("CVARDOCalibrationFormView::ResetAllPages", [&] {
        if (m_pSheet == nullptr)
            return;
        const auto empty = [](auto& page) { page.EmptyPage(); };
        for (int index : {kTempSensorPage, kADConverterPage, kCounterPage, kStatePage, kRelayPage})
            WithPageAt(index, empty);
        // The five fixed pages alone give a count of 5, which is not above kVE24Page; with the
        // module's page the count is 6 and index 5 exists.
        if (HasVE24Module() && m_pSheet->GetPageCount() > kVE24Page)
            WithPageAt(kVE24Page, empty);
        // The module's page comes back with the next configured connection.
        RemoveVE24Page();
    });
}

void CVARDOCalibrationFormView::SetFirstActivePage() {
    vardo::Guarded("CVARDOCalibrationFormView::SetFirstActivePage", [&] { CVARDOFormSheet::ActivateFirst(m_pSheet); });
}

BOOL CVARDOCalibrationFormView::RemoveAllPages() {
    return vardo::Guarded("CVARDOCalibrationFormView::RemoveAllPages", FALSE, [&]() -> BOOL {
        // The fixed pages are in m_pages and the VE24 page has a pointer of its own, so both need
        // removing to leave the sheet empty.
        CVARDOFormSheet::RemovePages(m_pSheet, m_pages);
        RemoveVE24Page();
        return TRUE;
    });
}

BOOL CVARDOCalibrationFormView::RemoveSheet() {
    return vardo::Guarded("CVARDOCalibrationFormView::RemoveSheet", FALSE, [&]() -> BOOL {
        CVARDOFormSheet::Destroy(m_pSheet);
        // A null pointer makes the next Initialize create a new sheet and keeps the destructor
        // from deleting this one again.
        m_pSheet = nullptr;
        return TRUE;
    });
}

void CVARDOCalibrationFormView::OnDraw(CDC*) {}

void CVARDOCalibrationFormView::OnInitialUpdate() {
    // As in the configuration view: only the look-up of the application, the document and the
    // program view is wanted, not the base's call of this view's Initialize.
    InitialUpdateWithLookUp("CVARDOCalibrationFormView::OnInitialUpdate");
}

void CVARDOCalibrationFormView::OnSize(UINT nType, int cx, int cy) {
    CVARDOFormView::OnSize(nType, cx, cy);
    const bool sized = vardo::Guarded("CVARDOCalibrationFormView::OnSize", false, [&] {
        CVARDOFormSheet::Cover(*this, m_pSheet, nType, cx, cy);
        return true;
    });
    // When covering the view fails, the guard yields false and the base handler gets the same size
    // once more.
    if (!sized)
        CVARDOFormView::OnSize(nType, cx, cy);
}

BOOL CVARDOCalibrationFormView::OnEraseBkgnd(CDC* pDC) {
    constexpr const char* where = "CVARDOCalibrationFormView::OnEraseBkgnd";
    return vardo::Guarded(where, FALSE, [&] { return CVARDOFormSheet::EraseBackground(*this, pDC, where); });
}

void CVARDOCalibrationFormView::OnDestroy() {
    CVARDOFormSheet::TearDown(
        "CVARDOCalibrationFormView", [&] { return RemoveSheet(); }, [&] { return RemoveAllPages(); });
    CVARDOFormView::OnDestroy();
}
