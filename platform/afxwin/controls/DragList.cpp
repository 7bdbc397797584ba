// A drag list's procedure stands before the list's own: it takes the moves of a pressed button
// (the list's own selection does not follow the mouse then) and turns them into the parent's
// drag list notifications.
#include "afxwin/controls/DragList.h"

#include "afxwin/controls/ListBoxCodes.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/MoreMessageCodes.h"
#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowTable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// How far the pressed mouse moves before a drag starts, as the system's drag rectangle.
constexpr int kDragDistance = 4;
// The insertion mark: a small arrow pointing at the list.
constexpr int kMarkWidth = 6;
constexpr int kMarkHeight = 9;

struct DragState {
    WNDPROC previous = nullptr;
    bool pressed = false;
    bool dragging = false;
    POINT press{0, 0}; // client coordinates
};

std::map<HWND, DragState>& Lists() {
    static std::map<HWND, DragState> lists;
    return lists;
}

POINT ScreenPoint(HWND hWnd, POINT client) {
    ::MapWindowPoints(hWnd, nullptr, &client, 1);
    return client;
}

LRESULT Notify(HWND hWnd, UINT code, POINT screen) {
    DRAGLISTINFO info{code, hWnd, screen};
    return ::SendMessage(::GetParent(hWnd), afxwin::DragListMessage(), static_cast<WPARAM>(::GetDlgCtrlID(hWnd)),
                         reinterpret_cast<LPARAM>(&info));
}

void ShowCursor(LRESULT answer) {
    static const std::map<LRESULT, Qt::CursorShape> shapes{
        {DL_STOPCURSOR, Qt::ForbiddenCursor}, {DL_COPYCURSOR, Qt::DragCopyCursor}, {DL_MOVECURSOR, Qt::DragMoveCursor}};
    const auto shape = shapes.find(answer);
    if (shape == shapes.end())
        return; // DL_CURSORSET: the parent set it
    if (QApplication::overrideCursor() == nullptr)
        QApplication::setOverrideCursor(shape->second);
    else
        QApplication::changeOverrideCursor(shape->second);
}

void EndDrag(DragState& state) {
    if (state.dragging && QApplication::overrideCursor() != nullptr)
        QApplication::restoreOverrideCursor();
    state.pressed = false;
    state.dragging = false;
}

// A moved pressed mouse: the drag starts once it leaves the drag distance over an item.
LRESULT Move(HWND hWnd, DragState& state, POINT point) {
    if (!state.dragging) {
        if (std::abs(point.x - state.press.x) <= kDragDistance && std::abs(point.y - state.press.y) <= kDragDistance)
            return 0;
        const POINT press = ScreenPoint(hWnd, state.press);
        if (LBItemFromPt(hWnd, press, FALSE) < 0 || Notify(hWnd, DL_BEGINDRAG, press) == 0) {
            state.pressed = false;
            return 0;
        }
        state.dragging = true;
    }
    ShowCursor(Notify(hWnd, DL_DRAGGING, ScreenPoint(hWnd, point)));
    return 0;
}

void Cancel(HWND hWnd, DragState& state) {
    if (!state.dragging) {
        state.pressed = false;
        return;
    }
    POINT cursor{0, 0};
    ::GetCursorPos(&cursor);
    EndDrag(state);
    Notify(hWnd, DL_CANCELDRAG, cursor);
}

// The insertion mark of one list, drawn in its parent.
class InsertMark : public QWidget {
public:
    explicit InsertMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("dragListInsertMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(kMarkWidth, kMarkHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPoint arrow[] = {{0, 0}, {kMarkWidth - 1, kMarkHeight / 2}, {0, kMarkHeight - 1}};
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::WindowText));
        painter.drawPolygon(arrow, 3);
    }
};

// The marks shown so far, by list. An entry lives as long as its mark, and the mark no longer
// than its list or the parent it is drawn in: a list that is no drag list has no procedure of
// ours to see its end.
std::map<HWND, QPointer<InsertMark>>& Marks() {
    static std::map<HWND, QPointer<InsertMark>> marks;
    return marks;
}

void RemoveMark(HWND hLB) {
    const auto found = Marks().find(hLB);
    if (found == Marks().end())
        return;
    InsertMark* mark = found->second.data();
    Marks().erase(found);
    delete mark;
}

InsertMark* MarkOf(HWND hLB, afxwin::WindowRecord& parent) {
    if (auto found = Marks().find(hLB); found != Marks().end() && found->second)
        return found->second;
    auto* mark = new InsertMark(parent.host->ClientWidget());
    Marks()[hLB] = mark;
    QObject::connect(mark, &QObject::destroyed, [hLB] { Marks().erase(hLB); });
    if (afxwin::WindowRecord* list = afxwin::FindWindowRecord(hLB); list != nullptr && list->widget)
        QObject::connect(list->widget.data(), &QObject::destroyed, mark, [mark] { delete mark; });
    return mark;
}

LRESULT DragListProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto found = Lists().find(hWnd);
    if (found == Lists().end())
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    DragState& state = found->second;
    const WNDPROC previous = state.previous;
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
    case WM_LBUTTONDOWN:
        state.pressed = true;
        state.dragging = false;
        state.press = point;
        break; // the list selects the item as ever
    case WM_MOUSEMOVE:
        if (state.pressed && (wParam & MK_LBUTTON))
            return Move(hWnd, state, point);
        break;
    case WM_LBUTTONUP:
        if (state.dragging) {
            EndDrag(state);
            Notify(hWnd, DL_DROPPED, ScreenPoint(hWnd, point));
            return 0;
        }
        state.pressed = false;
        break;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE && state.dragging) {
            Cancel(hWnd, state);
            return 0;
        }
        break;
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
        Cancel(hWnd, state);
        break;
    case WM_NCDESTROY:
        EndDrag(state);
        Lists().erase(found);
        RemoveMark(hWnd); // at once: the list's widget goes only later
        break;
    default:
        break;
    }
    return ::CallWindowProc(previous, hWnd, message, wParam, lParam);
}

// Where the top of item nItem lies in the list's client area; false when there is no such place.
bool InsertionLine(HWND hLB, int nItem, int* y) {
    const auto count = static_cast<int>(::SendMessage(hLB, LB_GETCOUNT, 0, 0));
    if (nItem < 0 || nItem > count || count == 0)
        return false;
    RECT item{};
    const bool last = nItem == count;
    if (::SendMessage(hLB, LB_GETITEMRECT, static_cast<WPARAM>(last ? nItem - 1 : nItem),
                      reinterpret_cast<LPARAM>(&item)) == LB_ERR)
        return false;
    *y = last ? item.bottom : item.top;
    return true;
}

} // namespace

BOOL MakeDragList(HWND hLB) {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(hLB);
    auto* view = record != nullptr ? qobject_cast<QAbstractItemView*>(record->widget.data()) : nullptr;
    if (view == nullptr || CWnd::FromHandle(hLB)->GetClassName().CompareNoCase("ListBox") != 0)
        return FALSE;
    if (Lists().count(hLB) != 0)
        return TRUE;
    // The list's mouse reaches its procedure as messages from now on.
    record->host->WatchViewport(view->viewport());
    DragState state;
    state.previous =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtr(hLB, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DragListProc)));
    Lists()[hLB] = state;
    return TRUE;
}

int LBItemFromPt(HWND hLB, POINT pt, BOOL bAutoScroll) {
    POINT client = pt;
    ::MapWindowPoints(nullptr, hLB, &client, 1);
    RECT area{};
    if (!::GetClientRect(hLB, &area))
        return -1;
    const bool across = client.x >= area.left && client.x < area.right;
    if (!across || client.y < area.top || client.y >= area.bottom) {
        const auto top = static_cast<int>(::SendMessage(hLB, LB_GETTOPINDEX, 0, 0));
        if (bAutoScroll && across)
            ::SendMessage(hLB, LB_SETTOPINDEX,
                          static_cast<WPARAM>(client.y < area.top ? std::max(top - 1, 0) : top + 1), 0);
        return -1;
    }
    const auto answer = static_cast<DWORD>(::SendMessage(hLB, LB_ITEMFROMPOINT, 0, MAKELONG(client.x, client.y)));
    RECT item{};
    if (HIWORD(answer) != 0 ||
        ::SendMessage(hLB, LB_GETITEMRECT, LOWORD(answer), reinterpret_cast<LPARAM>(&item)) == LB_ERR ||
        client.y < item.top || client.y >= item.bottom)
        return -1; // below the last item
    return LOWORD(answer);
}

void DrawInsert(HWND handParent, HWND hLB, int nItem) {
    int y = 0;
    afxwin::WindowRecord* parent = afxwin::FindWindowRecord(handParent);
    if (parent == nullptr || !InsertionLine(hLB, nItem, &y)) {
        if (auto shown = Marks().find(hLB); shown != Marks().end() && shown->second)
            shown->second->hide();
        return;
    }
    InsertMark* mark = MarkOf(hLB, *parent);
    POINT at{0, y};
    ::MapWindowPoints(hLB, handParent, &at, 1);
    mark->move(at.x - kMarkWidth - 1, at.y - kMarkHeight / 2);
    mark->show();
    mark->raise();
}

namespace afxwin {

UINT DragListMessage() {
    static const UINT message = ::RegisterWindowMessage(DRAGLISTMSGSTRING);
    return message;
}

} // namespace afxwin
