// Reads out a relay data logger: a device on the line that stores M-Bus telegrams with their time
// and hands its whole memory over as one Y-Modem file. The read-out logs in with a numeric
// password, orders the transfer, decodes every stored telegram into the repository, and can set
// the logger's clock and erase its memory. The same decoder reads such a file from disk.
#pragma once

#include "mbus/CMBusMaster.h"

class CMBusTransceiver_REL : public CMBusMaster {
public:
    CMBusTransceiver_REL() = default;
    ~CMBusTransceiver_REL() override = default;

    // address: any text naming the logger; fourth: the password as decimal text, a negative
    // number meaning no log-in; flag: set the logger's clock after the transfer.
    CMBusRepository* SelectAndReadMemory(zuk::ExtendedDString& address, zuk::ExtendedDString& second, CString& third,
                                         CString& fourth, bool& flag, double& time) override;

    CString m_strLoggerAddress;

protected:
    // 1B 1B 1B, the command byte, the argument text, CR.
    bool CreateCommand(zuk::DString& out, char command, CString argument);

private:
    bool AnalyseData(zuk::DString& data);
    // Sends one logger command and gives its answer; false when no CR came within the wait.
    bool SendCommand(char command, const CString& argument, zuk::DString& answer);
    bool LogIn(long password);
    void KeepRelayFile(const zuk::DString& data) const;
    CString ClockText() const;
    // The record at p, when it lies wholly inside the data and its date is valid; p moves on.
    void AnalyseRecord(const unsigned char* data, long length, long& p);
};
