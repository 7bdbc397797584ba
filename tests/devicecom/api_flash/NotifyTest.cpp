// The notification targets, GPRS settings, number list, GSM state and error counters against the
// simulated device, each record compared byte by byte with what the device received or sent.
#include "ApiFlashFixture.h"
#include "FlashChunkWriter.h"
#include "com/SafeArray.h"
#include "devicecom/typelib/ConfigInterfaces.h"

namespace apitest {
namespace {

sim::Bytes Counted(const std::string& text) {
    return flashtest::Concat({{static_cast<std::uint8_t>(text.size())}, Bytes(text)});
}

sim::Bytes PaddedTo(sim::Bytes bytes, std::size_t length) {
    bytes.resize(length, 0);
    return bytes;
}

class Notify : public ApiFlash {
protected:
    CComVariant SetEmail(const char* pass = "secret", int language = 9, int format = 3) {
        CComVariant result;
        EXPECT_EQ(connection->SetEmailSettings(CComVariant(language), CComBSTR("a@x.de"), CComBSTR(""),
                                               CComBSTR("c@x.de"), CComBSTR("smtp.x.de"), CComBSTR("user"),
                                               CComBSTR(pass), CComBSTR("box@x.de"),
                                               CComVariant(static_cast<BYTE>(format)), &result),
                  S_OK);
        return result;
    }

    struct Email {
        CComVariant language, format, result;
        CComBSTR texts[7];
    };
    Email GetEmail() {
        Email email;
        EXPECT_EQ(connection->GetEmailSettings(&email.language, &email.texts[0], &email.texts[1], &email.texts[2],
                                               &email.texts[3], &email.texts[4], &email.texts[5], &email.texts[6],
                                               &email.format, &email.result),
                  S_OK);
        return email;
    }
};

const sim::Bytes kEmailContent = flashtest::Concat({{9},
                                                    Counted("a@x.de"),
                                                    Counted(""),
                                                    Counted("c@x.de"),
                                                    Counted("smtp.x.de"),
                                                    Counted("user"),
                                                    Counted("secret"),
                                                    Counted("box@x.de")});

TEST_F(Notify, EmailRecordByFirmware) {
    SetFirmware(2503);
    EXPECT_EQ(SetEmail().boolVal, VARIANT_TRUE);
    EXPECT_EQ(Received(445).back(), flashtest::Concat({PaddedTo(kEmailContent, 510), {0xDB, 3}}));
    SetFirmware(2502);
    EXPECT_EQ(SetEmail().boolVal, VARIANT_TRUE);
    EXPECT_EQ(Received(123).back(), kEmailContent);
}

TEST_F(Notify, EmailRecordTooLongIsNotSent) {
    SetFirmware(2502);
    EXPECT_EQ(SetEmail(std::string(220, 'p').c_str()).boolVal, VARIANT_FALSE);
    SetFirmware(2600);
    EXPECT_EQ(SetEmail(std::string(256, 'p').c_str()).boolVal, VARIANT_FALSE);
    EXPECT_TRUE(Received(123).empty());
    EXPECT_TRUE(Received(445).empty());
}

TEST_F(Notify, EmailSettingsAreReadBack) {
    SetFirmware(2503);
    SetEmail();
    Email email = GetEmail();
    EXPECT_EQ(email.result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(email.language.vt, VT_I2);
    EXPECT_EQ(email.language.iVal, 9);
    const char* expected[] = {"a@x.de", "", "c@x.de", "smtp.x.de", "user", "secret", "box@x.de"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Text(email.texts[i]), expected[i]);
    EXPECT_EQ(email.format.bVal, 3);
    // Without the marker the format is the default 7; an old device always gives 7.
    SetRecord(545, PaddedTo(kEmailContent, 512));
    EXPECT_EQ(GetEmail().format.bVal, 7);
    SetFirmware(2502);
    SetRecord(124, kEmailContent);
    EXPECT_EQ(GetEmail().format.bVal, 7);
}

TEST_F(Notify, EmailReadingStopsAtAnOverlongText) {
    SetFirmware(2502);
    SetRecord(124, flashtest::Concat({{0xF6}, Counted("a@x.de"), {101}, Bytes("rest")}));
    Email email = GetEmail();
    EXPECT_EQ(email.result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(email.language.iVal, -10);
    EXPECT_EQ(Text(email.texts[0]), "a@x.de");
    EXPECT_FALSE(email.texts[1]);
    // A text cut short by the record's end fails the reading.
    SetRecord(124, flashtest::Concat({{1}, Counted("a@x.de"), {20}, Bytes("short")}));
    EXPECT_EQ(GetEmail().result.boolVal, VARIANT_FALSE);
    // So does a record that ends before a length byte: six texts and no seventh.
    SetRecord(124, flashtest::Concat(
                       {{1}, Counted("a"), Counted("b"), Counted("c"), Counted("d"), Counted("e"), Counted("f")}));
    EXPECT_EQ(GetEmail().result.boolVal, VARIANT_FALSE);
    SetRecord(
        124,
        flashtest::Concat(
            {{1}, Counted("a"), Counted("b"), Counted("c"), Counted("d"), Counted("e"), Counted("f"), Counted("g")}));
    Email whole = GetEmail();
    EXPECT_EQ(whole.result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Text(whole.texts[6]), "g");
}

TEST_F(Notify, PhoneNumbersRecord) {
    CComVariant result;
    ASSERT_EQ(connection->SetPhoneNumbers(CComBSTR("0711"), CComBSTR("Max"), CComBSTR(""), CComBSTR(""),
                                          CComBSTR("+49"), CComBSTR("Z"), CComBSTR("0171"), CComBSTR("ucp"), &result),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    const sim::Bytes content = flashtest::Concat({Counted("0711"), Counted("Max"), Counted(""), Counted(""),
                                                  Counted("+49"), Counted("Z"), Counted("0171"), Counted("0")});
    EXPECT_EQ(Received(416).back(), PaddedTo(content, 256));

    ASSERT_EQ(connection->SetPhoneNumbers(CComBSTR("0711"), CComBSTR("Max"), CComBSTR(""), CComBSTR(""),
                                          CComBSTR("+49"), CComBSTR("Z"), CComBSTR("0171"), CComBSTR("UCP"), &result),
              S_OK);
    CComBSTR texts[8];
    ASSERT_EQ(connection->GetPhoneNumbers(&texts[0], &texts[1], &texts[2], &texts[3], &texts[4], &texts[5], &texts[6],
                                          &texts[7], &result),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Text(texts[0]), "0711");
    EXPECT_EQ(Text(texts[6]), "0171");
    EXPECT_EQ(Text(texts[7]), "UCP");
}

TEST_F(Notify, PhoneRecordLimitIs255Bytes) {
    // Eight length bytes, the protocol digit and 246 characters: 255 bytes of content.
    const std::string name(246 - 4, 'n');
    CComVariant result;
    ASSERT_EQ(connection->SetPhoneNumbers(CComBSTR("0711"), CComBSTR(name.c_str()), CComBSTR(""), CComBSTR(""),
                                          CComBSTR(""), CComBSTR(""), CComBSTR(""), CComBSTR("GSM"), &result),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Received(416).back().at(254), '0');
    EXPECT_EQ(Received(416).back().at(255), 0);
    const std::string longer = name + "n";
    ASSERT_EQ(connection->SetPhoneNumbers(CComBSTR("0711"), CComBSTR(longer.c_str()), CComBSTR(""), CComBSTR(""),
                                          CComBSTR(""), CComBSTR(""), CComBSTR(""), CComBSTR("GSM"), &result),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_EQ(Received(416).size(), 1u);
}

TEST_F(Notify, PhoneProtocolNames) {
    for (const auto& [digit, name] : {std::pair{"1", "UCP"}, std::pair{"0", "GSM"}, std::pair{"2", ""}}) {
        SetRecord(516, PaddedTo(flashtest::Concat({Counted("1"), Counted(""), Counted(""), Counted(""), Counted(""),
                                                   Counted(""), Counted(""), Counted(digit)}),
                                256));
        CComBSTR texts[8];
        CComVariant result;
        ASSERT_EQ(connection->GetPhoneNumbers(&texts[0], &texts[1], &texts[2], &texts[3], &texts[4], &texts[5],
                                              &texts[6], &texts[7], &result),
                  S_OK);
        EXPECT_EQ(Text(texts[7]), name);
    }
}

TEST_F(Notify, IPTargetsRecord) {
    CComVariant result;
    ASSERT_EQ(connection->SetIPMessgeTargets(CComBSTR("10.0.0.1"), CComVariant(2083), CComBSTR("A"), CComBSTR(""),
                                             CComVariant(0), CComBSTR(""), CComBSTR("h.de"), CComVariant(65535),
                                             CComBSTR("C"), &result),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    const sim::Bytes content = flashtest::Concat({Counted("10.0.0.1"),
                                                  {0x02, 0x23, 0x08},
                                                  Counted("A"),
                                                  Counted(""),
                                                  {0x02, 0, 0},
                                                  Counted(""),
                                                  Counted("h.de"),
                                                  {0x02, 0xFF, 0xFF},
                                                  Counted("C")});
    EXPECT_EQ(Received(417).back(), PaddedTo(content, 256));

    CComBSTR ip[3], name[3];
    CComVariant port[3];
    ASSERT_EQ(connection->GetIPMessgeTargets(&ip[0], &port[0], &name[0], &ip[1], &port[1], &name[1], &ip[2], &port[2],
                                             &name[2], &result),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Text(ip[0]), "10.0.0.1");
    EXPECT_EQ(port[0].uiVal, 2083);
    EXPECT_EQ(Text(ip[2]), "h.de");
    EXPECT_EQ(port[2].uiVal, 65535);
    EXPECT_EQ(Text(name[2]), "C");
}

TEST_F(Notify, PhoneReadingThatStopsEarlyFails) {
    // The second text would reach past byte 250 of the record.
    SetRecord(516, PaddedTo(flashtest::Concat({Counted("0711"), {250}}), 256));
    CComBSTR texts[8];
    CComVariant result;
    ASSERT_EQ(connection->GetPhoneNumbers(&texts[0], &texts[1], &texts[2], &texts[3], &texts[4], &texts[5], &texts[6],
                                          &texts[7], &result),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_EQ(Text(texts[0]), "0711");
    EXPECT_FALSE(texts[1]);
    SetRecord(516, sim::Bytes(255, 0));
    texts[0].Empty();
    ASSERT_EQ(connection->GetPhoneNumbers(&texts[0], &texts[1], &texts[2], &texts[3], &texts[4], &texts[5], &texts[6],
                                          &texts[7], &result),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_FALSE(texts[0]);
}

TEST_F(Notify, IPTargetsReadingStopsAtABrokenField) {
    SetRecord(517, PaddedTo(flashtest::Concat({Counted("10.0.0.1"), {0x03, 0x23, 0x08}}), 256));
    CComBSTR ip[3], name[3];
    CComVariant port[3];
    CComVariant result;
    ASSERT_EQ(connection->GetIPMessgeTargets(&ip[0], &port[0], &name[0], &ip[1], &port[1], &name[1], &ip[2], &port[2],
                                             &name[2], &result),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_EQ(Text(ip[0]), "10.0.0.1");
    EXPECT_EQ(port[0].vt, VT_UI2);
    EXPECT_EQ(port[0].uiVal, 0);
    EXPECT_FALSE(name[0]);
    ip[0].Empty();
    SetFirmware(2202);
    ASSERT_EQ(connection->GetIPMessgeTargets(&ip[0], &port[0], &name[0], &ip[1], &port[1], &name[1], &ip[2], &port[2],
                                             &name[2], &result),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_EQ(Received(517).size(), 1u);
}

TEST_F(Notify, GprsRecordTravelsWhole) {
    CComPtr<IGPRS_Config> config;
    ASSERT_EQ(config.CoCreateInstance(CLSID_GPRS_Config, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    config->put_bUseGPRS(CComVariant(true));
    config->put_uProxyPort1(CComVariant(2088));
    config->put_uProxyPort2(CComVariant(2089));
    config->put_ProviderName(CComBSTR("web"));
    config->put_ProviderUser(CComBSTR("u"));
    config->put_ProviderPass(CComBSTR("pw"));
    config->put_ProxyTarget1(CComBSTR("p1"));
    config->put_ProxyTarget2(CComBSTR("p2"));
    config->put_PreSharedKey(CComBSTR("key123"));
    ASSERT_EQ(connection->SetGPRS_Config(config), S_OK);
    const sim::Bytes golden = PaddedTo(flashtest::Concat({{0xA5, 0x5A, 0x28, 0x08, 0x29, 0x08},
                                                          Bytes("res."),
                                                          Counted("web"),
                                                          Counted("u"),
                                                          Counted("pw"),
                                                          Counted("p1"),
                                                          Counted("p2"),
                                                          Counted("key123")}),
                                       200);
    EXPECT_EQ(Received(411).back(), golden);

    CComPtr<IGPRS_Config> read;
    ASSERT_EQ(connection->GetGPRS_Config(&read), S_OK);
    ASSERT_TRUE(read);
    CComBSTR pass, key;
    read->get_ProviderPass(&pass);
    read->get_PreSharedKey(&key);
    EXPECT_EQ(Text(pass), "pw");
    EXPECT_EQ(Text(key), "key123");
    // The same commands carry the number list, which the list reader does not take for GPRS.
    CComBSTR list;
    ASSERT_EQ(connection->GetWhiteAndBlackList(&list), S_OK);
    EXPECT_FALSE(list);
}

TEST_F(Notify, NumberListBlock) {
    CComVariant result;
    ASSERT_EQ(connection->SetWhiteAndBlackList(CComBSTR("+123\r\n-B456\r\n x \r\n\r\nw12\r\n"), &result), S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 1);
    const sim::Bytes golden =
        PaddedTo(flashtest::Concat({{0x57, 0x4C, 3}, Bytes("123"), {0x23}, Bytes("456"), {2}, Bytes("12")}), 200);
    EXPECT_EQ(Received(411).back(), golden);
    CComBSTR list;
    ASSERT_EQ(connection->GetWhiteAndBlackList(&list), S_OK);
    EXPECT_EQ(Text(list), "+123\r\n-456\r\n+12\r\n");
    // A reply that ends inside an entry gives the entries before it.
    SetRecord(511, flashtest::Concat({{0x57, 0x4C, 3}, Bytes("123"), {5}, Bytes("45")}));
    list.Empty();
    connection->GetWhiteAndBlackList(&list);
    EXPECT_EQ(Text(list), "+123\r\n");
}

TEST_F(Notify, EmptyListIsZeroBlockAndReadsAsNoList) {
    CComVariant result;
    ASSERT_EQ(connection->SetWhiteAndBlackList(CComBSTR("x"), &result), S_OK);
    EXPECT_EQ(Received(411).back(), sim::Bytes(200, 0));
    CComBSTR list;
    ASSERT_EQ(connection->GetWhiteAndBlackList(&list), S_OK);
    EXPECT_FALSE(list);
    // A number longer than the header can count is refused, not cut.
    ASSERT_EQ(connection->SetWhiteAndBlackList(CComBSTR(("+" + std::string(32, '1')).c_str()), &result), S_OK);
    EXPECT_EQ(result.lVal, 0);
    EXPECT_EQ(Received(411).size(), 1u);
}

TEST_F(Notify, GsmSignalStrength) {
    const std::pair<const char*, int> cases[] = {
        {"+CSQ: 17,99", 55}, {"+CSQ: 31,0", 100}, {"+CSQ: 99,99", 0}, {"OK", 0}, {"+CSQ: 0,0", 0}};
    for (const auto& [answer, percent] : cases) {
        SetRecord(150, Bytes(answer));
        CComVariant strength;
        ASSERT_EQ(connection->GetGSMStrength(&strength), S_OK);
        EXPECT_EQ(strength.vt, VT_I4);
        EXPECT_EQ(strength.lVal, percent) << answer;
    }
}

TEST_F(Notify, GsmNetworkState) {
    const std::pair<const char*, EN_GSMSTATE> cases[] = {
        {"+CREG: 0,5", EN_GSM_ROAMING},  {"+CREG: 0,1", EN_GSM_BOOKEDIN}, {"+CREG: 0,7", EN_GSMFAILED},
        {"No GSM", EN_GSM_NOTINSTALLED}, {"Init", EN_GSM_INITIALIZING},   {"Con", EN_GSM_CONNECTION}};
    for (const auto& [answer, state] : cases) {
        SetRecord(151, Bytes(answer));
        EN_GSMSTATE got = EN_GSM_UNKNOWN;
        ASSERT_EQ(connection->GetGSMNetworkState(&got), S_OK);
        EXPECT_EQ(got, state) << answer;
    }
    SetFirmware(2502);
    EN_GSMSTATE got = EN_GSM_UNKNOWN;
    connection->GetGSMNetworkState(&got);
    EXPECT_EQ(got, EN_GSM_FWTOOOLD);
}

TEST_F(Notify, ErrorCounters) {
    sim::Bytes record;
    for (int i = 0; i < 24; ++i) {
        const sim::Bytes counter = Le(100 + i, 2);
        record.insert(record.end(), counter.begin(), counter.end());
    }
    for (int i = 0; i < 9; ++i) {
        const sim::Bytes time = Le(86400 * i, 4);
        record.insert(record.end(), time.begin(), time.end());
    }
    record = PaddedTo(flashtest::Concat({record, Bytes("last one")}), 512);
    SetRecord(104, record);
    CComVariant pending, bus, sent, times, since;
    CComBSTR last;
    ASSERT_EQ(connection->GetErrorCounts(&pending, &bus, &sent, &times, &since, &last), S_OK);
    ASSERT_EQ(sent.vt, VT_ARRAY | VT_I4);
    ASSERT_EQ(pending.vt, VT_ARRAY | VT_I4);
    const auto* sentValues = static_cast<const std::int32_t*>(sent.parray->pvData);
    const auto* pendingValues = static_cast<const std::int32_t*>(pending.parray->pvData);
    const auto* busValues = static_cast<const std::int32_t*>(bus.parray->pvData);
    EXPECT_EQ(sentValues[0], 100);
    EXPECT_EQ(pendingValues[7], 115);
    EXPECT_EQ(busValues[7], 123);
    ASSERT_EQ(times.vt, VT_ARRAY | VT_DATE);
    EXPECT_DOUBLE_EQ(static_cast<const DATE*>(times.parray->pvData)[0], 29221.0);
    EXPECT_DOUBLE_EQ(static_cast<const DATE*>(times.parray->pvData)[7], 29228.0);
    EXPECT_EQ(since.vt, VT_DATE);
    EXPECT_DOUBLE_EQ(since.date, 29229.0);
    EXPECT_EQ(Text(last), "last one");

    SetRecord(104, sim::Bytes(339, 0));
    CComVariant p2, b2, s2, t2, n2;
    CComBSTR l2;
    ASSERT_EQ(connection->GetErrorCounts(&p2, &b2, &s2, &t2, &n2, &l2), S_OK);
    EXPECT_EQ(s2.vt, VT_EMPTY);
    EXPECT_FALSE(l2);
}

} // namespace
} // namespace apitest
