// The OPC network collection: with and without the OPC server program, its mirror of the
// workspace, the tree's commands, and the configuration file's export and import.
#include "DocumentTestSupport.h"

#include "afxwin/testing/ModalResponder.h"
#include "app/model/CVARDOBuilding.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetwork.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/programs/CVARDONetworkCollection.h"
#include "app/programs/CVARDOSubNetwork.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using doctest::TestProgram;
using Device = NYXAutoRelease<CVARDOTroviBox>;

// The OPC server program counts as installed while the current folder holds its module.
class CurrentFolder {
public:
    explicit CurrentFolder(const char* folder) {
        EXPECT_NE(getcwd(m_previous, sizeof m_previous), nullptr);
        EXPECT_EQ(chdir(folder), 0) << folder;
    }
    ~CurrentFolder() { EXPECT_EQ(chdir(m_previous), 0); }

private:
    char m_previous[4096] = {};
};

// The attribute as the configuration file writes it.
std::string AttributeXml(const CVARDONetworkAttribute& attribute) {
    std::ostringstream stream;
    EXPECT_TRUE(attribute.streamElement(stream, "ATTRIBUTE", 0));
    return stream.str();
}

TEST(OpcNetworksInstallationTest, TheCollectionExistsOnlyWithTheOpcServerProgram) {
    {
        CurrentFolder folder(OPC_INSTALLED_DIR);
        TestProgram program;
        EXPECT_TRUE(program.doc.CheckOpcInstalation());
        program.Start();
        EXPECT_NE(program.doc.GetNetworkCollection(), nullptr);
    }
    apptest::TempFolder empty("no-opc");
    CurrentFolder folder(empty.Path().c_str());
    TestProgram program;
    EXPECT_FALSE(program.doc.CheckOpcInstalation());
    program.Start();
    EXPECT_EQ(program.doc.GetNetworkCollection(), nullptr) << "the document starts all the same";
    struct Call {
        const char* name;
        BOOL result;
    };
    apptest::LogCapture log;
    CMapStringToPtr channels;
    const Call calls[] = {
        {"CVARDOManagerDoc::deleteNetworkWithId", program.doc.deleteNetworkWithId("N")},
        {"CVARDOManagerDoc::RemoveAllNetwork", program.doc.RemoveAllNetwork()},
        {"CVARDOManagerDoc::SaveNetworkCollectionToFile", program.doc.SaveNetworkCollectionToFile("/tmp/x.xml")},
        {"CVARDOManagerDoc::OpenNetworkCollectionFromFile", program.doc.OpenNetworkCollectionFromFile("/tmp/x.xml")},
        {"CVARDOManagerDoc::IsNetworkCollectionEmptyFromChannel", program.doc.IsNetworkCollectionEmptyFromChannel()},
        {"CVARDOManagerDoc::getNetworkWithId", program.doc.getNetworkWithId("N") != nullptr},
        {"CVARDOManagerDoc::AddChannelInNetworkWithId", program.doc.AddChannelInNetworkWithId("N", nullptr)},
    };
    const std::string lines = log.Lines();
    for (const Call& call : calls) {
        EXPECT_FALSE(call.result) << call.name;
        EXPECT_NE(lines.find(std::string(call.name) + " - Invalid network collection"), std::string::npos) << call.name;
    }
}

class OpcNetworksTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.Start();
        ASSERT_NE(program.doc.GetNetworkCollection(), nullptr);
        workspace = new CVARDOWorkSpace();
        workspace->SetName("Areal");
        program.doc.m_pWorkSpace = workspace;
        auto* project = new CVARDOProject();
        workspace->AddProject(project);
        building = new CVARDOBuilding();
        project->AddBuilding(building);
    }
    Device AddRouter(const char* name, const char* type, const char* port) {
        Device router(new CVARDOTroviBox());
        router->SetElementName("DEVICE_ROUTER");
        router->SetName(name);
        CVARDOConnection* connection = router->GetConnection();
        connection->SetType(type);
        connection->SetIp("10.0.0.5");
        connection->SetPort(port);
        connection->SetPassword("geheim");
        connection->SetTelephone("0311234");
        connection->SetCom("COM3");
        connection->SetBaud("9600baud");
        connection->SetModemInit("");
        connection->SetUser("admin");
        connection->SetDeviceNum(12);
        building->AddDevice(router);
        return router;
    }
    Device AddBelow(const Device& router, const char* elementName, const char* name) {
        Device device(new CVARDOTroviBox());
        device->SetElementName(elementName);
        device->SetName(name);
        router->AddSubTrovibox(device);
        return device;
    }
    CVARDONetworkCollection& Collection() { return *program.doc.GetNetworkCollection(); }

    CurrentFolder folder{OPC_INSTALLED_DIR};
    TestProgram program;
    CVARDOWorkSpace* workspace = nullptr;
    CVARDOBuilding* building = nullptr;
};

TEST_F(OpcNetworksTest, EachConnectionTypeFillsItsAttributeValues) {
    struct Case {
        const char* type;
        const char* port;
        int kind;
        std::vector<std::string> present; // texts the attribute's file lines hold
    };
    const Case cases[] = {
        {"tcp_ip", "2083abc", 1, {"10.0.0.5", "2083"}},
        {"SERIAL", "", 4, {"0311234"}},
        {"ISDN", "1", 2, {"0311234"}},
        {"Modem", "1", 3, {"COM3", "9600", "0311234"}},
        {"PROXY", "1", 6, {"admin", "12"}},
    };
    for (const Case& c : cases) {
        workspace->RemoveAllProjects();
        auto* project = new CVARDOProject();
        workspace->AddProject(project);
        building = new CVARDOBuilding();
        project->AddBuilding(building);
        const Device router = AddRouter("Zentrale", c.type, c.port);
        ASSERT_TRUE(program.doc.UpdateNetworkCollectionFromWorkSpace()) << c.type;
        CVARDONetwork* network = program.doc.getNetworkWithId(router->GetId());
        ASSERT_NE(network, nullptr) << c.type;
        CVARDONetworkAttribute* attribute = network->GetNetworkAttribute();
        EXPECT_EQ(attribute->GetType(), c.type);
        EXPECT_EQ(attribute->GetInterface(), c.type);
        EXPECT_EQ(attribute->GetInterfaceType(), c.kind) << c.type;
        attribute->SetOpcForm(true);
        const std::string xml = AttributeXml(*attribute);
        for (const std::string& text : c.present)
            EXPECT_NE(xml.find(text), std::string::npos) << c.type << ": " << text << "\n" << xml;
        EXPECT_EQ(xml.find("geheim"), std::string::npos) << "the password is enciphered";
    }
}

TEST_F(OpcNetworksTest, TheMirrorHoldsARouterAsNetworkAndItsDevicesAsSubnetworks) {
    const Device router = AddRouter("Zentrale", "TCP_IP", "2083");
    const Device tcp = AddBelow(router, "DEVICE_VIA_TCPIP", "Netz");
    const Device rs485 = AddBelow(router, "DEVICE_VIA_RS485", "Bus");
    Collection().SetName("old");
    ASSERT_TRUE(program.doc.UpdateNetworkCollectionFromWorkSpace());
    EXPECT_EQ(Collection().GetName(), "Areal");
    ASSERT_EQ(Collection().GetCount(), 1);
    CVARDONetwork* network = program.doc.getNetworkWithId(router->GetId());
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->GetName(), "Zentrale");
    ASSERT_EQ(network->GetCountSubNetworks(), 2);
    ASSERT_NE(Collection().GetSubNetworkWithId(rs485->GetId()), nullptr);
    EXPECT_EQ(Collection().GetSubNetworkWithId(rs485->GetId())->GetNetworkAttribute()->GetType(), "DEVICE_VIA_RS485");
    EXPECT_EQ(Collection().GetSubNetworkWithId(tcp->GetId())->GetNetworkAttribute()->GetType(), "DEVICE_VIA_TCPIP");
}

TEST_F(OpcNetworksTest, AWorkspaceWithoutNameCannotBeMirrored) {
    workspace->SetName("");
    apptest::LogCapture log;
    EXPECT_FALSE(program.doc.UpdateNetworkCollectionFromWorkSpace());
    EXPECT_NE(log.Lines().find("CVARDOManagerDoc::UpdateNetworkCollectionFromWorkSpace - Empty workspace name"),
              std::string::npos);
}

TEST_F(OpcNetworksTest, ChannelsCountAndDeletionsMarkTheWorkspaceModified) {
    const Device router = AddRouter("Zentrale", "TCP_IP", "2083");
    ASSERT_TRUE(program.doc.UpdateNetworkCollectionFromWorkSpace());
    EXPECT_FALSE(program.doc.IsNetworkCollectionEmptyFromChannel()) << "no channel yet";
    auto* channel = new CVARDOChannel();
    channel->SetId("ch-1");
    channel->SetChannelKind(CVARDOChannel::STANDARD);
    ASSERT_TRUE(program.doc.AddChannelInNetworkWithId(router->GetId(), channel));
    EXPECT_TRUE(program.doc.IsNetworkCollectionEmptyFromChannel());
    EXPECT_EQ(program.doc.getChannelFromNetworkWithId(router->GetId(), "ch-1"), channel);
    workspace->SetModified(FALSE);
    EXPECT_TRUE(program.doc.deleteChannelFromNetworkWithId(router->GetId(), "ch-1"));
    EXPECT_TRUE(workspace->IsModified());
    workspace->SetModified(FALSE);
    EXPECT_FALSE(program.doc.deleteNetworkWithId("no-such-network"));
    EXPECT_FALSE(workspace->IsModified());
    EXPECT_TRUE(program.doc.deleteNetworkWithId(router->GetId()));
    EXPECT_TRUE(workspace->IsModified());
}

TEST_F(OpcNetworksTest, RenamingTheRootItemQuotesTheNewName) {
    program.frame.opcTree.root = reinterpret_cast<HTREEITEM>(0x10);
    ModalResponder responder;
    responder.Expect(ModalKind::Dialog, IDOK);
    Collection().SetName("Alle Netze");
    program.doc.EditSelectedNetworkProperty("", "networks");
    EXPECT_EQ(program.frame.opcTree.rootText, "Netzwerke: \"Alle Netze\"");
}

TEST_F(OpcNetworksTest, TheChannelChoiceGoesToTheTreeUnlessTheIdIsEmpty) {
    CMapStringToPtr channels;
    EXPECT_TRUE(program.doc.UpdateOpcServerNetworkWithId("N1", channels));
    EXPECT_TRUE(program.doc.UpdateOpcServerSubNetworkWithId("S1", channels));
    EXPECT_FALSE(program.doc.UpdateOpcServerNetworkWithId("", channels));
    EXPECT_EQ(program.frame.opcTree.log.calls, (std::vector<std::string>{"UpdateNetwork N1", "UpdateSubNetwork S1"}));
}

TEST_F(OpcNetworksTest, ExportAndImportReportTheirResultsAndAFailedImportChangesNothing) {
    AddRouter("Zentrale", "TCP_IP", "2083");
    ASSERT_TRUE(program.doc.UpdateNetworkCollectionFromWorkSpace());
    apptest::TempFolder folder("opc-file");
    const std::string path = folder.Path("Server.config.xml");
    EXPECT_TRUE(program.doc.SaveNetworkCollectionToFile(path.c_str()));
    EXPECT_FALSE(program.doc.SaveNetworkCollectionToFile("/proc/no-such-folder/x.xml"));

    const std::string broken = folder.Path("broken.xml");
    std::ofstream(broken) << "<OPC><cut";
    EXPECT_FALSE(program.doc.OpenNetworkCollectionFromFile(broken.c_str()));
    EXPECT_EQ(Collection().GetCount(), 1);
    EXPECT_EQ(program.frame.opcTree.shownNetworks, 1) << "the tree shows the collection as it was";

    // The file carries only networks with channels: this one reads back empty, and the tree shows that.
    EXPECT_TRUE(program.doc.OpenNetworkCollectionFromFile(path.c_str()));
    EXPECT_EQ(Collection().GetCount(), 0);
    EXPECT_EQ(program.frame.opcTree.shownNetworks, 0);

    program.frame.opcTree.deleteAnswer = false;
    EXPECT_FALSE(program.doc.OpenNetworkCollectionFromFile(path.c_str()));
}

TEST_F(OpcNetworksTest, ANamedChannelComesBackFromTheFileInItsNetwork) {
    const Device router = AddRouter("Zentrale", "TCP_IP", "2083");
    ASSERT_TRUE(program.doc.UpdateNetworkCollectionFromWorkSpace());
    auto* channel = new CVARDOChannel();
    channel->SetId("ch-1");
    channel->SetName("Vorlauf");
    channel->SetChannelKind(CVARDOChannel::STANDARD);
    ASSERT_TRUE(program.doc.AddChannelInNetworkWithId(router->GetId(), channel));
    apptest::TempFolder folder("opc-channel");
    const std::string path = folder.Path("Server.config.xml");
    ASSERT_TRUE(program.doc.SaveNetworkCollectionToFile(path.c_str()));

    ASSERT_TRUE(program.doc.OpenNetworkCollectionFromFile(path.c_str()));
    ASSERT_EQ(Collection().GetCount(), 1);
    EXPECT_EQ(program.frame.opcTree.shownNetworks, 1);
    const CVARDOChannel* read = program.doc.getChannelFromNetworkWithId(Collection().GetNetworkAt(0)->GetId(), "ch-1");
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read->GetName(), "Vorlauf");
    EXPECT_EQ(read->GetChannelKind(), CVARDOChannel::STANDARD);
}

} // namespace
