// The instruction records of one entry kind, by entry name, out of the working table the
// simulated device received: entry records one after the other, each its 16-bit length first,
// the 56-byte header (kind at offset 4, name of up to 18 bytes at 6) and the instruction record.
#pragma once

#include "SimFrame.h"

#include <cstdint>
#include <map>
#include <string>

namespace editorhost {

inline std::map<std::string, sim::Bytes> EntryRecordsOfKind(const sim::Bytes& table, std::uint8_t kind) {
    constexpr std::size_t kHeader = 56;
    constexpr std::size_t kName = 6;
    constexpr std::size_t kNameLength = 18;
    std::map<std::string, sim::Bytes> records;
    for (std::size_t at = 0; at + kHeader <= table.size();) {
        const std::size_t length = table[at] | (table[at + 1] << 8);
        if (length < kHeader || at + length > table.size())
            break;
        if (table[at + 4] == kind) {
            const auto name = table.begin() + static_cast<std::ptrdiff_t>(at + kName);
            std::string text(name, name + kNameLength);
            text.erase(text.find_last_not_of('\0') + 1);
            records[text] = sim::Bytes(table.begin() + static_cast<std::ptrdiff_t>(at + kHeader),
                                       table.begin() + static_cast<std::ptrdiff_t>(at + length));
        }
        at += length;
    }
    return records;
}

} // namespace editorhost
