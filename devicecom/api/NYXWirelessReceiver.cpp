#include "devicecom/api/NYXWirelessReceiver.h"

#include "com/CComObject.h"
#include "devicecom/api/CVardoConnection.h"
#include "devicecom/api/DeviceCommands.h"
#include "devicecom/api/NYXWirelessConfigData.h"
#include "devicecom/api/NYXWirelessKnownDeviceSet.h"
#include "devicecom/api/NYXWirelessUnknownDeviceEntry.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "devicecom/objects/CDataCollection.h"

using namespace QXL_VARDO;

namespace {

constexpr int kReceiverTimeout = 10;
constexpr int kKnownTableTries = 3;
// Known-device blocks are numbered below 128 (an ID's block is the ID modulo 128).
constexpr std::size_t kKnownTableBlocks = 128;
constexpr unsigned char kTableStart = 0x81;
constexpr unsigned char kTableEnd = 0x80;

const BYTE* ReceiverBytes(const zuk::DString& payload) {
    return reinterpret_cast<const BYTE*>(payload.getstr());
}

} // namespace

bool NYXWirelessReceiver::HasConnection(const char* member) const {
    if (m_pConnection != nullptr)
        return true;
    LogFormat(CMonitor::Error, "NYXWirelessReceiver::%s - no connection", member);
    return false;
}

bool NYXWirelessReceiver::HasLink(const char* member) const {
    if (m_pConnection != nullptr && m_pConnection->GetLink() != nullptr)
        return true;
    LogFormat(CMonitor::Error, "NYXWirelessReceiver::%s - no connection", member);
    return false;
}

SHORT NYXWirelessReceiver::Command(SHORT code, zuk::DString& payload, bool* replied) {
    if (replied != nullptr)
        *replied = false;
    if (m_pConnection->GetLink() == nullptr)
        return -1;
    int received = 0;
    const SHORT reply = m_pConnection->Exchange(code, payload, kReceiverTimeout, &received);
    if (replied != nullptr)
        *replied = received == 1;
    return reply;
}

STDMETHODIMP NYXWirelessReceiver::GetWirelessConfigTable(INYXWirelessConfigData** ppWirelessConfigData) {
    if (ppWirelessConfigData == nullptr)
        return E_POINTER;
    *ppWirelessConfigData = nullptr;
    return Guarded("NYXWirelessConnection::GetWirelessConfigTable - exception", S_OK, [&]() -> HRESULT {
        if (!HasConnection("GetWirelessConfigTable"))
            return S_OK;
        zuk::DString payload;
        if (Command(kGetConfigTable, payload) != 1 || payload.laenge() < 1)
            return S_OK;
        const HRESULT hr =
            CreateFilledObject<NYXWirelessConfigData>(ppWirelessConfigData, [&](NYXWirelessConfigData& table) {
                table.SetTable(ReceiverBytes(payload), static_cast<std::size_t>(payload.laenge()));
                return true;
            });
        return hr;
    });
}

STDMETHODIMP NYXWirelessReceiver::SetWirelessConfigTable(INYXWirelessConfigData* pWirelessConfigData) {
    return Guarded("NYXWirelessConnection::SetWirelessConfigTable - exception", S_OK, [&]() -> HRESULT {
        if (!HasConnection("SetWirelessConfigTable"))
            return S_OK;
        // Only the server's own table object carries the bytes the device expects.
        auto* table = dynamic_cast<NYXWirelessConfigData*>(pWirelessConfigData);
        if (table == nullptr) {
            LogLine(CMonitor::Error, "NYXWirelessReceiver::SetWirelessConfigTable - invalid table");
            return S_OK;
        }
        zuk::DString payload(reinterpret_cast<const char*>(table->Table().data()),
                             static_cast<long>(table->Table().size()));
        // A table the device did not take is reported, as a success code, to the caller.
        return Command(kSetConfigTable, payload) == 1 ? S_OK : S_FALSE;
    });
}

STDMETHODIMP NYXWirelessReceiver::GetUnknownTableEntry(VARIANT varPos, INYXWirelessUnknownDeviceEntry** ppEntry) {
    if (ppEntry == nullptr)
        return E_POINTER;
    *ppEntry = nullptr;
    return Guarded("NYXWirelessConnection::GetUnknownTableEntry - exception", S_OK, [&]() -> HRESULT {
        if (!HasConnection("GetUnknownTableEntry"))
            return S_OK;
        // The position is the low byte of the caller's integer, taken without conversion.
        zuk::DString payload;
        payload << varPos.bVal;
        if (Command(kGetUnknownEntry, payload) != 1 || payload.laenge() < 1)
            return S_OK;
        return CreateFilledObject<NYXWirelessUnknownDeviceEntry>(ppEntry, [&](NYXWirelessUnknownDeviceEntry& entry) {
            entry.SetRecord(ReceiverBytes(payload), static_cast<std::size_t>(payload.laenge()));
            return true;
        });
    });
}

bool NYXWirelessReceiver::ReadKnownDeviceBlocks(zuk::DString& table) {
    std::uint16_t block = 1;
    int partsRead = 1;
    int triesLeft = kKnownTableTries;
    SHORT reply = 0;
    do {
        ++block;
        zuk::DString payload;
        AppendLittleEndian<std::uint16_t>(payload, block);
        bool replied = false;
        reply = Command(kReadKnownTable, payload, &replied);
        if (replied && payload.laenge() > 0 && reply > 0 && reply < static_cast<SHORT>(kKnownTableBlocks)) {
            block = static_cast<std::uint16_t>(reply);
            table << payload;
            LogFormat(CMonitor::Info, "NYXWirelessReceiver::ReadKnownDeviceTable - Block: %2i Bytes: %4i - succeeded",
                      block, static_cast<int>(payload.laenge()));
            ++partsRead;
            triesLeft = kKnownTableTries;
            continue;
        }
        if (replied)
            LogFormat(CMonitor::Notice, "NYXWirelessReceiver::ReadKnownDeviceTable - part %i failed", partsRead);
        --triesLeft;
    } while (triesLeft > 0 && reply != 0 && block < kKnownTableBlocks - 1);
    return triesLeft > 0;
}

STDMETHODIMP NYXWirelessReceiver::ReadKnownDeviceTable(INYXWirelessKnownDeviceSet** pKnownDevices) {
    if (pKnownDevices == nullptr)
        return E_POINTER;
    *pKnownDevices = nullptr;
    return Guarded("NYXWirelessReceiver::ReadKnownDeviceTable - exception", S_FALSE, [&]() -> HRESULT {
        LogLine(CMonitor::Info, "NYXWirelessReceiver::ReadKnownDeviceTable - Reading Known Device Table Values");
        if (!HasLink("ReadKnownDeviceTable"))
            return S_OK;
        zuk::DString table;
        if (!ReadKnownDeviceBlocks(table))
            return S_FALSE;
        CComObject<NYXWirelessKnownDeviceSet>* set = nullptr;
        if (FAILED(CComObject<NYXWirelessKnownDeviceSet>::CreateInstance(&set))) {
            LogLine(CMonitor::Critical, "NYXWirelessReceiver::ReadKnownDeviceTable - Error creating table set");
            return S_OK;
        }
        const CComPtr<INYXWirelessKnownDeviceSet> held(set);
        if (table.laenge() == 0)
            LogLine(CMonitor::Info, "NYXWirelessReceiver::ReadKnownDeviceTable - No Entries found");
        else if (set->BuildFromStream(ReceiverBytes(table), static_cast<std::size_t>(table.laenge())))
            LogLine(CMonitor::Info, "NYXWirelessReceiver::ReadKnownDeviceTable - Succeeded");
        else
            LogLine(CMonitor::Error, "NYXWirelessReceiver::ReadKnownDeviceTable - Invalid Values Recveived");
        return held->QueryInterface(uuidof<INYXWirelessKnownDeviceSet>(), reinterpret_cast<void**>(pKnownDevices));
    });
}

bool NYXWirelessReceiver::SendKnownDeviceBlocks(NYXWirelessKnownDeviceSet& set) {
    zuk::DString marker;
    marker << kTableStart;
    // Every block is sent even after a refusal, so the device gets as much of the table as it takes.
    bool accepted = Command(kSendKnownTable, marker) == 1;
    // Every block an ID modulo 128 can fall in, so that no known device is left out.
    for (std::size_t block = 0; block < kKnownTableBlocks; ++block) {
        zuk::DString records = set.StreamBlock(block);
        if (records.laenge() == 0)
            continue;
        if (Command(kSendKnownTable, records) == 1) {
            LogFormat(CMonitor::Info, "NYXWirelessReceiver::SendKnownDeviceTable - Sending Block %d successful",
                      static_cast<int>(block));
        } else {
            LogFormat(CMonitor::Warning, "NYXWirelessReceiver::SendKnownDeviceTable - Error sending Block %d",
                      static_cast<int>(block));
            accepted = false;
        }
    }
    marker.leere();
    marker << kTableEnd;
    return Command(kSendKnownTable, marker) == 1 && accepted;
}

STDMETHODIMP NYXWirelessReceiver::SendKnownDeviceTable(INYXWirelessKnownDeviceSet* pKnownDevices) {
    return Guarded("NYXWirelessReceiver::SendKnownDeviceTable - Unknown exception", S_OK, [&]() -> HRESULT {
        if (!HasLink("SendKnownDeviceTable"))
            return S_OK;
        // Only the server's own set holds the records in the device's layout.
        auto* set = dynamic_cast<NYXWirelessKnownDeviceSet*>(pKnownDevices);
        if (set == nullptr) {
            LogLine(CMonitor::Error, "NYXWirelessReceiver::SendKnownDeviceTable - invalid table set");
            return S_OK;
        }
        return SendKnownDeviceBlocks(*set) ? S_OK : S_FALSE;
    });
}

STDMETHODIMP NYXWirelessReceiver::ResetKnownDeviceTable() {
    return Guarded("NYXWirelessReceiver::ResetKnownDeviceTable - Unknown exception", S_OK, [&]() -> HRESULT {
        if (!HasLink("ResetKnownDeviceTable"))
            return S_OK;
        zuk::DString payload;
        if (Command(kResetKnownTable, payload) != 1)
            return S_FALSE;
        LogLine(CMonitor::Info, "NYXWirelessReceiver::ResetKnownDeviceTable - Resetting KnownDevicetable successful");
        return S_OK;
    });
}
