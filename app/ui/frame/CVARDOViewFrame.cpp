#include "app/ui/frame/CVARDOViewFrame.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/ui/views/CVARDOFormView.h"
#include "app/ui/frame/CVARDOProgramFrameWnd.h"
#include "app/ui/controls/CVARDOTabItem.h"
#include "app/ui/controls/CVARDOTabWnd.h"
#include "app/ui/frame/CVARDOViewObject.h"
#include "app/ui/Resource.h"

#include "afxwin/docview/CCreateContext.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CSplitterWnd.h"
#include "afxwin/docview/CView.h"
#include "afxwin/window/Cursors.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CVARDOViewFrame, CCmdTarget)

namespace {

// The class library's id of a frame's first pane.
constexpr UINT kFirstPaneId = 59648;
// The control id of a tab window made as a plain child window.
constexpr UINT kTabWindowId = 9592;
constexpr int kHighestId = 15;

// The left pane's three tree pages are not nodes: they are keyed after node 3.
constexpr int kWorkSpaceNode = 3;
constexpr UINT kTreePageCaptions[] = {IDS_VARDO_NETWORK_TAB, IDS_VARDO_DATA_TAB, IDS_VARDO_OPC_TAB};

bool KeyDown(int virtualKey) {
    return ::GetAsyncKeyState(virtualKey) != 0;
}

} // namespace

template <typename Match> CVARDOViewObject* CVARDOViewFrame::findFirst(Match&& match) const {
    for (POSITION position = m_objects.GetStartPosition(); position != nullptr;) {
        CString key;
        CVARDOViewObject* object = nullptr;
        m_objects.GetNextAssoc(position, key, object);
        if (match(object))
            return object;
    }
    return nullptr;
}

CVARDOViewFrame::CVARDOViewFrame() = default;

CVARDOViewFrame::~CVARDOViewFrame() {
    Destroy();
}

BOOL CVARDOViewFrame::Add(CVARDOViewObject* pObject) {
    return vardo::Guarded("CVARDOViewFrame::Add", FALSE, [&] { return add(nullptr, pObject); });
}

BOOL CVARDOViewFrame::Add(CVARDOViewObject* pParent, CVARDOViewObject* pObject) {
    return vardo::Guarded("CVARDOViewFrame::Add", FALSE, [&] { return add(pParent, pObject); });
}

BOOL CVARDOViewFrame::add(CVARDOViewObject* pParent, CVARDOViewObject* pObject) {
    if (pObject == nullptr || findObject(pObject->GetUniqueId()) != nullptr)
        return FALSE;
    pObject->m_pBuilder = this;
    if (pParent != nullptr) {
        pParent->m_children.AddTail(pObject);
        pObject->m_pParentObject = pParent;
    } else {
        m_topObjects.AddTail(pObject);
    }
    m_objects.SetAt(pObject->GetUniqueId(), pObject);
    return TRUE;
}

BOOL CVARDOViewFrame::Create(CFrameWnd* pOwner) {
    return vardo::Guarded("CVARDOViewFrame::Create", FALSE, [&]() -> BOOL {
        // No frame of the program is an MDI child, so Ctrl+Tab stays as it is set.
        m_pOwner = pOwner;
        for (POSITION position = m_topObjects.GetHeadPosition(); position != nullptr;) {
            CVARDOViewObject* object = m_topObjects.GetNext(position);
            if (object == nullptr) {
                vardo::LogFailure("CVARDOViewFrame::Create - Failed to object from list");
                return FALSE;
            }
            if (!execCreate(pOwner, object)) {
                vardo::LogFailure("CVARDOViewFrame::Create - Failed to create view object");
                return FALSE;
            }
        }
        if (CVARDOViewObject* first = findFirst([](CVARDOViewObject* object) { return object->CanFocus(); }))
            SetActivePane(first);
        return TRUE;
    });
}

BOOL CVARDOViewFrame::execCreate(CWnd* pParentWnd, CVARDOViewObject* pObject) {
    return vardo::Guarded("CVARDOViewFrame::execCreate", FALSE, [&]() -> BOOL {
        switch (pObject->GetKind()) {
        case CVARDOViewObject::Splitter:
            return execCreateSplitter(pParentWnd, pObject);
        case CVARDOViewObject::SplitterView:
            return execCreateSplitterView(pParentWnd, pObject);
        case CVARDOViewObject::SplitterSplitter:
            return execCreateSplitterSplitter(pParentWnd, pObject);
        case CVARDOViewObject::TabWnd:
            return execCreateTabWnd(pParentWnd, pObject);
        case CVARDOViewObject::TabView:
            return execCreateTabView(pParentWnd, pObject);
        case CVARDOViewObject::View:
            return execCreateView(pParentWnd, pObject);
        case CVARDOViewObject::TabViewFrame:
            return execCreateTabViewFrame(pParentWnd, pObject);
        default:
            return FALSE;
        }
    });
}

BOOL CVARDOViewFrame::createChildren(CVARDOViewObject* pObject, const char* failure) {
    for (POSITION position = pObject->m_children.GetHeadPosition(); position != nullptr;) {
        CVARDOViewObject* child = pObject->m_children.GetNext(position);
        if (child == nullptr) {
            if (failure == nullptr)
                continue;
            vardo::LogFailure(failure);
            return FALSE;
        }
        // A child that fails leaves its cell or page empty; its siblings still come.
        execCreate(pObject->m_pWnd, child);
    }
    return TRUE;
}

void CVARDOViewFrame::keepTabItem(CVARDOViewObject* pObject, CVARDOTabItem* pItem) {
    pItem->SetKey(pObject->GetUniqueId());
    m_tabItems.SetAt(pObject->GetUniqueId(), pItem);
}

BOOL CVARDOViewFrame::execCreateSplitter(CWnd* pParentWnd, CVARDOViewObject* pObject) {
    return vardo::Guarded("CVARDOViewFrame::execCreateSplitter", FALSE, [&]() -> BOOL {
        CSplitterWnd* splitter = CreateSplitterObject(pObject->GetId());
        pObject->m_pWnd = splitter;
        if (auto* tabs = dynamic_cast<CVARDOTabWnd*>(pParentWnd)) {
            if (CVARDOTabItem* item = tabs->CreatePane(pObject->GetCaption(), pObject->m_nRows, pObject->m_nColumns,
                                                       splitter, pObject->GetIcon(), kFirstPaneId))
                keepTabItem(pObject, item);
        } else if (dynamic_cast<CFrameWnd*>(pParentWnd) != nullptr) {
            splitter->CreateStatic(pParentWnd, pObject->m_nRows, pObject->m_nColumns, WS_CHILD | WS_VISIBLE,
                                   kFirstPaneId);
        }
        pObject->m_pParentWnd = pParentWnd;
        setTabWndProperties(pObject);
        return createChildren(pObject, "CVARDOViewFrame::execCreateSplitter - Failed to get object from list");
    });
}

BOOL CVARDOViewFrame::execCreateSplitterView(CWnd* pParentWnd, CVARDOViewObject* pObject) {
    return vardo::Guarded("CVARDOViewFrame::execCreateSplitterView", FALSE, [&]() -> BOOL {
        auto* splitter = dynamic_cast<CSplitterWnd*>(pParentWnd);
        if (splitter == nullptr)
            return FALSE;
        splitter->CreateView(pObject->m_nRow, pObject->m_nColumn, pObject->m_pClass, pObject->m_size,
                             pObject->m_pContext);
        pObject->m_pWnd = splitter->GetPane(pObject->m_nRow, pObject->m_nColumn);
        pObject->m_pParentWnd = pParentWnd;
        setTabWndProperties(pObject);
        return createChildren(pObject, "CVARDOViewFrame::execCreateSplitterView - Failed to get object");
    });
}

BOOL CVARDOViewFrame::execCreateSplitterSplitter(CWnd* pParentWnd, CVARDOViewObject* pObject) {
    return vardo::Guarded("CVARDOViewFrame::execCreateSplitterSplitter", FALSE, [&]() -> BOOL {
        auto* parent = dynamic_cast<CSplitterWnd*>(pParentWnd);
        if (parent == nullptr)
            return FALSE;
        CSplitterWnd* splitter = CreateSplitterObject(pObject->GetId());
        pObject->m_pWnd = splitter;
        splitter->CreateStatic(parent, pObject->m_nRows, pObject->m_nColumns, WS_CHILD | WS_VISIBLE | WS_BORDER,
                               static_cast<UINT>(parent->IdFromRowCol(pObject->m_nRow, pObject->m_nColumn)));
        if (!::IsWindow(splitter->GetSafeHwnd()))
            return FALSE;
        pObject->m_pParentWnd = pParentWnd;
        return createChildren(pObject, nullptr);
    });
}

BOOL CVARDOViewFrame::execCreateTabWnd(CWnd* pParentWnd, CVARDOViewObject* pObject) {
    return vardo::Guarded("CVARDOViewFrame::execCreateTabWnd", FALSE, [&]() -> BOOL {
        if (auto* tabs = dynamic_cast<CVARDOTabWnd*>(pParentWnd)) {
            CVARDOTabItem* item =
                tabs->CreatePane(pObject->GetCaption(), pObject->m_pClass, pObject->m_pContext, pObject->GetIcon());
            if (item == nullptr) {
                vardo::LogFailure("CVARDOViewFrame::execCreateTabWnd - Failed to create tab pane");
                return FALSE;
            }
            keepTabItem(pObject, item);
            pObject->m_pWnd = item->GetWnd();
            if (pObject->m_pWnd == nullptr) {
                vardo::LogFailure("CVARDOViewFrame::execCreateTabWnd - Failed to create object window");
                return FALSE;
            }
            pObject->m_pParentWnd = pParentWnd;
            setTabWndProperties(pObject);
        } else {
            CObject* object = pObject->m_pClass != nullptr ? pObject->m_pClass->CreateObject() : nullptr;
            auto* window = dynamic_cast<CVARDOTabWnd*>(object);
            if (window == nullptr) {
                delete object;
                vardo::LogFailure("CVARDOViewFrame::execCreateTabWnd - Failed to create object window from runtime class");
                return FALSE;
            }
            pObject->m_pWnd = window;
            pObject->m_pParentWnd = pParentWnd;
            // A window that failed may have deleted itself: the node forgets it.
            if (!window->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParentWnd, kTabWindowId)) {
                pObject->m_pWnd = nullptr;
            } else {
                window->SetAutoDelete(TRUE);
                setTabWndProperties(pObject);
            }
        }
        return createChildren(pObject, nullptr);
    });
}

BOOL CVARDOViewFrame::execCreateTabView(CWnd* pParentWnd, CVARDOViewObject* pObject) {
    return createTabPage("CVARDOViewFrame::execCreateTabView", pParentWnd, pObject);
}

BOOL CVARDOViewFrame::execCreateTabViewFrame(CWnd* pParentWnd, CVARDOViewObject* pObject) {
    return createTabPage("CVARDOViewFrame::execCreateTabViewFrame", pParentWnd, pObject);
}

BOOL CVARDOViewFrame::createTabPage(const char* operation, CWnd* pParentWnd, CVARDOViewObject* pObject) {
    return vardo::Guarded(operation, FALSE, [&]() -> BOOL {
        if (pParentWnd == nullptr) {
            vardo::LogFailure(CString(operation) + " - Failed to get parent table");
            return FALSE;
        }
        auto* tabs = dynamic_cast<CVARDOTabWnd*>(pParentWnd);
        CVARDOTabItem* item =
            tabs != nullptr ? tabs->CreatePane(pObject->GetCaption(), pObject->m_pClass, pObject->m_pContext,
                                               pObject->GetIcon())
                            : nullptr;
        if (item == nullptr) {
            vardo::LogFailure(CString(operation) + " - Failed to create table pane");
            return FALSE;
        }
        pObject->m_pWnd = item->GetPage();
        keepTabItem(pObject, item);
        pObject->m_pParentWnd = pParentWnd;
        setTabWndProperties(pObject);
        return TRUE;
    });
}

BOOL CVARDOViewFrame::execCreateView(CWnd* pParentWnd, CVARDOViewObject* pObject) {
    return vardo::Guarded("CVARDOViewFrame::execCreateView", FALSE, [&]() -> BOOL {
        auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
        if (frame == nullptr || pObject->m_pContext == nullptr)
            return FALSE;
        pObject->m_pContext->m_pNewViewClass = pObject->m_pClass;
        pObject->m_pWnd = frame->CreateView(pObject->m_pContext, kFirstPaneId);
        pObject->m_pParentWnd = pParentWnd;
        setTabWndProperties(pObject);
        return TRUE;
    });
}

void CVARDOViewFrame::setTabWndProperties(CVARDOViewObject* pObject) {
    if (auto* tabs = dynamic_cast<CVARDOTabWnd*>(pObject->m_pWnd)) {
        if (pObject->m_nTabStyle & CVARDOViewObject::TabsAtTop)
            tabs->SetTabsAtBottom(FALSE);
        else if (pObject->m_nTabStyle & CVARDOViewObject::TabsAtBottom)
            tabs->SetTabsAtBottom(TRUE);
    }
    int index = -1;
    if (CVARDOTabWnd* parent = parentTabs(pObject, &index))
        if (pObject->m_nTabStyle & CVARDOViewObject::ActivateInParent)
            parent->SetActivePane(index, TRUE);
}

CVARDOTabWnd* CVARDOViewFrame::parentTabs(CVARDOViewObject* pObject, int* pIndex) const {
    auto* tabs = pObject != nullptr ? dynamic_cast<CVARDOTabWnd*>(pObject->m_pParentWnd) : nullptr;
    *pIndex = tabs != nullptr ? tabs->GetTabIndex(pObject->m_pWnd) : -1;
    return tabs;
}

CSplitterWnd* CVARDOViewFrame::CreateSplitterObject(int nId) {
    return vardo::Guarded("CVARDOViewFrame::CreateSplitterObject", static_cast<CSplitterWnd*>(nullptr), [&] {
        const CString key = vardo::DecimalText(nId);
        auto* splitter = new CSplitterWnd;
        CSplitterWnd* held = nullptr;
        // A second splitter under the same id must not leave the first one without an owner.
        if (m_splitters.Lookup(key, held))
            delete held;
        m_splitters.SetAt(key, splitter);
        return splitter;
    });
}

BOOL CVARDOViewFrame::SetActivePane(CVARDOViewObject* pObject) {
    return vardo::Guarded("CVARDOViewFrame::SetActivePane", FALSE, [&]() -> BOOL {
        if (pObject == nullptr) {
            vardo::LogFailure("CVARDOViewFrame::SetActivePane - Invalid object");
            return FALSE;
        }
        MakeWindow(pObject);
        if (!pObject->CanFocus() || !pObject->m_bEnabled)
            return FALSE;
        for (CVARDOViewObject* node = pObject; node != nullptr; node = node->m_pParentObject) {
            CVARDOViewObject* parent = node->m_pParentObject;
            auto* tabs = parent != nullptr ? dynamic_cast<CVARDOTabWnd*>(parent->m_pWnd) : nullptr;
            if (tabs == nullptr)
                continue;
            const int index = tabs->GetTabIndex(node->m_pWnd);
            if (index != -1 && index < tabs->GetTabsNum() && !tabs->SetActivePane(index, TRUE)) {
                CString text;
                text.Format("CVARDOViewFrame::SetActivePane - Failed to set active pane with index: %d", index);
                vardo::LogFailure(text);
                return FALSE;
            }
        }
        if (m_pOwner == nullptr)
            return TRUE;
        // The program frame's view is the active view of that frame and of the owner.
        if (pObject->GetKind() == CVARDOViewObject::TabViewFrame) {
            if (auto* frame = dynamic_cast<CVARDOProgramFrameWnd*>(pObject->m_pWnd))
                if (CView* view = frame->GetPaneView()) {
                    frame->SetActiveView(view, TRUE);
                    m_pOwner->SetActiveView(view, TRUE);
                }
        } else if (auto* view = dynamic_cast<CView*>(pObject->m_pWnd)) {
            m_pOwner->SetActiveView(view, TRUE);
        }
        return TRUE;
    });
}

BOOL CVARDOViewFrame::Enable(CVARDOViewObject* pObject, BOOL bEnable) {
    return vardo::Guarded("CVARDOViewFrame::Enable", FALSE, [&]() -> BOOL {
        if (pObject == nullptr || !pObject->IsView())
            return FALSE;
        pObject->m_bEnabled = bEnable;
        pObject->m_pWnd->EnableWindow(bEnable);
        int index = -1;
        if (CVARDOTabWnd* tabs = parentTabs(pObject, &index))
            tabs->ShowTabItem(index, bEnable);
        return TRUE;
    });
}

BOOL CVARDOViewFrame::EnableTab(CVARDOViewObject* pObject, BOOL bEnable) {
    return vardo::Guarded("CVARDOViewFrame::EnableTab", FALSE, [&]() -> BOOL {
        int index = -1;
        CVARDOTabWnd* tabs = parentTabs(pObject, &index);
        if (tabs == nullptr || index == tabs->GetActiveTab())
            return FALSE;
        tabs->EnableTabItem(index, bEnable);
        pObject->m_bEnabled = bEnable;
        return TRUE;
    });
}

BOOL CVARDOViewFrame::ShowTab(CVARDOViewObject* pObject, BOOL bShow) {
    return vardo::Guarded("CVARDOViewFrame::ShowTab", FALSE, [&]() -> BOOL {
        int index = -1;
        CVARDOTabWnd* tabs = parentTabs(pObject, &index);
        if (tabs == nullptr || index == tabs->GetActiveTab())
            return FALSE;
        tabs->ShowTabItem(index, bShow);
        return TRUE;
    });
}

BOOL CVARDOViewFrame::IsEnabled(CVARDOViewObject* pObject, BOOL& bEnabled) {
    if (pObject == nullptr)
        return FALSE;
    bEnabled = pObject->m_bEnabled;
    return TRUE;
}

BOOL CVARDOViewFrame::IsTabEnabled(CVARDOViewObject* pObject, BOOL& bEnabled) {
    return vardo::Guarded("CVARDOViewFrame::IsTabEnabled", FALSE, [&]() -> BOOL {
        int index = -1;
        CVARDOTabWnd* tabs = parentTabs(pObject, &index);
        if (tabs == nullptr)
            return FALSE;
        bEnabled = tabs->IsTabEnabled(index);
        return TRUE;
    });
}

BOOL CVARDOViewFrame::IsTabVisible(CVARDOViewObject* pObject, BOOL& bVisible) {
    return vardo::Guarded("CVARDOViewFrame::IsTabVisible", FALSE, [&]() -> BOOL {
        int index = -1;
        CVARDOTabWnd* tabs = parentTabs(pObject, &index);
        if (tabs == nullptr)
            return FALSE;
        bVisible = tabs->IsTabVisible(index);
        return TRUE;
    });
}

BOOL CVARDOViewFrame::ActivateTabInParent(CVARDOViewObject* pObject) {
    return vardo::Guarded("CVARDOViewFrame::ActivateTabInParent", FALSE, [&]() -> BOOL {
        int index = -1;
        CVARDOTabWnd* tabs = parentTabs(pObject, &index);
        return tabs != nullptr && tabs->SetActivePane(index, FALSE);
    });
}

CVARDOViewObject* CVARDOViewFrame::Get(int nId) const {
    return vardo::Guarded("CVARDOViewFrame::Get", static_cast<CVARDOViewObject*>(nullptr), [&] {
        return findFirst([nId](CVARDOViewObject* object) { return object->GetId() == nId; });
    });
}

CWnd* CVARDOViewFrame::MakeWindow(CVARDOViewObject* pObject) {
    return vardo::Guarded("CVARDOViewFrame::MakeWindow", static_cast<CWnd*>(nullptr), [&]() -> CWnd* {
        CWnd* window = pObject != nullptr ? pObject->m_pWnd : nullptr;
        if (window == nullptr || ::IsWindow(window->GetSafeHwnd()))
            return window;
        int index = -1;
        CVARDOTabWnd* tabs = parentTabs(pObject, &index);
        if (tabs == nullptr || index < 0)
            return nullptr;
        window = tabs->MakePage(index);
        // The tab lets go of a page whose window failed; so does the node.
        if (window == nullptr && tabs->GetTabIndex(pObject->m_pWnd) < 0)
            pObject->m_pWnd = nullptr;
        return window;
    });
}

bool CVARDOViewFrame::IsWindowWaiting(const CVARDOViewObject* pObject) {
    const CWnd* window = pObject != nullptr ? pObject->GetWnd() : nullptr;
    return window != nullptr && !::IsWindow(window->GetSafeHwnd());
}

CVARDOViewObject* CVARDOViewFrame::GetObjectWithDwordId(const int* pId) const {
    return pId != nullptr ? Get(*pId) : nullptr;
}

CVARDOViewObject* CVARDOViewFrame::findObject(LPCSTR lpszUniqueId) const {
    return vardo::Guarded("CVARDOViewFrame::findObject", static_cast<CVARDOViewObject*>(nullptr), [&] {
        return findFirst(
            [lpszUniqueId](CVARDOViewObject* object) { return object->GetUniqueId().CompareNoCase(lpszUniqueId) == 0; });
    });
}

CVARDOViewObject* CVARDOViewFrame::findObject(CWnd* pWnd) const {
    return vardo::Guarded("CVARDOViewFrame::findObject", static_cast<CVARDOViewObject*>(nullptr), [&] {
        return pWnd == nullptr ? nullptr : findFirst([pWnd](CVARDOViewObject* object) {
            return object->m_pWnd != nullptr && object->m_pWnd->GetSafeHwnd() == pWnd->GetSafeHwnd();
        });
    });
}

CVARDOTabItem* CVARDOViewFrame::GetTabItemWithId(LPCSTR lpszKey) const {
    CVARDOTabItem* item = nullptr;
    return lpszKey != nullptr && m_tabItems.Lookup(lpszKey, item) ? item : nullptr;
}

void CVARDOViewFrame::AddTabItem(LPCSTR lpszKey, CVARDOTabItem* pItem) {
    if (lpszKey != nullptr && pItem != nullptr)
        m_tabItems.SetAt(lpszKey, pItem);
}

CVARDOViewObject* CVARDOViewFrame::GetActiveObject() const {
    CFrameWnd* owner = GetOwner();
    return owner != nullptr ? findObject(owner->GetActiveView()) : nullptr;
}

CVARDOViewObject* CVARDOViewFrame::GetActiveTabObject(CVARDOViewObject* pObject) const {
    auto* tabs = pObject != nullptr ? dynamic_cast<CVARDOTabWnd*>(pObject->m_pWnd) : nullptr;
    CWnd* page = tabs != nullptr ? tabs->GetTabWnd(tabs->GetActiveTab()) : nullptr;
    return page != nullptr ? findObject(page) : nullptr;
}

BOOL CVARDOViewFrame::RedrawAllObjects() {
    return vardo::Guarded("CVARDOViewFrame::RedrawAllObjects", FALSE, [&]() -> BOOL {
        findFirst([this](CVARDOViewObject* object) {
            if (object->GetId() == kWorkSpaceNode) {
                for (int page = 0; page < static_cast<int>(std::size(kTreePageCaptions)); ++page) {
                    CString pageKey;
                    pageKey.Format("%s::%d", static_cast<LPCSTR>(object->GetUniqueId()), page);
                    if (CVARDOTabItem* item = GetTabItemWithId(pageKey)) {
                        CString caption;
                        caption.LoadString(kTreePageCaptions[page]);
                        item->SetCaption(caption);
                    }
                }
                return false;
            }
            object->Redraw();
            if (CVARDOTabItem* item = GetTabItemWithId(object->GetUniqueId()))
                item->SetCaption(object->GetCaption());
            return false;
        });
        return TRUE;
    });
}

void CVARDOViewFrame::SetFont(CFont* pFont) {
    vardo::Guarded("CVARDOViewFrame::SetFont", [&] {
        if (pFont == nullptr) {
            vardo::LogFailure("CVARDOViewFrame::SetFont - Invalid font");
            return;
        }
        findFirst([pFont](CVARDOViewObject* object) {
            CWnd* window = object->GetWnd();
            if (window == nullptr || !::IsWindow(window->GetSafeHwnd()))
                return false;
            if (auto* form = dynamic_cast<CVARDOFormView*>(window))
                form->SetFontToDescendants(pFont);
            else
                window->SetFont(pFont, TRUE);
            return false;
        });
        m_pFont = pFont;
    });
}

int CVARDOViewFrame::GetObjectCount() const {
    return static_cast<int>(m_objects.GetCount());
}

CFrameWnd* CVARDOViewFrame::GetOwner() const {
    return m_pOwner != nullptr && ::IsWindow(m_pOwner->GetSafeHwnd()) ? m_pOwner : nullptr;
}

BOOL CVARDOViewFrame::ProcessMessage(MSG* pMsg) {
    return vardo::Guarded("CVARDOViewFrame::ProcessMessage", FALSE, [&]() -> BOOL {
        if (pMsg == nullptr)
            return FALSE;
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && KeyDown(VK_CONTROL) && m_bTabKeys)
            return cycleTabs(CWnd::FromHandle(pMsg->hwnd), KeyDown(VK_SHIFT));
        if (pMsg->message != WM_SYSKEYDOWN)
            return FALSE;
        return findFirst([this, pMsg](CVARDOViewObject* object) {
                   return object->m_cPaneKey != 0 &&
                          static_cast<WPARAM>(static_cast<int>(static_cast<signed char>(object->m_cPaneKey))) ==
                              pMsg->wParam &&
                          SetActivePane(object);
               }) != nullptr;
    });
}

BOOL CVARDOViewFrame::cycleTabs(CWnd* pWnd, BOOL bBackwards) {
    if (pWnd == nullptr || dynamic_cast<CFrameWnd*>(pWnd) != nullptr)
        return FALSE;
    CWnd* view = pWnd;
    while (view != nullptr && dynamic_cast<CView*>(view) == nullptr)
        view = view->GetParent();
    CVARDOViewObject* node = view != nullptr ? findObject(view) : nullptr;
    while (node != nullptr && dynamic_cast<CVARDOTabWnd*>(node->m_pWnd) == nullptr)
        node = node->m_pParentObject;
    if (node == nullptr)
        return FALSE;
    auto* tabs = static_cast<CVARDOTabWnd*>(node->m_pWnd);
    const int count = tabs->GetItemCount();
    const int start = tabs->GetActiveTab();
    int index = start;
    for (int step = 1; step < count; ++step) {
        index = bBackwards ? (index - 1 < 0 ? count - 1 : index - 1) : (index + 1 >= count ? 0 : index + 1);
        if (index == start || tabs->SetActivePane(index, TRUE))
            break;
    }
    return TRUE;
}

BOOL CVARDOViewFrame::RemoveAllSpliters() {
    return vardo::Guarded("CVARDOViewFrame::RemoveAllSpliters", FALSE, [&]() -> BOOL {
        for (POSITION position = m_splitters.GetStartPosition(); position != nullptr;) {
            CString key;
            CSplitterWnd* splitter = nullptr;
            m_splitters.GetNextAssoc(position, key, splitter);
            delete splitter;
        }
        m_splitters.RemoveAll();
        return TRUE;
    });
}

void CVARDOViewFrame::releaseSplitter(CSplitterWnd* pSplitter) {
    for (POSITION position = m_splitters.GetStartPosition(); position != nullptr;) {
        CString key;
        CSplitterWnd* splitter = nullptr;
        m_splitters.GetNextAssoc(position, key, splitter);
        if (splitter == pSplitter) {
            m_splitters.RemoveKey(key);
            return;
        }
    }
}

BOOL CVARDOViewFrame::Destroy() {
    return vardo::Guarded("CVARDOViewFrame::Destroy", FALSE, [&]() -> BOOL {
        // The windows are left to the class library: views delete themselves with their windows.
        for (int id = kHighestId; id >= 1; --id)
            if (CVARDOViewObject* object = Get(id)) {
                m_objects.RemoveKey(object->GetUniqueId());
                delete object;
            }
        m_objects.RemoveAll();
        m_topObjects.RemoveAll();
        m_tabItems.RemoveAll();
        return RemoveAllSpliters();
    });
}
