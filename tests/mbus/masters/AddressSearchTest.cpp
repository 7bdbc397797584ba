// The address search against the simulator's meters: primary scan, and the two-pass search by
// secondary address through wildcard selections and collisions.
#include "MasterTestSupport.h"
#include "mbus/CMBusTransceiver_MBUS.h"

#include <algorithm>

using namespace masters_test;

namespace {

// The simulator answers at once, so the searches wait for a selection that nobody answers (or
// whose answers collide) only as long as the transceiver allows: its shortest answer time-out.
constexpr int kSearchTimeout = 501;

class AddressSearchTest : public ::testing::Test {
protected:
    void Start(bool echo = false) {
        simulator.echo = echo;
        ASSERT_TRUE(simulator.Start());
        ASSERT_TRUE(Connect(master, simulator));
        master.SetTimeout(kSearchTimeout);
        master.SetStatusWindow(&status);
    }
    void TearDown() override { master.Disconnect(); }

    static std::vector<std::string> Sorted(const CStringArray& entries) {
        std::vector<std::string> list;
        for (INT_PTR i = 0; i < entries.GetSize(); ++i)
            list.emplace_back(entries[i].GetString());
        std::sort(list.begin(), list.end());
        return list;
    }

    mbussim::MBusSlaveSimulator simulator;
    CMBusTransceiver_MBUS master;
    ScriptedStatus status;
};

TEST_F(AddressSearchTest, Primary_FindsTheMetersInTheRange) {
    simulator.AddMeter(Meter("EFE_Engelmann-WaterStar.hex", 4990254, 1));
    simulator.AddMeter(Meter("ELV-Elvaco-CMa10.hex", 20000001, 3));
    simulator.AddMeter(Meter("GWF-MTKcoder.hex", 30000001, 9));
    Start();
    CStringArray found;
    ASSERT_TRUE(master.SearchByPrimaryAddress(0, 5, found));
    EXPECT_EQ(Sorted(found), (std::vector<std::string>{"1,EFE,1,P,0,FF,FF,0", "3,ELV,1,P,0,FF,FF,0"}));
    EXPECT_EQ(status.minimum, 0);
    EXPECT_EQ(status.maximum, 5);
    EXPECT_EQ(status.closes, 1);
}

TEST_F(AddressSearchTest, Primary_EmptyRangeSendsOnlyTheTwoDeselections) {
    simulator.AddMeter(Meter("EFE_Engelmann-WaterStar.hex", 4990254, 4));
    Start();
    CStringArray found;
    ASSERT_TRUE(master.SearchByPrimaryAddress(5, 3, found));
    EXPECT_EQ(found.GetSize(), 0);
    EXPECT_EQ(simulator.Requests(),
              (std::vector<mbussim::Bytes>{mbussim::ShortFrame(0x40, 253), mbussim::ShortFrame(0x40, 253)}));
}

TEST_F(AddressSearchTest, Primary_CancelReturnsWhatWasFound) {
    simulator.AddMeter(Meter("EFE_Engelmann-WaterStar.hex", 4990254, 0));
    simulator.AddMeter(Meter("ELV-Elvaco-CMa10.hex", 20000001, 2));
    status = ScriptedStatus(2); // cancel at the second address
    Start();
    CStringArray found;
    ASSERT_TRUE(master.SearchByPrimaryAddress(0, 5, found));
    EXPECT_EQ(Sorted(found), (std::vector<std::string>{"0,EFE,1,P,0,FF,FF,0"}));
    EXPECT_EQ(status.closes, 0);
}

// On a line that echoes the master and on one that does not: a search through a hundred
// selections, one case each.
class SecondarySearchOnLine : public AddressSearchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SecondarySearchOnLine, SeparatesMetersThatDifferInTheLastDigit) {
    simulator.AddMeter(Meter("EFE_Engelmann-WaterStar.hex", 12345670, -1));
    simulator.AddMeter(Meter("EFE_Engelmann-WaterStar.hex", 12345671, -1));
    simulator.AddMeter(Meter("ELV-Elvaco-CMa10.hex", 98000000, -1));
    Start(GetParam());
    CStringArray found;
    ASSERT_TRUE(master.SearchBySecondaryAddress(found));
    EXPECT_EQ(Sorted(found), (std::vector<std::string>{"12345670,EFE,1,S,0,FF,FF,0", "12345671,EFE,1,S,0,FF,FF,0",
                                                       "98000000,ELV,1,S,0,FF,FF,0"}));
}

INSTANTIATE_TEST_SUITE_P(EchoAndPlain, SecondarySearchOnLine, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "echo" : "plain"; });

TEST_F(AddressSearchTest, Secondary_EmptyLineTriesTenSelectionsAPass) {
    Start();
    CStringArray found;
    found.Add("stale");
    ASSERT_TRUE(master.SearchBySecondaryAddress(found));
    EXPECT_EQ(found.GetSize(), 0);
    EXPECT_EQ(simulator.Selections(), 20);
    EXPECT_EQ(status.maximum, 80);
}

TEST_F(AddressSearchTest, Secondary_CancelEndsTheSearchWithWhatWasFound) {
    simulator.AddMeter(Meter("EFE_Engelmann-WaterStar.hex", 10000000, -1));
    status = ScriptedStatus(5); // the selections 1xxxxxxx come first; cancel after them
    Start();
    CStringArray found;
    ASSERT_TRUE(master.SearchBySecondaryAddress(found));
    EXPECT_EQ(Sorted(found), (std::vector<std::string>{"10000000,EFE,1,S,0,FF,FF,0"}));
    EXPECT_LT(simulator.Selections(), 20);
}

} // namespace
