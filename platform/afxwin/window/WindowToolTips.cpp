// One tooltip control per window that enabled them. As the mouse moves over the window or its
// descendants, the window's OnToolHitTest names the tool under the mouse; that tool becomes the
// control's one tool while the hit stays the same, and the move is relayed to the control, which
// shows the tip after its delay. A click puts the tip away.
#include "afxwin/window/WindowToolTips.h"

#include "afxwin/controls/CToolTipCtrl.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/PointerApi.h"

#include <QApplication>
#include <QMouseEvent>

#include <cstdlib>
#include <map>

namespace {

class WindowTips;

std::map<HWND, WindowTips*>& TipsOf() {
    static std::map<HWND, WindowTips*> tips;
    return tips;
}

// The tooltip control of one window; it frees itself with its window.
class WindowTips : public CToolTipCtrl {
public:
    explicit WindowTips(HWND owner) : m_owner(owner) {}

    // The mouse is at `screen`: the window's tool there becomes the control's tool.
    void Track(POINT screen) {
        CWnd* window = CWnd::FromHandle(m_owner);
        if (window == nullptr)
            return;
        POINT client = screen;
        ::MapWindowPoints(nullptr, m_owner, &client, 1);
        TOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        const INT_PTR hit = window->OnToolHitTest(CPoint(client), &tool);
        if (hit != m_hit || tool.hwnd != m_tool.hwnd || tool.uId != m_tool.uId)
            Replace(hit, tool);
        if (m_hit == -1)
            return;
        HWND target = m_tool.uFlags & TTF_IDISHWND ? reinterpret_cast<HWND>(m_tool.uId) : m_tool.hwnd;
        POINT at = screen;
        ::MapWindowPoints(nullptr, target, &at, 1);
        Relay(MSG{target, WM_MOUSEMOVE, 0, MAKELONG(at.x, at.y), 0, screen});
    }
    // The mouse left the window, or pressed a button: no tip now.
    void Leave(UINT message) {
        if (m_hit == -1)
            return;
        if (message != WM_MOUSEMOVE)
            Relay(MSG{m_tool.hwnd, message, 0, 0, 0, {}});
        Replace(-1, TOOLINFOA{});
    }

protected:
    void PostNcDestroy() override {
        if (auto found = TipsOf().find(m_owner); found != TipsOf().end() && found->second == this)
            TipsOf().erase(found);
        delete this;
    }

private:
    void Replace(INT_PTR hit, TOOLINFOA tool) {
        if (m_hit != -1)
            SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&m_tool));
        m_hit = hit;
        m_tool = TOOLINFOA{};
        if (hit == -1)
            return;
        tool.uFlags &= ~TTF_SUBCLASS; // the moves are relayed from here
        SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
        // As the class library does: a text of the hit test's own is its allocated copy, which
        // the control has copied now.
        if (tool.lpszText != LPSTR_TEXTCALLBACK && tool.lpszText != nullptr && !IS_INTRESOURCE(tool.lpszText))
            std::free(tool.lpszText);
        tool.lpszText = nullptr;
        m_tool = tool;
    }
    void Relay(MSG message) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message)); }

    HWND m_owner;
    INT_PTR m_hit = -1;
    TOOLINFOA m_tool{};
};

// The window with tips enabled that `window` lies in (itself or an ancestor), or null.
HWND TipsOwnerOf(HWND window) {
    for (HWND at = window; at != nullptr; at = ::GetParent(at))
        if (TipsOf().count(at) != 0)
            return at;
    return nullptr;
}

// Watches the program's mouse for the windows with tips, as the class library's message
// filter does.
class TipTracker : public QObject {
public:
    static void Install() {
        static TipTracker* tracker = nullptr;
        if (tracker == nullptr && QApplication::instance() != nullptr) {
            tracker = new TipTracker;
            QApplication::instance()->installEventFilter(tracker);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        const bool move = type == QEvent::MouseMove;
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if ((!move && !press) || !watched->isWidgetType() || TipsOf().empty())
            return false;
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const POINT screen{global.x(), global.y()};
        const HWND owner = TipsOwnerOf(::WindowFromPoint(screen));
        // A copy: a hit test may destroy windows, whose controls leave the table.
        const std::map<HWND, WindowTips*> tips = TipsOf();
        for (const auto& [window, control] : tips) {
            if (TipsOf().count(window) == 0)
                continue;
            if (window == owner && move)
                control->Track(screen);
            else
                control->Leave(press ? WM_LBUTTONDOWN : WM_MOUSEMOVE);
        }
        return false;
    }
};

void Release(HWND window) {
    auto& tips = TipsOf();
    auto found = tips.find(window);
    if (found == tips.end())
        return;
    WindowTips* control = found->second;
    tips.erase(found);
    control->DestroyWindow();
}

} // namespace

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFOA* pTI) const {
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        if (!(child->GetStyle() & WS_CHILD) || !child->IsWindowVisible())
            continue;
        CRect rect;
        child->GetWindowRect(&rect);
        ScreenToClient(&rect);
        if (!rect.PtInRect(point))
            continue;
        if (pTI != nullptr) {
            pTI->hwnd = m_hWnd;
            pTI->uId = reinterpret_cast<UINT_PTR>(child->m_hWnd);
            pTI->uFlags |= TTF_IDISHWND;
            pTI->lpszText = LPSTR_TEXTCALLBACK;
        }
        return child->GetDlgCtrlID();
    }
    return -1;
}

namespace afxwin {

int EnableToolTips(CWnd& window, int enable) {
    Release(window.m_hWnd);
    if (!enable || !::IsWindow(window.m_hWnd))
        return TRUE;
    auto* control = new WindowTips(window.m_hWnd);
    if (!control->Create(&window)) {
        delete control;
        return FALSE;
    }
    TipsOf()[window.m_hWnd] = control;
    control->Activate(TRUE);
    TipTracker::Install();
    return TRUE;
}

} // namespace afxwin
