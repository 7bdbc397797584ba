// The VE24 module part of a connection against the simulated device: the bytes of every setting,
// the replies it accepts, and the firmware upload in packages checked by a module model.
#include "OfflineTestSupport.h"
#include "ProgressStandIn.h"
#include "PythonCrc.h"
#include "VE24ModuleHandlers.h"
#include "WirelessFixture.h"
#include "com/CComObject.h"
#include "devicecom/objects/CIO24CounterInstruction.h"
#include "zukcommon/CVariantUtilities.h"

#include <cmath>
#include <unistd.h>

namespace wltest {
namespace {

constexpr std::uint16_t kSetCounter = 10021;
constexpr std::uint16_t kSetFactors = 10023;
constexpr std::uint16_t kReadFactors = 10024;
constexpr std::uint16_t kReadStates = 10025;
constexpr std::uint16_t kSetRelay = 10030;
constexpr std::uint16_t kSetVoltage = 10040;
constexpr std::uint16_t kSetCalibration = 10041;
constexpr std::uint16_t kReadCalibration = 10042;
constexpr std::uint16_t kReadCounters = 10020;

CComVariant DoubleArray(int count, double first) {
    zuk::CDoubleArray values;
    for (int i = 0; i < count; ++i)
        values.Add(first + i);
    CComVariant array;
    zuk::CVariantUtilities::VariantFromCDoubleArray(array, values);
    return array;
}

CComVariant ByteArray(int count) {
    zuk::DString bytes;
    for (int i = 0; i < count; ++i)
        bytes << static_cast<unsigned char>(100 + i);
    SAFEARRAY* array = nullptr;
    zuk::CVariantUtilities::SafeArrayFromDString(&array, bytes);
    CComVariant result;
    result.vt = VT_ARRAY | VT_UI1;
    result.parray = array;
    return result;
}

std::vector<double> Doubles(const VARIANT& array) {
    zuk::CDoubleArray values;
    EXPECT_TRUE(zuk::CVariantUtilities::CDoubleArrayFromVariant(values, array));
    std::vector<double> result;
    for (int i = 0; i < values.GetSize(); ++i)
        result.push_back(values[i]);
    return result;
}

class VE24 : public Wireless {
protected:
    void SetUp() override {
        Wireless::SetUp();
        for (std::uint16_t code : {kSetCounter, kSetFactors, kSetRelay, kSetVoltage, kSetCalibration})
            Script(code, {});
    }
};

TEST_F(VE24, CounterValueIsSplitIntoWholeAndFraction) {
    struct Case {
        double value;
        bool sent;
        std::uint32_t whole;
        float fraction;
    };
    const Case cases[] = {
        {999999999.0, true, 999999999u, 0.0f}, {12.25, true, 12u, 0.25f}, {1000000000.0, false, 0, 0}};
    for (const Case& c : cases) {
        const std::size_t before = Received(kSetCounter).size();
        CComVariant result;
        ASSERT_EQ(io24->SetVE24Counter(CComVariant(static_cast<short>(7)), CComVariant(c.value), &result), S_OK);
        const std::vector<Bytes> sent = Received(kSetCounter);
        EXPECT_EQ(result.lVal, c.sent ? 1 : 0) << c.value;
        ASSERT_EQ(sent.size() - before, c.sent ? 1u : 0u) << c.value;
        if (!c.sent)
            continue;
        const Bytes& payload = sent.back();
        ASSERT_EQ(payload.size(), 10u);
        EXPECT_EQ(GetLe(payload, 0, 2), 7u);
        EXPECT_EQ(GetLe(payload, 2, 4), c.whole);
        EXPECT_EQ(GetFloat(payload, 6), c.fraction);
    }
}

TEST_F(VE24, OutputAndRelayBytesAreClampedAndFlagged) {
    struct Voltage {
        short channel, kind;
        bool raw;
        BYTE first;
    };
    for (const Voltage& v : {Voltage{5, 0, false, 0x01}, Voltage{-3, 0, false, 0x00}, Voltage{1, 1, true, 0xC1}}) {
        CComVariant result;
        ASSERT_EQ(io24->SetVE24Voltage(CComVariant(v.kind), CComVariant(v.channel), CComVariant(2.5f),
                                       CComVariant(v.raw), &result),
                  S_OK);
        EXPECT_EQ(result.lVal, 1);
        const Bytes payload = Received(kSetVoltage).back();
        ASSERT_EQ(payload.size(), 5u);
        EXPECT_EQ(payload[0], v.first) << v.channel;
        EXPECT_EQ(GetFloat(payload, 1), 2.5f);
    }
    struct Relay {
        short channel, value;
        BYTE byte;
    };
    for (const Relay& r : {Relay{7, 1, 0x83}, Relay{2, 0, 0x02}}) {
        CComVariant result;
        ASSERT_EQ(io24->SetVE24Relay(CComVariant(r.channel), CComVariant(r.value), &result), S_OK);
        EXPECT_EQ(Received(kSetRelay).back(), Bytes{r.byte});
    }
}

TEST_F(VE24, FailedReplyGivesResultZero) {
    Script(kSetRelay, {SimReply{0, {}}});
    CComVariant result;
    ASSERT_EQ(io24->SetVE24Relay(CComVariant(static_cast<short>(1)), CComVariant(static_cast<short>(1)), &result),
              S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 0);
}

TEST_F(VE24, FactorsGoAsFloatsThenUnitBytes) {
    CComVariant factors = DoubleArray(24, 0.5);
    CComVariant units = ByteArray(24);
    CComVariant result;
    ASSERT_EQ(io24->SetVE24CounterFactors(&factors, &units, &result), S_OK);
    EXPECT_EQ(result.lVal, 1);
    const Bytes payload = Only(kSetFactors);
    ASSERT_EQ(payload.size(), 120u);
    EXPECT_EQ(GetFloat(payload, 0), 0.5f);
    EXPECT_EQ(GetFloat(payload, 23 * 4), 23.5f);
    EXPECT_EQ(payload[96], 100);
    EXPECT_EQ(payload[119], 123);

    CComVariant shortFactors = DoubleArray(23, 0);
    CComVariant longUnits = ByteArray(25);
    ASSERT_EQ(io24->SetVE24CounterFactors(&shortFactors, &units, &result), S_OK);
    EXPECT_EQ(result.lVal, 0);
    ASSERT_EQ(io24->SetVE24CounterFactors(&factors, &longUnits, &result), S_OK);
    EXPECT_EQ(result.lVal, 0);
    EXPECT_EQ(Received(kSetFactors).size(), 1u);
}

TEST_F(VE24, FactorReadTakesExactly120Bytes) {
    Bytes reply;
    for (int i = 0; i < 24; ++i)
        reply = reply + FloatBytes(0.25f * i);
    for (int i = 0; i < 24; ++i)
        reply.push_back(static_cast<std::uint8_t>(i + 1));
    Script(kReadFactors, {SimReply{1, reply}, SimReply{1, Bytes(reply.begin(), reply.end() - 1)}});
    CComVariant factors, units, result;
    ASSERT_EQ(io24->ReadVE24CounterFactors(&factors, &units, &result), S_OK);
    EXPECT_EQ(result.lVal, 1);
    const std::vector<double> read = Doubles(factors);
    ASSERT_EQ(read.size(), 24u);
    EXPECT_EQ(read[3], 0.75);
    zuk::DString unitBytes;
    ASSERT_TRUE(zuk::CVariantUtilities::DStringFromSafeArray(unitBytes, units.parray));
    ASSERT_EQ(unitBytes.laenge(), 24);
    EXPECT_EQ(unitBytes[23], 24);

    // Out results arrive empty, as COM passes them: the caller frees what the first read gave.
    factors.Clear();
    units.Clear();
    ASSERT_EQ(io24->ReadVE24CounterFactors(&factors, &units, &result), S_OK);
    EXPECT_EQ(result.lVal, 0);
    EXPECT_EQ(factors.vt, VT_EMPTY);
    EXPECT_EQ(units.vt, VT_EMPTY);
}

TEST_F(VE24, CalibrationTravelsAsSixteenFloats) {
    CComVariant values = DoubleArray(16, 1.0);
    CComVariant result;
    ASSERT_EQ(io24->SetVE24DACalibration(&values, &result), S_OK);
    EXPECT_EQ(result.lVal, 1);
    const Bytes sent = Only(kSetCalibration);
    ASSERT_EQ(sent.size(), 64u);
    EXPECT_EQ(GetFloat(sent, 60), 16.0f);
    CComVariant fifteen = DoubleArray(15, 1.0);
    ASSERT_EQ(io24->SetVE24DACalibration(&fifteen, &result), S_OK);
    EXPECT_EQ(result.lVal, 0);

    Script(kReadCalibration, {SimReply{1, sent}, SimReply{1, Bytes(63)}});
    CComVariant read;
    ASSERT_EQ(io24->GetVE24DACallibration(&read), S_OK);
    const std::vector<double> calibration = Doubles(read);
    ASSERT_EQ(calibration.size(), 16u);
    EXPECT_EQ(calibration[15], 16.0);
    read.Clear();
    ASSERT_EQ(io24->GetVE24DACallibration(&read), S_OK);
    EXPECT_EQ(read.vt, VT_EMPTY);
}

TEST_F(VE24, StatesComeAsMaskAndAsArray) {
    const SimReply cut{1, Bytes{5, 0, 0}};
    Script(kReadStates, {cut, cut, SimReply{1, Le(5, 4)}});
    CComVariant mask;
    EXPECT_EQ(io24->ReadVE24StatesAsInt(&mask), S_FALSE);
    EXPECT_EQ(mask.vt, VT_EMPTY);
    CComVariant states, result;
    ASSERT_EQ(io24->ReadVE24States(&states, &result), S_OK);
    EXPECT_EQ(states.vt, VT_EMPTY);
    EXPECT_EQ(result.vt, VT_BOOL);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    ASSERT_EQ(io24->ReadVE24States(&states, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    ASSERT_EQ(states.vt, VT_ARRAY | VT_I4);
    zuk::CIntArray bits;
    ASSERT_TRUE(zuk::CVariantUtilities::CIntArrayFromSafeArray(bits, states.parray));
    ASSERT_EQ(bits.GetSize(), 24);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(bits[i], (i == 0 || i == 2) ? 1 : 0) << i;
}

TEST_F(VE24, CountersAreReadForTheActiveMask) {
    CComObject<CIO24CounterInstruction>* instruction = nullptr;
    ASSERT_EQ(CComObject<CIO24CounterInstruction>::CreateInstance(&instruction), S_OK);
    CComPtr<IIO24CounterInstruction> held(instruction);
    ASSERT_EQ(instruction->SetActiveAt(CComVariant(0), CComVariant(true)), S_OK);
    ASSERT_EQ(instruction->SetActiveAt(CComVariant(2), CComVariant(true)), S_OK);
    const Bytes reply = Bytes{5, 0, 0} + Le(41, 4) + FloatBytes(0.5f) + Le(7, 4) + FloatBytes(0.0f);
    Script(kReadCounters, {SimReply{1, reply}, SimReply{1, Bytes(reply.begin(), reply.end() - 1)}});

    CComPtr<IIO24CounterDataCollection> counters;
    ASSERT_EQ(io24->ReadVE24Counters(held, &counters), S_OK);
    EXPECT_EQ(Only(kReadCounters), Le(5, 4));
    ASSERT_TRUE(counters);
    CComVariant value;
    ASSERT_EQ(counters->get_Value(CComVariant(0), &value), S_OK);
    EXPECT_EQ(value.dblVal, 41.5);
    EXPECT_EQ(instruction->m_lFirmware, apitest::kFirmwareNumber);

    counters.Release();
    ASSERT_EQ(io24->ReadVE24Counters(held, &counters), S_OK);
    EXPECT_FALSE(counters);
}

TEST_F(VE24, RevisionIsTheReplyText) {
    // The simulated module reports its revision from its state, and refuses without one.
    sim::InstallVE24IOHandlers(device);
    device.WithState([](sim::DeviceState& state) { state.ve24.firmwareRevision = "VE24 1.07"; });
    CComBSTR revision;
    ASSERT_EQ(io24->get_VE24FirmwareRevision(&revision), S_OK);
    EXPECT_EQ(apitest::Text(revision), "VE24 1.07");
    device.WithState([](sim::DeviceState& state) { state.ve24.firmwareRevision.clear(); });
    revision.Empty();
    ASSERT_EQ(io24->get_VE24FirmwareRevision(&revision), S_OK);
    EXPECT_EQ(revision.m_str, nullptr);
}

TEST_F(VE24, WithoutLinkNothingIsSent) {
    CComVariant disconnected;
    ASSERT_EQ(connection->Disconnect(&disconnected), S_OK);
    const std::size_t before = device.Requests().size();
    CComVariant result(1);
    ASSERT_EQ(io24->SetVE24Relay(CComVariant(static_cast<short>(1)), CComVariant(static_cast<short>(1)), &result),
              S_OK);
    EXPECT_EQ(result.lVal, 0);
    CComVariant mask;
    EXPECT_EQ(io24->ReadVE24StatesAsInt(&mask), S_FALSE);
    EXPECT_EQ(device.Requests().size(), before);
}

class VE24Upload : public Wireless {
protected:
    void SetUp() override {
        Wireless::SetUp();
        sim::InstallVE24ModuleHandlers(device, module);
    }

    // Writes the image as name in the test folder and uploads it by its full path, or by the bare
    // name when bare is true.
    bool Upload(const std::string& name, std::size_t size, IZukProgressCtrl* progress = nullptr, bool bare = false) {
        image.clear();
        for (std::size_t i = 0; i < size; ++i)
            image.push_back(static_cast<std::uint8_t>((i * 7 + i / 251) & 0xFF));
        const std::string path = folder.File(name);
        offline_test::WriteBytes(path, offline_test::Bytes(image.begin(), image.end()));
        CComVariant result;
        EXPECT_EQ(io24->SendVE24Firmware(CComBSTR((bare ? name : path).c_str()), progress, &result), S_OK);
        EXPECT_EQ(result.vt, VT_BOOL);
        return result.boolVal == VARIANT_TRUE;
    }

    offline_test::TempFolder folder;
    std::shared_ptr<sim::VE24Module> module = std::make_shared<sim::VE24Module>();
    Bytes image;
};

class CountingProgress : public CComObjectRootEx<CComSingleThreadModel>, public ProgressStandIn {
public:
    BEGIN_COM_MAP(CountingProgress)
    COM_INTERFACE_ENTRY(IZukProgressCtrl)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()
    STDMETHOD(SetRange)(VARIANT, VARIANT maximum, VARIANT) override {
        ranges.push_back(maximum.lVal);
        return S_OK;
    }
    std::vector<std::int32_t> ranges;
};

TEST_F(VE24Upload, ImageOf4096BytesGoesIn17Packages) {
    CComObject<CountingProgress>* progress = nullptr;
    ASSERT_EQ(CComObject<CountingProgress>::CreateInstance(&progress), S_OK);
    CComPtr<IZukProgressCtrl> control(progress);
    ASSERT_TRUE(Upload("vefw1.bin.D24", 4096, control));
    const std::vector<Bytes> packages = Received(10013);
    ASSERT_EQ(packages.size(), 17u);
    EXPECT_EQ(packages.front().size(), 4u + 246u);
    EXPECT_EQ(packages.back().size(), 4u + 160u);
    EXPECT_EQ(GetLe(packages.back(), 0, 4), 16u * 246u);
    EXPECT_EQ(module->image, image);
    EXPECT_EQ(progress->ranges, (std::vector<std::int32_t>{150, 21}));
    EXPECT_EQ(Received(10026).size(), 1u);
    const std::optional<std::uint16_t> crc = testsupport::PythonCrcHqx(image);
    ASSERT_TRUE(crc.has_value());
    EXPECT_EQ(module->finishCrc, *crc);
    EXPECT_EQ(module->finishLength, 4096u);
}

TEST_F(VE24Upload, NameAndSizeAreChecked) {
    // The name is checked as given, so a bare name relative to the working folder shows it.
    char* previous = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder.File("").c_str()), 0);
    const bool shortName = Upload("ab.bin.D24", 4096, nullptr, true);
    ASSERT_EQ(chdir(previous), 0);
    free(previous);
    EXPECT_FALSE(shortName);
    EXPECT_FALSE(Upload("vefw1.bin.D24", 4095));
    EXPECT_TRUE(Received(10013).empty());
    const std::size_t keeps = Received(10026).size();
    CComVariant result;
    ASSERT_EQ(io24->SendVE24Firmware(CComBSTR(folder.File("none.bin.D24").c_str()), nullptr, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_EQ(Received(10026).size(), keeps);
}

// A package whose checksum answer is wrong is sent again at the same offset and then checked
// against the checksum of the image up to its end, not with its bytes counted twice.
TEST_F(VE24Upload, ResentPackageIsCheckedAgainstTheSameChecksum) {
    module->spoilPackage = 3;
    ASSERT_TRUE(Upload("vefw1.bin.D24", 4096));
    const std::vector<Bytes> packages = Received(10013);
    ASSERT_EQ(packages.size(), 18u);
    EXPECT_EQ(packages[2], packages[3]);
    EXPECT_EQ(module->image, image);
}

TEST_F(VE24Upload, RefusedFinishIsAFailure) {
    module->finishCode = 0;
    EXPECT_FALSE(Upload("vefw1.bin.D24", 4096));
    EXPECT_EQ(Received(10014).size(), 1u);
}

} // namespace
} // namespace wltest
