#include "SettingBlockHandlers.h"

namespace sim {

namespace {

struct Pair {
    std::uint16_t write;
    std::uint16_t read;
};
constexpr Pair kPairs[] = {
    {421, 521}, {434, 534}, {435, 535}, // timer table blocks 1 to 3
    {424, 524},                         // timer names
    {422, 522},                         // timer days
    {423, 523}, {447, 547}, {448, 548}, // global variable blocks 1 to 3
    {401, 501},                         // counter factors
    {405, 505},                         // AD settings
    {406, 506},                         // temperature offsets
    {407, 507},                         // AD conversions
    {418, 518},                         // status outputs
    {420, 520},                         // relay start states
    {255, 256},                         // port directions
    {250, 0},                           // counter value (kept only)
};

} // namespace

void InstallSettingBlockHandlers(DeviceSimulator& device) {
    for (const Pair& pair : kPairs) {
        device.SetHandler(pair.write, [code = pair.write](const SimFrame& request, DeviceState& state) {
            state.records[code] = request.payload;
            return std::optional<SimReply>(SimReply{1, {}});
        });
        if (pair.read == 0)
            continue;
        device.SetHandler(pair.read, [code = pair.write](const SimFrame&, DeviceState& state) {
            return std::optional<SimReply>(SimReply{1, state.records[code]});
        });
    }
}

} // namespace sim
