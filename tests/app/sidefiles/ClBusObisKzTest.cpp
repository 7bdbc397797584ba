// The 32 CL-Bus register identifiers: their element, exact names, indexes out of range and
// comparison.
#include "AppTestSupport.h"

#include "app/sidefiles/CVARDOCLBusObisKz.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The depth of 1 puts one tab before the element and two before its registers, which the expected
// text below counts on. A failed write is reported, and what was written so far is still returned
// for the comparison.
std::string Written(const CVARDOCLBusObisKz& record) {
    std::ostringstream stream;
    EXPECT_TRUE(record.streamElement(stream, "CLBUS_OBISKZ", 1));
    return stream.str();
}

TEST(ClBusObisKz, ANewRecordWrites32EmptyRegistersInOrder) {
    std::string expected = "\t<CLBUS_OBISKZ>\n";
    for (int i = 1; i <= 32; ++i) {
        // Names count from 1 with two digits while indexes count from 0, so i = 5 gives REG05, the
        // register that index 4 reads.
        const std::string name = (i < 10 ? "REG0" : "REG") + std::to_string(i);
        expected += "\t\t<" + name + "></" + name + ">\n";
    }
    expected += "\t</CLBUS_OBISKZ>\n";
    EXPECT_EQ(Written(CVARDOCLBusObisKz()), expected);
}

TEST(ClBusObisKz, IndexesFrom32OnChangeNothingAndReadEmpty) {
    CVARDOCLBusObisKz record;
    record.SetRegister(0, "1.8.0");
    record.SetObisKzAt(31, "2.8.0");
    // The copy lets the comparison after the loop cover the whole record, not just the two
    // registers that were set.
    const CVARDOCLBusObisKz before = record;
    // 32 is the first index past the end, and 0xFFFF is what -1 becomes as a 16-bit WORD.
    for (WORD index : {WORD(32), WORD(33), WORD(0xFFFF)}) {
        record.SetRegister(index, "x");
        EXPECT_EQ(record.GetRegister(index), "");
    }
    EXPECT_TRUE(record == before);
    EXPECT_EQ(record.GetRegister(0), "1.8.0");
    EXPECT_EQ(record.GetRegister(31), "2.8.0");
}

TEST(ClBusObisKz, OnlyExactRegisterNamesAreReadAndMissingOnesKeepTheirText) {
    CVARDOCLBusObisKz record;
    record.SetRegister(0, "bleibt");
    // Each refused element fails for another reason: reg06 by its case, REG7 by the missing zero,
    // REG33 by its number, and REG08 because it lies inside an element the record does not know.
    const std::string document = "<CLBUS_OBISKZ><REG05>C.1.0</REG05><reg06>nein</reg06><REG7>nein</REG7>"
                                 "<REG33>nein</REG33><OTHER><REG08>nein</REG08></OTHER></CLBUS_OBISKZ>";
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&record, "1.0").ReadDataString(document, false));
    EXPECT_EQ(record.GetRegister(0), "bleibt");
    EXPECT_EQ(record.GetRegister(4), "C.1.0");
    // Indexes 5, 6 and 7 are where reg06, REG7 and the nested REG08 would have landed.
    for (WORD index : {WORD(5), WORD(6), WORD(7)})
        EXPECT_EQ(record.GetRegister(index), "") << index;
}

TEST(ClBusObisKz, RecordsDifferingOnlyInTheLastRegisterAreUnequal) {
    CVARDOCLBusObisKz a, b;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    // Only index 31 differs, so a comparison that stopped one register short would still call the
    // records equal.
    b.SetRegister(31, "1.8.1");
    EXPECT_TRUE(a != b);
    a = b;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetRegister(31), "1.8.1");
}

TEST(ClBusObisKz, WrittenRegistersReadBackEqual) {
    CVARDOCLBusObisKz record;
    // Every register gets its own text, so a swap of two would show. Register 3 also holds
    // characters that XML must escape.
    for (WORD i = 0; i < 32; ++i)
        record.SetRegister(i, ("1.8." + std::to_string(i) + (i == 3 ? " <&>" : "")).c_str());
    std::string document;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&record, "1.0").WriteDataString(document, "CLBUS_OBISKZ", false, false));
    CVARDOCLBusObisKz read;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataString(document, false));
    EXPECT_TRUE(read == record);
}

} // namespace
