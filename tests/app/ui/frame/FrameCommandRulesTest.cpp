// The device-command table, and the values the commands show and convert, over the firmware numbers on both sides of each threshold, the two
// access rights and the other conditions, each command row against what the frame knows.
#include "app/ui/frame/FrameCommandRules.h"
#include "app/ui/frame/AdminKeySequence.h"
#include "app/ui/framework/DeviceCommandValues.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using vardo::frame::CommandFacts;
using vardo::frame::FindCommandRule;
using vardo::frame::IsCommandEnabled;

// Connected by TCP/IP with the full access right, the firmware as given.
CommandFacts Connected(int firmware, int right = 2) {
    CommandFacts facts;
    facts.connected = true;
    facts.connectionObject = true;
    facts.rightOfAccess = right;
    facts.firmware = firmware;
    facts.connectionKind = "TCP_IP";
    return facts;
}

bool Enabled(unsigned id, const CommandFacts& facts) {
    const vardo::frame::CommandRule* rule = FindCommandRule(id);
    EXPECT_NE(rule, nullptr) << id;
    return rule != nullptr && IsCommandEnabled(*rule, facts);
}

TEST(FrameCommandRules, FirmwareThresholdsEnableFromTheirNumberOn) {
    const struct {
        std::vector<unsigned> ids;
        int below, from;
    } cases[] = {
        {{32937}, 1209, 1210},
        {{32938, 32940}, 1299, 1300},
        {{33701}, 2199, 2200},
        {{32864, 33725, 33726}, 2301, 2302},
        {{33821}, 2307, 2308},
        {{33832}, 2401, 2402},
        {{33854}, 2501, 2502},
        {{33891}, 2504, 2505},
        {{33936}, 2510, 2511},
    };
    for (const auto& c : cases)
        for (unsigned id : c.ids) {
            EXPECT_FALSE(Enabled(id, Connected(c.below))) << id << " at " << c.below;
            EXPECT_TRUE(Enabled(id, Connected(c.from))) << id << " at " << c.from;
            EXPECT_FALSE(Enabled(id, CommandFacts{})) << id << " without a device";
        }
}

TEST(FrameCommandRules, TheRestrictedLogInKeepsOnlyTheReadingCommands) {
    // Every command that writes to the unit: the ports, the data block size, the VE24 firmware,
    // the S-Ram reset and the flash formatting among them.
    const unsigned restricted[] = {32852, 32864, 32937, 32938, 32940, 32948, 33701, 33725, 33726, 33730, 33819, 33820,
                                   33821, 33832, 33854, 33855, 33856, 33858, 33868, 33887, 33889, 33891, 33893, 33936};
    const unsigned open[] = {32837, 32947, 33412, 33550};
    CommandFacts facts = Connected(2519, 1);
    facts.featureText = "RF WT";
    facts.adminMode = true;
    facts.firmwareFlag = true;
    for (unsigned id : restricted) {
        EXPECT_FALSE(Enabled(id, facts)) << id << " with right 1";
        facts.rightOfAccess = 2;
        EXPECT_TRUE(Enabled(id, facts)) << id << " with right 2";
        facts.rightOfAccess = 1;
    }
    for (unsigned id : open)
        EXPECT_TRUE(Enabled(id, facts)) << id << " with right 1";
}

TEST(FrameCommandRules, LinkFeatureModeAndProgramConditions) {
    CommandFacts facts = Connected(2519);
    for (const char* kind : {"tcp_ip", "SERIAL", "Proxy"}) {
        facts.connectionKind = kind;
        EXPECT_TRUE(Enabled(33891, facts)) << kind;
    }
    for (const char* kind : {"ISDN", "MODEM", ""}) {
        facts.connectionKind = kind;
        EXPECT_FALSE(Enabled(33891, facts)) << kind;
    }
    facts.featureText = "RFWT";
    EXPECT_FALSE(Enabled(33855, facts)) << "the blank before WT belongs to the feature";
    facts.featureText = "RF WT SP";
    EXPECT_TRUE(Enabled(33855, facts));
    EXPECT_FALSE(Enabled(32852, facts)) << "flash formatting only in the administrator mode";
    facts.adminMode = true;
    EXPECT_TRUE(Enabled(32852, facts));
    EXPECT_FALSE(Enabled(32847, facts)) << "measured data need the firmware flag";
    facts.firmwareFlag = true;
    EXPECT_TRUE(Enabled(32847, facts));
    EXPECT_FALSE(Enabled(32946, facts));
    facts.programEntries = true;
    EXPECT_TRUE(Enabled(32946, facts));
    EXPECT_FALSE(Enabled(33538, facts));
    facts.quickConnectPossible = true;
    EXPECT_TRUE(Enabled(33538, facts));
    EXPECT_EQ(FindCommandRule(32908), nullptr) << "commands that are always enabled have no row";
}

} // namespace

namespace {

TEST(DeviceCommandValues, GsmStatesAndGatewayResultsHaveTheirStringsAndOthersNone) {
    const struct {
        unsigned (*lookUp)(int);
        int value;
        unsigned string;
    } cases[] = {
        {vardo::frame::GsmStateString, -1, 33869}, {vardo::frame::GsmStateString, 0, 33874},
        {vardo::frame::GsmStateString, 5, 33879},  {vardo::frame::GsmStateString, 10, 33870},
        {vardo::frame::GsmStateString, 50, 33880}, {vardo::frame::GsmStateString, 7, 0},
        {vardo::frame::GatewayConversionString, 1, 33912}, {vardo::frame::GatewayConversionString, -3, 33888},
        {vardo::frame::GatewayConversionString, 0, 0},      {vardo::frame::GatewayUpdateString, 0, 33900},
        {vardo::frame::GatewayUpdateString, 5, 33898},      {vardo::frame::GatewayUpdateString, 6, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.lookUp(c.value), c.string) << c.value;
}

TEST(DeviceCommandValues, FieldDelaysCountTenMillisecondsInOneByte) {
    EXPECT_EQ(vardo::frame::FieldDelayMilliseconds(25), 250);
    EXPECT_EQ(vardo::frame::FieldDelayMilliseconds(0x119), 250) << "only the low byte counts";
    EXPECT_EQ(vardo::frame::FieldDelaySteps(250), 25);
    EXPECT_EQ(vardo::frame::FieldDelaySteps(255), 25);
    EXPECT_EQ(vardo::frame::FieldDelaySteps(2550), 255);
    EXPECT_EQ(vardo::frame::FieldDelaySteps(2551), std::nullopt) << "3000 ms used to become 440 ms";
    EXPECT_EQ(vardo::frame::FieldDelaySteps(-10), std::nullopt);
}

} // namespace

namespace {

using vardo::frame::AdminKeySequence;

struct Press {
    unsigned key;
    bool ctrl;
    bool consumed;
    int matched;
};

void Walk(AdminKeySequence& keys, std::initializer_list<Press> presses) {
    for (const Press& press : presses) {
        const AdminKeySequence::Step step = keys.Key(press.key, press.ctrl);
        EXPECT_EQ(step.consumed, press.consumed) << press.key;
        EXPECT_EQ(keys.Matched(), press.matched) << press.key;
        EXPECT_EQ(step.complete, press.consumed && press.matched == AdminKeySequence::kLength) << press.key;
    }
}

TEST(AdminKeySequence, TheFourKeysInTurnWithTheirCtrlStateCompleteIt) {
    AdminKeySequence keys;
    Walk(keys, {{0x11, false, false, 0}, {'Q', true, true, 1}, {0x11, true, false, 1}, {'T', true, true, 2},
                {'B', false, true, 3}, {'F', false, true, 4}});
}

TEST(AdminKeySequence, AKeyOfTheSequenceOutOfTurnWaitsAndAnyOtherStartsAgain) {
    AdminKeySequence keys;
    Walk(keys, {{'Q', true, true, 1}, {'B', false, false, 1}, {'T', false, false, 1}, {'T', true, true, 2},
                {'X', false, false, 0}, {'Q', true, true, 1}});
    keys.Reset();
    Walk(keys, {{'Q', true, true, 1}, {'T', true, true, 2}, {'B', false, true, 3}, {'F', false, true, 4},
                {'F', false, false, 4}, {'A', false, false, 0}});
}

} // namespace
