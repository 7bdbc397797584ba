// Real meter telegrams, decoded and compared with the results of another, independent decoder
// (the `.expected.xml` beside each telegram), and malformed telegrams that must be refused or
// decoded only as far as they are sound.
//
// That decoder's texts differ from ours; the tables below map its medium, function and unit texts
// to ours. Where our decoding differs from it on purpose, kNoReading says so record by record.
// Storage numbers are not compared: this parser skips the DIFEs and keeps no storage number, so
// records are matched by their position in the telegram instead.

#include "mbus/CUDFilter.h"

#include "MBusTestData.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using mbustest::Bytes;
using mbustest::Hex;

// ---- the other decoder's results ----

struct ExpectedRecord {
    std::string function;
    std::string unit;
    std::string quantity;
    std::string value;
};

struct Expected {
    std::map<std::string, std::string> slave;
    std::vector<ExpectedRecord> records;
};

std::string Text(xmlNode* node) {
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content != nullptr ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

bool Named(xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// The files declare ISO-8859-1 but hold UTF-8 (the degree sign is C2h B0h): they are read as UTF-8.
Expected ReadExpected(const std::string& path) {
    Expected expected;
    xmlDoc* doc = xmlReadFile(path.c_str(), "UTF-8", XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_IGNORE_ENC);
    EXPECT_NE(doc, nullptr) << path;
    if (doc == nullptr)
        return expected;
    for (xmlNode* part = xmlDocGetRootElement(doc)->children; part != nullptr; part = part->next) {
        if (Named(part, "SlaveInformation")) {
            for (xmlNode* field = part->children; field != nullptr; field = field->next) {
                if (field->type == XML_ELEMENT_NODE)
                    expected.slave[reinterpret_cast<const char*>(field->name)] = Text(field);
            }
        } else if (Named(part, "DataRecord")) {
            ExpectedRecord record;
            for (xmlNode* field = part->children; field != nullptr; field = field->next) {
                if (Named(field, "Function"))
                    record.function = Text(field);
                else if (Named(field, "Unit"))
                    record.unit = Text(field);
                else if (Named(field, "Quantity"))
                    record.quantity = Text(field);
                else if (Named(field, "Value"))
                    record.value = Text(field);
            }
            expected.records.push_back(record);
        }
    }
    xmlFreeDoc(doc);
    return expected;
}

// ---- the mapping of its texts to ours ----

struct MediumName {
    const char* theirs;
    const char* ours;
};

constexpr MediumName kMedia[] = {
    {"Other", "Other"},
    {"Electricity", "Electricity"},
    {"Gas", "Gas"},
    {"Heat: Outlet", "Heat (measured at outlet)"},
    {"Heat: Inlet", "Heat (measured at inlet)"},
    {"Warm water (30-90\xC2\xB0"
     "C)",
     "Hot Water"},
    {"Water", "Water"},
    {"Cold water", "Cold Water"},
    {"Heat Cost Allocator", "Heat Cost Allocator"},
    {"Bus/System", "Bus/System"},
    {"Heat", "Heat"}, // fixed structure
};

struct FunctionName {
    const char* theirs;
    CMBusValue::enVALUETYPE ours;
};

constexpr FunctionName kFunctions[] = {
    {"Instantaneous value", CMBusValue::VALUE_INSTANTANEOUS},
    {"Maximum value", CMBusValue::VALUE_MAXIMUM},
    {"Minimum value", CMBusValue::VALUE_MINIMUM},
    {"Value during error state", CMBusValue::VALUE_ERROR},
    {"Actual value", CMBusValue::VALUE_UNKNOWN}, // fixed structure: no function field
};

// Our unit text, theirs, and what one of ours is in theirs.
struct UnitName {
    const char* ours;
    const char* theirs;
    double scale;
};

constexpr UnitName kUnits[] = {
    {"Wh", "Wh", 1},
    {"kWh", "kWh", 1},
    {"W", "W", 1},
    {"m^3", "m^3", 1},
    // Our parser appends the "per input" VIFE to the unit; the other decoder drops it.
    {"m^3/inc. input", "m^3", 1},
    {"m^3/h", "m^3/h", 1},
    {"l", "l", 1},
    {"Volts", "V", 1},
    {"A", "A", 1},
    {"C, flow",
     "\xC2\xB0"
     "C",
     1},
    {"C, return",
     "\xC2\xB0"
     "C",
     1},
    {"C, externel",
     "\xC2\xB0"
     "C",
     1},
    {"K, diff", "K", 1},
    {"seconds", "s", 1},
    {"minutes", "s", 60},
    {"hours", "s", 3600},
    {"days", "s", 86400},
    {"Heat Cost Alocator (dimensonless)", "Units for H.C.A.", 1},
    {"Same but historic", "reserved but historic", 1},
    // Dimensionless and identifying quantities: the other decoder writes no unit.
    {"fabrication no.", "", 1},
    {"8 digit ID", "", 1},
    {"Device type", "", 1},
    {"Digital Input", "", 1},
    {"Firmware Version", "", 1},
    {"Software Version", "", 1},
    {"Model/Version", "", 1},
    {"Parameter set ID", "", 1},
    {"binary error flags", "", 1},
    {"customer location", "", 1},
    {"dimensionless", "", 1},
    {"reset counter", "", 1},
    {"manu specific", "", 1},
};

const UnitName* FindUnit(const char* ours) {
    for (const UnitName& unit : kUnits) {
        if (std::string(unit.ours) == ours)
            return &unit;
    }
    return nullptr;
}

// Records for which our parser gives no reading on purpose, where the other decoder shows one.
struct NoReading {
    const char* fixture;
    int record;
    const char* reason;
};

constexpr const char* kVendorVif = "manufacturer-specific VIF: the data are skipped, not interpreted";
constexpr const char* kHexBcd = "BCD digits above 9 are no decimal number";
constexpr const char* kNoDate = "a date or time field of zeros carries no date";
constexpr const char* kTextData = "the data are text, not a number";

constexpr NoReading kNoReading[] = {
    {"abb_f95", 2, kHexBcd},
    {"abb_f95", 3, kHexBcd},
    {"EMU_EMU-Professional-375-M-Bus", 26, kVendorVif},
    {"EMU_EMU-Professional-375-M-Bus", 27, kVendorVif},
    {"EMU_EMU-Professional-375-M-Bus", 28, kVendorVif},
    {"EMU_EMU-Professional-375-M-Bus", 29, kVendorVif},
    {"SBC_Saia-Burgess-ALE3", 16, kVendorVif},
    {"SBC_Saia-Burgess-ALE3", 19, kVendorVif},
    {"berg_dz_plus", 10, kVendorVif},
    {"berg_dz_plus", 11, kVendorVif},
    {"berg_dz_plus", 12, kVendorVif},
    {"berg_dz_plus", 13, kVendorVif},
    {"berg_dz_plus", 15, kVendorVif},
    {"electricity-meter-2", 16, kVendorVif},
    {"electricity-meter-2", 19, kVendorVif},
    {"ACW_Itron-BM-plus-m", 2, kNoDate},
    {"itron_bm_+m", 2, kNoDate},
    {"siemens_water", 3, kNoDate},
    {"siemens_wfh21", 3, kNoDate},
    {"REL-Relay-Padpuls2", 1, kNoDate},
    {"ACW_Itron-CYBLE-M-Bus-14", 1, kTextData},
    {"itron_cyble_m-bus_v1.4_gas", 1, kTextData},
    {"itron_cyble_m-bus_v1.4_water", 1, kTextData},
    {"siemens_water", 6, kTextData},
    {"siemens_wfh21", 6, kTextData},
    {"example_binary16_lvar", 0, "a 16-byte binary number does not fit a double"},
};

const NoReading* FindNoReading(const std::string& fixture, int record) {
    for (const NoReading& entry : kNoReading) {
        if (fixture == entry.fixture && record == entry.record)
            return &entry;
    }
    return nullptr;
}

// "YYYY-MM-DDTHH:MM:SS" of an OLE DATE, computed here apart from the library.
std::string IsoText(double date) {
    long long seconds = std::llround(date * 86400.0);
    // Civil from days, counted from 0000-03-01: the OLE epoch lies 25569 days before 1970-01-01,
    // which lies 719468 days after 0000-03-01.
    long long days = seconds / 86400 - 25569 + 719468;
    seconds %= 86400;
    const long long era = days / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld", year, month, day, seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return text;
}

Bytes ReadTelegram(const std::filesystem::path& path) {
    return Hex(mbustest::ReadFile(path.string()));
}

std::vector<std::filesystem::path> Telegrams(const char* folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(mbustest::FixtureFolder(folder))) {
        if (entry.path().extension() == ".hex")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void CompareHeader(const std::string& name, const CUDFilter& ours, const Expected& expected) {
    const std::map<std::string, std::string>& slave = expected.slave;
    const std::string id = slave.at("Id");
    if (id.find_first_not_of("0123456789") == std::string::npos)
        EXPECT_EQ(ours.m_ulIdentNumber, std::stoul(id)) << name;
    else
        EXPECT_EQ(ours.m_ulIdentNumber, 0u) << name << ": " << kHexBcd;
    EXPECT_EQ(std::string(ours.m_strManufacturer), slave.count("Manufacturer") ? slave.at("Manufacturer") : "") << name;
    EXPECT_EQ(ours.m_ulAccessNumber, std::stoul(slave.at("AccessNumber"))) << name;

    const MediumName* medium = nullptr;
    for (const MediumName& m : kMedia) {
        if (slave.at("Medium") == m.theirs)
            medium = &m;
    }
    ASSERT_NE(medium, nullptr) << name << ": no mapping for medium " << slave.at("Medium");
    EXPECT_STREQ(ours.m_strMedium, medium->ours) << name;

    // Variable structure: "%02X " and the text; fixed structure: only its text.
    const std::string status = slave.at("Status");
    if (ours.GetFilterFrame().m_ucCI == 0x73)
        EXPECT_EQ(std::string(ours.m_strApplicationStatus), status == "00" ? "OK" : "?") << name;
    else
        EXPECT_EQ(std::string(ours.m_strApplicationStatus).substr(0, 3), status + " ") << name;
}

void CompareRecord(const std::string& name, int index, const CMBusValue& ours, const ExpectedRecord& theirs) {
    const std::string where = name + " record " + std::to_string(index);
    if (theirs.function.empty()) {
        // The other decoder gives up on a VIF it does not know (7Bh); ours keeps it as "unknown".
        EXPECT_STREQ(ours.m_strUnit, "unknown") << where;
        return;
    }
    const FunctionName* function = nullptr;
    for (const FunctionName& f : kFunctions) {
        if (theirs.function == f.theirs)
            function = &f;
    }
    ASSERT_NE(function, nullptr) << where << ": no mapping for " << theirs.function;
    EXPECT_EQ(ours.m_eType, function->ours) << where;

    if (const NoReading* none = FindNoReading(name, index)) {
        EXPECT_FALSE(ours.m_bValid) << where << ": " << none->reason;
        return;
    }
    ASSERT_TRUE(ours.m_bValid) << where << " (" << ours.m_strUnit << ")";

    const std::string unit = static_cast<const char*>(ours.m_strUnit);
    if (unit == "date" || unit == "date & time") {
        EXPECT_EQ(theirs.unit, "-") << where;
        const std::string iso = IsoText(ours.m_dValue);
        EXPECT_EQ(unit == "date" ? iso.substr(0, 10) : iso + "Z", theirs.value) << where;
        return;
    }
    double scale = 1;
    if (const UnitName* mapped = FindUnit(unit.c_str())) {
        EXPECT_EQ(theirs.unit, mapped->theirs) << where << " (" << unit << ")";
        scale = mapped->scale;
    } else {
        // A plain-text unit: the other decoder shows it as the quantity.
        EXPECT_EQ(theirs.unit, "-") << where;
        EXPECT_EQ(theirs.quantity, unit) << where;
    }
    char* end = nullptr;
    const double expected = std::strtod(theirs.value.c_str(), &end);
    ASSERT_NE(end, theirs.value.c_str()) << where << ": " << theirs.value;
    EXPECT_NEAR(ours.m_dValue * scale, expected, 1e-6 + 1e-9 * std::fabs(expected)) << where << " (" << unit << ")";
}

TEST(FixtureTelegrams, EveryRealTelegramDecodesAsTheOtherDecoderReadsIt) {
    const auto files = Telegrams("frames");
    ASSERT_GE(files.size(), 49u);
    for (const auto& path : files) {
        const std::string name = path.stem().string();
        const Bytes telegram = ReadTelegram(path);
        CMBusFrame frame;
        ASSERT_TRUE(frame.SetFrame(telegram.data(), static_cast<int>(telegram.size()))) << name;
        CUDFilter ours(frame);
        ASSERT_TRUE(ours.m_bValid) << name;
        EXPECT_FALSE(ours.m_bIncomplete) << name;
        EXPECT_FALSE(ours.m_bEnciphered) << name;

        std::filesystem::path expectedPath = path;
        expectedPath.replace_extension(".expected.xml");
        const Expected expected = ReadExpected(expectedPath.string());
        CompareHeader(name, ours, expected);

        // The other decoder lists the DIF 0Fh/1Fh block as a record; ours keeps its bytes apart.
        std::vector<ExpectedRecord> records;
        for (const ExpectedRecord& record : expected.records) {
            if (record.function == "Manufacturer specific" || record.function == "More records follow") {
                EXPECT_EQ(ours.m_bMoreRecords, record.function == "More records follow") << name;
                EXPECT_EQ(ours.m_iManufacturerDataLength > 0, !record.value.empty()) << name;
            } else {
                records.push_back(record);
            }
        }
        ASSERT_EQ(ours.m_aValues.size(), records.size()) << name;
        for (std::size_t i = 0; i < records.size(); ++i)
            CompareRecord(name, static_cast<int>(i), *ours.m_aValues[i], records[i]);
    }
}

TEST(FixtureTelegrams, MalformedTelegramsAreRefusedOrDecodedOnlyAsFarAsSound) {
    enum Outcome { FrameRefused, DataRefused, Decoded, DecodedIncomplete };
    struct Case {
        const char* name;
        Outcome outcome;
        std::size_t values; // values kept
    };
    const Case cases[] = {
        {"application_busy", DataRefused, 0}, // CI 70h: an error report, no data structure
        {"buffer_too_long", DataRefused, 0},
        {"error", DataRefused, 0},
        {"invalid_length", FrameRefused, 0},
        {"invalid_length2", DataRefused, 0}, // fixed structure of 15 bytes
        {"manual_frame1", FrameRefused, 0},
        {"manual_frame4", DataRefused, 0}, // CI 51h: sent to a slave
        {"manual_frame5", DataRefused, 0},
        {"manual_frame6", DataRefused, 0},
        {"premature_end_of_data1", DecodedIncomplete, 2},
        {"premature_end_of_data2", DecodedIncomplete, 2},
        {"premature_end_of_dif1", DecodedIncomplete, 2}, // ends after a DIF
        {"premature_end_of_dif2", DataRefused, 2},       // DIFE chain runs off the end
        {"premature_end_of_record", DataRefused, 0},
        {"premature_end_of_var_vif1", DataRefused, 3}, // plain-text unit longer than the data
        {"premature_end_of_vif1", DecodedIncomplete, 2},
        {"svm_f22_telegram2", Decoded, 0}, // all vendor data after DIF 1Fh
        {"too_long_var_vif", DataRefused, 3},
        {"too_many_dife", Decoded, 3},
        {"too_many_difes", DataRefused, 0},
        {"too_many_readouts", DataRefused, 0},
        {"too_many_records", DataRefused, 0},
        {"too_many_vife", Decoded, 3},
        {"too_many_vifes", DataRefused, 0},
        {"too_short_header", DataRefused, 0},
        {"unimplemented_ci", DataRefused, 0},
        {"unspecified_error", DataRefused, 0},
    };
    const auto files = Telegrams("error-frames");
    ASSERT_EQ(files.size(), std::size(cases));
    for (const Case& c : cases) {
        const Bytes telegram = ReadTelegram(mbustest::FixtureFolder("error-frames") + "/" + c.name + ".hex");
        ASSERT_FALSE(telegram.empty()) << c.name;
        CMBusFrame frame;
        const bool framed = frame.SetFrame(telegram.data(), static_cast<int>(telegram.size()));
        EXPECT_EQ(framed, c.outcome != FrameRefused) << c.name;
        if (!framed)
            continue;
        CUDFilter ours(frame);
        EXPECT_EQ(ours.m_bValid, c.outcome == Decoded || c.outcome == DecodedIncomplete) << c.name;
        EXPECT_EQ(ours.m_bIncomplete, c.outcome == DecodedIncomplete) << c.name;
        EXPECT_EQ(ours.m_aValues.size(), c.values) << c.name;
        for (const CMBusValue& value : ours.m_aValues)
            EXPECT_FALSE(value.m_strUnit.IsEmpty()) << c.name;
    }
}

// Every cut of every real telegram: nothing may be read past the cut, and what is decoded is the
// beginning of what the whole telegram gives, never a value the cut invented.
TEST(FixtureTelegrams, EveryCutOfARealTelegramDecodesOnlyWhatItHolds) {
    for (const auto& path : Telegrams("frames")) {
        const Bytes telegram = ReadTelegram(path);
        CMBusFrame whole;
        ASSERT_TRUE(whole.SetFrame(telegram.data(), static_cast<int>(telegram.size())));
        const CUDFilter complete(whole);
        const int length = whole.m_iUserDataLength;
        for (int cut = 1; cut < length; ++cut) {
            const Bytes part(whole.m_pUserData.get(), whole.m_pUserData.get() + cut);
            CMBusFrame frame;
            ASSERT_TRUE(frame.SetNoFrame(part.data(), cut));
            frame.m_ucCI = whole.m_ucCI;
            const CUDFilter ours(frame);
            if (!ours.m_bValid)
                continue;
            const std::string where = path.stem().string() + " cut at " + std::to_string(cut);
            ASSERT_LE(ours.m_aValues.size(), complete.m_aValues.size()) << where;
            for (std::size_t i = 0; i < ours.m_aValues.size(); ++i) {
                const CMBusValue& got = *ours.m_aValues[i];
                const CMBusValue& full = *complete.m_aValues[i];
                EXPECT_EQ(std::string(got.m_strUnit), std::string(full.m_strUnit)) << where << " record " << i;
                EXPECT_EQ(got.m_bValid, full.m_bValid) << where << " record " << i;
                if (got.m_bValid && full.m_bValid) {
                    EXPECT_EQ(got.m_dValue, full.m_dValue) << where << " record " << i;
                }
            }
        }
    }
}

} // namespace
