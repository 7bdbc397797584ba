// Raises a counter for as long as the object lives (a guard against re-entrant notifications).
#pragma once

class CVARDOIncrementScope {
public:
    explicit CVARDOIncrementScope(int& counter) : m_counter(counter) { ++m_counter; }
    ~CVARDOIncrementScope() { --m_counter; }
    CVARDOIncrementScope(const CVARDOIncrementScope&) = delete;
    CVARDOIncrementScope& operator=(const CVARDOIncrementScope&) = delete;

private:
    int& m_counter;
};
