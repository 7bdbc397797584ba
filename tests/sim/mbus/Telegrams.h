// Byte-level helpers of the simulator: real telegrams read from hex fixtures, their identity
// patched, link frames built and checked, and the records the two data loggers store.
#pragma once

#include "PtyEndpoint.h"

#include <string>

namespace mbussim {

// Whitespace-separated hex bytes of a fixture file; empty when it cannot be read.
Bytes LoadHexFile(const std::string& path);
// The fixture folder of real meter telegrams.
std::string FixtureFramesDir();

std::uint8_t Checksum(const Bytes& bytes, std::size_t from, std::size_t count);
Bytes ShortFrame(std::uint8_t c, std::uint8_t a);
Bytes LongFrame(std::uint8_t c, std::uint8_t a, std::uint8_t ci, const Bytes& userData);
// The identification (8 decimal digits) and A field of a variable-data answer (CI 72h), with
// the check sum made right again.
Bytes PatchIdentity(Bytes frame, std::uint32_t id, std::uint8_t primary);
// The manufacturer of a variable-data answer set to three upper-case letters (IEC 870 code).
Bytes PatchManufacturer(Bytes frame, const char* letters);
std::uint32_t IdentityOf(const Bytes& frame);
std::uint16_t ManufacturerOf(const Bytes& frame);

// EN 13757-3 type F date and time (4 bytes, least significant first).
Bytes CompoundDateTime(int year, int month, int day, int hour, int minute);
// A hydrometer logger answer: a CI 72h telegram of the logger whose manufacturer-specific data
// (DIF 0Fh, or 1Fh when more records follow) wrap one stored telegram and its time.
Bytes HydrometerAnswer(const Bytes& loggerFrame, const Bytes& stored, const Bytes& time, bool more);
// An answer whose manufacturer-specific data are too short to hold a stored telegram.
Bytes HydrometerEmptyAnswer(const Bytes& loggerFrame);
// A relay logger record: 2-byte length, DDMMYYhhmm, the telegram.
Bytes RelayRecord(const Bytes& telegram, const char* dateDigits);

} // namespace mbussim
