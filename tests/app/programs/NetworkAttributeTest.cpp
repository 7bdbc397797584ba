// Network attributes: the Property lines each interface kind writes, the enciphered password,
// and the workspace form of a device below a router.
#include "OpcTestSupport.h"
#include "AppTestSupport.h"

#include "app/records/CVARDOCipher.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

std::string OpcForm(CVARDONetworkAttribute& attribute) {
    attribute.SetOpcForm(true);
    std::ostringstream stream;
    EXPECT_TRUE(attribute.streamElement(stream, "", 1));
    return stream.str();
}

// The PropertyIDs of the written lines, in order.
std::string Ids(const std::string& lines) {
    std::string ids;
    const std::regex id("PropertyID=\"([0-9]+)\"");
    for (auto match = std::sregex_iterator(lines.begin(), lines.end(), id); match != std::sregex_iterator(); ++match)
        ids += (ids.empty() ? "" : " ") + (*match)[1].str();
    return ids;
}

class NetworkAttribute : public testing::Test {
protected:
    apptest::ScopedConfigHome m_config;
};

TEST_F(NetworkAttribute, EachInterfaceKindWritesItsPropertiesThenTheUpdateInterval) {
    struct Case {
        int kind;
        const char* ids;
    };
    const Case cases[] = {
        {CVARDONetworkAttribute::TCP_IP, "701 702 703 704 709"},
        {CVARDONetworkAttribute::ISDN, "701 705 704 709"},
        {CVARDONetworkAttribute::MODEM, "701 705 704 706 707 708 709"},
        {CVARDONetworkAttribute::SERIAL, "701 703 704 705 709"},
        {CVARDONetworkAttribute::NONE, "709"},
        {CVARDONetworkAttribute::PROXY, "701 703 704 710 711 709"},
        {42, "709"},
    };
    for (const Case& c : cases) {
        CVARDONetworkAttribute attribute;
        attribute.SetAddress("a");
        attribute.SetPhone("p");
        attribute.SetBaud(1);
        attribute.SetInterfaceType(c.kind);
        EXPECT_EQ(Ids(OpcForm(attribute)), c.ids) << c.kind;
    }
}

TEST_F(NetworkAttribute, LinesCarryTheValuesTypedAsTheServerExpects) {
    CVARDONetworkAttribute fresh;
    EXPECT_EQ(
        OpcForm(fresh),
        "\t<Property PropertyID=\"709\" PropertyName=\"UpdateNetworkVariables\" xsi:type=\"xsd:long\">60</Property>\n");

    CVARDONetworkAttribute tcp;
    tcp.SetInterfaceKind(CVARDONetworkAttribute::TCP_IP);
    tcp.SetInterfaceText("TCP_IP");
    tcp.SetAddress("10.0.0.1");
    EXPECT_EQ(
        OpcForm(tcp),
        "\t<Property PropertyID=\"701\" PropertyName=\"Interface\" xsi:type=\"xsd:string\">TCP_IP</Property>\n"
        "\t<Property PropertyID=\"702\" PropertyName=\"Address\" xsi:type=\"xsd:string\">10.0.0.1</Property>\n"
        "\t<Property PropertyID=\"703\" PropertyName=\"Port\" xsi:type=\"xsd:long\">2083</Property>\n"
        "\t<Property PropertyID=\"704\" PropertyName=\"Password\" xsi:type=\"xsd:string\"></Property>\n"
        "\t<Property PropertyID=\"709\" PropertyName=\"UpdateNetworkVariables\" xsi:type=\"xsd:long\">60</Property>\n");

    CVARDONetworkAttribute modem;
    modem.SetInterface(CVARDONetworkAttribute::MODEM);
    modem.SetModemInit(-4);
    EXPECT_NE(OpcForm(modem).find("PropertyName=\"ModemInit\" xsi:type=\"xsd:int\">-4<"), std::string::npos);
    CVARDONetworkAttribute proxy;
    proxy.SetInterfaceType(CVARDONetworkAttribute::PROXY);
    proxy.SetUser("u&<\"'");
    proxy.SetDevNum(7);
    const std::string lines = OpcForm(proxy);
    EXPECT_NE(lines.find("PropertyName=\"User\" xsi:type=\"xsd:string\">u&amp;&lt;&quot;'<"), std::string::npos);
    EXPECT_NE(lines.find("PropertyName=\"DevNum\" xsi:type=\"xsd:long\">7<"), std::string::npos);
}

TEST_F(NetworkAttribute, PasswordIsHeldAndWrittenOnlyEnciphered) {
    CVARDONetworkAttribute attribute;
    attribute.SetInterfaceType(CVARDONetworkAttribute::ISDN);
    attribute.SetPassword("Sesam<&>");
    EXPECT_EQ(attribute.GetPassword(), "Sesam<&>");
    const std::string lines = OpcForm(attribute);
    EXPECT_EQ(lines.find("Sesam"), std::string::npos);
    std::smatch stored;
    ASSERT_TRUE(std::regex_search(lines, stored, std::regex("\"Password\" xsi:type=\"xsd:string\">([^<]+)<")));
    EXPECT_EQ(CVARDOCipher().Decrypt(stored[1].str().c_str()), "Sesam<&>");
}

TEST_F(NetworkAttribute, WorkspaceFormHoldsIdAndTypeAndReadsBack) {
    CVARDONetworkAttribute attribute;
    attribute.SetType("DEVICE_VIA_RS485");
    attribute.SetAddress("not in the workspace");
    std::string document;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&attribute, "1.0").WriteDataString(document, "NETWORK_PROPERTY", true, true));
    EXPECT_NE(document.find("<NETWORK_PROPERTY>\n\t<ID></ID>\n\t<TYPE>DEVICE_VIA_RS485</TYPE>\n</NETWORK_PROPERTY>\n"),
              std::string::npos)
        << document;

    CVARDONetworkAttribute read;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0")
                    .ReadDataString("<NETWORK_PROPERTY><ID>17</ID><TYPE>DEVICE_VIA_TCPIP</TYPE><IP>x</IP>"
                                    "</NETWORK_PROPERTY>",
                                    true));
    EXPECT_EQ(read.GetId(), "17");
    EXPECT_EQ(read.GetType(), "DEVICE_VIA_TCPIP");
    EXPECT_EQ(read.GetAddress(), "");
}

} // namespace
