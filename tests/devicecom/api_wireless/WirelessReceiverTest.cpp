// The wireless receiver part of a connection against the simulated device: the configuration
// table, unknown devices and the known-device table in blocks, and the entry and set objects.
#include "WirelessFixture.h"
#include "com/CComObject.h"
#include "devicecom/api/NYXWirelessKnownDeviceEntry.h"
#include "devicecom/api/NYXWirelessKnownDeviceSet.h"

namespace wltest {
namespace {

// Drives a connection's wireless receiver interface against the simulated device and checks both
// the payloads sent and the results handed back. A test scripts the replies for a command code,
// calls the interface and compares what the device received under that code. Received payloads
// pile up for the whole test, so later counts include earlier calls. Known devices travel as
// 92-byte records, which a set object holds between reading and sending; some tests use the entry
// and set objects with no traffic at all. Return codes need care: S_OK can come with a null
// object, and S_FALSE can mean a refusal or a hit.
constexpr std::uint16_t kGetConfig = 72;
constexpr std::uint16_t kSetConfig = 73;
constexpr std::uint16_t kUnknown = 74;
constexpr std::uint16_t kReadKnown = 75;
constexpr std::uint16_t kSendKnown = 76;
constexpr std::uint16_t kResetKnown = 77;

// Puts the ID in bytes 0 and 1 and the flash ID in bytes 2 and 3, low byte first, then the
// protocol; the rest stays zero. KnownRecord(129, 2001, 0) therefore starts 81 00 D1 07 00. The
// send test compares whole payloads with these records, so a stray value in the other 87 bytes
// would fail it.
Bytes KnownRecord(std::uint16_t id, std::uint16_t flashId, std::uint8_t protocol = 2) {
    Bytes record(92, 0);
    record[0] = static_cast<std::uint8_t>(id);
    record[1] = static_cast<std::uint8_t>(id >> 8);
    record[2] = static_cast<std::uint8_t>(flashId);
    record[3] = static_cast<std::uint8_t>(flashId >> 8);
    record[4] = protocol;
    return record;
}

class Receiver : public Wireless {
protected:
    void SetUp() override {
        Wireless::SetUp();
        ASSERT_EQ(connection->QueryInterface(uuidof<INYXWirelessReceiver>(), reinterpret_cast<void**>(&receiver)),
                  S_OK);
    }
    // The interface pointer goes before the base class lets go of the connection it was queried
    // from.
    void TearDown() override {
        receiver.Release();
        Wireless::TearDown();
    }

    // A fresh object has no reference yet; the smart pointer takes the first one, and the caller
    // owns it. A flash ID of 0 means none is assigned, and sending the table fills it in.
    CComPtr<INYXWirelessKnownDeviceEntry> NewEntry(std::uint16_t id, std::uint16_t flashId) {
        CComObject<NYXWirelessKnownDeviceEntry>* entry = nullptr;
        EXPECT_EQ(CComObject<NYXWirelessKnownDeviceEntry>::CreateInstance(&entry), S_OK);
        CComPtr<INYXWirelessKnownDeviceEntry> held(entry);
        held->put_ID(CComVariant(static_cast<int>(id)));
        held->put_FlashID(CComVariant(static_cast<int>(flashId)));
        return held;
    }

    // Ownership works as in NewEntry: the returned pointer holds the first and only reference.
    CComPtr<INYXWirelessKnownDeviceSet> NewSet() {
        CComObject<NYXWirelessKnownDeviceSet>* set = nullptr;
        EXPECT_EQ(CComObject<NYXWirelessKnownDeviceSet>::CreateInstance(&set), S_OK);
        return CComPtr<INYXWirelessKnownDeviceSet>(set);
    }

    // GetEntry answers S_OK even where it has no entry to give, hence the test of the pointer
    // before it is used.
    std::uint16_t FlashIdOf(INYXWirelessKnownDeviceSet* set, int index) {
        CComPtr<INYXWirelessKnownDeviceEntry> entry;
        EXPECT_EQ(set->GetEntry(CComVariant(index), &entry), S_OK);
        CComVariant flashId;
        if (entry)
            entry->get_FlashID(&flashId);
        return flashId.uiVal;
    }

    CComPtr<INYXWirelessReceiver> receiver;
};

TEST_F(Receiver, ConfigTableFillsFromShortReplyAndGoesBackWhole) {
    // Ten bytes make two rows of five, while the table has three rows. In row 0 the fourth byte,
    // 0x35, holds two values: the high half gives baud 3, the low half format 5.
    Script(kGetConfig, {SimReply{1, Bytes{1, 1, 1, 0x35, 9, 2, 2, 0, 0x12, 8}}});
    CComPtr<INYXWirelessConfigData> table;
    ASSERT_EQ(receiver->GetWirelessConfigTable(&table), S_OK);
    ASSERT_TRUE(table);
    CComVariant port, protocol, status, baud, format;
    ASSERT_EQ(table->GetValueAt(CComVariant(0), &port, &protocol, &status, &baud, &format), S_OK);
    EXPECT_EQ(baud.vt, VT_UI1);
    EXPECT_EQ(baud.bVal, 3);
    EXPECT_EQ(format.bVal, 5);
    // Row 2 was not in the reply and reads as zeros; row 3 is past the end.
    ASSERT_EQ(table->GetValueAt(CComVariant(2), &port, &protocol, &status, &baud, &format), S_OK);
    EXPECT_EQ(port.bVal, 0);
    EXPECT_EQ(table->GetValueAt(CComVariant(3), &port, &protocol, &status, &baud, &format), E_INVALIDARG);

    // Fills the row the device did not send. Baud 3 and format 5 are packed again, so the row goes
    // out as 4, 1, 1, 0x35, 0.
    ASSERT_EQ(table->SetValueAt(CComVariant(2), CComVariant(4), CComVariant(1), CComVariant(1), CComVariant(3),
                                CComVariant(5)),
              S_OK);
    EXPECT_EQ(table->SetValueAt(CComVariant(3), CComVariant(4), CComVariant(1), CComVariant(1), CComVariant(3),
                                CComVariant(5)),
              E_INVALIDARG);
    // A refusal is a success code of its own; the table went whole all the same.
    Script(kSetConfig, {SimReply{0, {}}});
    EXPECT_EQ(receiver->SetWirelessConfigTable(table), S_FALSE);
    // All 15 bytes go back, including the fifth byte of rows 0 and 1 (9 and 8), which GetValueAt
    // does not hand out. This check has to come before the next send, because Only expects exactly
    // one payload under the code.
    EXPECT_EQ(Only(kSetConfig), (Bytes{1, 1, 1, 0x35, 9, 2, 2, 0, 0x12, 8, 4, 1, 1, 0x35, 0}));
    Script(kSetConfig, {SimReply{1, {}}});
    EXPECT_EQ(receiver->SetWirelessConfigTable(table), S_OK);
}

TEST_F(Receiver, FailedOrEmptyRepliesGiveNoObject) {
    // The first round refuses with reply code 0 although data are attached, the second accepts
    // with no data. Both calls still return S_OK, so a caller has to test the pointer.
    Script(kGetConfig, {SimReply{0, Bytes{1, 2, 3}}, SimReply{1, {}}});
    Script(kUnknown, {SimReply{0, Bytes(50, 1)}, SimReply{1, {}}});
    for (int i = 0; i < 2; ++i) {
        CComPtr<INYXWirelessConfigData> table;
        EXPECT_EQ(receiver->GetWirelessConfigTable(&table), S_OK);
        EXPECT_FALSE(table);
        CComPtr<INYXWirelessUnknownDeviceEntry> entry;
        EXPECT_EQ(receiver->GetUnknownTableEntry(CComVariant(1), &entry), S_OK);
        EXPECT_FALSE(entry);
    }
}

TEST_F(Receiver, UnknownDeviceShowsTheAddressBytesOfItsProtocol) {
    Bytes record(50, 0);
    record[0] = 0x34;
    record[1] = 0x12;
    // The address field takes bytes 12 to 31 and gets the values 1 to 20, so the text shows how
    // many of them were used.
    for (int i = 0; i < 20; ++i)
        record[12 + i] = static_cast<std::uint8_t>(i + 1);
    const std::string name = "Zähler Küche";
    std::copy(name.begin(), name.end(), record.begin() + 32);
    record[49] = 0xFE;
    // Byte 4 picks the address length: protocol 2 shows six bytes, protocol 7 all twenty.
    Bytes zigbee = record;
    record[4] = 2;
    zigbee[4] = 7;
    Script(kUnknown, {SimReply{1, record}, SimReply{1, zigbee}});

    CComPtr<INYXWirelessUnknownDeviceEntry> entry;
    ASSERT_EQ(receiver->GetUnknownTableEntry(CComVariant(300), &entry), S_OK);
    // The index travels as a single byte: 300 - 256 = 44.
    EXPECT_EQ(Received(kUnknown).front(), Bytes{44});
    ASSERT_TRUE(entry);
    CComBSTR address;
    CComVariant id, status;
    entry->get_Address(&address);
    EXPECT_EQ(apitest::Text(address), "01 02 03 04 05 06 ");
    entry->get_ID(&id);
    EXPECT_EQ(id.uiVal, 0x1234);
    entry->get_Status(&status);
    EXPECT_EQ(status.bVal, 2);
    CComBSTR text;
    entry->get_EntryName(&text);
    EXPECT_EQ(apitest::Text(text), name);

    // The pointer is emptied first, since passing its address lets the call overwrite it without
    // releasing the old entry.
    entry.Release();
    ASSERT_EQ(receiver->GetUnknownTableEntry(CComVariant(1), &entry), S_OK);
    CComBSTR all;
    entry->get_Address(&all);
    // Each byte prints as two digits and a space, so 20 bytes give 60 characters.
    EXPECT_EQ(apitest::Text(all).size(), 60u);
}

TEST_F(Receiver, ReadEndsOnReplyCodeZeroWithAnEmptySet) {
    Script(kReadKnown, {SimReply{0, {}}});
    CComPtr<INYXWirelessKnownDeviceSet> set;
    ASSERT_EQ(receiver->ReadKnownDeviceTable(&set), S_OK);
    ASSERT_TRUE(set);
    // The first request carries the number 2 in two bytes, low byte first.
    EXPECT_EQ(Only(kReadKnown), Le(2, 2));
    CComPtr<INYXWirelessKnownDeviceEntry> first;
    // An empty set is still an object, and asking it for a missing entry succeeds with a null
    // pointer.
    EXPECT_EQ(set->GetEntry(CComVariant(0), &first), S_OK);
    EXPECT_FALSE(first);
}

TEST_F(Receiver, ThreeRefusedBlocksGiveNoSet) {
    // Each reply has the length of one whole record, so the refusal is not a matter of size. The
    // read gives up after the third.
    Script(kReadKnown, {SimReply{200, Bytes(92)}, SimReply{200, Bytes(92)}, SimReply{200, Bytes(92)}});
    CComPtr<INYXWirelessKnownDeviceSet> set;
    EXPECT_EQ(receiver->ReadKnownDeviceTable(&set), S_FALSE);
    EXPECT_FALSE(set);
    EXPECT_EQ(Received(kReadKnown).size(), 3u);
}

TEST_F(Receiver, ReadTableMarksItsFlashIdsUsed) {
    // The reply code steers the read: after code 5 the next request asks for 6, and code 0 ends
    // the table.
    Script(kReadKnown, {SimReply{5, KnownRecord(7, 2000) + KnownRecord(8, 2002)}, SimReply{0, {}}});
    CComPtr<INYXWirelessKnownDeviceSet> set;
    ASSERT_EQ(receiver->ReadKnownDeviceTable(&set), S_OK);
    ASSERT_TRUE(set);
    const std::vector<Bytes> requests = Received(kReadKnown);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], Le(6, 2));
    EXPECT_EQ(FlashIdOf(set, 1), 2002);

    // Detach hands the only reference to the set, which AddEntry takes over. The new entry has no
    // flash ID; 2000 and 2002 are taken, so sending gives it 2001 and stores that in the entry
    // itself.
    ASSERT_EQ(set->AddEntry(NewEntry(9, 0).Detach()), S_OK);
    Script(kSendKnown, {});
    ASSERT_EQ(receiver->SendKnownDeviceTable(set), S_OK);
    EXPECT_EQ(FlashIdOf(set, 2), 2001);
}

// Every entry is sent, also one whose ID falls in block 127, and a refused block does not end
// the transfer; a refusal of any message makes the answer S_FALSE.
TEST_F(Receiver, SendGroupsRecordsByIdModulo128) {
    Script(kSendKnown, {});
    CComPtr<INYXWirelessKnownDeviceSet> set = NewSet();
    // 1 and 129 share block 1, because 129 mod 128 is 1; 5 goes to block 5 and 255 to block 127.
    // The three entries without a flash ID get 2000, 2001 and 2002, while 2500 stays as given.
    for (std::uint16_t id : {1, 129, 5, 255})
        ASSERT_EQ(set->AddEntry(NewEntry(id, id == 5 ? 2500 : 0).Detach()), S_OK);
    ASSERT_EQ(receiver->SendKnownDeviceTable(set), S_OK);
    const std::vector<Bytes> sent = Received(kSendKnown);
    // Three blocks stand between an opening message 0x81 and a closing message 0x80.
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent.front(), Bytes{0x81});
    EXPECT_EQ(sent[1], KnownRecord(1, 2000, 0) + KnownRecord(129, 2001, 0));
    EXPECT_EQ(sent[2], KnownRecord(5, 2500, 0));
    EXPECT_EQ(sent[3], KnownRecord(255, 2002, 0));
    EXPECT_EQ(sent.back(), Bytes{0x80});

    // The third message, the block of ID 5, is refused. Counted after the first five payloads, the
    // block of ID 255 is at index 5 + 3 = 8, and its flash ID is still 2002 from the first send.
    Script(kSendKnown, {SimReply{}, SimReply{}, SimReply{0, {}}});
    ASSERT_EQ(receiver->SendKnownDeviceTable(set), S_FALSE);
    const std::vector<Bytes> again = Received(kSendKnown);
    ASSERT_EQ(again.size(), 10u);
    EXPECT_EQ(again[8], KnownRecord(255, 2002, 0));
    EXPECT_EQ(again.back(), Bytes{0x80});

    // The opening and the closing message count as the blocks do.
    const std::vector<std::vector<SimReply>> refusals = {
        {SimReply{0, {}}}, {SimReply{}, SimReply{}, SimReply{}, SimReply{}, SimReply{0, {}}}};
    // The first list refuses the opening message, the second the fifth and last one. The size
    // printed on failure, 1 or 5, tells which case it was.
    for (const std::vector<SimReply>& replies : refusals) {
        Script(kSendKnown, replies);
        EXPECT_EQ(receiver->SendKnownDeviceTable(set), S_FALSE) << replies.size();
    }
    // Four transfers of five messages each.
    EXPECT_EQ(Received(kSendKnown).size(), 20u) << "every message sent each time";
}

TEST_F(Receiver, ResetSendsItsCommandAndTellsARefusal) {
    Script(kResetKnown, {SimReply{1, {}}, SimReply{0, {}}});
    EXPECT_EQ(receiver->ResetKnownDeviceTable(), S_OK);
    EXPECT_EQ(receiver->ResetKnownDeviceTable(), S_FALSE);
    const std::vector<Bytes> sent = Received(kResetKnown);
    ASSERT_EQ(sent.size(), 2u);
    // The command goes out without a payload.
    EXPECT_TRUE(sent.front().empty());
}

// The set takes over the reference the caller hands it: a caller that releases what it kept
// leaves the set the only holder, and the set releases it in the end.
TEST_F(Receiver, SetTakesOverTheAddedReferenceAndFindsTheEntry) {
    CComPtr<INYXWirelessKnownDeviceSet> set = NewSet();
    INYXWirelessKnownDeviceEntry* watched = nullptr;
    {
        // The count runs so: 1 from NewEntry, 3 after the two AddRef calls, 2 when this pointer
        // leaves its scope, 3 with the later lookup, 2 after the delete, 1 once the lookup is
        // released and 0 at the last Release.
        CComPtr<INYXWirelessKnownDeviceEntry> entry = NewEntry(42, 2100);
        watched = entry;
        watched->AddRef(); // the reference handed to the set
        watched->AddRef(); // the test's own, to see the count at the end
        ASSERT_EQ(set->AddEntry(watched), S_OK);
    }
    EXPECT_EQ(set->AddEntry(nullptr), E_INVALIDARG);
    CComVariant found;
    // The return code reads the other way round from what one expects: S_FALSE when the ID is in
    // the set, S_OK when it is not.
    EXPECT_EQ(set->CheckForValue(CComVariant(42), &found), S_FALSE);
    EXPECT_EQ(found.vt, VT_UI1);
    EXPECT_EQ(found.bVal, 1);
    EXPECT_EQ(set->CheckForValue(CComVariant(43), &found), S_OK);
    CComPtr<INYXWirelessKnownDeviceEntry> byFlash;
    ASSERT_EQ(set->GetEntryByFlashID(CComVariant(2100), &byFlash), S_OK);
    ASSERT_TRUE(byFlash);
    CComVariant id;
    byFlash->get_ID(&id);
    EXPECT_EQ(id.uiVal, 42);
    // DeleteEntry gives the same code whether or not it removed something, so CheckForValue has to
    // tell.
    EXPECT_EQ(set->DeleteEntry(CComVariant(42)), S_FALSE);
    EXPECT_EQ(set->CheckForValue(CComVariant(42), &found), S_OK);
    EXPECT_EQ(set->DeleteEntry(CComVariant(42)), S_FALSE) << "also when nothing was removed";
    // The lookup handed out a counted reference, which must be gone before the final count.
    byFlash.Release();
    EXPECT_EQ(watched->Release(), 0u) << "the set released its reference and added none";
}

TEST_F(Receiver, UpdateCopiesUserSettingsOnly) {
    CComPtr<INYXWirelessKnownDeviceSet> set = NewSet();
    CComPtr<INYXWirelessKnownDeviceEntry> stored = NewEntry(3, 2003);
    stored->put_protocol(CComVariant(2));
    stored->put_Address(CComBSTR("0A 0B 0C 0D 0E 0F"));
    stored->put_LastMeasureTime(CComVariant(77));
    stored->AddRef(); // handed to the set; the test keeps its own
    ASSERT_EQ(set->AddEntry(stored), S_OK);

    // The same ID 3 makes this entry match the stored one; its different flash ID 2999 must not be
    // carried over.
    CComPtr<INYXWirelessKnownDeviceEntry> edited = NewEntry(3, 2999);
    edited->put_EntryName(CComBSTR("Heizung"));
    // The last group is longer than a byte: 0x110 ends up as 0x10, its low eight bits.
    edited->put_EncryptionKey(CComBSTR("01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 110"));
    edited->PutFactorAt(CComVariant(1), CComVariant(1500));
    EXPECT_EQ(set->UpdateEntry(edited), S_OK);
    // No stored entry has ID 4. Unlike AddEntry, UpdateEntry gets no reference to keep, so the
    // temporary pointer still releases its entry.
    EXPECT_EQ(set->UpdateEntry(NewEntry(4, 0)), S_FALSE);

    CComBSTR name;
    stored->get_EntryName(&name);
    EXPECT_EQ(apitest::Text(name), "Heizung");
    CComBSTR key, address;
    CComVariant flashId, measured, factor;
    stored->get_EncryptionKey(&key);
    EXPECT_EQ(apitest::Text(key), std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10"));
    stored->get_Address(&address);
    EXPECT_EQ(apitest::Text(address), "0A 0B 0C 0D 0E 0F ");
    stored->get_FlashID(&flashId);
    EXPECT_EQ(flashId.uiVal, 2003);
    stored->get_LastMeasureTime(&measured);
    // Unlike flash ID and address, the stored measuring time of 77 does not survive the update.
    EXPECT_EQ(measured.uiVal, 0);
    stored->GetFactorAt(CComVariant(1), &factor);
    EXPECT_EQ(factor.uiVal, 1500);
}

TEST_F(Receiver, ScalingOutsideTheFourPairsIsIgnored) {
    CComPtr<INYXWirelessKnownDeviceEntry> entry = NewEntry(1, 0);
    // The event ID is set first to show that the ignored write at index 4 does not land in another
    // field.
    entry->put_EventID(CComVariant(321));
    EXPECT_EQ(entry->PutFactorAt(CComVariant(4), CComVariant(999)), S_OK);
    // Starts as a 32-bit integer, so the type VT_UI2 proves that the getter filled it.
    CComVariant factor(5), eventId;
    EXPECT_EQ(entry->GetFactorAt(CComVariant(4), &factor), S_OK);
    EXPECT_EQ(factor.vt, VT_UI2);
    entry->get_EventID(&eventId);
    EXPECT_EQ(eventId.uiVal, 321);
    EXPECT_EQ(entry->put_Address(nullptr), S_FALSE);
}

// A key read from the unit and written back unchanged gives the unit the same 16 bytes, also
// a key holding a zero byte before later bytes (one key in sixteen), which its characters would
// end at the zero.
TEST_F(Receiver, EveryKeyReadBackGoesBackWhole) {
    // A fixed seed gives the same keys in every run, so a failure can be repeated.
    std::uint32_t seed = 7;
    const auto next = [&seed] { return static_cast<BYTE>((seed = seed * 1103515245u + 12345u) >> 16); };
    // The cast holds because NewEntry creates exactly this class; the record itself is reached
    // through the class.
    const auto entryOf = [](INYXWirelessKnownDeviceEntry* entry) {
        return static_cast<NYXWirelessKnownDeviceEntry*>(entry);
    };
    int differing = 0;
    int withInnerZero = 0;
    for (int round = 0; round < 4000; ++round) {
        CComPtr<INYXWirelessKnownDeviceEntry> read = NewEntry(1, 0);
        NYXWirelessKnownDeviceEntry::Record& record = entryOf(read)->GetRecord();
        // The key takes the 16 bytes from offset 49 of the record.
        BYTE* key = record.data() + 49;
        for (int i = 0; i < 16; ++i)
            key[i] = next();
        // Every eighth key: zero padding only, as a key typed as text leaves it.
        if (round % 8 == 0)
            std::fill(key + 5 + round % 11, key + 16, BYTE{0});
        // Counts keys with a non-zero byte somewhere after their first zero; trailing zeros alone
        // do not count.
        withInnerZero += std::any_of(std::find(key, key + 16, 0), key + 16, [](BYTE b) { return b != 0; });
        CComBSTR text;
        ASSERT_EQ(read->get_EncryptionKey(&text), S_OK);
        CComPtr<INYXWirelessKnownDeviceEntry> sent = NewEntry(1, 0);
        ASSERT_EQ(sent->put_EncryptionKey(text), S_OK);
        if (!std::equal(key, key + 16, entryOf(sent)->GetRecord().data() + 49))
            ++differing;
    }
    // Makes sure the hard case really came up. About 3500 keys are fully random and some 5.7
    // percent of those have an inner zero, so around 200 are expected.
    EXPECT_GT(withInnerZero, 100);
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace wltest
