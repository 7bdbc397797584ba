#include "afxwin/docview/BarHost.h"

#include "afxwin/window/WindowClass.h"

#include <QEvent>
#include <QLayout>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace afxwin {
namespace {

// A status bar whose window may paint over the bar's own painting (WM_PAINT, then Default()).
// A pane's new text asks the bar to lay out again; the bar's layout places the panes before the
// bar hears of it, and the bar then repaints itself whole, every pane with it, unless its height
// has to change. A clock's pane that changes every second would repaint the whole bar each
// time: the bar hears of it only when the panes' heights ask for another height of the bar.
class StatusBarWidget : public QStatusBar {
public:
    using QStatusBar::QStatusBar;
    WindowHost* host = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (host == nullptr)
            QStatusBar::paintEvent(event);
        else
            host->PaintThroughWindow(*this, [&] { QStatusBar::paintEvent(event); });
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) {
            const int strut = PanesHeight();
            if (strut == m_strut)
                return true; // the panes that changed repaint themselves
            m_strut = strut;
        }
        return QStatusBar::event(event);
    }

private:
    // The height the panes ask for, as the bar reckons it: its font's, or the tallest pane's.
    int PanesHeight() const {
        int height = fontMetrics().height();
        for (const QWidget* pane : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!pane->isHidden())
                height = std::max(height, std::min(std::max(pane->minimumSizeHint().height(), pane->minimumHeight()),
                                                   pane->maximumHeight()));
        return height;
    }

    int m_strut = -1;
};

const bool kRegistered = (WindowClass::RegisterBuiltIn("ToolbarWindow32", &BarHost::CreateToolBar),
                          WindowClass::RegisterBuiltIn("msctls_statusbar32", &BarHost::CreateStatusBar), true);

} // namespace

WindowHost* BarHost::CreateToolBar(WindowRecord& record, QWidget* parent) {
    auto* bar = new QToolBar(parent);
    bar->setMovable(false);
    bar->setFloatable(false);
    // Buttons and slots sit edge to edge with no border behind the last one, as a tool bar
    // control lays them out: a bar whose slot was sized to leave room for the buttons behind it
    // keeps them on the bar instead of moving them to an overflow menu.
    bar->layout()->setSpacing(0);
    const QMargins margins = bar->layout()->contentsMargins();
    bar->layout()->setContentsMargins(margins.left(), margins.top(), 0, margins.bottom());
    return new BarHost(record, bar);
}

WindowHost* BarHost::CreateStatusBar(WindowRecord& record, QWidget* parent) {
    auto* bar = new StatusBarWidget(parent);
    bar->setSizeGripEnabled(false);
    auto* host = new BarHost(record, bar);
    bar->host = host;
    return host;
}

RECT BarHost::ItemRect(QWidget* bar, const QWidget* item) {
    if (bar == nullptr || item == nullptr)
        return RECT{0, 0, 0, 0};
    // A bar that has not been laid out yet (hidden, or not yet placed in its frame) places its
    // items at the size it asks for, as wide as it is at least.
    if (!bar->isVisible() && bar->layout() != nullptr)
        bar->layout()->setGeometry(QRect(QPoint(0, 0), bar->size().expandedTo(bar->sizeHint())));
    // A shown bar whose items changed places them on its next layout pass: the rectangle is
    // asked for now.
    else if (bar->layout() != nullptr)
        bar->layout()->activate();
    const QRect geometry = item->geometry();
    return RECT{geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                geometry.top() + geometry.height()};
}

} // namespace afxwin
