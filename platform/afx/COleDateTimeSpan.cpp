/*
 * Builds spans from parts, splits them into parts again and combines them, carrying the status
 * along. The value is a plain signed number of days, so addition and subtraction need no
 * conversion; the part getters share one rounding to whole seconds.
 */
#include "afx/COleDateTimeSpan.h"

#include <cmath>

namespace {

constexpr double kSpanSecondsPerDay = 86400.0;

// Two null operands give null; any other mix with an operand that is not valid gives invalid.
COleDateTimeSpan Combined(const COleDateTimeSpan& a, const COleDateTimeSpan& b, double span) {
    COleDateTimeSpan result(span);
    if (a.GetStatus() != COleDateTimeSpan::valid || b.GetStatus() != COleDateTimeSpan::valid)
        result.SetStatus(a.GetStatus() == COleDateTimeSpan::null && b.GetStatus() == COleDateTimeSpan::null
                             ? COleDateTimeSpan::null
                             : COleDateTimeSpan::invalid);
    return result;
}

} // namespace

COleDateTimeSpan::COleDateTimeSpan(LONG days, int hours, int minutes, int seconds) {
    SetDateTimeSpan(days, hours, minutes, seconds);
}

void COleDateTimeSpan::SetDateTimeSpan(LONG days, int hours, int minutes, int seconds) {
    // The parts are not limited to their usual ranges: 36 hours give 1.5 days. The double factors
    // keep large hour counts from overflowing an int.
    m_span = days + (hours * 3600.0 + minutes * 60.0 + seconds) / kSpanSecondsPerDay;
    m_status = valid;
}

long long COleDateTimeSpan::TotalSeconds() const {
    // Rounding once, before the split, keeps the parts consistent: -1.25 days are -108000 seconds,
    // so GetDays gives -1 and GetHours -30 % 24 = -6.
    return std::llround(m_span * kSpanSecondsPerDay);
}

LONG COleDateTimeSpan::GetDays() const {
    return static_cast<LONG>(TotalSeconds() / 86400);
}

LONG COleDateTimeSpan::GetHours() const {
    return static_cast<LONG>(TotalSeconds() / 3600 % 24);
}

LONG COleDateTimeSpan::GetMinutes() const {
    return static_cast<LONG>(TotalSeconds() / 60 % 60);
}

LONG COleDateTimeSpan::GetSeconds() const {
    return static_cast<LONG>(TotalSeconds() % 60);
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const {
    return Combined(*this, other, m_span + other.m_span);
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const {
    return Combined(*this, other, m_span - other.m_span);
}

COleDateTimeSpan COleDateTimeSpan::operator-() const {
    COleDateTimeSpan result(-m_span);
    // The constructor sets the status to valid, so it has to be copied; COleDateTime's subtraction
    // of a span relies on this.
    result.m_status = m_status;
    return result;
}
