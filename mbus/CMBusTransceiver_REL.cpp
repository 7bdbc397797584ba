#include "mbus/CMBusTransceiver_REL.h"

#include "afx/CException.h"
#include "afx/CFile.h"
#include "mbus/CUDFilter.h"
#include "zukcommon/Log.h"
#include "win/WinBase.h"
#include "zukcommon/CDateTime.h"
#include "mbus/ReadoutHelpers.h"

#include <cstdlib>
#include <string>

using zuk::CMonitor;
using zuk::LogFormat;
using zuk::LogLine;

using mbus::detail::ReadoutEnd;
using mbus::detail::ReadWholeFile;

namespace {

constexpr char kLogInCommand = 0x02;
constexpr char kSendMemoryCommand = 0x13;
constexpr char kSetClockCommand = 0x33;
constexpr char kEraseCommand = 0x41;
constexpr char kEndCommand = 0x03;
constexpr char kLogInAccepted = 0x02;
constexpr char kWrongPassword = static_cast<char>(0xF2);

// How long the logger takes to answer each command.
struct CommandWait {
    char command;
    int milliseconds;
};
constexpr CommandWait kCommandWaits[] = {{kLogInCommand, 3000},
                                         {kSendMemoryCommand, 2000},
                                         {kSetClockCommand, 2000},
                                         {kEraseCommand, 30000},
                                         {kEndCommand, 1000}};

int WaitFor(char command) {
    for (const CommandWait& wait : kCommandWaits) {
        if (wait.command == command)
            return wait.milliseconds;
    }
    return 1000;
}

// Relay data records.
constexpr long kRecordHead = 12; // length and the date digits
constexpr long kMinRecord = 10;
constexpr long kMaxRecord = 265;
constexpr long kEmptySlot = 0x7FFF;
constexpr long kEmptySlotShort = 0x3FFF;

bool ReadTwoDigits(const unsigned char* p, int& value) {
    if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9')
        return false;
    value = (p[0] - '0') * 10 + (p[1] - '0');
    return true;
}

// DDMMYYhhmm; false for digits that form no date and time.
bool ReadRecordDate(const unsigned char* p, double& date) {
    int fields[5] = {};
    for (int i = 0; i < 5; ++i) {
        if (!ReadTwoDigits(p + 2 * i, fields[i]))
            return false;
    }
    zuk::CDateTime time;
    if (time.SetDateTime(2000 + fields[2], fields[1], fields[0], fields[3], fields[4], 0) != zuk::CDateTime::valid)
        return false;
    date = time.GetDATE();
    return true;
}

} // namespace

CMBusRepository* CMBusTransceiver_REL::SelectAndReadMemory(zuk::ExtendedDString& address, zuk::ExtendedDString&,
                                                           CString&, CString& fourth, bool& flag, double&) {
    switch (BeginReadout(CString(address.getstr()), m_strLoggerAddress,
                         "CMBusTransceiver_REL::SelectAndReadMemory - memory alloc failed",
                         "CMBusTransceiver_REL::SelectAndReadMemory - using already received data due to same logger "
                         "address")) {
    case ReadoutStart::Refused:
        return nullptr;
    case ReadoutStart::Reuse:
        return m_pRepository.get();
    case ReadoutStart::Run:
        break;
    }
    ReadoutEnd end(m_nReadoutState);
    LogLine(CMonitor::Info, "CMBusTransceiver_REL::SelectAndReadMemory");
    zuk::DString data;
    if (!m_strOfflineFile.IsEmpty()) {
        ReadWholeFile(m_strOfflineFile, data);
        AnalyseData(data);
        return m_pRepository.get();
    }
    if (!m_bConnected) {
        LogLine(
            CMonitor::Notice,
            "CMBusTransceiver_REL::SelectAndReadMemory - still not connnected. Wait or call 'OpenConnection' again");
        return nullptr;
    }
    m_nReceiveMode = kReceiveText;
    const long password = std::strtol(fourth, nullptr, 10);
    if (password >= 0 && !LogIn(password))
        return nullptr;
    zuk::DString answer;
    SendCommand(kSendMemoryCommand, CString(), answer);
    Sleep(300);
    const int result = RecieveYModem(data);
    if (result == -1) {
        m_bCancelled = true;
        Sleep(500);
    } else {
        if (result == 1) {
            LogLine(CMonitor::Info,
                    "CMBusTransceiver_REL::SelectAndReadMemory - data successfully received - starting analyser");
            if (m_bTrace)
                KeepRelayFile(data);
        } else {
            LogLine(CMonitor::Error, "CMBusTransceiver_REL::SelectAndReadMemory - receiving data failed");
        }
        m_nReceiveMode = kReceiveText;
        if (flag) {
            const CString clock = ClockText();
            LogLine(CMonitor::Info, CString("CMBusTransceiver_REL::SelectAndReadMemory - sync time: ") + clock);
            SendCommand(kSetClockCommand, clock, answer);
        }
        AnalyseData(data);
        if (result == 1 && m_bEraseAfterReadout) {
            LogLine(CMonitor::Info, "CMBusTransceiver_REL::SelectAndReadMemory - erasing logger flash ...");
            SendCommand(kEraseCommand, CString(), answer);
        }
    }
    SendCommand(kEndCommand, CString(), answer);
    return m_pRepository.get();
}

bool CMBusTransceiver_REL::CreateCommand(zuk::DString& out, char command, CString argument) {
    out.leere();
    out << '\x1B' << '\x1B' << '\x1B' << command;
    out.addstr(argument.GetString(), argument.GetLength());
    out << '\r';
    return true;
}

bool CMBusTransceiver_REL::SendCommand(char command, const CString& argument, zuk::DString& answer) {
    CreateCommand(answer, command, argument);
    return SendRcv(answer, "\r", 1, WaitFor(command));
}

bool CMBusTransceiver_REL::LogIn(long password) {
    CString argument;
    argument.Format("%08ld", password);
    for (int n = 0; n < 4; ++n) {
        LogLine(CMonitor::Info, "CMBusTransceiver_REL::SelectAndReadMemory - trying to login...");
        zuk::DString answer;
        SendCommand(kLogInCommand, argument, answer);
        const char accepted[] = {kLogInAccepted, '\0'};
        const char refused[] = {kWrongPassword, '\0'};
        if (answer.suche(accepted) >= 0) {
            LogLine(CMonitor::Info, "CMBusTransceiver_REL::SelectAndReadMemory - succeeded.");
            Sleep(500);
            return true;
        }
        if (answer.suche(refused) >= 0) {
            LogLine(CMonitor::Notice, "CMBusTransceiver_REL::SelectAndReadMemory - login failed due to wrong password");
            return false;
        }
        Sleep(static_cast<DWORD>((n + 1) * 1500));
    }
    LogLine(CMonitor::Notice, "CMBusTransceiver_REL::SelectAndReadMemory - login failed");
    return false;
}

void CMBusTransceiver_REL::KeepRelayFile(const zuk::DString& data) const {
    const CString name = CMBusFrameLog::BuildName(m_strLogFile, m_strLogDir, "Log", "relay");
    CFile file;
    if (!file.Open(name, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return;
    try {
        file.Write(data.getstr(), static_cast<UINT>(data.laenge()));
    } catch (CException* e) {
        e->Delete();
    }
    file.Abort();
    LogFormat(CMonitor::Info, "CMBusTransceiver_REL::SelectAndReadMemory - log data in file: '%s'", name.GetString());
}

CString CMBusTransceiver_REL::ClockText() const {
    zuk::CDateTime now;
    now.SetCurrentTime(true, false);
    CString text;
    text.Format("%02d:%02d:%02d%%%02d.%02d.%02d%%0", now.GetHour(), now.GetMinute(), now.GetSecond(), now.GetDay(),
                now.GetMonth(), now.GetYear() - 2000);
    return text;
}

bool CMBusTransceiver_REL::AnalyseData(zuk::DString& data) {
    LogLine(CMonitor::Info, "CMBusTransceiver_REL::AnalyseData - starting analyser ...");
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.getstr());
    const long length = data.laenge();
    long p = 0;
    while (p + 2 <= length)
        AnalyseRecord(bytes, length, p);
    m_pRepository->FreeExtra();
    SortMBusLoggerData();
    return true;
}

void CMBusTransceiver_REL::AnalyseRecord(const unsigned char* data, long length, long& p) {
    const long size = (data[p] | (data[p + 1] << 8)) & 0x7FFF;
    if (size == kEmptySlot || size == kEmptySlotShort) {
        p += 2;
        return;
    }
    // A record is read only when it lies wholly inside the data, its date digits included.
    if (size < kMinRecord || size > kMaxRecord || p + (size > kRecordHead ? size : kRecordHead) > length) {
        p += 1;
        return;
    }
    double date = 0;
    if (!ReadRecordDate(data + p + 2, date)) {
        LogLine(CMonitor::Warning, "CMBusTransceiver_REL::AnalyseData - invalid frame date");
        p += 1;
        return;
    }
    CMBusFrame frame;
    const int telegramLength = static_cast<int>(size - kRecordHead);
    if (telegramLength > 0)
        frame.SetFrame(data + p + kRecordHead, telegramLength);
    CUDFilter decoded(frame);
    if (decoded.m_bValid) {
        CMBusFrameData telegram(decoded);
        telegram.m_dTime = date;
        m_pRepository->Add(telegram);
    } else {
        LogLine(CMonitor::Warning, "CMBusTransceiver_REL::AnalyseData - invalid frame");
    }
    p += size;
}
