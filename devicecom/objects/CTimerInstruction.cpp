#include "devicecom/objects/CTimerInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CVardoCommon.h"

#include <algorithm>
#include <array>
#include <cmath>

using QXL_VARDO::CVardoCommon;
using QXL_VARDO::Guarded;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr BYTE kSpecialDayBit = 0x80;
constexpr BYTE kWeekDayBits = 0x7F;
constexpr long kSecondsPerDay = 86400;

const char* const kNotWeekSet =
    "CTimerInstruction::SetWeekDays - timer not of type 'week' or there are no instructions";
const char* const kNotWeekGet =
    "CTimerInstruction::GetWeekDays - timer not of type 'week' or there are no instructions";

} // namespace

LONG CTimerInstruction::EntryBytes() const {
    return m_type == TIMER_WEEK ? 2 : m_type == TIMER_SPECIALDAY ? 4 : 0;
}

LONG CTimerInstruction::EntryCount() const {
    const LONG bytes = EntryBytes();
    return bytes == 0 ? 0 : m_entries.laenge() / bytes;
}

void CTimerInstruction::ClearEntries() {
    m_entries.leere();
    m_head = 0;
}

void CTimerInstruction::WriteResult(VARIANT* result, bool success) {
    if (result != nullptr)
        CVariantArg::Write(result, static_cast<std::int32_t>(success ? 1 : 0));
}

bool CTimerInstruction::build(const BYTE* data, LONG length) {
    if (length < 1 || data == nullptr)
        return true;
    m_head = data[0];
    m_entries.putstr(reinterpret_cast<const char*>(data + 1), length - 1);
    m_type = m_head < kSpecialDayBit ? TIMER_WEEK : TIMER_SPECIALDAY;
    return true;
}

bool CTimerInstruction::stream(zuk::DString& out) {
    out.leere();
    if (m_entries.laenge() == 0)
        return true;
    if (m_type == TIMER_UNKNOWN) {
        LogLine(CMonitor::Warning, "CTimerInstruction::stream - timer type not set -> instructions lost");
        return true;
    }
    m_head = m_type == TIMER_SPECIALDAY ? m_head | kSpecialDayBit : m_head & ~kSpecialDayBit;
    out << static_cast<unsigned char>(m_head);
    out.addstr(m_entries.getstr(), m_entries.laenge());
    return true;
}

bool CTimerInstruction::ResizeEntries(std::int32_t count) {
    if (m_type == TIMER_UNKNOWN || count < 0) {
        LogLine(CMonitor::Error,
                "CTimerInstruction::SetTimerCount - timer type not set -> setting count not possible!");
        return false;
    }
    if (count == 0) {
        ClearEntries();
        return true;
    }
    // Growing keeps every entry and adds zero entries; shrinking drops the last ones.
    std::string resized(static_cast<std::size_t>(count) * static_cast<std::size_t>(EntryBytes()), '\0');
    std::copy_n(m_entries.getstr(), std::min<std::size_t>(resized.size(), static_cast<std::size_t>(m_entries.laenge())),
                resized.begin());
    m_entries.putstr(resized.data(), static_cast<long>(resized.size()));
    return true;
}

bool CTimerInstruction::WriteEntry(std::int32_t position, DATE dateTime) {
    if (!IsEntry(position)) {
        LogLine(CMonitor::Warning, "CTimerInstruction::SetTimerAt - invalid index");
        return false;
    }
    CRecordCursor entries(m_entries);
    const ULONG offset = static_cast<ULONG>(position * EntryBytes());
    if (m_type == TIMER_SPECIALDAY)
        return entries.WriteAt<std::uint32_t>(offset, CVardoCommon::DATEToRabbit(dateTime));
    // A time of day: 86400 seconds (24:00) is the last one accepted. A DATE holds whole
    // seconds only to within a hair, so they are rounded.
    const double seconds = std::round(dateTime * kSecondsPerDay);
    if (!(seconds >= 0 && seconds <= kSecondsPerDay)) {
        LogLine(CMonitor::Warning, "CTimerInstruction::SetTimerAt - invalid time of day");
        return false;
    }
    return entries.WriteAt<std::uint16_t>(offset, static_cast<std::uint16_t>(static_cast<long>(seconds) / 2));
}

STDMETHODIMP CTimerInstruction::SetTimerType(EN_TIMER_TYPE enType) {
    if (m_type == TIMER_UNKNOWN)
        m_type = enType;
    else if (enType != m_type)
        LogLine(CMonitor::Error,
                "CTimerInstruction::SetTimerType - timer has already a type -> switching is not possible!");
    return S_OK;
}

STDMETHODIMP CTimerInstruction::GetTimerType(EN_TIMER_TYPE* enType) {
    if (enType == nullptr)
        return E_POINTER;
    *enType = m_type;
    return S_OK;
}

STDMETHODIMP CTimerInstruction::SetTimerCount(VARIANT Count, VARIANT* pResult) {
    return Guarded("CTimerInstruction::SetTimerCount - unknown exception caught", E_FAIL, [&] {
        std::int32_t count = 0;
        const HRESULT hr = put(count, Count);
        if (FAILED(hr))
            return hr;
        WriteResult(pResult, ResizeEntries(count));
        return S_OK;
    });
}

STDMETHODIMP CTimerInstruction::GetTimerCount(VARIANT* Size) {
    return get(static_cast<std::int32_t>(EntryCount()), Size);
}

STDMETHODIMP CTimerInstruction::SetTimerAt(VARIANT pos, VARIANT DateTime, VARIANT* bResult) {
    std::int32_t position = 0;
    DATE dateTime = 0;
    HRESULT hr = put(position, pos);
    if (SUCCEEDED(hr))
        hr = CVariantArg::ReadDate(DateTime, dateTime);
    if (FAILED(hr))
        return hr;
    WriteResult(bResult, WriteEntry(position, dateTime));
    return S_OK;
}

STDMETHODIMP CTimerInstruction::GetTimerAt(VARIANT pos, VARIANT* DateTime) {
    if (DateTime == nullptr)
        return E_POINTER;
    std::int32_t position = 0;
    const HRESULT hr = put(position, pos);
    if (FAILED(hr))
        return hr;
    CVariantArg::WriteDate(DateTime, 0.0);
    if (!IsEntry(position)) {
        LogLine(CMonitor::Warning, "CTimerInstruction::GetTimerAt - invalid index");
        return S_OK;
    }
    CRecordCursor entries(m_entries);
    const ULONG offset = static_cast<ULONG>(position * EntryBytes());
    if (m_type == TIMER_SPECIALDAY)
        CVariantArg::WriteDate(DateTime, CVardoCommon::RabbitToDATE(entries.ReadAt<std::uint32_t>(offset)));
    else
        CVariantArg::WriteDate(DateTime, entries.ReadAt<std::uint16_t>(offset) * 2.0 / kSecondsPerDay);
    return S_OK;
}

STDMETHODIMP CTimerInstruction::AddTimer(VARIANT DateTime, VARIANT* bResult) {
    return Guarded("CTimerInstruction::AddTimer - unknown exception caught", E_FAIL, [&] {
        const std::int32_t last = EntryCount();
        VARIANT count;
        CVariantArg::Write(&count, last + 1);
        VARIANT grown;
        HRESULT hr = SetTimerCount(count, &grown);
        if (FAILED(hr))
            return hr;
        VARIANT position;
        CVariantArg::Write(&position, last);
        return SetTimerAt(position, DateTime, bResult);
    });
}

STDMETHODIMP CTimerInstruction::RemoveTimer(VARIANT pos, VARIANT* bResult) {
    return Guarded("CTimerInstruction::RemoveTimer - unknown exception caught", E_FAIL, [&] {
        std::int32_t position = 0;
        const HRESULT hr = put(position, pos);
        if (FAILED(hr))
            return hr;
        if (!IsEntry(position)) {
            LogLine(CMonitor::Notice, "CTimerInstruction::RemoveTimer - index out of bound");
            WriteResult(bResult, false);
        } else if (EntryCount() == 1) {
            ClearEntries();
            LogLine(CMonitor::Info, "CTimerInstruction::RemoveTimer - no timer");
            WriteResult(bResult, true);
        } else {
            std::string entries(m_entries.getstr(), static_cast<std::size_t>(m_entries.laenge()));
            entries.erase(static_cast<std::size_t>(position * EntryBytes()), static_cast<std::size_t>(EntryBytes()));
            m_entries.putstr(entries.data(), static_cast<long>(entries.size()));
            WriteResult(bResult, true);
        }
        return S_OK;
    });
}

STDMETHODIMP CTimerInstruction::SetWeekDays(LONG Mo, LONG Tu, LONG We, LONG Th, LONG Fr, LONG Sa, LONG Su,
                                            VARIANT* bResult) {
    if (m_type != TIMER_WEEK) {
        LogLine(CMonitor::Warning, kNotWeekSet);
        WriteResult(bResult, false);
        return S_OK;
    }
    // Bit 0 is Sunday, then Monday to Saturday.
    const std::array<LONG, 7> days = {Su, Mo, Tu, We, Th, Fr, Sa};
    BYTE bits = 0;
    for (std::size_t i = 0; i < days.size(); ++i)
        bits |= days[i] != 0 ? static_cast<BYTE>(1u << i) : 0;
    m_head = static_cast<BYTE>((m_head & ~kWeekDayBits) | bits);
    WriteResult(bResult, true);
    return S_OK;
}

STDMETHODIMP CTimerInstruction::GetWeekDays(LONG* Mo, LONG* Tu, LONG* We, LONG* Th, LONG* Fr, LONG* Sa, LONG* Su,
                                            VARIANT* bResult) {
    const std::array<LONG*, 7> days = {Su, Mo, Tu, We, Th, Fr, Sa};
    if (std::find(days.begin(), days.end(), nullptr) != days.end())
        return E_POINTER;
    if (m_type != TIMER_WEEK) {
        LogLine(CMonitor::Warning, kNotWeekGet);
        WriteResult(bResult, false);
        return S_OK;
    }
    for (std::size_t i = 0; i < days.size(); ++i)
        *days[i] = (m_head >> i) & 1;
    WriteResult(bResult, true);
    return S_OK;
}

STDMETHODIMP CTimerInstruction::RemoveAll() {
    ClearEntries();
    return S_OK;
}

// The record has no invert flag: both accessors accept the call and change nothing.
STDMETHODIMP CTimerInstruction::get_Invert(VARIANT*) {
    return S_OK;
}

STDMETHODIMP CTimerInstruction::put_Invert(VARIANT) {
    return S_OK;
}
