#include "app/ui/dialogs/device/CVARDOConnectionPage.h"

#include "app/core/Guard.h"
#include "app/ui/dialogs/device/CVARDOChoiceConnectionDlg.h"

CVARDOConnectionPage::CVARDOConnectionPage(UINT nIDTemplate, CWnd* pHost) : CVARDOBaseDlg(nIDTemplate, pHost) {
    if (pHost != nullptr && pHost->IsKindOf(RUNTIME_CLASS(CVARDOChoiceConnectionDlg)))
        m_pChoiceHost = static_cast<CVARDOChoiceConnectionDlg*>(pHost);
}

CVARDOConnectionPage::~CVARDOConnectionPage() = default;

void CVARDOConnectionPage::Place(const CVARDOConnectionPage* shown, std::span<CVARDOConnectionPage* const> pages,
                                 const RECT& area) {
    static constexpr RECT kOutOfSight{0, 0, 0, 0};
    for (CVARDOConnectionPage* page : pages)
        if (page != nullptr && ::IsWindow(page->m_hWnd))
            page->MoveWindow(page == shown ? &area : &kOutOfSight, TRUE);
}

BOOL CVARDOConnectionPage::InitializePage(const char* where, const std::function<BOOL()>& body) {
    bool thrown = true;
    const BOOL result = vardo::Guarded(where, FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        const BOOL done = body();
        thrown = false;
        return done;
    });
    if (thrown)
        CVARDOBaseDlg::OnInitDialog();
    return result;
}

void CVARDOConnectionPage::OnOK() {
    vardo::Guarded("CVARDOConnectionPage::OnOK", [&] { ForwardToHost(IDOK); });
}

void CVARDOConnectionPage::OnCancel() {
    vardo::Guarded("CVARDOConnectionPage::OnCancel", [&] { ForwardToHost(IDCANCEL); });
}

void CVARDOConnectionPage::ForwardToHost(UINT command) {
    CWnd* host = GetParent();
    if (host != nullptr && host->IsKindOf(RUNTIME_CLASS(CDialog)))
        host->SendMessage(WM_COMMAND, command, 0);
}
