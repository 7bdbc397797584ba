#include "afxwin/controls/ScrollBarHost.h"

#include "afxwin/window/MessageDispatch.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSizeGrip>

namespace afxwin {
namespace {

const bool kRegistered = (WindowClass::RegisterBuiltIn("ScrollBar", &ScrollBarHost::Create), true);

bool IsGrip(DWORD style) {
    return (style & (SBS_SIZEGRIP | SBS_SIZEBOX)) != 0;
}

struct ActionCode {
    int action;
    int code;
};

constexpr ActionCode kActions[] = {
    {QAbstractSlider::SliderSingleStepSub, SB_LINEUP}, {QAbstractSlider::SliderSingleStepAdd, SB_LINEDOWN},
    {QAbstractSlider::SliderPageStepSub, SB_PAGEUP},   {QAbstractSlider::SliderPageStepAdd, SB_PAGEDOWN},
    {QAbstractSlider::SliderToMinimum, SB_TOP},        {QAbstractSlider::SliderToMaximum, SB_BOTTOM},
};

} // namespace

WindowHost* ScrollBarHost::Create(WindowRecord& record, QWidget* parent) {
    if (IsGrip(record.style))
        return new ScrollBarHost(record, new QSizeGrip(parent));
    auto* bar = new QScrollBar(record.style & SBS_VERT ? Qt::Vertical : Qt::Horizontal, parent);
    bar->setTracking(false); // the position is the owner's; Qt only shows the drag
    return new ScrollBarHost(record, bar);
}

ScrollBarHost::ScrollBarHost(WindowRecord& record, QWidget* widget)
    : WindowHost(record, widget), m_bar(qobject_cast<QScrollBar*>(widget)) {
    if (m_bar == nullptr)
        return;
    ShowPosition();
    QObject::connect(m_bar, &QAbstractSlider::actionTriggered, this, [this](int action) { OnAction(action); });
    QObject::connect(m_bar, &QAbstractSlider::sliderMoved, this, [this](int position) {
        m_track = position;
        Scroll(SB_THUMBTRACK, position);
    });
    QObject::connect(m_bar, &QAbstractSlider::sliderReleased, this, [this] {
        Scroll(SB_THUMBPOSITION, m_track);
        Scroll(SB_ENDSCROLL);
        m_scrolled = false;
    });
}

void ScrollBarHost::Scroll(int code, int position) {
    WindowRecord* record = FindWindowRecord(Handle());
    if (record == nullptr || record->parent == nullptr)
        return;
    const UINT message = record->style & SBS_VERT ? WM_VSCROLL : WM_HSCROLL;
    MessageDispatch::Send(record->parent, message, MAKELONG(code, static_cast<WORD>(position)),
                          reinterpret_cast<LPARAM>(Handle()));
}

void ScrollBarHost::OnAction(int action) {
    for (const ActionCode& known : kActions)
        if (known.action == action) {
            m_scrolled = true;
            Scroll(known.code);
        }
    // Whatever the action was, the thumb stays where the owner put it.
    if (m_bar != nullptr)
        m_bar->setSliderPosition(m_pos);
}

bool ScrollBarHost::eventFilter(QObject* watched, QEvent* event) {
    const bool handled = WindowHost::eventFilter(watched, event);
    if (watched == m_bar && event->type() == QEvent::MouseButtonRelease && m_scrolled && !m_bar->isSliderDown()) {
        m_scrolled = false;
        Scroll(SB_ENDSCROLL);
    }
    return handled;
}

void ScrollBarHost::ShowPosition() {
    const QSignalBlocker blocker(m_bar);
    // Win32's last position leaves a page in view: nMax - (nPage - 1).
    const int last = std::max(m_min, m_max - std::max(static_cast<int>(m_page) - 1, 0));
    m_bar->setRange(m_min, last);
    m_bar->setPageStep(std::max(static_cast<int>(m_page), 1));
    m_bar->setValue(m_pos);
    m_bar->setSliderPosition(m_pos);
}

int ScrollBarHost::SetPosition(int position) {
    const int previous = m_pos;
    const int last = std::max(m_min, m_max - std::max(static_cast<int>(m_page) - 1, 0));
    m_pos = std::clamp(position, m_min, last);
    if (m_bar != nullptr)
        ShowPosition();
    return previous;
}

void ScrollBarHost::SetInfo(const SCROLLINFO& info) {
    if (info.fMask & SIF_RANGE) {
        m_min = info.nMin;
        m_max = std::max(info.nMax, info.nMin);
    }
    if (info.fMask & SIF_PAGE)
        m_page = std::min(info.nPage, static_cast<UINT>(m_max - m_min + 1));
    SetPosition(info.fMask & SIF_POS ? info.nPos : m_pos);
}

void ScrollBarHost::GetInfo(SCROLLINFO& info) const {
    if (info.fMask & SIF_RANGE) {
        info.nMin = m_min;
        info.nMax = m_max;
    }
    if (info.fMask & SIF_PAGE)
        info.nPage = m_page;
    if (info.fMask & SIF_POS)
        info.nPos = m_pos;
    if (info.fMask & SIF_TRACKPOS)
        info.nTrackPos = m_bar != nullptr && m_bar->isSliderDown() ? m_track : m_pos;
}

bool ScrollBarHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (m_bar == nullptr) {
        // A grip is a sizing corner of its window.
        if (message != WM_NCHITTEST)
            return false;
        *result = HTBOTTOMRIGHT;
        return true;
    }
    switch (message) {
    case SBM_SETPOS:
        *result = SetPosition(static_cast<int>(wParam));
        return true;
    case SBM_GETPOS:
        *result = m_pos;
        return true;
    case SBM_SETRANGE: {
        *result = m_pos;
        const SCROLLINFO range{sizeof(SCROLLINFO), SIF_RANGE, static_cast<int>(wParam), static_cast<int>(lParam), 0, 0, 0};
        SetInfo(range);
        return true;
    }
    case SBM_GETRANGE:
        if (wParam != 0)
            *reinterpret_cast<int*>(wParam) = m_min;
        if (lParam != 0)
            *reinterpret_cast<int*>(lParam) = m_max;
        *result = 0;
        return true;
    case SBM_SETSCROLLINFO:
        if (lParam != 0)
            SetInfo(*reinterpret_cast<const SCROLLINFO*>(lParam));
        *result = m_pos;
        return true;
    case SBM_GETSCROLLINFO:
        if (lParam != 0)
            GetInfo(*reinterpret_cast<SCROLLINFO*>(lParam));
        *result = lParam != 0 ? TRUE : FALSE;
        return true;
    default:
        return false;
    }
}

} // namespace afxwin
