// The ZAV gateway part of a connection against the simulated device: the gateway frame against
// vectors computed independently (python3, RFC 1662 check sequence), the device table in
// 512-byte blocks, the data state in parts, and the device collection's records.
#include "OfflineTestSupport.h"
#include "ProxyHandlers.h"
#include "WirelessFixture.h"
#include "com/CComObject.h"
#include "devicecom/api/CWTX16Utils.h"
#include "devicecom/api/CWTXDeviceCol.h"

#include <fstream>
#include <sstream>

namespace wltest {
namespace {

// Checks the gateway part of a connection from the byte frame up to the device table. The frame
// tests run the encoder and decoder alone; the gateway tests script the simulated device and
// compare the requests it received. Device records of 16 bytes pass between the device and a
// collection object in numbered blocks, and the collection tests work on that object without any
// device. Many calls return S_OK even when the device refuses or sends too little, so the separate
// result value or a null pointer carries the outcome.
constexpr std::uint16_t kReadDevices = 30977;
constexpr std::uint16_t kWriteDevices = 30978;
constexpr std::uint16_t kDataStateParts = 30981;
constexpr std::uint16_t kBufferSize = 32542;
constexpr std::uint16_t kBufferData = 32530;

// The length is passed along because payloads hold zero bytes, which would end a plain C string.
zuk::DString Str(const Bytes& bytes) {
    return zuk::DString(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

Bytes Of(const zuk::DString& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.getstr());
    return Bytes(bytes, bytes + text.laenge());
}

TEST(ZAVFrame, MatchesIndependentVectors) {
    struct Case {
        Bytes payload;
        WORD address;
        Bytes frame;
    };
    // In the second case the address 0x2211 goes out low byte first, the length byte 3 counts the
    // payload before stuffing, and 7E and 7D become 7D 5E and 7D 5D. The frame thus carries five
    // bytes for three.
    const Case cases[] = {
        {{0xFF, 0x1E}, 0, {0x7E, 0x00, 0x00, 0x00, 0x02, 0xFF, 0x1E, 0x08, 0x44, 0x7E}},
        {{0x7E, 0x7D, 0x01}, 0x2211, {0x7E, 0x11, 0x22, 0x00, 0x03, 0x7D, 0x5E, 0x7D, 0x5D, 0x01, 0x61, 0xCF, 0x7E}},
        // The checksum's low byte is 0x7E and is stuffed as well.
        {{0x2B}, 0, {0x7E, 0x00, 0x00, 0x00, 0x01, 0x2B, 0x7D, 0x5E, 0x49, 0x7E}},
    };
    const CWTX16Utils utils;
    for (const Case& c : cases) {
        zuk::DString data = Str(c.payload);
        // Both calls work in place: data turns from payload into frame and back again.
        ASSERT_TRUE(utils.MakeFrame(data, c.address, 0));
        EXPECT_EQ(Of(data), c.frame);
        WORD address = 0;
        // Starts at 1 so that the 0 expected below must have been written by the decoder.
        BYTE control = 1;
        ASSERT_TRUE(utils.DeCodeFrame(data, address, control));
        EXPECT_EQ(Of(data), c.payload);
        EXPECT_EQ(address, c.address);
        EXPECT_EQ(control, 0);
    }
}

TEST(ZAVFrame, LengthFieldWidensAbove255AndBadFramesAreRefused) {
    const CWTX16Utils utils;
    // Byte 4 holds the length up to 255 and reads 0 for 256 and 512. The filler 0x11 needs no
    // stuffing, and 512 is the largest payload accepted.
    for (std::size_t size : {255u, 256u, 512u}) {
        zuk::DString data = Str(Bytes(size, 0x11));
        ASSERT_TRUE(utils.MakeFrame(data, 0, 0));
        EXPECT_EQ(static_cast<BYTE>(data[4]), size <= 255 ? size : 0) << size;
        WORD address = 0;
        BYTE control = 0;
        ASSERT_TRUE(utils.DeCodeFrame(data, address, control)) << size;
        EXPECT_EQ(data.laenge(), static_cast<long>(size));
    }
    zuk::DString tooLong = Str(Bytes(513, 0));
    EXPECT_FALSE(utils.MakeFrame(tooLong, 0, 0));
    // A refused payload is left untouched, whereas a refused frame comes back empty, as the loop
    // below shows.
    EXPECT_EQ(tooLong.laenge(), 513);

    // The first frame differs from a valid one in one checksum bit, the second announces nine
    // payload bytes but has two, and the third stops right after an escape byte.
    const Bytes wrongCrc = {0x7E, 0x00, 0x00, 0x00, 0x02, 0xFF, 0x1E, 0x08, 0x45, 0x7E};
    const Bytes cut = {0x7E, 0x00, 0x00, 0x00, 0x09, 0xFF, 0x1E, 0x7E};
    const Bytes tiny = {0x7E, 0x7D};
    for (const Bytes& bad : {wrongCrc, cut, tiny}) {
        zuk::DString data = Str(bad);
        WORD address = 0;
        BYTE control = 0;
        EXPECT_FALSE(utils.DeCodeFrame(data, address, control));
        EXPECT_EQ(data.laenge(), 0);
    }
}

// Adds the gateway interface to the scripted connection and can swap the direct link for one
// through the proxy.
class Gateway : public Wireless {
protected:
    void SetUp() override {
        Wireless::SetUp();
        ASSERT_EQ(connection->QueryInterface(uuidof<IWTXgateway>(), reinterpret_cast<void**>(&gateway)), S_OK);
    }
    // The gateway pointer is released before the base class gives up the connection.
    void TearDown() override {
        gateway.Release();
        Wireless::TearDown();
    }

    // Every pointer to the direct connection is dropped first, so that it can close and the new
    // one can be stored. The proxy handlers must be installed before connecting, with the same
    // login values as in the call. Afterwards io24 stays empty, so tests on this link use the
    // gateway pointer.
    void ReconnectThroughProxy() {
        gateway.Release();
        io24.Release();
        connection.Release();
        sim::InstallProxyHandlers(device, {"operator", "proxypass", 4711, 2});
        ASSERT_EQ(vardo->ProxyConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())),
                                      CComBSTR("operator"), CComBSTR("proxypass"), CComVariant(4711), &connection),
                  S_OK);
        ASSERT_TRUE(connection);
        ASSERT_EQ(connection->QueryInterface(uuidof<IWTXgateway>(), reinterpret_cast<void**>(&gateway)), S_OK);
    }

    CComPtr<IWTXgateway> gateway;
};

TEST_F(Gateway, BufferSizeComesFromTheDecodedReply) {
    // The frame holds seven payload bytes. After FF 1E come 00 10 00 00, low byte first, which is
    // 0x1000 = 4096.
    Script(kBufferSize, {SimReply{1, Bytes{0x7E, 0x00, 0x00, 0x00, 0x07, 0xFF, 0x1E, 0x00, 0x10, 0x00, 0x00, 0x00, 0xCC,
                                           0xA5, 0x7E}}});
    CComVariant size, result;
    ASSERT_EQ(gateway->GetBufferSize(&size, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(size.lVal, 4096);
    // The request is the two bytes FF 1E in a frame, the same bytes as the first vector of the
    // frame test.
    EXPECT_EQ(Only(kBufferSize), (Bytes{0x7E, 0x00, 0x00, 0x00, 0x02, 0xFF, 0x1E, 0x08, 0x44, 0x7E}));
}

TEST_F(Gateway, BufferDataIsTracedWhileTheFileIsOpen) {
    offline_test::TempFolder folder;
    const std::string path = folder.File("trace.txt");
    ASSERT_EQ(gateway->LogTransfer(CComBSTR(path.c_str())), S_OK);
    // The first reply frames two payload bytes, the second is a refusal with code 0. The refused
    // call also returns S_OK; only its result value turns false.
    Script(kBufferData,
           {SimReply{1, Bytes{0x7E, 0x00, 0x00, 0x00, 0x02, 0xFF, 0x1E, 0x08, 0x44, 0x7E}}, SimReply{0, {}}});
    CComBSTR data;
    CComVariant result;
    ASSERT_EQ(gateway->GetBufferData(&data, CComVariant(0x123456), CComVariant(64), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(SysStringByteLen(data), 2u);
    ASSERT_EQ(gateway->GetBufferData(&data, CComVariant(1), CComVariant(2), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    ASSERT_EQ(gateway->LogTransfer(CComBSTR(path.c_str())), S_OK);

    const Bytes request = Received(kBufferData).front();
    zuk::DString inner = Str(request);
    WORD address = 0;
    BYTE control = 0;
    ASSERT_TRUE(CWTX16Utils().DeCodeFrame(inner, address, control));
    EXPECT_EQ(address, 0x2211);
    // The start 0x123456 is sent as 56 34 12 and the length 64 as two bytes, both low byte first.
    EXPECT_EQ(Of(inner), (Bytes{0xFF, 0x12, 0x56, 0x34, 0x12, 0x68, 64, 0}));
    // The second LogTransfer truncated the file.
    std::ifstream trace(path);
    std::stringstream text;
    text << trace.rdbuf();
    EXPECT_TRUE(text.str().empty());
}

// ID 0 gives an all-zero record, which marks an unused place. Used records carry 0xAB in byte 2,
// so a table that lost this byte on its way through the collection would differ.
Bytes DeviceRecord(std::uint16_t id) {
    Bytes record(16, 0);
    record[0] = static_cast<std::uint8_t>(id);
    record[1] = static_cast<std::uint8_t>(id >> 8);
    record[2] = id == 0 ? 0 : 0xAB; // reserved: kept as read
    return record;
}

// Always 32 records of 16 bytes, so 512 bytes. Block(33, 5) has the IDs 33 to 37 and then 27 zero
// records.
Bytes Block(std::uint16_t firstId, int records) {
    Bytes block;
    for (int i = 0; i < 32; ++i) {
        const Bytes record = DeviceRecord(i < records ? static_cast<std::uint16_t>(firstId + i) : 0);
        block.insert(block.end(), record.begin(), record.end());
    }
    return block;
}

TEST_F(Gateway, DeviceTableRoundTripsIn512ByteBlocks) {
    // The zero records in the second block end the read, so no third request follows and the count
    // is 32 + 5 = 37.
    Script(kReadDevices, {SimReply{1, Block(1, 32)}, SimReply{1, Block(33, 5)}});
    CComPtr<IWTXDeviceCol> table;
    ASSERT_EQ(gateway->ReadDeviceCollection(&table), S_OK);
    ASSERT_TRUE(table);
    EXPECT_EQ(Received(kReadDevices).size(), 2u);
    CComVariant count;
    table->get_DeviceCount(&count);
    EXPECT_EQ(count.lVal, 37);

    Script(kWriteDevices, {});
    ASSERT_EQ(gateway->WriteDeviceCollection(table), S_OK);
    const std::vector<Bytes> written = Received(kWriteDevices);
    // Two numbered blocks are followed by a message of two bytes and no records, which activates
    // the table.
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0], Le(0, 2) + Block(1, 32));
    EXPECT_EQ(written[1], Le(1, 2) + Block(33, 5));
    EXPECT_EQ(written[2].size(), 2u);
}

TEST_F(Gateway, FullLastBlockIsFollowedByAZeroBlock) {
    CComObject<CWTXDeviceCol>* table = nullptr;
    ASSERT_EQ(CComObject<CWTXDeviceCol>::CreateInstance(&table), S_OK);
    CComPtr<IWTXDeviceCol> held(table);
    Bytes records = Block(1, 32);
    ASSERT_TRUE(table->SetDeviceData(Str(records)));
    Script(kWriteDevices, {});
    ASSERT_EQ(gateway->WriteDeviceCollection(held), S_OK);
    const std::vector<Bytes> written = Received(kWriteDevices);
    ASSERT_EQ(written.size(), 3u);
    // 32 records fill block 0 completely and leave no zero record to mark the end, so block 1 is
    // sent with zeros only. The activation is the third message.
    EXPECT_EQ(written[1], Le(1, 2) + Bytes(512, 0));
}

TEST_F(Gateway, RefusedBlockOrActivationIsReported) {
    CComObject<CWTXDeviceCol>* table = nullptr;
    ASSERT_EQ(CComObject<CWTXDeviceCol>::CreateInstance(&table), S_OK);
    CComPtr<IWTXDeviceCol> held(table);
    ASSERT_TRUE(table->SetDeviceData(Str(Block(1, 3))));
    // Three records fit in one block. The first write uses two replies, block and activation; the
    // second stops at its refused block and sends no activation, which makes three messages in
    // all.
    Script(kWriteDevices, {SimReply{1, {}}, SimReply{0, {}}, SimReply{0, {}}});
    EXPECT_EQ(gateway->WriteDeviceCollection(held), S_FALSE); // activation refused
    EXPECT_EQ(gateway->WriteDeviceCollection(held), S_FALSE); // block refused
    EXPECT_EQ(Received(kWriteDevices).size(), 3u);
}

TEST_F(Gateway, ShortFirstBlockGivesNoTable) {
    // One byte less than a block. The call still returns S_OK, so only the null pointer shows the
    // failure.
    Script(kReadDevices, {SimReply{1, Bytes(511, 1)}});
    CComPtr<IWTXDeviceCol> table;
    ASSERT_EQ(gateway->ReadDeviceCollection(&table), S_OK);
    EXPECT_FALSE(table);
}

// The data state comes in parts on links other than direct TCP/IP, here through the proxy.
TEST_F(Gateway, DataStateInPartsEndsOnlyOnItsEndCode) {
    ReconnectThroughProxy();
    // Values take four bytes each. The six-byte and the empty reply add nothing, but two misses in
    // a row do not end the read. Code 2 ends it and its four bytes still count: 2 + 2 + 1 = 5
    // values.
    Script(kDataStateParts, {SimReply{1, Bytes(8, 1)}, SimReply{1, Bytes(6, 2)}, SimReply{1, {}},
                             SimReply{1, Bytes(8, 3)}, SimReply{2, Bytes(4, 4)}});
    CComVariant values, result;
    ASSERT_EQ(gateway->GetZAVDataState(&values, &result), S_OK);
    EXPECT_EQ(result.lVal, 1);
    ASSERT_EQ(values.vt, VT_ARRAY | VT_I4);
    LONG upper = -1;
    SafeArrayGetUBound(values.parray, 1, &upper);
    // The array starts at index 0, so an upper bound of 4 means five values.
    EXPECT_EQ(upper, 4);
    std::vector<std::uint32_t> counts;
    for (const Bytes& request : Received(kDataStateParts))
        counts.push_back(GetLe(request, 0, 2));
    // Each request says how many values have arrived so far; it stays at 2 while the misses are
    // repeated.
    EXPECT_EQ(counts, (std::vector<std::uint32_t>{0, 2, 2, 2, 4}));
}

// A reply that does not come is a miss like a malformed one: the read goes on after it, and
// fails once the misses in a row pass three.
TEST_F(Gateway, DataStateInPartsGoesOnAfterAMissingReply) {
    struct Case {
        int silent; // requests left unanswered before the device answers again
        bool read;
        std::size_t requests;
    };
    // The last number is the most requests allowed: the silent ones plus the two answered. -1
    // leaves every request unanswered, and the read gives up with the fourth miss.
    const Case cases[] = {{1, true, 3}, {2, true, 4}, {-1, false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.silent);
        ReconnectThroughProxy();
        // The simulator answers each request and the fault drops the answers of the first ones.
        std::vector<SimReply> replies(static_cast<std::size_t>(std::max(c.silent, 0)), SimReply{1, Bytes(8, 9)});
        // Dropped answers still use up scripted replies, so the real ones have to stand behind the
        // fillers. Together they bring 2 + 1 = 3 values.
        replies.push_back(SimReply{1, Bytes(8, 1)});
        replies.push_back(SimReply{2, Bytes(4, 2)});
        Script(kDataStateParts, replies);
        device.InjectFault(kDataStateParts, sim::Fault{sim::FaultKind::NoAnswer, c.silent, 0});
        // Payloads from earlier rounds are still in the record, so each round counts from here.
        const std::size_t before = Received(kDataStateParts).size();
        CComVariant values, result;
        ASSERT_EQ(gateway->GetZAVDataState(&values, &result), S_OK);
        EXPECT_LE(Received(kDataStateParts).size() - before, c.requests);
        EXPECT_GT(Received(kDataStateParts).size() - before, 1u) << "a missing reply ended the read";
        if (c.read) {
            EXPECT_EQ(result.lVal, 1);
            LONG upper = -1;
            SafeArrayGetUBound(values.parray, 1, &upper);
            EXPECT_EQ(upper, 2);
        } else {
            // A failed read also returns S_OK; it shows in the type of the result and in the empty
            // values.
            EXPECT_EQ(result.vt, VT_I2);
            EXPECT_EQ(values.vt, VT_EMPTY);
        }
        // The endless fault would otherwise stay in place after its round.
        device.ClearFaults();
    }
}

TEST_F(Gateway, PropsNeedFirmware2501) {
    // The cycle is 30, low byte first, and the 2 after it reads as true.
    Script(543, {SimReply{1, Bytes{30, 0, 2}}});
    CComVariant autoScan, cycle, result;
    ASSERT_EQ(gateway->GetZAVProps(&autoScan, &cycle, &result), S_OK);
    EXPECT_EQ(result.lVal, 1);
    EXPECT_EQ(cycle.uiVal, 30);
    EXPECT_EQ(autoScan.boolVal, VARIANT_TRUE);
    // 2500 is the highest version still turned away. The call then answers 0 by itself, without a
    // request, so the device has seen just the one from before.
    ASSERT_EQ(connection->put_FirmVer(CComVariant(2500)), S_OK);
    ASSERT_EQ(gateway->GetZAVProps(&autoScan, &cycle, &result), S_OK);
    EXPECT_EQ(result.lVal, 0);
    EXPECT_EQ(Received(543).size(), 1u);
}

// Holds a bare collection with no device or connection. The class pointer gives the tests the raw
// record calls, while held owns the object.
class DeviceCol : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(CComObject<CWTXDeviceCol>::CreateInstance(&table), S_OK);
        held = table;
    }
    // Writes one record with fixed baud rate, port, page, version and medium. The call itself
    // returns S_OK even if the record is refused, so the function returns its result value. An id
    // of 0 asks for a free one, which comes back in assigned.
    bool Set(int pos, int id, char secPrim, const char* vendor, const char* number, int& assigned) {
        CComVariant vId(id), result;
        EXPECT_EQ(table->SetDeviceAt(CComVariant(pos), &vId, CComVariant(2400), CComVariant(static_cast<BYTE>(secPrim)),
                                     CComVariant(static_cast<BYTE>(1)), CComVariant(static_cast<BYTE>(0)),
                                     CComBSTR(vendor), CComVariant(static_cast<BYTE>(3)),
                                     CComVariant(static_cast<BYTE>(7)), CComBSTR(number), &result),
                  S_OK);
        assigned = vId.lVal;
        return result.boolVal == VARIANT_TRUE;
    }
    CComObject<CWTXDeviceCol>* table = nullptr;
    CComPtr<IWTXDeviceCol> held;
};

TEST_F(DeviceCol, FreeIdsFillTheGap) {
    Bytes records = DeviceRecord(1) + DeviceRecord(2) + DeviceRecord(4);
    ASSERT_TRUE(table->SetDeviceData(Str(records)));
    // Raising the count adds a zero record at position 3, which the next call fills.
    ASSERT_EQ(table->put_DeviceCount(CComVariant(4)), S_OK);
    int id = 0;
    ASSERT_TRUE(Set(3, 0, 'P', "", "7", id));
    // IDs 1, 2 and 4 are taken, so the lowest free one is 3. In the second part 2 and 3 are taken
    // and the search finds 1.
    EXPECT_EQ(id, 3);
    EXPECT_FALSE(Set(-1, 99, 'P', "", "7", id));
    // Position 0 already belongs to ID 1, and an existing record keeps its ID.
    EXPECT_FALSE(Set(0, 5, 'P', "", "7", id)); // id does not fit

    ASSERT_TRUE(table->SetDeviceData(Str(DeviceRecord(2) + DeviceRecord(3))));
    ASSERT_EQ(table->put_DeviceCount(CComVariant(3)), S_OK);
    ASSERT_TRUE(Set(2, 0, 'P', "", "7", id));
    EXPECT_EQ(id, 1);
}

TEST_F(DeviceCol, SecondaryAndPrimaryRecordsReadBack) {
    int id = 0;
    ASSERT_TRUE(table->SetDeviceData(Str(DeviceRecord(1))));
    ASSERT_EQ(table->put_DeviceCount(CComVariant(2)), S_OK);
    ASSERT_TRUE(Set(1, 0, 'S', "ZRM", "12345678", id));
    zuk::DString data;
    table->GetDeviceData(data);
    const Bytes bytes = Of(data);
    // The second record starts at byte 16 and its number at byte 8 within it. Two digits share a
    // byte, last pair first.
    EXPECT_EQ(Bytes(bytes.begin() + 24, bytes.begin() + 28), (Bytes{0x78, 0x56, 0x34, 0x12}));

    CComVariant pos(1), vId(0), baud, secPrim, port, page, version, medium, result;
    CComBSTR vendor, number;
    ASSERT_EQ(
        table->GetDeviceAt(&pos, &vId, &baud, &secPrim, &port, &page, &vendor, &version, &medium, &number, &result),
        S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(apitest::Text(number), "12345678");
    EXPECT_EQ(apitest::Text(vendor), "ZRM");
    EXPECT_EQ(baud.lVal, 2400);
    EXPECT_EQ(secPrim.bVal, 'S');
    EXPECT_EQ(port.bVal, 1);
    EXPECT_EQ(medium.bVal, 7);

    // ID 1 matches the record at this position, so it may be overwritten. The primary number reads
    // back as "7", without leading zeros.
    ASSERT_TRUE(Set(0, 1, 'P', "", "7", id));
    CComVariant first(0), firstId(0);
    CComBSTR primary;
    ASSERT_EQ(table->GetDeviceAt(&first, &firstId, &baud, &secPrim, &port, &page, &vendor, &version, &medium, &primary,
                                 &result),
              S_OK);
    EXPECT_EQ(apitest::Text(primary), "7");
    EXPECT_EQ(secPrim.bVal, 'P');
}

TEST_F(DeviceCol, CountGrowsWithZeroRecordsAndDataComeSorted) {
    ASSERT_TRUE(table->SetDeviceData(Str(DeviceRecord(5) + DeviceRecord(2) + DeviceRecord(9))));
    // Growing to 5 adds two zero records, and going back to 3 removes them again. 1025 is over the
    // limit and leaves the count at 3.
    ASSERT_EQ(table->put_DeviceCount(CComVariant(5)), S_OK);
    ASSERT_EQ(table->put_DeviceCount(CComVariant(3)), S_OK);
    EXPECT_EQ(table->put_DeviceCount(CComVariant(1025)), S_FALSE);
    zuk::DString data;
    table->GetDeviceData(data);
    const Bytes bytes = Of(data);
    // Three records of 16 bytes, now in ID order 2, 5, 9, although they were set as 5, 2, 9.
    ASSERT_EQ(bytes.size(), 48u);
    EXPECT_EQ(GetLe(bytes, 0, 2), 2u);
    EXPECT_EQ(GetLe(bytes, 16, 2), 5u);
    EXPECT_EQ(GetLe(bytes, 32, 2), 9u);
    // 17 bytes are not a whole number of records.
    EXPECT_FALSE(table->SetDeviceData(Str(Bytes(17, 1))));
}

} // namespace
} // namespace wltest
