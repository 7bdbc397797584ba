#include "devicecom/objects/CGlobalTimerTable.h"

#include "devicecom/base/LinkLog.h"
#include "zukcommon/CDateTime.h"

#include <algorithm>
#include <map>

using QXL_VARDO::LogFormat;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr LONG kEntryBytes = 10;
// Monday to S6 travel as bits 0 to 12 of the flags word; S7 to S9 stay in the object.
constexpr int kRecordFlags = 13;
// The device's name area grew with firmware 2504.
constexpr LONG kLargeNameAreaFirmware = 2504;
constexpr std::int32_t kNameArea = 128;
constexpr std::int32_t kLargeNameArea = 192;

// A time of day from the record's count of 2-second steps, on the common library's default date.
DATE TimeFromSteps(std::uint16_t steps) {
    const int seconds = steps * 2;
    zuk::CDateTime time;
    time.SetDateTime(1899, 12, 30, seconds / 3600, (seconds % 3600) / 60, seconds % 60);
    return time.GetDATE();
}

// The record's 2-second steps of a time of day; odd seconds round up.
std::uint16_t StepsFromTime(DATE date) {
    const zuk::CDateTime time(date);
    const int seconds = time.GetHour() * 3600 + time.GetMinute() * 60 + time.GetSecond();
    return static_cast<std::uint16_t>((seconds + 1) / 2);
}

std::uint16_t FlagsWord(const CGlobalTimerTable::Entry& entry) {
    std::uint16_t word = 0;
    for (int flag = 0; flag < kRecordFlags; ++flag)
        word |= entry.flags[flag] != 0 ? static_cast<std::uint16_t>(1u << flag) : 0;
    return word;
}

} // namespace

bool CGlobalTimerTable::build(const BYTE* data, LONG length) {
    if (data == nullptr || length < 2) {
        LogLine(CMonitor::Notice, "CGlobalTimerTable::build - no timer table");
        return true;
    }
    CRecordCursor block(data, static_cast<ULONG>(length));
    std::uint16_t count = 0;
    block.Read(count);
    if (count == 0) {
        LogLine(CMonitor::Notice, "CGlobalTimerTable::build - empty timer table");
        return true;
    }
    if (count > kEntriesPerBlock) {
        LogLine(CMonitor::Notice, "CGlobalTimerTable::build - timer table too big");
        return true;
    }
    const std::size_t first = m_entries.size();
    m_entries.resize(first + count);
    std::uint16_t read = 0;
    for (; read < count && block.Length() - block.Position() >= kEntryBytes; ++read) {
        Entry& entry = m_entries[first + read];
        std::uint16_t steps = 0;
        std::uint16_t flags = 0;
        block.Read(steps);
        block.Read(entry.id);
        block.Read(flags);
        block.Read(entry.value);
        entry.time = TimeFromSteps(steps);
        for (int flag = 0; flag < kRecordFlags; ++flag)
            entry.flags[flag] = (flags >> flag) & 1;
        LogFormat(CMonitor::Info, "CGlobalTimerTable::build - No: %d V:%0.2f days: %02X (T9:%i)",
                  static_cast<int>(read), static_cast<double>(entry.value), static_cast<unsigned>(flags),
                  static_cast<int>(entry.flags[S9]));
    }
    if (read != count) {
        LogLine(CMonitor::Notice, "CGlobalTimerTable::build - invalid timer table");
        return false;
    }
    return true;
}

bool CGlobalTimerTable::stream(zuk::DString&) {
    LogLine(CMonitor::Error, "CGlobalTimerTable::stream - method is obsolete");
    return false;
}

bool CGlobalTimerTable::streamEx(zuk::DString& out, LONG first) {
    out.leere();
    if (m_entries.size() > static_cast<std::size_t>(kMaxEntries)) {
        LogLine(CMonitor::Error, "CGlobalTimerTable::streamEx - timer table too big (max 153 entries)");
        return false;
    }
    if (first < 0) {
        LogLine(CMonitor::Error, "CGlobalTimerTable::streamEx - streaming table data failed");
        return false;
    }
    if (first == 0)
        SortAsc();
    const LONG entries = static_cast<LONG>(m_entries.size());
    const LONG count = std::clamp<LONG>(entries - first, 0, kEntriesPerBlock);
    std::vector<BYTE> bytes(static_cast<std::size_t>(2 + kEntryBytes * count));
    CRecordCursor block(bytes.data(), static_cast<ULONG>(bytes.size()));
    block.Write(static_cast<std::uint16_t>(count));
    for (LONG i = first; i < first + count; ++i) {
        const Entry& entry = m_entries[static_cast<std::size_t>(i)];
        block.Write(StepsFromTime(entry.time));
        block.Write(entry.id);
        block.Write(FlagsWord(entry));
        block.Write(entry.value);
    }
    out.putstr(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return true;
}

void CGlobalTimerTable::SortAsc() {
    if (m_entries.size() < 2) {
        LogLine(CMonitor::Info, "CGlobalTimerTable::SortAsc - nothing to sort");
        return;
    }
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& left, const Entry& right) { return left.time < right.time; });
}

HRESULT CGlobalTimerTable::EntryAt(const VARIANT& pos, Entry*& entry) {
    std::int32_t position = 0;
    const HRESULT hr = put(position, pos);
    if (FAILED(hr))
        return hr;
    if (position < 0 || static_cast<std::size_t>(position) >= m_entries.size())
        return E_INVALIDARG;
    entry = &m_entries[static_cast<std::size_t>(position)];
    return S_OK;
}

HRESULT CGlobalTimerTable::GetFlag(const VARIANT& pos, Flag flag, VARIANT* out) {
    Entry* entry = nullptr;
    const HRESULT hr = out == nullptr ? E_POINTER : EntryAt(pos, entry);
    return FAILED(hr) ? hr : get(entry->flags[flag], out);
}

HRESULT CGlobalTimerTable::PutFlag(const VARIANT& pos, Flag flag, const VARIANT& value) {
    Entry* entry = nullptr;
    const HRESULT hr = EntryAt(pos, entry);
    return FAILED(hr) ? hr : put(entry->flags[flag], value);
}

STDMETHODIMP CGlobalTimerTable::get_Count(VARIANT* pVal) {
    return get(static_cast<std::int32_t>(m_entries.size()), pVal);
}

STDMETHODIMP CGlobalTimerTable::put_Count(VARIANT newVal) {
    m_entries.clear();
    std::int32_t count = 0;
    const HRESULT hr = put(count, newVal);
    if (FAILED(hr))
        return hr;
    if (count < 0 || count > kMaxEntries)
        LogLine(CMonitor::Error, "CGlobalTimerTable::put_Count - invalid Count (max 153)");
    else
        m_entries.resize(static_cast<std::size_t>(count));
    return S_OK;
}

STDMETHODIMP CGlobalTimerTable::get_Time(VARIANT pos, VARIANT* pVal) {
    Entry* entry = nullptr;
    const HRESULT hr = pVal == nullptr ? E_POINTER : EntryAt(pos, entry);
    if (SUCCEEDED(hr))
        CVariantArg::WriteDate(pVal, entry->time);
    return hr;
}

STDMETHODIMP CGlobalTimerTable::put_Time(VARIANT pos, VARIANT newVal) {
    Entry* entry = nullptr;
    const HRESULT hr = EntryAt(pos, entry);
    return FAILED(hr) ? hr : put(entry->time, newVal);
}

STDMETHODIMP CGlobalTimerTable::get_Value(VARIANT pos, VARIANT* pVal) {
    Entry* entry = nullptr;
    const HRESULT hr = pVal == nullptr ? E_POINTER : EntryAt(pos, entry);
    return FAILED(hr) ? hr : get(entry->value, pVal);
}

STDMETHODIMP CGlobalTimerTable::put_Value(VARIANT pos, VARIANT newVal) {
    Entry* entry = nullptr;
    const HRESULT hr = EntryAt(pos, entry);
    return FAILED(hr) ? hr : put(entry->value, newVal);
}

STDMETHODIMP CGlobalTimerTable::get_ID(VARIANT pos, VARIANT* pVal) {
    Entry* entry = nullptr;
    const HRESULT hr = pVal == nullptr ? E_POINTER : EntryAt(pos, entry);
    return FAILED(hr) ? hr : get(entry->id, pVal);
}

STDMETHODIMP CGlobalTimerTable::put_ID(VARIANT pos, VARIANT newVal) {
    Entry* entry = nullptr;
    const HRESULT hr = EntryAt(pos, entry);
    return FAILED(hr) ? hr : put(entry->id, newVal);
}

STDMETHODIMP CGlobalTimerTable::get_Name(VARIANT pos, BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    Entry* entry = nullptr;
    const HRESULT hr = EntryAt(pos, entry);
    return FAILED(hr) ? hr : get(entry->name.GetString(), pVal);
}

STDMETHODIMP CGlobalTimerTable::put_Name(VARIANT pos, BSTR newVal) {
    Entry* entry = nullptr;
    const HRESULT hr = EntryAt(pos, entry);
    if (SUCCEEDED(hr))
        entry->name = CString(com::Cp1252FromBstr(newVal));
    return hr;
}

STDMETHODIMP CGlobalTimerTable::FreeNameSpace(VARIANT* vFree) {
    if (vFree == nullptr)
        return E_POINTER;
    // One name slot per ID from 1 to the highest, each holding the first non-empty name given
    // to that ID and a terminating byte.
    std::uint16_t highest = 0;
    std::map<std::uint16_t, int> slotNames;
    for (const Entry& entry : m_entries) {
        highest = std::max(highest, entry.id);
        if (entry.id != 0 && !entry.name.IsEmpty())
            slotNames.emplace(entry.id, entry.name.GetLength());
    }
    std::int32_t used = highest;
    for (const auto& [id, length] : slotNames)
        used += length;
    const std::int32_t area = m_lFirmware >= kLargeNameAreaFirmware ? kLargeNameArea : kNameArea;
    return get(area - used, vFree);
}

STDMETHODIMP CGlobalTimerTable::get_FirmwareVersion(VARIANT* pVal) {
    return get(static_cast<std::int32_t>(m_lFirmware), pVal);
}

STDMETHODIMP CGlobalTimerTable::put_FirmwareVersion(VARIANT newVal) {
    std::int32_t version = 0;
    const HRESULT hr = put(version, newVal);
    if (SUCCEEDED(hr))
        m_lFirmware = version;
    return hr;
}
