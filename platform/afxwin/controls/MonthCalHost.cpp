/*
 * Puts a Qt calendar behind the month calendar's window class, translating between SYSTEMTIME
 * records and the widget's selected date. Messages read or set that date, while the widget's
 * signals go out as notifications through one shared sender. A flag held during a set by message
 * keeps the two directions apart.
 */
#include "afxwin/controls/MonthCalHost.h"

#include "afxwin/controls/ControlNotify.h"
#include "afxwin/controls/QtSystemTime.h"
#include "afxwin/window/WindowClass.h"

#include <QCalendarWidget>

namespace afxwin {
namespace {

// Registers the class during static initialisation; the comma expression makes the constant true
// whatever the call gives.
const bool kMonthCalHostRegistered = (WindowClass::RegisterBuiltIn("SysMonthCal32", &MonthCalHost::Create), true);

} // namespace

WindowHost* MonthCalHost::Create(WindowRecord& record, QWidget* parent) {
    auto* calendar = new QCalendarWidget(parent);
    calendar->setLocale(QLocale(QLocale::German, QLocale::Germany)); // the program's German settings
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    return new MonthCalHost(record, calendar);
}

MonthCalHost::MonthCalHost(WindowRecord& record, QCalendarWidget* calendar)
    : WindowHost(record, calendar), m_calendar(calendar) {
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_setting)
            Notify(MCN_SELCHANGE);
    });
    QObject::connect(calendar, &QCalendarWidget::clicked, this, [this] { Notify(MCN_SELECT); });
}

void MonthCalHost::Notify(UINT code) {
    NMSELCHANGE change{};
    change.stSelStart = FromQDateTime(QDateTime(m_calendar->selectedDate(), QTime(0, 0)));
    // Just one day can be selected, so the range starts and ends on it.
    change.stSelEnd = change.stSelStart;
    SendNotify(Handle(), code, &change.nmhdr);
}

bool MonthCalHost::ControlMessage(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    auto* time = reinterpret_cast<SYSTEMTIME*>(lParam);
    switch (message) {
    case MCM_GETCURSEL:
        if (time != nullptr)
            *time = FromQDateTime(QDateTime(m_calendar->selectedDate(), QTime(0, 0)));
        *result = time != nullptr ? TRUE : FALSE;
        return true;
    case MCM_SETCURSEL: {
        const QDate day = time != nullptr ? QDate(time->wYear, time->wMonth, time->wDay) : QDate();
        *result = FALSE;
        // A null record or an impossible date such as 31 February gives an invalid QDate and ends
        // here: handled, but answered FALSE.
        if (!day.isValid() || day < m_calendar->minimumDate() || day > m_calendar->maximumDate())
            return true;
        // setSelectedDate emits selectionChanged before it returns, so the flag must be up around
        // the call.
        m_setting = true;
        m_calendar->setSelectedDate(day);
        m_setting = false;
        *result = TRUE;
        return true;
    }
    default:
        return false;
    }
}

} // namespace afxwin
