// The global timer tables to the simulated device and back: the week table as the server's
// timer table object in its blocks with the timer names, the day list as its arrays.
#include "ConnectedSimulator.h"
#include "GlobalTimerTestSupport.h"

#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

namespace {

using timertest::At;

// The base supplies `device` and `connection`. gtest builds a new fixture object for every test,
// so each test works on a connection it opened itself.
class GlobalTimerDevice : public ::testing::Test, protected apptest::ConnectedSimulator {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }

    // Codes of the requests received from position `from` on, in order. Callers take
    // Requests().size() just before the call under test, which leaves out earlier traffic such as
    // connecting.
    std::vector<std::uint16_t> CodesSince(std::size_t from) const {
        std::vector<std::uint16_t> codes;
        const std::vector<sim::SimFrame> all = device.Requests();
        for (std::size_t i = from; i < all.size(); ++i)
            codes.push_back(all[i].code);
        return codes;
    }
};

// Two decimals with a point, as the read-out gives a value back.
std::string TwoDecimals(double value) {
    // to_chars ignores the locale, so the decimal sign stays a point. It writes no terminating
    // null, hence the string is built up to `end`. 12.5 gives "12.50".
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    return std::string(text, end);
}

TEST_F(GlobalTimerDevice, WeekTableGoesInItsBlocksAndComesBackAsEqualLines) {
    // 120 lines fill three blocks; the device keeps them in time order, and so do the INDEX
    // values here. Every timer has one name, as the property page keeps it.
    CVARDOGlobalTimer sent;
    for (int i = 1; i <= 120; ++i) {
        const int device = (i - 1) % 20 + 1;
        const std::string value = i == 1 ? "12.5" : i == 3 ? "7.125" : std::to_string(i) + ".25";
        const std::string name = "T" + std::to_string(device);
        ASSERT_TRUE(sent.AddWeekValueConfig(
            timertest::WeekLine({std::to_string(i).c_str(), 65019 + device, value.c_str(),
                                 At(1899, 12, 30, i / 60, i % 60), name.c_str(), (i * 37) & 0x1FFF})));
    }
    CComPtr<IGlobalTimerTable> table = sent.GetWeekGlobalTimerTable();
    ASSERT_TRUE(table);
    const std::size_t before = device.Requests().size();
    CComVariant result;
    ASSERT_EQ(connection->SetGlobalTimerTable(table, &result), S_OK);
    ASSERT_EQ(result.ChangeType(VT_I4), S_OK);
    EXPECT_EQ(result.lVal, 1);
    // The whole list is compared, so an extra, missing or reordered request fails. The read below
    // uses the same codes plus 100.
    EXPECT_EQ(CodesSince(before), (std::vector<std::uint16_t>{421, 434, 435, 424}));

    const std::size_t beforeRead = device.Requests().size();
    CComPtr<IGlobalTimerTable> read;
    ASSERT_EQ(connection->GetGlobalTimerTable(&read), S_OK);
    ASSERT_TRUE(read);
    EXPECT_EQ(CodesSince(beforeRead), (std::vector<std::uint16_t>{521, 534, 535, 524}));
    CVARDOGlobalTimer back;
    ASSERT_TRUE(back.SetWeekGlobalTimerTable(read));
    ASSERT_EQ(back.GetWeekTimerCount(), 120);
    for (int i = 1; i <= 120; ++i) {
        SCOPED_TRACE(i);
        const CString index(std::to_string(i).c_str());
        const CVARDOWeekTimerValueConfig& expected = *sent.GetWeekValueConfigWithIndex(index);
        const CVARDOWeekTimerValueConfig* line = back.GetWeekValueConfigWithIndex(index);
        ASSERT_NE(line, nullptr);
        CVARDOWeekTimerValueConfig copy = expected;
        copy.SetId(line->GetId());
        copy.SetValue(i == 3 ? "7.125" : TwoDecimals(std::stod(expected.GetValue().GetString())).c_str());
        EXPECT_EQ(timertest::Content(*line), timertest::Content(copy));
    }
    EXPECT_EQ(back.GetWeekValueConfigWithIndex("1")->GetValue(), "12.50");
    EXPECT_EQ(back.GetWeekValueConfigWithIndex("3")->GetValue(), "7.125") << "two decimals would lose the third";
    EXPECT_EQ(back.GetNameFromProgramWithId(65033), "T14");
}

// The week table the device holds, read into the model and sent back unedited, leaves the
// device the same records: values of more than two decimals and odd seconds too.
TEST_F(GlobalTimerDevice, AWeekTableReadOutAndSentBackLeavesTheDeviceItsRecords) {
    CVARDOGlobalTimer sent;
    const char* values[] = {"7.125", "-0.0625", "1013.25", "0.1"};
    for (int i = 1; i <= 4; ++i) {
        zuk::CDateTime time;
        // Gives 1:07:03, 2:14:05, 3:21:07 and 4:28:09.
        time.SetDateTime(1899, 12, 30, i, 7 * i, 2 * i + 1);
        ASSERT_TRUE(sent.AddWeekValueConfig(
            timertest::WeekLine({std::to_string(i).c_str(), 65019 + i, values[i - 1], time, "T", i})));
    }
    // A failed ASSERT ends this lambda, not the test, which then goes on with the next step.
    const auto send = [&](CVARDOGlobalTimer& timer) {
        CComVariant result;
        ASSERT_EQ(connection->SetGlobalTimerTable(timer.GetWeekGlobalTimerTable(), &result), S_OK);
        ASSERT_EQ(result.ChangeType(VT_I4), S_OK);
        EXPECT_EQ(result.lVal, 1);
    };
    // Copies out the records under the four codes that sending a week table writes. They have to
    // be copies, because the second send writes the same records again.
    const auto held = [&] {
        std::vector<sim::Bytes> records;
        device.WithState([&](sim::DeviceState& state) {
            for (std::uint16_t code : {421, 434, 435, 424})
                records.push_back(state.records[code]);
        });
        return records;
    };
    send(sent);
    const std::vector<sim::Bytes> before = held();
    CComPtr<IGlobalTimerTable> read;
    ASSERT_EQ(connection->GetGlobalTimerTable(&read), S_OK);
    CVARDOGlobalTimer back;
    ASSERT_TRUE(back.SetWeekGlobalTimerTable(read));
    send(back);
    EXPECT_EQ(held(), before);
    EXPECT_EQ(back.GetWeekValueConfigWithIndex("2")->GetValue(), "-0.0625");
}

TEST_F(GlobalTimerDevice, DayListGoesAsItsArraysAndComesBackAsEqualLines) {
    CVARDOGlobalTimer sent;
    // The flags are end of region, start of region and yearly repeat, in that order. The third
    // line has all of them with type 12, which makes the code 12 + 128 + 64 + 32 = 236.
    const timertest::Day days[] = {
        {"1", 3, At(2026, 12, 24), true, false, true},
        {"2", 7, At(2026, 12, 31), false, true, false},
        {"3", 12, At(2027, 1, 1), true, true, true},
        {"4", 0, At(2027, 4, 5)},
    };
    for (const timertest::Day& day : days)
        ASSERT_TRUE(sent.AddDayValueConfig(timertest::DayLine(day)));
    // The arrays are the test's to destroy, both this pair from the model and, further down, the
    // pair that GetGlobalTimerDays returns. Each pair is freed after its last use.
    SAFEARRAY* dates = nullptr;
    SAFEARRAY* codes = nullptr;
    ASSERT_TRUE(sent.GetDayTimerTableAsSafeArrays(&dates, &codes));
    const std::size_t before = device.Requests().size();
    CComVariant result;
    ASSERT_EQ(connection->SetGlobalTimerDays(dates, codes, &result), S_OK);
    SafeArrayDestroy(dates);
    SafeArrayDestroy(codes);
    ASSERT_EQ(result.ChangeType(VT_I4), S_OK);
    EXPECT_EQ(result.lVal, 1);
    EXPECT_EQ(CodesSince(before), (std::vector<std::uint16_t>{422}));
    // The first record's code byte: 3 + 128 + 32.
    sim::Bytes record;
    device.WithState([&](sim::DeviceState& state) { record = state.records[422]; });
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record[0], 163);

    SAFEARRAY* readDates = nullptr;
    SAFEARRAY* readCodes = nullptr;
    CComVariant ok;
    const std::size_t beforeRead = device.Requests().size();
    ASSERT_EQ(connection->GetGlobalTimerDays(&readDates, &readCodes, &ok), S_OK);
    EXPECT_EQ(CodesSince(beforeRead), (std::vector<std::uint16_t>{522}));
    CVARDOGlobalTimer back;
    EXPECT_TRUE(back.SetDayTimerTableAsSafeArray(&readDates, &readCodes));
    SafeArrayDestroy(readDates);
    SafeArrayDestroy(readCodes);
    ASSERT_EQ(back.GetDayTimerCount(), 4);
    for (const timertest::Day& day : days) {
        SCOPED_TRACE(day.index);
        const CVARDODayTimerValueConfig* line = back.GetDayValueConfigWithIndex(day.index);
        ASSERT_NE(line, nullptr);
        // As with the week lines, the copy takes the ID of the line read back, so a different ID
        // can't fail the comparison.
        CVARDODayTimerValueConfig copy = *sent.GetDayValueConfigWithIndex(day.index);
        copy.SetId(line->GetId());
        EXPECT_EQ(timertest::Content(*line), timertest::Content(copy));
    }
}

} // namespace
