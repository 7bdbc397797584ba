// Reads the memory of a hydrometer data logger over M-Bus. After a log-in with user code and
// password the logger answers every data request with one stored telegram of its memory, newest
// first, wrapped as manufacturer-specific data; the read-out walks back in time to the archive
// time, and can then set the logger's clock and erase its memory.
#pragma once

#include "mbus/CMBusMaster.h"

class CMBusTransceiver_HYD : public CMBusMaster {
public:
    CMBusTransceiver_HYD() = default;
    ~CMBusTransceiver_HYD() override = default;

    // address: M-Bus address string (identification and manufacturer used); second: not used;
    // third: user code and fourth: password, as decimal texts; flag: set the logger's clock
    // after reading; time: the archive time (OLE DATE) back to which the memory is read.
    CMBusRepository* SelectAndReadMemory(zuk::ExtendedDString& address, zuk::ExtendedDString& second, CString& third,
                                         CString& fourth, bool& flag, double& time) override;

    CString m_strLoggerAddress;

private:
    CMBusRepository* RunReadout(zuk::ExtendedDString& address, const CString& third, const CString& fourth, bool flag,
                                double time);
    bool BuildLoggerSelection(const zuk::ExtendedDString& address, CMBusFrame& selection);
    bool LogIn(const CString& address, const CString& user, const CString& password);
    void PrepareReadout(const CString& address);
    void ReadMemory(const CString& address, double archiveTime);
    void ReportTelegram(const CMBusFrameData& telegram, const CString& stopText, int& reportedDay) const;
    void SetLoggerClock();
    void EraseLogger();
};
