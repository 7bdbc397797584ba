/*
 * Checks the lookup tables that turn M-Bus codes into names, units and factors, and the reverse
 * lookups from a text to a code. Each test builds its own CMBusCodeTables and shares no state with
 * the others. The manufacturer test reads the published list from disk and compares it with the
 * table in both directions, while the other tests hold their expected rows in place. Unit lookups
 * give two results, the text as return value and the factor through a reference, so both are
 * checked for each row.
 */
#include "mbus/CMBusCodeTables.h"

#include "MBusTestData.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace {

struct UnitCase {
    unsigned char code;
    const char* unit;
    double factor;
};

TEST(CMBusCodeTables, ManufacturerTableHoldsEveryCodeOfThePublishedList) {
    // The list read here, apart from the build's generator: the first name of each code stands.
    std::istringstream list(mbustest::ReadFile(mbustest::SharedFolder() + "/data/mbus-manufacturers.tsv"));
    // A map sorts by code and holds a code once, so its size is the number of rows the table must
    // have.
    std::map<std::string, std::string> expected;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto tab = line.find('\t');
        // emplace leaves an existing entry alone, which is how a repeated code keeps its first
        // name.
        expected.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    // Without this floor a missing or cut list would leave little or nothing to compare in the
    // loop below.
    ASSERT_GT(expected.size(), 700u);

    const CMBusCodeTables tables;
    for (const auto& [code, name] : expected)
        EXPECT_EQ(tables.GetManufacturer(CString(code.c_str())), name) << code;

    // Ascending order and the closing empty row.
    int rows = 0;
    // Rows have a fixed width, so the walk steps by kFlagRowSize and ends at a row whose first
    // character is zero.
    for (const char* row = CMBusCodeTables::m_scFlagTable[0]; row[0] != '\0'; row += CMBusCodeTables::kFlagRowSize) {
        if (rows > 0) {
            // Compares the three code letters of the row before with those of this row. The strict
            // less-than refuses a repeated code as well as a wrong order.
            EXPECT_LT(std::string(row - CMBusCodeTables::kFlagRowSize, 3), std::string(row, 3));
        }
        ++rows;
    }
    // The lookups above show that no listed code is missing; the equal count shows that the table
    // has no row beyond the list.
    EXPECT_EQ(static_cast<std::size_t>(rows), expected.size());
}

TEST(CMBusCodeTables, ManufacturerLookupIsCaseSensitiveAndNeedsThreeLetters) {
    const CMBusCodeTables tables;
    // Three characters that match no row give "unknown vendor"; two or four characters give
    // "invalid", even where they begin like a real code.
    EXPECT_STREQ(tables.GetManufacturer("kam"), "unknown vendor");
    EXPECT_STREQ(tables.GetManufacturer("@@@"), "unknown vendor");
    EXPECT_STREQ(tables.GetManufacturer("KA"), "invalid");
    EXPECT_STREQ(tables.GetManufacturer("KAMS"), "invalid");
}

TEST(CMBusCodeTables, MediaStatusAndFixedUnits) {
    const CMBusCodeTables tables;
    EXPECT_STREQ(tables.GetVariableMedium(255), "Other");
    EXPECT_STREQ(tables.GetVariableMedium(26), "Reserved");
    EXPECT_STREQ(tables.GetVariableMedium(22), "Cold Water");
    EXPECT_STREQ(tables.GetVariableMedium(4), "Heat (measured at outlet)");
    EXPECT_STREQ(tables.GetFixedMedium(13), "Water Mode 2");
    EXPECT_STREQ(tables.GetFixedMedium(16), "Unknown medium");
    // The text starts with the status byte as two hex digits, also for a reserved code: 0x27 gives
    // "27 Reserved".
    EXPECT_STREQ(tables.GetApplicationStatus(0x05), "05 Application Busy");
    EXPECT_STREQ(tables.GetApplicationStatus(0x27), "27 Reserved");

    // Codes without a scale of their own, such as the reserved 60 or the unknown 64, must still
    // set the factor to 1, so that a caller can multiply without asking first.
    const UnitCase fixed[] = {
        {0, "h,m,s", 1},
        {2, "Wh", 1},
        {6, "kWh", 10},
        {46, "m^3", 100},
        {55, "m^3/h", 100},
        {56, "C", 0.001},
        {57, "Units for Heat Cost Allocator", 1},
        {60, "Reserved", 1},
        {62, "Same but historic", 1},
        {64, "Unknown\tunit", 1},
    };
    for (const UnitCase& c : fixed) {
        // No row expects -1, so a lookup that leaves the factor unwritten fails the comparison.
        double factor = -1;
        EXPECT_STREQ(tables.GetFixedUnit(c.code, factor), c.unit) << int(c.code);
        EXPECT_DOUBLE_EQ(factor, c.factor) << int(c.code);
    }
}

TEST(CMBusCodeTables, ExtensionTablesAfterFDhAndFBh) {
    const CMBusCodeTables tables;
    // 0x97 is 0x17 with the top bit set and still finds its unit, so that bit takes no part in the
    // lookup. The low bits choose the power of ten: 0x47 ends in 7, and 10^(7-9) gives 0.01 for
    // Volts.
    const UnitCase table844a[] = {
        {0x74, "batt days left", 1},      {0x47, "Volts", 0.01},         {0x59, "A", 0.001},
        {0x02, "Currency - Credit", 0.1}, {0x0E, "Firmware Version", 1}, {0x97, "binary error flags", 1},
        {0x19, "unknown unit", 1},
    };
    for (const UnitCase& c : table844a) {
        double factor = -1;
        EXPECT_STREQ(tables.GetTable844a(c.code, factor), c.unit) << int(c.code);
        EXPECT_DOUBLE_EQ(factor, c.factor) << int(c.code);
    }
    // The cubic and degree signs are the single bytes B3 and B0. The text for 0x5B is split into
    // two literals because a hex escape takes in all hex digits that follow, and the F would
    // become part of it.
    const UnitCase table844b[] = {
        {0x01, "MWh", 1},
        {0x11, "m\xB3", 1000},
        {0x0F, "MCal", 100},
        {0x2A, "Phase U-U 0.1\xB0", 1},
        {0x5B,
         "\xB0"
         "F - flow",
         1},
        {0x7D, "W - cumul. count max power", 100},
        {0x24, "american gallon/min", 0.001},
        {0x40, "unknown unit", 1},
    };
    for (const UnitCase& c : table844b) {
        double factor = -1;
        EXPECT_STREQ(tables.GetTable844b(c.code, factor), c.unit) << int(c.code);
        EXPECT_DOUBLE_EQ(factor, c.factor) << int(c.code);
    }
}

TEST(CMBusCodeTables, CombinableExtensionsAppendOrMultiply) {
    const CMBusCodeTables tables;
    // The unit before the call is "m^3" in each case; only the factor differs at the start.
    struct Case {
        unsigned char vife;
        double factorBefore;
        const char* unit;
        double factorAfter;
    };
    // Codes such as 0x22 and 0x39 add text and leave the factor, while 0x73 to 0x7D here scale the
    // factor and leave the text. For 0x7D the step is 1000, so 0.1 becomes 100. 0x10 changes
    // neither.
    const Case cases[] = {
        {0x22, 1, "m^3/hour", 1},
        {0xA2, 1, "m^3/hour", 1}, // the extension bit does not matter
        {0x39, 1, "m^3Start", 1},
        // Multiplicative correction factors scale the VIF's factor, as EN 13757-3 says.
        {0x73, 0.01, "m^3", 0.01 * 0.001},
        {0x76, 0.001, "m^3", 0.001},
        {0x7D, 0.1, "m^3", 100},
        {0x79, 1, "m^3", 0.01},
        {0x10, 5, "m^3", 5},
    };
    for (const Case& c : cases) {
        CString unit = "m^3";
        double factor = c.factorBefore;
        tables.AddUnitExtention(unit, factor, c.vife);
        EXPECT_STREQ(unit, c.unit) << int(c.vife);
        EXPECT_DOUBLE_EQ(factor, c.factorAfter) << int(c.vife);
    }
}

TEST(CMBusCodeTables, ReverseLookups) {
    const CMBusCodeTables tables;
    EXPECT_STREQ(tables.GetVariableUnit(0x13), "m^3");
    EXPECT_STREQ(tables.GetVariableUnit(0x5A), "C, flow");
    EXPECT_STREQ(tables.GetVariableUnit(0x6F), "Reserved");
    EXPECT_STREQ(tables.GetVariableUnit(0x20), "Unknown Unit");
    // The offset is not simply the low three bits of the code: 0x06 gives 6 and 0x0F gives 7, but
    // 0x13, whose low bits are 3, gives 0.
    EXPECT_EQ(tables.GetVariableUnitOffset(0x13), 0);
    EXPECT_EQ(tables.GetVariableUnitOffset(0x06), 6);
    EXPECT_EQ(tables.GetVariableUnitOffset(0x0F), 7);
    EXPECT_EQ(tables.GetVariableUnitOffset(0x5B), 3);
    // The whole text must match. "m^3" is the start of "m^3/h", yet the two lead to different
    // codes, 0x38 and 0x10.
    EXPECT_EQ(tables.GetVariableUnitValue("m^3/h"), 0x38);
    EXPECT_EQ(tables.GetVariableUnitValue("m^3"), 0x10);
    EXPECT_EQ(tables.GetVariableUnitValue("J/h"), 0x30);
    EXPECT_EQ(tables.GetVariableUnitValue("nothing"), 0);
    // This closes the circle for m^3: the base code 0x10 plus the step 3 is 0x13, the code whose
    // offset reads 0 above.
    EXPECT_EQ(tables.GetVariableUnitOffsetValue("m^3", 0), 3);
    EXPECT_EQ(tables.GetVariableUnitOffsetValue("J", 1), 0);
    EXPECT_EQ(tables.GetVariableUnitOffsetValue("bar", 6), 2);
    EXPECT_EQ(tables.GetVariableMediumValue("Water"), 7);
    EXPECT_EQ(tables.GetVariableMediumValue("Cold Water"), 22);
    EXPECT_STREQ(tables.GetVariableMediumNamet(8), "Heat Cost Allocato");
    EXPECT_STREQ(tables.GetVariableMediumNamet(99), "Unknown");
}

} // namespace
