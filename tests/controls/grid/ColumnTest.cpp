// The column object's conversions by data type, its comparisons for sorting, its header format,
// its ranges and option list, its visibility and colours, written and read through rows of the
// grid as the host does.
#include "GridFixture.h"

#include "com/Bstr.h"
#include "com/SafeArray.h"
#include "controls/grid/CTroviColumn.h"

#include <cmath>
#include <string>

namespace gridtest {
namespace {

using V = ITroviListView;

// A value that has no text form comes back as its type number in brackets, such as <10> for
// VT_ERROR, so a failed comparison shows what arrived.
std::string Text(const CComVariant& value) {
    CComVariant text;
    if (FAILED(text.ChangeType(VT_BSTR, &value)))
        return "<" + std::to_string(value.vt) + ">";
    return com::Cp1252FromBstr(text.bstrVal);
}

// DATE is a double counting days, held in the same storage as dblVal, so changing the type tag is
// enough.
CComVariant Date(double value) {
    CComVariant date(value);
    date.vt = VT_DATE;
    return date;
}

TEST_P(BothViews, CellsShowValuesByDataTypeAndReadThemBack) {
    struct Case {
        const char* what;
        long dataType;
        const char* unit;
        CComVariant written;
        const char* shown;
        VARTYPE readType;
        // Left empty where the value's text is not compared; the type is still checked.
        std::string read; // the value read, as text
    };
    // Reading goes through the cell, so precision lost in display stays lost: 3.14159 is shown as
    // 3.14 and read as 3.14. 1.005 shows 1.00 because the nearest binary value lies just below it.
    // Day 39813 is 31.12.2008 and 0.5 is noon. A UI1 shows the character of its code, 65 as A, yet
    // reads back as the number. "abc" is accepted without an error, but the I4 cell stays empty
    // and reads as 0.
    const Case cases[] = {
        {"R8 with unit", DataType_R8, "kWh", CComVariant(3.14159), "3.14 kWh", VT_R8, "3.14"},
        {"R8 from text", DataType_R8, "", CComVariant("2.5"), "2.50", VT_R8, "2.5"},
        {"R4", DataType_R4, "", CComVariant(1.005), "1.00", VT_R4, "1"},
        {"I2", DataType_I2, "", I4(-12), "-12", VT_I2, "-12"},
        {"I4 with unit", DataType_I4, "s", I4(42), "42 s", VT_I4, "42"},
        {"Number", DataType_Number, "", CComVariant("17"), "17", VT_I4, "17"},
        {"Bool true", DataType_Bool, "", Bool(true), "", VT_BOOL, "1"},
        {"Bool false", DataType_Bool, "", Bool(false), "", VT_BOOL, "0"},
        {"BStr", DataType_BStr, "", CComVariant("Z\xE4hler"), "Z\xE4hler", VT_BSTR, "Z\xE4hler"},
        {"Option", DataType_Option, "", I4(5), "5", VT_BSTR, "5"},
        {"Date", DataType_Date, "", Date(39813.0), "31.12.2008", VT_DATE, ""},
        {"Time", DataType_Time, "", Date(0.5), "12:00:00", VT_DATE, ""},
        {"UI1", DataType_UI1, "", I4(65), "A", VT_UI1, "65"},
        {"I4 from a text that is no number", DataType_I4, "", CComVariant("abc"), "", VT_I4, "0"},
    };
    for (const Case& c : cases) {
        IDispatch* column = AddColumn(c.what, 60, c.dataType);
        if (c.unit[0] != '\0') {
            ASSERT_EQ(Put(column, DISPID_TROVICOLUMN_UNIT, CComVariant(c.unit)), S_OK);
        }
        IDispatch* row = AddRow(Missing());
        // Columns pile up from case to case, so the position is asked for instead of assumed.
        const long position = GetLong(column, DISPID_TROVICOLUMN_POSITION);
        ASSERT_EQ(Put(row, DISPID_TROVIROW_VALUE, c.written, {I4(position)}), S_OK) << c.what;
        EXPECT_STREQ(CellText(0, static_cast<int>(position)), c.shown) << c.what;
        CComVariant value = Get(row, DISPID_TROVIROW_VALUE, {I4(position)});
        EXPECT_EQ(value.vt, c.readType) << c.what;
        if (!c.read.empty()) {
            // A true cell is expected to read as 1, not as the -1 of VARIANT_TRUE, hence the look
            // at boolVal itself.
            EXPECT_EQ(value.vt == VT_BOOL ? std::to_string(value.boolVal) : Text(value), c.read) << c.what;
        }
        // Clears the rows so that the next case finds its own row at index 0.
        Call(Grid(), DISPID_TROVILISTX_DELETEALL);
    }
}

// The text is put straight into the view's cell, past the conversion that writing a value would
// do, so the reading side is tested alone.
TEST_F(GridFixture, DecimalCommasReadAsPointsForBothRealTypes) {
    for (long dataType : {DataType_R4, DataType_R8}) {
        IDispatch* column = AddColumn("Wert", 60, dataType);
        IDispatch* row = AddRow(Missing());
        const long position = GetLong(column, DISPID_TROVICOLUMN_POSITION);
        // As the user types it into the cell.
        View().CellOf(0, static_cast<int>(position)).text = "2,5";
        CComVariant value = Get(row, DISPID_TROVIROW_VALUE, {I4(position)});
        // Brings the R4 result to the same type as the R8 one. 2.5 is exact in both, so the
        // comparison loses nothing.
        ASSERT_EQ(value.ChangeType(VT_R8), S_OK);
        EXPECT_DOUBLE_EQ(value.dblVal, 2.5) << dataType;
        Call(Grid(), DISPID_TROVILISTX_DELETEALL);
    }
}

// A value's cell text is what printf makes of it in the column's format, its own "%.<n>f" as well
// as one the host sets; integers as "%d".
TEST_F(GridFixture, NumbersShowAsPrintfWritesThemInTheColumnsFormat) {
    IDispatch* real = AddColumn("Wert", 60, DataType_R8);
    IDispatch* whole = AddColumn("Zahl", 60, DataType_I4);
    // Chosen for rounding and size: 0.5, 2.5 and 0.125 are exact ties in some of the formats,
    // 2.675 lies just under its decimal value, -0.0 keeps its sign, and the last is the largest
    // double.
    const double values[] = {2.675, -0.0, 0.5, 2.5, 1e20, -1234.5678, 1e-7, 0.125, 1.7976931348623157e308};
    // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit a
    // 32-bit long before the minus applies.
    const long integers[] = {0, -2147483647L - 1, 2147483647L, -7};
    // Runs on across the formats, as rows are not deleted between them: 7 formats by 9 values make
    // 63 rows. Each is checked right after it is added, before the format changes again.
    int row = 0;
    for (const char* format : {"%.2f", "%.0f", "%.3f", "%.15f", "%8.2f", "%e", "%g"}) {
        ASSERT_EQ(Put(real, DISPID_TROVICOLUMN_FORMATSTRING, CComVariant(format)), S_OK);
        for (const double value : values) {
            // Cycles through the four integers; row 5 gives index 1, the smallest value.
            const long integer = integers[static_cast<std::size_t>(row) % std::size(integers)];
            AddRow(Values({CComVariant(value), CComVariant(static_cast<INT>(integer))}));
            // The longest text is the largest double in "%.15f": 309 digits, the point and 15
            // decimals, 325 characters plus the terminator.
            char expected[400];
            std::snprintf(expected, sizeof expected, format, value);
            EXPECT_EQ(std::string(View().CellOf(row, 0).text), expected) << format << " " << value;
            EXPECT_EQ(std::string(View().CellOf(row, 1).text), std::to_string(integer));
            ++row;
        }
    }
    (void)whole;
}

TEST_F(GridFixture, TextsLongerThanTheMaximumAreCutAndDatesThatDoNotReadAreNoDate) {
    IDispatch* text = AddColumn("Text", 60, DataType_BStr);
    AddColumn("Datum", 60, DataType_Date);
    // For a text column the maximum is a length, so "abcdefgh" is cut after five characters.
    ASSERT_EQ(Put(text, DISPID_TROVICOLUMN_MAXVALUE, I4(5)), S_OK);
    IDispatch* row = AddRow(Values({CComVariant("abcdefgh"), Date(39783.0)}));
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(CellText(0, 0), "abcde");
    EXPECT_STREQ(CellText(0, 1), "01.12.2008");
    View().CellOf(0, 1).text = "xx";
    CComVariant value = Get(row, DISPID_TROVIROW_VALUE, {I4(1)});
    ASSERT_EQ(value.vt, VT_DATE);
    // An unreadable date keeps the type VT_DATE and is marked by a number below the earliest OLE
    // date, -657434, so it cannot be taken for a real day.
    EXPECT_EQ(value.date, -700000.0);
    // A value that does not convert leaves the cell as it was.
    ASSERT_EQ(Put(row, DISPID_TROVIROW_VALUE, CComVariant("kein Datum"), {I4(1)}), S_OK);
    EXPECT_STREQ(CellText(0, 1), "xx");
    // There are two columns, so 5 names none and the answer is an error variant instead of an
    // empty value.
    EXPECT_EQ(Get(row, DISPID_TROVIROW_VALUE, {I4(5)}).vt, VT_ERROR);
}

// The columns are built without a grid, since comparing needs just the data type and the two
// texts.
TEST(TroviColumn, ComparesCellTextsByDataType) {
    struct Case {
        long dataType;
        const char* a;
        const char* b;
        int order;
    };
    // "10" against "9" separates numeric from textual order. A difference of 1e-15 counts as equal
    // for R8, one of 1e-4 does not. Units after the number are ignored, so 2.5 kWh comes before 10
    // kWh. Texts compare by character code, B (66) before a (97), while Bool ignores case. An
    // unreadable date sorts after a readable one, and a time may omit its seconds.
    const Case cases[] = {
        {DataType_I4, "10", "9", 1},
        {DataType_I2, "-3", "-3", 0},
        {DataType_R8, "1.0", "1.000000000000001", 0},
        {DataType_R8, "1.0", "1.0001", -1},
        {DataType_R4, "2.5 kWh", "10 kWh", -1},
        {DataType_BStr, "B", "a", -1},
        {DataType_Bool, "TRUE", "true", 0},
        {DataType_Date, "31.12.2008", "01.12.2008", 1},
        {DataType_Date, "xx", "01.12.2008", 1},
        {DataType_Time, "09:30", "10:00:00", -1},
    };
    for (const Case& c : cases) {
        CTroviColumn* column = new CTroviColumn(nullptr, "c", 0, c.dataType, 0, 10);
        EXPECT_EQ(column->CompareTexts(c.a, c.b), c.order) << c.a << " / " << c.b;
        // Swapping the texts must flip the sign; the view's sort relies on this for a consistent
        // order.
        EXPECT_EQ(column->CompareTexts(c.b, c.a), -c.order) << c.b << " / " << c.a;
        // The column is reference counted, so the reference from its creation is released and not
        // deleted.
        column->Release();
    }
}

TEST(TroviColumn, HeaderFormatFollowsTheColumnKinds) {
    struct Case {
        long dataType;
        long columnType;
        UINT format;
    };
    constexpr UINT kBase = V::Format_HeaderText | V::Format_NoDragOff;
    // Left and Sort add no flag of their own: Right with Sort yields the same format as Right
    // would. A Bool button column reserves room for the check and has the cell button too.
    const Case cases[] = {
        {DataType_I4, ColumnType_Left, kBase},
        {DataType_I4, ColumnType_Right | ColumnType_Sort, kBase | V::Format_Right},
        {DataType_I4, ColumnType_Center, kBase | V::Format_Center},
        {DataType_Bool, ColumnType_Button, kBase | V::Format_ReserveCheck | V::Format_CellButton},
        {DataType_BStr, ColumnType_Autowidth | ColumnType_Fixedwidth,
         kBase | V::Format_AutoWidth | V::Format_FixedWidth},
    };
    for (const Case& c : cases) {
        CTroviColumn* column = new CTroviColumn(nullptr, "c", 0, c.dataType, c.columnType, 10);
        EXPECT_EQ(column->GetHeaderFormat(), c.format) << c.columnType;
        column->Release();
    }
}

TEST_F(GridFixture, ColumnRangesFormatsAndKindsFollowTheDataType) {
    IDispatch* column = AddColumn("Wert", 60, DataType_I2, ColumnType_Required | ColumnType_Fixedwidth);
    EXPECT_EQ(GetLong(column, DISPID_TROVICOLUMN_MINVALUE), -32768);
    EXPECT_EQ(GetLong(column, DISPID_TROVICOLUMN_MAXVALUE), 32767);
    EXPECT_EQ(com::Cp1252FromBstr(Get(column, DISPID_TROVICOLUMN_FORMATSTRING).bstrVal), "");
    // Changing the data type replaces range and format with the defaults of the new type: 32767
    // becomes the largest double and the empty format "%.2f".
    ASSERT_EQ(Put(column, DISPID_TROVICOLUMN_DATATYPE, I4(DataType_R8)), S_OK);
    CComVariant max = Get(column, DISPID_TROVICOLUMN_MAXVALUE);
    ASSERT_EQ(max.vt, VT_R8);
    EXPECT_DOUBLE_EQ(max.dblVal, 1.7976931348623157e308);
    EXPECT_EQ(com::Cp1252FromBstr(Get(column, DISPID_TROVICOLUMN_FORMATSTRING).bstrVal), "%.2f");
    ASSERT_EQ(Put(column, DISPID_TROVICOLUMN_DATATYPE, I4(DataType_Number)), S_OK);
    // Number starts at 0, unlike the signed I2 the column began with.
    EXPECT_EQ(GetLong(column, DISPID_TROVICOLUMN_MINVALUE), 0);

    struct Case {
        DISPID dispid;
        long argument;
        long answer;
    };
    // The two questions treat combined flags differently. A data type must match exactly, so
    // Number with I2 is refused, while one shared bit is enough for a column type: Required with
    // Sort succeeds on Required alone. The answer -1 is VARIANT_TRUE.
    const Case cases[] = {
        {DISPID_TROVICOLUMN_ISDATATYPE, DataType_Number, -1},
        {DISPID_TROVICOLUMN_ISDATATYPE, DataType_Number | DataType_I2, 0},
        {DISPID_TROVICOLUMN_ISCOLUMNTYPE, ColumnType_Required | ColumnType_Sort, -1},
        {DISPID_TROVICOLUMN_ISCOLUMNTYPE, ColumnType_Sort, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call(column, c.dispid, {I4(c.argument)}).boolVal, c.answer) << c.dispid << " " << c.argument;
    // Follows from the Fixedwidth flag given when the column was added; changing the data type has
    // not touched it.
    EXPECT_EQ(Call(column, DISPID_TROVICOLUMN_ISRESIZABLE).boolVal, VARIANT_FALSE);
    EXPECT_EQ(Call(column, DISPID_TROVICOLUMN_ISREQUIRED).boolVal, VARIANT_TRUE);
    EXPECT_EQ(Call(column, DISPID_TROVICOLUMN_ISREADONLY).boolVal, VARIANT_FALSE);
    // A required column's placeholder reads as an empty cell.
    IDispatch* row = AddRow(Missing());
    View().CellOf(0, 0).text = "<!>";
    EXPECT_EQ(GetLong(row, DISPID_TROVIROW_VALUE, {I4(0)}), 0);
}

TEST_P(BothViews, OptionListsTakeTextsAndWhatConvertsToText) {
    IDispatch* column = AddColumn("Art", 60, DataType_Option);
    // The number in the middle is deliberate input for the conversion and has to come back as the
    // text "2".
    CComVariant list = Values({CComVariant("Strom"), I4(2), CComVariant("W\xE4rme")});
    ASSERT_EQ(Put(column, DISPID_TROVICOLUMN_COMBOLIST, list), S_OK);
    CComVariant read = Get(column, DISPID_TROVICOLUMN_COMBOLIST);
    ASSERT_EQ(read.vt, VT_ARRAY | VT_VARIANT);
    // Starts at -1 so that a failing call cannot pass for the expected bound. Bounds are
    // inclusive, hence the <= in the loop below.
    LONG upper = -1;
    SafeArrayGetUBound(read.parray, 1, &upper);
    ASSERT_EQ(upper, 2);
    std::vector<std::string> texts;
    for (LONG i = 0; i <= upper; ++i) {
        CComVariant element;
        SafeArrayGetElement(read.parray, &i, &element);
        texts.push_back(Text(element));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Strom", "2", "W\xE4rme"}));
    // A value that is no array is accepted and empties the list.
    ASSERT_EQ(Put(column, DISPID_TROVICOLUMN_COMBOLIST, I4(3)), S_OK);
    CComVariant emptied = Get(column, DISPID_TROVICOLUMN_COMBOLIST);
    SafeArrayGetUBound(emptied.parray, 1, &upper);
    // An empty array has the upper bound -1. The variable still held 2 from the first reading, so
    // a call that failed would show up here.
    EXPECT_EQ(upper, -1);
}

TEST_F(GridFixture, HiddenColumnsComeBackAtTheirOwnPlaceWithSomeWidth) {
    AddColumn("A", 40, DataType_I4);
    // The negative width adds the column hidden; the later checks depend on it lying between two
    // visible ones.
    IDispatch* hidden = AddColumn("B", -30, DataType_I4);
    AddColumn("C", 40, DataType_I4);
    EXPECT_EQ(GetLong(hidden, DISPID_TROVICOLUMN_VISIBLE), 0);
    // A hidden column counts as read-only although no such flag was given.
    EXPECT_EQ(Call(hidden, DISPID_TROVICOLUMN_ISREADONLY).boolVal, VARIANT_TRUE);
    ASSERT_EQ(Put(hidden, DISPID_TROVICOLUMN_VISIBLE, Bool(true)), S_OK);
    // B returns between A and C, not at the end.
    EXPECT_EQ(View().order, (std::vector<int>{0, 1, 2}));
    // The view stored 0 for the hidden column, so showing it has to supply a width; the 30 from
    // the call is not used.
    EXPECT_EQ(GetLong(hidden, DISPID_TROVICOLUMN_WIDTH), 10);
    ASSERT_EQ(Put(hidden, DISPID_TROVICOLUMN_VISIBLE, Bool(false)), S_OK);
    EXPECT_EQ(View().order, (std::vector<int>{0, 2}));
}

TEST_F(GridFixture, ColoursAreEngineIndexesOfThePalette) {
    IDispatch* first = AddColumn("A", 40, DataType_I4);
    AddColumn("B", 40, DataType_I4);
    IDispatch* row = AddRow(Missing());
    AddRow(Missing());
    ASSERT_EQ(Put(first, DISPID_TROVICOLUMN_BKCOLOR, I4(Color_YELLOW)), S_OK);
    // Checked on the second row to show that a column's colour reaches every row present. The
    // engine index is the palette number plus the four colours ahead of it in the view's table.
    EXPECT_EQ(View().CellOf(1, 0).bkColor, Color_YELLOW + 4);
    EXPECT_EQ(View().CellOf(1, 1).bkColor, -1);
    // A row without its own colour takes each column's.
    ASSERT_EQ(Put(row, DISPID_TROVIROW_BKCOLOR, I4(NoColor), {I4(-1)}), S_OK);
    // The row's colour was cleared through column -1, which addresses the whole row. Reading gives
    // the palette number again, without the offset of 4, and -1 where the column has no colour
    // either.
    EXPECT_EQ(GetLong(row, DISPID_TROVIROW_BKCOLOR, {I4(0)}), Color_YELLOW);
    EXPECT_EQ(GetLong(row, DISPID_TROVIROW_BKCOLOR, {I4(1)}), -1);
    ASSERT_EQ(Put(row, DISPID_TROVIROW_TEXTCOLOR, I4(Color_RED), {I4(1)}), S_OK);
    EXPECT_EQ(GetLong(row, DISPID_TROVIROW_TEXTCOLOR, {I4(1)}), Color_RED);
    // Column 2 does not exist, and the answer is the same -1 as for a cell without a colour.
    EXPECT_EQ(GetLong(row, DISPID_TROVIROW_TEXTCOLOR, {I4(2)}), -1);
}

} // namespace
} // namespace gridtest
