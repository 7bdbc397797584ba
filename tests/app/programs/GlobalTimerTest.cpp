// The global timer record: its element in the workspace file and its own file, and the
// conversions to and from the server's week table object and the day arrays, with the lines
// that cannot go to the device refused before anything is handed over.
#include "AppTestSupport.h"
#include "GlobalTimerTestSupport.h"
#include "ModelTestSupport.h"

#include "com/CComVariant.h"
#include "zukcommon/CVariantUtilities.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using timertest::At;
using timertest::Content;
using timertest::Written;

// Flag bits of a week line: the weekdays start at bit 0 with Monday, and the timer flags T1 to T6
// follow in bits 7 to 12. Monday, Saturday and T6 together make 1 + 32 + 4096 = 4129.
constexpr int kMonday = 1;
constexpr int kSaturday = 1 << 5;
constexpr int kT1 = 1 << 7;
constexpr int kT6 = 1 << 12;

// A week table of two lines and a day table of two lines.
void Fill(CVARDOGlobalTimer& timer) {
    // The timer IDs 65020 and 65039 are the two ends of the range the conversion for the device
    // accepts. A failed ASSERT leaves Fill, not the calling test.
    ASSERT_TRUE(timer.AddWeekValueConfig(
        timertest::WeekLine({"1", 65020, "12.5", At(1899, 12, 30, 6, 30), "Heizung", kMonday | kSaturday | kT6})));
    ASSERT_TRUE(
        timer.AddWeekValueConfig(timertest::WeekLine({"2", 65039, "-3", At(1899, 12, 30, 22, 0), "Licht", kT1})));
    ASSERT_TRUE(timer.AddDayValueConfig(timertest::DayLine({"1", 3, At(2026, 12, 24), true, false, true})));
    ASSERT_TRUE(timer.AddDayValueConfig(timertest::DayLine({"2", 12, At(2027, 1, 1), false, true, false})));
}

// Every line's content by INDEX: week lines, then day lines.
std::vector<std::string> Lines(const CVARDOGlobalTimer& timer) {
    // Looks the lines up by INDEX from 1 to the count, so the order of storage doesn't matter. A
    // missing INDEX puts "none" in its place instead of shortening the result, so a gap shows in a
    // comparison.
    std::vector<std::string> lines;
    for (int i = 1; i <= timer.GetWeekTimerCount(); ++i) {
        const CVARDOWeekTimerValueConfig* line = timer.GetWeekValueConfigWithIndex(std::to_string(i).c_str());
        lines.push_back(line != nullptr ? Content(*line) : "none");
    }
    for (int i = 1; i <= timer.GetDayTimerCount(); ++i) {
        const CVARDODayTimerValueConfig* line = timer.GetDayValueConfigWithIndex(std::to_string(i).c_str());
        lines.push_back(line != nullptr ? Content(*line) : "none");
    }
    return lines;
}

TEST(GlobalTimer, ANewRecordWritesTwoEmptyTablesAtItsOwnLevel) {
    CVARDOGlobalTimer timer;
    // Level 2 gives two tabs. The table elements stand at the same depth as GLOBAL_TIMER, not one
    // deeper, and they are written even when empty.
    EXPECT_EQ(Written(timer, "GLOBAL_TIMER", 2), "\t\t<GLOBAL_TIMER>\n"
                                                 "\t\t<GLOBAL_WEEK_TIMERS COUNT = \"0\">\n"
                                                 "\t\t</GLOBAL_WEEK_TIMERS>\n"
                                                 "\t\t<GLOBAL_DAY_TIMERS COUNT = \"0\">\n"
                                                 "\t\t</GLOBAL_DAY_TIMERS>\n"
                                                 "\t\t</GLOBAL_TIMER>\n");
}

TEST(GlobalTimer, WorkspaceElementIsTheGoldenTextAndReadsBackIntoEqualLines) {
    apptest::TempFolder folder("globaltimer");
    CVARDOGlobalTimer timer;
    ASSERT_TRUE(
        timer.AddWeekValueConfig(timertest::WeekLine({"1", 65039, "-3", At(1899, 12, 30, 22, 0), "Licht", kT1})));
    ASSERT_TRUE(timer.AddDayValueConfig(timertest::DayLine({"1", 12, At(2027, 1, 1), false, true, false})));
    // The test doesn't choose the line IDs, so they are read from the record and put into the
    // expected text.
    const std::string weekId = timer.GetWeekValueConfigWithIndex("1")->GetId().GetString();
    const std::string dayId = timer.GetDayValueConfigWithIndex("1")->GetId().GetString();
    // The tree plays the DEVICE element around the record: it is hung in under the name
    // GLOBAL_TIMER, and the same name leads the reader to the second record below.
    modeltest::Tree device;
    device.Add("GLOBAL_TIMER", &timer);
    const std::string path = folder.Path("device.xml");
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&device, "1.0").WriteDataFile(path.c_str(), "DEVICE", true, true));
    EXPECT_TRUE(modeltest::XmllintAccepts(path));
    // Compared byte for byte, so the order, the tabs, the spelling SATARDAY and the mixed case of
    // EndOfRegion are part of the format. A time of day is stored on 1899-12-30, day zero of the
    // OLE date.
    EXPECT_EQ(modeltest::ReadFileBytes(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                              "<DEVICE>\n"
                                              "\t<GLOBAL_TIMER>\n"
                                              "\t<GLOBAL_WEEK_TIMERS COUNT = \"1\">\n"
                                              "\t\t<WEEK_TIMER ID = \"" +
                                                  weekId +
                                                  "\">\n"
                                                  "\t\t\t<INDEX>1</INDEX>\n"
                                                  "\t\t\t<TIMERID>65039</TIMERID>\n"
                                                  "\t\t\t<NAME>Licht</NAME>\n"
                                                  "\t\t\t<VALUE>-3</VALUE>\n"
                                                  "\t\t\t<TIME>1899-12-30T22:00:00</TIME>\n"
                                                  "\t\t\t<MONDAY>FALSE</MONDAY>\n"
                                                  "\t\t\t<TUESDAY>FALSE</TUESDAY>\n"
                                                  "\t\t\t<WEDNESDAY>FALSE</WEDNESDAY>\n"
                                                  "\t\t\t<THURSDAY>FALSE</THURSDAY>\n"
                                                  "\t\t\t<FRIDAY>FALSE</FRIDAY>\n"
                                                  "\t\t\t<SATARDAY>FALSE</SATARDAY>\n"
                                                  "\t\t\t<SUNDAY>FALSE</SUNDAY>\n"
                                                  "\t\t\t<TIMER1>TRUE</TIMER1>\n"
                                                  "\t\t\t<TIMER2>FALSE</TIMER2>\n"
                                                  "\t\t\t<TIMER3>FALSE</TIMER3>\n"
                                                  "\t\t\t<TIMER4>FALSE</TIMER4>\n"
                                                  "\t\t\t<TIMER5>FALSE</TIMER5>\n"
                                                  "\t\t\t<TIMER6>FALSE</TIMER6>\n"
                                                  "\t\t</WEEK_TIMER>\n"
                                                  "\t</GLOBAL_WEEK_TIMERS>\n"
                                                  "\t<GLOBAL_DAY_TIMERS COUNT = \"1\">\n"
                                                  "\t\t<DAY_TIMER ID = \"" +
                                                  dayId +
                                                  "\">\n"
                                                  "\t\t\t<INDEX>1</INDEX>\n"
                                                  "\t\t\t<DATE>2027-01-01T00:00:00</DATE>\n"
                                                  "\t\t\t<TYPEID>12</TYPEID>\n"
                                                  "\t\t\t<EndOfRegion>FALSE</EndOfRegion>\n"
                                                  "\t\t\t<StartOfRegion>TRUE</StartOfRegion>\n"
                                                  "\t\t\t<YearlyRepeat>FALSE</YearlyRepeat>\n"
                                                  "\t\t</DAY_TIMER>\n"
                                                  "\t</GLOBAL_DAY_TIMERS>\n"
                                                  "\t</GLOBAL_TIMER>\n"
                                                  "</DEVICE>\n");

    // Reading goes into an empty record, so whatever lines it has afterwards come from the file.
    CVARDOGlobalTimer read;
    modeltest::Tree readDevice;
    readDevice.Add("GLOBAL_TIMER", &read);
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&readDevice, "1.0").ReadDataFile(path.c_str(), true));
    EXPECT_EQ(Lines(read), Lines(timer));
    // The ID in the file is kept, so a line can still be found by it after a reload.
    EXPECT_NE(read.GetWeekValueConfigWithId(weekId.c_str()), nullptr);
}

TEST(GlobalTimer, OnlyTheTableElementsReplaceLinesAndAppInfoNeedsARecord) {
    CVARDOGlobalTimer timer;
    Fill(timer);
    // The text has an APPINFO, two week tables in a row and a day table in lower case. Each week
    // table replaces the lines held before it: Fill's two give way to a and b, and those to c.
    const std::string element =
        "<GLOBAL_TIMER>"
        "<APPINFO><VERSION>9.9</VERSION></APPINFO>"
        "<GLOBAL_WEEK_TIMERS><WEEK_TIMER ID=\"a\"><INDEX>1</INDEX></WEEK_TIMER>"
        "<WEEK_TIMER ID=\"b\"><INDEX>2</INDEX></WEEK_TIMER></GLOBAL_WEEK_TIMERS>"
        "<GLOBAL_WEEK_TIMERS><WEEK_TIMER ID=\"c\"><INDEX>1</INDEX></WEEK_TIMER></GLOBAL_WEEK_TIMERS>"
        "<global_day_timers/>"
        "</GLOBAL_TIMER>";
    // No record for the application information has been set yet. The APPINFO element must not
    // stop the reading of the tables behind it.
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&timer, "1.0").ReadDataString(element, true));
    ASSERT_EQ(timer.GetWeekTimerCount(), 1);
    EXPECT_NE(timer.GetWeekValueConfigWithId("c"), nullptr);
    // The day table had no element of its own name: it stays.
    EXPECT_EQ(timer.GetDayTimerCount(), 2);

    // From here on the same text has a place for its APPINFO, and the version comes out again when
    // the timer is written.
    CVARDOAppInfo info;
    timer.SetApplicationInfo(&info);
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&timer, "1.0").ReadDataString(element, true));
    EXPECT_NE(Written(timer, "GLOBAL_TIMER").find("<VERSION>9.9</VERSION>"), std::string::npos);
}

TEST(GlobalTimer, TimerFileIsTheGoldenTextAndReadsBackIntoEqualLines) {
    apptest::TempFolder folder("gtt");
    CVARDOGlobalTimer timer;
    ASSERT_TRUE(timer.AddWeekValueConfig(
        timertest::WeekLine({"1", 65021, "12.5", At(1899, 12, 30, 6, 30), "Heizung & Co", kMonday | kSaturday | kT6})));
    // The pointer is kept because the line's ID is read through it after the add.
    CVARDODayTimerValueConfig* day = timertest::DayLine({"1", 3, At(2026, 12, 24), true, false, true});
    ASSERT_TRUE(timer.AddDayValueConfig(day));
    const std::string weekId = timer.GetWeekValueConfigWithIndex("1")->GetId().GetString();
    const std::string dayId = day->GetId().GetString();
    // The folder does not exist yet.
    const std::string path = folder.Path("export/timer.gtt");
    ASSERT_TRUE(timer.SaveToFile(path.c_str()));
    EXPECT_TRUE(modeltest::XmllintAccepts(path));
    // The root is GLOBALTIMERS here, not GLOBAL_TIMER, and the tables begin at the margin. The
    // ampersand in the name must come out escaped, or the file would not be well-formed XML.
    EXPECT_EQ(modeltest::ReadFileBytes(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                              "<GLOBALTIMERS>\n"
                                              "<GLOBAL_WEEK_TIMERS COUNT = \"1\">\n"
                                              "\t<WEEK_TIMER ID = \"" +
                                                  weekId +
                                                  "\">\n"
                                                  "\t\t<INDEX>1</INDEX>\n"
                                                  "\t\t<TIMERID>65021</TIMERID>\n"
                                                  "\t\t<NAME>Heizung &amp; Co</NAME>\n"
                                                  "\t\t<VALUE>12.5</VALUE>\n"
                                                  "\t\t<TIME>1899-12-30T06:30:00</TIME>\n"
                                                  "\t\t<MONDAY>TRUE</MONDAY>\n"
                                                  "\t\t<TUESDAY>FALSE</TUESDAY>\n"
                                                  "\t\t<WEDNESDAY>FALSE</WEDNESDAY>\n"
                                                  "\t\t<THURSDAY>FALSE</THURSDAY>\n"
                                                  "\t\t<FRIDAY>FALSE</FRIDAY>\n"
                                                  "\t\t<SATARDAY>TRUE</SATARDAY>\n"
                                                  "\t\t<SUNDAY>FALSE</SUNDAY>\n"
                                                  "\t\t<TIMER1>FALSE</TIMER1>\n"
                                                  "\t\t<TIMER2>FALSE</TIMER2>\n"
                                                  "\t\t<TIMER3>FALSE</TIMER3>\n"
                                                  "\t\t<TIMER4>FALSE</TIMER4>\n"
                                                  "\t\t<TIMER5>FALSE</TIMER5>\n"
                                                  "\t\t<TIMER6>TRUE</TIMER6>\n"
                                                  "\t</WEEK_TIMER>\n"
                                                  "</GLOBAL_WEEK_TIMERS>\n"
                                                  "<GLOBAL_DAY_TIMERS COUNT = \"1\">\n"
                                                  "\t<DAY_TIMER ID = \"" +
                                                  dayId +
                                                  "\">\n"
                                                  "\t\t<INDEX>1</INDEX>\n"
                                                  "\t\t<DATE>2026-12-24T00:00:00</DATE>\n"
                                                  "\t\t<TYPEID>3</TYPEID>\n"
                                                  "\t\t<EndOfRegion>TRUE</EndOfRegion>\n"
                                                  "\t\t<StartOfRegion>FALSE</StartOfRegion>\n"
                                                  "\t\t<YearlyRepeat>TRUE</YearlyRepeat>\n"
                                                  "\t</DAY_TIMER>\n"
                                                  "</GLOBAL_DAY_TIMERS>\n"
                                                  "</GLOBALTIMERS>\n");

    CVARDOGlobalTimer read;
    // The target already has two lines in each table. Equal lines after OpenFromFile therefore
    // prove that the old ones were replaced and not added to: one in each table remains.
    Fill(read);
    ASSERT_TRUE(read.OpenFromFile(path.c_str()));
    EXPECT_EQ(Lines(read), Lines(timer));
    EXPECT_NE(read.GetWeekValueConfigWithId(weekId.c_str()), nullptr);
    EXPECT_NE(read.GetDayValueConfigWithId(dayId.c_str()), nullptr);
}

TEST(GlobalTimer, AFileThatDoesNotReadChangesNothing) {
    apptest::TempFolder folder("gtt");
    const std::string broken = folder.Path("broken.gtt");
    // The text breaks off inside a WEEK_TIMER, so a table and a line have already begun when the
    // reading fails; none of that may reach the record.
    modeltest::WriteFileBytes(broken, "<GLOBALTIMERS><GLOBAL_WEEK_TIMERS><WEEK_TIMER ID=\"x\">");
    // Declared outside the loop so that it outlives each timer it is given to.
    CVARDOAppInfo info;
    info.SetVersion("1.2");
    struct Case {
        const char* what;
        std::string path;
        const char* log;
    };
    // Each row makes OpenFromFile fail for a different reason, told apart by the log text.
    const Case cases[] = {
        {"no path", "", "CVARDOGlobalTimer::OpenFromFile - Invalid file name"},
        {"no file", folder.Path("missing.gtt"), "CVARDOGlobalTimer::OpenFromFile - file not found "},
        {"not well-formed", broken, "CVARDOGlobalTimer::OpenFromFile - error reading "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVARDOGlobalTimer timer;
        timer.SetAppInfo(&info);
        Fill(timer);
        const std::vector<std::string> before = Lines(timer);
        // The written element covers what Lines leaves out, so a change outside the timer lines
        // would show as well. Both are taken before the attempt.
        const std::string written = Written(timer, "GLOBAL_TIMER");
        apptest::LogCapture log;
        EXPECT_FALSE(timer.OpenFromFile(c.path.c_str()));
        EXPECT_NE(log.Lines().find(c.log), std::string::npos);
        EXPECT_EQ(Lines(timer), before);
        EXPECT_EQ(Written(timer, "GLOBAL_TIMER"), written);
    }
    CVARDOGlobalTimer timer;
    // The empty path is refused on saving too.
    EXPECT_FALSE(timer.SaveToFile(""));
}

// The server's property at a position, as a VARIANT.
template <class Get> CComVariant Property(IGlobalTimerTable& table, Get get, int position) {
    CComVariant value;
    EXPECT_EQ((table.*get)(CComVariant(static_cast<INT>(position)), &value), S_OK);
    return value;
}

// The conversion to VT_I4 makes lVal the valid member, whatever integer type the server put in the
// VARIANT.
long Count(IGlobalTimerTable& table) {
    CComVariant count;
    EXPECT_EQ(table.get_Count(&count), S_OK);
    EXPECT_EQ(count.ChangeType(VT_I4), S_OK);
    return count.lVal;
}

TEST(GlobalTimerServer, WeekLinesFillTheServerTableWithTheDeviceTimerNumbers) {
    CVARDOGlobalTimer timer;
    Fill(timer);
    CComPtr<IGlobalTimerTable> table = timer.GetWeekGlobalTimerTable();
    ASSERT_TRUE(table);
    ASSERT_EQ(Count(*table), 2);
    const CComVariant id = Property(*table, &IGlobalTimerTable::get_ID, 0);
    CComVariant number;
    // 65020 - 65019 = 1: the server's table has the device's timer numbers, 1 to 20, and not the
    // model's IDs. 65039 accordingly comes out as 20 below.
    ASSERT_EQ(number.ChangeType(VT_I4, &id), S_OK);
    EXPECT_EQ(number.lVal, 1);
    CComVariant last = Property(*table, &IGlobalTimerTable::get_ID, 1);
    ASSERT_EQ(last.ChangeType(VT_I4), S_OK);
    EXPECT_EQ(last.lVal, 20);
    CComVariant value = Property(*table, &IGlobalTimerTable::get_Value, 0);
    ASSERT_EQ(value.ChangeType(VT_R8), S_OK);
    // 12.5 has an exact binary form, so the doubles can be compared for equality.
    EXPECT_EQ(value.dblVal, 12.5);
    // The flags are tested against zero, not against one fixed value for true. The model's T6 and
    // T1 arrive as the server's S6 and S1.
    EXPECT_NE(Property(*table, &IGlobalTimerTable::get_Saturday, 0).bVal, 0);
    EXPECT_EQ(Property(*table, &IGlobalTimerTable::get_Sunday, 0).bVal, 0);
    EXPECT_NE(Property(*table, &IGlobalTimerTable::get_S6, 0).bVal, 0);
    EXPECT_NE(Property(*table, &IGlobalTimerTable::get_S1, 1).bVal, 0);
    // The same object is refilled on the next call.
    ASSERT_TRUE(timer.RemoveWeekTimerWithId(timer.GetWeekValueConfigWithIndex("2")->GetId()));
    CComPtr<IGlobalTimerTable> again = timer.GetWeekGlobalTimerTable();
    EXPECT_EQ(again.p, table.p);
    EXPECT_EQ(Count(*table), 1);
}

TEST(GlobalTimerServer, WeekLinesTheDeviceCannotHoldRefuseTheTableBeforeTheServerSeesIt) {
    struct Case {
        const char* what;
        std::vector<timertest::Week> lines;
        const char* log;
    };
    const zuk::CDateTime noon = At(1899, 12, 30, 12, 0);
    const Case cases[] = {
        {"timer ID below the first", {{"1", 65019, "1", noon}}, "Invalid timer ID: 65019"},
        {"timer ID beyond the last", {{"1", 65040, "1", noon}}, "Invalid timer ID: 65040"},
        {"decimal comma", {{"1", 65020, "12,5", noon}}, "Invalid timer value: 12,5"},
        {"no number", {{"1", 65020, "warm", noon}}, "Invalid timer value: warm"},
        {"empty value", {{"1", 65020, "", noon}}, "Invalid timer value: "},
        {"index with a leading zero", {{"01", 65020, "1", noon}}, "Invalid line index: 01"},
        {"index beyond the count", {{"1", 65020, "1", noon}, {"5", 65020, "1", noon}}, "Invalid line index: 5"},
        {"one index twice", {{"1", 65020, "1", noon}, {"1", 65021, "1", noon}}, "Invalid line index: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVARDOGlobalTimer timer;
        // A good table is made first, so that the refusal below has an object it could damage.
        ASSERT_TRUE(timer.AddWeekValueConfig(timertest::WeekLine({"1", 65020, "7", noon})));
        CComPtr<IGlobalTimerTable> sent = timer.GetWeekGlobalTimerTable();
        ASSERT_TRUE(sent);
        timer.RemoveAllWeekTimers();
        // The model takes these lines without complaint; the checks come with the conversion for
        // the device.
        for (const timertest::Week& line : c.lines)
            ASSERT_TRUE(timer.AddWeekValueConfig(timertest::WeekLine(line)));
        apptest::LogCapture log;
        // The server object is shared between calls, so the lines have to be checked before it is
        // cleared or filled. Otherwise the table handed out earlier would be empty or half new
        // after the refusal.
        EXPECT_FALSE(timer.GetWeekGlobalTimerTable());
        EXPECT_NE(log.Lines().find(std::string("CVARDOGlobalTimer::GetWeekGlobalTimerTable - ") + c.log),
                  std::string::npos);
        // The table sent before is as it was.
        EXPECT_EQ(Count(*sent), 1);
    }
}

TEST(GlobalTimerServer, MoreWeekLinesThanTheServerHoldsAreRefusedWhole) {
    // 153 is the greatest number of lines that goes through. One more gives no table at all, not
    // one cut to 153 lines, so no line is dropped unseen.
    for (int count : {153, 154}) {
        SCOPED_TRACE(count);
        CVARDOGlobalTimer timer;
        // i % 20 keeps the IDs between 65020 and 65039, so the number of lines is the one thing
        // that can be refused. The time rises by a minute per line.
        for (int i = 1; i <= count; ++i)
            ASSERT_TRUE(timer.AddWeekValueConfig(timertest::WeekLine(
                {std::to_string(i).c_str(), 65020 + i % 20, "1.5", At(1899, 12, 30, i / 60, i % 60)})));
        apptest::LogCapture log;
        CComPtr<IGlobalTimerTable> table = timer.GetWeekGlobalTimerTable();
        const std::string lines = log.Lines();
        if (count == 153) {
            ASSERT_TRUE(table);
            EXPECT_EQ(Count(*table), 153);
        } else {
            EXPECT_FALSE(table);
            EXPECT_NE(lines.find("GetWeekGlobalTimerTable - Too many week timer lines: 154"), std::string::npos);
        }
    }
}

TEST(GlobalTimerServer, AServerTableWithATimerWithoutNumberStopsAtThatPosition) {
    CVARDOGlobalTimer source;
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(source.AddWeekValueConfig(
            timertest::WeekLine({std::to_string(i).c_str(), 65020 + i, "2", At(1899, 12, 30, i, 0)})));
    CComPtr<IGlobalTimerTable> table = source.GetWeekGlobalTimerTable();
    ASSERT_TRUE(table);
    // Position 3, counted from 0, is the fourth line. Timer numbers start at 1, so 0 names no
    // timer and the reading stops there, with the three lines before it taken over.
    ASSERT_EQ(table->put_ID(CComVariant(static_cast<INT>(3)), CComVariant(static_cast<SHORT>(0))), S_OK);

    CVARDOGlobalTimer read;
    // The two lines from Fill are gone afterwards although the call returns false: unlike a file
    // that can't be read, a table that fails midway leaves the lines read so far in the record.
    Fill(read);
    apptest::LogCapture log;
    EXPECT_FALSE(read.SetWeekGlobalTimerTable(table));
    EXPECT_NE(log.Lines().find("CVARDOGlobalTimer::SetWeekGlobalTimerTable - Invalid device timer ID: 0"),
              std::string::npos);
    ASSERT_EQ(read.GetWeekTimerCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        const CVARDOWeekTimerValueConfig* line = read.GetWeekValueConfigWithIndex(std::to_string(i).c_str());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetTimerId(), 65020 + i);
        // The "2" went out as a number and comes back with two decimals.
        EXPECT_EQ(line->GetValue(), "2.00");
    }
    // A null table is refused as well.
    EXPECT_FALSE(read.SetWeekGlobalTimerTable(CComPtr<IGlobalTimerTable>()));
}

// The day arrays as vectors; both must be there.
struct DayArrays {
    std::vector<double> days;
    std::vector<int> codes;
};

// Fetches the two arrays, copies them into vectors and frees them. The model hands over both or
// neither: after a refusal both pointers must still be null, so there is nothing to destroy on
// that return.
bool Arrays(const CVARDOGlobalTimer& timer, DayArrays& arrays) {
    SAFEARRAY* days = nullptr;
    SAFEARRAY* codes = nullptr;
    const bool made = timer.GetDayTimerTableAsSafeArrays(&days, &codes);
    EXPECT_EQ(made, days != nullptr);
    EXPECT_EQ(made, codes != nullptr);
    if (!made)
        return false;
    zuk::CDoubleArray dayArray;
    zuk::CIntArray codeArray;
    // The values are copied out here, before the SAFEARRAYs are destroyed; the vectors are then
    // filled from these copies.
    EXPECT_TRUE(zuk::CVariantUtilities::CDoubleArrayFromSafeArray(dayArray, days));
    EXPECT_TRUE(zuk::CVariantUtilities::CIntArrayFromSafeArray(codeArray, codes));
    SafeArrayDestroy(days);
    SafeArrayDestroy(codes);
    arrays.days.assign(dayArray.GetData(), dayArray.GetData() + dayArray.GetSize());
    arrays.codes.assign(codeArray.GetData(), codeArray.GetData() + codeArray.GetSize());
    return true;
}

TEST(GlobalTimerServer, DayLinesBecomeCodesAndDatesAndComeBackTheSame) {
    CVARDOGlobalTimer timer;
    Fill(timer);
    DayArrays arrays;
    ASSERT_TRUE(Arrays(timer, arrays));
    // The type is in the low five bits and the flags are above it: 3 + 128 + 32 = 163 for end of
    // region with yearly repeat, 12 + 64 = 76 for start of region.
    EXPECT_EQ(arrays.codes, (std::vector<int>{163, 76}));
    // A date without a time is a whole number as a DATE, so the doubles compare exactly.
    EXPECT_EQ(arrays.days, (std::vector<double>{At(2026, 12, 24).GetDATE(), At(2027, 1, 1).GetDATE()}));

    zuk::CDoubleArray dayArray;
    zuk::CIntArray codeArray;
    for (double day : arrays.days)
        dayArray.Add(day);
    for (int code : arrays.codes)
        codeArray.Add(code);
    SAFEARRAY* days = nullptr;
    SAFEARRAY* codes = nullptr;
    ASSERT_TRUE(zuk::CVariantUtilities::SafeArrayFromCDoubleArray(&days, dayArray));
    ASSERT_TRUE(zuk::CVariantUtilities::SafeArrayFromCIntArray(&codes, codeArray));
    CVARDOGlobalTimer read;
    EXPECT_TRUE(read.SetDayTimerTableAsSafeArray(&days, &codes));
    // Lines counts both tables, so this also says that no week line appeared.
    EXPECT_EQ(Lines(read).size(), 2u);
    for (int i = 1; i <= 2; ++i) {
        const CString index(std::to_string(i).c_str());
        std::string back = Content(*read.GetDayValueConfigWithIndex(index));
        EXPECT_EQ(back, Content(*timer.GetDayValueConfigWithIndex(index)));
    }
    SafeArrayDestroy(days);
    SafeArrayDestroy(codes);
}

TEST(GlobalTimerServer, DayLinesAndArraysThatDoNotFitAreRefused) {
    struct Case {
        const char* what;
        std::vector<timertest::Day> lines;
        const char* log;
    };
    const zuk::CDateTime day = At(2026, 5, 1);
    // 31 is the greatest type that fits in five bits; 32 would fall on a flag bit. Of the indexes
    // 1, 2 and 5 the last is beyond the count of 3.
    const Case cases[] = {
        {"type beyond five bits", {{"1", 32, day}}, "Invalid day type: 32"},
        {"negative type", {{"1", -1, day}}, "Invalid day type: -1"},
        {"a gap in the indexes", {{"1", 3, day}, {"2", 3, day}, {"5", 3, day}}, "Invalid line index: 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVARDOGlobalTimer timer;
        for (const timertest::Day& line : c.lines)
            ASSERT_TRUE(timer.AddDayValueConfig(timertest::DayLine(line)));
        apptest::LogCapture log;
        DayArrays arrays;
        // Arrays checks at the same time that neither pointer was set.
        EXPECT_FALSE(Arrays(timer, arrays));
        EXPECT_NE(log.Lines().find(std::string("CVARDOGlobalTimer::GetDayTimerTableAsSafeArrays - ") + c.log),
                  std::string::npos);
    }

    // Arrays of different lengths leave the day table as it was.
    CVARDOGlobalTimer timer;
    Fill(timer);
    const std::vector<std::string> before = Lines(timer);
    zuk::CDoubleArray dayArray;
    zuk::CIntArray codeArray;
    // Makes the codes 0 to 4 but just four dates, so the fifth code has no day.
    for (int i = 0; i < 5; ++i) {
        codeArray.Add(i);
        if (i < 4)
            dayArray.Add(day.GetDATE());
    }
    SAFEARRAY* days = nullptr;
    SAFEARRAY* codes = nullptr;
    ASSERT_TRUE(zuk::CVariantUtilities::SafeArrayFromCDoubleArray(&days, dayArray));
    ASSERT_TRUE(zuk::CVariantUtilities::SafeArrayFromCIntArray(&codes, codeArray));
    // One capture spans both refused calls, so both messages are looked for in the same text.
    apptest::LogCapture log;
    EXPECT_FALSE(timer.SetDayTimerTableAsSafeArray(&days, &codes));
    SAFEARRAY* none = nullptr;
    // `none` is a null array behind a valid pointer, so the call has to look at the array and not
    // just at its argument.
    EXPECT_FALSE(timer.SetDayTimerTableAsSafeArray(&none, &codes));
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("SetDayTimerTableAsSafeArray - Invalid count IDs or days"), std::string::npos);
    EXPECT_NE(lines.find("SetDayTimerTableAsSafeArray - Invalid global days timer table"), std::string::npos);
    // Compared after both refusals: neither may have cleared the day table before its check.
    EXPECT_EQ(Lines(timer), before);
    SafeArrayDestroy(days);
    SafeArrayDestroy(codes);
}

} // namespace
