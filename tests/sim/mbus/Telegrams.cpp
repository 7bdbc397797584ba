/*
 * Builds and edits M-Bus frames as plain byte vectors. The patch functions take a frame by value,
 * overwrite fields at fixed offsets and renew the check sum, so the caller's frame stays as it
 * was. The logger answers reuse the fixed header of the logger's own telegram and go through
 * LongFrame. Offsets are not checked, so frames passed in must be long enough.
 */
#include "Telegrams.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace mbussim {

namespace {

constexpr std::size_t kUserDataStart = 7; // 68 L L 68 C A CI
constexpr std::uint8_t kCiVariable = 0x72;

// L counts the bytes from C on, so the sum covers L bytes from index 4 and is stored right behind
// them; with L = 3 it covers 4 to 6 and lands at 7.
void FixLongFrame(Bytes& frame) {
    const std::size_t l = frame[1];
    frame[4 + l] = Checksum(frame, 4, l);
}

// Needs a frame of at least 19 bytes: 7 up to CI and the 12 of the fixed header.
Bytes LoggerAnswer(const Bytes& loggerFrame, std::uint8_t dif, const Bytes& manufacturerData) {
    // The logger's own fixed header (identification to signature) from its telegram.
    Bytes user(loggerFrame.begin() + kUserDataStart, loggerFrame.begin() + kUserDataStart + 12);
    user.push_back(dif);
    user.insert(user.end(), manufacturerData.begin(), manufacturerData.end());
    return LongFrame(0x08, loggerFrame[5], kCiVariable, user);
}

} // namespace

// A token that is not hex is stored as 0 rather than skipped.
Bytes LoadHexFile(const std::string& path) {
    std::ifstream in(path);
    Bytes bytes;
    std::string token;
    while (in >> token)
        bytes.push_back(static_cast<std::uint8_t>(std::strtoul(token.c_str(), nullptr, 16)));
    return bytes;
}

std::string FixtureFramesDir() {
    // The environment variable replaces only the root; the subfolder stays the same.
    const char* root = std::getenv("ZUK_TEST_DATA");
    return std::string(root != nullptr ? root : "/work/shared") + "/fixtures/mbus/frames/";
}

std::uint8_t Checksum(const Bytes& bytes, std::size_t from, std::size_t count) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += bytes[from + i];
    // The cast keeps the sum modulo 256.
    return static_cast<std::uint8_t>(sum);
}

// C = 5Bh and A = 01h give 10 5B 01 5C 16.
Bytes ShortFrame(std::uint8_t c, std::uint8_t a) {
    return {0x10, c, a, static_cast<std::uint8_t>(c + a), 0x16};
}

Bytes LongFrame(std::uint8_t c, std::uint8_t a, std::uint8_t ci, const Bytes& userData) {
    // L also counts C, A and CI and must fit one byte, so userData may hold at most 252 bytes.
    const auto l = static_cast<std::uint8_t>(userData.size() + 3);
    Bytes frame = {0x68, l, l, 0x68, c, a, ci};
    frame.insert(frame.end(), userData.begin(), userData.end());
    // A placeholder that FixLongFrame overwrites with the check sum.
    frame.push_back(0);
    frame.push_back(0x16);
    FixLongFrame(frame);
    return frame;
}

Bytes PatchIdentity(Bytes frame, std::uint32_t id, std::uint8_t primary) {
    frame[5] = primary;
    for (int i = 0; i < 4; ++i) {
        // Two digits go into each byte, the lowest pair first: 12345678 is stored as 78 56 34 12.
        // Digits above the eighth are lost.
        const std::uint32_t pair = id % 100;
        id /= 100;
        frame[kUserDataStart + i] = static_cast<std::uint8_t>(((pair / 10) << 4) | (pair % 10));
    }
    FixLongFrame(frame);
    return frame;
}

Bytes PatchManufacturer(Bytes frame, const char* letters) {
    unsigned code = 0;
    // Each letter takes 5 bits with A as 1: "ABC" gives 1, 2, 3, so 0443h, stored as 43 04.
    for (int i = 0; i < 3; ++i)
        code = (code << 5) | static_cast<unsigned>((letters[i] - 64) & 0x1F);
    frame[kUserDataStart + 4] = static_cast<std::uint8_t>(code & 0xFF);
    frame[kUserDataStart + 5] = static_cast<std::uint8_t>(code >> 8);
    FixLongFrame(frame);
    return frame;
}

std::uint32_t IdentityOf(const Bytes& frame) {
    std::uint32_t id = 0;
    // Runs from the last byte to the first, since the highest digits are stored last.
    for (int i = 3; i >= 0; --i) {
        const std::uint8_t b = frame[kUserDataStart + i];
        id = id * 100 + (b >> 4) * 10 + (b & 0x0F);
    }
    return id;
}

std::uint16_t ManufacturerOf(const Bytes& frame) {
    return static_cast<std::uint16_t>(frame[kUserDataStart + 4] | (frame[kUserDataStart + 5] << 8));
}

Bytes CompoundDateTime(int year, int month, int day, int hour, int minute) {
    // The 7-bit year is split: its low 3 bits go above the day, the rest above the month. 15 March
    // 2025, 10:30 becomes 1E 0A 2F 33.
    const int y = year % 100;
    return {static_cast<std::uint8_t>(minute & 0x3F), static_cast<std::uint8_t>(hour & 0x1F),
            static_cast<std::uint8_t>((day & 0x1F) | ((y & 0x07) << 5)),
            static_cast<std::uint8_t>((month & 0x0F) | ((y >> 3) << 4))};
}

// With a 4-byte time, 25 bytes are added around the stored telegram, so it may have at most 227
// bytes to stay within LongFrame's limit.
Bytes HydrometerAnswer(const Bytes& loggerFrame, const Bytes& stored, const Bytes& time, bool more) {
    Bytes data = {'H', 'Y', 'C'};
    data.insert(data.end(), stored.begin(), stored.end());
    data.insert(data.end(), time.begin(), time.end());
    data.push_back(0);
    data.push_back(0);
    data.insert(data.end(), {'H', 'Y', 'C'});
    return LoggerAnswer(loggerFrame, more ? 0x1F : 0x0F, data);
}

Bytes HydrometerEmptyAnswer(const Bytes& loggerFrame) {
    return LoggerAnswer(loggerFrame, 0x0F, {'H', 'Y', 'C', 'H', 'Y', 'C'});
}

Bytes RelayRecord(const Bytes& telegram, const char* dateDigits) {
    // The stored length includes the 12 bytes in front of the telegram: 100 bytes of telegram give
    // 112, stored as 70 00.
    const std::size_t length = telegram.size() + 12;
    Bytes record(length);
    record[0] = static_cast<std::uint8_t>(length & 0xFF);
    record[1] = static_cast<std::uint8_t>(length >> 8);
    // A date text shorter than ten digits leaves zero bytes, a longer one is cut.
    std::memcpy(record.data() + 2, dateDigits, std::min<std::size_t>(std::strlen(dateDigits), 10));
    std::copy(telegram.begin(), telegram.end(), record.begin() + 12);
    return record;
}

} // namespace mbussim
