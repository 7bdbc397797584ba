// The pages' rules as plain values: the IPv4 rule of the network settings, the information
// page's option and firmware texts, and the provider a stored GPRS access point stands for.
#include "app/ui/pages/config/CVARDOInfoPropPage.h"
#include "app/ui/pages/config/CVARDOModemPropPage.h"
#include "app/ui/dialogs/connection/SplitIPAddress.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SplitIPAddressRule, DottedQuadsPassAndEverythingElseGivesNoNumbers) {
    const struct {
        const char* text;
        bool valid;
        std::vector<int> numbers;
    } cases[] = {
        {"192.168.001.001", true, {192, 168, 1, 1}},
        {"0.0.0.0", true, {0, 0, 0, 0}},
        {"255.255.255.255", true, {255, 255, 255, 255}},
        {"192.168.1", false, {}},     // two dots
        {"192.168.1.256", false, {}}, // above 255
        {"192.168.01.1a", false, {}}, // a letter
        {"1..2.3", false, {}},        // an empty piece leaves three numbers
        {"1.2.3.", false, {}},        // a trailing dot
        {"1.2.3.4.5", false, {}},
        {"1.2.3.1000", false, {}}, // four digits
        {"", false, {}},
    };
    for (const auto& c : cases) {
        std::vector<int> numbers{9, 9};
        EXPECT_EQ(SplitIPAddress(c.text, numbers), c.valid) << c.text;
        EXPECT_EQ(numbers, c.numbers) << c.text;
    }
}

TEST(InfoPageTexts, OptionsAreSortedUniqueWithoutLZAndFirmwareNamesItsModules) {
    EXPECT_EQ(CVARDOInfoPropPage::OptionsText("SP RF lz LO RF"), "LO RF SP");
    EXPECT_EQ(CVARDOInfoPropPage::OptionsText("LZ"), "");
    EXPECT_EQ(CVARDOInfoPropPage::OptionsText("  MP  WT "), "MP WT");
    EXPECT_EQ(CVARDOInfoPropPage::FirmwareText("2309", "3", ""), "2309/FWIO24 3");
    EXPECT_EQ(CVARDOInfoPropPage::FirmwareText("2309", "3", "1.2"), "2309/FWIO24 3/LON 1.2");
    EXPECT_EQ(CVARDOInfoPropPage::FirmwareText("2309", "", "1.2"), "2309/LON 1.2");
}

TEST(ModemProvider, StoredAccessPointGivesItsPresetOnlyWhenItMatchesExactly) {
    const struct {
        const char* accessPoint;
        int provider;
    } cases[] = {
        {"", CVARDOModemPropPage::kGsmCsd},
        {"internet.t-d1.de", CVARDOModemPropPage::kTMobile},
        {"web.vodafone.de", CVARDOModemPropPage::kVodafone},
        {"internet.eplus.de", CVARDOModemPropPage::kEPlus},
        {"internet", CVARDOModemPropPage::kO2},
        {"Internet.T-D1.de", CVARDOModemPropPage::kManual},
        {"apn.example.net", CVARDOModemPropPage::kManual},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVARDOModemPropPage::ProviderOfAccessPoint(c.accessPoint), c.provider) << c.accessPoint;
}

} // namespace
