#include "afxwin/controls/TabHost.h"

#include "afxwin/controls/ControlNotify.h"
#include "afxwin/controls/ImageListTable.h"
#include "afxwin/window/QtRect.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QFrame>
#include <QIcon>
#include <QLayout>
#include <QMouseEvent>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace afxwin {
namespace {

const bool kTabHostRegistered = (WindowClass::RegisterBuiltIn("SysTabControl32", &TabHost::Create), true);

// The frame between the display area and the control's edges.
constexpr int kBorder = 4;

} // namespace

WindowHost* TabHost::Create(WindowRecord& record, QWidget* parent) {
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tabs = new QTabBar(widget);
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->setUsesScrollButtons(true);
    auto* area = new QFrame(widget);
    area->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(tabs);
    layout->addWidget(area, 1);
    return new TabHost(record, widget, tabs);
}

TabHost::TabHost(WindowRecord& record, QWidget* widget, QTabBar* tabs) : WindowHost(record, widget), m_tabs(tabs) {
    m_tabs->installEventFilter(this);
}

void TabHost::Store(Item& entry, const TCITEM& item) const {
    if ((item.mask & TCIF_TEXT) && item.pszText != nullptr)
        entry.text = TextOf(item.pszText);
    if (item.mask & TCIF_IMAGE)
        entry.image = item.iImage;
    if (item.mask & TCIF_PARAM)
        entry.param = item.lParam;
}

// The tab bar shows the label without its mnemonic mark: a mnemonic of Qt's own would change
// the tab past the parent's veto.
void TabHost::ShowItem(int index) {
    const Item& entry = m_items[static_cast<std::size_t>(index)];
    m_tabs->setTabText(index, LabelWithoutMnemonic(FromQString(entry.text)));
    m_tabs->setTabIcon(index, QIcon(ImageListPixmap(m_images, entry.image)));
}

int TabHost::InsertItem(int index, const TCITEM& item) {
    if (index < 0)
        return -1;
    index = std::min(index, static_cast<int>(m_items.size()));
    Item entry;
    Store(entry, item);
    m_items.insert(m_items.begin() + index, entry);
    {
        QSignalBlocker blocker(m_tabs);
        m_tabs->insertTab(index, QString());
    }
    ShowItem(index);
    FitRow();
    // The first tab becomes the selection; a tab inserted before the selection moves it on.
    if (m_curSel < 0 && m_items.size() == 1)
        m_curSel = 0;
    else if (m_curSel >= index)
        ++m_curSel;
    SetCurSel(m_curSel);
    return index;
}

bool TabHost::DeleteItem(int index) {
    if (!IsItem(index))
        return false;
    m_items.erase(m_items.begin() + index);
    {
        QSignalBlocker blocker(m_tabs);
        m_tabs->removeTab(index);
    }
    FitRow();
    // The selected tab gone, none is selected until the parent chooses one.
    if (m_curSel == index)
        m_curSel = -1;
    else if (m_curSel > index)
        --m_curSel;
    SetCurSel(m_curSel);
    return true;
}

void TabHost::DeleteAllItems() {
    while (!m_items.empty())
        DeleteItem(static_cast<int>(m_items.size()) - 1);
}

bool TabHost::GetItem(int index, TCITEM& item) const {
    if (!IsItem(index))
        return false;
    const Item& entry = m_items[static_cast<std::size_t>(index)];
    if (item.mask & TCIF_TEXT)
        CopyOutText(entry.text, item.pszText, item.cchTextMax);
    if (item.mask & TCIF_IMAGE)
        item.iImage = entry.image;
    if (item.mask & TCIF_PARAM)
        item.lParam = entry.param;
    return true;
}

bool TabHost::SetItem(int index, const TCITEM& item) {
    if (!IsItem(index))
        return false;
    Store(m_items[static_cast<std::size_t>(index)], item);
    ShowItem(index);
    return true;
}

// The row takes its new height at once, so that what the control shows and reports agree before
// the event loop runs again. A tab bar that is not shown yet (a dialog's control while the dialog
// initialises) asks for no new geometry itself, and the layout keeps the height it had from
// before: the bar's new height is asked for here, and again when the bar is shown.
void TabHost::FitRow() {
    m_tabs->updateGeometry();
    if (QLayout* layout = Widget()->layout())
        layout->activate();
}

int TabHost::SetCurSel(int index) {
    const int previous = m_curSel;
    if (index >= 0 && !IsItem(index))
        return -1;
    m_curSel = index;
    QSignalBlocker blocker(m_tabs);
    if (index >= 0)
        m_tabs->setCurrentIndex(index);
    return previous;
}

int TabHost::TabRowHeight() const {
    if (m_tabs->count() > 0)
        return m_tabs->sizeHint().height();
    // Without tabs the row keeps the height one tab in the control's font would give it.
    QTabBar probe;
    probe.setFont(m_tabs->font());
    probe.addTab(QStringLiteral("X"));
    return probe.sizeHint().height();
}

bool TabHost::GetItemRect(int index, RECT& rect) const {
    if (!IsItem(index))
        return false;
    const QRect tab = m_tabs->tabRect(index).translated(m_tabs->pos());
    rect = afxwin::ToRect(tab);
    return true;
}

int TabHost::HitTest(TCHITTESTINFO& info) const {
    const int index = m_tabs->tabAt(QPoint(info.pt.x, info.pt.y) - m_tabs->pos());
    info.flags = index >= 0 ? TCHT_ONITEM : TCHT_NOWHERE;
    return index;
}

void TabHost::AdjustRect(bool larger, RECT& rect) const {
    const int top = TabRowHeight() + kBorder;
    const int sign = larger ? -1 : 1;
    rect.left += sign * kBorder;
    rect.top += sign * top;
    rect.right -= sign * kBorder;
    rect.bottom -= sign * kBorder;
}

HIMAGELIST TabHost::SetImageList(HIMAGELIST list) {
    const HIMAGELIST previous = m_images;
    m_images = list;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i)
        ShowItem(i);
    return previous;
}

bool TabHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const int index = static_cast<int>(wParam);
    switch (message) {
    case TCM_GETITEMCOUNT:
        *result = static_cast<LRESULT>(m_items.size());
        return true;
    case TCM_INSERTITEM:
        *result = lParam != 0 ? InsertItem(index, *reinterpret_cast<const TCITEM*>(lParam)) : -1;
        return true;
    case TCM_DELETEITEM:
        *result = DeleteItem(index);
        return true;
    case TCM_DELETEALLITEMS:
        DeleteAllItems();
        *result = TRUE;
        return true;
    case TCM_GETITEM:
        *result = lParam != 0 && GetItem(index, *reinterpret_cast<TCITEM*>(lParam));
        return true;
    case TCM_SETITEM:
        *result = lParam != 0 && SetItem(index, *reinterpret_cast<const TCITEM*>(lParam));
        return true;
    case TCM_GETCURSEL:
    case TCM_GETCURFOCUS: // without button style the focused tab is the selected one
        *result = m_curSel;
        return true;
    case TCM_SETCURSEL:
        *result = SetCurSel(index);
        return true;
    case TCM_GETITEMRECT:
        *result = lParam != 0 && GetItemRect(index, *reinterpret_cast<RECT*>(lParam));
        return true;
    case TCM_HITTEST:
        *result = lParam != 0 ? HitTest(*reinterpret_cast<TCHITTESTINFO*>(lParam)) : -1;
        return true;
    case TCM_ADJUSTRECT:
        if (lParam != 0)
            AdjustRect(wParam != 0, *reinterpret_cast<RECT*>(lParam));
        *result = 0;
        return true;
    case TCM_SETIMAGELIST:
        *result = reinterpret_cast<LRESULT>(SetImageList(reinterpret_cast<HIMAGELIST>(lParam)));
        return true;
    case TCM_GETIMAGELIST:
        *result = reinterpret_cast<LRESULT>(m_images);
        return true;
    default:
        return false;
    }
}

LRESULT TabHost::Notify(UINT code) const {
    NMHDR header{};
    return SendNotify(Handle(), code, &header);
}

void TabHost::OnPick(int index) {
    if (index < 0 || index == m_curSel)
        return;
    const HWND self = Handle();
    if (Notify(TCN_SELCHANGING) != 0)
        return; // the parent keeps its page
    if (FindWindowRecord(self) == nullptr)
        return;
    SetCurSel(index);
    Notify(TCN_SELCHANGE);
}

bool TabHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tabs) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::LeftButton)
                OnPick(m_tabs->tabAt(press->position().toPoint()));
            return true;
        }
        case QEvent::Wheel: // Qt's tab bar would turn the tabs past the parent's veto
            return true;
        case QEvent::Show: // tabs inserted while hidden gave the row no height yet
            FitRow();
            break;
        default:
            break;
        }
    }
    return WindowHost::eventFilter(watched, event);
}

} // namespace afxwin
