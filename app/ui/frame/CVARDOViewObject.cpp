#include "app/ui/frame/CVARDOViewObject.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/ui/frame/CVARDOProgramFrameWnd.h"
#include "app/ui/controls/CVARDOTabWnd.h"
#include "app/ui/frame/CVARDOViewFrame.h"
#include "app/ui/Resource.h"

#include "afx/AfxResource.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CSplitterWnd.h"
#include "afxwin/docview/CView.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/LoadImage.h"
#include "zukcommon/CUniqueId.h"

namespace {

// The captions that follow the language, by node id; node 15 is named after the device family.
struct CaptionString {
    int node;
    UINT string;
};
constexpr CaptionString kCaptions[] = {{5, IDS_VARDO_PROGRAMS_TAB},         {6, IDS_VARDO_CONFIGURATION},
                                       {7, IDS_VARDO_CALIBRATION_TAB},      {8, IDS_VARDO_TABLE_TAB},
                                       {9, IDS_VARDO_GRAPHIC_TAB},          {10, IDS_VARDO_NETWORK_VARIABLE_TAB},
                                       {11, IDS_VARDO_GLOBAL_VARIABLE_TAB}, {14, IDS_VARDO_MESSAGES}};
constexpr int kDeviceFamilyNode = 15;
constexpr int kIconSize = 16;

zuk::CUniqueId& UniqueIds() {
    static zuk::CUniqueId generator(0.4);
    return generator;
}

} // namespace

CVARDOViewObject::CVARDOViewObject(int nId, LPCSTR lpszCaption, int nRows, int nColumns, CCreateContext* pContext,
                                   int nTabStyle)
    : m_nRows(nRows), m_nColumns(nColumns), m_nId(nId), m_nTabStyle(nTabStyle), m_strCaption(lpszCaption),
      m_pContext(pContext), m_nKind(Splitter) {
    drawUniqueId();
}

CVARDOViewObject::CVARDOViewObject(int nId, int nRow, int nColumn, CCreateContext* pContext, CRuntimeClass* pClass,
                                   int cx, int cy, int nTabStyle)
    : m_nRow(nRow), m_nColumn(nColumn), m_size(cx, cy), m_nId(nId), m_nTabStyle(nTabStyle), m_pContext(pContext),
      m_pClass(pClass), m_nKind(SplitterView) {
    drawUniqueId();
}

CVARDOViewObject::CVARDOViewObject(int nId, int nRow, int nColumn, int nRows, int nColumns, CCreateContext* pContext,
                                   int nTabStyle)
    : m_nRows(nRows), m_nColumns(nColumns), m_nRow(nRow), m_nColumn(nColumn), m_nId(nId), m_nTabStyle(nTabStyle),
      m_pContext(pContext), m_nKind(SplitterSplitter) {
    drawUniqueId();
}

CVARDOViewObject::CVARDOViewObject(int nId, LPCSTR lpszCaption, CCreateContext* pContext, CRuntimeClass* pClass,
                                   int nTabStyle)
    : m_nId(nId), m_nTabStyle(nTabStyle), m_strCaption(lpszCaption), m_pContext(pContext), m_pClass(pClass) {
    if (pClass != nullptr && pClass->IsDerivedFrom(RUNTIME_CLASS(CVARDOTabWnd)))
        m_nKind = TabWnd;
    else if (pClass != nullptr && pClass->IsDerivedFrom(RUNTIME_CLASS(CView)))
        m_nKind = TabView;
    else if (pClass != nullptr && pClass->IsDerivedFrom(RUNTIME_CLASS(CVARDOProgramFrameWnd)))
        m_nKind = TabViewFrame;
    drawUniqueId();
}

CVARDOViewObject::CVARDOViewObject(int nId, CCreateContext* pContext, CRuntimeClass* pClass)
    : m_nId(nId), m_pContext(pContext), m_pClass(pClass), m_nKind(View) {
    drawUniqueId();
}

CVARDOViewObject::~CVARDOViewObject() {
    if (m_hIcon != nullptr)
        ::DestroyIcon(m_hIcon);
}

void CVARDOViewObject::drawUniqueId() {
    m_strUniqueId = UniqueIds().CreateId().c_str();
}

BOOL CVARDOViewObject::SetIcon(UINT nResourceId) {
    return vardo::Guarded("CVARDOViewObject::SetIcon", FALSE, [&]() -> BOOL {
        if (m_hIcon != nullptr)
            return FALSE;
        if (nResourceId == 0)
            return TRUE;
        m_hIcon = static_cast<HICON>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(nResourceId), IMAGE_ICON,
                                                 kIconSize, kIconSize, LR_DEFAULTCOLOR));
        return m_hIcon != nullptr;
    });
}

BOOL CVARDOViewObject::Redraw() {
    return vardo::Guarded("CVARDOViewObject::Redraw", FALSE, [&]() -> BOOL {
        for (const CaptionString& caption : kCaptions)
            if (caption.node == m_nId)
                m_strCaption.LoadString(caption.string);
        if (m_nId == kDeviceFamilyNode)
            if (IVARDOApplication* app = IVARDOApplication::Running())
                m_strCaption = app->GetDeviceFamilyName();
        return TRUE;
    });
}

void CVARDOViewObject::Destroy(BOOL bDestroyWindow) {
    vardo::Guarded("CVARDOViewObject::Destroy", [&] {
        CWnd* window = m_pWnd;
        if (window == nullptr)
            return;
        m_pWnd = nullptr;
        if (auto* splitter = dynamic_cast<CSplitterWnd*>(window); splitter != nullptr && m_pBuilder != nullptr)
            m_pBuilder->releaseSplitter(splitter);
        const bool live = ::IsWindow(window->GetSafeHwnd()) != FALSE;
        // Views, frames and tab pages delete themselves with their windows; deleting them again
        // would free them twice, and deleting one whose window lives takes the window with it.
        const auto* tabs = dynamic_cast<const CVARDOTabWnd*>(window);
        const bool deletesItself = window->IsKindOf(RUNTIME_CLASS(CView)) ||
                                   window->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ||
                                   (tabs != nullptr && tabs->IsAutoDelete());
        if (live && (bDestroyWindow || deletesItself)) {
            window->DestroyWindow();
            if (deletesItself)
                return;
        }
        delete window;
    });
}

BOOL CVARDOViewObject::CanFocus() const {
    return vardo::Guarded("CVARDOViewObject::CanFocus", FALSE, [&]() -> BOOL {
        return m_pWnd != nullptr && ::IsWindow(m_pWnd->GetSafeHwnd()) && !IsSplitter() && !IsTabWnd();
    });
}

BOOL CVARDOViewObject::SetActive() {
    return m_pBuilder != nullptr && m_pBuilder->SetActivePane(this);
}

BOOL CVARDOViewObject::ActivateTabInParent() {
    return m_pBuilder != nullptr && m_pBuilder->ActivateTabInParent(this);
}

BOOL CVARDOViewObject::Enable(BOOL bEnable) {
    return m_pBuilder != nullptr && m_pBuilder->Enable(this, bEnable);
}

BOOL CVARDOViewObject::EnableTab(BOOL bEnable) {
    return m_pBuilder != nullptr && m_pBuilder->EnableTab(this, bEnable);
}

BOOL CVARDOViewObject::ShowTab(BOOL bShow) {
    return m_pBuilder != nullptr && m_pBuilder->ShowTab(this, bShow);
}

BOOL CVARDOViewObject::IsEnabled(BOOL& bEnabled) {
    return m_pBuilder != nullptr && m_pBuilder->IsEnabled(this, bEnabled);
}

BOOL CVARDOViewObject::IsTabEnabled(BOOL& bEnabled) {
    return m_pBuilder != nullptr && m_pBuilder->IsTabEnabled(this, bEnabled);
}

BOOL CVARDOViewObject::IsTabVisible(BOOL& bVisible) {
    return m_pBuilder != nullptr && m_pBuilder->IsTabVisible(this, bVisible);
}

BOOL CVARDOViewObject::IsParentTabWnd() const {
    return dynamic_cast<CVARDOTabWnd*>(m_pParentWnd) != nullptr;
}

BOOL CVARDOViewObject::IsTabWnd() const {
    return dynamic_cast<CVARDOTabWnd*>(m_pWnd) != nullptr;
}

BOOL CVARDOViewObject::IsParentSplitter() const {
    return dynamic_cast<CSplitterWnd*>(m_pParentWnd) != nullptr;
}

BOOL CVARDOViewObject::IsSplitter() const {
    return dynamic_cast<CSplitterWnd*>(m_pWnd) != nullptr;
}

BOOL CVARDOViewObject::IsView() const {
    return dynamic_cast<CView*>(m_pWnd) != nullptr;
}
