/*
 * Translates device codes and connection types into string ids through constant tables, and
 * converts field-bus delays by arithmetic. The lookups return 0 when no row matches, so callers
 * must test for 0 before loading a string. Nothing here keeps state.
 */
#include "app/ui/framework/DeviceCommandValues.h"

#include "app/ui/Resource.h"

#include <algorithm>
#include <iterator>

namespace vardo::frame {

namespace {

struct ValueString {
    int value;
    unsigned string;
};

constexpr ValueString kGsmStates[] = {
    {-1, 33869}, {0, 33874}, {1, 33875}, {2, 33876}, {3, 33877},  {4, 33878},
    {5, 33879},  {10, 33870}, {20, 33871}, {30, 33873}, {40, 33872}, {50, 33880},
};
constexpr ValueString kConversions[] = {{1, 33912}, {-3, 33888}};
constexpr ValueString kUpdates[] = {{1, 33894}, {2, 33895}, {3, 33896}, {4, 33897}, {5, 33898}, {0, 33900}};

struct KindString {
    const char* type;
    unsigned string;
};
constexpr KindString kConnectionKinds[] = {{"TCP_IP", IDS_VARDO_CONNECTION_TCP_IP},
                                           {"ISDN", IDS_VARDO_CONNECTION_ISDN},
                                           {"MODEM", IDS_VARDO_CONNECTION_MODEM},
                                           {"SERIAL", IDS_VARDO_CONNECTION_SERIAL_GATEWAY}};

constexpr int kDelayStepMs = 10;
constexpr int kLongestDelayMs = 255 * kDelayStepMs;

// Searches linearly by value, so the rows need no order; N is deduced from the array, and a table
// can grow without other changes.
template <std::size_t N> unsigned StringOf(const ValueString (&table)[N], int value) {
    const auto* found = std::find_if(std::begin(table), std::end(table),
                                     [&](const ValueString& row) { return row.value == value; });
    return found != std::end(table) ? found->string : 0;
}

} // namespace

unsigned GsmStateString(int state) {
    return StringOf(kGsmStates, state);
}

unsigned GatewayConversionString(int result) {
    return StringOf(kConversions, result);
}

unsigned GatewayUpdateString(int result) {
    return StringOf(kUpdates, result);
}

unsigned ConnectionKindString(const CString& type) {
    for (const KindString& kind : kConnectionKinds)
        if (type.CompareNoCase(kind.type) == 0)
            return kind.string;
    return 0;
}

int FieldDelayMilliseconds(int deviceValue) {
    // The mask drops everything above the low byte: 0x0105 counts as 5 steps and gives 50 ms.
    return (deviceValue & 0xFF) * kDelayStepMs;
}

std::optional<int> FieldDelaySteps(int milliseconds) {
    // The range is tested before the division, so 2551 is refused although it would round down to
    // 255. Within the range, 2550 gives 255, 19 gives 1, and 0 to 9 give 0.
    if (milliseconds < 0 || milliseconds > kLongestDelayMs)
        return std::nullopt;
    return milliseconds / kDelayStepMs;
}

} // namespace vardo::frame
