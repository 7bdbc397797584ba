/*
 * Gives the derived form views shared steps for their first update, their background and their
 * language texts. The first update runs the base's look-up directly, past any override. Texts are
 * fetched through the program view, which that look-up makes reachable.
 */
#include "app/ui/views/CVARDOFormView.h"

#include "afxwin/gdi/CDC.h"
#include "app/core/Guard.h"
#include "app/ui/framework/IVARDOProgramView.h"

IMPLEMENT_DYNAMIC(CVARDOFormView, CVARDOScrollFormView)

CVARDOFormView::CVARDOFormView(UINT nIDTemplate) : CVARDOScrollFormView(nIDTemplate) {}

int CVARDOFormView::RowBottom(CWnd& control) {
    CRect rect;
    control.GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect.bottom;
}

void CVARDOFormView::InitialUpdateWithLookUp(const char* where) {
    const bool updated = vardo::Guarded(where, false, [&] {
        if (CVARDOScrollFormView::Initialize())
            CFormView::OnInitialUpdate();
        return true;
    });
    // Reached only after an exception; a look-up that returns FALSE skips the update and still
    // counts as done.
    if (!updated)
        CFormView::OnInitialUpdate();
}

BOOL CVARDOFormView::FillClient(CDC* pDC, int sysColor) {
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(sysColor));
    return TRUE;
}

// Failing at index 2 leaves entries 0 and 1 already replaced.
BOOL CVARDOFormView::LoadLanguageTexts(HINSTANCE hInstance, const LanguageText* texts, std::size_t count,
                                       CString* loaded) {
    IVARDOProgramView* view = ProgramView();
    for (std::size_t index = 0; index < count; ++index) {
        UINT id = texts[index].id;
        view->LoadStringFromDLL(loaded[index], &hInstance, &id);
        if (loaded[index].IsEmpty()) {
            vardo::LogFailure(texts[index].failure);
            return FALSE;
        }
    }
    return TRUE;
}
