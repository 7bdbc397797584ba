#include "mbus/CMBusTransceiver_Info.h"

#include "mbus/CUDFilter.h"
#include "zukcommon/Log.h"
#include "win/WinBase.h"
#include "mbus/MBusFrameCodes.h"

#include <cstring>

using zuk::CMonitor;
using zuk::LogFormat;
using zuk::LogLine;

using mbus::code::kAddressSelected;
using mbus::code::kCiSelect;
using mbus::code::kReqUd2;
using mbus::code::kSndNke;
using mbus::code::kSndUd;

namespace {

// Texts of the hosting program: the label of the progress line and the note for a slave
// without values.
constexpr UINT kProgressLabelText = 40086;
constexpr UINT kNoValuesText = 40091;

CString ResourceText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

CString SecondaryEntry(const CMBusFrameData& data) {
    CString entry;
    entry.Format("%lu,%s,1,S,0,FF,FF,0", static_cast<unsigned long>(data.m_ulIdentNumber),
                 data.m_strManufacturer.GetString());
    return entry;
}

} // namespace

bool CMBusTransceiver_Info::SearchByPrimaryAddress(int from, int to, CStringArray& result) {
    if (!m_bConnected) {
        LogLine(CMonitor::Notice,
                "CMBusTransceiver::SearchAddresses - still not connnected. Wait or call 'OpenConnection' again");
        return false;
    }
    deselect();
    StatusInit(m_bShowStatus, from, to);
    const CString label = ResourceText(kProgressLabelText);
    for (int a = from; a <= to; ++a) {
        CString text;
        text.Format("%s %i/%i", label.GetString(), a, to);
        if (!StatusUpdate(a, text)) {
            LogLine(CMonitor::Info, "CMBusTransceiver::SearchAddresses - canceled by user");
            return true;
        }
        LogFormat(CMonitor::Info, "CMBusTransceiver::SearchAddresses testing address %i", a);
        CMBusFrame request;
        CMBusFrame answer;
        MakeShortFrame(request, kSndNke, static_cast<unsigned char>(a));
        if (!SendReceiveFrame(answer, request, true))
            continue;
        if (answer.GetFrameType() != CMBusFrame::FRAME_ACKNOWLEDGE) {
            LogFormat(CMonitor::Notice, "CMBusTransceiver::SearchAddresses - at address %i invalid response received",
                      a);
            continue;
        }
        MakeShortFrame(request, kReqUd2, static_cast<unsigned char>(a));
        if (!SendReceiveFrame(answer, request, true))
            continue;
        CUDFilter filter(answer);
        LogFormat(CMonitor::Info, "CMBusTransceiver::SearchAddresses %s frame at mbus address %i found: ID: %i",
                  filter.m_bValid ? "valid" : "invalid", a, static_cast<int>(filter.m_ulIdentNumber));
        if (!filter.m_bValid)
            continue;
        CString entry;
        if (filter.m_aValues.empty())
            entry.Format("%i: %s", static_cast<int>(filter.m_ulIdentNumber), ResourceText(kNoValuesText).GetString());
        else
            entry.Format("%i,%s,1,P,0,FF,FF,0", a, filter.m_strManufacturer.GetString());
        result.Add(entry);
        LogLine(CMonitor::Info, entry);
    }
    deselect();
    StatusClose();
    return true;
}

bool CMBusTransceiver_Info::SearchBySecondaryAddress(CStringArray& result) {
    m_FoundAddresses.RemoveAll();
    if (!m_bConnected) {
        LogLine(CMonitor::Notice,
                "CMBusTransceiver_Info::SearchBySecondaryAddress - still not connnected. Wait or call "
                "'OpenConnection' again");
        return false;
    }
    try {
        StatusInit(m_bShowStatus, 0, 80);
        std::memset(m_SearchDigits, kWildcard, sizeof m_SearchDigits);
        m_nSearchPass = 0;
        m_nSearchProgress = 0;
        if (SearchAlgorithm(kDigits) != -2) {
            m_nSearchPass = 1;
            SearchAlgorithm(1);
        }
        result.Copy(m_FoundAddresses);
        StatusClose();
        deselect();
        LogLine(CMonitor::Info, "CMBusTransceiver_Info::SearchBySecondaryAddress - done");
        return true;
    } catch (...) {
        LogLine(CMonitor::Error, "CMBusTransceiver_Info::SearchBySecondaryAddress - unknown error");
        StatusClose();
        return false;
    }
}

int CMBusTransceiver_Info::SearchAlgorithm(char level) {
    if (level < 1 || level > kDigits)
        return 0;
    const bool firstPass = m_nSearchPass == 0;
    // The digits on the far side of the one varied here are open to every value.
    if (firstPass)
        std::memset(m_SearchDigits, kWildcard, static_cast<std::size_t>(level - 1));
    else
        std::memset(m_SearchDigits + level, kWildcard, static_cast<std::size_t>(kDigits - level));
    for (unsigned char v = 0; v <= 9; ++v) {
        m_SearchDigits[level - 1] = v;
        int r = SelectTestAdress(m_SearchDigits);
        if (r == -2)
            return -2;
        if (r == 0) {
            CMBusFrame request;
            CMBusFrame answer;
            MakeShortFrame(request, kReqUd2, kAddressSelected);
            if (SendReceiveFrame(answer, request, true) && answer.GetFrameType() == CMBusFrame::FRAME_LONG) {
                CheckAndAddMbusFrame(answer);
            } else {
                LogLine(CMonitor::Info,
                        "CMBusTransceiver_Info::SearchAlgorithm - Invalid frame recieved. Selecting next level...");
                r = 1;
            }
        }
        Sleep(20);
        if (r == 1 && SearchAlgorithm(static_cast<char>(firstPass ? level - 1 : level + 1)) == -2)
            return -2;
    }
    m_SearchDigits[level - 1] = kWildcard;
    return 0;
}

CString CMBusTransceiver_Info::DigitsText(const unsigned char* digits) const {
    CString text;
    for (int i = kDigits - 1; i >= 0; --i)
        text += digits[i] >= 10 ? 'F' : static_cast<char>('0' + digits[i]);
    return text;
}

int CMBusTransceiver_Info::SelectTestAdress(const unsigned char* digits) {
    const CString text = DigitsText(digits);
    LogFormat(CMonitor::Info, "CMBusTransceiver_Info::SelectTestAdress - testing: %s", text.GetString());
    ++m_nSearchProgress;
    if (!StatusUpdate(m_nSearchProgress, text)) {
        LogLine(CMonitor::Info, "CMBusTransceiver_Info::SelectTestAdress - canceled by user");
        return -2;
    }
    unsigned char data[8];
    for (int k = 0; k < 4; ++k)
        data[k] = static_cast<unsigned char>(digits[2 * k] + 16 * digits[2 * k + 1]);
    std::memset(data + 4, 0xFF, 4);
    CMBusFrame selection;
    MakeLongFrame(selection, kSndUd, kAddressSelected, kCiSelect, data, sizeof data);
    const int first = CheckOnCollision(selection);
    if (first != 0)
        return first;
    // One clean answer is confirmed once: two slaves whose acknowledgements coincide exactly
    // rarely do so twice.
    Sleep(250);
    return CheckOnCollision(selection);
}

int CMBusTransceiver_Info::CheckAndAddMbusFrame(CMBusFrame& answer) {
    CUDFilter filter(answer);
    const CString entry = SecondaryEntry(filter);
    for (INT_PTR i = 0; i < m_FoundAddresses.GetSize(); ++i) {
        if (m_FoundAddresses[i].CompareNoCase(entry) == 0)
            return 1;
    }
    m_FoundAddresses.Add(entry);
    LogFormat(CMonitor::Info, "CMBusTransceiver_Info::SearchAlgorithm - found: %d",
              static_cast<int>(filter.m_ulIdentNumber));
    return 1;
}
