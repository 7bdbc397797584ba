#include "OpcTestSupport.h"
#include "AppTestSupport.h"

#include <cstdio>
#include <regex>
#include <sys/wait.h>

namespace opctest {

using apptest::G;

const char* const kPassword = "geheim&<1";

CVARDOChannel* NewChannel(const char* id, const char* name, int kind, const char* type, long x, long y) {
    CVARDOChannel* channel = new CVARDOChannel;
    channel->SetId(id);
    channel->SetName(G(name));
    channel->SetChannelKind(kind);
    channel->SetType(type);
    channel->SetXPosition(x);
    channel->SetYPosition(y);
    return channel;
}

CVARDOChannel* NewProgramChannel(const char* id, const char* name, const char* programId, const char* programName,
                                 long x, long y) {
    CVARDOChannel* channel = NewChannel(id, name, CVARDOChannel::PROGRAM, "DEF_CALCULATOR", x, y);
    channel->SetProgramId(programId);
    channel->SetProgramName(G(programName));
    return channel;
}

namespace {

CVARDONetwork* TcpIpNetwork() {
    CVARDONetwork* network = new CVARDONetwork;
    network->SetId("net-tcp");
    network->SetName(G("Heizung/Lüftung"));
    network->SetMac("00:11:22:AA:BB:CC");
    CVARDONetworkAttribute& attribute = *network->GetNetworkAttribute();
    attribute.SetType("TCP_IP");
    attribute.SetInterface("TCP_IP");
    attribute.SetInterfaceType(CVARDONetworkAttribute::TCP_IP);
    attribute.SetAddress("192.168.1.20");
    attribute.SetPort(3000);
    attribute.SetPassword(kPassword);
    attribute.SetUpdateNetworkVariables(30);

    CVARDOChannel* flow = NewChannel("s1", "Vorlauf", CVARDOChannel::STANDARD, "DEF_READ_TEMP");
    flow->SetUnit(G("°C"));
    flow->SetValue("21.5");
    flow->SetReadout("01.02.2009 10:00:00");
    flow->SetAddress("T1");
    network->AddChannel(flow);
    CVARDOChannel* longName =
        NewChannel("s2", std::string(200, 'A').c_str(), CVARDOChannel::STANDARD, "DEF_READ_AD", 1);
    longName->SetUnit("V");
    longName->SetValue("-3");
    network->AddChannel(longName);

    // Added out of grid order: the file holds them row by row.
    CVARDOChannel* third = NewProgramChannel("p1::3", "Fortluft", "1", "Lüftung", 0, 1);
    third->SetValue("7");
    network->AddChannel(third);
    CVARDOChannel* supply = NewProgramChannel("p1::1", "Zuluft", "1", "Lüftung", 0, 0);
    supply->SetValue(G("é & <b>"));
    supply->SetUnit(G("m³/h"));
    network->AddChannel(supply);
    CVARDOChannel* exhaust = NewProgramChannel("p1::2", "Abluft", "1", "Lüftung", 1, 0);
    exhaust->SetAddress("\"x\"");
    network->AddChannel(exhaust);
    network->AddChannel(NewProgramChannel("p17::1", "Nie", "17", "Zusatz", 0, 0));
    CVARDOChannel* boiler = NewProgramChannel("p2::1", "Kessel", "2", "Heizung", 0, 0);
    boiler->SetType("DEF_READ_STATE");
    boiler->SetValue("1");
    network->AddChannel(boiler);

    CVARDOChannel* variable = NewChannel("n1", "Netz é-Wert", CVARDOChannel::NETWORK, "DEF_NETWORK_VARIABLE");
    variable->SetValue("0.25");
    network->AddChannel(variable);

    CVARDOChannel* pump = NewChannel("r1", "Pumpe & Ventil", CVARDOChannel::RELAY, "DEF_RELAY");
    pump->SetValue("1");
    network->AddChannel(pump);
    network->AddChannel(NewChannel("r2", "<Relais 2>", CVARDOChannel::RELAY, "DEF_UNDEFINED", 1));
    return network;
}

CVARDONetwork* ModemNetwork() {
    CVARDONetwork* network = new CVARDONetwork;
    network->SetId("net-modem");
    network->SetName("Keller");
    CVARDONetworkAttribute& attribute = *network->GetNetworkAttribute();
    attribute.SetType("MODEM");
    attribute.SetInterface("MODEM");
    attribute.SetInterfaceType(CVARDONetworkAttribute::MODEM);
    attribute.SetPhone("0301234567");
    attribute.SetCom("COM2");
    attribute.SetBaud(19200);
    attribute.SetModemInit(5);
    CVARDOChannel* meter = NewChannel("m1", "Zähler", CVARDOChannel::STANDARD, "DEF_READ_COUNTER");
    meter->SetUnit("kWh");
    meter->SetValue("1234.5");
    meter->SetScanRate(250);
    network->AddChannel(meter);
    return network;
}

} // namespace

void FillGoldenCollection(CVARDONetworkCollection& collection) {
    collection.SetId("ws-1");
    collection.SetName(G("Haus Süd"));
    collection.AddNetwork(TcpIpNetwork());
    collection.AddNetwork(ModemNetwork());
}

std::string Masked(const std::string& document) {
    std::string text = std::regex_replace(document, std::regex("\r\n"), "\n");
    text = std::regex_replace(
        text,
        std::regex("(ElementType=\"(StandardChannels|Programs|NetworkChannels|RelayChannels)\" ElementID=\")[^\"]*"),
        "$1*");
    return std::regex_replace(text, std::regex("(PropertyName=\"Password\" xsi:type=\"xsd:string\">)[^<]+"), "$1*");
}

std::string Xpath(const std::string& path, const std::string& expression) {
    std::string output;
    FILE* pipe = popen(("xmllint --xpath \"" + expression + "\" " + path + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr)
        return output;
    char buffer[4096];
    for (std::size_t length; (length = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, length);
    const int status = pclose(pipe);
    // xmllint ends what it prints with a line end.
    if (!output.empty() && output.back() == '\n')
        output.pop_back();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : std::string();
}

std::string Fixture(const char* name) {
    return std::string(ZUK_SOURCE_DIR "/tests/app/programs/fixtures/") + name;
}

} // namespace opctest
