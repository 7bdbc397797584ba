/*
 * Builds the tab row's widgets, answers the tab control messages sent to it and turns mouse
 * presses into notifications to the parent window. The host filters the tab bar's events, so a
 * left press reaches OnPress before Qt can change the tab. Message handling and the sheet's direct
 * calls share SetCurSel, which works with the bar's signals blocked. The tab bar itself holds the
 * count and the selection; the host keeps no copy.
 */
#include "afxwin/dialogs/SheetTabHost.h"

#include "afxwin/dialogs/DialogCodes.h"
#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QFrame>
#include <QMouseEvent>
#include <QTabBar>
#include <QVBoxLayout>

namespace afxwin {
namespace {

const bool kRegistered = (WindowClass::RegisterBuiltIn(SheetTabHost::kClassName, &SheetTabHost::Create), true);

} // namespace

WindowHost* SheetTabHost::Create(WindowRecord& record, QWidget* parent) {
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tabs = new QTabBar(widget);
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    auto* area = new QFrame(widget);
    area->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(tabs);
    layout->addWidget(area, 1);
    return new SheetTabHost(record, widget, tabs);
}

// The filter must be on the tab bar itself, since presses on it do not arrive at the outer widget
// first.
SheetTabHost::SheetTabHost(WindowRecord& record, QWidget* widget, QTabBar* tabs) : WindowHost(record, widget), m_tabs(tabs) {
    m_tabs->installEventFilter(this);
}

SheetTabHost* SheetTabHost::Of(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    // The class name is what makes the static_cast below valid: other windows have hosts of other
    // types.
    if (record == nullptr || record->windowClass == nullptr || record->windowClass->name != kClassName)
        return nullptr;
    return static_cast<SheetTabHost*>(record->host);
}

void SheetTabHost::InsertItem(int index, const CString& text) {
    // Qt makes the first tab inserted current and would signal that; blocked, the change stays
    // silent.
    QSignalBlocker blocker(m_tabs);
    m_tabs->insertTab(index, LabelWithoutMnemonic(static_cast<LPCSTR>(text)));
}

void SheetTabHost::DeleteItem(int index) {
    QSignalBlocker blocker(m_tabs);
    m_tabs->removeTab(index);
}

int SheetTabHost::Count() const {
    return m_tabs->count();
}

int SheetTabHost::CurSel() const {
    return m_tabs->currentIndex();
}

void SheetTabHost::SetCurSel(int index) {
    QSignalBlocker blocker(m_tabs);
    m_tabs->setCurrentIndex(index);
}

int SheetTabHost::TabHeight() const {
    return m_tabs->sizeHint().height();
}

// Leaves 4 pixels on every side of the page below the tabs. With a row 24 high in a 300 by 200
// widget the result starts at (4, 28) and is 292 by 168, ending 4 pixels above the bottom.
QRect SheetTabHost::DisplayArea() const {
    const int height = TabHeight();
    return QRect(4, height + 4, Widget()->width() - 8, Widget()->height() - height - 8);
}

bool SheetTabHost::ControlMessage(UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
    switch (message) {
    case TCM_GETITEMCOUNT:
        *result = Count();
        return true;
    case TCM_GETCURSEL:
        *result = CurSel();
        return true;
    // The answer is the tab selected before the change, so it is read before SetCurSel.
    case TCM_SETCURSEL:
        *result = CurSel();
        SetCurSel(static_cast<int>(wParam));
        return true;
    default:
        return false;
    }
}

// Send returns only after the parent has handled the message, so the header can live on the stack.
// Without a parent the result is 0, which OnPress takes as consent.
LRESULT SheetTabHost::Notify(UINT code) const {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr || record->parent == nullptr)
        return 0;
    NMHDR header{Handle(), record->id, code};
    return MessageDispatch::Send(record->parent, WM_NOTIFY, record->id, reinterpret_cast<LPARAM>(&header));
}

// Returns true on every path: the press is used up here, and the tab bar never selects a tab by
// itself. The index is -1 for a press beside the tabs.
bool SheetTabHost::OnPress(int index) {
    if (index < 0 || index == m_tabs->currentIndex())
        return true;
    if (Notify(TCN_SELCHANGING) != 0)
        return true; // the sheet keeps its page
    // The handler of TCN_SELCHANGING may have destroyed this window; then there is no tab to
    // select and nobody to tell.
    if (FindWindowRecord(Handle()) == nullptr)
        return true;
    SetCurSel(index);
    Notify(TCN_SELCHANGE);
    return true;
}

bool SheetTabHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tabs && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        return press->button() == Qt::LeftButton ? OnPress(m_tabs->tabAt(press->position().toPoint())) : false;
    }
    return WindowHost::eventFilter(watched, event);
}

} // namespace afxwin
