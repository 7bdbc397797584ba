// Where both flash read-outs ask the device next: a read goes on from a time or from a position
// the device names, and after passes that bring nothing new it moves on by itself, giving up
// after three of them in a row. The read-out makes the requests and reads the answers; this
// plans from them and logs its moves through `log` at the Info level.
#pragma once

#include "afx/CString.h"

#include <functional>

class CVARDOFlashContinuation {
public:
    enum class Next { Request, Complete, GiveUp };

    // A read of the records from `start` (a date) that is complete once a record reaches
    // `end` less half a day; an `end` of 1 or less takes the first answer as complete. A start
    // before December 1999 reads from the device's first position.
    CVARDOFlashContinuation(double start, double end, void (*log)(int level, const CString& text));

    // The next request's start time and the position it goes on from.
    double StartTime() const { return m_startTime; }
    long Position() const { return m_position; }

    // The device went on to `position` without acknowledging the request.
    Next Unacknowledged(long position);
    // The device acknowledged with `code` and went on to `position`; the data set's latest
    // record is at `last`. `bigFile` is asked only when a pass brought no newer record.
    Next Acknowledged(long position, long code, double last, const std::function<bool()>& bigFile);
    // Whether an acknowledged answer has the read go on at the position the device named, rather
    // than from a time or at the end of its data.
    static bool GoesOnAtPosition(long position, long code) { return code != kMovedOnByTime && position != 0; }

private:
    static constexpr long kMovedOnByTime = -2; // the data came only up to the latest record
    Next AfterPass();

    double m_begin;
    double m_end;
    void (*m_log)(int, const CString&);
    double m_startTime;
    long m_position = 0;
    long m_previousPosition = 0;
    double m_previousLast = 0;
    int m_tries;
};
