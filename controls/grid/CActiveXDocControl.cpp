/*
 * Hosts a document template's frame inside a control window and drives it from the window's
 * messages. The template must be handed over before WM_CREATE arrives, because only OnCreate asks
 * it for a frame. Without a template the window stays empty and the view lookup answers null. The
 * frame pointer is borrowed, so OnDestroy just forgets it.
 */
#include "controls/grid/CActiveXDocControl.h"

#include "afx/AfxResource.h"
#include "afxwin/docview/CDocument.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CView.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/docview/DocViewCodes.h"
#include "controls/grid/CActiveXDocTemplate.h"

namespace {

// The idle-update message number serves as the timer's id.
constexpr UINT_PTR kIdleTimer = WM_IDLEUPDATECMDUI;
constexpr UINT kIdlePeriod = 300;

} // namespace

IMPLEMENT_DYNAMIC(CActiveXDocControl, COleControl)

BEGIN_MESSAGE_MAP(CActiveXDocControl, COleControl)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CActiveXDocControl::CActiveXDocControl(REFIID eventInterface) : COleControl(eventInterface) {}

CActiveXDocControl::~CActiveXDocControl() = default;

void CActiveXDocControl::SetHostedTemplate(CActiveXDocTemplate* pTemplate) {
    m_pDocTemplate.reset(pTemplate);
}

CView* CActiveXDocControl::GetHostedView() const {
    if (!m_pDocTemplate)
        return nullptr;
    // A null position at either step means an empty list, so GetNextDoc and GetNextView are called
    // only when there is an element to fetch.
    POSITION position = m_pDocTemplate->GetFirstDocPosition();
    CDocument* document = position != nullptr ? m_pDocTemplate->GetNextDoc(position) : nullptr;
    if (document == nullptr)
        return nullptr;
    POSITION view = document->GetFirstViewPosition();
    return view != nullptr ? document->GetNextView(view) : nullptr;
}

int CActiveXDocControl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_pDocTemplate)
        m_pFrameWnd = m_pDocTemplate->CreateHostedFrame(this);
    SetBorderStyle(1);
    SetTimer(kIdleTimer, kIdlePeriod, nullptr);
    return 0;
}

void CActiveXDocControl::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // There is no frame when no template was set or creating the frame failed.
    if (m_pFrameWnd == nullptr || m_pFrameWnd->m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_pFrameWnd->MoveWindow(client.left, client.top, client.Width(), client.Height());
    m_pFrameWnd->Invalidate();
}

void CActiveXDocControl::OnTimer(UINT_PTR nIDEvent) {
    // A control has no idle loop of its own: the frame's bars follow their command handlers
    // from here, at most one period late.
    SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    CWnd::OnTimer(nIDEvent);
}

void CActiveXDocControl::OnDestroy() {
    // Makes AfxGetApp answer this module's application object instead of the host's.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (CWinApp* app = AfxGetApp(); app != nullptr)
        app->m_pMainWnd = nullptr;
    // Windows destroys child windows after their parent's WM_DESTROY, so the view still exists
    // while the document is flushed.
    if (m_pDocTemplate)
        m_pDocTemplate->FlushDocument();
    m_pFrameWnd = nullptr;
    CWnd::OnDestroy();
}
