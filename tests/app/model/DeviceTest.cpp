// The device on its own: numbering devices below a router, the order and lookups of the
// sub-device collection, the configuration file, and a device without an application object.
#include "ModelTestSupport.h"
#include "WorkspaceTestSupport.h"

#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using modeltest::Device;
using modeltest::NewDevice;

// The application object has to exist before a device is made, because a device built without one
// has no configuration collection. Devices are local to the test bodies and therefore go before
// m_app does.
class DeviceTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_folder.Path(name); }

    modeltest::ModelApp m_app;
    apptest::TempFolder m_folder{"device"};
};

// A new device gets the first gap, not the number after the highest: with 1, 2 and 4 taken it
// receives 3. Once 255 devices are present there is no number left and the device is not added.
TEST_F(DeviceTest, SubDevicesGetTheLowestFreeNetworkIdUpTo255) {
    Device router = NewDevice("r", "DEVICE_ROUTER");
    for (const char* id : {"1", "2", "4"}) {
        Device below = NewDevice((std::string("n") + id).c_str(), "DEVICE_VIA_TCPIP");
        // The numbers are set by hand and the devices put straight into the collection, because
        // AddSubTrovibox would hand out numbers itself.
        below->GetNetworkAttribute()->SetId(id);
        router->GetSubTroviboxCollection()->SetDevice(below->GetId(), below);
    }
    Device added = NewDevice("new", "DEVICE_VIA_TCPIP");
    router->AddSubTrovibox(added);
    EXPECT_EQ(added->GetNetworkAttribute()->GetId(), "3");
    EXPECT_EQ(router->GetSubTroviboxCollection()->GetDeviceWithNetworkId("3").get(), added.get());
    // Network IDs are compared as text, so "03" is not the same as "3".
    EXPECT_FALSE(!!router->GetSubTroviboxCollection()->GetDeviceWithNetworkId("03"));

    Device full = NewDevice("full", "DEVICE_ROUTER");
    // Starting from none, the devices are numbered in the order they are added, so d255 takes the
    // last number.
    for (int n = 1; n <= 255; ++n)
        full->AddSubTrovibox(NewDevice(("d" + std::to_string(n)).c_str(), "DEVICE_VIA_RS485"));
    EXPECT_EQ(full->GetSubTroviboxCollection()->GetDeviceWithId("d255")->GetNetworkAttribute()->GetId(), "255");
    Device extra = NewDevice("extra", "DEVICE_VIA_RS485");
    full->AddSubTrovibox(extra);
    // The count stays at 255, so the refused device is neither added nor exchanged for one already
    // there.
    EXPECT_EQ(full->GetSubTroviboxCollection()->GetCountDevices(), 255);
    EXPECT_EQ(extra->GetNetworkAttribute()->GetId(), "");
}

// The keys sort by character code, where capitals come before small letters: B1, a3, b2. An order
// that ignored case would put a3 first.
TEST_F(DeviceTest, SubDevicesAreWrittenInCaseSensitiveKeyOrderAndRemovedByMacAtEveryDepth) {
    Device router = NewDevice("r", "DEVICE_ROUTER");
    CVARDOSubTroviboxCollection& below = *router->GetSubTroviboxCollection();
    // a3 is the one device with a MAC of its own kind; the other two share AA:BB and are removed
    // together further down.
    for (const char* id : {"b2", "B1", "a3"})
        router->AddSubTrovibox(NewDevice(id, "DEVICE_VIA_TCPIP", id[0] == 'a' ? "" : "AA:BB"));
    std::ostringstream stream;
    ASSERT_TRUE(below.streamElement(stream, "SUBNETWORK", 0));
    const std::string text = stream.str();
    const auto b1 = text.find("ID = \"B1\""), a3 = text.find("ID = \"a3\""), b2 = text.find("ID = \"b2\"");
    // Only b2 needs this check. A text that is not found has the greatest possible position, so a
    // missing B1 or a3 would fail the comparisons below.
    ASSERT_NE(b2, std::string::npos);
    EXPECT_LT(b1, a3);
    EXPECT_LT(a3, b2);
    EXPECT_FALSE(!!below.GetDeviceWithId("A3"));

    // A matching device below the kept one goes as well.
    below.GetDeviceWithId("a3")->AddSubTrovibox(NewDevice("deep", "DEVICE_VIA_TCPIP", "aa:bb"));
    // MAC addresses match without regard to case, so "aa:BB" removes B1 and b2 with AA:BB as well
    // as the device with aa:bb below a3. The IDs, in contrast, are compared exactly.
    EXPECT_TRUE(below.RemoveDeviceWithMac("aa:BB"));
    EXPECT_EQ(below.GetCountDevices(), 1);
    EXPECT_EQ(below.GetDeviceWithId("a3")->GetSubTroviboxCollection()->GetCountDevices(), 0);
    EXPECT_TRUE(below.RemoveDeviceWithId("a3"));
    EXPECT_FALSE(below.RemoveDeviceWithId("a3"));
}

// The element name decides which of the two parts is written: a router can write its CONNECTION
// and never a NETWORK_PROPERTY, a device below a router does the reverse, even when a connection
// kind such as MODEM is set on it.
TEST_F(DeviceTest, RouterWritesConnectionOnlyWithAKindAndADeviceBelowWritesItsNetworkAttribute) {
    struct Case {
        const char* type;
        const char* connectionType;
        bool connection;
        bool networkProperty;
    };
    const Case cases[] = {
        {"DEVICE_ROUTER", "TCP_IP", true, false},   {"troviBox", "ISDN", true, false},
        {"DEVICE_ROUTER", "", false, false},        {"DEVICE_VIA_TCPIP", "TCP_IP", false, true},
        {"DEVICE_VIA_RS485", "MODEM", false, true},
    };
    for (const Case& c : cases) {
        Device device(new CVARDOTroviBox);
        device->SetElementName(c.type);
        device->GetConnection()->SetType(c.connectionType);
        std::ostringstream stream;
        // The same tag is passed for every case, so a difference in the output can come only from
        // the name and the connection kind set above.
        ASSERT_TRUE(device->streamElement(stream, "DEVICE_ROUTER", 0));
        EXPECT_EQ(stream.str().find("<CONNECTION") != std::string::npos, c.connection) << c.type;
        EXPECT_EQ(stream.str().find("<NETWORK_PROPERTY>") != std::string::npos, c.networkProperty) << c.type;
    }
    // The older name TROVIBOX is reported as DEVICE_ROUTER; the table above shows the same for the
    // spelling "troviBox".
    Device old(new CVARDOTroviBox);
    old->SetElementName("TROVIBOX");
    EXPECT_EQ(old->GetType(), "DEVICE_ROUTER");
}

// One value is set in each group of records, so that a group lost in writing or reading shows up
// on its own.
TEST_F(DeviceTest, ConfigurationFileSavesIntoAMissingFolderAndOpensIntoAFreshDevice) {
    Device device = NewDevice("cfg", "DEVICE_ROUTER", "00:11:22:33:44:55");
    device->GetConfigurationCollection()->GetRouter()->SetPort("1502");
    device->GetConfigurationCollection()->GetPassword()->SetPassword("geheim");
    device->GetCalibrationCollection()->GetTempSensor()->SetInput4CableLong(12);
    device->GetRssFeedConfigCollection()->Add(new CNYX_RSSFeedConfig);
    // Neither of the two folders exists yet, so the save has to create both.
    const std::string path = Path("neu/unter/geraet.qxc");
    ASSERT_TRUE(device->SaveConfigurationAndCalibrationToFile(path.c_str()));
    ASSERT_TRUE(modeltest::XmllintAccepts(path));
    // It holds the device's passwords, as the workspace does: for its owner's eyes only.
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits and leaves the permissions alone.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    const modeltest::ParsedFile parsed = modeltest::ParseIndependently(path);
    ASSERT_TRUE(parsed.ok);
    // The root element is the device itself.
    // Its 25 children of a TBQ router without devices below, then the feed.
    ASSERT_EQ(parsed.children.at("/").size(), 26u);
    EXPECT_EQ(parsed.children.at("/").back().first, "RSSFeedConfig");

    // Starts without the name, type or MAC address of the saved device, so the address checked
    // below can only come from the file.
    Device fresh(new CVARDOTroviBox);
    ASSERT_TRUE(fresh->OpenConfigurationAndCalibrationFromFile(path.c_str()));
    EXPECT_EQ(fresh->GetConfigurationCollection()->GetRouter()->GetPort(), "1502");
    EXPECT_EQ(fresh->GetConfigurationCollection()->GetPassword()->GetPassword(), "geheim");
    EXPECT_EQ(fresh->GetCalibrationCollection()->GetTempSensor()->GetInput4CableLong(), 12);
    EXPECT_EQ(fresh->GetMacAddress(), "00:11:22:33:44:55");
    // Exactly one feed is expected, the one saved; reading must neither drop nor double it.
    EXPECT_EQ(fresh->GetRssFeedConfigCollection()->GetSize(), 1);
}

// The device is written out before and after the failed open and both texts are compared, which
// catches a change in any written field and not just in the port.
TEST_F(DeviceTest, MissingCutOrMalformedConfigurationFileOpensAsFalseAndChangesNothing) {
    Device source = NewDevice("cfg", "DEVICE_ROUTER", "00:11:22:33:44:55");
    const std::string good = Path("good.qxc");
    ASSERT_TRUE(source->SaveConfigurationAndCalibrationToFile(good.c_str()));
    const std::string bytes = modeltest::ReadFileBytes(good);
    // Half of the file is a valid beginning whose elements are never closed, so the error shows
    // only after many values have been read.
    modeltest::WriteFileBytes(Path("cut.qxc"), bytes.substr(0, bytes.size() / 2));
    // The port value 1 comes before the mismatched end tag. A reader that filled the device as it
    // went would leave 1 where the test set 9.
    modeltest::WriteFileBytes(Path("malformed.qxc"), "<?xml version=\"1.0\"?><CONFIG><ROUTER><PORT>1</ROUTER>");

    // The logged text is searched for as a part of the log. For the cut file it stops at "line ",
    // because the place of the break depends on how long the saved file is.
    struct Case {
        std::string path;
        const char* logged;
    };
    const Case cases[] = {
        {Path("missing.qxc"), "OpenConfigurationAndCalibrationFromFile - file not found "},
        {Path("cut.qxc"), "line "},
        {Path("malformed.qxc"), "line 1"},
        {"", "OpenConfigurationAndCalibrationFromFile - Invalid file name"},
    };
    for (const Case& c : cases) {
        // Each case captures its own log, so a message from an earlier case cannot satisfy a later
        // one.
        apptest::LogCapture log;
        Device device = NewDevice("keep", "DEVICE_ROUTER", "AA:AA");
        device->GetConfigurationCollection()->GetRouter()->SetPort("9");
        std::ostringstream before;
        ASSERT_TRUE(device->streamElement(before, "CONFIG", 0));
        EXPECT_FALSE(device->OpenConfigurationAndCalibrationFromFile(c.path.c_str())) << c.path;
        std::ostringstream after;
        ASSERT_TRUE(device->streamElement(after, "CONFIG", 0));
        EXPECT_EQ(after.str(), before.str()) << c.path;
        EXPECT_NE(log.Lines().find(c.logged), std::string::npos) << c.path << "\n" << log.Lines();
    }
}

// A feed whose element cannot be written.
class FailingFeed : public CNYX_RSSFeedConfig {
public:
    // Reports the failure through its result alone and writes nothing, so the save can notice it
    // only by checking that result.
    bool streamElement(std::ostream&, std::string, int) const override { return false; }
};

// The first save succeeds, which shows that the path and the device are in order and that the
// later failures come from the changes made in between.
TEST_F(DeviceTest, FailedSaveKeepsTheEarlierFile) {
    Device device = NewDevice("cfg", "DEVICE_ROUTER");
    const std::string path = Path("keep.qxc");
    ASSERT_TRUE(device->SaveConfigurationAndCalibrationToFile(path.c_str()));
    const std::string before = modeltest::ReadFileBytes(path);
    // A feed that fails to write fails the save.
    device->GetRssFeedConfigCollection()->Add(new FailingFeed);
    EXPECT_FALSE(device->SaveConfigurationAndCalibrationToFile(path.c_str()));
    // A save that opened the target before knowing that every element can be written would leave a
    // shortened file here.
    EXPECT_EQ(modeltest::ReadFileBytes(path), before);
    // So does a device whose records are gone.
    device->RemoveAll();
    EXPECT_FALSE(device->SaveConfigurationAndCalibrationToFile(path.c_str()));
    EXPECT_EQ(modeltest::ReadFileBytes(path), before);
}

// A second group with a known ID is refused, unlike a sub-channel, which replaces the earlier one,
// and unlike a channel in a collection, which gets a new ID.
TEST_F(DeviceTest, ProgramGroupsAreKeyedByIdAndFoundByNumberText) {
    Device device = NewDevice("p", "DEVICE_ROUTER");
    EXPECT_EQ(device->getProgramWithPosition("1"), nullptr);
    CVARDOProgram* first = new CVARDOProgram;
    first->SetId("prog-a");
    first->SetNumberText("1");
    ASSERT_TRUE(device->AddChannelsProgram(first));
    // The refused groups can live on the stack, since the device does not take them over; only the
    // accepted one comes from new.
    CVARDOProgram twin;
    twin.SetId("prog-a");
    EXPECT_FALSE(device->AddChannelsProgram(&twin));
    CVARDOProgram unnamed;
    EXPECT_FALSE(device->AddChannelsProgram(&unnamed));
    EXPECT_FALSE(device->AddChannelsProgram(nullptr));
    EXPECT_EQ(device->GetCountPrograms(), 1);
    EXPECT_EQ(device->getProgramWithPosition("1"), first);
    EXPECT_EQ(device->getProgramWithId("prog-a"), first);
    // Groups without channels go.
    EXPECT_TRUE(device->UpdateAllPrograms());
    EXPECT_EQ(device->GetCountPrograms(), 0);
}

// Uses TEST and not the fixture, because DeviceTest would create the application object whose
// absence is the point here.
TEST(DeviceWithoutApplication, TakesTheFailurePathOfEveryOperation) {
    apptest::ScopedConfigHome config;
    apptest::TempFolder folder("noapp");
    // Has to be in place before the device is made, because the message is logged during
    // construction.
    apptest::LogCapture log;
    // An application object left behind by another test would make everything below meaningless,
    // so the test stops at once.
    ASSERT_EQ(CVARDOManagerAppCore::GetApp(), nullptr);
    Device device(new CVARDOTroviBox);
    EXPECT_NE(log.Lines().find("CVARDOTroviBox::Initialize - Failed to get main application"), std::string::npos);
    EXPECT_EQ(device->GetConfigurationCollection(), nullptr);
    std::ostringstream stream;
    EXPECT_FALSE(device->streamElement(stream, "DEVICE_ROUTER", 0));
    const std::string file = "<?xml version=\"1.0\"?><CONFIG><ROUTER><PORT>1</PORT></ROUTER><NAME>n</NAME></CONFIG>";
    // Reading succeeds even though there is no configuration collection to receive the ROUTER
    // element: that part has no target, while NAME still reaches the device.
    EXPECT_TRUE(zuk::CXmlTreeBuilder(device.get(), "1.0").ReadDataString(file, true));
    EXPECT_EQ(device->GetName(), "n");
    device->AddSubTrovibox(Device(new CVARDOTroviBox));
    EXPECT_EQ(device->GetMacAddress(), "");
    EXPECT_FALSE(device->SaveConfigurationAndCalibrationToFile(folder.Path("never.qxc").c_str()));
    // The failed save must not leave any content behind under this name.
    EXPECT_TRUE(modeltest::ReadFileBytes(folder.Path("never.qxc")).empty());
}

} // namespace
