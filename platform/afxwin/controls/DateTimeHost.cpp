#include "afxwin/controls/DateTimeHost.h"

#include "afxwin/controls/CDateTimeCtrl.h"
#include "afxwin/controls/ControlNotify.h"
#include "afxwin/controls/QtSystemTime.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowClass.h"
#include "afxwin/window/WindowTable.h"

#include <memory>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <cstring>

namespace afxwin {
namespace {

// A control without an object of its own gets a temporary CDateTimeCtrl, so that a cast of the window
// GetDlgItem gives to its class finds the class it is.
std::unique_ptr<CWnd> NewCDateTimeCtrlTemporary() {
    return std::make_unique<CDateTimeCtrl>();
}

const bool kDateTimeHostRegistered =
    (WindowClass::RegisterBuiltIn("SysDateTimePick32", &DateTimeHost::Create, 0, &NewCDateTimeCtrlTemporary), true);

// The program runs with German settings: the formats of the styles are the German ones.
constexpr const char* kShortDate = "dd.MM.yyyy";
constexpr const char* kLongDate = "dddd, d. MMMM yyyy";
constexpr const char* kTime = "HH:mm:ss";
// The days a picker can show.
const QDate kFirstDay(1752, 9, 14);
const QDate kLastDay(9999, 12, 31);
// Room for the none-check at the left of the fields.
constexpr int kCheckWidth = 18;

const char* StyleFormat(DWORD style) {
    if ((style & DTS_SHORTDATECENTURYFORMAT) == DTS_SHORTDATECENTURYFORMAT)
        return kShortDate;
    if (style & DTS_LONGDATEFORMAT)
        return kLongDate;
    if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT)
        return kTime;
    return kShortDate;
}

// The Qt field for a run of one Win32 format letter; empty for letters Qt shows otherwise.
QString QtField(char letter, size_t count) {
    switch (letter) {
    case 'd':
    case 'M':
        return QString(static_cast<int>(std::min<size_t>(count, 4)), QChar(letter));
    case 'h':
    case 'H':
    case 'm':
    case 's':
        return QString(static_cast<int>(std::min<size_t>(count, 2)), QChar(letter));
    case 'y':
        return count <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    case 't':
        return QStringLiteral("AP");
    default:
        return {}; // the era ('g') and unknown letters show nothing
    }
}

} // namespace

QString DateTimeHost::QtFormat(const char* win32) {
    QString result;
    const size_t length = std::strlen(win32);
    for (size_t i = 0; i < length;) {
        const char c = win32[i];
        if (c == '\'') { // a quoted literal, the same in both ('' is a quote)
            size_t end = i + 1;
            while (end < length && win32[end] != '\'')
                ++end;
            result += ToQString(std::string_view(win32 + i, std::min(end + 1, length) - i));
            i = end + 1;
            continue;
        }
        size_t run = i;
        while (run < length && win32[run] == c)
            ++run;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            result += QtField(c, run - i);
        else
            result += ToQString(std::string_view(win32 + i, run - i));
        i = run;
    }
    return result;
}

WindowHost* DateTimeHost::Create(WindowRecord& record, QWidget* parent) {
    auto* edit = new QDateTimeEdit(QDateTime::currentDateTime(), parent);
    edit->setLocale(QLocale(QLocale::German, QLocale::Germany));
    return new DateTimeHost(record, edit);
}

DateTimeHost::DateTimeHost(WindowRecord& record, QDateTimeEdit* edit) : WindowHost(record, edit), m_edit(edit) {
    ApplyStyle();
    QObject::connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_setting)
            NotifyChange();
    });
}

DWORD DateTimeHost::Style() const {
    WindowRecord* record = FindWindowRecord(Handle());
    return record != nullptr ? record->style : 0;
}

void DateTimeHost::ApplyStyle() {
    const DWORD style = Style();
    m_edit->setCalendarPopup(!(style & DTS_UPDOWN));
    m_edit->setAlignment(style & DTS_RIGHTALIGN ? Qt::AlignRight : Qt::AlignLeft);
    ApplyFormat();
    if ((style & DTS_SHOWNONE) && m_none == nullptr) {
        m_none = new QCheckBox(m_edit);
        m_none->setChecked(true);
        m_none->setFocusPolicy(Qt::NoFocus);
        m_none->setGeometry(3, 0, kCheckWidth, m_edit->height());
        m_edit->findChild<QLineEdit*>()->setTextMargins(kCheckWidth, 0, 0, 0);
        m_edit->installEventFilter(this);
        QObject::connect(m_none, &QCheckBox::clicked, this, [this](bool checked) {
            ShowNone(!checked);
            NotifyChange();
        });
    }
}

// Qt makes the calendar when a press on the picker first opens it; it is watched from the press
// on, as making one with every picker would cost more than the picker itself.
void DateTimeHost::WatchPopup() {
    if (!m_edit->calendarPopup())
        return;
    QCalendarWidget* calendar = m_edit->calendarWidget(); // none for a format without a date
    QWidget* popup = calendar != nullptr ? calendar->window() : nullptr;
    if (popup == nullptr || popup == m_popup)
        return;
    m_popup = popup;
    popup->installEventFilter(this);
}

bool DateTimeHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_popup && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        NMHDR header{};
        const bool dropping = event->type() == QEvent::Show;
        m_droppingDown = dropping;
        SendNotify(Handle(), dropping ? DTN_DROPDOWN : DTN_CLOSEUP, &header);
        m_droppingDown = false;
        return false;
    }
    if (watched == m_edit && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
        WatchPopup();
    if (watched == m_edit && m_none != nullptr && event->type() == QEvent::Resize)
        m_none->setGeometry(3, 0, kCheckWidth, m_edit->height());
    return WindowHost::eventFilter(watched, event);
}

// Qt is still showing the pop-up while DTN_DROPDOWN goes out: a close asked for then follows once
// the showing is done, before anything posted after the request.
void DateTimeHost::CloseCalendar() {
    auto* popup = qobject_cast<QWidget*>(m_popup);
    if (popup == nullptr)
        return;
    if (!m_droppingDown) {
        popup->hide();
        return;
    }
    QMetaObject::invokeMethod(
        popup, [popup] { popup->hide(); }, Qt::QueuedConnection);
}

bool DateTimeHost::ShowsDate() const {
    return (m_edit->displayedSections() & QDateTimeEdit::DateSections_Mask) != 0;
}

void DateTimeHost::ApplyFormat() {
    m_setting = true;
    const QDateTime value = m_edit->dateTime();
    m_edit->setDisplayFormat(QtFormat(m_format.IsEmpty() ? StyleFormat(Style()) : static_cast<LPCSTR>(m_format)));
    // Qt pins the date of a format without one; the picker keeps any date with it.
    if (ShowsDate())
        ApplyRange();
    else
        m_edit->setDateRange(value.date(), value.date());
    m_edit->setDateTime(value);
    m_setting = false;
}

void DateTimeHost::ApplyRange() {
    const QDateTime first = m_earliest.isValid() ? m_earliest : QDateTime(kFirstDay, QTime(0, 0));
    const QDateTime last = m_latest.isValid() ? m_latest : QDateTime(kLastDay, QTime(23, 59, 59, 999));
    m_edit->setDateTimeRange(first, last);
}

bool DateTimeHost::InRange(const QDateTime& value) const {
    return (!m_earliest.isValid() || value >= m_earliest) && (!m_latest.isValid() || value <= m_latest);
}

LRESULT DateTimeHost::GetRange(SYSTEMTIME* times) const {
    if (times == nullptr)
        return 0;
    LRESULT ends = 0;
    times[0] = times[1] = SYSTEMTIME{};
    if (m_earliest.isValid()) {
        times[0] = FromQDateTime(m_earliest);
        ends |= GDTR_MIN;
    }
    if (m_latest.isValid()) {
        times[1] = FromQDateTime(m_latest);
        ends |= GDTR_MAX;
    }
    return ends;
}

bool DateTimeHost::SetRange(WPARAM ends, const SYSTEMTIME* times) {
    if (times == nullptr && (ends & (GDTR_MIN | GDTR_MAX)))
        return false;
    const QDateTime earliest = ends & GDTR_MIN ? ToQDateTime(times[0]) : QDateTime();
    const QDateTime latest = ends & GDTR_MAX ? ToQDateTime(times[1]) : QDateTime();
    if (((ends & GDTR_MIN) && !earliest.isValid()) || ((ends & GDTR_MAX) && !latest.isValid()))
        return false;
    m_earliest = earliest;
    m_latest = latest;
    // A value outside the new range moves to its nearest end, without a notification.
    m_setting = true;
    const QDateTime value = m_edit->dateTime();
    if (ShowsDate())
        ApplyRange();
    if (m_earliest.isValid() && value < m_earliest)
        m_edit->setDateTime(m_earliest);
    else if (m_latest.isValid() && value > m_latest)
        m_edit->setDateTime(m_latest);
    m_setting = false;
    return true;
}

void DateTimeHost::ShowNone(bool none) {
    if (m_none == nullptr)
        return;
    m_none->setChecked(!none);
    m_edit->findChild<QLineEdit*>()->setEnabled(!none); // the fields show greyed, as Win32's
}

LRESULT DateTimeHost::GetTime(SYSTEMTIME* time) const {
    if (time == nullptr)
        return GDT_ERROR;
    if (m_none != nullptr && !m_none->isChecked())
        return GDT_NONE;
    *time = FromQDateTime(m_edit->dateTime());
    return GDT_VALID;
}

bool DateTimeHost::SetTime(WPARAM flag, const SYSTEMTIME* time) {
    if (static_cast<int>(flag) == GDT_NONE) {
        if (m_none == nullptr)
            return false; // only a picker with the none-check can show no time
        ShowNone(true);
        return true;
    }
    if (static_cast<int>(flag) != GDT_VALID || time == nullptr)
        return false;
    const QDateTime value = ToQDateTime(*time);
    if (!value.isValid() || value.date() < kFirstDay || value.date() > kLastDay || !InRange(value))
        return false;
    m_setting = true;
    if (!ShowsDate())
        m_edit->setDateRange(value.date(), value.date());
    m_edit->setDateTime(value);
    m_setting = false;
    ShowNone(false);
    return true;
}

void DateTimeHost::NotifyChange() {
    NMDATETIMECHANGE change{};
    change.dwFlags = static_cast<DWORD>(GetTime(&change.st));
    SendNotify(Handle(), DTN_DATETIMECHANGE, &change.nmhdr);
}

bool DateTimeHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case DTM_GETSYSTEMTIME:
        *result = GetTime(reinterpret_cast<SYSTEMTIME*>(lParam));
        return true;
    case DTM_SETSYSTEMTIME:
        *result = SetTime(wParam, reinterpret_cast<const SYSTEMTIME*>(lParam)) ? TRUE : FALSE;
        return true;
    case DTM_GETRANGE:
        *result = GetRange(reinterpret_cast<SYSTEMTIME*>(lParam));
        return true;
    case DTM_SETRANGE:
        *result = SetRange(wParam, reinterpret_cast<const SYSTEMTIME*>(lParam)) ? TRUE : FALSE;
        return true;
    case DTM_CLOSEMONTHCAL:
        CloseCalendar();
        *result = 0;
        return true;
    case DTM_SETFORMATA:
        m_format = lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "";
        ApplyFormat();
        *result = TRUE;
        return true;
    default:
        return false;
    }
}

} // namespace afxwin
