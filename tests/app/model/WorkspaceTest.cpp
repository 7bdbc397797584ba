// The workspace's questions across the tree: lookups and removals by ID and MAC address, and
// the propagation of settings records to every device with a MAC address.
#include "WorkspaceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using modeltest::Device;
using modeltest::NewDevice;

// Two projects; the first with two buildings. Devices by MAC address: "upper" and "lower" hold
// the same address in other case, "dashes" the same digits with other separators, "other"
// another address, "unread" none; "below" hangs below "upper" with the same address.
class WorkspaceTest : public testing::Test {
protected:
    void SetUp() override {
        Building("p1", "b1")->AddDevice(m_upper);
        Building("p1", "b1")->AddDevice(m_dashes);
        Building("p1", "b2")->AddDevice(m_lower);
        Building("p2", "b3")->AddDevice(m_other);
        Building("p2", "b3")->AddDevice(m_unread);
        m_upper->AddSubTrovibox(m_below);
        for (const Device& device : {m_upper, m_dashes, m_lower, m_other, m_unread, m_below}) {
            device->GetConfigurationCollection()->GetTcpIpTargets()->SetName1("old");
            device->SetName("old");
        }
    }

    CVARDOBuilding* Building(const char* projectId, const char* buildingId) {
        CVARDOProject* project = m_workspace.GetProjectWithId(projectId);
        if (project == nullptr) {
            project = new CVARDOProject;
            project->SetId(projectId);
            m_workspace.AddProject(project);
        }
        CVARDOBuilding* building = project->GetBuildingWithId(buildingId);
        if (building == nullptr) {
            building = new CVARDOBuilding;
            building->SetId(buildingId);
            project->AddBuilding(building);
        }
        return building;
    }

    modeltest::ModelApp m_app;
    CVARDOWorkSpace m_workspace;
    Device m_upper = NewDevice("upper", "DEVICE_ROUTER", "00:0A:1B:2C:3D:4E");
    Device m_dashes = NewDevice("dashes", "DEVICE_ROUTER", "00-0A-1B-2C-3D-4E");
    Device m_lower = NewDevice("lower", "DEVICE_ROUTER", "00:0a:1b:2c:3d:4e");
    Device m_other = NewDevice("other", "DEVICE_ROUTER", "00:0A:1B:2C:3D:99");
    Device m_unread = NewDevice("unread", "DEVICE_ROUTER");
    Device m_below = NewDevice("below", "DEVICE_VIA_TCPIP", "00:0A:1B:2C:3D:4E");
};

struct PropagationCase {
    const char* mac;
    std::vector<std::string> changed;
};

class Propagation : public WorkspaceTest, public testing::WithParamInterface<PropagationCase> {};

TEST_P(Propagation, CopiesByMacWithoutRegardToCaseButNeverAcrossSeparatorsOrForAnEmptyMac) {
    const PropagationCase& c = GetParam();
    CVARDOTcpIpTargets targets;
    targets.SetName1("Leitstelle");
    targets.SetAddress2("192.0.2.7");
    CVARDOEmailTargets email;
    email.SetLoginPassword("pw");
    email.SetEmailTo2("a@example.org");
    CVARDOTelephoneTargets phone;
    phone.SetNumber3("0800");
    phone.SetProtocol("TAP");
    NYXAutoRelease<CVARDOTcpIp> settings(new CVARDOTcpIp);
    settings->SetHostName("neu");
    settings->SetActiveIP("192.0.2.99");
    settings->SetMacAddress(m_upper->GetMacAddress());
    settings->SetDHCP(TRUE);
    EXPECT_TRUE(m_workspace.SetForAllDevicesWithMacTcpIpTargets(c.mac, &targets));
    EXPECT_TRUE(m_workspace.SetForAllDevicesWithMacEmailTargets(c.mac, &email));
    EXPECT_TRUE(m_workspace.SetForAllDevicesWithMacPhoneTargets(c.mac, &phone));
    EXPECT_TRUE(m_workspace.SetForAllDevicesWithMacTCPIPSettings(c.mac, settings));
    for (const Device& device : {m_upper, m_dashes, m_lower, m_other, m_unread, m_below}) {
        const std::string id = device->GetId().GetString();
        const bool changed = std::find(c.changed.begin(), c.changed.end(), id) != c.changed.end();
        const CVARDOConfigurationCollection& own = *device->GetConfigurationCollection();
        EXPECT_EQ(own.GetTcpIpTargets()->GetName1(), changed ? "Leitstelle" : "old") << id;
        EXPECT_EQ(own.GetTcpIpTargets()->GetAddress2(), changed ? "192.0.2.7" : "") << id;
        EXPECT_EQ(own.GetEmailTargets()->GetLoginPassword(), changed ? "pw" : "") << id;
        EXPECT_EQ(own.GetEmailTargets()->GetEmailTo2(), changed ? "a@example.org" : "") << id;
        EXPECT_EQ(own.GetTelephoneTargets()->GetNumber3(), changed ? "0800" : "") << id;
        EXPECT_EQ(own.GetTelephoneTargets()->GetProtocol() == "TAP", changed) << id;
        EXPECT_EQ(own.GetTcpIp()->GetActiveIP(), changed ? "192.0.2.99" : "") << id;
        EXPECT_EQ(own.GetTcpIp()->IsDHCP(), changed) << id;
        EXPECT_EQ(device->GetName(), changed ? "neu" : "old") << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Macs, Propagation,
                         testing::Values(PropagationCase{"00:0A:1B:2C:3D:4E", {"upper", "lower"}},
                                         PropagationCase{"00:0a:1B:2c:3D:4e", {"upper", "lower"}},
                                         PropagationCase{"00-0a-1b-2c-3d-4e", {"dashes"}}, PropagationCase{"", {}}));

TEST_F(WorkspaceTest, PropagationWithoutARecordFails) {
    apptest::LogCapture log;
    EXPECT_FALSE(m_workspace.SetForAllDevicesWithMacTcpIpTargets("x", nullptr));
    EXPECT_FALSE(m_workspace.SetForAllDevicesWithMacTCPIPSettings("x", NYXAutoRelease<CVARDOTcpIp>()));
    EXPECT_NE(log.Lines().find("CVARDOWorkSpace::SetForAllDevicesWithMacTcpIpTargets - Invalid tcp/ip targets"),
              std::string::npos);
}

// The question at every idle pass: whether any building holds a router, whatever else it holds.
TEST_F(WorkspaceTest, HasDeviceRouterAnswersAsTheCountDoes) {
    EXPECT_TRUE(m_workspace.HasDeviceRouter());
    CVARDOWorkSpace empty;
    EXPECT_FALSE(empty.HasDeviceRouter());
    auto* project = new CVARDOProject;
    project->SetId("p");
    auto* building = new CVARDOBuilding;
    building->SetId("b");
    project->AddBuilding(building);
    empty.AddProject(project);
    building->AddDevice(NewDevice("gateway", "DEVICE_VIA_TCPIP"));
    EXPECT_FALSE(empty.HasDeviceRouter()) << "a device of another type is no router";
    building->AddDevice(NewDevice("router", "device_router"));
    EXPECT_TRUE(empty.HasDeviceRouter()) << "the type is compared without regard to case";
    EXPECT_EQ(empty.GetCountDeviceRouter(), 1);
}

TEST_F(WorkspaceTest, LookupsReachOneLevelBelowRoutersAndRemovalsReportWhatTheyRemoved) {
    EXPECT_EQ(m_workspace.GetDeviceWithMac("00:0a:1b:2c:3d:99").get(), m_other.get());
    EXPECT_EQ(m_workspace.GetDeviceWithId("below").get(), m_below.get());
    EXPECT_EQ(m_workspace.GetCountDeviceRouter(), 5);
    CMapStringToPtr devices;
    ASSERT_TRUE(m_workspace.GetAllDevicesWithMac("00:0a:1B:2C:3D:4E", devices));
    EXPECT_EQ(devices.GetCount(), 2);
    void* found = nullptr;
    EXPECT_FALSE(devices.Lookup("below", found));

    // The device below a router goes from the router's collection; the router stays.
    EXPECT_TRUE(m_workspace.RemoveDeviceWithId("below"));
    EXPECT_FALSE(!!m_workspace.GetDeviceWithId("below"));
    EXPECT_TRUE(!!m_workspace.GetDeviceWithId("upper"));
    EXPECT_FALSE(m_workspace.RemoveDeviceWithId("below"));

    EXPECT_TRUE(m_workspace.RemoveDeviceWithMac("00:0A:1B:2C:3D:99"));
    EXPECT_FALSE(!!m_workspace.GetDeviceWithId("other"));
    EXPECT_FALSE(m_workspace.RemoveDeviceWithMac("00:0A:1B:2C:3D:99"));

    EXPECT_TRUE(m_workspace.RemoveBuildingWithId("B2"));
    EXPECT_EQ(m_workspace.GetBuildingWithId("b2"), nullptr);
    EXPECT_FALSE(m_workspace.RemoveBuildingWithId("b2"));
    // A project answers true whether it held the building or not; the workspace says whether one did.
    EXPECT_TRUE(m_workspace.GetProjectWithId("p1")->RemoveBuildingWithId("nowhere"));
    EXPECT_TRUE(m_workspace.RemoveProjectWithId("p2"));
    EXPECT_FALSE(m_workspace.RemoveProjectWithId("p2"));
    EXPECT_EQ(m_workspace.GetProjectWithPos(1), nullptr);
    EXPECT_EQ(m_workspace.GetProjectWithPos(-1), nullptr);
}

// The walks over every project go in the projects' positions, as GetProjectWithPos counts them,
// also after a project left a gap and another replaced one under its taken ID: the first device
// of a MAC address found is the one of the earliest project.
TEST(WorkspaceWalkTest, ProjectsGoInPositionOrderAcrossAGapAndAReplacedId) {
    modeltest::ModelApp app;
    CVARDOWorkSpace workspace;
    const auto add = [&](const std::string& id) {
        auto* project = new CVARDOProject;
        project->SetId(id.c_str());
        auto* building = new CVARDOBuilding;
        building->SetId(("b" + id).c_str());
        project->AddBuilding(building);
        building->AddDevice(NewDevice(("d" + id).c_str(), "DEVICE_ROUTER", "00:0A:1B:2C:3D:4E"));
        ASSERT_TRUE(workspace.AddProject(project));
    };
    for (int index = 0; index < 40; ++index)
        add("p" + std::to_string(index));
    ASSERT_TRUE(workspace.RemoveProjectWithId("p7"));
    add("p21");
    const std::vector<CVARDOProject*> projects = workspace.ProjectsInPositionOrder();
    ASSERT_EQ(projects.size(), 39u);
    for (int position = 0; position < 39; ++position)
        EXPECT_EQ(projects[static_cast<std::size_t>(position)], workspace.GetProjectWithPos(position)) << position;
    const Device found = workspace.GetDeviceWithMac("00:0a:1b:2c:3d:4e");
    ASSERT_TRUE(!!found);
    EXPECT_EQ(found->GetId(), "d" + projects[0]->GetId());
    // The earliest project gone, the next one's device is the first.
    const CString second = projects[1]->GetId();
    ASSERT_TRUE(workspace.RemoveProjectWithId(projects[0]->GetId()));
    EXPECT_EQ(workspace.GetDeviceWithMac("00:0A:1B:2C:3D:4E")->GetId(), "d" + second);
}

TEST_F(WorkspaceTest, ABuildingReplacedUnderItsIdLeavesOnlyTheLaterOne) {
    CVARDOProject* project = m_workspace.GetProjectWithId("p1");
    CVARDOBuilding* later = new CVARDOBuilding;
    later->SetId("b1");
    later->SetName("later");
    ASSERT_TRUE(project->AddBuilding(later));
    EXPECT_EQ(project->GetCountBuildings(), 2);
    EXPECT_EQ(project->GetBuildingWithId("b1"), later);
    // The earlier building's devices went with it.
    EXPECT_FALSE(!!m_workspace.GetDeviceWithId("dashes"));
    EXPECT_EQ(m_upper->AddRef(), 2);
    m_upper->Release();
}

} // namespace
