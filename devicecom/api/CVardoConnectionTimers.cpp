// The global timer table, moved in up to three blocks with the timer names beside it, and the
// timer days that assign calendar days to timer tables.
#include "devicecom/api/CVardoConnection.h"

#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CGlobalTimerTable.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CStringUtility.h"

#include <vector>

using namespace QXL_VARDO;

namespace {

struct TimerBlock {
    LONG first;
    SHORT write;
    SHORT read;
};
constexpr TimerBlock kTimerBlocks[] = {{0, 421, 521}, {51, 434, 534}, {102, 435, 535}};

// Above this firmware the device takes blocks 2 and 3.
constexpr int kFirmwareThreeBlocks = 2308;
// Below this firmware the device knows timer tables 0 to 15 only.
constexpr int kFirmwareManyTables = 1514;
constexpr int kMaxOldTableNumber = 15;
constexpr int kMaxTableNumber = 0xFF;
constexpr int kNamesTextLength = 192;
constexpr long kTimerDayLength = 5;
constexpr long kMaxTimerDaysPayload = 512;
// A device time below this ends the list of timer days.
constexpr DWORD kTimerDaysEnd = 1000;
constexpr LCID kTimersGermanLocale = 0x0407;

struct Timer {
    std::uint16_t id;
    CString name;
};

// The timers' IDs and names in table order.
std::vector<Timer> TimersOf(IGlobalTimerTable* table) {
    CComVariant countValue;
    table->get_Count(&countValue);
    std::int32_t count = 0;
    CVariantArg::Read(countValue, count);
    std::vector<Timer> timers;
    for (std::int32_t i = 0; i < count; ++i) {
        CComVariant idValue;
        BSTR name = nullptr;
        table->get_ID(CComVariant(i), &idValue);
        table->get_Name(CComVariant(i), &name);
        std::uint16_t id = 0;
        CVariantArg::Read(idValue, id);
        timers.push_back({id, zuk::CStringUtility::bstrToCString(name)});
        SysFreeString(name);
    }
    return timers;
}

// For each ID from 1 to the highest, the first timer's name with that ID, each followed by ';'.
CString NamesText(const std::vector<Timer>& timers) {
    std::uint16_t highest = 0;
    for (const Timer& timer : timers)
        highest = std::max(highest, timer.id);
    CString text;
    for (std::uint16_t id = 1; id <= highest; ++id) {
        for (const Timer& timer : timers)
            if (timer.id == id) {
                text += timer.name;
                break;
            }
        text += ';';
    }
    return text;
}

// Why the table cannot go to this device whole, or null when it can. Checked before the first
// block, so that a refused table leaves the device's table as it was.
const char* RefusalOf(const std::vector<Timer>& timers, int firmware) {
    for (const Timer& timer : timers)
        if (timer.id == 0)
            return "CVardoConnection::SetGlobalTimerTable - timer without ID";
    if (firmware <= kFirmwareThreeBlocks &&
        timers.size() > static_cast<std::size_t>(CGlobalTimerTable::kEntriesPerBlock))
        return "CVardoConnection::SetGlobalTimerTable - firmware takes at most 51 timers";
    if (NamesText(timers).GetLength() > kNamesTextLength)
        return "CVardoConnection::SetGlobalTimerTable - timer names too long (max 192 bytes)";
    return nullptr;
}

// Names every timer whose ID is n by the n-th piece of the text; empty pieces name nothing.
void NameTimers(IGlobalTimerTable* table, const zuk::DString& text) {
    const std::vector<Timer> timers = TimersOf(table);
    std::uint16_t id = 1;
    long start = 0;
    for (long i = 0; i <= text.laenge(); ++i) {
        if (i < text.laenge() && text[i] != ';')
            continue;
        const CString name(text.getstr() + start, static_cast<int>(i - start));
        for (std::size_t pos = 0; pos < timers.size() && !name.IsEmpty(); ++pos)
            if (timers[pos].id == id) {
                BSTR shown = zuk::CStringUtility::cStringToBSTR(name);
                table->put_Name(CComVariant(static_cast<std::int32_t>(pos)), shown);
                SysFreeString(shown);
            }
        ++id;
        start = i + 1;
    }
}

bool WriteTimerBlock(CVardoConnection& connection, CGlobalTimerTable& table, const TimerBlock& block,
                     std::size_t timerCount) {
    zuk::DString payload;
    if (!table.streamEx(payload, block.first))
        return false;
    LogFormat(CMonitor::Info, "CVardoConnection::writeGlobalTimerTable - Global timer table size: %i (offset %d)",
              static_cast<int>(timerCount), static_cast<int>(block.first));
    const SHORT code = connection.Exchange(block.write, payload, 10);
    if (code == 1)
        return true;
    LogFormat(CMonitor::Info, "CVardoConnection::writeGlobalTimerTable - command %d failed", code);
    return false;
}

bool ReadTimerBlock(CVardoConnection& connection, CGlobalTimerTable& table, const TimerBlock& block) {
    zuk::DString payload;
    const SHORT code = connection.Exchange(block.read, payload, 5);
    if (code == 1)
        return table.build(reinterpret_cast<const BYTE*>(payload.getstr()), payload.laenge());
    LogFormat(CMonitor::Info, "CVardoConnection::readGlobalTimerTable - command %d failed", code);
    return false;
}

// How many blocks this firmware exchanges.
std::size_t BlockCount(int firmware) {
    return firmware > kFirmwareThreeBlocks ? std::size(kTimerBlocks) : 1;
}

CString DayText(DATE day) {
    return zuk::CDateTime(day).Format(kTimersGermanLocale, 0);
}

// The timer day records and the closing zero record; false (logged) when an entry does not fit.
bool TimerDaysPayload(const zuk::CDoubleArray& days, const zuk::CIntArray& tables, int firmware,
                      zuk::DString& payload) {
    const int maxTable = firmware < kFirmwareManyTables ? kMaxOldTableNumber : kMaxTableNumber;
    for (INT_PTR i = 0; i < days.GetSize(); ++i) {
        if (tables[i] < 0 || tables[i] > maxTable) {
            LogLine(CMonitor::Error, "CVardoConnection::SetGlobalTimerDays - invalid timer days");
            return false;
        }
        const BYTE table = static_cast<BYTE>(tables[i]);
        zuk::DString record;
        record << static_cast<char>(table) << '\0' << '\0' << '\0' << '\0';
        CRecordCursor(record).WriteAt<std::uint32_t>(1, CVardoCommon::DATEToRabbit(days[i]));
        payload += record;
        LogFormat(CMonitor::Info, "CVardoConnection::SetGlobalTimerDays - No: %i Time: %s Day: %d (char)%x, %x",
                  static_cast<int>(i + 1), DayText(days[i]).GetString(), tables[i], table, table);
    }
    payload << '\0' << '\0' << '\0' << '\0' << '\0';
    if (payload.laenge() > kMaxTimerDaysPayload) {
        LogLine(CMonitor::Error, "CVardoConnection::SetGlobalTimerDays - too many entries (max 100)");
        return false;
    }
    return true;
}

// Days and table numbers of a reply; false when a record is cut short.
bool ParseTimerDays(const zuk::DString& reply, zuk::CDoubleArray& days, zuk::CIntArray& tables) {
    CRecordCursor cursor(reply);
    for (long offset = 0; offset == 0 || offset < reply.laenge(); offset += kTimerDayLength) {
        if (offset + kTimerDayLength > reply.laenge())
            return false;
        const DWORD time = cursor.ReadAt<std::uint32_t>(offset + 1);
        if (time < kTimerDaysEnd)
            break;
        days.Add(CVardoCommon::RabbitToDATE(time));
        tables.Add(cursor.ReadAt<BYTE>(offset));
    }
    return true;
}

} // namespace

STDMETHODIMP CVardoConnection::SetGlobalTimerTable(IGlobalTimerTable* TimerTable, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(bResult, 0);
    auto* table = dynamic_cast<CGlobalTimerTable*>(TimerTable);
    if (table == nullptr) {
        LogLine(CMonitor::Error, "CVardoConnection::SetGlobalTimerTable - invalid timer table object");
        return S_OK;
    }
    return Guarded("CVardoConnection::SetGlobalTimerTable - exception", S_OK, [&] {
        const std::vector<Timer> timers = TimersOf(TimerTable);
        if (const char* refusal = RefusalOf(timers, m_firmwareNumber)) {
            LogLine(CMonitor::Error, refusal);
            return S_OK;
        }
        // A table that arrives only in part is not the caller's table: it is reported as failed.
        for (std::size_t block = 0; block < BlockCount(m_firmwareNumber); ++block)
            if (!WriteTimerBlock(*this, *table, kTimerBlocks[block], timers.size())) {
                LogFormat(CMonitor::Error, "CVardoConnection::SetGlobalTimerTable - transfer stopped at block %d",
                          static_cast<int>(block + 1));
                return S_OK;
            }
        // The blocks sort the table; the first timer of an ID is taken in that order.
        const CString names = NamesText(TimersOf(TimerTable));
        zuk::DString payload(names.GetString(), names.GetLength());
        if (Exchange(kSetTimerNames, payload, 5) != 1) {
            LogLine(CMonitor::Error, "CVardoConnection::SetGlobalTimerTable - failed to send table names");
            return S_OK;
        }
        LogLine(CMonitor::Info, "CVardoConnection::SetGlobalTimerTable - succeeded");
        CVariantArg::Write<std::int32_t>(bResult, 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetGlobalTimerTable(IGlobalTimerTable** TimerTable) {
    if (TimerTable == nullptr)
        return E_POINTER;
    *TimerTable = nullptr;
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::GetGlobalTimerTable - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::GetGlobalTimerTable - exception", S_OK, [&] {
        CComObject<CGlobalTimerTable>* created = nullptr;
        if (FAILED(CComObject<CGlobalTimerTable>::CreateInstance(&created))) {
            LogLine(CMonitor::Error, "CVardoConnection::GetGlobalTimerTable - cannot create timer table object");
            return S_OK;
        }
        CComPtr<IGlobalTimerTable> table(created);
        for (std::size_t block = 0; block < BlockCount(m_firmwareNumber); ++block)
            if (!ReadTimerBlock(*this, *created, kTimerBlocks[block])) {
                LogFormat(CMonitor::Error, "CVardoConnection::GetGlobalTimerTable - transfer stopped at block %d",
                          static_cast<int>(block + 1));
                return S_OK;
            }
        zuk::DString names;
        if (Exchange(kGetTimerNames, names, 5) != 1) {
            LogLine(CMonitor::Error, "CVardoConnection::GetGlobalTimerTable - reading of table names failed");
            return S_OK;
        }
        NameTimers(table, names);
        *TimerTable = table.Detach();
        LogLine(CMonitor::Info, "CVardoConnection::GetGlobalTimerTable - succeeded");
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetGlobalTimerDays(SAFEARRAY* saTimerDays, SAFEARRAY* saTimerTable, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(bResult, 0);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::SetGlobalTimerDays - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::SetGlobalTimerDays - exception", S_OK, [&] {
        zuk::CDoubleArray days;
        zuk::CIntArray tables;
        if (!CVardoCommon::CDoubleArrayFromSafeArrray(days, saTimerDays)) {
            LogLine(CMonitor::Error, "CVardoConnection::SetGlobalTimerDays - Failed to get timer days from safe array");
            return S_OK;
        }
        if (!CVardoCommon::CIntegerArrayFromSafeArray(tables, saTimerTable)) {
            LogLine(CMonitor::Error,
                    "CVardoConnection::SetGlobalTimerDays - Failed to get timer days IDs from safe array");
            return S_OK;
        }
        if (days.GetSize() != tables.GetSize()) {
            LogLine(CMonitor::Error, "CVardoConnection::SetGlobalTimerDays - timer days and IDs are of different size");
            return S_OK;
        }
        LogFormat(CMonitor::Info, "CVardoConnection::SetGlobalTimerDays - Global timer days size: %i",
                  static_cast<int>(days.GetSize()));
        zuk::DString payload;
        if (!TimerDaysPayload(days, tables, m_firmwareNumber, payload))
            return S_OK;
        if (Exchange(kSetTimerDays, payload, 5) != 1) {
            LogLine(CMonitor::Error, "CVardoConnection::SetGlobalTimerDays - setting timer days failed");
            return S_OK;
        }
        LogLine(CMonitor::Info, "CVardoConnection::SetGlobalTimerDays - succceeded");
        CVariantArg::Write<std::int32_t>(bResult, 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetGlobalTimerDays(SAFEARRAY** saTimerDays, SAFEARRAY** saTimerTable, VARIANT* bResult) {
    if (saTimerDays == nullptr || saTimerTable == nullptr || bResult == nullptr)
        return E_POINTER;
    *saTimerDays = nullptr;
    *saTimerTable = nullptr;
    CVariantArg::Write<std::int32_t>(bResult, 0);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::GetGlobalTimerDays - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::GetGlobalTimerDays - exception", S_OK, [&] {
        zuk::DString reply;
        if (Exchange(kGetTimerDays, reply, 5) != 1) {
            LogLine(CMonitor::Error, "CVardoConnection::GetGlobalTimerDays - reading failed");
            return S_OK;
        }
        zuk::CDoubleArray days;
        zuk::CIntArray tables;
        if (!ParseTimerDays(reply, days, tables)) {
            LogLine(CMonitor::Error, "CVardoConnection::GetGlobalTimerDays - invalid timer table");
            return S_OK;
        }
        CVardoCommon::SafeArrayFromCDoubleArray(saTimerDays, days);
        CVardoCommon::SafeArrayFromCIntegerArray(saTimerTable, tables);
        if (days.GetSize() == 0) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetGlobalTimerDays - Empty global days timer table");
        } else {
            CString text = "CVardoConnection::GetGlobalTimerDays - \r\n";
            for (INT_PTR i = 0; i < days.GetSize(); ++i) {
                CString line;
                line.Format("%s\r\n%d\r\n", DayText(days[i]).GetString(), tables[i]);
                text += line;
            }
            LogLine(CMonitor::Info, text);
        }
        LogLine(CMonitor::Info, "CVardoConnection::GetGlobalTimerDays - succceeded");
        CVariantArg::Write<std::int32_t>(bResult, 1);
        return S_OK;
    });
}
