// A length of time in days, the fraction the part of a day, as CDateTime adds it.
#pragma once

namespace zuk {

class CDateTimeSpan {
public:
    CDateTimeSpan(double days = 0.0) : m_days(days) {}

    double GetTotalDays() const { return m_days; }

private:
    double m_days;
};

} // namespace zuk
