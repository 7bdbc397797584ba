#include "app/ui/dialogs/device/CVARDOFlashContinuation.h"

#include "zukcommon/CMonitor.h"

#include <cmath>

namespace {

constexpr int kContinuationTries = 3;
constexpr int kContinuationLogLevel = zuk::CMonitor::Info;
constexpr long kFirstPosition = 82;
constexpr double kOldestStart = 36500.0; // 6 December 1999
constexpr double kUsableTime = 29300.0;  // 20 March 1980
constexpr double kSameTime = 1.1e-6;
constexpr double kHour = 1.0 / 24.0;

} // namespace

CVARDOFlashContinuation::CVARDOFlashContinuation(double start, double end, void (*log)(int, const CString&))
    : m_begin(start), m_end(end), m_log(log), m_startTime(start), m_tries(kContinuationTries) {
    if (m_startTime < kOldestStart) {
        m_position = kFirstPosition;
        m_startTime = 0;
    }
}

CVARDOFlashContinuation::Next CVARDOFlashContinuation::Unacknowledged(long position) {
    m_position = position;
    --m_tries;
    return AfterPass();
}

CVARDOFlashContinuation::Next CVARDOFlashContinuation::Acknowledged(long position, long code, double last,
                                                                    const std::function<bool()>& bigFile) {
    m_position = position;
    if (code == kMovedOnByTime) {
        m_startTime = last;
        m_position = 0;
        m_previousPosition = 0;
    } else if (m_position != 0) {
        m_startTime = 0;
        if (m_previousPosition > 0) {
            if (m_previousPosition == m_position) {
                m_log(kContinuationLogLevel, "no continuation");
                m_position += kContinuationTries + 1 - m_tries;
                --m_tries;
            } else if (std::fabs(last - m_previousLast) < kSameTime) {
                m_log(kContinuationLogLevel, "no time continuation");
                if (!bigFile()) {
                    m_position += 1;
                    --m_tries;
                }
            } else {
                m_tries = kContinuationTries;
            }
        }
        m_previousPosition = m_position;
    } else if (m_end <= 1.0 || last + 0.5 >= m_end) {
        return Next::Complete;
    } else {
        m_log(kContinuationLogLevel, "missing data. Trying to get next...");
        if (m_previousPosition != 0) {
            m_position = ++m_previousPosition;
        } else if (last > kUsableTime) {
            m_startTime = last + kHour;
        } else {
            m_log(kContinuationLogLevel, "missing entry. Trying to get next hour...");
            m_startTime = m_begin + (kContinuationTries + 1 - m_tries) * 2 * kHour;
        }
        --m_tries;
    }
    if (last != m_previousLast)
        m_tries = kContinuationTries;
    m_previousLast = last;
    return AfterPass();
}

CVARDOFlashContinuation::Next CVARDOFlashContinuation::AfterPass() {
    return m_tries < 1 ? Next::GiveUp : Next::Request;
}
