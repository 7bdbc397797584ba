#include "SettingBlockHandlers.h"

namespace sim {

namespace {

struct Pair {
    std::uint16_t write;
    std::uint16_t read;
    // A device answers with a record of at least this length, its own fields after the
    // written ones zero until it fills them.
    std::size_t answerLength = 0;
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
    {442, 542, 64},                     // error-message behaviour
    {433, 533},                         // web-log data points
    {436, 536}, {437, 537}, {438, 538}, // RSS feeds 1 to 3
    {441, 541},                         // message templates
    {531, 431},                         // averaging switch, set by its 500 code
    {444, 544},                         // M-Bus search options
    {440, 540},                         // field port waiting times
    {427, 527},                         // OBIS code list
    {426, 526},                         // automatic M-Bus scan
    {250, 0},                           // counter value (kept only)
    {0, 280},                           // time of the last RSS read (given by the test)
};

} // namespace

void InstallSettingBlockHandlers(DeviceSimulator& device) {
    for (const Pair& pair : kPairs) {
        if (pair.write != 0)
            device.SetHandler(pair.write, [code = pair.write](const SimFrame& request, DeviceState& state) {
                state.records[code] = request.payload;
                return std::optional<SimReply>(SimReply{1, {}});
            });
        if (pair.read == 0)
            continue;
        const std::uint16_t record = pair.write != 0 ? pair.write : pair.read;
        // A record the test keeps under the read code answers as it is.
        device.SetHandler(pair.read, [read = pair.read, code = record, length = pair.answerLength](
                                         const SimFrame&, DeviceState& state) {
            if (length != 0 && state.records.count(read) != 0)
                return std::optional<SimReply>(SimReply{1, state.records[read]});
            Bytes answer = state.records[code];
            if (!answer.empty() && answer.size() < length)
                answer.resize(length, 0);
            return std::optional<SimReply>(SimReply{1, answer});
        });
    }
}

} // namespace sim
