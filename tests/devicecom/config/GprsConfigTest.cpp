// The GPRS settings record: golden bytes, what build takes, the key rules and the refused puts.
#include "ConfigTestSupport.h"

#include "devicecom/objects/CGPRS_Config.h"

using namespace config_test;

namespace {

// The head of a record with GPRS on, ports 8080 and 443: marker, ports, "res.".
const char* const kHead = "A55A 901F BB01 7265732E";

struct Settings {
    const char* name;
    const char* user;
    const char* pass;
    const char* target1;
    const char* target2;
    const char* key;
};

void Fill(CGPRS_Config* gprs, const Settings& s) {
    ASSERT_EQ(gprs->put_bUseGPRS(Bool(true)), S_OK);
    ASSERT_EQ(gprs->put_uProxyPort1(I4(8080)), S_OK);
    ASSERT_EQ(gprs->put_uProxyPort2(I4(443)), S_OK);
    ASSERT_EQ(gprs->put_ProviderName(CComBSTR(s.name)), S_OK);
    ASSERT_EQ(gprs->put_ProviderUser(CComBSTR(s.user)), S_OK);
    ASSERT_EQ(gprs->put_ProviderPass(CComBSTR(s.pass)), S_OK);
    ASSERT_EQ(gprs->put_ProxyTarget1(CComBSTR(s.target1)), S_OK);
    ASSERT_EQ(gprs->put_ProxyTarget2(CComBSTR(s.target2)), S_OK);
    ASSERT_EQ(gprs->put_PreSharedKey(CComBSTR(s.key)), S_OK);
}

std::string TextsHex(const Settings& s) {
    std::string hex;
    for (const char* text : {s.name, s.user, s.pass, s.target1, s.target2, s.key}) {
        const std::string_view view(text);
        char length[3];
        std::snprintf(length, sizeof length, "%02X", static_cast<unsigned>(view.size()));
        hex += length + HexOf(view);
    }
    return hex;
}

std::string Field(CGPRS_Config* gprs, HRESULT (CGPRS_Config::*get)(BSTR*)) {
    CComBSTR text;
    EXPECT_EQ((gprs->*get)(&text), S_OK);
    return TextOf(text);
}

const Settings kSettings = {"provider", "user1", "secret-pass", "10.0.0.1", "", "psk-123456"};

TEST(GPRS_Config, StreamsTheRecordAndBuildsItBack) {
    Made<CGPRS_Config> gprs;
    Fill(gprs.get(), kSettings);
    const zuk::DString record = StreamOf(gprs.get());
    ASSERT_EQ(record.laenge(), 200);
    const std::string head = HexText(kHead) + TextsHex(kSettings);
    EXPECT_EQ(ToHex(record), head + std::string(2 * 200 - head.size(), '0'));

    Made<CGPRS_Config> read;
    ASSERT_TRUE(BuildFrom(read.get(), record));
    VARIANT use, port1, port2;
    ASSERT_EQ(read->get_bUseGPRS(&use), S_OK);
    ASSERT_EQ(read->get_uProxyPort1(&port1), S_OK);
    ASSERT_EQ(read->get_uProxyPort2(&port2), S_OK);
    EXPECT_EQ(use.vt, VT_BOOL);
    EXPECT_EQ(use.boolVal, 1) << "true reads as 1, not -1";
    EXPECT_EQ(port1.vt, VT_UI2);
    EXPECT_EQ(port1.uiVal, 8080);
    EXPECT_EQ(port2.uiVal, 443);
    EXPECT_EQ(Field(read.get(), &CGPRS_Config::get_ProviderName), "provider");
    EXPECT_EQ(Field(read.get(), &CGPRS_Config::get_ProviderPass), "secret-pass");
    EXPECT_EQ(Field(read.get(), &CGPRS_Config::get_ProxyTarget2), "");
    EXPECT_EQ(Field(read.get(), &CGPRS_Config::get_PreSharedKey), "psk-123456");
}

TEST(GPRS_Config, BuildTakesTheHeadFromShortRecordsAndNothingFromOversizedOnes) {
    Made<CGPRS_Config> gprs;
    Fill(gprs.get(), kSettings);
    ASSERT_TRUE(BuildFrom(gprs.get(), Hex("0000 1500 1600")));
    VARIANT use, port1;
    gprs->get_bUseGPRS(&use);
    gprs->get_uProxyPort1(&port1);
    EXPECT_EQ(use.boolVal, 0);
    EXPECT_EQ(port1.uiVal, 0x15);
    EXPECT_EQ(Field(gprs.get(), &CGPRS_Config::get_ProviderUser), "user1") << "texts only come from a whole record";

    LogCapture log;
    const std::string big(201, '\x11');
    EXPECT_TRUE(BuildFrom(gprs.get(), zuk::DString(big.data(), 201)));
    EXPECT_TRUE(log.Logged("CGPRS_Config::build - no data"));
    gprs->get_uProxyPort1(&port1);
    EXPECT_EQ(port1.uiVal, 0x15);
}

TEST(GPRS_Config, ReaderSkipsTextsItCannotHold) {
    // Name "AB", then a length byte of 64 (read as empty, only the byte consumed), then "C".
    std::string record = HexText(kHead) + "024142" + "40" + "0143";
    record += std::string(2 * 200 - record.size(), '0');
    Made<CGPRS_Config> gprs;
    ASSERT_TRUE(BuildFrom(gprs.get(), Hex(record)));
    EXPECT_EQ(Field(gprs.get(), &CGPRS_Config::get_ProviderName), "AB");
    EXPECT_EQ(Field(gprs.get(), &CGPRS_Config::get_ProviderUser), "");
    EXPECT_EQ(Field(gprs.get(), &CGPRS_Config::get_ProviderPass), "C");

    // A text that would run past offset 199 is empty, and nothing is read beyond the record.
    std::string edge = HexText(kHead) + "3F" + std::string(2 * 63, 'A');
    edge += "3F" + std::string(2 * 63, 'B') + "3F" + std::string(2 * 61, 'C');
    ASSERT_EQ(edge.size(), 2u * 200);
    Made<CGPRS_Config> full;
    ASSERT_TRUE(BuildFrom(full.get(), Hex(edge)));
    EXPECT_EQ(Field(full.get(), &CGPRS_Config::get_ProviderName).size(), 63u);
    EXPECT_EQ(Field(full.get(), &CGPRS_Config::get_ProviderUser).size(), 63u);
    EXPECT_EQ(Field(full.get(), &CGPRS_Config::get_ProviderPass), "") << "its 63 characters would end at 202";
}

TEST(GPRS_Config, ShortKeyFailsOnlyWithGprsOn) {
    Made<CGPRS_Config> gprs;
    Fill(gprs.get(), {"", "", "", "", "", "12345"});
    LogCapture log;
    zuk::DString out;
    EXPECT_FALSE(gprs->stream(out));
    EXPECT_TRUE(log.Logged("CGPRS_Config::stream - invalid project key"));
    EXPECT_EQ(ToHex(out), HexText(kHead) + "0000000000") << "what came before the key stays";

    ASSERT_EQ(gprs->put_bUseGPRS(Bool(false)), S_OK);
    ASSERT_TRUE(gprs->stream(out));
    EXPECT_EQ(ToHex(out).substr(0, 2 * 21), HexText("0000 901F BB01 7265732E 0000000000 05") + HexOf("12345"));
}

TEST(GPRS_Config, ALongKeyTravelsAsItsFirst16CharactersAndStaysWholeInTheObject) {
    Made<CGPRS_Config> gprs;
    Fill(gprs.get(), {"", "", "", "", "", "0123456789abcdefghij"});
    EXPECT_EQ(Field(gprs.get(), &CGPRS_Config::get_PreSharedKey), "0123456789abcdefghij");
    const zuk::DString record = StreamOf(gprs.get());
    ASSERT_EQ(record.laenge(), 200);
    EXPECT_EQ(ToHex(record).substr(0, 2 * 32), HexText(kHead) + "0000000000" + "10" + HexOf("0123456789abcdef"));
    EXPECT_EQ(ToHex(record).substr(2 * 32, 2), "00");
    Made<CGPRS_Config> read;
    ASSERT_TRUE(BuildFrom(read.get(), record));
    EXPECT_EQ(Field(read.get(), &CGPRS_Config::get_PreSharedKey), "0123456789abcdef");
}

TEST(GPRS_Config, PutsThatTheRecordCannotCarryAreRefusedAndKeepTheOldText) {
    Made<CGPRS_Config> gprs;
    Fill(gprs.get(), kSettings);
    struct Case {
        HRESULT (CGPRS_Config::*put)(BSTR);
        HRESULT (CGPRS_Config::*get)(BSTR*);
        std::string value;
        const char* logLine;
    } const cases[] = {
        {&CGPRS_Config::put_ProviderName, &CGPRS_Config::get_ProviderName, std::string(64, 'n'),
         "CGPRS_Config::put_ProviderName - text longer than 63 characters, value kept"},
        // The texts then end at 121, and at 176 after the next put.
        {&CGPRS_Config::put_ProxyTarget2, &CGPRS_Config::get_ProxyTarget2, std::string(63, 't'), nullptr},
        {&CGPRS_Config::put_ProviderName, &CGPRS_Config::get_ProviderName, std::string(63, 'n'), nullptr},
        // 176 + 58 would pass offset 199.
        {&CGPRS_Config::put_ProviderUser, &CGPRS_Config::get_ProviderUser, std::string(63, 'u'),
         "CGPRS_Config::put_ProviderUser - texts exceed the record, value kept"},
    };
    for (const Case& c : cases) {
        const std::string before = Field(gprs.get(), c.get);
        LogCapture log;
        const HRESULT hr = (gprs.get()->*c.put)(CComBSTR(c.value.c_str()));
        if (c.logLine == nullptr) {
            EXPECT_EQ(hr, S_OK);
            EXPECT_EQ(Field(gprs.get(), c.get), c.value);
            continue;
        }
        EXPECT_EQ(hr, E_INVALIDARG) << c.logLine;
        EXPECT_EQ(Field(gprs.get(), c.get), before);
        const std::string logged = log.text();
        EXPECT_NE(logged.find(c.logLine), std::string::npos) << logged;
        EXPECT_EQ(logged.find(c.value), std::string::npos) << "the refused text is never logged";
    }
    // Whatever the object holds streams whole and builds back the same.
    const zuk::DString record = StreamOf(gprs.get());
    Made<CGPRS_Config> read;
    ASSERT_TRUE(BuildFrom(read.get(), record));
    EXPECT_EQ(Field(read.get(), &CGPRS_Config::get_ProxyTarget2), std::string(63, 't'));
    EXPECT_EQ(Field(read.get(), &CGPRS_Config::get_PreSharedKey), "psk-123456");
}

TEST(GPRS_Config, TextsThatFillTheRecordExactlyReadBack) {
    // 10 + (1 + 63) x 2 + (1 + 41) + 1 + 1 + (1 + 16) = 199: the key ends just before offset 199.
    Made<CGPRS_Config> gprs;
    Fill(gprs.get(), {"", "", "", "", "", "0123456789abcdef"});
    ASSERT_EQ(gprs->put_ProviderName(CComBSTR(std::string(63, 'a').c_str())), S_OK);
    ASSERT_EQ(gprs->put_ProviderUser(CComBSTR(std::string(63, 'b').c_str())), S_OK);
    ASSERT_EQ(gprs->put_ProviderPass(CComBSTR(std::string(41, 'c').c_str())), S_OK);
    EXPECT_EQ(gprs->put_ProxyTarget1(CComBSTR("x")), E_INVALIDARG) << "one character more than fits";
    Made<CGPRS_Config> read;
    ASSERT_TRUE(BuildFrom(read.get(), StreamOf(gprs.get())));
    EXPECT_EQ(Field(read.get(), &CGPRS_Config::get_ProviderPass), std::string(41, 'c'));
    EXPECT_EQ(Field(read.get(), &CGPRS_Config::get_PreSharedKey), "0123456789abcdef");
}

TEST(GPRS_Config, PasswordAndKeyAreNeverLogged) {
    LogCapture log;
    Made<CGPRS_Config> gprs;
    Fill(gprs.get(), {"prov", "usr", "Pa55-Secret", "", "", "Key-Secret-99"});
    const zuk::DString record = StreamOf(gprs.get());
    Made<CGPRS_Config> read;
    BuildFrom(read.get(), record);
    gprs->put_bUseGPRS(Bool(true));
    gprs->put_PreSharedKey(CComBSTR("Key-Secret-99-too-long"));
    const std::string logged = log.text();
    EXPECT_EQ(logged.find("Pa55-Secret"), std::string::npos);
    EXPECT_EQ(logged.find("Key-Secret"), std::string::npos);
}

TEST(GPRS_Config, FailedConversionsLeaveTheFieldUnchanged) {
    Made<CGPRS_Config> gprs;
    ASSERT_EQ(gprs->put_uProxyPort1(I4(21)), S_OK);
    EXPECT_TRUE(FAILED(gprs->put_uProxyPort1(I4(70000))));
    EXPECT_TRUE(FAILED(gprs->put_uProxyPort1(Text("no port"))));
    VARIANT port;
    gprs->get_uProxyPort1(&port);
    EXPECT_EQ(port.uiVal, 21);
}

} // namespace
