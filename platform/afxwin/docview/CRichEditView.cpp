#include "afxwin/docview/CRichEditView.h"

#include "afxwin/controls/ControlCodes.h"

IMPLEMENT_DYNCREATE(CRichEditView, CCtrlView)

CRichEditView::CRichEditView()
    : CCtrlView("RichEdit20A", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL) {}

CRichEditView::~CRichEditView() {
    m_edit.m_hWnd = nullptr;
}

CRichEditCtrl& CRichEditView::GetRichEditCtrl() const {
    m_edit.m_hWnd = m_hWnd;
    return m_edit;
}
