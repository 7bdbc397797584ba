// The network, router, modem identity, TCP port and web-user settings of a connection, each
// compared byte by byte with the record the device received or sent.
#include "ApiCoreFixture.h"
#include "LogCapture.h"
#include "FlashChunkWriter.h"
#include "devicecom/api/CDeviceInfo.h"

namespace apitest {
namespace {

sim::Bytes Zeros(std::size_t count) {
    return sim::Bytes(count, 0);
}

class Settings : public ApiCore {
protected:
    void SetUp() override {
        ApiCore::SetUp();
        connection = Connect("").p;
        ASSERT_TRUE(connection);
    }
    void TearDown() override {
        connection.Release();
        ApiCore::TearDown();
    }

    CComPtr<IDeviceInfo> NetworkSettings(const char* ip) {
        CComObject<CDeviceInfo>* info = nullptr;
        EXPECT_EQ(CComObject<CDeviceInfo>::CreateInstance(&info), S_OK);
        CComPtr<IDeviceInfo> held(info);
        held->put_DHCP(CComVariant(false));
        held->put_DefaultIP(CComBSTR(ip));
        held->put_DefaultRouter(CComBSTR("192.168.1.1"));
        held->put_DefaultNetMask(CComBSTR("255.255.255.0"));
        held->put_Nameserver(CComBSTR("192.168.1.2"));
        held->put_HostName(CComBSTR("trv1"));
        held->put_Domain(CComBSTR("local"));
        return held;
    }

    CComPtr<IVardoConnection> connection;
};

TEST_F(Settings, NetworkRecordGoesWithoutMacAddress) {
    CComVariant result;
    ASSERT_EQ(connection->SetIPSettings(NetworkSettings("192.168.1.20"), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    const sim::Bytes golden = flashtest::Concat({{0x01, '0', 0x0C},
                                                 Bytes("192.168.1.20"),
                                                 {0x0B},
                                                 Bytes("192.168.1.1"),
                                                 {0x0D},
                                                 Bytes("255.255.255.0"),
                                                 {0x0B},
                                                 Bytes("192.168.1.2"),
                                                 {0x04},
                                                 Bytes("trv1"),
                                                 {0x05},
                                                 Bytes("local")});
    EXPECT_EQ(Record(121), golden);
}

// The unit judges the settings itself: what fails the check here is logged as a warning and sent.
TEST_F(Settings, NetworkSettingsFailingTheCheckAreLoggedAndSentAllTheSame) {
    testsupport::LogCapture log;
    CComVariant result;
    ASSERT_EQ(connection->SetIPSettings(NetworkSettings("192.168.1"), &result), S_OK);
    EXPECT_TRUE(log.Logged("CDeviceInfo::Stream - device info data incomplete")) << log.text();
    EXPECT_EQ(Received(121).size(), 1u);
}

TEST_F(Settings, NetworkRecordIsReadBack) {
    SetRecord(122, flashtest::Concat({{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E},
                                      Bytes("box"),
                                      {0x00, 0x01, '1', 0x08},
                                      Bytes("10.0.0.9"),
                                      {0x00, 0x00, 0x00, 0x04},
                                      Bytes("trv2"),
                                      {0x00}}));
    CComPtr<IDeviceInfo> info;
    ASSERT_EQ(connection->GetIPSettings(&info), S_OK);
    ASSERT_TRUE(info);
    CComBSTR ip, host, mac;
    CComVariant dhcp;
    info->get_DefaultIP(&ip);
    info->get_HostName(&host);
    info->get_MacAddress(&mac);
    info->get_DHCP(&dhcp);
    EXPECT_EQ(Text(ip), "10.0.0.9");
    EXPECT_EQ(Text(host), "trv2");
    EXPECT_EQ(Text(mac), "00 1A 2B 3C 4D 5E");
    EXPECT_EQ(dhcp.boolVal, VARIANT_TRUE);

    SetRecord(122, Zeros(12));
    CComPtr<IDeviceInfo> none;
    ASSERT_EQ(connection->GetIPSettings(&none), S_OK);
    EXPECT_FALSE(none);
}

TEST_F(Settings, ForeignDeviceInfoIsRefused) {
    struct Foreign : IDeviceInfo {
        STDMETHOD(QueryInterface)(REFIID, void**) override { return E_NOINTERFACE; }
        STDMETHOD_(ULONG, AddRef)() override { return 1; }
        STDMETHOD_(ULONG, Release)() override { return 1; }
        STDMETHOD(GetTypeInfoCount)(UINT*) override { return E_NOTIMPL; }
        STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
        STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
        STDMETHOD(Invoke)(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
            return E_NOTIMPL;
        }
        STDMETHOD(get_DefaultIP)(BSTR*) override { return E_NOTIMPL; }
        STDMETHOD(put_DefaultIP)(BSTR) override { return E_NOTIMPL; }
        STDMETHOD(get_IPport)(VARIANT*) override { return E_NOTIMPL; }
        STDMETHOD(put_IPport)(VARIANT) override { return E_NOTIMPL; }
        STDMETHOD(get_MacAddress)(BSTR*) override { return E_NOTIMPL; }
        STDMETHOD(put_MacAddress)(BSTR) override { return E_NOTIMPL; }
        STDMETHOD(get_DHCP)(VARIANT*) override { return E_NOTIMPL; }
        STDMETHOD(put_DHCP)(VARIANT) override { return E_NOTIMPL; }
        STDMETHOD(get_DefaultRouter)(BSTR*) override { return E_NOTIMPL; }
        STDMETHOD(put_DefaultRouter)(BSTR) override { return E_NOTIMPL; }
        STDMETHOD(get_DefaultNetMask)(BSTR*) override { return E_NOTIMPL; }
        STDMETHOD(put_DefaultNetMask)(BSTR) override { return E_NOTIMPL; }
        STDMETHOD(get_Nameserver)(BSTR*) override { return E_NOTIMPL; }
        STDMETHOD(put_Nameserver)(BSTR) override { return E_NOTIMPL; }
        STDMETHOD(get_HostName)(BSTR*) override { return E_NOTIMPL; }
        STDMETHOD(put_HostName)(BSTR) override { return E_NOTIMPL; }
        STDMETHOD(get_Domain)(BSTR*) override { return E_NOTIMPL; }
        STDMETHOD(put_Domain)(BSTR) override { return E_NOTIMPL; }
        STDMETHOD(get_ActiveIP)(BSTR*) override { return E_NOTIMPL; }
        STDMETHOD(get_ActiveNetmask)(BSTR*) override { return E_NOTIMPL; }
        STDMETHOD(get_ActiveRouter)(BSTR*) override { return E_NOTIMPL; }
        virtual ~Foreign() = default;
    } foreign;
    CComVariant result;
    EXPECT_EQ(connection->SetIPSettings(&foreign, &result), E_INVALIDARG);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    // The network write reports every failure in its result alone.
    result = true;
    EXPECT_EQ(vardo->SetDeviceInfo(&foreign, CComBSTR("127.0.0.2"), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    CComPtr<IDeviceList> list;
    ASSERT_EQ(vardo->GetDeviceList(&list), S_OK);
    EXPECT_EQ(list->AddDevice(&foreign, &result), E_INVALIDARG);
    EXPECT_TRUE(Received(121).empty());
}

TEST_F(Settings, RouterRecordCarriesSpeedCodeAndParityLetter) {
    CComVariant result;
    ASSERT_EQ(connection->SetRouter(CComVariant(5), CComVariant(2084), CComVariant(7), CComVariant(9600),
                                    CComVariant(static_cast<BYTE>('E')), CComVariant(1), CComVariant(2), &result),
              S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Record(129), (sim::Bytes{0x05, 0x24, 0x08, 0x07, 0x04, 0x01, 0x01, 0x02}));

    CComVariant udpSlave, udpPort, busSlave, speed, parity, tcpVif, qvVif;
    ASSERT_EQ(connection->GetRouter(&udpSlave, &udpPort, &busSlave, &speed, &parity, &tcpVif, &qvVif, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(udpPort.lVal, 2084);
    EXPECT_EQ(speed.lVal, 9600);
    EXPECT_EQ(parity.bVal, 'E');
    EXPECT_EQ(qvVif.bVal, 2);

    // Before firmware 2515 the record has no read/write bytes.
    ASSERT_EQ(connection->put_FirmVer(CComVariant(2514)), S_OK);
    ASSERT_EQ(connection->SetRouter(CComVariant(1), CComVariant(10), CComVariant(2), CComVariant(1200),
                                    CComVariant(static_cast<BYTE>('2')), CComVariant(9), CComVariant(9), &result),
              S_OK);
    EXPECT_EQ(Record(129), (sim::Bytes{0x01, 0x0A, 0x00, 0x02, 0x00, 0x03}));
    ASSERT_EQ(connection->GetRouter(&udpSlave, &udpPort, &busSlave, &speed, &parity, &tcpVif, &qvVif, &result), S_OK);
    EXPECT_EQ(tcpVif.vt, VT_EMPTY);
    EXPECT_EQ(parity.bVal, '2');
}

TEST_F(Settings, ModemIdentityIsCutToItsField) {
    CComVariant result;
    const std::string longText(40, '7');
    ASSERT_EQ(connection->Set_MSN_PIN_ID(CComVariant(19200), CComBSTR(longText.c_str()), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Record(410), flashtest::Concat({{0x00, 0x4B, 0x00, 0x00}, Bytes(std::string(32, '7'))}));

    SetRecord(510, flashtest::Concat({{0x80, 0x25, 0x00, 0x00}, Bytes("1234"), Zeros(28), {0x03}}));
    CComVariant baud, smType;
    CComBSTR text;
    ASSERT_EQ(connection->Get_MSN_PIN_ID(&baud, &text, &smType, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(baud.lVal, 9600);
    EXPECT_EQ(Text(text), "1234");
    EXPECT_EQ(smType.bVal, 3);
}

TEST_F(Settings, TcpPortRecordIsGuarded) {
    EXPECT_EQ(connection->SetTCPport(CComVariant(0)), static_cast<HRESULT>(QVIE_INVALID_VALUE));
    EXPECT_EQ(connection->SetTCPport(CComVariant(65535)), static_cast<HRESULT>(QVIE_INVALID_VALUE));
    ASSERT_EQ(connection->SetTCPport(CComVariant(2090)), S_OK);
    EXPECT_EQ(Record(446), (sim::Bytes{0x5A, 0xA5, 0x2A, 0x08, 0xA5, 0x5A}));
    CComVariant port;
    ASSERT_EQ(connection->getTCPport(&port), S_OK);
    EXPECT_EQ(port.uiVal, 2090);

    SetRecord(546, {0x00, 0x00, 0x2A, 0x08, 0xA5, 0x5A});
    EXPECT_EQ(connection->getTCPport(&port), static_cast<HRESULT>(QVIE_INVALID_ANSWER));
    ASSERT_EQ(connection->put_FirmVer(CComVariant(2504)), S_OK);
    EXPECT_EQ(connection->getTCPport(&port), static_cast<HRESULT>(QVIE_FW_INCOMPATIBLE));
    EXPECT_EQ(port.uiVal, 2083);
}

TEST_F(Settings, WebUserRecordAndItsReadBack) {
    CComVariant result;
    ASSERT_EQ(connection->SetWebUser(CComBSTR("admin"), CComBSTR("pw"), CComVariant(7), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Record(432), flashtest::Concat({Bytes("admin"), Zeros(11), {0xCA, 0x07}, Bytes("pw"), Zeros(12)}));
    CComBSTR user, password;
    CComVariant access;
    ASSERT_EQ(connection->GetWebUser(&user, &password, &access, &result), S_OK);
    EXPECT_EQ(result.lVal, 1);
    EXPECT_EQ(Text(user), "admin");
    EXPECT_EQ(Text(password), "pw");
    EXPECT_EQ(access.bVal, 3);

    ASSERT_EQ(connection->SetWebUser(CComBSTR("guest"), CComBSTR(""), CComVariant(1), &result), S_OK);
    EXPECT_EQ(Record(432)[16], 0xCC);
    CComBSTR user2, password2;
    ASSERT_EQ(connection->GetWebUser(&user2, &password2, &access, &result), S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 0);
}

} // namespace
} // namespace apitest
