// The window-free rules of the LON, CL-Bus and VE24 relay editors: the read-out mode chosen by the
// flags and the flags it writes, the OBIS mask as the log writes it, the neuron ID and ratio checks
// and the relay's switching picture.
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOBusEditorRules.h"

#include <gtest/gtest.h>

namespace {

TEST(BusEditorRules, TheFlagsChooseTheReadOutModeAndEachModeWritesItsOwnFlags) {
    const struct {
        BYTE flags;
        int mode;
    } cases[] = {
        {0x12, 0}, {0x16, 1}, {0x01, 2}, {0x80, 3}, {0x84, 4},
        {0x03, 0},  // bit 0x02 decides before 0x01
        {0x07, 1},  {0x85, 2}, {0x00, -1}, {0x04, -1}, {0x40, -1}, {0xFF, 1},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CVARDOBusEditorRules::CLBusModeFromFlags(each.flags), each.mode) << int(each.flags);

    const BYTE written[] = {18, 22, 1, 128, 132};
    for (int mode = 0; mode < 5; ++mode) {
        EXPECT_EQ(CVARDOBusEditorRules::CLBusFlagsFromMode(mode), written[mode]) << mode;
        EXPECT_EQ(CVARDOBusEditorRules::CLBusModeFromFlags(written[mode]), mode) << "the written flags reopen the mode";
    }
    EXPECT_EQ(CVARDOBusEditorRules::CLBusFlagsFromMode(-1), 0);
    EXPECT_EQ(CVARDOBusEditorRules::CLBusFlagsFromMode(5), 0);
}

TEST(BusEditorRules, TheObisMaskIsWrittenFromTheHighestBitInGroupsOfFour) {
    EXPECT_EQ(CVARDOBusEditorRules::FormatObisMask(3), "0000 0000 0000 0000 0000 0000 0000 0011");
    EXPECT_EQ(CVARDOBusEditorRules::FormatObisMask(0), "0000 0000 0000 0000 0000 0000 0000 0000");
    EXPECT_EQ(CVARDOBusEditorRules::FormatObisMask(0x80000001u), "1000 0000 0000 0000 0000 0000 0000 0001");
    EXPECT_EQ(CVARDOBusEditorRules::FormatObisMask(0xFFFFFFFFu), "1111 1111 1111 1111 1111 1111 1111 1111");
    EXPECT_EQ(CVARDOBusEditorRules::FormatObisMask(0x12345678u), "0001 0010 0011 0100 0101 0110 0111 1000");
}

TEST(BusEditorRules, ANeuronIdIsSixPairsOfHexDigitsInEitherCase) {
    const struct {
        const char* text;
        BOOL valid;
    } cases[] = {
        {"A1 34 BC F0 09 DA", TRUE},
        {"01 23 45 67 89 AB ", TRUE},  // as the device gives it, trailing blank
        {"  a1 34 bc f0 09 da  ", TRUE},
        {"a1 34 bc f0 09 Da", TRUE},   // lower case ending in a letter
        {"ZZ QQ BC F0 09 DA", FALSE},  // only the last group was judged before
        {"A1 34 BC F0 09 DG", FALSE},
        {"A1 34 BC F0 09", FALSE},
        {"A1 34 BC F0 09 DA 11", FALSE},
        {"A1 34 BC F0 9 DA1", FALSE},
        {"A134 BC F0 09 DA 1", FALSE},
        {"A1  34 BC F0 09 DA", FALSE},
        {"A1-34-BC-F0-09-DA", FALSE},
        {"0xA1 34 BC F0 09", FALSE},
        {"", FALSE},
        {"      ", FALSE},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CVARDOBusEditorRules::IsValidNeuronId(each.text), each.valid) << '"' << each.text << '"';
}

TEST(BusEditorRules, ARatioIsAWholeNumberFromOneTo65535) {
    const struct {
        const char* text;
        BOOL valid;
    } cases[] = {
        {"1", TRUE},    {"65535", TRUE}, {" 5 ", TRUE}, {"00012", TRUE}, {"0", FALSE},   {"65536", FALSE},
        {"12a", FALSE}, {"", FALSE},     {"   ", FALSE}, {"-1", FALSE},  {"+1", FALSE},  {"1 2", FALSE},
        {"1.5", FALSE}, {"99999999999999999999", FALSE},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CVARDOBusEditorRules::IsValidRatio(each.text), each.valid) << '"' << each.text << '"';
}

TEST(BusEditorRules, TheRelayPictureFollowsTheUpperBorderAndTheInversion) {
    EXPECT_EQ(CVARDOBusEditorRules::RelayPictureId(FALSE, FALSE), 291u);
    EXPECT_EQ(CVARDOBusEditorRules::RelayPictureId(TRUE, FALSE), 292u);
    EXPECT_EQ(CVARDOBusEditorRules::RelayPictureId(FALSE, TRUE), 293u);
    EXPECT_EQ(CVARDOBusEditorRules::RelayPictureId(TRUE, TRUE), 294u);
}

} // namespace
