// The time-zone list: from the system's database, and from a list written into the registry.
#include "AppTestSupport.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "win/Registry.h"
#include "win/TimeZones.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// TZ for as long as the object lives.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        const char* previous = std::getenv("TZ");
        m_had = previous != nullptr;
        m_previous = m_had ? previous : "";
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedZone() {
        m_had ? setenv("TZ", m_previous.c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    std::string m_previous;
};

// The position of a zone among the entries of the database's zone table.
int TablePosition(const std::string& zone) {
    std::ifstream table("/usr/share/zoneinfo/zone.tab");
    int position = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line.find("\t" + zone + "\t") != std::string::npos || line.ends_with("\t" + zone))
            return position;
        ++position;
    }
    return -1;
}

TEST(TimeZones, TheSystemDatabaseRunsFromWestToEastAndHoldsTheLocalZone) {
    apptest::ScopedConfigHome config(apptest::ScopedConfigHome::SystemTimeZones);
    ScopedZone berlin("Europe/Berlin");
    CVARDOManagerAppCore app;
    CVARDOTimeZoneInfoManager* zones = app.GetTimeZoneInfoManager();
    ASSERT_NE(zones, nullptr);
    ASSERT_GT(zones->GetTimeZoneCount(), 300);
    for (int i = 1; i < zones->GetCount(); ++i) {
        const CVARDORegistryTimeZoneInfo* before = zones->GetRegistryTimeZoneInfoFromIndex(i - 1);
        const CVARDORegistryTimeZoneInfo* after = zones->GetRegistryTimeZoneInfoFromIndex(i);
        ASSERT_GE(before->m_tzi.Bias, after->m_tzi.Bias) << i;
        if (before->m_tzi.Bias == after->m_tzi.Bias) {
            ASSERT_LT(std::strcmp(before->m_standardName, after->m_standardName), 0) << i;
        }
    }
    const int current = zones->GetCurrentTimeZone();
    ASSERT_GE(current, 0);
    const CVARDORegistryTimeZoneInfo* zone = zones->GetRegistryTimeZoneInfoFromIndex(current);
    EXPECT_STREQ(zone->m_standardName, "Europe/Berlin");
    EXPECT_STREQ(zone->m_display, "(UTC+01:00) Europe/Berlin");
    EXPECT_STREQ(zone->m_daylightName, "CEST");
    EXPECT_STREQ(zone->m_mapId, "");
    EXPECT_EQ(zone->m_index, TablePosition("Europe/Berlin"));
    EXPECT_EQ(zone->m_tzi.Bias, -60);
    EXPECT_EQ(zone->m_tzi.StandardBias, 0);
    EXPECT_EQ(zone->m_tzi.DaylightBias, -60);
    // Back to standard time on the last Sunday of October at 03:00, ahead on the last Sunday of
    // March at 02:00.
    const SYSTEMTIME& standard = zone->m_tzi.StandardDate;
    const SYSTEMTIME& daylight = zone->m_tzi.DaylightDate;
    EXPECT_EQ(std::tie(standard.wMonth, standard.wDay, standard.wDayOfWeek, standard.wHour),
              std::make_tuple(WORD{10}, WORD{5}, WORD{0}, WORD{3}));
    EXPECT_EQ(std::tie(daylight.wMonth, daylight.wDay, daylight.wDayOfWeek, daylight.wHour),
              std::make_tuple(WORD{3}, WORD{5}, WORD{0}, WORD{2}));
}

TEST(TimeZones, LocalZoneInformation) {
    struct Case {
        const char* tz;
        LONG bias;
        LONG daylightBias;
        const char* standardName;
        WORD daylightMonth;
    };
    const Case cases[] = {
        {"America/New_York", 300, -60, "America/New_York", 3},
        {":Asia/Kolkata", -330, 0, "Asia/Kolkata", 0},
        {"Australia/Sydney", -600, -60, "Australia/Sydney", 10},
        {"XYZ-5", -300, 0, "XYZ", 0},
    };
    for (const Case& test : cases) {
        ScopedZone zone(test.tz);
        TIME_ZONE_INFORMATION information{};
        const DWORD kind = GetTimeZoneInformation(&information);
        EXPECT_EQ(kind == TIME_ZONE_ID_UNKNOWN, test.daylightMonth == 0) << test.tz;
        EXPECT_EQ(information.Bias, test.bias) << test.tz;
        EXPECT_EQ(information.DaylightBias, test.daylightBias) << test.tz;
        EXPECT_EQ(CString(information.StandardName), test.standardName) << test.tz;
        EXPECT_EQ(information.DaylightDate.wMonth, test.daylightMonth) << test.tz;
    }
}

// A zone key of the test's own list.
struct WrittenZone {
    const char* key;
    const char* standardName;
    LONG bias;
    bool withMapAndIndex;
};

void WriteZone(const WrittenZone& zone, DWORD index) {
    HKEY key = nullptr;
    const CString path = CString(win::kTimeZonesKey) + "\\" + zone.key;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                             &key, nullptr),
              ERROR_SUCCESS);
    auto text = [&](const char* name, const char* value) {
        RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                      static_cast<DWORD>(std::strlen(value) + 1));
    };
    text("Display", zone.key);
    text("Std", zone.standardName);
    text("Dlt", "daylight");
    BYTE tzi[44] = {};
    std::memcpy(tzi, &zone.bias, sizeof zone.bias);
    RegSetValueEx(key, "TZI", 0, REG_BINARY, tzi, sizeof tzi);
    if (zone.withMapAndIndex) {
        text("MapID", "-1,80");
        RegSetValueEx(key, "Index", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&index), sizeof index);
    }
    RegCloseKey(key);
}

TEST(TimeZones, AWrittenListIsSortedByBiasThenStandardName) {
    apptest::ScopedConfigHome config;
    const WrittenZone written[] = {
        {"Berlin", "W. Europe Standard Time", -60, true},  {"London", "GMT Standard Time", 0, true},
        {"Dateline", "Dateline Standard Time", 720, true}, {"Lisbon", "GMT Standard Time 2", 0, false},
        {"Azores", "Azores Standard Time", 60, true},      {"Casablanca", "Casablanca Standard Time", 0, true},
    };
    for (DWORD i = 0; i < std::size(written); ++i)
        WriteZone(written[i], 100 + i);

    ScopedZone local("XYZ-5");
    CVARDOManagerAppCore app;
    CVARDOTimeZoneInfoManager& zones = *app.GetTimeZoneInfoManager();
    const char* order[] = {"Dateline", "Azores", "Casablanca", "London", "Lisbon", "Berlin"};
    ASSERT_EQ(zones.GetCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(zones.GetRegistryTimeZoneInfoFromIndex(i)->m_display, order[i]) << i;
    const CVARDORegistryTimeZoneInfo* lisbon = zones.GetRegistryTimeZoneInfoFromIndex(4);
    EXPECT_STREQ(lisbon->m_mapId, "");
    EXPECT_EQ(lisbon->m_index, 0);
    EXPECT_STREQ(zones.GetRegistryTimeZoneInfoFromIndex(5)->m_mapId, "-1,80");
    EXPECT_EQ(zones.GetRegistryTimeZoneInfoFromIndex(5)->m_index, 100);
    EXPECT_NE(lisbon->m_id, zones.GetRegistryTimeZoneInfoFromIndex(5)->m_id);

    apptest::LogCapture log;
    EXPECT_EQ(zones.GetRegistryTimeZoneInfoFromIndex(-1), nullptr);
    EXPECT_EQ(zones.GetRegistryTimeZoneInfoFromIndex(6), nullptr);
    EXPECT_NE(log.Lines().find("CVARDOTimeZoneInfoManager::GetRegistryTimeZoneInfoFromIndex - Invalid Index"),
              std::string::npos);
    // A custom rule that the list does not hold.
    EXPECT_EQ(zones.GetCurrentTimeZone(), -1);
}

TEST(TimeZones, TheLocalZoneIsFoundInAWrittenListByBiasAndStandardName) {
    apptest::ScopedConfigHome config;
    WriteZone({"Decoy", "XYZ", 0, true}, 0);
    WriteZone({"Own", "XYZ", -300, true}, 1);
    ScopedZone local("XYZ-5");
    CVARDOManagerAppCore app;
    CVARDOTimeZoneInfoManager& zones = *app.GetTimeZoneInfoManager();
    const int current = zones.GetCurrentTimeZone();
    ASSERT_GE(current, 0);
    EXPECT_STREQ(zones.GetRegistryTimeZoneInfoFromIndex(current)->m_display, "Own");
}

} // namespace
