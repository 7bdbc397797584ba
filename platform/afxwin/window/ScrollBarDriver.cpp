#include "afxwin/window/ScrollBarDriver.h"

#include "afxwin/window/ScrollBarStyle.h"

#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace afxwin {
namespace {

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

ScrollBarDriver::ScrollBarDriver(QScrollBar* bar, Report report)
    : QObject(bar), m_bar(bar), m_report(std::move(report)) {
    m_bar->setTracking(false); // the position is the owner's; Qt only shows the drag
    m_bar->setStyle(ScrollBarStyle::Instance());
    Show();
    m_bar->installEventFilter(this);
    QObject::connect(m_bar, &QAbstractSlider::actionTriggered, this, [this](int action) { OnAction(action); });
    QObject::connect(m_bar, &QAbstractSlider::sliderMoved, this, [this](int position) {
        m_track = position;
        m_report(SB_THUMBTRACK, position);
    });
    QObject::connect(m_bar, &QAbstractSlider::sliderReleased, this, [this] {
        m_report(SB_THUMBPOSITION, m_track);
        m_report(SB_ENDSCROLL, 0);
        m_scrolled = false;
    });
}

void ScrollBarDriver::OnAction(int action) {
    for (const ActionCode& known : kActions)
        if (known.action == action) {
            m_report(known.code, 0);
            // A held button ends the action when it is let go; anything else ends it at once.
            if (m_pressed)
                m_scrolled = true;
            else
                m_report(SB_ENDSCROLL, 0);
        }
    // Whatever the action was, the thumb stays where the owner put it.
    m_bar->setSliderPosition(m_pos);
}

bool ScrollBarDriver::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_bar)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_pressed = false;
        if (m_scrolled && !m_bar->isSliderDown()) {
            m_scrolled = false;
            m_report(SB_ENDSCROLL, 0);
        }
    }
    return false;
}

int ScrollBarDriver::LastPosition() const {
    // Win32's last position leaves a page in view: nMax - (nPage - 1).
    return std::max(m_min, m_max - std::max(static_cast<int>(m_page) - 1, 0));
}

bool ScrollBarDriver::Scrollable() const {
    return LastPosition() > m_min;
}

void ScrollBarDriver::Show() {
    const QSignalBlocker blocker(m_bar);
    m_bar->setRange(m_min, LastPosition());
    m_bar->setPageStep(std::max(static_cast<int>(m_page), 1));
    m_bar->setValue(m_pos);
    m_bar->setSliderPosition(m_pos);
}

int ScrollBarDriver::SetPosition(int position) {
    const int previous = m_pos;
    m_pos = std::clamp(position, m_min, LastPosition());
    Show();
    return previous;
}

int ScrollBarDriver::SetInfo(const SCROLLINFO& info) {
    if (info.fMask & SIF_RANGE) {
        m_min = info.nMin;
        m_max = std::max(info.nMax, info.nMin);
    }
    if (info.fMask & SIF_PAGE)
        m_page = std::min(info.nPage, static_cast<UINT>(static_cast<long long>(m_max) - m_min + 1));
    SetPosition(info.fMask & SIF_POS ? info.nPos : m_pos);
    return m_pos;
}

void ScrollBarDriver::GetInfo(SCROLLINFO& info) const {
    if (info.fMask & SIF_RANGE) {
        info.nMin = m_min;
        info.nMax = m_max;
    }
    if (info.fMask & SIF_PAGE)
        info.nPage = m_page;
    if (info.fMask & SIF_POS)
        info.nPos = m_pos;
    if (info.fMask & SIF_TRACKPOS)
        info.nTrackPos = m_bar->isSliderDown() ? m_track : m_pos;
}

void ScrollBarDriver::SetArrows(UINT disabled) {
    m_bar->setEnabled((disabled & ESB_DISABLE_BOTH) != ESB_DISABLE_BOTH);
}

} // namespace afxwin
