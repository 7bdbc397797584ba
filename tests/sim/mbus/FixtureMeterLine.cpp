/*
 * Builds an M-Bus line from recorded telegrams and gives each meter its own identity, so that
 * tests can tell them apart. The constructor loads, patches and registers the telegrams and keeps
 * a copy of each, from which the lookups by address answer. Expected values come from the XML file
 * beside each fixture.
 */
#include "FixtureMeterLine.h"

#include "Telegrams.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace mbussim {

namespace {

constexpr std::uint32_t kIdentityBase = 12340000;
// Lets TelegramAt return a reference even for an unknown address.
const Bytes kNoTelegram;
// 68 L L 68 C A CI and the fixed data header of a variable-data answer.
constexpr std::size_t kFixedHeaderEnd = 19;

} // namespace

FixtureMeterLine::FixtureMeterLine() {
    for (const int primary : kAddresses) {
        Bytes telegram = LoadHexFile(FixtureFramesDir() + FixtureAt(primary) + ".hex");
        if (telegram.size() < kFixedHeaderEnd) { // a missing fixture: no meter, so that the tests fail
            // The empty entry keeps m_telegrams in step with kAddresses, whose index TelegramAt
            // uses for both.
            m_telegrams.emplace_back();
            continue;
        }
        telegram = PatchIdentity(std::move(telegram), IdentityAt(primary), static_cast<std::uint8_t>(primary));
        if (primary == 7)
            telegram = PatchManufacturer(std::move(telegram), "ABC");
        // Stored after patching, so TelegramAt returns the bytes the meter was given, not those of
        // the file.
        m_telegrams.push_back(telegram);
        SimMeter meter;
        meter.primary = primary;
        meter.telegram = telegram;
        AddMeter(std::move(meter));
    }
}

// Stops the line while this class's members still exist; the base destructor runs only after they
// are gone.
FixtureMeterLine::~FixtureMeterLine() {
    Stop();
}

const char* FixtureMeterLine::FixtureAt(int primary) {
    switch (primary) {
    case 5:
        return "EFE_Engelmann-WaterStar";
    case 7:
        return "ACW_Itron-CYBLE-M-Bus-14";
    default:
        return "GWF-MTKcoder";
    }
}

// Searches the text instead of parsing the XML. A missing file leaves the text empty, so the
// search fails and the result is NaN, which compares equal to nothing. The number ends at the '<'
// of the closing tag.
double FixtureMeterLine::FirstValueAt(int primary) {
    std::ifstream in(FixtureFramesDir() + FixtureAt(primary) + ".expected.xml");
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    const std::size_t record = xml.find("<DataRecord");
    const std::size_t value = xml.find("<Value>", record == std::string::npos ? xml.size() : record);
    if (value == std::string::npos)
        return std::nan("");
    return std::strtod(xml.c_str() + value + std::strlen("<Value>"), nullptr);
}

// Address 5 gives 12340005.
std::uint32_t FixtureMeterLine::IdentityAt(int primary) {
    return kIdentityBase + static_cast<std::uint32_t>(primary);
}

const Bytes& FixtureMeterLine::TelegramAt(int primary) const {
    for (std::size_t i = 0; i < std::size(kAddresses); ++i)
        if (kAddresses[i] == primary)
            return m_telegrams[i];
    return kNoTelegram;
}

std::string FixtureMeterLine::HexTextAt(int primary) const {
    std::string text;
    for (const std::uint8_t byte : TelegramAt(primary)) {
        // Room for two digits, the space and the closing zero. The space also follows the last
        // byte: 68 05 gives "68 05 ".
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02x ", byte);
        text += pair;
    }
    return text;
}

} // namespace mbussim
