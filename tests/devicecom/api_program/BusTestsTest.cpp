// Bus instruction tests against the simulated device: a real meter telegram decoded into a
// collection, the hexadecimal renderings, the Modbus partial answer and a dead link.
#include "ProgramFixture.h"
#include "devicecom/objects/CCLBusInstruction.h"
#include "devicecom/objects/CFieldInstruction.h"
#include "devicecom/objects/CMBusInstruction.h"
#include "devicecom/objects/CMBusTelegramInstruction.h"
#include "devicecom/objects/CModBusInstruction.h"
#include "devicecom/objects/CModbusTCPInstruction.h"
#include "devicecom/typelib/DataInterfaces.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace apitest {
namespace {

// These tests call the bus read methods of the connection and check how the device's reply turns
// into a collection, a text or an error code. The reply is set up before the call: SetRecord
// stores payload bytes under a request code, while Answer also fixes the reply code, which decides
// the outcome of the Modbus and field reads. The M-Bus telegram comes from a fixture file that
// FixtureText loads and HexBytes turns into bytes. Failures mostly arrive with S_OK, so the tests
// look at the collection, its error code or a null result rather than at the HRESULT alone.
std::string FixtureText(const std::string& name) {
    const char* root = std::getenv("ZUK_TEST_DATA");
    std::ifstream file(std::string(root == nullptr ? "/work/shared" : root) + "/fixtures/mbus/frames/" + name);
    std::stringstream text;
    // A file that could not be opened adds nothing, so the function returns an empty text instead
    // of failing; the test has to check for that itself.
    text << file.rdbuf();
    return text.str();
}

// Splits at white space and line breaks, so "10 AB" gives the two bytes 10h and ABh. The digits
// must be separated in pairs: "10AB" would be one number cut down to ABh, and a token that is not
// hexadecimal makes std::stoul throw.
sim::Bytes HexBytes(const std::string& text) {
    sim::Bytes bytes;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
    return bytes;
}

// Counts overlapping hits as well, because the search resumes one character after the last hit:
// "aa" is found twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// CreateInstance hands out the object with no reference counted; the returned CComPtr takes the
// first one and so owns the object.
template <class Impl, class Interface> CComPtr<Interface> MadeBusTest() {
    CComObject<Impl>* created = nullptr;
    EXPECT_EQ(CComObject<Impl>::CreateInstance(&created), S_OK);
    return CComPtr<Interface>(created);
}

// Reads through CVariantArg, so the tests do not depend on the integer type inside the variant.
// The value starts at 0, a code that no test here expects, so a read that stores nothing shows up
// as a mismatch.
std::int32_t ErrorCode(IMBusDataCollection* collection) {
    CComVariant code;
    collection->get_ErrorCode(&code);
    std::int32_t value = 0;
    CVariantArg::Read(code, value);
    return value;
}

class BusTests : public ProgramConnection {
protected:
    // Sets both the reply code and the payload for a request code. A negative code travels as its
    // 16-bit pattern, -3 as FFFDh. Reply and payload are captured by value because the handler
    // runs after this call has returned.
    void Answer(std::uint16_t code, std::int16_t reply, sim::Bytes payload = {}) {
        device.SetHandler(code, [reply, payload](const sim::SimFrame&, sim::DeviceState&) {
            return std::optional<sim::SimReply>(sim::SimReply{static_cast<std::uint16_t>(reply), payload});
        });
    }
};

TEST_F(BusTests, ReadMBus_DecodesARealMeterTelegram) {
    const sim::Bytes telegram = HexBytes(FixtureText("EFE_Engelmann-WaterStar.hex"));
    // Stops here when the fixture is missing; otherwise the test would go on with an empty reply
    // and fail further down for a misleading reason.
    ASSERT_FALSE(telegram.empty());
    SetRecord(60, telegram);
    CComPtr<IMBusInstruction> instruction = MadeBusTest<CMBusInstruction, IMBusInstruction>();
    CComPtr<IMBusDataCollection> collection;
    ASSERT_EQ(connection->ReadMBusEN1434_3(instruction, &collection), S_OK);
    ASSERT_TRUE(collection);
    EXPECT_EQ(ErrorCode(collection), 1);
    CComBSTR shortName, longName;
    collection->GetVendor(&shortName, &longName);
    EXPECT_EQ(Text(shortName), "EFE");
    CComVariant count;
    collection->get_DataCount(&count);
    std::int32_t records = 0;
    CVariantArg::Read(count, records);
    // The expected number of records is counted in the fixture's XML, so telegram and expectation
    // have to be exchanged together.
    EXPECT_EQ(static_cast<std::size_t>(records),
              Occurrences(FixtureText("EFE_Engelmann-WaterStar.expected.xml"), "<DataRecord"));
    CComBSTR hex;
    collection->get_HexFrame(&hex);
    EXPECT_FALSE(Text(hex).empty());
}

TEST_F(BusTests, ReadMBus_DeadLinkAndMissingLinkGiveTheirCodes) {
    device.InjectFault(60, sim::Fault{sim::FaultKind::NoAnswer, -1, 0});
    CComPtr<IMBusInstruction> instruction = MadeBusTest<CMBusInstruction, IMBusInstruction>();
    CComPtr<IMBusDataCollection> dead;
    // A device that does not answer is no failed call: S_OK and a collection come back, and the
    // collection carries -1.
    ASSERT_EQ(connection->ReadMBusEN1434_3(instruction, &dead), S_OK);
    ASSERT_TRUE(dead);
    EXPECT_EQ(ErrorCode(dead), -1);

    CComVariant ignored;
    // From here on the link is gone, which gives code 60 in a collection, distinct from the -1 of
    // a silent device.
    connection->Disconnect(&ignored);
    CComPtr<IMBusDataCollection> unlinked;
    ASSERT_EQ(connection->ReadMBusEN1434_3(instruction, &unlinked), S_OK);
    ASSERT_TRUE(unlinked);
    EXPECT_EQ(ErrorCode(unlinked), 60);
    CComVariant code;
    CComPtr<ICLBusInstruction> clbus = MadeBusTest<CCLBusInstruction, ICLBusInstruction>();
    // The CL bus read has no collection to carry its code, so the missing link arrives directly in
    // the result variant as a short.
    ASSERT_EQ(connection->ReadCLBus(clbus, CComVariant(1), &code), S_OK);
    EXPECT_EQ(code.vt, VT_I2);
    EXPECT_EQ(code.iVal, 67);
}

TEST_F(BusTests, HexRenderingsOfSpecialMBusAndNeuronID) {
    SetRecord(59, {0x10, 0xAB});
    CComPtr<IMBusSpecialInstruction> special = MadeBusTest<CMBusSpecialInstruction, IMBusSpecialInstruction>();
    CComBSTR text;
    ASSERT_EQ(connection->TestMBusSpecial(special, &text), S_OK);
    // Each byte is followed by a space, the last one too. The special M-Bus text uses lower-case
    // digits, the neuron ID below upper-case ones.
    EXPECT_EQ(Text(text), "10 ab ");

    SetRecord(69, {0x01, 0x02, 0x03, 0x04, 0x05, 0xAB});
    CComBSTR neuron;
    ASSERT_EQ(connection->GetReceivedNeuronID(&neuron), S_OK);
    EXPECT_EQ(Text(neuron), "01 02 03 04 05 AB ");
    // One byte short of the six above: the call still succeeds but leaves the string null instead
    // of rendering five bytes.
    SetRecord(69, {0x01, 0x02, 0x03, 0x04, 0x05});
    CComBSTR shortId;
    ASSERT_EQ(connection->GetReceivedNeuronID(&shortId), S_OK);
    EXPECT_EQ(shortId.m_str, nullptr);
}

TEST_F(BusTests, ModBus_AddressGoesFirstAndPartialAnswersOnlyOnTheSerialBus) {
    CComPtr<IModBusInstruction> serial = MadeBusTest<CModBusInstruction, IModBusInstruction>();
    CComPtr<IModbusTCPInstruction> tcp = MadeBusTest<CModbusTCPInstruction, IModbusTCPInstruction>();
    const sim::Bytes answer = {0x01, 0x03, 0x02, 0x00, 0x2A};
    struct Case {
        const char* what;
        std::int16_t code;
        sim::Bytes reply;
        bool serialCollection;
        bool tcpCollection;
    };
    // The pair of flags tells the two buses apart: with code -3 and data the serial read still
    // delivers a collection and the TCP read does not; without data neither does.
    const Case cases[] = {
        {"accepted", 1, answer, true, true},
        {"partial with data", -3, answer, true, false},
        {"partial without data", -3, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both request codes get the same reply, so a difference in the results can come only from
        // the read methods.
        Answer(61, c.code, c.reply);
        Answer(63, c.code, c.reply);
        // Declared inside the loop so that each case starts with null pointers; a collection left
        // from the case before would hide a missing one.
        CComPtr<IModBusDataCollection> fromSerial, fromTcp;
        ASSERT_EQ(connection->ReadModBus(serial, CComVariant(258), &fromSerial), S_OK);
        ASSERT_EQ(connection->ReadModBusTCP(tcp, CComVariant(258), &fromTcp), S_OK);
        EXPECT_EQ(static_cast<bool>(fromSerial), c.serialCollection);
        EXPECT_EQ(static_cast<bool>(fromTcp), c.tcpCollection);
    }
    // The bus address 258 is 0102h and goes out low byte first, as 02h 01h ahead of the
    // instruction's bytes.
    const sim::Bytes sent = Received(61).back();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], 0x02);
    EXPECT_EQ(sent[1], 0x01);
}

// The field read sends the address and the record; every reply code of 1 or more hands the
// answer to the collection, and a code below 1 stands as the collection's error code.
TEST_F(BusTests, ReadFieldData_AddressThenRecordAndTheReplyCodeDecides) {
    CComPtr<IFieldInstruction> field = MadeBusTest<CFieldInstruction, IFieldInstruction>();
    zuk::DString record;
    // Takes the record from the instruction itself, to compare it below with what reached the
    // device.
    ASSERT_TRUE(dynamic_cast<CFieldInstruction*>(field.p)->stream(record));
    const sim::Bytes answer = {'A', '+', '1', '2', '.', '5'};

    Answer(62, 3, answer);
    CComPtr<IFieldDataCollection> read;
    ASSERT_EQ(connection->ReadFieldData(field, CComVariant(258), &read), S_OK);
    ASSERT_TRUE(read);
    CComBSTR hex;
    read->get_HexData(&hex);
    // Despite the getter's name, the answer is looked for as plain characters and not as
    // hexadecimal digits.
    EXPECT_NE(Text(hex).find("A+12.5"), std::string::npos);
    const sim::Bytes sent = Received(62).back();
    // Two address bytes plus the record. This check must come before the comparison below, which
    // runs to the end of the sent bytes and would otherwise read past a shorter record.
    ASSERT_EQ(sent.size(), 2u + static_cast<std::size_t>(record.laenge()));
    EXPECT_EQ(sent[0], 0x02);
    EXPECT_EQ(sent[1], 0x01);
    EXPECT_TRUE(std::equal(sent.begin() + 2, sent.end(), record.getstr(),
                           [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));

    // Replaces the handler set above; this time the reply has no payload, and the code -7 has to
    // come back unchanged with its sign.
    Answer(62, -7);
    CComPtr<IFieldDataCollection> refused;
    ASSERT_EQ(connection->ReadFieldData(field, CComVariant(258), &refused), S_OK);
    ASSERT_TRUE(refused);
    CComVariant code;
    refused->get_ErrorCode(&code);
    std::int32_t value = 0;
    CVariantArg::Read(code, value);
    EXPECT_EQ(value, -7);
}

} // namespace
} // namespace apitest
