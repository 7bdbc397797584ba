// The OPC server configuration file: the saved file against the golden file and xmllint, its
// mode and its passwords, reading it back into a fresh collection, and files the reader must
// refuse or read in part.
#include "OpcTestSupport.h"
#include "AppTestSupport.h"
#include "ModelTestSupport.h"
#include "WorkspaceTestSupport.h"

#include "app/core/CVARDOConversions.h"
#include "app/records/CVARDOCipher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using apptest::G;
using opctest::Fixture;

class OpcConfigFile : public testing::Test {
protected:
    std::string Saved(CVARDONetworkCollection& collection, const char* name = "VavOZEzuvev.config.xml") {
        const std::string path = m_folder.Path(name);
        EXPECT_TRUE(collection.SaveToOpcConfigFile(path.c_str()));
        return path;
    }

    modeltest::ModelApp m_app;
    apptest::TempFolder m_folder{"opc"};
};

CVARDOChannel* Channel(CVARDONetwork& network, int kind, long x) {
    switch (kind) {
    case CVARDOChannel::STANDARD:
        return network.GetStandardChannelAt(x);
    case CVARDOChannel::NETWORK:
        return network.GetNetworkChannelAt(x);
    default:
        return network.GetRelayChannelAt(x);
    }
}

TEST_F(OpcConfigFile, SavedCollectionIsTheGoldenFileReadableByItsOwnerOnly) {
    CVARDONetworkCollection collection;
    opctest::FillGoldenCollection(collection);
    const std::string path = Saved(collection);

    EXPECT_TRUE(modeltest::XmllintAccepts(path));
    const std::string bytes = modeltest::ReadFileBytes(path);
    EXPECT_EQ(opctest::Masked(bytes), modeltest::ReadFileBytes(Fixture("opc-config.golden.xml")));
    // Every line ends with CR LF.
    for (std::size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', end + 1))
        ASSERT_EQ(bytes[end - 1], '\r') << end;
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // The password is there only enciphered, and deciphers under the program's key.
    EXPECT_EQ(bytes.find("geheim"), std::string::npos);
    const std::string stored = opctest::Xpath(
        path, "string(//*[local-name()='BrowseElement'][@ElementID='net-tcp']//*[@PropertyName='Password'])");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(CVARDOCipher().Decrypt(stored.c_str()), opctest::kPassword);

    // The structure as an independent parser sees it.
    EXPECT_EQ(opctest::Xpath(path, "count(//*[local-name()='BrowseElement'][@ElementType='Network'])"), "2");
    EXPECT_EQ(opctest::Xpath(path, "count(//*[local-name()='BrowseElement'][@ElementType='ProgramChannel'])"), "4");
    EXPECT_EQ(opctest::Xpath(path, "string(//*[@ElementID='p1::1']//*[local-name()='Value'])"), "é & <b>");
    EXPECT_EQ(opctest::Xpath(path, "string(//*[@ElementID='p1::1']//*[@PropertyName='Unit'])"), "m³/h");
}

TEST_F(OpcConfigFile, OtherEditionsWriteTheirOwnIdentity) {
    modeltest::ModelApp other(CVARDOManagerAppCore::LBQ);
    CVARDONetworkCollection collection;
    const std::string path = Saved(collection);
    EXPECT_EQ(opctest::Xpath(path, "string(//*[local-name()='VendorName'])"), "Brelvin.Trovibox");
    EXPECT_EQ(opctest::Xpath(path, "string(//*[local-name()='CLSID'])"), "{E96B6078-186E-4427-A91B-9042988BF5D0}");
    // Without networks the whole frame is written, with empty Children.
    EXPECT_EQ(opctest::Xpath(path, "count(/*/*[local-name()='BrowseElement']/*[local-name()='Children']/*)"), "0");
}

TEST_F(OpcConfigFile, OpenGivesBackTheNetworksAttributesAndChannelsInOrder) {
    CVARDONetworkCollection written;
    opctest::FillGoldenCollection(written);
    const std::string path = Saved(written);

    CVARDONetworkCollection read;
    ASSERT_TRUE(read.OpenFromOpcConfigFile(path.c_str()));
    EXPECT_EQ(read.GetConfigFileName(), path.c_str());
    EXPECT_EQ(read.GetId(), "ws-1");
    EXPECT_EQ(read.GetName(), "Haus Sued");
    ASSERT_EQ(read.GetCount(), 2);

    CVARDONetwork* tcp = read.GetNetworkWithId("net-tcp");
    ASSERT_NE(tcp, nullptr);
    EXPECT_EQ(tcp->GetName(), "Heizung_Lueftung");
    const CVARDONetworkAttribute& attribute = *tcp->GetNetworkAttribute();
    EXPECT_EQ(attribute.GetInterfaceType(), CVARDONetworkAttribute::TCP_IP);
    EXPECT_EQ(attribute.GetType(), "TCP_IP");
    EXPECT_EQ(attribute.GetInterface(), "TCP_IP");
    EXPECT_EQ(attribute.GetAddress(), "192.168.1.20");
    EXPECT_EQ(attribute.GetPort(), 3000);
    EXPECT_EQ(attribute.GetPassword(), opctest::kPassword);
    EXPECT_EQ(attribute.GetUpdateNetworkVariables(), 30);

    struct Expected {
        int kind;
        long x;
        const char* id;
        const char* name;
        const char* value;
        const char* unit;
        const char* type;
    };
    const Expected channels[] = {
        {CVARDOChannel::STANDARD, 0, "s1", "Vorlauf", "21.5", "C", "DEF_READ_TEMP"},
        {CVARDOChannel::STANDARD, 1, "s2", "", "-3", "V", "DEF_READ_AD"},
        {CVARDOChannel::NETWORK, 0, "n1", "Netz ", "0.25", "", "DEF_NETWORK_VARIABLE"},
        {CVARDOChannel::RELAY, 0, "r1", "Pumpe & Ventil", "1", "", "DEF_RELAY"},
        {CVARDOChannel::RELAY, 1, "r2", "<Relais 2>", "", "", "DEF_UNDEFINED"},
    };
    for (const Expected& expected : channels) {
        const CVARDOChannel* channel = Channel(*tcp, expected.kind, expected.x);
        ASSERT_NE(channel, nullptr) << expected.id;
        EXPECT_EQ(channel->GetId(), expected.id);
        if (*expected.name != '\0') {
            EXPECT_EQ(channel->GetName(), expected.name);
        }
        EXPECT_EQ(channel->GetValue(), expected.value) << expected.id;
        EXPECT_EQ(channel->GetUnit(), expected.unit) << expected.id;
        EXPECT_EQ(channel->GetType(), expected.type) << expected.id;
        EXPECT_EQ(channel->GetChannelKind(), expected.kind) << expected.id;
    }
    EXPECT_EQ(tcp->GetStandardChannelAt(1)->GetName(), CString(std::string(127, 'A').c_str()));
    EXPECT_EQ(tcp->GetStandardChannelAt(0)->GetReadout(), "01.02.2009 10:00:00");
    EXPECT_EQ(tcp->GetStandardChannelAt(0)->GetAddress(), "T1");

    // Programs in the order of the file, their channels packed onto the first cells in grid
    // order; the program keyed 17 was never written.
    EXPECT_EQ(tcp->GetCountPrograms(), 2);
    const CVARDOProgram* ventilation = tcp->GetProgramCollection()->GetProgramWithId("1");
    ASSERT_NE(ventilation, nullptr);
    EXPECT_EQ(ventilation->GetName(), "Lueftung");
    EXPECT_EQ(ventilation->GetProgramNumber(), 0);
    const char* const cells[] = {"p1::1", "p1::2", "p1::3"};
    for (long x = 0; x < 3; ++x) {
        const CVARDOChannel* channel = ventilation->GetChannelWithXYZPosition(x, 0, 0);
        ASSERT_NE(channel, nullptr) << x;
        EXPECT_EQ(channel->GetId(), cells[x]);
        EXPECT_EQ(channel->GetProgramId(), "1");
        EXPECT_EQ(channel->GetProgramName(), "Lueftung");
    }
    EXPECT_EQ(ventilation->GetChannelWithId("p1::1")->GetName(), "Zuluft");
    EXPECT_EQ(ventilation->GetChannelWithId("p1::1")->GetValue(), G("é & <b>"));
    EXPECT_EQ(ventilation->GetChannelWithId("p1::1")->GetUnit(), G("m³/h"));
    EXPECT_EQ(ventilation->GetChannelWithId("p1::2")->GetAddress(), "\"x\"");
    EXPECT_EQ(tcp->GetProgramCollection()->GetProgramWithId("2")->GetProgramNumber(), 1);
    EXPECT_EQ(tcp->GetProgramCollection()->GetProgramWithId("17"), nullptr);

    CVARDONetwork* modem = read.GetNetworkWithId("net-modem");
    ASSERT_NE(modem, nullptr);
    const CVARDONetworkAttribute& line = *modem->GetNetworkAttribute();
    EXPECT_EQ(line.GetInterfaceType(), CVARDONetworkAttribute::MODEM);
    EXPECT_EQ(line.GetPhone(), "0301234567");
    EXPECT_EQ(line.GetCom(), "COM2");
    EXPECT_EQ(line.GetBaud(), 19200);
    EXPECT_EQ(line.GetModemInit(), 5);
    EXPECT_EQ(line.GetPassword(), "");
    EXPECT_EQ(modem->GetStandardChannelAt(0)->GetScanRate(), 250);
    EXPECT_EQ(modem->GetStandardChannelAt(0)->GetName(), "Zaehler");
}

TEST_F(OpcConfigFile, SavingWhatWasReadChangesNothingFurther) {
    CVARDONetworkCollection written;
    opctest::FillGoldenCollection(written);
    const std::string golden = modeltest::ReadFileBytes(Fixture("opc-config.golden.xml"));
    std::string path = Saved(written);
    for (const char* name : {"second.config.xml", "third.config.xml"}) {
        CVARDONetworkCollection read;
        ASSERT_TRUE(read.OpenFromOpcConfigFile(path.c_str()));
        path = Saved(read, name);
        EXPECT_EQ(opctest::Masked(modeltest::ReadFileBytes(path)), golden) << name;
    }
}

TEST_F(OpcConfigFile, BadFilesAreRefusedOrReadInPartAsLogged) {
    struct Case {
        const char* fixture;
        bool opened;
        const char* logged;
        // Networks held after the open: the one held before when the open failed.
        const char* networks;
    };
    const Case cases[] = {
        {"not-well-formed.xml", false, "CVARDONetworkCollection::startRead - Failed to load file: ", "held"},
        {"wrong-root.xml", false, "CVARDONetworkCollection::ReadRoot - Invalid root name", "held"},
        {"foreign-root-child.xml", false, "CVARDONetworkCollection::ReadRootChildren - Invalid OPC config file",
         "held"},
        {"empty-collection-id.xml", false,
         "CVARDONetworkCollection::ReadNetworkCollection - Invalid network attribute value", "held"},
        {"unknown-interface.xml", true,
         "CVARDONetworkCollection::ReadNetworkConnectionAttributes - Invalid network type interface", "good"},
        {"program-without-id.xml", true, "CVARDONetwork::AddProgramChannel - Invalid channel program id", "good"},
        {"other-case.xml", true, "", "good"},
    };
    for (const Case& c : cases) {
        CVARDONetworkCollection collection;
        CVARDONetwork* held = new CVARDONetwork;
        held->SetId("held");
        collection.AddNetwork(held);
        apptest::LogCapture log;
        EXPECT_EQ(collection.OpenFromOpcConfigFile(Fixture(c.fixture).c_str()), c.opened) << c.fixture;
        const std::string lines = log.Lines();
        EXPECT_NE(lines.find(c.logged), std::string::npos) << c.fixture << "\n" << lines;
        ASSERT_EQ(collection.GetCount(), 1) << c.fixture;
        EXPECT_EQ(collection.GetNetworkAt(0)->GetId(), c.networks) << c.fixture;
    }
}

TEST_F(OpcConfigFile, LoadFailureNamesTheFileTheReasonAndThePlace) {
    CVARDONetworkCollection collection;
    apptest::LogCapture log;
    const std::string path = Fixture("not-well-formed.xml");
    EXPECT_FALSE(collection.OpenFromOpcConfigFile(path.c_str()));
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("Failed to load file: " + path + "\n\t\tError "), std::string::npos) << lines;
    EXPECT_NE(lines.find(": line<4> pos<"), std::string::npos) << lines;
}

TEST_F(OpcConfigFile, ReaderTakesWhatTheWriterCannotHaveWritten) {
    CVARDONetworkCollection collection;
    ASSERT_TRUE(collection.OpenFromOpcConfigFile(Fixture("other-case.xml").c_str()));
    CVARDONetwork* network = collection.GetNetworkWithId("good");
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->GetNetworkAttribute()->GetInterfaceType(), CVARDONetworkAttribute::SERIAL);
    EXPECT_EQ(network->GetNetworkAttribute()->GetPhone(), "12");
    EXPECT_EQ(network->GetNetworkAttribute()->GetPort(), -7);
    // Type "5" is the old type number 5; a DEF_ name is taken; DEF_ further inside is not.
    EXPECT_EQ(network->GetStandardChannelAt(0)->GetType(),
              CVARDOConversions().GetCommandTypeFromOldCommandTypeDescription(5));
    EXPECT_NE(network->GetStandardChannelAt(0)->GetType(), "DEF_UNDEFINED");
    EXPECT_EQ(network->GetStandardChannelAt(1)->GetType(), "DEF_SOMETHING");
    EXPECT_EQ(network->GetStandardChannelAt(2)->GetType(), "DEF_UNDEFINED");
    EXPECT_EQ(network->GetStandardChannelAt(0)->GetPeriod(), 5000);
    EXPECT_EQ(network->GetStandardChannelAt(0)->GetScanRate(), 12);
    EXPECT_EQ(network->GetStandardChannelAt(0)->GetValue(), "");
}

// The writer writes an empty name as ElementName=""; the program's own file opens with it.
TEST_F(OpcConfigFile, EmptyNamesAreWrittenAndReadBack) {
    CVARDONetworkCollection collection;
    collection.SetId("ws-leer");
    CVARDONetwork* network = new CVARDONetwork;
    network->SetId("net-leer");
    CVARDONetworkAttribute& attribute = *network->GetNetworkAttribute();
    attribute.SetType("TCP_IP");
    attribute.SetInterface("TCP_IP");
    attribute.SetInterfaceType(CVARDONetworkAttribute::TCP_IP);
    network->AddChannel(opctest::NewChannel("c1", "", CVARDOChannel::STANDARD, "DEF_READ_TEMP"));
    network->AddChannel(opctest::NewChannel("c2", "Zwei", CVARDOChannel::STANDARD, "DEF_READ_TEMP", 1));
    collection.AddNetwork(network);
    const std::string path = Saved(collection);
    EXPECT_EQ(opctest::Xpath(path, "count(//*[local-name()='BrowseElement'][@ElementName=''])"), "3");

    CVARDONetworkCollection read;
    ASSERT_TRUE(read.OpenFromOpcConfigFile(path.c_str()));
    EXPECT_EQ(read.GetId(), "ws-leer");
    EXPECT_EQ(read.GetName(), "");
    CVARDONetwork* back = read.GetNetworkWithId("net-leer");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), "");
    ASSERT_EQ(back->GetCountStandardChannels(), 2);
    EXPECT_EQ(back->GetStandardChannelAt(0)->GetId(), "c1");
    EXPECT_EQ(back->GetStandardChannelAt(0)->GetName(), "");
    EXPECT_EQ(back->GetStandardChannelAt(1)->GetName(), "Zwei");

    // A file of nameless channels keeps its network through a save and an open.
    CVARDONetworkCollection other;
    ASSERT_TRUE(other.OpenFromOpcConfigFile(Fixture("other-case.xml").c_str()));
    CVARDONetworkCollection again;
    ASSERT_TRUE(again.OpenFromOpcConfigFile(Saved(other, "other.config.xml").c_str()));
    ASSERT_NE(again.GetNetworkWithId("good"), nullptr);
    EXPECT_EQ(again.GetNetworkWithId("good")->GetCountStandardChannels(), 3);
    EXPECT_EQ(again.GetName(), "Werk");
}

// The mirror of the workspace takes a connection type in any case ("tcp_ip" from a file
// written by hand) and the writer passes it on as it stands: the reader must take it back.
TEST_F(OpcConfigFile, InterfaceWrittenInOtherCaseIsReadBack) {
    CVARDONetworkCollection collection;
    collection.SetId("ws-klein");
    collection.SetName("Werk");
    CVARDONetwork* network = new CVARDONetwork;
    network->SetId("net-klein");
    network->SetName("Klein");
    CVARDONetworkAttribute& attribute = *network->GetNetworkAttribute();
    attribute.SetType("tcp_ip");
    attribute.SetInterface("tcp_ip");
    attribute.SetInterfaceType(CVARDONetworkAttribute::TCP_IP);
    attribute.SetAddress("192.0.2.7");
    network->AddChannel(opctest::NewChannel("c1", "Eins", CVARDOChannel::STANDARD, "DEF_READ_TEMP"));
    collection.AddNetwork(network);

    CVARDONetworkCollection read;
    ASSERT_TRUE(read.OpenFromOpcConfigFile(Saved(collection).c_str()));
    const CVARDONetwork* back = read.GetNetworkWithId("net-klein");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetNetworkAttribute()->GetInterfaceType(), CVARDONetworkAttribute::TCP_IP);
    EXPECT_EQ(back->GetNetworkAttribute()->GetInterface(), "tcp_ip");
    EXPECT_EQ(back->GetNetworkAttribute()->GetAddress(), "192.0.2.7");
    EXPECT_EQ(back->GetCountStandardChannels(), 1);
}

TEST_F(OpcConfigFile, ReaderKeepsOnlyTheGoodNetworksOfAFile) {
    CVARDONetworkCollection collection;
    ASSERT_TRUE(collection.OpenFromOpcConfigFile(Fixture("unknown-interface.xml").c_str()));
    EXPECT_EQ(collection.GetNetworkWithId("bad"), nullptr);
    ASSERT_NE(collection.GetNetworkWithId("good"), nullptr);
    EXPECT_EQ(collection.GetName(), "Werk");

    ASSERT_TRUE(collection.OpenFromOpcConfigFile(Fixture("program-without-id.xml").c_str()));
    CVARDONetwork* network = collection.GetNetworkWithId("good");
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->GetCountProgramChannels(), 0);
    EXPECT_EQ(network->GetCountStandardChannels(), 1);
}

TEST_F(OpcConfigFile, PathsThatCannotServeAreRefusedAndAFailedSaveLeavesNoFile) {
    CVARDONetworkCollection collection;
    opctest::FillGoldenCollection(collection);
    {
        apptest::LogCapture log;
        EXPECT_FALSE(collection.SaveToOpcConfigFile(""));
        EXPECT_FALSE(collection.OpenFromOpcConfigFile(""));
        EXPECT_FALSE(collection.OpenFromOpcConfigFile(m_folder.Path("none/x.config.xml").c_str()));
        const std::string lines = log.Lines();
        EXPECT_NE(lines.find("CVARDONetworkCollection::SaveToOpcConfigFile - Invalid config file name"),
                  std::string::npos);
        EXPECT_NE(lines.find("CVARDONetworkCollection::OpenFromOpcConfigFile - Invalid config file name"),
                  std::string::npos);
        EXPECT_NE(lines.find("CVARDONetworkCollection::OpenFromOpcConfigFile - Invalid import directory " +
                             m_folder.Path("none/")),
                  std::string::npos);
    }
    EXPECT_EQ(collection.GetCount(), 2);
    // A missing folder is created.
    EXPECT_TRUE(modeltest::XmllintAccepts(Saved(collection, "new/folder/x.config.xml")));

    // A target that cannot be replaced: the save says so and leaves nothing behind.
    const std::string blocked = m_folder.Path("blocked");
    std::filesystem::create_directory(blocked);
    apptest::LogCapture log;
    EXPECT_FALSE(collection.SaveToOpcConfigFile(blocked.c_str()));
    EXPECT_NE(log.Lines().find("CVARDONetworkCollection::SaveToOpcConfigFile - error saving to " + blocked),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(blocked));
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        entries += entry.path().filename().string().find(".tmp") != std::string::npos;
    EXPECT_EQ(entries, 0);
}

TEST_F(OpcConfigFile, OnlyActiveNetworksWithChannelsAreExported) {
    CVARDONetworkCollection collection;
    opctest::FillGoldenCollection(collection);
    collection.GetNetworkWithId("net-modem")->SetActive(0);
    CVARDONetwork* empty = new CVARDONetwork;
    empty->SetId("empty");
    collection.AddNetwork(empty);
    const std::string path = Saved(collection);
    EXPECT_EQ(opctest::Xpath(path, "count(//*[@ElementType='Network'])"), "1");
    EXPECT_EQ(opctest::Xpath(path, "string(//*[@ElementType='Network']/@ElementID)"), "net-tcp");
}

// The networks go into the file in the order they were added, which a read keeps, whatever
// the hash of their IDs.
TEST_F(OpcConfigFile, NetworksAreWrittenInTheOrderTheyWereAdded) {
    CVARDONetworkCollection collection;
    collection.SetId("ws");
    std::vector<std::string> ids;
    for (int i = 0; i < 12; ++i) {
        ids.push_back("net-" + std::string(1, static_cast<char>('z' - i)) + std::to_string(i * 37 % 11));
        CVARDONetwork* network = new CVARDONetwork;
        network->SetId(ids.back().c_str());
        CVARDONetworkAttribute& attribute = *network->GetNetworkAttribute();
        attribute.SetType("TCP_IP");
        attribute.SetInterface("TCP_IP");
        attribute.SetInterfaceType(CVARDONetworkAttribute::TCP_IP);
        network->AddChannel(opctest::NewChannel("c1", "Eins", CVARDOChannel::STANDARD, "DEF_READ_TEMP"));
        collection.AddNetwork(network);
    }
    const auto writtenOrder = [&](const std::string& path) {
        std::vector<std::string> order;
        for (std::size_t at = 1; at <= ids.size(); ++at)
            order.push_back(
                opctest::Xpath(path, "string((//*[@ElementType='Network'])[" + std::to_string(at) + "]/@ElementID)"));
        return order;
    };
    const std::string path = Saved(collection);
    EXPECT_EQ(writtenOrder(path), ids);
    CVARDONetworkCollection read;
    ASSERT_TRUE(read.OpenFromOpcConfigFile(path.c_str()));
    EXPECT_EQ(writtenOrder(Saved(read, "again.config.xml")), ids);
}

TEST(OpcConfigFileWithoutApplication, IsWrittenWithAnEmptyIdentityAndReadBack) {
    apptest::ScopedConfigHome config;
    apptest::TempFolder folder("opc-noapp");
    apptest::LogCapture log;
    CVARDONetworkCollection collection;
    EXPECT_NE(log.Lines().find("CVARDONetworkCollection::Initialize - Failed to get main application"),
              std::string::npos);
    CVARDONetwork* network = new CVARDONetwork;
    network->SetId("n");
    network->SetName("Netz");
    network->GetNetworkAttribute()->SetInterfaceType(CVARDONetworkAttribute::TCP_IP);
    network->GetNetworkAttribute()->SetInterface("TCP_IP");
    network->GetNetworkAttribute()->SetPassword("pw");
    network->AddChannel(opctest::NewChannel("c", "Kanal", CVARDOChannel::STANDARD, "DEF_READ_AD"));
    collection.SetName("Werk");
    collection.AddNetwork(network);
    const std::string path = folder.Path("x.config.xml");
    ASSERT_TRUE(collection.SaveToOpcConfigFile(path.c_str()));
    EXPECT_EQ(opctest::Xpath(path, "count(//*[local-name()='SelfRegInfo']/*[.=''])"), "8");
    CVARDONetworkCollection read;
    ASSERT_TRUE(read.OpenFromOpcConfigFile(path.c_str()));
    ASSERT_NE(read.GetNetworkWithId("n"), nullptr);
    EXPECT_EQ(read.GetNetworkWithId("n")->GetNetworkAttribute()->GetPassword(), "pw");
}

} // namespace
