#include "devicecom/api/NYXWirelessKnownDeviceSet.h"

#include "com/CComObject.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

#include <algorithm>

using namespace QXL_VARDO;

namespace {

constexpr std::uint16_t kLastDeviceFlashId = 3000;
constexpr std::size_t kBlocks = 128;

// IDs, indexes and flash IDs are the low 16 bits of the caller's integer, without conversion.
std::uint16_t Low16(const VARIANT& value) {
    return value.vt == VT_UI1 || value.vt == VT_I1 ? value.bVal : value.uiVal;
}

} // namespace

void NYXWirelessKnownDeviceSet::MarkFlashIdUsed(std::uint16_t flashId) {
    if (flashId >= kFirstFlashId && flashId < kFirstFlashId + kFlashIds)
        m_usedFlashIds.set(flashId - kFirstFlashId);
}

std::uint16_t NYXWirelessKnownDeviceSet::DrawFlashId() {
    for (std::size_t slot = 0; slot < kFlashIds; ++slot)
        if (!m_usedFlashIds.test(slot)) {
            m_usedFlashIds.set(slot);
            return static_cast<std::uint16_t>(kFirstFlashId + slot);
        }
    return 0;
}

bool NYXWirelessKnownDeviceSet::BuildFromStream(const BYTE* bytes, std::size_t count) {
    constexpr std::size_t size = NYXWirelessKnownDeviceEntry::kRecordSize;
    for (std::size_t offset = 0; offset + size <= count; offset += size) {
        CComObject<NYXWirelessKnownDeviceEntry>* created = nullptr;
        if (FAILED(CComObject<NYXWirelessKnownDeviceEntry>::CreateInstance(&created))) {
            LogLine(CMonitor::Error,
                    "NYXWirelessKnownDeviceSet::BuildFromStream - unable to create INYXWirelessKnownDeviceSet object");
            return false;
        }
        std::copy_n(bytes + offset, size, created->GetRecord().begin());
        MarkFlashIdUsed(created->FlashId());
        m_entries.push_back(Held{CComPtr<INYXWirelessKnownDeviceEntry>(created), created});
    }
    // A trailing partial record is not a device; the table it came with is not whole.
    return count % size == 0;
}

zuk::DString NYXWirelessKnownDeviceSet::StreamBlock(std::size_t block) {
    zuk::DString records;
    try {
        for (Held& held : m_entries) {
            if (held.entry->DeviceId() % kBlocks != block)
                continue;
            const std::uint16_t flashId = held.entry->FlashId();
            if (flashId < kFirstFlashId || flashId > kLastDeviceFlashId)
                held.entry->SetFlashId(DrawFlashId());
            const auto& record = held.entry->GetRecord();
            records.addstr(reinterpret_cast<const char*>(record.data()), static_cast<long>(record.size()));
        }
    } catch (...) {
        LogLine(CMonitor::Error, "NYXWirelessKnownDeviceSet::stream - exception");
        records.leere();
    }
    return records;
}

HRESULT NYXWirelessKnownDeviceSet::HandOut(const Held* held, INYXWirelessKnownDeviceEntry** out) {
    if (held != nullptr)
        *out = CComPtr<INYXWirelessKnownDeviceEntry>(held->reference).Detach();
    return S_OK;
}

STDMETHODIMP NYXWirelessKnownDeviceSet::GetEntry(VARIANT pos, INYXWirelessKnownDeviceEntry** pEntry) {
    if (pEntry == nullptr)
        return E_POINTER;
    *pEntry = nullptr;
    return Guarded("NYXWirelessKnownDeviceSet::GetEntry - exception", S_OK, [&] {
        const std::size_t index = Low16(pos);
        return HandOut(index < m_entries.size() ? &m_entries[index] : nullptr, pEntry);
    });
}

STDMETHODIMP NYXWirelessKnownDeviceSet::CheckForValue(VARIANT value, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    return Guarded("NYXWirelessKnownDeviceSet::CheckForValue - exception", S_OK, [&] {
        const std::uint16_t id = Low16(value);
        const bool found = std::any_of(m_entries.begin(), m_entries.end(),
                                       [&](const Held& held) { return held.entry->DeviceId() == id; });
        CVariantArg::Write<BYTE>(bResult, found ? 1 : 0);
        return found ? S_FALSE : S_OK;
    });
}

// The set takes over the caller's reference and adds none: a caller that keeps using its
// pointer holds a further reference of its own.
STDMETHODIMP NYXWirelessKnownDeviceSet::AddEntry(INYXWirelessKnownDeviceEntry* pEntry) {
    return Guarded("NYXWirelessKnownDeviceSet::AddEntry - exception", S_OK, [&]() -> HRESULT {
        auto* entry = dynamic_cast<NYXWirelessKnownDeviceEntry*>(pEntry);
        if (entry == nullptr) {
            LogLine(CMonitor::Error, "NYXWirelessKnownDeviceSet::AddEntry - invalid entry");
            return E_INVALIDARG;
        }
        CComPtr<INYXWirelessKnownDeviceEntry> reference;
        reference.Attach(pEntry);
        m_entries.push_back(Held{std::move(reference), entry});
        return S_OK;
    });
}

// The entry to update is found by the argument's device ID.
STDMETHODIMP NYXWirelessKnownDeviceSet::UpdateEntry(INYXWirelessKnownDeviceEntry* pEntry) {
    return Guarded("NYXWirelessKnownDeviceSet::UpdateEntry - exception", S_FALSE, [&]() -> HRESULT {
        auto* source = dynamic_cast<NYXWirelessKnownDeviceEntry*>(pEntry);
        if (source == nullptr)
            return S_FALSE;
        const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                        [&](const Held& held) { return held.entry->DeviceId() == source->DeviceId(); });
        if (found == m_entries.end())
            return S_FALSE;
        found->entry->UpdateFrom(*source);
        return S_OK;
    });
}

STDMETHODIMP NYXWirelessKnownDeviceSet::DeleteEntry(VARIANT varID) {
    return Guarded("NYXWirelessKnownDeviceSet::DeleteEntry - exception", S_OK, [&]() -> HRESULT {
        const std::uint16_t id = Low16(varID);
        std::erase_if(m_entries, [&](const Held& held) { return held.entry->DeviceId() == id; });
        return S_FALSE;
    });
}

STDMETHODIMP NYXWirelessKnownDeviceSet::GetEntryByFlashID(VARIANT flashID, INYXWirelessKnownDeviceEntry** pEntry) {
    if (pEntry == nullptr)
        return E_POINTER;
    *pEntry = nullptr;
    return Guarded("NYXWirelessKnownDeviceSet::GetEntryByFlashID - exception", S_OK, [&] {
        const std::uint16_t flashId = Low16(flashID);
        const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                        [&](const Held& held) { return held.entry->FlashId() == flashId; });
        return HandOut(found == m_entries.end() ? nullptr : &*found, pEntry);
    });
}
