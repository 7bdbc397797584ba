// The root object's vocabulary lists and dial time-out, and its dial-up connection through the
// registered ZukDialer, which runs a fake pppd from PATH.
#include "com/CComBSTR.h"
#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "com/ComApi.h"
#include "com/SafeArray.h"
#include "devicecom/api/CVardo.h"
#include "devicecom/link/CVardoCommon.h"
#include "win/Module.h"
#include "zukcommon/CRegistryKey.h"
#include "zukcommon/CStringUtility.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Lists {
    std::vector<std::string> texts;
    std::vector<BYTE> codes;
};

Lists ReadLists(VARIANT& texts, SAFEARRAY* codes) {
    Lists lists;
    CStringArray strings;
    EXPECT_TRUE(zuk::CStringUtility::CStringArrayFromVariant(strings, texts));
    for (INT_PTR i = 0; i < strings.GetSize(); ++i)
        lists.texts.push_back(strings[i].StdString());
    EXPECT_NE(codes, nullptr);
    if (codes != nullptr) {
        LONG lower = 0, upper = -1;
        SafeArrayGetLBound(codes, 1, &lower);
        SafeArrayGetUBound(codes, 1, &upper);
        for (LONG i = lower; i <= upper; ++i) {
            BYTE code = 0;
            SafeArrayGetElement(codes, &i, &code);
            lists.codes.push_back(code);
        }
        SafeArrayDestroy(codes);
    }
    VariantClear(&texts);
    return lists;
}

Lists Expected(std::initializer_list<void (*)(CStringArray&, CByteArray&)> sources) {
    CStringArray texts;
    CByteArray codes;
    for (auto source : sources)
        source(texts, codes);
    Lists lists;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
        lists.texts.push_back(texts[i].StdString());
        lists.codes.push_back(codes[i]);
    }
    return lists;
}

class RootObject : public ::testing::Test {
protected:
    void SetUp() override {
        CComObject<CVardo>* created = nullptr;
        ASSERT_EQ(CComObject<CVardo>::CreateInstance(&created), S_OK);
        vardo = created;
    }
    Lists UnitsFor(WorkingTableType type) {
        VARIANT texts;
        SAFEARRAY* codes = nullptr;
        EXPECT_EQ(vardo->GetUnitsForType(type, &texts, &codes), S_OK);
        return ReadLists(texts, codes);
    }
    std::string Text(BSTR text) {
        std::string result = zuk::CStringUtility::bstrToCString(text).StdString();
        SysFreeString(text);
        return result;
    }

    CComPtr<IVardo> vardo;
};

TEST_F(RootObject, UnitsForType_FollowTheEntryKind) {
    using namespace QXL_VARDO;
    const Lists calculator = UnitsFor(RUD_CALCULATOR);
    const Lists expected =
        Expected({&CVardoCommon::GetFlowUnits, &CVardoCommon::GetAnalogUnits, &CVardoCommon::GetCounterUnits});
    EXPECT_EQ(calculator.texts, expected.texts);
    EXPECT_EQ(calculator.codes, expected.codes);
    EXPECT_EQ(UnitsFor(RUD_MODBUSTCP).codes,
              Expected({&CVardoCommon::GetFlowUnits, &CVardoCommon::GetAnalogUnits}).codes);
    EXPECT_EQ(UnitsFor(RUD_VE24SWITCH).codes, Expected({&CVardoCommon::GetOnOffUnits}).codes);
    EXPECT_EQ(UnitsFor(RUD_VE24DA).codes, Expected({&CVardoCommon::GetDaUnits}).codes);
    EXPECT_EQ(UnitsFor(RUD_HEATCOLDMETER).codes, Expected({&CVardoCommon::GetFlowUnits}).codes);
    for (WorkingTableType none : {RUD_RSSFEED, RUD_UNKNOWN, RUD_HX_CALC, RUD_SMSONCOND}) {
        const Lists empty = UnitsFor(none);
        EXPECT_TRUE(empty.texts.empty());
        EXPECT_TRUE(empty.codes.empty());
    }
}

TEST_F(RootObject, SNVTLookups_UseTheTable) {
    VARIANT names;
    SAFEARRAY* codes = nullptr;
    ASSERT_EQ(vardo->GetAllSNVTs(&names, &codes), S_OK);
    const Lists snvts = ReadLists(names, codes);
    ASSERT_FALSE(snvts.texts.empty());
    ASSERT_EQ(snvts.texts.size(), snvts.codes.size());

    std::string lower = snvts.texts[1];
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    VARIANT code;
    ASSERT_EQ(vardo->get_GetSNVTcode(CComBSTR(lower.c_str()), &code), S_OK);
    EXPECT_EQ(code.vt, VT_UI1);
    EXPECT_EQ(code.bVal, snvts.codes[1]);
    ASSERT_EQ(vardo->get_GetSNVTcode(CComBSTR("no such type"), &code), S_OK);
    EXPECT_EQ(code.bVal, 0);

    VARIANT type;
    VariantInit(&type);
    type.vt = VT_I4;
    type.lVal = 0x100 + snvts.codes[1]; // the low byte counts
    BSTR name = nullptr;
    ASSERT_EQ(vardo->GetSNVTname(type, &name), S_OK);
    EXPECT_EQ(Text(name), snvts.texts[1]);
    BYTE unused = 0;
    while (std::find(snvts.codes.begin(), snvts.codes.end(), unused) != snvts.codes.end())
        ++unused;
    type.lVal = unused;
    ASSERT_EQ(vardo->GetSNVTname(type, &name), S_OK);
    EXPECT_EQ(Text(name), "");
}

TEST_F(RootObject, GetUnit_TakesTheSignedByte) {
    VARIANT code;
    VariantInit(&code);
    code.vt = VT_I4;
    code.lVal = 60; // no unit has it
    BSTR unit = nullptr;
    ASSERT_EQ(vardo->GetUnit(code, &unit), S_OK);
    EXPECT_EQ(Text(unit), "");
    code.lVal = 200;
    EXPECT_TRUE(FAILED(vardo->GetUnit(code, &unit)));
    code.lVal = static_cast<signed char>(130);
    ASSERT_EQ(vardo->GetUnit(code, &unit), S_OK);
    EXPECT_EQ(Text(unit), QXL_VARDO::CVardoCommon::getUnit(130));
}

TEST_F(RootObject, DialTimeout_IsKeptWithinItsRange) {
    const std::pair<int, int> cases[] = {{10, 30}, {30, 30}, {300, 300}, {301, 60}, {-5, 30}};
    for (const auto& [given, stored] : cases) {
        ASSERT_EQ(vardo->put_DialTimeout(CComVariant(given)), S_OK);
        VARIANT value;
        ASSERT_EQ(vardo->get_DialTimeout(&value), S_OK);
        EXPECT_EQ(value.vt, VT_I4);
        EXPECT_EQ(value.lVal, stored) << given;
    }
    EXPECT_TRUE(FAILED(vardo->put_DialTimeout(CComVariant("many"))));
    VARIANT value;
    vardo->get_DialTimeout(&value);
    EXPECT_EQ(value.lVal, 30);
}

TEST_F(RootObject, RS485Connect_IsNotProvided) {
    IVardoConnection* untouched = reinterpret_cast<IVardoConnection*>(0x1);
    EXPECT_EQ(vardo->RS485Connect(CComVariant(1), CComVariant(9600), &untouched), E_NOTIMPL);
    EXPECT_EQ(untouched, reinterpret_cast<IVardoConnection*>(0x1));
}

// The dial-up tests: ZukRAS registered in a registry store of their own, pppd a fake.
class DialUp : public RootObject {
protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "listener-dial-XXXXXX").string();
        s_root = ::mkdtemp(pattern.data());
        ::setenv("XDG_CONFIG_HOME", (s_root / "config").c_str(), 1);
        fs::create_directories(s_root / "bin");
        fs::copy_file(fs::path(ZUK_SOURCE_DIR) / "tests/links/dialer/fake-pppd.py", s_root / "bin/pppd");
        fs::permissions(s_root / "bin/pppd", fs::perms::owner_all);
        ::setenv("PATH", ((s_root / "bin").string() + ":" + std::getenv("PATH")).c_str(), 1);
        ::setenv("FAKE_PPPD_LOG", (s_root / "pppd.log").c_str(), 1);
        fs::create_directories(s_root / "peers");
        std::ofstream(s_root / "peers/office") << "/dev/ttyS0 115200\n";
        zuk::CRegistryKey::set_BaseKey("Software\\ZukTest\\ListenerDial");
        zuk::CRegistryKey key("ZukRAS");
        ASSERT_TRUE(key.set("PeersFolder", (s_root / "peers").c_str()));
        HMODULE server = LoadLibrary(ZUKRAS_LIBRARY);
        ASSERT_NE(server, nullptr);
        auto registerServer = reinterpret_cast<DllRegisterServerFunction>(GetProcAddress(server, "DllRegisterServer"));
        ASSERT_NE(registerServer, nullptr);
        ASSERT_EQ(registerServer(), S_OK);
        CoInitialize(nullptr);
    }
    void SetUp() override {
        RootObject::SetUp();
        ::setenv("FAKE_PPPD_MODE", "up", 1);
    }

    bool Dial(const char* entry) {
        VARIANT result;
        EXPECT_EQ(vardo->Dial(CComBSTR(entry), CComBSTR("anna"), CComBSTR("secret"), CComBSTR(""), &result), S_OK);
        EXPECT_EQ(result.vt, VT_BOOL);
        return result.boolVal == VARIANT_TRUE;
    }
    bool HangUp() {
        VARIANT result;
        EXPECT_EQ(vardo->HangUp(&result), S_OK);
        EXPECT_EQ(result.vt, VT_BOOL);
        return result.boolVal == VARIANT_TRUE;
    }
    static std::vector<long> PppdRuns() {
        std::vector<long> pids;
        std::ifstream log(s_root / "pppd.log");
        for (std::string line; std::getline(log, line);)
            pids.push_back(std::stol(line.substr(line.rfind(':') + 1)));
        return pids;
    }
    static bool Running(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0; }

    static fs::path s_root;
};

fs::path DialUp::s_root;

TEST_F(DialUp, HangUpBeforeAnyDialFails) {
    EXPECT_FALSE(HangUp());
}

TEST_F(DialUp, DialsOnceAndHangsUpThatConnection) {
    const std::size_t before = PppdRuns().size();
    ASSERT_TRUE(Dial("office"));
    const std::vector<long> runs = PppdRuns();
    ASSERT_EQ(runs.size(), before + 1);
    EXPECT_TRUE(Running(runs.back()));
    // A second dial while connected is refused: the first connection's handle stays known.
    EXPECT_FALSE(Dial("office"));
    EXPECT_EQ(PppdRuns().size(), before + 1);
    EXPECT_TRUE(HangUp());
    EXPECT_FALSE(Running(runs.back()));
    // The dialer went with the hang-up.
    EXPECT_FALSE(HangUp());
}

TEST_F(DialUp, FailedDialReportsFalse) {
    ::setenv("FAKE_PPPD_MODE", "fail:6", 1);
    EXPECT_FALSE(Dial("office"));
    EXPECT_FALSE(Dial("no-such-entry"));
    // Nothing is held: the hang-up finds no connection and lets the dialer go.
    EXPECT_FALSE(HangUp());
    ::setenv("FAKE_PPPD_MODE", "up", 1);
    ASSERT_TRUE(Dial("office"));
    EXPECT_TRUE(HangUp());
}

} // namespace
