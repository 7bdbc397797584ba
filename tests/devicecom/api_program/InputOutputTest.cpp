// Direct input and output reads and writes against the simulated device: the request bytes of
// every command, the decoding of the replies and the answers to bad channels and device errors.
#include "ProgramFixture.h"
#include "FlashChunkWriter.h"
#include "IOHandlers.h"
#include "devicecom/link/CVardoCommon.h"
#include "zukcommon/CVariantUtilities.h"

#include <functional>

namespace apitest {
namespace {

// Tests in this group start from the installed handlers and swap in a fixed answer only where they
// need one; SetRecord, used in the later tests, changes what the device holds instead of how it
// replies.
class InputOutput : public ProgramConnection {
protected:
    // The reply code is signed because device errors are negative. The cast keeps the bit pattern,
    // so -4 leaves as 0xFFFC and the connection must read it back as a signed word. The handler
    // holds copies of the code and the payload, so it goes on working after the arguments are
    // gone.
    void Answer(std::uint16_t code, std::int16_t reply, sim::Bytes payload = {}) {
        device.SetHandler(code, [reply, payload](const sim::SimFrame&, sim::DeviceState&) {
            return std::optional<sim::SimReply>(sim::SimReply{static_cast<std::uint16_t>(reply), payload});
        });
    }
};

// Pairs one API call with the command number and the exact payload bytes it must put on the wire.
// The connection is a parameter of the call because the table is written without reference to the
// fixture's member.
struct PayloadCase {
    const char* what;
    std::function<void(IVardoConnection*)> call;
    std::uint16_t code;
    sim::Bytes payload;
};

// Fixes the request format from the sending side only; the results the calls hand back are
// dropped. A change to a payload here means that a real unit would be sent different bytes.
TEST_F(InputOutput, EveryCommandSendsItsGoldenPayload) {
    // Two formats meet in this table. Reads that name a channel carry it as text, so channel 10
    // takes two characters, while SetPort and SetValue carry binary words with the low byte first.
    const PayloadCase cases[] = {
        {"temperature 3",
         [](IVardoConnection* c) {
             CComVariant v;
             c->ReadTemperature(CComVariant(3), &v);
         },
         20, Bytes("3")},
        {"temperature 10",
         [](IVardoConnection* c) {
             CComVariant v;
             c->ReadTemperature(CComVariant(10), &v);
         },
         20, Bytes("10")},
        {"power 7",
         [](IVardoConnection* c) {
             CComVariant v;
             c->ReadCurrentPower(CComVariant(7), &v);
         },
         32, Bytes("7")},
        {"AD 10",
         [](IVardoConnection* c) {
             CComVariant v;
             c->ReadAD(CComVariant(10), &v);
         },
         21, Bytes("10")},
        {"all AD",
         [](IVardoConnection* c) {
             // The call hands over an array that belongs to the caller, so the case destroys it
             // even though nobody looks at its content.
             SAFEARRAY* a = nullptr;
             c->ReadAllAdChannels(&a);
             SafeArrayDestroy(a);
         },
         22,
         {}},
        {"all counters",
         [](IVardoConnection* c) {
             CComVariant v, u, r;
             // Reading all counters shares command 31 with the single counter; the text -1 in
             // place of a channel number asks for the whole set.
             c->ReadAllCounter(&v, &u, &r);
         },
         31, Bytes("-1")},
        {"counter 2",
         [](IVardoConnection* c) {
             CComVariant v, u, r;
             c->ReadCounterValue(CComVariant(2), &v, &u, &r);
         },
         31, Bytes("2")},
        {"state 5",
         [](IVardoConnection* c) {
             CComVariant v;
             c->ReadState(CComVariant(5), &v);
         },
         34, Bytes("5")},
        {"all states",
         [](IVardoConnection* c) {
             SAFEARRAY* a = nullptr;
             c->ReadAllStates(&a);
             SafeArrayDestroy(a);
         },
         35,
         {}},
        {"ports",
         [](IVardoConnection* c) {
             CComVariant a, b, r;
             c->ReadPorts(&a, &b, &r);
         },
         241,
         {}},
        {"set port 1 on",
         [](IVardoConnection* c) {
             CComVariant r;
             // The payload is two 16-bit words, port first and value second: port 1 and value 1
             // give 01 00 01 00.
             c->SetPort(CComVariant(1), CComVariant(1), &r);
         },
         240,
         {0x01, 0x00, 0x01, 0x00}},
        {"set port 0 to -2",
         [](IVardoConnection* c) {
             CComVariant r;
             // A negative value goes out in two's complement: -2 is 0xFFFE, low byte first FE FF.
             // Swapped arguments would show at once, because the port word is 0.
             c->SetPort(CComVariant(0), CComVariant(-2), &r);
         },
         240,
         {0x00, 0x00, 0xFE, 0xFF}},
        {"set value",
         [](IVardoConnection* c) {
             CComVariant r;
             // The index 0x0102 has two different bytes, so 02 01 proves the byte order. The
             // double 2.5 is narrowed to a four-byte float, which holds it exactly.
             c->SetValue(CComVariant(0x0102), CComVariant(2.5), &r);
         },
         23, flashtest::Concat({{0x02, 0x01}, flashtest::FloatBytes(2.5f)})},
    };
    for (const PayloadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The device's log keeps growing over the cases, so the count taken before the call is
        // what shows that one call makes exactly one request, with no hidden retry or preliminary
        // query.
        const std::size_t before = device.Requests().size();
        c.call(connection);
        const std::vector<sim::SimFrame> all = device.Requests();
        // Has to stop the test on failure: if nothing had been sent, the last frame would belong
        // to the case before, or would not exist at all.
        ASSERT_EQ(all.size(), before + 1);
        EXPECT_EQ(all.back().code, c.code);
        EXPECT_EQ(all.back().payload, c.payload);
    }
}

// The meaning of a reply code depends on the command. Code 2 is an unknown error for a temperature
// but a failed command for the power, and code 0 is a failed sampling for a temperature but a
// failed command for a state. A shared mapping for all reads would break some of these rows.
TEST_F(InputOutput, SingleChannelReadsAnswerDeviceErrorsWithTheirCodes) {
    struct Case {
        const char* what;
        std::uint16_t command;
        std::int16_t reply;
        sim::Bytes payload;
        int channel;
        // A plain function pointer is enough here, because the readers below capture nothing and
        // therefore convert to it.
        HRESULT (*read)(IVardoConnection*, int, VARIANT*);
        HRESULT expected;
    };
    auto temperature = [](IVardoConnection* c, int ch, VARIANT* v) { return c->ReadTemperature(CComVariant(ch), v); };
    auto power = [](IVardoConnection* c, int ch, VARIANT* v) { return c->ReadCurrentPower(CComVariant(ch), v); };
    auto ad = [](IVardoConnection* c, int ch, VARIANT* v) { return c->ReadAD(CComVariant(ch), v); };
    auto state = [](IVardoConnection* c, int ch, VARIANT* v) { return c->ReadState(CComVariant(ch), v); };
    // The two index cases have a good float waiting on the device, so only the channel number can
    // make them fail. The limits are not a simple upper bound for temperatures: 8 is refused here,
    // while 10 is read in other tests. The odd lengths, 3 bytes for a float and 2 for a state,
    // arrive with the good code 1 and are caught by the length alone.
    const Case cases[] = {
        {"temperature on channel 8", 20, 1, flashtest::FloatBytes(1), 8, temperature, QVIE_INVALID_INDEX},
        {"temperature without sensor", 20, 0, {}, 1, temperature, QVIE_SAMPLING_FAILED},
        {"temperature code 2", 20, 2, {}, 1, temperature, QVIE_UNKNOWN_ERROR},
        {"temperature of 3 bytes", 20, 1, {1, 2, 3}, 1, temperature, QVIE_INVALID_ANSWER},
        {"power code 2", 32, 2, {}, 1, power, QVIE_COMMAND_FAILED},
        {"power on channel 10", 32, 1, flashtest::FloatBytes(1), 10, power, QVIE_INVALID_INDEX},
        {"AD over voltage", 21, -4, {}, 0, ad, QVIE_SAMPLING_FAILED},
        {"AD locked", 21, -2, {}, 0, ad, QVIE_RESOURCE_LOCKED},
        {"state of 2 bytes", 34, 1, {1, 1}, 0, state, QVIE_INVALID_ANSWER},
        {"state code 0", 34, 0, {}, 0, state, QVIE_COMMAND_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Installed anew for each row, since several rows use the same command with different
        // answers.
        Answer(c.command, c.reply, c.payload);
        const std::size_t before = device.Requests().size();
        CComVariant value;
        EXPECT_EQ(c.read(connection, c.channel, &value), c.expected);
        // A bad channel has to be refused on the server's side, before a request goes out; the
        // unchanged count proves it.
        if (c.expected == QVIE_INVALID_INDEX) {
            EXPECT_EQ(device.Requests().size(), before);
        }
        // A failed temperature read still fills the output, with -999.0 as a double. It does so
        // for device errors, for a bad length and for a refused channel alike, so a client that
        // looks only at the value can tell it from a measurement.
        if (c.command == 20) {
            EXPECT_EQ(value.vt, VT_R8);
            EXPECT_EQ(value.dblVal, -999.0);
        }
    }
}

// The sample values 21.5 and 3.25 have exact binary forms, so the step from the device's float to
// the client's double loses nothing and plain equality is enough.
TEST_F(InputOutput, ValuesAreDecodedFromTheReplies) {
    SetRecord(20, flashtest::FloatBytes(21.5f));
    SetRecord(21, flashtest::FloatBytes(3.25f));
    SetRecord(34, {0x01});
    CComVariant temperature, ad, state;
    ASSERT_EQ(connection->ReadTemperature(CComVariant(10), &temperature), S_OK);
    EXPECT_EQ(temperature.dblVal, 21.5);
    ASSERT_EQ(connection->ReadAD(CComVariant(2), &ad), S_OK);
    EXPECT_EQ(ad.vt, VT_R8);
    EXPECT_EQ(ad.dblVal, 3.25);
    ASSERT_EQ(connection->ReadState(CComVariant(7), &state), S_OK);
    // A state comes as an unsigned byte and not as a VARIANT_BOOL, so clients find 1 here and not
    // -1.
    EXPECT_EQ(state.vt, VT_UI1);
    EXPECT_EQ(state.bVal, 1);
}

TEST_F(InputOutput, CountersKeepTheirWholeUnsignedRange) {
    // One counter is nine bytes: a 32-bit whole part, a float fraction and a unit code. The whole
    // part is the largest unsigned value; read as signed it would be -1 and the sum -0.5 instead
    // of 4294967295.5. A float sum would lose the fraction, so the addition must be done in
    // double.
    SetRecord(31, flashtest::Concat({flashtest::U32Bytes(4294967295u), flashtest::FloatBytes(0.5f), {0x03}}));
    CComVariant value, unit, ok;
    ASSERT_EQ(connection->ReadCounterValue(CComVariant(0), &value, &unit, &ok), S_OK);
    EXPECT_EQ(value.dblVal, 4294967295.5);
    EXPECT_EQ(ok.boolVal, VARIANT_TRUE);
    ASSERT_EQ(unit.vt, VT_BSTR);
    EXPECT_EQ(Text(unit.bstrVal), QXL_VARDO::CVardoCommon::getUnit(3));
    // ReadCounter gives the value alone, without unit and flag, and must agree with
    // ReadCounterValue on the same record.
    CComVariant same;
    EXPECT_EQ(connection->ReadCounter(CComVariant(0), &same), S_OK);
    EXPECT_EQ(same.dblVal, value.dblVal);
    CComVariant refused;
    // The eight counters are numbered 0 to 7, so 8 is the first number refused.
    EXPECT_EQ(connection->ReadCounter(CComVariant(8), &refused), QVIE_INVALID_INDEX);

    // The reply for all counters is laid out in blocks, not counter by counter: eight whole parts,
    // then eight fractions, then eight unit codes, 32 + 32 + 8 = 72 bytes.
    sim::Bytes all;
    for (std::uint32_t i = 0; i < 8; ++i)
        all = flashtest::Concat({all, flashtest::U32Bytes(i * 1000)});
    for (int i = 0; i < 8; ++i)
        all = flashtest::Concat({all, flashtest::FloatBytes(0.25f * static_cast<float>(i))});
    // Each counter gets its own number as unit code, so a decoder that reads the units from a
    // wrong offset gives a different text for counter 5.
    for (std::uint8_t i = 0; i < 8; ++i)
        all.push_back(i);
    SetRecord(31, all);
    CComVariant values, units, done;
    ASSERT_EQ(connection->ReadAllCounter(&values, &units, &done), S_OK);
    EXPECT_EQ(done.boolVal, VARIANT_TRUE);
    zuk::CDoubleArray numbers;
    ASSERT_TRUE(zuk::CVariantUtilities::CDoubleArrayFromVariant(numbers, values));
    ASSERT_EQ(numbers.GetSize(), 8);
    // Counter 7 joins values from two blocks: 7 * 1000 from the whole parts and 7 * 0.25 = 1.75
    // from the fractions.
    EXPECT_EQ(numbers[7], 7000.0 + 1.75);
    CStringArray texts;
    ASSERT_TRUE(zuk::CVariantUtilities::CStringArrayFromVariant(texts, units));
    EXPECT_EQ(std::string(texts[5].GetString()), QXL_VARDO::CVardoCommon::getUnit(5));

    // One byte less than the 72 needed. The call still returns S_OK and reports the failure
    // through its flag, leaving the values empty, so callers have to test the flag before they
    // touch the arrays.
    SetRecord(31, sim::Bytes(71, 0));
    CComVariant untouched, untouchedUnits, failed;
    ASSERT_EQ(connection->ReadAllCounter(&untouched, &untouchedUnits, &failed), S_OK);
    EXPECT_EQ(failed.boolVal, VARIANT_FALSE);
    EXPECT_EQ(untouched.vt, VT_EMPTY);
}

TEST_F(InputOutput, AllStatesAndAllADChannelsComeAsArrays) {
    // One byte holds all eight states. 0x81 has bits 0 and 7 set, and the result has one 32-bit
    // integer per bit.
    SetRecord(35, {0x81});
    SAFEARRAY* states = nullptr;
    ASSERT_EQ(connection->ReadAllStates(&states), S_OK);
    ASSERT_NE(states, nullptr);
    VARTYPE type = VT_EMPTY;
    SafeArrayGetVartype(states, &type);
    EXPECT_EQ(type, VT_I4);
    zuk::CIntArray bits;
    ASSERT_TRUE(zuk::CVariantUtilities::CIntArrayFromSafeArray(bits, states));
    // The array can go as soon as its elements have been copied into bits; the comparison below
    // uses the copy.
    SafeArrayDestroy(states);
    EXPECT_EQ(std::vector<int>(bits.GetData(), bits.GetData() + bits.GetSize()),
              (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 1}));

    // Eight floats from 0.5 to 7.5, 32 bytes in all, with no count or unit in front.
    sim::Bytes channels;
    for (int i = 0; i < 8; ++i)
        channels = flashtest::Concat({channels, flashtest::FloatBytes(static_cast<float>(i) + 0.5f)});
    SetRecord(22, channels);
    SAFEARRAY* values = nullptr;
    ASSERT_EQ(connection->ReadAllAdChannels(&values), S_OK);
    ASSERT_NE(values, nullptr);
    zuk::CDoubleArray numbers;
    ASSERT_TRUE(zuk::CVariantUtilities::CDoubleArrayFromSafeArray(numbers, values));
    SafeArrayDestroy(values);
    EXPECT_EQ(numbers[0], 0.5);
    EXPECT_EQ(numbers[7], 7.5);

    // With 31 bytes the last float is incomplete and the whole reply is dropped. The result is
    // S_OK with a null array, so the pointer and not the HRESULT tells whether there are values.
    SetRecord(22, sim::Bytes(31, 0));
    SAFEARRAY* none = nullptr;
    ASSERT_EQ(connection->ReadAllAdChannels(&none), S_OK);
    EXPECT_EQ(none, nullptr);
}

// Uses the device's installed port handlers, which remember what was switched, so the write and
// the read check each other. Port 0 must stay 0, which shows that only the named port was changed.
TEST_F(InputOutput, SwitchedPortIsReadBack) {
    CComVariant result;
    ASSERT_EQ(connection->SetPort(CComVariant(1), CComVariant(1), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    CComVariant port0, port1, ok;
    ASSERT_EQ(connection->ReadPorts(&port0, &port1, &ok), S_OK);
    EXPECT_EQ(port0.vt, VT_I4);
    EXPECT_EQ(port0.lVal, 0);
    EXPECT_EQ(port1.lVal, 1);
    EXPECT_EQ(ok.boolVal, VARIANT_TRUE);

    // The result still holds true from the first call, so finding false here proves that a failing
    // call overwrites it.
    ASSERT_EQ(connection->SetPort(CComVariant(5), CComVariant(1), &result), QVIE_COMMAND_FAILED);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
}

// The limit is kept by the connection: at 2306 command 23 does not reach the device at all, and
// one number higher the same call goes through.
TEST_F(InputOutput, SetValueNeedsFirmware2307) {
    SetFirmware(2306);
    CComVariant result;
    EXPECT_EQ(connection->SetValue(CComVariant(1), CComVariant(1.0), &result), QVIE_COMMAND_FAILED);
    EXPECT_TRUE(Received(23).empty());
    SetFirmware(2307);
    EXPECT_EQ(connection->SetValue(CComVariant(1), CComVariant(1.0), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
}

TEST_F(InputOutput, WithoutLinkNothingIsSent) {
    CComVariant ignored;
    // Ends the link but keeps the object, so the calls below meet a living connection that has
    // nothing to talk to.
    connection->Disconnect(&ignored);
    CComVariant value, result;
    EXPECT_EQ(connection->ReadTemperature(CComVariant(1), &value), QVIE_NO_CONNECTION);
    EXPECT_EQ(connection->ReadCounter(CComVariant(1), &value), QVIE_NO_CONNECTION);
    EXPECT_EQ(connection->SetPort(CComVariant(1), CComVariant(1), &result), QVIE_NO_CONNECTION);
    SAFEARRAY* states = nullptr;
    // Reading all states does not follow the others: it returns S_OK without a link and shows the
    // failure only by the null array.
    EXPECT_EQ(connection->ReadAllStates(&states), S_OK);
    EXPECT_EQ(states, nullptr);
}

} // namespace
} // namespace apitest
