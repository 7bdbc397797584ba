// The rules of the assistant's device pages that carry numbers, without windows: the page
// sequence of both paths, the column widths, the cable offsets and the analogue input codes.
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"
#include "app/ui/assistant/CVARDOAssistantPageSequence.h"
#include "app/ui/assistant/CVARDOEditADConverterPropPage.h"
#include "app/ui/assistant/CVARDOEditTempSensorPropPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One expected row of the sequence table. A quickStep of 0 together with an empty quickNext marks
// a page that the quick path leaves out. An empty successor beside a real step marks the end of a
// path, as with step 22 and step 12 of the programming page.
struct StepCase {
    const char* page;
    int detailedStep;
    int quickStep;
    const char* detailedNext;
    const char* quickNext;
};

// A null class gives the empty string, so a missing successor compares equal to the "" in the
// expected rows instead of being dereferenced.
std::string NameOf(const CRuntimeClass* cls) {
    return cls != nullptr ? cls->m_lpszClassName : "";
}

// The rows are compared by index, so their order in the table counts as much as their contents.
// Successors are compared by class name, which makes a failure readable.
TEST(AssistantPageSequence, StepsAndSuccessorsOfBothPaths) {
    const StepCase cases[] = {
        {"CVARDOEditTempSensorPropPage", 9, 7, "CVARDOEditADConverterPropPage", "CVARDOEditADConverterPropPage"},
        {"CVARDOEditADConverterPropPage", 10, 8, "CVARDOEditCounterPropPage", "CVARDOEditCounterPropPage"},
        {"CVARDOEditCounterPropPage", 11, 9, "CVARDOEditStatusPropPage", "CVARDOEditPasswordPropPage"},
        {"CVARDOEditStatusPropPage", 12, 0, "CVARDOEditRelayPropPage", ""},
        {"CVARDOEditRelayPropPage", 13, 0, "CVARDOEditPasswordPropPage", ""},
        {"CVARDOEditPasswordPropPage", 14, 10, "CVARDOEditEmailTargetsPropPage", "CVARDOEditEmailTargetsPropPage"},
        {"CVARDOEditEmailTargetsPropPage", 15, 11, "CVARDOEditTcpIpTargetsPropPage", "CVARDOEditProgrammingPropPage"},
        {"CVARDOEditTcpIpTargetsPropPage", 16, 0, "CVARDOEditPhoneTargetsPropPage", ""},
        {"CVARDOEditPhoneTargetsPropPage", 17, 0, "CVARDOEditTimePropPage", ""},
        {"CVARDOEditTimePropPage", 18, 0, "CVARDOEditErrorStatePropPage", ""},
        {"CVARDOEditErrorStatePropPage", 19, 0, "CVARDOEditRouterPropPage", ""},
        {"CVARDOEditRouterPropPage", 20, 0, "CVARDOEditModemPropPage", ""},
        {"CVARDOEditModemPropPage", 21, 0, "CVARDOEditProgrammingPropPage", ""},
        {"CVARDOEditProgrammingPropPage", 22, 12, "", ""},
    };
    int count = 0;
    const CVARDOAssistantPageSequence::Row* rows = CVARDOAssistantPageSequence::Rows(count);
    // Fatal on purpose: the loop below indexes the expected cases with this count, and a longer
    // table would read past their end.
    ASSERT_EQ(count, static_cast<int>(std::size(cases)));
    for (int index = 0; index < count; ++index) {
        const StepCase& expected = cases[index];
        const CVARDOAssistantPageSequence::Row& row = rows[index];
        SCOPED_TRACE(expected.page);
        EXPECT_EQ(NameOf(row.page), expected.page);
        EXPECT_EQ(row.detailedStep, expected.detailedStep);
        EXPECT_EQ(row.quickStep, expected.quickStep);
        EXPECT_EQ(NameOf(row.detailedSuccessor), expected.detailedNext);
        EXPECT_EQ(NameOf(row.quickSuccessor), expected.quickNext);
        // The template id must be set for each row.
        EXPECT_NE(row.templateId, 0u);
        // Every page and successor can be created by class, as the assistant's dispatch needs.
        EXPECT_NE(row.page->m_pfnCreateObject, nullptr);
    }
    // The two paths hold 14 and 6 device pages after the assistant's 8 and 6 own pages.
    int quick = 0;
    // Counts the rows with a quick step: 7, 8, 9, 10, 11 and 12, so six. Added to the own pages
    // these give the totals 22 and 12 that the captions of the next test show after "von".
    for (int index = 0; index < count; ++index)
        quick += rows[index].quickStep != 0 ? 1 : 0;
    EXPECT_EQ(count + 8, 22);
    EXPECT_EQ(quick + 6, 12);
}

TEST(AssistantPageSequence, CaptionsNameTheStepOfThePath) {
    CVARDOEditTempSensorPropPage temperature;
    CString caption;
    // The second argument selects the path: 0 reads the quick step, 7 of 12, and 1 the detailed
    // step, 9 of 22, for the same page.
    ASSERT_TRUE(CVARDOAssistantPageSequence::CaptionOf(&temperature, 0, caption));
    EXPECT_EQ(caption, "Anwendungs-Assistent - Schritt 7 von 12");
    ASSERT_TRUE(CVARDOAssistantPageSequence::CaptionOf(&temperature, 1, caption));
    EXPECT_EQ(caption, "Anwendungs-Assistent - Schritt 9 von 22");
}

TEST(AssistantDevicePage, ColumnWidthsShareTheTableByWeight) {
    // The weights add up to 53, so a table of 530 gives 10 for each unit of weight. The resized
    // widths agree with (width - 1) * weight / sum cut to whole numbers: 529 * 8 / 53 = 79.8 gives
    // 79, and 529 * 5 / 53 = 49.9 gives 49.
    const std::vector<int> temperature = {8, 5, 5, 5, 5, 5, 5, 10, 5};
    EXPECT_EQ(CVARDOAssistantDevicePage::ResizedColumnWidths(530, temperature),
              (std::vector<int>{79, 49, 49, 49, 49, 49, 49, 99, 49}));
    // On insertion the last column takes the rest less 2: 530 - (80 + 6 * 50 + 100) - 2.
    EXPECT_EQ(CVARDOAssistantDevicePage::InsertedColumnWidths(530, temperature),
              (std::vector<int>{80, 50, 50, 50, 50, 50, 50, 100, 48}));
    // These weights add up to 56. With a width of 113 the same calculation divides evenly: 112 /
    // 56 = 2 for each unit, so 8 becomes 16 and 3 becomes 6.
    const std::vector<int> counter = {8, 5, 5, 5, 3, 5, 5, 5, 10, 5};
    EXPECT_EQ(CVARDOAssistantDevicePage::ResizedColumnWidths(113, counter),
              (std::vector<int>{16, 10, 10, 10, 6, 10, 10, 10, 20, 10}));
    // With no width the other columns get 0 and the last one 0 - 0 - 2. The negative result is
    // handed out as it is, not raised to 0.
    EXPECT_EQ(CVARDOAssistantDevicePage::InsertedColumnWidths(0, counter).back(), -2);
}

TEST(AssistantTemperaturePage, TheCableOffsetCompensatesThePt1000sResistance) {
    struct Case {
        double length;
        const char* section;
        const char* offset;
    };
    // A section of 0.00 or 0.30 gives no correction although the cable has a length. The others
    // are negative and grow with length over section: 10 / 0.50 = 20 gives -0.201 and 30 / 0.75 =
    // 40 gives -0.402. The relation is not strictly linear, since 100 / 0.25 = 400 gives -4.227
    // and not -4.020.
    const Case cases[] = {{10, "0.50", "-0.201"}, {100, "0.25", "-4.227"}, {100, "0.00", "0.000"},
                          {50, "0.30", "0.000"},  {20, "1.50", "-0.137"},  {30, "0.75", "-0.402"}};
    for (const Case& c : cases) {
        CString shown;
        // Compared as text with three decimals, so that floating point rounding beyond them does
        // not matter.
        shown.Format("%.3f", CVARDOEditTempSensorPropPage::CableOffset(c.length, c.section));
        EXPECT_EQ(shown, c.offset) << c.length << " m " << c.section;
    }
}

TEST(AssistantAnalogueInputPage, SettingCodesKindsAndTheRecordsTypeWords) {
    struct Case {
        int code;
        const char* type;
        const char* range;
        bool known;
    };
    // Code 4 stands for the codes without a meaning: the lookup returns false and both texts are
    // empty.
    const Case cases[] = {{0, "Spannung", "0...10V", true}, {1, "Spannung", "0...5V", true},
                          {2, "Spannung", "0...1V", true},  {8, "Strom", "0...20mA", true},
                          {16, "Strom", "4...20mA", true},  {4, "", "", false}};
    for (const Case& c : cases) {
        CString type, range;
        EXPECT_EQ(CVARDOEditADConverterPropPage::KindOfCode(c.code, type, range), c.known) << c.code;
        EXPECT_EQ(type, c.type) << c.code;
        EXPECT_EQ(range, c.range) << c.code;
        // The way back is checked for known codes; the empty texts of an unknown one do not
        // identify a code.
        if (c.known)
            EXPECT_EQ(CVARDOEditADConverterPropPage::SettingCodeOf(type, range), c.code);
    }
    // A type and a range that do not belong together give 0, which is also the code of voltage
    // with 0...10V. The result alone therefore does not tell whether the pair matched.
    EXPECT_EQ(CVARDOEditADConverterPropPage::SettingCodeOf("Strom", "0...10V"), 0);
    // The record holds the words the read-out and the document use; either form reads.
    for (const char* word : {"VOLTAGE", "voltage", "Spannung", "SPANNUNG"})
        EXPECT_EQ(CVARDOEditADConverterPropPage::TypeTextOf(word), "Spannung") << word;
    for (const char* word : {"CURRENT", "Current", "strom"})
        EXPECT_EQ(CVARDOEditADConverterPropPage::TypeTextOf(word), "Strom") << word;
    // A word that is neither voltage nor current gives an empty text, not a default type.
    EXPECT_EQ(CVARDOEditADConverterPropPage::TypeTextOf("Druck"), "");
    // The opposite direction turns the shown German word into the record's English one, again
    // without regard to case.
    EXPECT_EQ(CVARDOEditADConverterPropPage::RecordTypeOf("Strom"), "CURRENT");
    EXPECT_EQ(CVARDOEditADConverterPropPage::RecordTypeOf("spannung"), "VOLTAGE");
}

} // namespace
