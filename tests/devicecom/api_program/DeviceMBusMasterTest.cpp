// The M-Bus read and telegram tests through the device server against the simulated device's
// M-Bus master, whose port is wired over a pseudo-terminal to meters of the fixtures at the
// primary addresses 5, 7 and 9: primary and secondary reads, selections that fit no meter or
// several, and telegrams sent as given.
#include "FixtureMeterLine.h"
#include "ProgramFixture.h"
#include "Telegrams.h"
#include "devicecom/objects/CMBusInstruction.h"
#include "devicecom/objects/CMBusTelegramInstruction.h"
#include "devicecom/typelib/DataInterfaces.h"

namespace apitest {
namespace {

using mbussim::FixtureMeterLine;

// The tests send M-Bus reads and raw telegrams through the connection, and the simulated device
// passes them on to the meters on its serial line. This lets them check both ends: the collection
// or text that comes back, and through line.Requests() the frames that reached the meters. Read
// sets up one instruction from a ReadCase, firmware included, and Send does the same for a raw
// telegram. The line has to be started and its path given to the device before the first read,
// which SetUp does.
std::int32_t Number(const VARIANT& value) {
    std::int32_t number = 0;
    CVariantArg::Read(value, number);
    return number;
}

// How one read is set up on the instruction.
struct ReadCase {
    const char* what;
    int firmware;
    bool secondary;
    long address; // primary address or identification
    const char* vendor;
    int medium; // 0xFF: any
    // Counted from 0; port 0 is the one wired to the meters.
    int port;
    int answering; // the meter expected to answer; 0: none
    // The collection's expected error code: 1 for an answer, -6 when a primary read stays without
    // one, -5 when a selection does not end with exactly one meter, be it none or several.
    std::int32_t code;
};

class DeviceMBusMaster : public ProgramConnection {
protected:
    void SetUp() override {
        ProgramConnection::SetUp();
        ASSERT_TRUE(line.Start());
        // Wires the first port alone. The case for port 1 relies on the second having no line.
        device.WithState([this](sim::DeviceState& state) { state.mbusLines[0] = line.SlavePath(); });
    }

    // Sets the firmware anew for each read, so cases of different versions can follow one another
    // in any order. The collection may be null, which the callers check before using it.
    CComPtr<IMBusDataCollection> Read(const ReadCase& read) {
        SetFirmware(read.firmware);
        CComObject<CMBusInstruction>* created = nullptr;
        EXPECT_EQ(CComObject<CMBusInstruction>::CreateInstance(&created), S_OK);
        CComPtr<IMBusInstruction> instruction(created);
        instruction->put_Secondary(CComVariant(read.secondary));
        instruction->put_Address(CComVariant(read.address));
        instruction->put_Vendor(CComVariant(read.vendor));
        // The cast makes the variant a VT_UI1; a plain int would arrive as VT_I4.
        instruction->put_Medium(CComVariant(static_cast<BYTE>(read.medium)));
        instruction->put_Port(CComVariant(static_cast<BYTE>(read.port)));
        CComPtr<IMBusDataCollection> collection;
        EXPECT_EQ(connection->ReadMBusEN1434_3(instruction, &collection), S_OK);
        return collection;
    }

    std::string Send(int c, int a, int ci, const char* userData) {
        CComObject<CMBusSpecialInstruction>* created = nullptr;
        EXPECT_EQ(CComObject<CMBusSpecialInstruction>::CreateInstance(&created), S_OK);
        CComPtr<IMBusSpecialInstruction> special(created);
        special->put_C_Field(CComVariant(c));
        special->put_A_Field(CComVariant(a));
        special->put_CI_Field(CComVariant(ci));
        special->put_UserData(CComBSTR(userData));
        CComBSTR text;
        EXPECT_EQ(connection->TestMBusSpecial(special, &text), S_OK);
        // A null string means that no answer came. The marker keeps this apart from a text that is
        // merely empty.
        return text.m_str == nullptr ? std::string("<none>") : Text(text);
    }

    FixtureMeterLine line;
};

TEST_F(DeviceMBusMaster, ReadsAnswerFromTheAddressedOrSelectedMeterAlone) {
    const long id7 = static_cast<long>(FixtureMeterLine::IdentityAt(7));
    const ReadCase cases[] = {
        {"primary 5", 2024, false, 5, "", 0xFF, 0, 5, 1},
        {"primary 9, older firmware", 2022, false, 9, "", 0xFF, 0, 9, 1},
        {"secondary: identification, manufacturer and medium of 7", 2024, true, id7, "ABC", 0x07, 0, 7, 1},
        {"secondary, older firmware", 2022, true, id7, "", 0xFF, 0, 7, 1},
        {"primary 8: nobody there", 2024, false, 8, "", 0xFF, 0, 0, -6},
        {"secondary with another manufacturer", 2024, true, id7, "ACW", 0xFF, 0, 0, -5},
        {"secondary of any identification: every meter answers at once", 2024, true, 99999999, "", 0xFF, 0, 0, -5},
        {"port 1 has no line", 2024, false, 5, "", 0xFF, 1, 0, -6},
    };
    for (const ReadCase& read : cases) {
        SCOPED_TRACE(read.what);
        CComPtr<IMBusDataCollection> collection = Read(read);
        ASSERT_TRUE(collection);
        CComVariant code;
        collection->get_ErrorCode(&code);
        EXPECT_EQ(Number(code), read.code);
        // Without an answering meter there are no records to look at; the code is the whole
        // result.
        if (read.answering == 0)
            continue;
        CComVariant identification, value, found;
        collection->get_SecondaryAddress(&identification);
        // The identification proves that the intended meter answered and not just any one on the
        // line.
        EXPECT_EQ(static_cast<std::uint32_t>(Number(identification)), FixtureMeterLine::IdentityAt(read.answering));
        CComBSTR unit, type;
        collection->GetMBusDataAt(CComVariant(0), &value, &unit, &type, &found);
        // The type must be checked before dblVal is read, since the variant's values share one
        // union.
        ASSERT_EQ(value.vt, VT_R8);
        EXPECT_DOUBLE_EQ(value.dblVal, FixtureMeterLine::FirstValueAt(read.answering));
    }
}

TEST_F(DeviceMBusMaster, SecondaryReadSelectsByTheRecordsSelectionBytesThenAsksTheSelectedMeter) {
    SetFirmware(2024);
    // The manufacturer is packed with five bits a letter, A being 1: "ABC" is 1*1024 + 2*32 + 3 =
    // 1091 = 0443h, sent low byte first as 43h 04h.
    ReadCase read{"secondary", 2024, true, static_cast<long>(FixtureMeterLine::IdentityAt(7)), "ABC", 0x07, 0, 7, 1};
    ASSERT_TRUE(Read(read));
    const std::vector<mbussim::Bytes> requests = line.Requests();
    // One frame selects, one asks for the data. Both go to address FDh, which stands for the
    // selected meter, so the order matters: without the selection no meter would feel addressed.
    ASSERT_EQ(requests.size(), 2u);
    // Identification 12340007 in BCD, "ABC" as 0443h, any version, water; then REQ_UD2 7Bh.
    EXPECT_EQ(requests[0], mbussim::LongFrame(0x53, 0xFD, 0x52, {0x07, 0x00, 0x34, 0x12, 0x43, 0x04, 0xFF, 0x07}));
    EXPECT_EQ(requests[1], mbussim::ShortFrame(0x7B, 0xFD));
}

TEST_F(DeviceMBusMaster, TelegramsGoOutAsGivenAndTheAnswerComesBackAsHexText) {
    EXPECT_EQ(Send(0x5B, 5, 0, ""), line.HexTextAt(5));
    // A telegram that sends data is acknowledged with the single character E5h, which comes back
    // as text with its trailing space.
    EXPECT_EQ(Send(0x53, 9, 0x51, "01 02 03"), "e5 ");
    EXPECT_EQ(Send(0x40, 0xFF, 0, ""), "<none>") << "a broadcast is not answered";
    EXPECT_EQ(Send(0, 5, 0, ""), "<none>") << "C 0: no telegram";
    const std::vector<mbussim::Bytes> requests = line.Requests();
    // Four telegrams were given but three arrived: the one with C 0 never went out on the line.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], mbussim::ShortFrame(0x5B, 5));
    // The three bytes of user data make this a long frame with its CI field; the other two are
    // short frames, which have no room for a CI.
    EXPECT_EQ(requests[1], mbussim::LongFrame(0x53, 9, 0x51, {0x01, 0x02, 0x03}));
    EXPECT_EQ(requests[2], mbussim::ShortFrame(0x40, 0xFF));
}

} // namespace
} // namespace apitest
