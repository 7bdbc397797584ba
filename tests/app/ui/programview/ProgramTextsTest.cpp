// The view's fixed vocabularies: command-type colours, the default units of new entries and the
// text conversions of device values.
#include "app/ui/programview/CVARDOManagerView.h"

#include "AppTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandTypeColours, NamesAreComparedWholeIgnoringCaseAndUnknownOnesAreBlack) {
    const struct {
        const char* type;
        COLORREF colour;
        COLORREF text;
    } cases[] = {
        {"DEF_READ_TEMP", RGB(255, 0, 0), RGB(255, 255, 0)},
        {"def_read_temp", RGB(255, 0, 0), RGB(255, 255, 0)},
        {"DEF_READ_COUNTER", RGB(0, 0, 255), RGB(255, 255, 255)},
        {"DEF_LONBUS", RGB(200, 112, 92), RGB(155, 212, 111)},
        {"DEF_CALCULATOR", RGB(255, 192, 192), RGB(255, 192, 192)},
        {"DEF_CALCULATOR_EXT", RGB(255, 192, 192), RGB(255, 192, 192)},
        {"DEF_HX_CALC", RGB(150, 25, 150), RGB(60, 150, 200)},
        {"DEF_CALC", 0, 0},
        {"DEF_MULTIFUNCTIONTIMER", 0, 0},
        {"DEF_UNDEFINED", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CVARDOManagerView::GetColorOfCommandType(c.type), c.colour) << c.type;
        EXPECT_EQ(CVARDOManagerView::GetTextColorOfCommandType(c.type), c.text) << c.type;
    }
}

TEST(EntryDefaultUnits, TheTypesWithAUnitAndNnForTheRest) {
    const struct {
        const char* type;
        const char* unit;
    } cases[] = {{"DEF_READ_TEMP", "\xb0"
                                   "C"},
                 {"def_read_ad", "V"},
                 {"DEF_READ_COUNTER", "kWh"},
                 {"DEF_READ_STATE", "I/O"},
                 {"DEF_HEATCOLDMETER", "W"},
                 {"DEF_STATEINTEGRATOR", "%"},
                 {"DEF_VE24COUNTER", "kWh"},
                 {"DEF_READ_MBUS", "NN"},
                 {"", "NN"}};
    for (const auto& c : cases)
        EXPECT_EQ(CVARDOManagerView::GetEntryDefaultUnitFromType(c.type), c.unit) << c.type;
}

TEST(ViewTextConversions, OperatorsHexAndBrackets) {
    apptest::ScopedConfigHome config;
    CVARDOManagerView view;
    EXPECT_EQ(CVARDOManagerView::GetOperatorText('+'), "+ plus");
    EXPECT_EQ(CVARDOManagerView::GetOperatorText('p'), "p hoch");
    EXPECT_EQ(CVARDOManagerView::GetOperatorText('>'), "> ist gr\xf6\xdf"
                                                       "er");
    EXPECT_EQ(CVARDOManagerView::GetOperatorDisplayText('?'), "? Auswahl");
    EXPECT_EQ(CVARDOManagerView::GetOperatorText('x'), "");
    EXPECT_EQ(CVARDOManagerView::GetOperatorText(' '), "") << "the empty operator is no operator character";

    EXPECT_EQ(view.FormatHex(0), "0x0");
    EXPECT_EQ(view.FormatHex(255), "0xff");
    EXPECT_EQ(view.FormatIntAsHex(65535), "0xffff");
    EXPECT_EQ(view.FormatByteAsHex(0x1A5), "0xa5");
    EXPECT_EQ(view.FormatByteAsHex(-1), "0xff");

    EXPECT_EQ(view.HexTextToByte("0x7b"), 123);
    EXPECT_EQ(view.HexTextToByte("7B"), 123);
    EXPECT_EQ(view.HexTextToByte("0x1FF"), 255);
    EXPECT_EQ(view.HexTextToByte("12G4"), 18);
    EXPECT_EQ(view.HexTextToByte(""), 0);
    EXPECT_EQ(view.HexTextToByte("zz"), 0);

    EXPECT_EQ(CVARDOManagerView::GetBracketHexText('{'), "7B");
    EXPECT_EQ(CVARDOManagerView::FormatMbusPage('['), "5B");
    EXPECT_EQ(CVARDOManagerView::GetBracketHexText('('), "");
}

} // namespace
