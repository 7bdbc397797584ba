// The document's unit table, filled from the server's list as the document fills it when it
// starts, and the unit-code lookup the instructions reach it through.
#include "KindTestSupport.h"
#include "AppTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitTableTest, CodesOfTheServersUnitTexts) {
    kindtest::ServerUnits units;
    for (const BYTE code : {BYTE{128}, BYTE{135}, BYTE{129}, BYTE{5}}) {
        const CString text = units.TextOf(code);
        ASSERT_FALSE(text.IsEmpty()) << int(code);
        EXPECT_EQ(CVARDOInstructionLookup::UnitCode(text), code) << text.GetString();
    }
    // Texts count exactly.
    CString upper = units.TextOf(5);
    ASSERT_NE(upper.Find('k'), -1) << upper.GetString();
    upper.MakeUpper();
    EXPECT_EQ(CVARDOInstructionLookup::UnitCode(upper), '0');
    EXPECT_EQ(CVARDOInstructionLookup::UnitCode("Parsec"), '0');
}

TEST(UnitTableTest, AnEmptyTableGivesTheCharacterZeroWithALog) {
    CVARDOUnitTable table;
    apptest::LogCapture log;
    EXPECT_EQ(table.GetUnitCodeFromString("kWh"), '0');
    EXPECT_NE(log.Lines().find("CVARDOManagerDoc::GetUnitCodeFromString - Invalid count vardo units"),
              std::string::npos);
}

TEST(UnitTableTest, WithoutLookupsNoTextHasACode) {
    ASSERT_EQ(CVARDOInstructionLookup::GetCurrent(), nullptr);
    EXPECT_EQ(CVARDOInstructionLookup::UnitCode("kWh"), '0');
}

} // namespace
