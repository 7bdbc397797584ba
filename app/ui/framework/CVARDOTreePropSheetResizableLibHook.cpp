#include "app/ui/framework/CVARDOTreePropSheetResizableLibHook.h"

#include "afxwin/dialogs/DialogCodes.h"
#include "app/ui/framework/CVARDOTreePropSheetEx.h"
#include "app/ui/framework/CVARDOTreePropSheetSplitter.h"

CVARDOTreePropSheetResizableLibHook::CVARDOTreePropSheetResizableLibHook(CVARDOTreePropSheetEx* pSheet)
    : CVARDOResizableSheetHook(pSheet), m_pTreeSheet(pSheet) {}

BOOL CVARDOTreePropSheetResizableLibHook::InWizardMode() const {
    return (m_pSheet->m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97)) != 0;
}

void CVARDOTreePropSheetResizableLibHook::PresetLayout() {
    CVARDOPropPageFrame* frame = m_pTreeSheet->GetPageFrame();
    CVARDOTreePropSheetSplitter* splitter = m_pTreeSheet->GetSplitter();
    if (!m_pTreeSheet->IsTreeMode() || frame == nullptr || splitter == nullptr) {
        CVARDOResizableSheetHook::PresetLayout();
        return;
    }
    CWnd* frameWnd = frame->GetFrameWindow();
    m_pTreeSheet->GetPageTree()->ModifyStyle(0, WS_CLIPSIBLINGS);
    frameWnd->ModifyStyle(0, WS_CLIPSIBLINGS);
    AddAnchor(splitter->GetSafeHwnd(), AnchorTopLeft, AnchorBottomRight);
    if (CPropertyPage* page = m_pSheet->GetActivePage(); page != nullptr && page->GetSafeHwnd() != nullptr) {
        const CRect outer = RectInSheet(frameWnd);
        const CRect inner = RectInSheet(page);
        m_rectPageMargins = CRect(inner.left - outer.left, inner.top - outer.top, outer.right - inner.right,
                                  outer.bottom - inner.bottom);
    }
    AddAnchorCallback(kTabControlCallback);
    AddAnchorCallback(kPageCallback);
    MeasurePageOffsets();
    AnchorButtons();
}

// The tab row and the page go where the splitter has put the frame, at once, so that the page
// never shows at the frame's old place.
BOOL CVARDOTreePropSheetResizableLibHook::ResolveCallbackAnchor(LayoutInfo& layout) {
    CVARDOPropPageFrame* frame = m_pTreeSheet->GetPageFrame();
    if (!m_pTreeSheet->IsTreeMode() || frame == nullptr || frame->GetFrameWindow()->GetSafeHwnd() == nullptr)
        return CVARDOResizableSheetHook::ResolveCallbackAnchor(layout);
    CRect rect = RectInSheet(frame->GetFrameWindow());
    CWnd* target = nullptr;
    switch (layout.nCallbackID) {
    case kTabControlCallback:
        target = m_pSheet->GetTabControl();
        break;
    case kPageCallback:
        target = m_pSheet->GetActivePage();
        rect = CRect(rect.left + m_rectPageMargins.left, rect.top + m_rectPageMargins.top,
                     rect.right - m_rectPageMargins.right, rect.bottom - m_rectPageMargins.bottom);
        break;
    default:
        return CVARDOResizableLayout::ResolveCallbackAnchor(layout);
    }
    if (target == nullptr || target->GetSafeHwnd() == nullptr)
        return FALSE;
    CRect client;
    GetTotalClientRect(&client);
    layout.hWnd = target->GetSafeHwnd();
    layout.sizeTypeTL = AnchorTopLeft;
    layout.sizeTypeBR = AnchorBottomRight;
    layout.sizeMarginTL = rect.TopLeft() - client.TopLeft();
    layout.sizeMarginBR = rect.BottomRight() - client.BottomRight();
    target->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    return TRUE;
}
