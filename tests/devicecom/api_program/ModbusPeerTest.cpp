// The Modbus reads through the simulated device, whose Modbus master asks real libmodbus slaves:
// a TCP slave on loopback and an RTU slave behind a socat pseudo-terminal pair. The instruction
// records are built from bytes, so that the server's record and the device's reading of it are
// both on trial; the connection hands back the decoded collection.
#include "ModbusMaster.h"
#include "ModbusRtuSlave.h"
#include "ModbusSlave.h"
#include "ProgramFixture.h"
#include "PtyPair.h"
#include "devicecom/objects/CModBusInstruction.h"
#include "devicecom/objects/CModbusTCPInstruction.h"

#include <bit>

namespace apitest {
namespace {

// Appears as 0x11 in the raw frame checked further down.
constexpr std::uint8_t kSlave = 17;
// Six registers carry four values, the low word of a pair first: 0x0001 and 0x0002 make
// 0x00020001, 0x0FDB and 0x4049 make the float 0x40490FDB. Then 0xFFFE is -2 as a signed word, and
// 1234 with exponent -1 is 123.4. The order must match kDescriptors.
const std::vector<std::uint16_t> kRegisters = {0x0001, 0x0002, 0x0FDB, 0x4049, 0xFFFE, 1234};
// Unsigned double word, float, signed word, unsigned word with exponent -1.
const sim::Bytes kDescriptors = {0xCF, 0xEF, 0x6F, 0x8E};
// Used as a start address: registers count from 0, so 16 is the first one the slave refuses.
constexpr std::uint16_t kServedRegisters = 16;

// Unit code and an empty name per value.
void AppendValues(sim::Bytes& record) {
    // The tail is the same for both record kinds: the count 4, four descriptor bytes and four
    // pairs of zeros, 13 bytes in all.
    record.push_back(static_cast<std::uint8_t>(kDescriptors.size()));
    record.insert(record.end(), kDescriptors.begin(), kDescriptors.end());
    for (std::size_t i = 0; i < kDescriptors.size(); ++i)
        record.insert(record.end(), {0, 0});
}

// Byte orders are mixed in this record. The loopback address and the port have the low byte first,
// so port 502 gives F6 01, while the start register and the word count have the high byte first.
// Offset 0 is the version and offset 9 the function; the test of malformed records changes exactly
// these two.
sim::Bytes TcpRecord(int port, std::uint16_t first) {
    sim::Bytes record = {1, 1, 0, 0, 127, static_cast<std::uint8_t>(port), static_cast<std::uint8_t>(port >> 8), 0,
                         kSlave, 3, static_cast<std::uint8_t>(first >> 8), static_cast<std::uint8_t>(first), 0, 6, 0x02,
                         0, 0, 0, 0, 0};
    AppendValues(record);
    return record;
}

// 9600 baud, even parity, the first serial interface.
sim::Bytes RtuRecord(std::uint8_t address) {
    // Unlike in TcpRecord, the word count 6 has its low byte first here. The second byte selects
    // the serial interface and the third is the slave's address.
    sim::Bytes record = {32, 0x01, address, 3, 0, 0, 6, 0, 0, 0};
    AppendValues(record);
    return record;
}

template <class Impl, class Interface> CComPtr<Interface> Built(const sim::Bytes& record) {
    CComObject<Impl>* created = nullptr;
    EXPECT_EQ(CComObject<Impl>::CreateInstance(&created), S_OK);
    // A new ATL object starts with a reference count of zero, so the smart pointer must take it
    // before anything else is done. The raw pointer stays in use only because build belongs to the
    // class and not to the interface.
    CComPtr<Interface> instruction(created);
    EXPECT_TRUE(created->build(record.data(), static_cast<LONG>(record.size())));
    return instruction;
}

// Reads the collection as a client would, first the count and then each element by its index. The
// valid flag is fetched but not returned.
std::vector<double> Values(IModBusDataCollection* collection) {
    CComVariant count;
    collection->get_DataCount(&count);
    std::vector<double> values;
    for (int i = 0; i < count.lVal; ++i) {
        CComVariant value, valid;
        collection->GetModBusDataAt(CComVariant(i), &value, &valid);
        values.push_back(value.dblVal);
    }
    return values;
}

// Taking the getter as a member pointer lets one helper read any of the collection's properties
// that come as a 32-bit integer.
long Property(IModBusDataCollection* collection, HRESULT (IModBusDataCollection::*get)(VARIANT*)) {
    CComVariant value;
    (collection->*get)(&value);
    return value.lVal;
}

// Shared by the TCP and the RTU test, so both ways must decode the same registers to the same
// values. A wrong count ends only this function, before the elements are accessed, and the calling
// test goes on.
void ExpectTheKnownRegisters(IModBusDataCollection* collection) {
    const std::vector<double> values = Values(collection);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], 0x00020001);
    // The value is narrowed back to float before the comparison, because the collection hands out
    // doubles and the register pair holds only float precision.
    EXPECT_FLOAT_EQ(static_cast<float>(values[1]), std::bit_cast<float>(0x40490FDBu));
    EXPECT_EQ(values[2], -2);
    EXPECT_DOUBLE_EQ(values[3], 123.4);
    EXPECT_EQ(Property(collection, &IModBusDataCollection::get_DeviceAddress), kSlave);
    EXPECT_EQ(Property(collection, &IModBusDataCollection::get_DeviceFunction), 3);
    EXPECT_EQ(Property(collection, &IModBusDataCollection::get_WordCount), 6);
}

class ModbusThroughTheDevice : public ProgramConnection {
protected:
    // S_OK is expected even when the slave gives no answer, so the returned pointer may be null
    // and the tests have to check it.
    CComPtr<IModBusDataCollection> ReadTcp(const sim::Bytes& record) {
        CComPtr<IModBusDataCollection> collection;
        EXPECT_EQ(connection->ReadModBusTCP(Built<CModbusTCPInstruction, IModbusTCPInstruction>(record),
                                            CComVariant(kSlave), &collection),
                  S_OK);
        return collection;
    }
    CComPtr<IModBusDataCollection> ReadRtu(const sim::Bytes& record) {
        CComPtr<IModBusDataCollection> collection;
        EXPECT_EQ(connection->ReadModBus(Built<CModBusInstruction, IModBusInstruction>(record), CComVariant(kSlave),
                                         &collection),
                  S_OK);
        return collection;
    }
};

TEST_F(ModbusThroughTheDevice, TcpSlaveRegistersComeBackDecoded_ARefusedRegisterAndAStoppedSlave) {
    testsupport::ModbusSlave slave(kRegisters);
    CComPtr<IModBusDataCollection> read = ReadTcp(TcpRecord(slave.Port(), 0));
    ASSERT_TRUE(read);
    ExpectTheKnownRegisters(read);
    CComBSTR frame;
    read->get_HexFrame(&frame);
    // Slave 0x11, function 3, then 0x0C = 12 data bytes for six registers.
    EXPECT_EQ(CString(frame).Left(9), "11 03 0C ");

    CComPtr<IModBusDataCollection> refused = ReadTcp(TcpRecord(slave.Port(), kServedRegisters));
    ASSERT_TRUE(refused) << "an exception answer is an answer";
    EXPECT_EQ(Property(refused, &IModBusDataCollection::get_ExceptionCode), 2) << "illegal data address";
    // A Modbus exception repeats the function with its top bit set, so 0x03 comes back as 0x83.
    EXPECT_EQ(Property(refused, &IModBusDataCollection::get_DeviceFunction), 0x83);

    // The same record was answered at the start of the test, so a null collection now can only
    // come from the stopped slave.
    slave.Stop();
    EXPECT_FALSE(ReadTcp(TcpRecord(slave.Port(), 0))) << "a slave that does not answer gives no collection";
}

TEST_F(ModbusThroughTheDevice, RtuSlaveOnTheSerialLineAnswersOnlyForItsAddress) {
    sim::PtyPair pair;
    ASSERT_TRUE(pair.Start());
    // The order matters: the pair has to run before the slave can open its far end, and the slave
    // has to listen before the first read is sent.
    testsupport::ModbusRtuSlave slave(pair.Far(), kSlave, {9600, 'E', 1}, kRegisters);
    ASSERT_TRUE(slave.Listening());
    // Entry 0 is the line behind the first interface, the one RtuRecord names with 0x01. The
    // device gets the near end of the pair, the slave holds the far one.
    device.WithState([&](sim::DeviceState& state) { state.modbusLines[0] = pair.Near(); });

    CComPtr<IModBusDataCollection> read = ReadRtu(RtuRecord(kSlave));
    ASSERT_TRUE(read);
    ExpectTheKnownRegisters(read);
    EXPECT_FALSE(ReadRtu(RtuRecord(kSlave + 1))) << "no slave answers for another address";
}

// Calls the Modbus master directly, without connection or device, because such records should not
// come out of the server's own instruction objects.
TEST(ModbusMaster, MalformedRecordsAndAnUnwiredInterfaceGetTheDevicesCodes) {
    struct Case {
        const char* what;
        std::uint16_t command;
        sim::Bytes payload;
        std::int16_t code;
    };
    sim::Bytes badVersion = TcpRecord(502, 0);
    badVersion[0] = 2;
    sim::Bytes write = TcpRecord(502, 0);
    // Function 16 writes registers. The record is well formed otherwise, so only the function can
    // be the reason for the refusal.
    write[9] = 16;
    sim::Bytes unwired = RtuRecord(kSlave);
    unwired[1] = 0x21; // the third interface: nothing is connected to it
    const Case cases[] = {
        {"short TCP record", 63, {1, 2, 3}, sim::ModbusMaster::kInvalidInstruction},
        {"TCP record version 2", 63, badVersion, sim::ModbusMaster::kInvalidInstruction},
        {"a write function", 63, write, sim::ModbusMaster::kInvalidInstruction},
        {"short RTU record", 61, {32, 0, 17}, sim::ModbusMaster::kInvalidInstruction},
        {"interface without a line", 61, unwired, sim::ModbusMaster::kNoAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ahead of the instruction record a request carries the slave's number and a zero byte.
        sim::Bytes request = {kSlave, 0};
        request.insert(request.end(), c.payload.begin(), c.payload.end());
        sim::DeviceState state;
        // Only the first line gets a path here, while the unwired record names the third
        // interface, so that case must end without an answer.
        state.modbusLines[0] = "/nonexistent";
        const sim::ModbusMaster master(state.modbusLines);
        const sim::SimReply reply = c.command == 63 ? master.ReadTcp(request) : master.ReadRtu(request);
        EXPECT_EQ(static_cast<std::int16_t>(reply.code), c.code);
        EXPECT_TRUE(reply.payload.empty());
    }
}

} // namespace
} // namespace apitest
