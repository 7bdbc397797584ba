#include "afxwin/ole/DragSession.h"

#include "afxwin/ole/DropTargetFilter.h"
#include "afxwin/window/WindowTable.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

namespace afxwin {

namespace {

std::optional<std::vector<DragSession::Step>>& ScriptedRoute() {
    static std::optional<std::vector<DragSession::Step>> route;
    return route;
}

// The widget that gets a window's drag events, and the step's point in it.
QWidget* ReceiverOf(const DragSession::Step& step, QPoint& local) {
    WindowRecord* record = FindWindowRecord(step.window);
    if (record == nullptr || record->widget == nullptr)
        return nullptr;
    QWidget* receiver = DropTargetFilter::DropWidget(record->widget);
    local = receiver->mapFrom(record->widget, QPoint(step.point.x, step.point.y));
    return receiver->acceptDrops() ? receiver : nullptr;
}

// Plays a route as a platform drag does: enter (followed at once by a move) when the drag comes
// over a window that takes drops, moves inside it, leave when it goes, the drop at the end when
// the last move was accepted.
Qt::DropAction PlayRoute(const std::vector<DragSession::Step>& route, QMimeData& mime, Qt::DropActions actions) {
    QPointer<QWidget> target;
    QPoint local;
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
    auto leave = [&] {
        if (target != nullptr) {
            QDragLeaveEvent leaving;
            QApplication::sendEvent(target, &leaving);
        }
        target = nullptr;
        accepted = false;
    };
    for (const DragSession::Step& step : route) {
        QWidget* under = ReceiverOf(step, local);
        if (under != target) {
            leave();
            if (under != nullptr) {
                QDragEnterEvent enter(local, actions, &mime, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(under, &enter);
                if (enter.isAccepted())
                    target = under;
            }
        }
        if (target == nullptr)
            continue;
        QDragMoveEvent move(local, actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        accepted = move.isAccepted();
        action = move.dropAction();
    }
    if (target == nullptr || !accepted) {
        leave();
        return Qt::IgnoreAction;
    }
    QDropEvent drop(QPointF(local), actions, &mime, Qt::NoButton, Qt::NoModifier);
    drop.setDropAction(action);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// The drag's source object: the window the user works in.
QObject* DragSource() {
    if (QWidget* focus = QApplication::focusWidget(); focus != nullptr)
        return focus;
    if (QWidget* active = QApplication::activeWindow(); active != nullptr)
        return active;
    return qApp;
}

} // namespace

DROPEFFECT DragSession::Run(const ClipFormatData& data, DROPEFFECT allowed) {
    const Qt::DropActions actions = DropActionsOf(allowed);
    if (std::optional<std::vector<Step>> route = std::exchange(ScriptedRoute(), std::nullopt); route) {
        std::unique_ptr<QMimeData> mime(MimeDataFrom(data));
        return DropEffectOf(PlayRoute(*route, *mime, actions));
    }
    auto* drag = new QDrag(DragSource());
    drag->setMimeData(MimeDataFrom(data));
    const Qt::DropAction action = drag->exec(actions, DropActionOf(allowed, actions));
    return DropEffectOf(action);
}

void DragSession::ScriptNextDrag(std::vector<Step> route) {
    ScriptedRoute() = std::move(route);
}

} // namespace afxwin
