/*
 * Builds a view out of a dialog template and runs its data exchange. Create turns a copy of the
 * template into a borderless child window and joins it to the context's document. UpdateData then
 * carries values between controls and members through the DoDataExchange override, and
 * OnInitialUpdate fills the controls that way before the base class goes on.
 */
#include "afxwin/docview/CFormView.h"

#include "afxwin/docview/CCreateContext.h"
#include "afxwin/docview/CDocument.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afx/CUserException.h"
#include "afxwin/resource/DialogBuilder.h"
#include "afxwin/window/WinUserCodes.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

namespace {

// What makes a template a frame of its own: a form view is a child without them.
constexpr DWORD kFrameStyles =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | DS_CENTER | WS_VISIBLE;

} // namespace

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

BOOL CFormView::Create(LPCSTR, LPCSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    const afxwin::DialogResource* found = afxwin::DialogBuilder::Find(m_nIDTemplate);
    if (found == nullptr || pParentWnd == nullptr)
        return FALSE;
    // Edited as a copy, so the found resource keeps its style and position for its next user.
    afxwin::DialogResource form = *found;
    form.style = (found->style & ~kFrameStyles) | WS_CHILD | WS_CLIPCHILDREN;
    form.x = 0;
    form.y = 0;
    if (!afxwin::DialogBuilder::Create(*this, form, pParentWnd, false))
        return FALSE;
    SetDlgCtrlID(static_cast<int>(nID));
    // An empty rect, such as the 0, 0, 0, 0 from CFrameWnd::CreateView, leaves the size as built.
    if (rect.right > rect.left && rect.bottom > rect.top)
        MoveWindow(&rect);
    auto* context = static_cast<CCreateContext*>(lpParam);
    if (context != nullptr && context->m_pCurrentDoc != nullptr)
        context->m_pCurrentDoc->AddView(this);
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

// The controls draw themselves; the form has nothing of its own to draw.
void CFormView::OnDraw(CDC*) {}

void CFormView::DoDataExchange(CDataExchange*) {}

BOOL CFormView::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (CUserException* failure) {
        // The exception ends the exchange at the refusing field; those after it are not exchanged.
        failure->Delete();
        return FALSE;
    }
    return TRUE;
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}
