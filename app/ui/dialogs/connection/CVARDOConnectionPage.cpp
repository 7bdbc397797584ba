#include "app/ui/dialogs/connection/CVARDOConnectionPage.h"

#include "app/core/Guard.h"
#include "app/ui/dialogs/connection/CVARDOChoiceConnectionDlg.h"
#include "app/ui/dialogs/connection/CVARDOQuickConnectDlg.h"

CVARDOConnectionPage::CVARDOConnectionPage(UINT nIDTemplate, CWnd* pHost, const char* className)
    : CVARDOBaseDlg(nIDTemplate, pHost), m_className(className) {
    if (pHost != nullptr && pHost->IsKindOf(RUNTIME_CLASS(CVARDOChoiceConnectionDlg)))
        m_pChoiceHost = static_cast<CVARDOChoiceConnectionDlg*>(pHost);
    else if (pHost != nullptr && pHost->IsKindOf(RUNTIME_CLASS(CVARDOQuickConnectDlg)))
        m_pQuickHost = static_cast<CVARDOQuickConnectDlg*>(pHost);
}

void CVARDOConnectionPage::Place(const CVARDOConnectionPage* shown, std::span<CVARDOConnectionPage* const> pages,
                                 const RECT& area) {
    static constexpr RECT kOutOfSight{0, 0, 0, 0};
    for (CVARDOConnectionPage* page : pages)
        if (page != nullptr && ::IsWindow(page->m_hWnd))
            page->MoveWindow(page == shown ? &area : &kOutOfSight, TRUE);
}

void CVARDOConnectionPage::EnableHostOkButton(bool enable) {
    vardo::Guarded(Where("EnableHostOkButton"), [&] {
        if (m_pChoiceHost != nullptr)
            m_pChoiceHost->EnableOkButton(enable);
        else if (m_pQuickHost != nullptr)
            m_pQuickHost->EnableOkButton(enable);
    });
}

void CVARDOConnectionPage::Remove(std::span<CVARDOConnectionPage* const> pages) {
    Place(nullptr, pages, RECT{0, 0, 0, 0});
    for (CVARDOConnectionPage* page : pages) {
        if (page != nullptr && ::IsWindow(page->m_hWnd))
            page->DestroyWindow();
        delete page;
    }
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

void CVARDOConnectionPage::TakeText(const char* member, int id, CString& text) {
    vardo::Guarded(Where(member), [&] { GetDlgItemText(id, text); });
}

void CVARDOConnectionPage::OnOK() {
    vardo::Guarded(Where("OnOK"), [&] { ForwardToHost(IDOK); });
}

void CVARDOConnectionPage::OnCancel() {
    vardo::Guarded(Where("OnCancel"), [&] { ForwardToHost(IDCANCEL); });
}

void CVARDOConnectionPage::ForwardToHost(UINT command) {
    CWnd* host = GetParent();
    if (host != nullptr && host->IsKindOf(RUNTIME_CLASS(CDialog)))
        host->SendMessage(WM_COMMAND, command, 0);
}

CString CVARDOConnectionPage::Where(const char* member) const {
    return vardo::Where(m_className, member);
}
