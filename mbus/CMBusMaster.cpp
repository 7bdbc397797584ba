#include "mbus/CMBusMaster.h"

#include "afx/CException.h"
#include "afx/CFile.h"
#include "mbus/CMBusFrameLog.h"
#include "mbus/CMbusUtils.h"
#include "mbus/CUDFilter.h"
#include "zukcommon/Log.h"
#include "zukcommon/CDateTime.h"
#include "mbus/MBusLocalTime.h"
#include "mbus/ReadoutHelpers.h"

#include <cstring>
#include <utility>

using zuk::CMonitor;
using zuk::Guarded;
using zuk::LogFormat;
using zuk::LogLine;

using mbus::detail::GermanTime;
using mbus::detail::ReadWholeFile;

namespace {

constexpr int kMinStoredData = 13;
constexpr INT_PTR kGrowBy = 100;

} // namespace

CMBusMaster::~CMBusMaster() {
    CMBusMaster::CleanupRepository();
}

CMBusRepository* CMBusMaster::SelectAndReadMemory(zuk::ExtendedDString&, zuk::ExtendedDString&, CString&, CString&,
                                                  bool&, double&) {
    LogLine(CMonitor::Error, "CMBusMaster::SelectAndReadMemory - not available in base class");
    return nullptr;
}

void CMBusMaster::CleanupRepository() {
    Guarded("CMBusMaster::CleanupRepository - exception", [&] { m_pRepository.reset(); });
}

bool CMBusMaster::CreateRepository(INT_PTR growBy) {
    if (m_pRepository)
        return true;
    try {
        m_pRepository = std::make_unique<CMBusRepository>();
        m_pRepository->SetSize(0, growBy);
        return true;
    } catch (...) {
        return false;
    }
}

CMBusMaster::ReadoutStart CMBusMaster::BeginReadout(const CString& address, CString& lastAddress,
                                                    const char* createFailText, const char* reuseText,
                                                    const char* createdText) {
    if (m_bCancelled || m_nReadoutState == 0)
        return ReadoutStart::Refused;
    const bool existed = m_pRepository != nullptr;
    if (!CreateRepository(kGrowBy)) {
        LogLine(CMonitor::Error, createFailText);
        return ReadoutStart::Refused;
    }
    if (!existed && createdText != nullptr)
        LogLine(CMonitor::Info, createdText);
    if (address.CompareNoCase(lastAddress) == 0 && !m_pRepository->IsEmpty()) {
        LogLine(CMonitor::Info, reuseText);
        return ReadoutStart::Reuse;
    }
    m_nReadoutState = 0;
    lastAddress = address;
    return ReadoutStart::Run;
}

CMBusMaster::StoredTelegram CMBusMaster::UnpackStoredTelegram(const CMBusFrameData& outer, CMBusFrameData& stored,
                                                              bool& framed) {
    framed = false;
    const int m = outer.m_iManufacturerDataLength;
    const unsigned char* data = outer.m_pManufacturerData.get();
    if (data == nullptr || m <= 0)
        return StoredTelegram::NoData;
    if (m < kMinStoredData)
        return StoredTelegram::Empty;
    framed = std::memcmp(data, "HYC", 3) == 0 && std::memcmp(data + m - 3, "HYC", 3) == 0;
    CMBusFrame inner;
    if (!inner.SetFrame(data + 3, m - 12))
        return StoredTelegram::BadFrame;
    CUDFilter decoded(inner);
    if (!decoded.m_bValid)
        return StoredTelegram::BadDecode;
    bool ok = false;
    const double time = CMbusUtils().CompondCP32toDATE(data + m - 9, decoded.m_bLSBFirst, &ok);
    if (time < 0.1)
        return StoredTelegram::BadTime;
    stored = decoded;
    stored.m_dTime = time;
    return StoredTelegram::Taken;
}

CMBusRepository* CMBusMaster::ReadFromLoggedMBusFile(CString name) {
    return ReadLogFile(name, "CMBusMaster::ReadFromLoggedMBusFile", false);
}

CMBusRepository* CMBusMaster::ReadFromLoggedMBusFileHYC(CString name) {
    return ReadLogFile(name, "CMBusMaster::ReadFromLoggedMBusFileHYC", true);
}

CMBusRepository* CMBusMaster::ReadLogFile(const CString& name, const char* method, bool stored) {
    if (name.CompareNoCase(m_strLogFile) == 0 && m_pRepository) {
        LogFormat(CMonitor::Info, "%s - returning already scanned file due to same filename", method);
        return m_pRepository.get();
    }
    m_strLogFile = name;
    zuk::DString data;
    if (!ReadWholeFile(name, data)) {
        LogFormat(CMonitor::Error, "%s - file not found: '%s'", method, name.GetString());
        return m_pRepository.get();
    }
    const INT_PTR growBy = data.laenge() / 2000 > kGrowBy ? data.laenge() / 2000 : kGrowBy;
    if (!CreateRepository(growBy))
        return nullptr;
    long position = 0;
    for (;;) {
        CMBusFrameLog::Record record;
        const CMBusFrameLog::ReadResult read = CMBusFrameLog::ReadRecord(data, position, record);
        if (read == CMBusFrameLog::ReadResult::End)
            break;
        if (read == CMBusFrameLog::ReadResult::TooLong) {
            LogFormat(CMonitor::Error, "%s - invalid Frame size. File could not be analysed", method);
            break;
        }
        if (read == CMBusFrameLog::ReadResult::Truncated) {
            LogFormat(CMonitor::Error, "%s - invalid file. File could not be analysed", method);
            break;
        }
        if (record.length > 0 && record.direction == 0)
            AppendRecordedAnswer(record.bytes, record.length, record.time, method, stored);
    }
    m_pRepository->FreeExtra();
    if (!m_pRepository->IsEmpty())
        return m_pRepository.get();
    LogFormat(CMonitor::Notice, "%s - no data found", method);
    return nullptr;
}

void CMBusMaster::AppendRecordedAnswer(const unsigned char* bytes, int length, double time, const char* method,
                                       bool stored) {
    CMBusFrame frame;
    frame.SetFrame(bytes, length);
    CUDFilter answer(frame);
    if (!answer.m_bValid)
        return;
    if (!stored) {
        CMBusFrameData copy(answer);
        copy.m_dTime = time;
        m_pRepository->Add(copy);
        return;
    }
    CMBusFrameData telegram;
    bool framed = false;
    const StoredTelegram unpacked = UnpackStoredTelegram(answer, telegram, framed);
    if (unpacked == StoredTelegram::NoData)
        return;
    if (unpacked == StoredTelegram::Empty) {
        LogFormat(CMonitor::Info, "%s - empty frame -> end of memory", method);
        return;
    }
    // The missing frame is told before the stored telegram is judged, so a log that
    // shows a skipped telegram also shows that it did not come from the memory.
    if (!framed)
        LogFormat(CMonitor::Notice, "%s - data not from memory - try to analyse anyway", method);
    if (unpacked == StoredTelegram::BadTime)
        LogFormat(CMonitor::Notice, "%s - invalid time stamp - try to reget/next telegram", method);
    if (unpacked != StoredTelegram::Taken)
        return;
    m_pRepository->Add(telegram);
}

void CMBusMaster::SortMBusLoggerData() {
    if (!m_pRepository) {
        LogLine(CMonitor::Notice, "CMBusMaster::SortMBusLoggerData - invalid data");
        return;
    }
    if (m_pRepository->IsEmpty()) {
        LogLine(CMonitor::Info, "CMBusMaster::SortMBusLoggerData - no data");
        return;
    }
    LogLine(CMonitor::Info, "CMBusMaster::SortMBusLoggerData - Starting sort algorithm ...");
    const long count = static_cast<long>(m_pRepository->GetSize());
    QuicksortAscMBusData(0, count - 1, *m_pRepository);
    LogFormat(CMonitor::Info,
              "CMBusMaster::SortMBusLoggerData - sorting of %ld frames ready. First time: %s, Last time: %s", count,
              GermanTime((*m_pRepository)[0].m_dTime).GetString(),
              GermanTime((*m_pRepository)[count - 1].m_dTime).GetString());
}

void CMBusMaster::QuicksortAscMBusData(long low, long high, CMBusRepository& data) {
    const double pivot = data[(low + high) / 2].m_dTime;
    long i = low;
    long j = high;
    do {
        while (data[i].m_dTime < pivot)
            ++i;
        while (pivot < data[j].m_dTime)
            --j;
        if (i <= j) {
            if (i != j)
                std::swap(data[i], data[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (low < j)
        QuicksortAscMBusData(low, j, data);
    if (i < high)
        QuicksortAscMBusData(i, high, data);
}
