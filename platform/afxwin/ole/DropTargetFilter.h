// The Qt side of a registered drop target: turns the drag events of the window's widget into
// the target's OnDragEnter, OnDragOver, OnDragLeave and OnDrop, and their answers into the
// drag's action. Owned by the widget; it tells its target when it goes.
#pragma once

#include "afx/CPoint.h"
#include "afxwin/ole/COleDataObject.h"

#include <QObject>

class COleDropTarget;
class QDropEvent;
class QWidget;

namespace afxwin {

class DropTargetFilter : public QObject {
public:
    DropTargetFilter(COleDropTarget& target, HWND window, QWidget* widget);
    ~DropTargetFilter() override;

    // The drop target is going: it is no longer called.
    void Detach();

    // The widget that receives a window's drag events (a scroll area's viewport).
    static QWidget* DropWidget(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The key state and client point of a drag event at `local` in `source`.
    DWORD KeyState(const QDropEvent& event) const;
    CPoint ClientPoint(QObject* source, const QDropEvent& event) const;
    static void Answer(QDropEvent& event, DROPEFFECT effect);

    COleDropTarget* m_target;
    HWND m_window;
    QWidget* m_widget;
    COleDataObject m_data;
    DROPEFFECT m_lastEffect = DROPEFFECT_NONE;
};

// Qt's action for an effect the drag allows (copy before move before link), IgnoreAction for none.
Qt::DropAction DropActionOf(DROPEFFECT effect, Qt::DropActions allowed);
DROPEFFECT DropEffectOf(Qt::DropAction action);
Qt::DropActions DropActionsOf(DROPEFFECT effects);

} // namespace afxwin
