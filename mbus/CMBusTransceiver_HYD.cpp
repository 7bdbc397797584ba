#include "mbus/CMBusTransceiver_HYD.h"

#include "mbus/CMbusUtils.h"
#include "mbus/CUDFilter.h"
#include "zukcommon/Log.h"
#include "win/WinBase.h"
#include "zukcommon/CDateTime.h"
#include "mbus/MBusFrameCodes.h"
#include "mbus/MBusLocalTime.h"
#include "mbus/ReadoutHelpers.h"

#include <cstdlib>
#include <cstring>
#include <new>

using zuk::CMonitor;
using zuk::LogFormat;
using zuk::LogLine;

using mbus::code::kAddressSelected;
using mbus::code::kCiSelect;
using mbus::code::kCiSetData;
using mbus::code::kReqUd2;
using mbus::code::kSndUd;
using mbus::detail::GermanTime;
using mbus::detail::LocalNow;
using mbus::detail::ReadoutEnd;

namespace {

constexpr unsigned char kFcb = 0x20;
constexpr unsigned char kCiApplicationReset = 0x50;
constexpr double kHoursPerDay = 24.0;
constexpr double kStopMargin = 2.0 / kHoursPerDay; // the archive time less two hours
constexpr int kMaxHours = 8760;

constexpr unsigned char kDaysTelegram[] = {0x04, 0xFD, 0x2F, 0x00, 0x00, 0x00, 0x00};
constexpr unsigned char kAnswerFormTelegram[] = {0x04, 0xFD, 0x20, 0x03, 0x00, 0x00, 0x00};
constexpr unsigned char kRestartTelegram[] = {0x20};
constexpr unsigned char kEraseTelegram[] = {0xA1};

// Every log line of the read-out starts with this.
#define HYD_METHOD "CMBusTransceiver_HYD::SelectAndReadMemory"

void PutLittleEndian32(unsigned char* out, unsigned long value) {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

} // namespace

CMBusRepository* CMBusTransceiver_HYD::SelectAndReadMemory(zuk::ExtendedDString& address, zuk::ExtendedDString&,
                                                           CString& third, CString& fourth, bool& flag, double& time) {
    try {
        return RunReadout(address, third, fourth, flag, time);
    } catch (const std::bad_alloc&) {
        LogLine(CMonitor::Error, HYD_METHOD " - memmory allocation failed");
        return nullptr;
    }
}

CMBusRepository* CMBusTransceiver_HYD::RunReadout(zuk::ExtendedDString& address, const CString& third,
                                                  const CString& fourth, bool flag, double time) {
    LogLine(CMonitor::Info, HYD_METHOD);
    const CString addressText(address.getstr());
    switch (BeginReadout(addressText, m_strLoggerAddress, HYD_METHOD " - creating logger data buffer",
                         HYD_METHOD " - using already received data due to same logger address",
                         HYD_METHOD " - buffer created")) {
    case ReadoutStart::Refused:
        return nullptr;
    case ReadoutStart::Reuse:
        return m_pRepository.get();
    case ReadoutStart::Run:
        break;
    }
    ReadoutEnd end(m_nReadoutState);
    LogLine(CMonitor::Info, HYD_METHOD);
    Sleep(110);
    if (!m_bConnected) {
        LogLine(CMonitor::Notice, HYD_METHOD " - still not connnected. Wait or call 'OpenConnection' again");
        return nullptr;
    }
    if (address.laenge() == 0) {
        LogLine(CMonitor::Notice, HYD_METHOD " - empty address - please type in a valid address string");
        return nullptr;
    }
    deselect();
    CMBusFrame selection;
    if (!BuildLoggerSelection(address, selection))
        return nullptr;
    static constexpr SelectTexts kTexts = {HYD_METHOD " - invalid response at address %s received ( %i of 3 try's)",
                                           HYD_METHOD " - device does not respond - stopping"};
    if (!SelectSlave(selection, addressText, kTexts) || !LogIn(addressText, third, fourth))
        return nullptr;
    PrepareReadout(addressText);
    ReadMemory(addressText, time);
    if (flag && !m_bCancelled)
        SetLoggerClock();
    if (m_bEraseAfterReadout && !m_pRepository->IsEmpty() && !m_bCancelled)
        EraseLogger();
    StatusClose();
    deselect();
    m_pRepository->FreeExtra();
    SortMBusLoggerData();
    return m_pRepository.get();
}

bool CMBusTransceiver_HYD::BuildLoggerSelection(const zuk::ExtendedDString& address, CMBusFrame& selection) {
    CStringArray fields;
    address.Split(fields, ',');
    if (fields.GetSize() == 0) {
        LogLine(CMonitor::Notice, HYD_METHOD " - failed to analyse address string");
        return false;
    }
    unsigned char data[8];
    std::memset(data, 0xFF, sizeof data);
    CMbusUtils utils;
    long id = 0;
    if (!ParseIdentification(fields[0], id)) {
        LogLine(CMonitor::Notice, HYD_METHOD " - wrong secondary address");
        return false;
    }
    utils.LONGtoBCD(id, data, 4, true);
    if (fields.GetSize() > 1 && fields[1].GetLength() == 3 && !utils.ASCIItoIEC870(data + 4, fields[1], 3))
        LogLine(CMonitor::Notice, HYD_METHOD " - wrong vendor string - try to use emty mask");
    MakeLongFrame(selection, kSndUd, kAddressSelected, kCiSelect, data, sizeof data);
    return true;
}

bool CMBusTransceiver_HYD::LogIn(const CString& address, const CString& user, const CString& password) {
    unsigned char data[14] = {0x04, 0xFD, 0x12, 0, 0, 0, 0, 0x04, 0xFD, 0x16, 0, 0, 0, 0};
    PutLittleEndian32(data + 3, static_cast<unsigned long>(std::strtol(user, nullptr, 10)));
    PutLittleEndian32(data + 10, static_cast<unsigned long>(std::strtol(password, nullptr, 10)));
    CMBusFrame request;
    MakeLongFrame(request, kSndUd, kAddressSelected, kCiSetData, data, sizeof data);
    Sleep(250);
    for (int n = 0; n < 3; ++n) {
        bool answered = false;
        if (SendExpectAck(request, answered))
            return true;
        if (!answered)
            LogFormat(CMonitor::Notice, HYD_METHOD " invalid response from address %s while setting user and pass",
                      address.GetString());
        LogFormat(CMonitor::Notice, HYD_METHOD " - no acknowledge while setting user and pass for %s",
                  address.GetString());
        Sleep(static_cast<DWORD>(500 * n + 150));
    }
    LogFormat(CMonitor::Error, HYD_METHOD " - no acknowledge while setting user and pass for %s", address.GetString());
    return false;
}

void CMBusTransceiver_HYD::PrepareReadout(const CString& address) {
    CMBusFrame request;
    bool answered = false;
    Sleep(50);
    MakeLongFrame(request, kSndUd, kAddressSelected, kCiSetData, kDaysTelegram, sizeof kDaysTelegram);
    if (!SendExpectAck(request, answered)) {
        if (!answered)
            LogFormat(CMonitor::Notice,
                      HYD_METHOD " invalid response from address %s while setting day(s) for read out (may be wrong "
                                 "user and pass)",
                      address.GetString());
        LogFormat(CMonitor::Notice,
                  HYD_METHOD " - no acknowledge from address %s while setting day(s) for read out (may be wrong user "
                             "and pass)",
                  address.GetString());
    }
    Sleep(50);
    MakeLongFrame(request, kSndUd, kAddressSelected, kCiSetData, kAnswerFormTelegram, sizeof kAnswerFormTelegram);
    SendExpectAck(request, answered);
    if (!answered)
        LogFormat(CMonitor::Warning, HYD_METHOD " invalid response from address %s while setting response telegram",
                  address.GetString());
    Sleep(50);
    MakeLongFrame(request, kSndUd, kAddressSelected, kCiApplicationReset, kRestartTelegram, sizeof kRestartTelegram);
    SendExpectAck(request, answered);
    if (!answered)
        LogFormat(CMonitor::Warning, HYD_METHOD " invalid response from address %s while reseting data read out",
                  address.GetString());
}

void CMBusTransceiver_HYD::ReadMemory(const CString& address, double archiveTime) {
    const double now = LocalNow();
    const double span = (now - archiveTime) * kHoursPerDay;
    const int hours = span > kMaxHours ? kMaxHours : static_cast<int>(span);
    const CString stopText = GermanTime(archiveTime - kStopMargin);
    StatusInit(m_bShowStatus, 0, hours);
    double last = now;
    int faults = 0;
    bool good = false;
    bool fcb = true; // the first request goes out as 7Bh
    int reportedDay = -1;
    LogFormat(CMonitor::Info, HYD_METHOD " - starting. Stop time is: %s", stopText.GetString());
    bool more = false;
    do {
        more = false;
        CString text;
        text.Format("Received time: %s / %s", GermanTime(last).GetString(), stopText.GetString());
        if (!StatusUpdate(hours - static_cast<int>((last - archiveTime) * kHoursPerDay), text)) {
            m_bCancelled = true;
            LogLine(CMonitor::Info, HYD_METHOD " - canceled by user");
            break;
        }
        if (good && last < archiveTime - kStopMargin) {
            LogLine(CMonitor::Info, HYD_METHOD " - time of received value is less than archive time - stopping");
            break;
        }
        if (good) {
            faults = 0;
            fcb = !fcb;
        } else {
            if (++faults > 10) {
                LogLine(CMonitor::Warning, HYD_METHOD
                        " - more than ten times faulty frame received, even with toggled frame count - stopping.");
                break;
            }
            if (faults > 5) {
                LogLine(CMonitor::Warning,
                        HYD_METHOD " - more than five times faulty frame received - trying to get next one in "
                                   "5 seconds");
                Sleep(5050);
                fcb = !fcb;
            }
            Sleep(550);
        }
        CMBusFrame request;
        CMBusFrame answer;
        MakeShortFrame(request, static_cast<unsigned char>(kReqUd2 | (fcb ? kFcb : 0)), kAddressSelected);
        if (!SendReceiveFrame(answer, request, true)) {
            LogFormat(CMonitor::Notice, HYD_METHOD " invalid frame from mbus address %s received", address.GetString());
            more = true;
            good = false;
            continue;
        }
        good = false;
        CUDFilter outer(answer);
        if (!outer.m_bValid)
            break;
        more = outer.m_bMoreRecords;
        CMBusFrameData telegram;
        bool framed = false;
        const StoredTelegram stored = UnpackStoredTelegram(outer, telegram, framed);
        if (stored == StoredTelegram::NoData)
            continue;
        if (stored == StoredTelegram::Empty) {
            LogLine(CMonitor::Info, HYD_METHOD " - empty frame -> end of memory");
            continue;
        }
        if (!framed)
            LogLine(CMonitor::Notice, HYD_METHOD " - data not from hydrometer memory - try to analyse anyway");
        if (stored == StoredTelegram::BadFrame) {
            LogLine(CMonitor::Notice, HYD_METHOD " - stored memory telegram is invalid on frame layer- continueing");
            continue;
        }
        if (stored == StoredTelegram::BadDecode) {
            LogLine(CMonitor::Notice,
                    HYD_METHOD " - invalide stored memory telegram on application layer - continueing");
            continue;
        }
        if (stored == StoredTelegram::BadTime) {
            LogLine(CMonitor::Notice, HYD_METHOD " - invalid time stamp - try to reget/next telegram");
            continue;
        }
        last = telegram.m_dTime;
        m_pRepository->Add(telegram);
        ReportTelegram(telegram, stopText, reportedDay);
        good = true;
    } while (more);
}

void CMBusTransceiver_HYD::ReportTelegram(const CMBusFrameData& telegram, const CString& stopText,
                                          int& reportedDay) const {
    const CString time = GermanTime(telegram.m_dTime);
    CString line;
    if (m_bTrace && !telegram.m_aValues.empty()) {
        line.Format(HYD_METHOD " - received: ID: %lu, time: %s", static_cast<unsigned long>(telegram.m_ulIdentNumber),
                    time.GetString());
        for (std::size_t i = 0; i < telegram.m_aValues.size(); ++i)
            line.AppendFormat(", %d: %g", static_cast<int>(i + 1), telegram.m_aValues[i]->m_dValue);
    } else if (m_bTrace) {
        line.Format(HYD_METHOD " - for ID %lu no value received", static_cast<unsigned long>(telegram.m_ulIdentNumber));
    } else {
        const int day = zuk::CDateTime(telegram.m_dTime).GetDay();
        if (day != reportedDay)
            LogFormat(CMonitor::Info, HYD_METHOD " - Stop time is: %s --------------", stopText.GetString());
        reportedDay = day;
        line.Format(HYD_METHOD " - received time: %s", time.GetString());
    }
    LogLine(CMonitor::Info, line);
}

void CMBusTransceiver_HYD::SetLoggerClock() {
    Sleep(550);
    LogLine(CMonitor::Info, HYD_METHOD " - reading of data ready. Setting logger time to normal local time (do NOT set "
                                       "summertime)...");
    unsigned char data[8] = {0x06, 0x6D, 0, 0, 0, 0, 0, 0};
    int seconds = 0;
    CMbusUtils().DATEtoCompondCP32(LocalNow(), data + 2, seconds, true);
    data[6] = static_cast<unsigned char>(((seconds / 10) << 4) | (seconds % 10));
    CMBusFrame request;
    MakeLongFrame(request, kSndUd, kAddressSelected, kCiSetData, data, sizeof data);
    bool answered = false;
    if (SendExpectAck(request, answered))
        LogFormat(CMonitor::Info, HYD_METHOD " - setting new date&time succeeded. %i s", seconds);
    else if (!answered)
        LogLine(CMonitor::Notice, HYD_METHOD " - no response setting new time in logger");
}

void CMBusTransceiver_HYD::EraseLogger() {
    Sleep(550);
    LogLine(CMonitor::Info, HYD_METHOD " - deleting logger data due to configuration setting ...");
    CMBusFrame request;
    MakeLongFrame(request, kSndUd, kAddressSelected, kCiApplicationReset, kEraseTelegram, sizeof kEraseTelegram);
    bool answered = false;
    if (SendExpectAck(request, answered))
        LogLine(CMonitor::Info, HYD_METHOD " - deleting logger flash succeeded");
    else if (!answered)
        LogLine(CMonitor::Notice, HYD_METHOD " - no response deleting logger flash");
}
