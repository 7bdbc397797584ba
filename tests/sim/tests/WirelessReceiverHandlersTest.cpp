// The simulated wireless receivers against the device server's receiver interface: the port table,
// the heard devices, the known-device table read in blocks, replaced and cleared, and each refusal.
#include "ApiCoreFixture.h"
#include "WirelessReceiverHandlers.h"

#include "devicecom/typelib/VARDOinterface_i.h"

#include <gtest/gtest.h>

namespace {

using sim::Bytes;

class WirelessReceiverSim : public apitest::ApiCore {
protected:
    void SetUp() override {
        ApiCore::SetUp();
        state = sim::InstallWirelessReceiverHandlers(device);
        connection = Connect();
        ASSERT_TRUE(connection);
        ASSERT_EQ(connection->QueryInterface(uuidof<INYXWirelessReceiver>(), reinterpret_cast<void**>(&receiver)),
                  S_OK);
    }
    void TearDown() override {
        receiver.Release();
        connection.Release();
        ApiCore::TearDown();
    }
    // The receivers' state under its lock, as the simulator's thread changes it.
    template <class Action> void With(Action action) {
        std::lock_guard guard(state->lock);
        action(*state);
    }
    std::vector<std::uint16_t> KnownIds() {
        std::vector<std::uint16_t> ids;
        With([&](sim::WirelessReceiver& receiverState) {
            for (const Bytes& record : receiverState.known)
                ids.push_back(sim::KnownFromRecord(record).id);
        });
        return ids;
    }
    CComPtr<INYXWirelessKnownDeviceSet> ReadKnown() {
        CComPtr<INYXWirelessKnownDeviceSet> set;
        EXPECT_EQ(receiver->ReadKnownDeviceTable(&set), S_OK);
        return set;
    }
    static int EntryCount(INYXWirelessKnownDeviceSet* set) {
        for (int index = 0;; ++index) {
            CComPtr<INYXWirelessKnownDeviceEntry> entry;
            set->GetEntry(CComVariant(index), &entry);
            if (!entry)
                return index;
        }
    }

    std::shared_ptr<sim::WirelessReceiver> state;
    CComPtr<IVardoConnection> connection;
    CComPtr<INYXWirelessReceiver> receiver;
};

TEST_F(WirelessReceiverSim, ThePortTableIsReadAndReplacedUnlessRefused) {
    const Bytes table{2, 1, 1, 0x35, 9, 1, 2, 0, 0x12, 8, 3, 3, 1, 0x20, 7};
    With([&](sim::WirelessReceiver& receiverState) { receiverState.portTable = table; });
    CComPtr<INYXWirelessConfigData> read;
    ASSERT_EQ(receiver->GetWirelessConfigTable(&read), S_OK);
    ASSERT_TRUE(read);
    CComVariant port, protocol, status, baud, format;
    ASSERT_EQ(read->GetValueAt(CComVariant(0), &port, &protocol, &status, &baud, &format), S_OK);
    EXPECT_EQ(port.bVal, 2);
    EXPECT_EQ(baud.bVal, 3);
    ASSERT_EQ(read->SetValueAt(CComVariant(0), CComVariant(1), CComVariant(2), CComVariant(0), CComVariant(6),
                               CComVariant(1)),
              S_OK);
    EXPECT_EQ(receiver->SetWirelessConfigTable(read), S_OK);
    With([](sim::WirelessReceiver& receiverState) {
        EXPECT_EQ(receiverState.portTable, (Bytes{1, 2, 0, 0x61, 9, 1, 2, 0, 0x12, 8, 3, 3, 1, 0x20, 7}));
        receiverState.refusing = {72, 73};
    });
    EXPECT_EQ(receiver->SetWirelessConfigTable(read), S_FALSE);
    CComPtr<INYXWirelessConfigData> none;
    EXPECT_EQ(receiver->GetWirelessConfigTable(&none), S_OK);
    EXPECT_FALSE(none);
}

TEST_F(WirelessReceiverSim, HeardDevicesComeByPositionAndNothingAfterTheLast) {
    With([](sim::WirelessReceiver& receiverState) {
        receiverState.heard = {sim::HeardRecord(7, 1, 5, {1, 2, 3, 4}, "Fenster"),
                               sim::HeardRecord(8, 2, 6, {1, 2, 3, 4, 5, 6}, "")};
    });
    for (int position : {0, 1}) {
        CComPtr<INYXWirelessUnknownDeviceEntry> entry;
        ASSERT_EQ(receiver->GetUnknownTableEntry(CComVariant(position), &entry), S_OK);
        ASSERT_TRUE(entry) << position;
        CComVariant id;
        entry->get_ID(&id);
        EXPECT_EQ(id.uiVal, 7 + position);
    }
    CComPtr<INYXWirelessUnknownDeviceEntry> after;
    EXPECT_EQ(receiver->GetUnknownTableEntry(CComVariant(2), &after), S_OK);
    EXPECT_FALSE(after);
}

TEST_F(WirelessReceiverSim, TheKnownTableGoesOutInBlocksAndComesBackWhole) {
    With([](sim::WirelessReceiver& receiverState) {
        for (std::uint16_t id = 1; id <= 6; ++id)
            receiverState.known.push_back(sim::KnownRecord(
                sim::KnownDevice::Named(id, static_cast<std::uint16_t>(1999 + id), "Raum " + std::to_string(id))));
    });
    CComPtr<INYXWirelessKnownDeviceSet> set = ReadKnown();
    ASSERT_TRUE(set);
    EXPECT_EQ(EntryCount(set), 6);
    // Blocks 2 and 3 with four and two records, then the end.
    std::vector<Bytes> asked = Received(75);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], (Bytes{2, 0}));
    EXPECT_EQ(asked[2], (Bytes{4, 0}));

    ASSERT_EQ(set->DeleteEntry(CComVariant(3)), S_FALSE);
    EXPECT_EQ(receiver->SendKnownDeviceTable(set), S_OK);
    EXPECT_EQ(KnownIds(), (std::vector<std::uint16_t>{1, 2, 4, 5, 6}));
    With([](sim::WirelessReceiver& receiverState) {
        EXPECT_EQ(sim::KnownFromRecord(receiverState.known[2]).name, "Raum 4");
        EXPECT_EQ(receiverState.knownTableWrites, 1);
    });
}

TEST_F(WirelessReceiverSim, ARefusedBlockKeepsTheOldTableAndTheResetClearsIt) {
    With([](sim::WirelessReceiver& receiverState) {
        receiverState.known = {sim::KnownRecord(sim::KnownDevice::Named(1, 2000, "")),
                               sim::KnownRecord(sim::KnownDevice::Named(2, 2001, ""))};
    });
    CComPtr<INYXWirelessKnownDeviceSet> set = ReadKnown();
    ASSERT_TRUE(set);
    ASSERT_EQ(set->DeleteEntry(CComVariant(1)), S_FALSE);
    With([](sim::WirelessReceiver& receiverState) { receiverState.refusing = {76, 77}; });
    EXPECT_EQ(receiver->SendKnownDeviceTable(set), S_FALSE);
    EXPECT_EQ(receiver->ResetKnownDeviceTable(), S_FALSE);
    EXPECT_EQ(KnownIds(), (std::vector<std::uint16_t>{1, 2}));
    With([](sim::WirelessReceiver& receiverState) { receiverState.refusing.clear(); });
    EXPECT_EQ(receiver->ResetKnownDeviceTable(), S_OK);
    EXPECT_TRUE(KnownIds().empty());
    EXPECT_EQ(EntryCount(ReadKnown()), 0);
}

TEST_F(WirelessReceiverSim, RecordsKeepEveryFieldOfTheDevicesLayout) {
    sim::KnownDevice device{.id = 300, .flashId = 2042, .protocol = 2, .deviceType = 7, .lastReceived = 123456,
                            .sendCycle = 90, .address = {1, 2, 3, 4, 5, 6}, .name = "Kessel", .key = "geheim",
                            .saveCycle = 120, .measureCycle = 60, .status = 0x8A, .offsets = {-3, 0, 1, 2},
                            .factors = {500, 1234, 1000, -1}, .eventId = 2001};
    const Bytes record = sim::KnownRecord(device);
    ASSERT_EQ(record.size(), sim::kKnownRecordSize);
    const sim::KnownDevice back = sim::KnownFromRecord(record);
    EXPECT_EQ(back.name, "Kessel");
    EXPECT_EQ(back.key, "geheim");
    EXPECT_EQ(back.status, 0x8A);
    EXPECT_EQ(back.offsets, device.offsets);
    EXPECT_EQ(back.factors, device.factors);
    EXPECT_EQ(back.eventId, 2001);
    EXPECT_EQ(sim::HeardRecord(1, 1, 0, {}, "").size(), sim::kHeardRecordSize);
}

} // namespace
