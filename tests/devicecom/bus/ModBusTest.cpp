// The Modbus instructions and the collection of a Modbus answer; the answers come from a real
// Modbus peer (libmodbus) on loopback.
#include "BusTestSupport.h"
#include "ModbusSlave.h"
#include "devicecom/objects/CModBusDataCollection.h"

#include <modbus.h>

#include <bit>
#include <cmath>
#include <thread>

using namespace bustest;

namespace {

// --- instructions -------------------------------------------------------------------------------

TEST(ModBusInstruction, FreshRecordsOfBothKinds) {
    auto rtu = Create<IModBusInstruction>(CLSID_ModBusInstruction);
    auto tcp = Create<IModbusTCPInstruction>(CLSID_ModbusTCPInstruction);
    ASSERT_TRUE(rtu && tcp);
    // The eleven bytes are the fixed part of the record when it holds no values. The TCP record
    // has its own layout: F6 01 is 502, low byte first, the standard Modbus TCP port.
    EXPECT_EQ(Streamed(rtu), HexText("20 00 00 00 0000 00 0000 00 00"));
    EXPECT_EQ(Streamed(tcp), HexText("01 00000000 F601 00 FF 00 0000 0000 02 0000 00 0000 00"));
}

// Number formats are mixed within one record. The parameter index 0x1234 is written high byte
// first, but the hysteresis 1.5 becomes 1500 thousandths, 0x05DC, and goes out as DC 05, low byte
// first.
TEST(ModBusInstruction, SettingsAndValuesGoToTheirOffsets) {
    auto rtu = Create<IModBusInstruction>(CLSID_ModBusInstruction);
    rtu->put_Address(I4(17));
    rtu->put_Function(I4(3));
    rtu->put_ParameterIndex(CComVariant(static_cast<unsigned short>(0x1234)));
    rtu->put_WordSize(CComVariant(static_cast<unsigned short>(3)));
    rtu->put_Hysteresis(CComVariant(1.5f));
    rtu->put_Parity(CComVariant(static_cast<BYTE>('E')));
    rtu->put_ASCII(CComVariant(true));
    ASSERT_EQ(rtu->put_ValueCount(I4(2)), S_OK);
    // Type and exponent share one descriptor byte. The float with exponent 0 becomes EF, and the
    // signed word with factor -2 becomes 6D: a low digit of F stands for 0 and D for -2.
    rtu->put_ValueDIFAt(I4(0), EN_VAL_32BIT_FLOAT);
    rtu->put_ValueDIFAt(I4(1), EN_VAL_SIGNED_WORD);
    rtu->put_ValueFactorAt(I4(1), I4(-2));
    rtu->put_ValueNameAt(I4(0), CComBSTR("Temp"));
    const std::string record = HexText("20 81 11 03 1234 03 DC05 00 02 EF 6D 00 04 54656D70 00 00");
    EXPECT_EQ(Streamed(rtu), record);
    CComVariant match;
    rtu->get_WordSizeMatchesValueDIFs(&match);
    EXPECT_EQ(match.lVal, 0);

    auto copy = Create<IModBusInstruction>(CLSID_ModBusInstruction);
    ASSERT_TRUE(Build(copy, record));
    EXPECT_EQ(Streamed(copy), record);
    // All 32 name bytes are present, so the refusal comes from the length itself and not from a
    // record that ends too early.
    EXPECT_FALSE(Build(copy, "20 00 00 00 0000 00 0000 00 01 8D 00 20" + std::string(64, '4')))
        << "a name length of 32";
    // The address takes one byte in the record, so 256 cannot be stored. Unlike the M-Bus address
    // setter, this one reports the refusal in its return code.
    EXPECT_EQ(rtu->put_Address(I4(256)), E_INVALIDARG);
    EXPECT_EQ(rtu->put_ValueCount(I4(41)), E_INVALIDARG);
}

// The 6 in the sum is one unit byte, one length byte and the four letters of a name. Every setting
// is valid by itself; only the total is too long, so the refusal comes at streaming.
TEST(ModBusInstruction, RecordOf256BytesIsRefused) {
    auto rtu = Create<IModBusInstruction>(CLSID_ModBusInstruction);
    rtu->put_ValueCount(I4(40));
    for (int i = 0; i < 40; ++i)
        rtu->put_ValueNameAt(I4(i), CComBSTR("abcd"));
    // 11 + 40 + 40 * 6 = 291 bytes.
    EXPECT_EQ(Streamed(rtu), "refused");
}

TEST(ModbusTCPInstruction, IpAddressAndNibbles) {
    auto tcp = Create<IModbusTCPInstruction>(CLSID_ModbusTCPInstruction);
    ASSERT_EQ(tcp->put_IpAddress(CComVariant("192.168.1.10")), S_OK);
    // A text with three parts gives S_FALSE, which the SUCCEEDED macro counts as success. The
    // address set before stays, as the read below shows.
    EXPECT_EQ(tcp->put_IpAddress(CComVariant("192.168.1")), S_FALSE);
    // The byte order goes into the high nibble of a byte it shares with the data format. Setting 3
    // turns the fresh 02 into 32 and must leave the 2 alone.
    tcp->put_DataByteOrder(CComVariant(static_cast<BYTE>(3)));
    CComVariant address;
    tcp->get_IpAddress(&address);
    EXPECT_EQ(Text(address), "192.168.1.10");
    EXPECT_EQ(Streamed(tcp), HexText("01 0A01A8C0 F601 00 FF 00 0000 0000 32 0000 00 0000 00"));
    CComVariant unit;
    // A fresh object has no values, so even index 0 is out of range.
    EXPECT_EQ(tcp->get_ValueUnitAt(I4(0), &unit), E_INVALIDARG);
    // Only the first byte differs from the record streamed above, so the refusal can come from
    // nothing but the version.
    EXPECT_FALSE(Build(tcp, "02 0A01A8C0 F601 00 FF 00 0000 0000 32 0000 00 0000 00")) << "record version 2";
}

// --- answers from a real Modbus peer --------------------------------------------------------

const std::vector<std::uint16_t> kRegisters = {0x0001, 0x0002, 0x0FDB, 0x4049, 0xFFFE, 1234};
// Coils travel eight to a byte with the first in the lowest bit. These ten become 8D 01, the last
// six bits being padding.
const std::vector<std::uint8_t> kCoils = {1, 0, 1, 1, 0, 0, 0, 1, 1, 0};

// The slave's answers as a client receives them: unit id, function, then the PDU's rest.
class ModbusAnswers : public testing::Test {
protected:
    // The peer is a member and is constructed before SetUp runs, so its port is already known
    // here. The connection must stand before a test calls Request.
    void SetUp() override {
        m_client = modbus_new_tcp("127.0.0.1", m_peer.Port());
        ASSERT_NE(m_client, nullptr);
        ASSERT_EQ(modbus_connect(m_client), 0) << modbus_strerror(errno);
        modbus_set_slave(m_client, 17);
    }
    // GoogleTest runs TearDown even after a fatal failure in SetUp. The context may then still be
    // null, which libmodbus accepts in both calls.
    void TearDown() override {
        modbus_close(m_client);
        modbus_free(m_client);
    }

    // Sends the request PDU and gives the answer from its unit id on.
    std::vector<BYTE> Request(std::vector<uint8_t> pdu) {
        // libmodbus expects a raw request to begin with the unit id and adds the TCP header
        // itself. The PDU is a by-value copy, so the caller's bytes stay unchanged.
        pdu.insert(pdu.begin(), 17);
        EXPECT_GT(modbus_send_raw_request(m_client, pdu.data(), static_cast<int>(pdu.size())), 0);
        uint8_t answer[MODBUS_TCP_MAX_ADU_LENGTH];
        const int length = modbus_receive_confirmation(m_client, answer);
        EXPECT_GT(length, 7);
        // The TCP header is seven bytes long and its last byte is the unit id. Stepping back by
        // one keeps that id: an answer of 9 bytes yields the 3 from offset 6 on.
        const int header = modbus_get_header_length(m_client) - 1;
        // A failed receive gives -1. Taking the larger of length and header turns that into an
        // empty vector instead of a range whose end lies before its start.
        return std::vector<BYTE>(answer + header, answer + std::max(length, header));
    }

    // The device's answer: descriptor byte count with the order flag, descriptors, slave answer.
    static std::vector<BYTE> DeviceAnswer(BYTE first, std::vector<BYTE> descriptors, const std::vector<BYTE>& slave) {
        // The first byte goes in front and the slave's bytes go behind. First byte 1, descriptor
        // 8F and slave answer 11 83 02 give 01 8F 11 83 02.
        descriptors.insert(descriptors.begin(), first);
        descriptors.insert(descriptors.end(), slave.begin(), slave.end());
        return descriptors;
    }

    // The loop takes its bound from the collection's own count, so a test that compares the whole
    // vector also checks how many values were decoded. An entry marked invalid fails the test but
    // is still added, which keeps the positions aligned.
    static std::vector<double> Decoded(IModBusDataCollection* collection) {
        CComVariant count;
        collection->get_DataCount(&count);
        std::vector<double> values;
        for (int i = 0; i < count.lVal; ++i) {
            CComVariant value, valid;
            collection->GetModBusDataAt(I4(i), &value, &valid);
            EXPECT_NE(valid.boolVal, 0);
            values.push_back(value.dblVal);
        }
        return values;
    }

    // The peer belongs to the fixture, so each test gets a fresh one. It is destroyed only after
    // TearDown has closed the client.
    testsupport::ModbusSlave m_peer{kRegisters, kCoils};
    modbus_t* m_client = nullptr;
};

// The request asks for six registers from 0. The answer holds unit id, function and byte count,
// then 12 data bytes. The descriptors use up exactly those six words: two for the dword, two for
// the float and one for each of the others.
TEST_F(ModbusAnswers, RegistersDecodeInBothWordOrders) {
    const std::vector<BYTE> slave = Request({0x03, 0x00, 0x00, 0x00, 0x06});
    ASSERT_EQ(slave.size(), 3u + 12u);
    // unsigned dword, float, signed word, unsigned word with exponent -1
    const std::vector<BYTE> descriptors = {0xCF, 0xEF, 0x6F, 0x8E};
    auto collection = Create<IModBusDataCollection>(CLSID_ModBusDataCollection);
    auto& decoder = Object<CModBusDataCollection>(collection);

    // With the plain count 4, the words 0001 0002 combine to 0x00020001, and 0FDB 4049 to the
    // float 0x40490FDB, about 3.14159. FFFE read as signed is -2, and 1234 with exponent -1 is
    // 123.4.
    std::vector<BYTE> answer = DeviceAnswer(4, descriptors, slave);
    ASSERT_TRUE(decoder.SetModBusData(answer.data(), static_cast<int>(answer.size()), true));
    std::vector<double> values = Decoded(collection);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], 0x00020001) << "the first register is the low word";
    EXPECT_FLOAT_EQ(static_cast<float>(values[1]), std::bit_cast<float>(0x40490FDBu));
    EXPECT_EQ(values[2], -2);
    EXPECT_DOUBLE_EQ(values[3], 123.4);

    // 0x84 is the descriptor count 4 with the top bit set as order flag. The count has to be taken
    // without that bit. The same object is used again, so the second call must replace the values
    // of the first.
    answer = DeviceAnswer(0x84, descriptors, slave);
    ASSERT_TRUE(decoder.SetModBusData(answer.data(), static_cast<int>(answer.size()), true));
    values = Decoded(collection);
    EXPECT_EQ(values[0], 0x00010002) << "the order flag puts the first register high";
    EXPECT_FLOAT_EQ(static_cast<float>(values[1]), std::bit_cast<float>(0x0FDB4049u));

    CComVariant address, function, words;
    collection->get_DeviceAddress(&address);
    collection->get_DeviceFunction(&function);
    collection->get_WordCount(&words);
    EXPECT_EQ(address.lVal, 17);
    EXPECT_EQ(function.lVal, 3);
    EXPECT_EQ(words.lVal, 6);
    // The frame starts at the slave address; the count byte and the descriptors in front are left
    // out. The data bytes stay as received, whatever the order flag says.
    CComBSTR frame;
    collection->get_HexFrame(&frame);
    EXPECT_EQ(Text(frame), "11 03 0C 00 01 00 02 0F DB 40 49 FF FE 04 D2 ");
}

// The request starts at register 4. Its FFFE comes out as 65534 here, while descriptor 6F made -2
// of the same word.
TEST_F(ModbusAnswers, WithoutDescriptorsEveryWordIsUnsigned) {
    const std::vector<BYTE> slave = Request({0x03, 0x00, 0x04, 0x00, 0x02});
    const std::vector<BYTE> answer = DeviceAnswer(0, {}, slave);
    auto collection = Create<IModBusDataCollection>(CLSID_ModBusDataCollection);
    ASSERT_TRUE(
        Object<CModBusDataCollection>(collection).SetModBusData(answer.data(), static_cast<int>(answer.size()), false));
    EXPECT_EQ(Decoded(collection), (std::vector<double>{0xFFFE, 1234}));
}

TEST_F(ModbusAnswers, CoilsAreBitsInIndexOrder) {
    // The request covers all ten coils, which come back in two data bytes. Those could hold 16
    // coils; the ten descriptors match the ten values expected, with no padding bits shown as
    // data.
    const std::vector<BYTE> slave = Request({0x01, 0x00, 0x00, 0x00, 0x0A});
    const std::vector<BYTE> answer = DeviceAnswer(10, std::vector<BYTE>(10, 0x8F), slave);
    auto collection = Create<IModBusDataCollection>(CLSID_ModBusDataCollection);
    ASSERT_TRUE(
        Object<CModBusDataCollection>(collection).SetModBusData(answer.data(), static_cast<int>(answer.size()), false));
    EXPECT_EQ(Decoded(collection), (std::vector<double>{1, 0, 1, 1, 0, 0, 0, 1, 1, 0}));
}

TEST_F(ModbusAnswers, ExceptionAnswerIsReported) {
    // 0x03E8 is 1000, far beyond the six registers, so the peer refuses. A Modbus exception
    // repeats the function with the top bit set, 03 becoming 83, followed by one code byte.
    const std::vector<BYTE> slave = Request({0x03, 0x03, 0xE8, 0x00, 0x01});
    ASSERT_EQ(slave.size(), 3u);
    EXPECT_EQ(slave[1], 0x83);
    const std::vector<BYTE> answer = DeviceAnswer(0, {}, slave);
    auto collection = Create<IModBusDataCollection>(CLSID_ModBusDataCollection);
    // An exception still counts as a successfully read answer. A caller must look at the exception
    // code, since the return value is true and the list is merely empty.
    ASSERT_TRUE(
        Object<CModBusDataCollection>(collection).SetModBusData(answer.data(), static_cast<int>(answer.size()), true));
    CComVariant code, count;
    collection->get_ExceptionCode(&code);
    collection->get_DataCount(&count);
    EXPECT_EQ(code.lVal, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
    EXPECT_EQ(count.lVal, 0);

    // The same answer behind a value descriptor is the long exception form.
    const std::vector<BYTE> described = DeviceAnswer(1, {0x8F}, slave);
    auto other = Create<IModBusDataCollection>(CLSID_ModBusDataCollection);
    ASSERT_TRUE(
        Object<CModBusDataCollection>(other).SetModBusData(described.data(), static_cast<int>(described.size()), true));
    other->get_ExceptionCode(&code);
    EXPECT_EQ(code.lVal, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
}

// One descriptor stands before three words. 8E covers just the first, 04D2 = 1234 with exponent
// -1, and the two words after it are read as plain unsigned numbers.
TEST(ModBusDataCollection, DataBeyondTheDescriptorsGrowTheList) {
    const std::vector<BYTE> answer = Bytes("01 8E 11 03 06 04D2 0002 0003");
    auto collection = Create<IModBusDataCollection>(CLSID_ModBusDataCollection);
    ASSERT_TRUE(
        Object<CModBusDataCollection>(collection).SetModBusData(answer.data(), static_cast<int>(answer.size()), false));
    std::vector<double> values;
    for (int i = 0; i < 3; ++i) {
        CComVariant value, valid;
        collection->GetModBusDataAt(I4(i), &value, &valid);
        values.push_back(value.dblVal);
    }
    EXPECT_DOUBLE_EQ(values[0], 123.4) << "the descriptor's exponent -1";
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[2], 3);
    CComVariant value, valid;
    // An index past the end is no error: the call gives S_OK, an empty value and a false valid
    // flag. The flag is what tells a caller that there is nothing there.
    EXPECT_EQ(collection->GetModBusDataAt(I4(3), &value, &valid), S_OK);
    EXPECT_EQ(value.vt, VT_EMPTY);
    EXPECT_EQ(valid.boolVal, VARIANT_FALSE);
}

TEST(ModBusDataCollection, TruncatedAnswersAreRefused) {
    struct Case {
        const char* answer;
        const char* log;
    } const cases[] = {
        {"03 8F 8F 8F 11", "answer ends inside its header"}, // ends after the slave address
        {"02 8F 8F 11 03", "answer ends inside its header"}, // ends after the function
        {"00 11 03 04 00 0A", "answer ends before its announced data"},
        {"01 8F 11", "invalid size"},
    };
    // Each case is cut at another point. In 00 11 03 04 00 0A the byte count announces 4 data
    // bytes and only 2 follow. The log text is checked too, so a refusal for a different reason
    // does not pass.
    for (const Case& c : cases) {
        const std::vector<BYTE> bytes = Bytes(c.answer);
        const std::vector<BYTE> exact(bytes.begin(), bytes.end());
        auto collection = Create<IModBusDataCollection>(CLSID_ModBusDataCollection);
        LogCapture log;
        EXPECT_FALSE(
            Object<CModBusDataCollection>(collection).SetModBusData(exact.data(), static_cast<int>(exact.size()), true))
            << c.answer;
        EXPECT_NE(log.text().find(c.log), std::string::npos) << c.answer;
    }
}

TEST(ModBusDataCollection, SecondTerminalRecordNeedsExactData) {
    auto collection = Create<IModBusDataCollection>(CLSID_ModBusDataCollection);
    auto& decoder = Object<CModBusDataCollection>(collection);
    // This form has no descriptors. It starts with the number of coils, high byte first, so 00 0A
    // is 10; the slave answer with its address, function and byte count follows.
    std::vector<BYTE> record = Bytes("00 0A 11 01 02 A5 02");
    EXPECT_TRUE(decoder.SetQXModBusData(record.data(), static_cast<int>(record.size())));
    std::vector<double> bits;
    for (int i = 0; i < 10; ++i) {
        CComVariant value, valid;
        collection->GetModBusDataAt(I4(i), &value, &valid);
        bits.push_back(value.dblVal);
    }
    EXPECT_EQ(bits, (std::vector<double>{1, 0, 1, 0, 0, 1, 0, 1, 0, 0}));
    // Ten coils need two data bytes. This record announces and carries three, so it agrees with
    // itself and is still refused for the surplus byte.
    record = Bytes("00 0A 11 01 03 A5 02 00");
    EXPECT_FALSE(decoder.SetQXModBusData(record.data(), static_cast<int>(record.size())));
}

} // namespace
