// What a time server answered, with the delay and offset computed from it.
#pragma once

#include "app/core/CVARDONtpTime.h"

struct CVARDONtpServerResponse {
    int m_nLeapIndicator = 0; // 0 to 3
    int m_nStratum = 0;
    CVARDONtpTime m_OriginateTime;
    CVARDONtpTime m_ReceiveTime;
    CVARDONtpTime m_TransmitTime;
    CVARDONtpTime m_DestinationTime;
    double m_RoundTripDelay = 0;   // seconds
    double m_LocalClockOffset = 0; // seconds
};
