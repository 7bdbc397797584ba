/*
 * Turns the code bytes of M-Bus telegrams into texts and scale factors, and texts back into codes.
 * Dense codes index an array directly, sparse ones are found by scanning rows, and the rows behind
 * GetTable844a and GetTable844b are resolved at compile time into an index by code. GetFixedUnit
 * and those two lookups set the factor afresh, whereas AddUnitExtention changes the one it is
 * given, so it has to run after them. Returned texts are not the caller's to free, and the one
 * from GetApplicationStatus is overwritten by its next call.
 */
#include "mbus/CMBusCodeTables.h"

#include "mbus/HexText.h"
#include "zukcommon/Log.h"

#include <array>
#include <cstring>
#include <iterator>

using namespace mbus::detail;
using zuk::CMonitor;
using zuk::LogLine;

namespace {

// A unit whose factor is 10^((code & digitMask) + bias), chosen when code & mask == value.
struct UnitRow {
    unsigned char mask;
    unsigned char value;
    const char* text;
    unsigned char digitMask;
    signed char bias;
};

// Codes after VIF FDh, in the order they are tested.
constexpr UnitRow kTable844a[] = {
    {0x70, 0x40, "Volts", 0x0F, -9},
    {0x70, 0x50, "A", 0x0F, -12},
    {0x7C, 0x00, "Currency - Credit", 0x03, -3},
    {0x7C, 0x04, "Currency - Debit", 0x03, -3},
    {0x7F, 0x08, "unique telegram ID", 0, 0},
    {0x7F, 0x09, "Device type", 0, 0},
    {0x7F, 0x0A, "Vendor", 0, 0},
    {0x7F, 0x0B, "Parameter set ID", 0, 0},
    {0x7F, 0x0C, "Model/Version", 0, 0},
    {0x7F, 0x0D, "Hardware Version", 0, 0},
    {0x7F, 0x0E, "Firmware Version", 0, 0},
    {0x7F, 0x0F, "Software Version", 0, 0},
    {0x7F, 0x10, "customer location", 0, 0},
    {0x7F, 0x11, "customer", 0, 0},
    {0x7F, 0x12, "user code", 0, 0},
    {0x7F, 0x13, "operator code", 0, 0},
    {0x7F, 0x14, "sysop code", 0, 0},
    {0x7F, 0x15, "developer code", 0, 0},
    {0x7F, 0x16, "pass", 0, 0},
    {0x7F, 0x17, "binary error flags", 0, 0},
    {0x7F, 0x18, "error mask", 0, 0},
    {0x7F, 0x1A, "Digital Output", 0, 0},
    {0x7F, 0x1B, "Digital Input", 0, 0},
    {0x7F, 0x1C, "baud rate", 0, 0},
    {0x7F, 0x1D, "delay [bits]", 0, 0},
    {0x7F, 0x1E, "repetition", 0, 0},
    {0x7F, 0x1F, "radio control", 0, 0},
    {0x7F, 0x20, "first cycle no", 0, 0},
    {0x7F, 0x21, "last cycle no", 0, 0},
    {0x7F, 0x22, "cycle count", 0, 0},
    {0x7F, 0x3A, "dimensionless", 0, 0},
    {0x7F, 0x60, "reset counter", 0, 0},
    {0x7F, 0x61, "aggregation counter", 0, 0},
    {0x7F, 0x62, "Control Signal", 0, 0},
    {0x7F, 0x63, "week day", 0, 0},
    {0x7F, 0x64, "week number", 0, 0},
    {0x7F, 0x65, "time point of day change", 0, 0},
    {0x7F, 0x66, "param activation state", 0, 0},
    {0x7F, 0x67, "some information", 0, 0},
    {0x7F, 0x70, "batt changed", 0, 0},
    {0x7F, 0x71, "recv db", 0, 0},
    {0x7F, 0x72, "DSC - K", 0, 0},
    {0x7F, 0x73, "recv window L", 0, 0},
    {0x7F, 0x74, "batt days left", 0, 0},
    {0x7F, 0x75, "stopp count", 0, 0},
    {0x7F, 0x76, "wireless data or vendor specific", 0, 0},
};

// Codes after VIF FBh, in the order they are tested. The degree sign and the superscript three
// are the cp1252 bytes B0h and B3h.
constexpr UnitRow kTable844b[] = {
    {0x7E, 0x00, "MWh", 0x01, -1},
    {0x7E, 0x02, "kVARh", 0x01, 0},
    {0x7E, 0x08, "GJ", 0x01, -1},
    {0x7C, 0x0C, "MCal", 0x03, -1},
    {0x7E, 0x10, "m\xB3", 0x01, 2},
    {0x7C, 0x14, "kVAR", 0x03, -3},
    {0x7E, 0x18, "t", 0x01, 2},
    {0x7E, 0x1A, "% rel hum", 0x01, -1},
    {0x7E, 0x28, "MW", 0x01, -1},
    {0x7C, 0x2C, "Hz", 0x03, -3},
    {0x7E, 0x30, "GJ/h", 0x01, -1},
    {0x7F, 0x21, "feet^3", 0, -1},
    {0x7F, 0x22, "american gallon", 0, -1},
    {0x7F, 0x23, "american gallon", 0, 0},
    {0x7F, 0x24, "american gallon/min", 0, -3},
    {0x7F, 0x25, "american gallon/min", 0, 0},
    {0x7F, 0x26, "american gallon/h", 0, 0},
    {0x7F, 0x2A, "Phase U-U 0.1\xB0", 0, 0},
    {0x7F, 0x2B, "Phase U-I 0.1\xB0", 0, 0},
    {0x7C, 0x58,
     "\xB0"
     "F - flow",
     0x03, -3},
    {0x7C, 0x5C,
     "\xB0"
     "F - return",
     0x03, -3},
    {0x7C, 0x60,
     "\xB0"
     "F - difference",
     0x03, -3},
    {0x7C, 0x64,
     "\xB0"
     "F - external",
     0x03, -3},
    {0x7C, 0x70,
     "\xB0"
     "F - limit",
     0x03, -3},
    {0x7C, 0x74,
     "\xB0"
     "C - limit",
     0x03, -3},
    {0x78, 0x78, "W - cumul. count max power", 0x07, -3},
};

// Has to stay out of the row numbers, which limits a table to 255 rows.
constexpr unsigned char kNoUnitRow = 0xFF;

// For each code & 7Fh (no mask looks at bit 7), the first row of the table that matches it.
template <std::size_t N> constexpr std::array<unsigned char, 0x80> UnitRowIndex(const UnitRow (&table)[N]) {
    std::array<unsigned char, 0x80> index{};
    for (std::size_t code = 0; code < index.size(); ++code) {
        index[code] = kNoUnitRow;
        for (std::size_t row = 0; row < N; ++row) {
            if ((code & table[row].mask) == table[row].value) {
                index[code] = static_cast<unsigned char>(row);
                // The first match counts, so an earlier row takes precedence over a later one that
                // also fits.
                break;
            }
        }
    }
    return index;
}

constexpr std::array<unsigned char, 0x80> kTable844aIndex = UnitRowIndex(kTable844a);
constexpr std::array<unsigned char, 0x80> kTable844bIndex = UnitRowIndex(kTable844b);

// Common to both tables. The factor is set to 1 first, so an unknown code leaves the value
// unscaled; utils is here for myPower.
template <std::size_t N>
const char* LookUpUnit(const CMbusUtils& utils, const UnitRow (&table)[N], const std::array<unsigned char, 0x80>& index,
                       unsigned char code, double& factor) {
    factor = 1.0;
    // Bit 7 is cut off; in M-Bus it says that another extension byte follows. This also keeps the
    // subscript below 80h.
    const unsigned char found = index[code & 0x7F];
    if (found >= N) // kNoUnitRow
        return "unknown unit";
    const UnitRow& row = table[found];
    // Code 11h after FBh: digit 1 plus bias 2 is 3, so the unit is 10^3 cubic metres.
    factor = utils.myPower((code & row.digitMask) + row.bias);
    return row.text;
}

// The code is the position, so the Reserved rows are needed as fillers: they keep Cold Water at
// 22. The numbering differs from kMediumNames, where 18 to 20 are in use.
constexpr const char* kVariableMedia[] = {
    "Other",
    "Oil",
    "Electricity",
    "Gas",
    "Heat (measured at outlet)",
    "Steam",
    "Hot Water",
    "Water",
    "Heat Cost Allocator",
    "Compressed Air",
    "Cooling Load Meter (measured at outlet)",
    "Cooling Load Meter (measured at inlet)",
    "Heat (measured at inlet)",
    "Heat/Cooling Load Meter",
    "Bus/System",
    "Unknown Medium",
    "Reserved",
    "Reserved",
    "Reserved",
    "Reserved",
    "Reserved",
    "Reserved",
    "Cold Water",
    "Dual Water",
    "Pressure",
    "A/D Converter",
};

constexpr const char* kFixedMedia[] = {
    "Other",
    "Oil",
    "Electricity",
    "Gas",
    "Heat",
    "Steam",
    "Hot Water",
    "Water",
    "Heat Cost Allocator",
    "Reserved",
    "Gas Mode 2",
    "Heat Mode 2",
    "Hot Water Mode 2",
    "Water Mode 2",
    "Heat Cost Allocator Mode 2",
    "Reserved",
};

// Fixed-structure units 2 to 55: each unit three times, with the factors 1, 10 and 100.
constexpr const char* kFixedUnitTriples[] = {
    "Wh",   "kWh",  "MWh",  "kJ", "MJ", "GJ",  "W",    "kW",  "MW",
    "kJ/h", "MJ/h", "GJ/h", "ml", "l",  "m^3", "ml/h", "l/h", "m^3/h",
};

// Combinable VIFEs 20h to 39h append these texts to the unit.
constexpr const char* kUnitSuffixes[] = {
    "/sec",  "/min",        "/hour",       "/day",         "/week",        "/month",          "/year",
    "/turn", "/inc. input", "/inc. input", "/inc. output", "/inc. output", "/liter",          "/m^3",
    "/kg",   "/K",          "/kWh",        "/GJ",          "/kW",          "/(Kelvin*Liter)", "/V",
    "/A",    "*s",          "*s/V",        "*s/A",         "Start",
};

constexpr const char* kApplicationStates[] = {"No Error", "Application Busy", "Any Application Error", "Reserved"};

// A text compared by its first `length` characters.
struct TextCode {
    const char* text;
    // May be shorter than the text: Electricity with length 5 is found by whatever begins with
    // Elect.
    int length;
    unsigned char code;
};

// The first row whose prefix matches wins, and what follows the prefix in the given text is not
// looked at. Null for a null text or no match, which the callers turn into 0.
template <std::size_t N> const TextCode* FindPrefix(const TextCode (&table)[N], const char* text) {
    if (text == nullptr)
        return nullptr;
    for (const TextCode& row : table) {
        if (std::strncmp(text, row.text, static_cast<std::size_t>(row.length)) == 0)
            return &row;
    }
    return nullptr;
}

// Order matters where one text begins another: Wh stands before W and m^3/h before m^3. With W
// first, Wh would come back as 28h instead of 00h.
constexpr TextCode kVariableUnitValues[] = {
    {"Wh", 2, 0x00},  {"J/h", 3, 0x30},         {"J", 1, 0x08},       {"kg", 2, 0x18},
    {"W", 1, 0x28},   {"m^3/h", 5, 0x38},       {"m^3/min", 5, 0x40}, {"m^3/s", 5, 0x48},
    {"m^3", 3, 0x10}, {"kg/h", 4, 0x50},        {"C, flow", 5, 0x58}, {"C, return", 5, 0x5C},
    {"K", 1, 0x60},   {"C, external", 5, 0x64}, {"bar", 3, 0x68},     {"Reserved", 6, 0x6F},
};

// The numbering is that of kMediumNames, plus 21 for Unknown.
constexpr TextCode kVariableMediumValues[] = {
    {"Other", 5, 0},
    {"Oil", 3, 1},
    {"Electricity", 5, 2},
    {"Gas", 3, 3},
    {"Heat (return)", 8, 4},
    {"Steam", 4, 5},
    {"Hot Water", 6, 6},
    {"Water", 5, 7},
    {"Heat Cost Allocator", 5, 8},
    {"Compressed Air", 7, 9},
    {"Heat (flow)", 7, 18},
    {"Heat / Cooling", 7, 19},
    {"Bus / System", 7, 20},
    {"Unknown", 7, 21},
    {"Cold Water", 7, 22},
    {"Dual Water", 7, 23},
    {"Pressure", 7, 24},
    {"A/D Converter", 7, 25},
};

// How a unit text turns the exponent n of a VIF into the exponent of the unit's base VIF.
enum class OffsetRule { Shift, LowTwoBits, Fixed };

struct UnitOffsetRow {
    const char* text;
    int length;
    OffsetRule rule;
    int value; // the shift, or the fixed result
};

// The way back from kVifGroups: a shift here is the negative of the one there, so J has 3 there
// and -3 here. Change both together.
constexpr UnitOffsetRow kUnitOffsetValues[] = {
    {"Wh", 2, OffsetRule::Shift, 0},
    {"J/h", 3, OffsetRule::Shift, -3},
    {"J", 1, OffsetRule::Shift, -3},
    {"kg", 2, OffsetRule::Shift, 0},
    {"W", 1, OffsetRule::Shift, 0},
    {"m^3/h", 5, OffsetRule::Shift, 3},
    {"m^3/min", 5, OffsetRule::Shift, 4},
    {"m^3/s", 5, OffsetRule::Shift, 6},
    {"m^3", 3, OffsetRule::Shift, 3},
    {"kg/h", 4, OffsetRule::Shift, 0},
    {"C, flow", 5, OffsetRule::LowTwoBits, 0},
    {"C, return", 5, OffsetRule::LowTwoBits, 0},
    {"K", 1, OffsetRule::LowTwoBits, 0},
    {"C, external", 7, OffsetRule::LowTwoBits, 0},
    {"bar", 3, OffsetRule::LowTwoBits, 0},
    {"Reserved", 5, OffsetRule::Fixed, 3},
};

// VIF groups (VIF & 78h, then VIF & 7Ch) with their unit text and the shift of the exponent.
struct VifGroup {
    // 78h leaves three exponent bits in the VIF, 7Ch leaves two; GetVariableUnitOffset tells the
    // two kinds apart by this mask.
    unsigned char mask;
    unsigned char value;
    const char* text;
    // Brings the exponents to one scale, 10^(offset - 3). VIF 13h means 10^-3 m^3, and 3 - 3 gives
    // offset 0; VIF 0Bh means 10^3 J, and 3 + 3 gives offset 6.
    int shift;
};

constexpr VifGroup kVifGroups[] = {
    {0x78, 0x00, "Wh", 0},     {0x78, 0x08, "J", 3},           {0x78, 0x10, "m^3", -3},    {0x78, 0x18, "kg", 0},
    {0x78, 0x28, "W", 0},      {0x78, 0x30, "J/h", 3},         {0x78, 0x38, "m^3/h", -3},  {0x78, 0x40, "m^3/min", -4},
    {0x78, 0x48, "m^3/s", -6}, {0x78, 0x50, "kg/h", 0},        {0x7C, 0x58, "C, flow", 0}, {0x7C, 0x5C, "C, return", 0},
    {0x7C, 0x60, "K", 0},      {0x7C, 0x64, "C, external", 0}, {0x7C, 0x68, "bar", 0},
};

// The groups do not overlap, so their order is free. No mask holds bit 7, so 93h is found like
// 13h. Null for codes such as 20h to 27h and 6Ch to 7Fh.
const VifGroup* FindVifGroup(unsigned char vif) {
    for (const VifGroup& group : kVifGroups) {
        if ((vif & group.mask) == group.value)
            return &group;
    }
    return nullptr;
}

int Clamp(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}

struct MediumName {
    int code;
    const char* text;
};

// Each row carries its code because there are gaps, 10 to 17 and 21, for which
// GetVariableMediumNamet answers Unknown.
constexpr MediumName kMediumNames[] = {
    {0, "Other"},
    {1, "Oil"},
    {2, "Electricity"},
    {3, "Gas"},
    {4, "Heat"},
    {5, "Steam"},
    {6, "Hot Water"},
    {7, "Water"},
    {8, "Heat Cost Allocato"},
    {9, "Compressed Air"},
    {18, "Heat (flow)"},
    {19, "Heat / Cooling"},
    {20, "Bus / System"},
    {22, "Cold Water"},
    {23, "Dual Water"},
    {24, "Pressure"},
    {25, "A/D Converter"},
};

} // namespace

const char* CMBusCodeTables::GetVariableMedium(unsigned char code) const {
    if (code < std::size(kVariableMedia))
        return kVariableMedia[code];
    // Codes 26 to 254 are Reserved; FFh is the one exception above the array.
    return code == 0xFF ? "Other" : "Reserved";
}

const char* CMBusCodeTables::GetFixedMedium(unsigned char code) const {
    return code < std::size(kFixedMedia) ? kFixedMedia[code] : "Unknown medium";
}

const char* CMBusCodeTables::GetFixedUnit(unsigned char code, double& factor) const {
    factor = 1.0;
    constexpr int kFirstTriple = 2;
    constexpr int kEndOfTriples = kFirstTriple + 3 * static_cast<int>(std::size(kFixedUnitTriples));
    if (code == 0)
        return "h,m,s";
    if (code == 1)
        return "D,M,Y";
    if (code < kEndOfTriples) {
        // Code 6 is 4 past the first triple: remainder 1 gives the factor 10 and quotient 1 gives
        // kWh, so the unit is 10 kWh.
        factor = myPower((code - kFirstTriple) % 3);
        return kFixedUnitTriples[(code - kFirstTriple) / 3];
    }
    switch (code) {
    case 56:
        factor = 0.001;
        return "C";
    case 57:
        return "Units for Heat Cost Allocator";
    case 62:
        return "Same but historic";
    case 63:
        return "Without units";
    default:
        return code < 62 ? "Reserved" : "Unknown\tunit";
    }
}

const char* CMBusCodeTables::GetTable844a(unsigned char code, double& factor) const {
    return LookUpUnit(*this, kTable844a, kTable844aIndex, code, factor);
}

const char* CMBusCodeTables::GetTable844b(unsigned char code, double& factor) const {
    return LookUpUnit(*this, kTable844b, kTable844bIndex, code, factor);
}

// Changes unit and factor in place, so the effects of several VIFEs add up; 73h, for example,
// multiplies the factor by 10^(3 - 6). Codes below 20h and from 3Ah to 6Fh leave both as they are.
// 7Dh has to be tested before the 78h mask, which would match it too and apply another power.
void CMBusCodeTables::AddUnitExtention(CString& unit, double& factor, unsigned char vife) const {
    const int c = vife & 0x7F;
    constexpr int kFirstSuffix = 0x20;
    if (c >= kFirstSuffix && c < kFirstSuffix + static_cast<int>(std::size(kUnitSuffixes))) {
        unit += kUnitSuffixes[c - kFirstSuffix];
    } else if (c == 0x7D) {
        // Multiplicative correction factor 10^3 (EN 13757-3): it scales the VIF's own factor.
        factor *= 1000.0;
    } else if (c >= 0x70 && c <= 0x77) {
        // Multiplicative correction factor 10^(nnn-6), applied on top of the VIF's factor.
        factor *= myPower((c & 7) - 6);
    } else if ((c & 0x78) == 0x78) {
        factor *= myPower((c & 3) - 3);
    }
}

const char* CMBusCodeTables::GetApplicationStatus(unsigned char status) const {
    // The longest state text takes 22 bytes with its terminator and the space one more, so 9 are
    // left for the hex digits. Being static, the buffer is shared by all calls: use or copy the
    // text before the next one.
    static char s_buffer[32];
    const int digits = PutHexByte(s_buffer, status, 2, true);
    s_buffer[digits] = ' ';
    // Only the low two bits pick the text, while the digits come from the whole byte: status 05h
    // reads Application Busy.
    std::strcpy(s_buffer + digits + 1, kApplicationStates[status & 3]);
    return s_buffer;
}

const char* CMBusCodeTables::GetManufacturer(const CString& code) const {
    if (code.GetLength() != 3) {
        LogLine(CMonitor::Error, "CMBusCodeTables::GetManufacturer - invalid FLAG length (has not the length of 3)");
        return "invalid";
    }
    const char* wanted = code;
    // Walks the table as one flat block in steps of kFlagRowSize. A row with an empty code ends
    // the search, so it must stay the last. The name starts at byte 4, after the three code
    // letters and one more byte; the comparison is case-sensitive.
    for (const char* row = m_scFlagTable[0]; row[0] != '\0'; row += kFlagRowSize) {
        if (std::strncmp(row, wanted, 3) == 0)
            return row + 4;
    }
    return "unknown vendor";
}

const char* CMBusCodeTables::GetVariableUnit(char vif) const {
    const auto code = static_cast<unsigned char>(vif);
    if (const VifGroup* group = FindVifGroup(code))
        return group->text;
    // 6Fh belongs to no group and is tested on its own, with or without bit 7.
    return (code & 0x7F) == 0x6F ? "Reserved" : "Unknown Unit";
}

unsigned char CMBusCodeTables::GetVariableUnitOffset(char vif) const {
    const auto code = static_cast<unsigned char>(vif);
    const VifGroup* group = FindVifGroup(code);
    // The temperature and pressure groups have two exponent bits and no shift. Codes without a
    // group are treated alike: 6Fh gives 3.
    if (group == nullptr || group->mask != 0x78)
        return code & 3;
    // 10h gives 0 - 3, which the clamp makes 0; without it the cast would turn -3 into 253.
    return static_cast<unsigned char>(Clamp((code & 7) + group->shift, 0, 7));
}

// 0 is also the code of Wh, so the result does not tell a text that was not found from Wh.
unsigned char CMBusCodeTables::GetVariableUnitValue(const char* text) const {
    const TextCode* row = FindPrefix(kVariableUnitValues, text);
    return row != nullptr ? row->code : 0;
}

unsigned char CMBusCodeTables::GetVariableUnitOffsetValue(const char* text, unsigned char n) const {
    if (text == nullptr)
        return 0;
    for (const UnitOffsetRow& row : kUnitOffsetValues) {
        if (std::strncmp(text, row.text, static_cast<std::size_t>(row.length)) != 0)
            continue;
        switch (row.rule) {
        case OffsetRule::Shift:
            // The reverse of VIF 13h: m^3 with n = 0 gives 0 + 3 = 3, and 10h + 3 is 13h again.
            return static_cast<unsigned char>(Clamp((n & 7) + row.value, 0, 7));
        case OffsetRule::LowTwoBits:
            return n & 3;
        case OffsetRule::Fixed:
            return static_cast<unsigned char>(row.value);
        }
    }
    return 0;
}

// 0 stands for Other as well as for a text that matches no row.
unsigned char CMBusCodeTables::GetVariableMediumValue(const char* text) const {
    const TextCode* row = FindPrefix(kVariableMediumValues, text);
    return row != nullptr ? row->code : 0;
}

const char* CMBusCodeTables::GetVariableMediumNamet(int code) const {
    for (const MediumName& row : kMediumNames) {
        if (row.code == code)
            return row.text;
    }
    return "Unknown";
}
