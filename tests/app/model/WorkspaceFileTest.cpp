// A whole workspace written through the workspace file's root, checked by independent parsers,
// read back into a fresh tree and written again; hand-written files with old element names,
// duplicate and missing IDs.
#include "ModelTestSupport.h"
#include "WorkspaceTestSupport.h"

#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using modeltest::Device;
using Edition = CVARDOManagerAppCore::Edition;

// These tests build workspaces in memory or from XML strings and pass them through
// zuk::CXmlTreeBuilder, whose root handler is a modeltest::WorkspaceRoot. The parameterised suite
// writes a tree, has parsers outside the model check the output, reads it into a second root and
// compares the bytes of another write. The fixture for hand-written input wraps XML fragments into
// a document, reads them and checks both the model and what a save makes of it. Both fixtures hold
// a ModelApp, which therefore exists before a test body creates its tree and outlives it.
const char* const kMac = "00:0A:1B:2C:3D:4E";

// The device's children in the order the device writes them, for a router.
const std::vector<std::string> kRouterChildren = {"NAME",
                                                  "DESCRIPTION",
                                                  "PARENTID",
                                                  "PARENTTYPE",
                                                  "STARTREADFLASH",
                                                  "CONNECTION",
                                                  "PASSWORD",
                                                  "GUEST_PASSWORD",
                                                  "TCP_IP_PROPERTY",
                                                  "ROUTER",
                                                  "EMAIL_TARGETS",
                                                  "TCP_IP_TARGETS",
                                                  "TELEPHONE_TARGETS",
                                                  "ERROR_STATES",
                                                  "TIME",
                                                  "GLOBAL_TIMER",
                                                  "CONSTANTS",
                                                  "MODEM",
                                                  "TEMP_SENSOR",
                                                  "AD_CONVERTER",
                                                  "COUNTER",
                                                  "CLBUS_OBISKZ",
                                                  "VE24_COUNTER",
                                                  "SUBNETWORK",
                                                  "NETWORK_VARIABLES",
                                                  "GLOBAL_VARIABLES"};

// Tags keep document order and repeats, so comparing the result with a vector checks order and
// completeness together. An unknown parent path gives an empty list instead of an exception.
std::vector<std::string> Tags(const modeltest::ParsedFile& parsed, const std::string& parent) {
    std::vector<std::string> tags;
    const auto found = parsed.children.find(parent);
    if (found != parsed.children.end())
        for (const auto& [tag, text] : found->second)
            tags.push_back(tag);
    return tags;
}

// Returns the text of the first child with that tag. An absent parent and an absent child both
// give the marker, so a failed comparison prints "<missing>" and can't be taken for an element
// with empty text.
std::string Text(const modeltest::ParsedFile& parsed, const std::string& parent, const std::string& tag) {
    const auto found = parsed.children.find(parent);
    if (found != parsed.children.end())
        for (const auto& [each, text] : found->second)
            if (each == tag)
                return text;
    return "<missing>";
}

// The workspace of the acceptance case: a project, a building with its address, a router with a
// MODEM connection and filled records, one device below it.
struct SampleTree {
    modeltest::WorkspaceRoot root;
    // Project and building are plain pointers that this struct never deletes. The constructor
    // hands them to AddProject and AddBuilding, and the tests reach them through root afterwards.
    CVARDOProject* project = new CVARDOProject;
    CVARDOBuilding* building = new CVARDOBuilding;
    Device router = modeltest::NewDevice("router-1", "DEVICE_ROUTER", kMac);
    Device below = modeltest::NewDevice("below-1", "DEVICE_VIA_TCPIP", "00:0a:1b:2c:3d:ff");

    // Builds the tree from the top down. Project, building and the lower device get their parent
    // ID and parent type by hand here, and these must match the real parents because the file
    // carries them as PARENTID and PARENTTYPE.
    SampleTree() {
        root.workspace = std::make_unique<CVARDOWorkSpace>();
        CVARDOWorkSpace& workspace = *root.workspace;
        workspace.SetId("ws-1");
        // The ampersand makes the writer escape the text; written raw it would leave the document
        // malformed and the independent parsers would refuse it.
        workspace.SetName("Anlagen & Netze");
        workspace.SetPath("/daten/anlagen");
        project->SetId("project-1");
        project->SetName("Nord");
        project->SetParentId("ws-1");
        project->SetParentType("WORKSPACE");
        workspace.AddProject(project);
        building->SetId("building-1");
        building->SetName("Halle 3");
        building->SetTown("Musterstadt");
        building->SetStreet("Hauptstr. 5");
        building->SetState("NRW");
        building->SetPostcode("12345");
        building->SetCountry("DE");
        building->SetExpanded(true);
        building->SetParentId("project-1");
        building->SetParentType("PROJECT");
        project->AddBuilding(building);
        building->AddDevice(router);

        router->SetName("Zentrale");
        // A connection without a stated type is TCP_IP, so MODEM shows on reading back that the
        // TYPE attribute was really used and not just left at its default.
        router->GetConnection()->SetType("MODEM");
        router->GetConnection()->SetTelephone("0441123");
        router->GetConnection()->SetBaud("57600");
        CVARDOConfigurationCollection& configuration = *router->GetConfigurationCollection();
        configuration.GetTcpIp()->SetHostName("zentrale");
        configuration.GetTcpIp()->SetDefaultIP("192.0.2.10");
        configuration.GetTcpIp()->SetDHCP(TRUE);
        // Differs from the 57600 of the connection, so a reader that mixed up the two baud fields
        // would change the bytes of the second write.
        configuration.GetModem()->SetBaud("19200");
        configuration.GetModem()->SetProviderAPN("apn.example");
        configuration.GetModem()->SetPinMsn("4711");
        configuration.GetTime()->SetTimeZone(60);
        configuration.GetTime()->SetSntp1("ntp.example");
        CVARDOCalibrationCollection& calibration = *router->GetCalibrationCollection();
        calibration.GetCounter()->SetInput3Unit("kWh");
        // This factor and the offset -1.25 below are sums of powers of two, exact in a double, so
        // the test can compare them with plain equality after the trip through text.
        calibration.GetCounter()->SetInput3Factor(0.5);
        calibration.GetCounter()->SetInput1TypeTariff(TRUE);
        calibration.GetADConverter()->SetInput2Unit("C");
        calibration.GetADConverter()->SetInput2Offset(-1.25);

        below->SetName("Unterstation");
        below->SetParentId("router-1");
        below->SetParentType("DEVICE_ROUTER");
        router->AddSubTrovibox(below);
    }
};

class WorkspaceFile : public testing::TestWithParam<Edition> {
protected:
    std::string Path(const char* name) const { return m_folder.Path(name); }
    // Only VE24_COUNTER depends on this in these tests: the other editions neither read nor write
    // it.
    bool Tbq() const { return GetParam() == CVARDOManagerAppCore::TBQ; }

    // GetParam() may be used in a member initialiser because gtest sets the parameter before it
    // constructs the fixture. Being declared first, the app is also destroyed after the temporary
    // folder.
    modeltest::ModelApp m_app{GetParam()};
    apptest::TempFolder m_folder{"workspace"};
};

// The file is judged in two steps: first by its structure through the independent parser, then by
// reading it with the model's own reader. An error that writer and reader share would pass the
// second step but not the first.
TEST_P(WorkspaceFile, WholeTreeIsReadByIndependentParsersAndRoundTripsByteForByte) {
    SampleTree tree;
    const std::string path = Path("workspace.xml");
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&tree.root, "1.0").WriteDataFile(path.c_str(), "Device_Manager", true, true));
    ASSERT_TRUE(modeltest::XmllintAccepts(path));
    const modeltest::ParsedFile parsed = modeltest::ParseIndependently(path);
    ASSERT_TRUE(parsed.ok);

    // "/" stands for the document element. In the longer paths the index counts siblings of the
    // same tag from 0: WORKSPACE follows APPINFO and is still WORKSPACE[0].
    EXPECT_EQ(Tags(parsed, "/"), (std::vector<std::string>{"APPINFO", "WORKSPACE"}));
    // SampleTree never sets a workspace description, yet DESCRIPTION is expected: an unset value
    // still gets its element.
    EXPECT_EQ(Tags(parsed, "/WORKSPACE[0]"), (std::vector<std::string>{"NAME", "DESCRIPTION", "PATH", "PROJECT"}));
    EXPECT_EQ(parsed.attributes.at("/WORKSPACE[0]").at("ID"), "ws-1");
    const std::string building = "/WORKSPACE[0]/PROJECT[0]/BUILDING[0]";
    EXPECT_EQ(parsed.attributes.at(building).at("ID"), "building-1");
    EXPECT_EQ(Tags(parsed, building),
              (std::vector<std::string>{"NAME", "DESCRIPTION", "PARENTID", "PARENTTYPE", "TOWN", "STREET", "STATE",
                                        "POSTCODE", "COUNTRY", "EXPANDED", "DEVICE_ROUTER"}));
    EXPECT_EQ(Text(parsed, building, "PARENTID"), "project-1");
    EXPECT_EQ(Text(parsed, building, "STREET"), "Hauptstr. 5");
    EXPECT_EQ(Text(parsed, building, "EXPANDED"), "TRUE");

    const std::string router = building + "/DEVICE_ROUTER[0]";
    std::vector<std::string> expected = kRouterChildren;
    // The list holds 26 tags, and 25 remain outside TBQ. VE24_COUNTER must stay in
    // kRouterChildren, since otherwise std::find gives end() and erasing that is undefined.
    if (!Tbq())
        expected.erase(std::find(expected.begin(), expected.end(), "VE24_COUNTER"));
    EXPECT_EQ(Tags(parsed, router), expected);
    // Compares the whole attribute map, so an additional attribute fails as well as a wrong value.
    EXPECT_EQ(parsed.attributes.at(router),
              (std::map<std::string, std::string>{{"ID", "router-1"}, {"TYPE", "DEVICE_ROUTER"}}));
    EXPECT_EQ(parsed.attributes.at(router + "/CONNECTION[0]").at("TYPE"), "MODEM");
    EXPECT_EQ(Text(parsed, router + "/TCP_IP_PROPERTY[0]", "MACADDRESS"), kMac);
    EXPECT_EQ(parsed.attributes.at(router + "/SUBNETWORK[0]").at("PARENTID"), "router-1");

    // The element is called DEVICE_ROUTER for the lower device too; only its TYPE attribute tells
    // what kind it is.
    const std::string sub = router + "/SUBNETWORK[0]/DEVICE_ROUTER[0]";
    EXPECT_EQ(parsed.attributes.at(sub).at("TYPE"), "DEVICE_VIA_TCPIP");
    const std::vector<std::string> subTags = Tags(parsed, sub);
    // A device below a router carries NETWORK_PROPERTY where the router has its CONNECTION, and it
    // has no SUBNETWORK of its own. Only these three tags are checked, not the full order.
    EXPECT_NE(std::find(subTags.begin(), subTags.end(), "NETWORK_PROPERTY"), subTags.end());
    EXPECT_EQ(std::find(subTags.begin(), subTags.end(), "CONNECTION"), subTags.end());
    EXPECT_EQ(std::find(subTags.begin(), subTags.end(), "SUBNETWORK"), subTags.end());
    EXPECT_EQ(Tags(parsed, sub + "/NETWORK_PROPERTY[0]"), (std::vector<std::string>{"ID", "TYPE"}));
    // SampleTree sets no network ID; the only device below the router is expected to have the ID
    // 1.
    EXPECT_EQ(Text(parsed, sub + "/NETWORK_PROPERTY[0]", "ID"), "1");

    // Read into a fresh tree: every value again, and the same bytes when written once more.
    modeltest::WorkspaceRoot read;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataFile(path.c_str(), true));
    ASSERT_NE(read.workspace, nullptr);
    EXPECT_EQ(read.workspace->GetId(), "ws-1");
    EXPECT_EQ(read.workspace->GetName(), "Anlagen & Netze");
    EXPECT_EQ(read.workspace->GetPath(), "/daten/anlagen");
    // The ID was set in lower case. Building lookup ignores case, while project lookup does not,
    // as the test on duplicate IDs shows.
    CVARDOBuilding* readBuilding = read.workspace->GetBuildingWithId("BUILDING-1");
    ASSERT_NE(readBuilding, nullptr);
    EXPECT_EQ(readBuilding->GetTown(), "Musterstadt");
    EXPECT_EQ(readBuilding->GetCountry(), "DE");
    EXPECT_TRUE(readBuilding->IsExpanded());
    const Device readRouter = read.workspace->GetDeviceWithId("router-1");
    ASSERT_TRUE(!!readRouter);
    EXPECT_EQ(readRouter->GetType(), "DEVICE_ROUTER");
    EXPECT_EQ(readRouter->GetConnection()->GetType(), "MODEM");
    EXPECT_EQ(readRouter->GetConnection()->GetTelephone(), "0441123");
    const CVARDOConfigurationCollection& configuration = *readRouter->GetConfigurationCollection();
    EXPECT_EQ(configuration.GetTcpIp()->GetHostName(), "zentrale");
    EXPECT_TRUE(configuration.GetTcpIp()->IsDHCP());
    EXPECT_EQ(configuration.GetModem()->GetPinMsn(), "4711");
    EXPECT_EQ(configuration.GetModem()->GetProviderAPN(), "apn.example");
    EXPECT_EQ(configuration.GetTime()->GetTimeZone(), 60);
    EXPECT_EQ(readRouter->GetCalibrationCollection()->GetCounter()->GetInput3Unit(), "kWh");
    EXPECT_EQ(readRouter->GetCalibrationCollection()->GetCounter()->GetInput3Factor(), 0.5);
    EXPECT_EQ(readRouter->GetCalibrationCollection()->GetADConverter()->GetInput2Offset(), -1.25);
    // The address was given in lower case and is looked up in upper case. The search starts at the
    // workspace and has to go down into the router's subnetwork to find this device.
    const Device readBelow = read.workspace->GetDeviceWithMac("00:0A:1B:2C:3D:FF");
    ASSERT_TRUE(!!readBelow);
    EXPECT_EQ(readBelow->GetId(), "below-1");
    EXPECT_EQ(readBelow->GetParentId(), "router-1");
    EXPECT_EQ(readBelow->GetNetworkAttribute()->GetId(), "1");
    EXPECT_EQ(readBelow->GetType(), "DEVICE_VIA_TCPIP");

    // One read-back is enough for equal bytes here because each container of the sample holds a
    // single element, so no order can change.
    EXPECT_EQ(modeltest::WriteWorkspace(read), modeltest::ReadFileBytes(path));
}

TEST_P(WorkspaceFile, VE24CountersAreReadInTheTbqEditionOnly) {
    // A router whose VE24_COUNTER holds a child: the TBQ edition hands the element to its
    // collection; the others skip it and write none.
    const std::string file =
        "<?xml version=\"1.0\"?><Device_Manager><WORKSPACE ID=\"w\"><PROJECT ID=\"p\"><BUILDING ID=\"b\">"
        "<DEVICE_ROUTER ID=\"r\" TYPE=\"DEVICE_ROUTER\"><VE24_COUNTER><X>1</X></VE24_COUNTER><NAME>R</NAME>"
        "</DEVICE_ROUTER></BUILDING></PROJECT></WORKSPACE></Device_Manager>";
    modeltest::WorkspaceRoot read;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataString(file, true));
    const Device router = read.workspace->GetDeviceWithId("r");
    ASSERT_TRUE(!!router);
    // NAME stands after VE24_COUNTER in the input, so this also shows that the reader finds its
    // place again after an element with a child, whether it was handled or skipped.
    EXPECT_EQ(router->GetName(), "R");
    // Compares two booleans, so one line demands the element in the TBQ edition and its absence in
    // the others.
    EXPECT_EQ(modeltest::WriteWorkspace(read).find("VE24_COUNTER") != std::string::npos, Tbq());
}

// A workspace of about a megabyte whose names and descriptions hold accented letters, markup
// characters and texts longer than the reader's and writer's pieces: written, read into a fresh
// tree and written again, it gives the same bytes.
TEST_P(WorkspaceFile, LargeWorkspaceWithAccentedAndLongTextsWritesTheSameBytesAfterAReadBack) {
    // The accented letters are single bytes above 0x7F, not UTF-8. The literals are split because
    // a hex escape takes in all hex digits that follow: unsplit, the "d" after \xFC and the "e"
    // after \xDF would become part of the escape.
    const std::string longText = [] {
        std::string text;
        // Each pass adds 28 bytes plus the digits of the line number, so the first ten lines give
        // 290. The size is tested before each append: 2222 lines make 69994 bytes, one more is
        // added, and the text ends at 70026.
        for (int line = 0; text.size() < 70000; ++line)
            text += "Z\xFCrich S\xFC"
                    "d <" +
                    std::to_string(line) +
                    "> & \"Stra\xDF"
                    "e\" \x80\r\n";
        return text;
    }();
    modeltest::WorkspaceRoot root;
    root.workspace = std::make_unique<CVARDOWorkSpace>();
    root.workspace->SetId("ws-large");
    root.workspace->SetName("Gro\xDF & <Klein>");
    root.workspace->SetDescription(longText.c_str());
    // Counts on through all the loops: 12 projects with 2 buildings of 2 devices each give the IDs
    // 1 to 48. The final value serves below to find the last device.
    int devices = 0;
    for (int p = 0; p < 12; ++p) {
        auto* project = new CVARDOProject;
        project->SetId(("project-" + std::to_string(p)).c_str());
        project->SetName(("Schule M\xFCnchen " + std::to_string(p)).c_str());
        root.workspace->AddProject(project);
        for (int b = 0; b < 2; ++b) {
            auto* building = new CVARDOBuilding;
            building->SetId(("building-" + std::to_string(p) + "-" + std::to_string(b)).c_str());
            building->SetStreet(("Stra\xDF"
                                 "e " +
                                 std::to_string(b))
                                    .c_str());
            // The first building of a project gets 300 bytes and the second 1277, so the texts
            // differ in length and end at different places within a line.
            building->SetDescription(longText.substr(0, 300 + 977 * b).c_str());
            project->AddBuilding(building);
            for (int d = 0; d < 2; ++d) {
                const std::string id = "device-\xE9-" + std::to_string(++devices);
                Device device = modeltest::NewDevice(id.c_str(), "DEVICE_ROUTER");
                device->SetName(("Z\xE4hler \"" + std::to_string(devices) + "\"").c_str());
                building->AddDevice(device);
            }
        }
    }
    const std::string path = Path("large.xml");
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&root, "1.0").WriteDataFile(path.c_str(), "Device_Manager", true, true));
    const std::string written = modeltest::ReadFileBytes(path);
    // Guards the premise of the test. The descriptions come to 70026 + 12 * 1577 = 88950 bytes
    // before escaping, so most of the size has to come from the devices and the markup.
    ASSERT_GT(written.size(), 800000u);
    ASSERT_TRUE(modeltest::XmllintAccepts(path));

    modeltest::WorkspaceRoot read;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataFile(path.c_str(), true));
    ASSERT_NE(read.workspace, nullptr);
    EXPECT_EQ(read.workspace->GetCountProjects(), 12);
    // Compares the raw bytes, including the carriage returns. An XML parser turns a literal CR LF
    // into LF, so this holds only if the CR gets through in another form, such as a character
    // reference.
    EXPECT_EQ(read.workspace->GetDescription().StdString(), longText);
    const Device last = read.workspace->GetDeviceWithId(("device-\xE9-" + std::to_string(devices)).c_str());
    ASSERT_TRUE(!!last);
    EXPECT_EQ(last->GetName().StdString(), "Z\xE4hler \"" + std::to_string(devices) + "\"");
    // The containers keep their elements by ID, and the order of those that share a slot of
    // their table turns with each read: a second read-back restores the first write's order.
    const std::string once = modeltest::WriteWorkspace(read);
    // Elements may have changed places, but moving them leaves the total length as it was; a lost
    // or altered element would normally show here already.
    EXPECT_EQ(once.size(), written.size());
    modeltest::WorkspaceRoot again;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&again, "1.0").ReadDataString(once, true));
    EXPECT_EQ(modeltest::WriteWorkspace(again), written);
}

// Each TEST_P of the suite runs once per listed edition, so the three tests give nine runs. An
// edition added here is expected to behave like LBQ and VTM as to VE24_COUNTER, since Tbq() is
// false for it.
INSTANTIATE_TEST_SUITE_P(Editions, WorkspaceFile,
                         testing::Values(CVARDOManagerAppCore::TBQ, CVARDOManagerAppCore::LBQ,
                                         CVARDOManagerAppCore::VTM));

class HandWrittenFile : public testing::Test {
protected:
    // The workspace read from the body of a WORKSPACE element.
    std::unique_ptr<CVARDOWorkSpace> Read(const std::string& body) {
        // The root lives only for this call, so the workspace is moved out of it; the explicit
        // std::move is needed because a member is not moved implicitly on return. The check is an
        // EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
        // Callers therefore test the result for null.
        modeltest::WorkspaceRoot root;
        const std::string document = "<?xml version=\"1.0\"?>\n<Device_Manager><APPINFO/><WORKSPACE ID=\"w\">" + body +
                                     "</WORKSPACE></Device_Manager>";
        EXPECT_TRUE(zuk::CXmlTreeBuilder(&root, "1.0").ReadDataString(document, true));
        return std::move(root.workspace);
    }

    // The router "r" of a workspace whose only device it is, holding `children`, read into
    // `root`; and the router "r" of a written workspace read back into `root`.
    Device Router(modeltest::WorkspaceRoot& root, const std::string& children) {
        // The caller supplies the root because the tests go on to write the same workspace from
        // it. Without a workspace the result is an empty Device, which the callers catch with
        // their own ASSERT.
        root.workspace = Read("<PROJECT ID=\"p\"><BUILDING ID=\"b\"><DEVICE_ROUTER ID=\"r\" TYPE=\"DEVICE_ROUTER\">" +
                              children + "</DEVICE_ROUTER></BUILDING></PROJECT>");
        return root.workspace ? root.workspace->GetDeviceWithId("r") : Device();
    }
    // Takes a complete document as WriteWorkspace returns it, so unlike Read it wraps nothing
    // around the text.
    static Device ReadBack(modeltest::WorkspaceRoot& root, const std::string& written) {
        EXPECT_TRUE(zuk::CXmlTreeBuilder(&root, "1.0").ReadDataString(written, true));
        return root.workspace ? root.workspace->GetDeviceWithId("r") : Device();
    }

    modeltest::ModelApp m_app;
};

TEST_F(HandWrittenFile, TroviboxElementsReadAsRoutersAndAreWrittenBackAsDeviceRouter) {
    // Besides the old element name at both levels, the input has an unknown element with a child,
    // a SUBNETWORK with a wrong parent ID, and a NAME inside SUBNETWORK where only devices are
    // expected.
    const std::string body = "<PROJECT ID=\"p\"><BUILDING ID=\"b\">"
                             "<TROVIBOX ID=\"t1\" TYPE=\"TROVIBOX\"><NAME>Alt</NAME><UNKNOWN><A/></UNKNOWN>"
                             "<CONNECTION TYPE=\"TCP_IP\"><IP>192.0.2.1</IP></CONNECTION>"
                             "<SUBNETWORK PARENTID=\"stale\"><TROVIBOX ID=\"s1\" TYPE=\"DEVICE_VIA_RS485\"/>"
                             "<NAME>skipped</NAME></SUBNETWORK></TROVIBOX>"
                             "</BUILDING></PROJECT>";
    modeltest::WorkspaceRoot root;
    root.workspace = Read(body);
    ASSERT_NE(root.workspace, nullptr);
    const Device device = root.workspace->GetDeviceWithId("t1");
    ASSERT_TRUE(!!device);
    EXPECT_EQ(device->GetType(), "DEVICE_ROUTER");
    // The NAME inside SUBNETWORK must not end up here: it comes later in the file and would
    // replace "Alt" if the router took it for its own.
    EXPECT_EQ(device->GetName(), "Alt");
    EXPECT_EQ(device->GetConnection()->GetIp(), "192.0.2.1");
    // The lower device is of type DEVICE_VIA_RS485 and is not counted, although it too is written
    // as a DEVICE_ROUTER element.
    EXPECT_EQ(root.workspace->GetCountDeviceRouter(), 1);
    const Device below = root.workspace->GetDeviceWithId("s1");
    ASSERT_TRUE(!!below);
    // The parent ID of a device below is its router's, whatever the file's SUBNETWORK says.
    EXPECT_EQ(below->GetParentId(), "t1");

    const std::string written = modeltest::WriteWorkspace(root);
    // Searches the whole output, so the old name must be gone from the element tags and from the
    // TYPE value alike.
    EXPECT_EQ(written.find("TROVIBOX"), std::string::npos);
    // The writer puts spaces around the equals sign, unlike the input above, and the search
    // strings have to follow that.
    EXPECT_NE(written.find("<DEVICE_ROUTER ID = \"t1\" TYPE = \"DEVICE_ROUTER\">"), std::string::npos);
    EXPECT_NE(written.find("<SUBNETWORK PARENTID = \"t1\">"), std::string::npos);
    // Unknown elements are not carried along: reading and saving a file drops them.
    EXPECT_EQ(written.find("UNKNOWN"), std::string::npos);
}

// Projects and buildings are written in the order they were read, whatever order the maps keep
// them in: a save changes nothing of a workspace that was not changed.
TEST_F(HandWrittenFile, ProjectsAndBuildingsAreWrittenInTheFilesOrder) {
    // Deliberately out of sorted order, with mixed case, digits and a space. No two IDs may be
    // equal when case is ignored, because building lookup ignores case and a building with a
    // repeated ID replaces the earlier one.
    const std::vector<std::string> ids = {"z", "proj-10", "a", "Q", "proj-2", "m", "0", "x y"};
    std::string body;
    for (const std::string& project : ids) {
        body += "<PROJECT ID=\"" + project + "\">";
        // The project's ID goes in front, which keeps all 64 building IDs distinct across the 8
        // projects.
        for (const std::string& building : ids)
            body += "<BUILDING ID=\"" + project + "/" + building + "\"/>";
        body += "</PROJECT>";
    }
    modeltest::WorkspaceRoot root;
    root.workspace = Read(body);
    ASSERT_NE(root.workspace, nullptr);
    const std::string written = modeltest::WriteWorkspace(root);
    // Each search starts at the previous hit, so an element written before its predecessor is not
    // found and the assertion fails. If "proj-10" came before "z", for example, the search from
    // "z" onwards would miss it.
    std::size_t at = 0;
    for (const std::string& project : ids) {
        at = written.find("<PROJECT ID = \"" + project + "\">", at);
        ASSERT_NE(at, std::string::npos) << "project " << project << " out of order in\n" << written;
        for (const std::string& building : ids) {
            at = written.find("<BUILDING ID = \"" + project + "/" + building + "\">", at);
            ASSERT_NE(at, std::string::npos) << "building " << project << "/" << building << " out of order";
        }
    }
}

TEST_F(HandWrittenFile, DuplicateAndMissingIdsBehaveAsEachContainerKeepsThem) {
    // Must exist before Read, because the messages about empty IDs are logged while the file is
    // read.
    apptest::LogCapture log;
    const std::string body =
        "<PROJECT ID=\"p\"><NAME>first</NAME></PROJECT>"
        "<PROJECT ID=\"p\"><NAME>second</NAME>"
        "<BUILDING ID=\"b\"><NAME>b-first</NAME></BUILDING>"
        "<BUILDING ID=\"b\"><NAME>b-second</NAME>"
        "<DEVICE_ROUTER ID=\"d\" TYPE=\"DEVICE_ROUTER\"><NAME>d-first</NAME>"
        "<SUBNETWORK><DEVICE_ROUTER ID=\"s\"><NAME>s-first</NAME></DEVICE_ROUTER>"
        "<DEVICE_ROUTER ID=\"s\"><NAME>s-second</NAME></DEVICE_ROUTER></SUBNETWORK></DEVICE_ROUTER>"
        "<DEVICE_ROUTER ID=\"d\" TYPE=\"DEVICE_ROUTER\"><NAME>d-second</NAME></DEVICE_ROUTER>"
        "<DEVICE_ROUTER TYPE=\"DEVICE_ROUTER\"><NAME>no-id</NAME></DEVICE_ROUTER>"
        "</BUILDING><BUILDING><NAME>no-id</NAME></BUILDING></PROJECT>"
        "<PROJECT><NAME>no-id</NAME><BUILDING ID=\"lost\"/></PROJECT>";
    const std::unique_ptr<CVARDOWorkSpace> workspace = Read(body);
    ASSERT_NE(workspace, nullptr);
    // Three PROJECT elements leave one project: the second "p" takes the place of the first, and
    // the one without an ID is refused.
    ASSERT_EQ(workspace->GetCountProjects(), 1);
    EXPECT_EQ(workspace->GetProjectWithId("p")->GetName(), "second");
    EXPECT_EQ(workspace->GetProjectWithId("P"), nullptr);
    // The building itself has a valid ID, but it goes with the refused project around it.
    EXPECT_EQ(workspace->GetBuildingWithId("lost"), nullptr);
    CVARDOProject* project = workspace->GetProjectWithId("p");
    ASSERT_EQ(project->GetCountBuildings(), 1);
    CVARDOBuilding* building = project->GetBuildingWithId("B");
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->GetName(), "b-second");
    // Both devices of one ID stay, in file order; the lookup finds the first.
    EXPECT_EQ(building->GetDeviceWithPos(0)->GetName(), "d-first");
    EXPECT_EQ(building->GetDeviceWithPos(1)->GetName(), "d-second");
    // The device without an ID was not added, so position 2 is past the end, and that gives an
    // empty handle.
    EXPECT_FALSE(!!building->GetDeviceWithPos(2));
    EXPECT_EQ(workspace->GetDeviceWithId("d")->GetName(), "d-first");
    EXPECT_EQ(building->GetDeviceWithId("d")->GetSubTroviboxCollection()->GetCountDevices(), 1);
    // Below a router the later device replaces the earlier one of the same ID, unlike in a
    // building, where both stay.
    EXPECT_EQ(workspace->GetDeviceWithId("s")->GetName(), "s-second");
    const std::string lines = log.Lines();
    // Each container reports a missing ID under its own name. The read as a whole still succeeds,
    // as Read expects.
    EXPECT_NE(lines.find("CVARDOWorkSpace::AddProject - Empty project ID"), std::string::npos);
    EXPECT_NE(lines.find("CVARDOProject::AddBuilding - Empty building ID"), std::string::npos);
    EXPECT_NE(lines.find("CVARDOBuilding::AddDevice - Empty device ID"), std::string::npos);
}

// Files of an older release hold the GPRS password in clear; it is taken as it stands and
// enciphered on the next save.
TEST_F(HandWrittenFile, ProviderPasswordInClearIsKeptAndEncipheredOnSave) {
    modeltest::WorkspaceRoot root;
    const Device device =
        Router(root, "<MODEM><ProviderUser>gast</ProviderUser><ProviderPass>netz-Geheim_7</ProviderPass></MODEM>");
    ASSERT_TRUE(!!device);
    EXPECT_EQ(device->GetConfigurationCollection()->GetModem()->GetProviderPass(), "netz-Geheim_7");

    const std::string written = modeltest::WriteWorkspace(root);
    EXPECT_EQ(written.find("netz-Geheim_7"), std::string::npos);
    // Shows that the MODEM element was written at all; without this the absence of the clear
    // password would prove little.
    EXPECT_NE(written.find("<ProviderUser>gast</ProviderUser>"), std::string::npos);
    modeltest::WorkspaceRoot reread;
    const Device again = ReadBack(reread, written);
    ASSERT_TRUE(!!again);
    // The model gives out the clear text whether the file held it in clear, as at first, or
    // enciphered, as now.
    EXPECT_EQ(again->GetConfigurationCollection()->GetModem()->GetProviderPass(), "netz-Geheim_7");
    // A save after reading the enciphered form must not fall back to clear text either.
    EXPECT_EQ(modeltest::WriteWorkspace(reread).find("netz-Geheim_7"), std::string::npos);
}

// A CONNECTION without TYPE is read as the kind a new connection has, so its fields are kept
// and the element is written again.
TEST_F(HandWrittenFile, ConnectionWithoutTypeIsReadAsTcpIpAndWrittenBack) {
    modeltest::WorkspaceRoot root;
    const Device device = Router(root, "<CONNECTION><IP>192.0.2.7</IP><PORT>8000</PORT></CONNECTION>");
    ASSERT_TRUE(!!device);
    EXPECT_EQ(device->GetConnection()->GetType(), "TCP_IP");
    EXPECT_EQ(device->GetConnection()->GetIp(), "192.0.2.7");

    // The second read starts from the file that was written, so the address and port also have to
    // get through the writer, which needs a connection type to put the element out.
    modeltest::WorkspaceRoot reread;
    const Device again = ReadBack(reread, modeltest::WriteWorkspace(root));
    ASSERT_TRUE(!!again);
    EXPECT_EQ(again->GetConnection()->GetType(), "TCP_IP");
    EXPECT_EQ(again->GetConnection()->GetIp(), "192.0.2.7");
    EXPECT_EQ(again->GetConnection()->GetPort(), "8000");
}

TEST_F(HandWrittenFile, MalformedFileReadsAsFalseWithTheParsersLineAndReachesNoHandler) {
    apptest::LogCapture log;
    modeltest::WorkspaceRoot root;
    const std::string document = "<?xml version=\"1.0\"?>\n<Device_Manager>\n<WORKSPACE ID=\"w\">\n"
                                 "<PROJECT ID=\"p\"></BUILDING>\n</WORKSPACE></Device_Manager>";
    EXPECT_FALSE(zuk::CXmlTreeBuilder(&root, "1.0").ReadDataString(document, true));
    // WORKSPACE opens correctly before the error, yet no workspace may appear: a malformed
    // document must leave the root untouched rather than half filled.
    EXPECT_EQ(root.workspace, nullptr);
    EXPECT_NE(log.Lines().find("line 4"), std::string::npos) << log.Lines();
}

} // namespace
