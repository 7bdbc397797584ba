// Finds the slaves on an M-Bus line: a scan of a range of primary addresses, and a search by
// secondary address that narrows wildcard selections digit by digit until each slave answers
// alone. Every slave found is reported as an M-Bus address string that SelectAndGetData and the
// logger read-outs accept.
#pragma once

#include "mbus/CMBusTransceiver.h"

class CMBusTransceiver_Info : public CMBusTransceiver {
public:
    CMBusTransceiver_Info() = default;
    ~CMBusTransceiver_Info() override = default;

    bool SearchByPrimaryAddress(int from, int to, CStringArray& result) override;
    bool SearchBySecondaryAddress(CStringArray& result) override;

private:
    static constexpr int kDigits = 8;
    static constexpr unsigned char kWildcard = 15;

    // 0 done, -2 cancelled.
    int SearchAlgorithm(char level);
    // -1 nobody answered, 0 one slave answered alone, 1 collision, -2 cancelled.
    int SelectTestAdress(const unsigned char* digits);
    int CheckAndAddMbusFrame(CMBusFrame& answer);
    CString DigitsText(const unsigned char* digits) const;

    CStringArray m_FoundAddresses;
    int m_nSearchPass = 0;
    int m_nSearchProgress = 0;
    unsigned char m_SearchDigits[kDigits] = {kWildcard, kWildcard, kWildcard, kWildcard,
                                             kWildcard, kWildcard, kWildcard, kWildcard};
};
