/*
 * Translates Qt drag events on a window's widget into calls on its drop target, and the effect the
 * target returns into the event's action. Entering takes the data out of the event once; the moves
 * and the drop reuse that copy. The effect of the latest enter or move is kept too, since the drop
 * is carried out with it. Both therefore rely on an enter coming before the other events.
 */
#include "afxwin/ole/DropTargetFilter.h"

#include "afxwin/ole/COleDropTarget.h"
#include "afxwin/window/WinUserCodes.h"

#include <QAbstractScrollArea>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QWidget>

namespace afxwin {

namespace {

struct EffectAction {
    DROPEFFECT effect;
    Qt::DropAction action;
};

// In the order a shown effect is chosen when a target offers several.
constexpr EffectAction kEffectActions[] = {
    {DROPEFFECT_COPY, Qt::CopyAction},
    {DROPEFFECT_MOVE, Qt::MoveAction},
    {DROPEFFECT_LINK, Qt::LinkAction},
};

} // namespace

Qt::DropAction DropActionOf(DROPEFFECT effect, Qt::DropActions allowed) {
    // The first effect that is both offered and allowed wins: copy and move together give
    // CopyAction, or MoveAction when the drag allows only moving.
    for (const EffectAction& pair : kEffectActions) {
        if ((effect & pair.effect) && allowed.testFlag(pair.action))
            return pair.action;
    }
    return Qt::IgnoreAction;
}

DROPEFFECT DropEffectOf(Qt::DropAction action) {
    for (const EffectAction& pair : kEffectActions) {
        if (pair.action == action)
            return pair.effect;
    }
    return DROPEFFECT_NONE;
}

Qt::DropActions DropActionsOf(DROPEFFECT effects) {
    Qt::DropActions actions;
    for (const EffectAction& pair : kEffectActions) {
        if (effects & pair.effect)
            actions |= pair.action;
    }
    return actions;
}

DropTargetFilter::DropTargetFilter(COleDropTarget& target, HWND window, QWidget* widget)
    : QObject(widget), m_target(&target), m_window(window), m_widget(widget) {
    // A scroll area's drag events arrive at its viewport, so the filter sits there, while m_widget
    // remains the outer widget that client points refer to.
    QWidget* receiver = DropWidget(widget);
    receiver->setAcceptDrops(true);
    receiver->installEventFilter(this);
}

DropTargetFilter::~DropTargetFilter() {
    // Null after Detach, when the target may no longer be touched.
    if (m_target != nullptr)
        m_target->m_filter = nullptr;
}

void DropTargetFilter::Detach() {
    // The filter stays installed until its widget goes; from here on eventFilter lets everything
    // through.
    m_target = nullptr;
}

QWidget* DropTargetFilter::DropWidget(QWidget* widget) {
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    return area != nullptr ? area->viewport() : widget;
}

DWORD DropTargetFilter::KeyState(const QDropEvent& event) const {
    DWORD state = 0;
    if (event.buttons() & Qt::LeftButton)
        state |= MK_LBUTTON;
    if (event.buttons() & Qt::RightButton)
        state |= MK_RBUTTON;
    if (event.modifiers() & Qt::ShiftModifier)
        state |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier)
        state |= MK_CONTROL;
    return state;
}

CPoint DropTargetFilter::ClientPoint(QObject* source, const QDropEvent& event) const {
    QPoint point = event.position().toPoint();
    // Viewport points are moved into the window's widget: with the viewport at (2, 2), point (10,
    // 10) becomes (12, 12).
    if (auto* widget = qobject_cast<QWidget*>(source); widget != nullptr && widget != m_widget)
        point = widget->mapTo(m_widget, point);
    return CPoint(point.x(), point.y());
}

void DropTargetFilter::Answer(QDropEvent& event, DROPEFFECT effect) {
    // An effect the source does not offer turns into IgnoreAction, which also refuses the event.
    const Qt::DropAction action = DropActionOf(effect, event.possibleActions());
    event.setDropAction(action);
    event.setAccepted(action != Qt::IgnoreAction);
}

bool DropTargetFilter::eventFilter(QObject* watched, QEvent* event) {
    CWnd* window = CWnd::FromHandle(m_window);
    // Returning false leaves the event to the widget's own handling.
    if (m_target == nullptr || window == nullptr)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        m_data = COleDataObject(ClipFormatDataOf(*enter->mimeData()));
        m_lastEffect = m_target->OnDragEnter(window, &m_data, KeyState(*enter), ClientPoint(watched, *enter));
        Answer(*enter, m_lastEffect);
        // The window stays the drag's target whatever it shows at first: the moves decide.
        enter->accept();
        return true;
    }
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        // Remembered because the drop asks for no new effect.
        m_lastEffect = m_target->OnDragOver(window, &m_data, KeyState(*move), ClientPoint(watched, *move));
        Answer(*move, m_lastEffect);
        return true;
    }
    case QEvent::DragLeave:
        m_target->OnDragLeave(window);
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const BOOL taken = m_target->OnDrop(window, &m_data, m_lastEffect, ClientPoint(watched, *drop));
        // A target that declines the drop reports no effect, so the source sees IgnoreAction.
        Answer(*drop, taken ? m_lastEffect : DROPEFFECT_NONE);
        return true;
    }
    default:
        return false;
    }
}

} // namespace afxwin
