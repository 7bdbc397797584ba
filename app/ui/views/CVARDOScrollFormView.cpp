/*
 * Ties a form view to the running application, its document and the main view, and keeps the three
 * pointers for derived views. The first update calls the virtual look-up, so a derived view's
 * override runs before the class library lays the form out. Enabling and fonts go down the whole
 * window tree.
 */
#include "app/ui/views/CVARDOScrollFormView.h"

#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"

#include "afxwin/gdi/CFont.h"
#include "afxwin/window/WinUserCodes.h"

IMPLEMENT_DYNAMIC(CVARDOScrollFormView, CFormView)

namespace {

// Controls inside group windows and other containers follow the form too.
void EnableDescendants(CWnd* parent, BOOL bEnable) {
    // Goes through the siblings of one level and calls itself for each child, so depth does not
    // matter.
    for (CWnd* child = parent->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        child->EnableWindow(bEnable);
        EnableDescendants(child, bEnable);
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOScrollFormView, CFormView)
ON_WM_ENABLE()
END_MESSAGE_MAP()

CVARDOScrollFormView::CVARDOScrollFormView(UINT nIDTemplate) : CFormView(nIDTemplate) {}

BOOL CVARDOScrollFormView::Initialize() {
    return vardo::Guarded("CVARDOScrollFormView::Initialize", FALSE, [&]() -> BOOL {
        // The order is fixed: each look-up starts from the pointer found before it, and && stops
        // at the first failure.
        return vardo::Kept(m_pApplication, IVARDOApplication::Running(), "CVARDOScrollFormView::Initialize",
                           "Failed to get main application") &&
               vardo::Kept(m_pDocument, CVARDOManagerDoc::Of(m_pApplication), "CVARDOScrollFormView::Initialize",
                           "Failed to get main document") &&
               vardo::Kept(m_pMainView, CVARDOManagerView::OfDocument(m_pDocument), "CVARDOScrollFormView::Initialize",
                           "Failed to get main view");
    });
}

void CVARDOScrollFormView::OnInitialUpdate() {
    // Set outside the guard, so an exception in the look-up leaves it FALSE and the update is
    // skipped.
    BOOL initialized = FALSE;
    vardo::Guarded("CVARDOScrollFormView::OnInitialUpdate", [&] { initialized = Initialize(); });
    if (initialized)
        CFormView::OnInitialUpdate();
    else
        vardo::LogFailure("CVARDOScrollFormView::OnInitialUpdate - Failed to initialise form view");
}

IVARDOProgramView* CVARDOScrollFormView::ProgramView() const {
    // The main view is only tested; the interface itself comes from the document.
    return m_pMainView != nullptr && m_pDocument != nullptr ? m_pDocument->GetProgramView() : nullptr;
}

void CVARDOScrollFormView::OnEnable(BOOL bEnable) {
    CFormView::OnEnable(bEnable);
    EnableDescendants(this, bEnable);
}

void CVARDOScrollFormView::SetFontToDescendants(CFont* pFont) {
    // The first TRUE is the message's redraw flag, the second reaches nested windows; a null font
    // selects the system font.
    SendMessageToDescendants(WM_SETFONT, reinterpret_cast<WPARAM>(pFont != nullptr ? pFont->GetSafeHandle() : nullptr),
                             TRUE, TRUE);
}
