// Helpers of the offline-source tests: a temporary folder, whole-file reads and writes, python3
// as an independent peer, and a builder of memory-card images with its own CRC-16/XMODEM.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace offline_test {

using Bytes = std::vector<std::uint8_t>;

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

void WriteBytes(const std::string& path, const Bytes& bytes);
Bytes ReadBytes(const std::string& path);
void PutLe(Bytes& bytes, std::size_t offset, std::uint32_t value, int width);
void AppendLe(Bytes& bytes, std::uint32_t value, int width);
std::uint32_t GetLe(const std::uint8_t* bytes, int width);
// Bytes that zlib neither packs to nothing nor leaves unpacked: a repeating text with a counter.
Bytes SampleBytes(std::size_t count, unsigned seed = 1);
// Bytes that zlib cannot make smaller.
Bytes NoiseBytes(std::size_t count, unsigned seed = 1);

// Runs python3 with the script and the arguments; gives its exit status (-1 when it could not run).
int RunPython(const std::string& script, const std::vector<std::string>& arguments);

// CRC-16/XMODEM written here a second time, bit by bit, apart from the code under test.
std::uint16_t Crc16Xmodem(const std::uint8_t* bytes, std::size_t count);

// A 512-byte flash block: header (offset 0 of the first record), one record of kind 1 with the
// time stamp, filler, and the CRC of bytes 0 to 507 in bytes 510 and 511.
Bytes DataBlock(std::uint32_t time);
Bytes EmptyBlock(); // erased: all 0xFF
Bytes ZeroBlock();  // all 0x00: a zero CRC over nothing
Bytes BadCrcBlock(std::uint32_t time);

// Writes QRN.INF (sector count, working table) and QRN.DAT (the blocks) into folder.
void WriteMemoryCard(const std::string& folder, const std::vector<Bytes>& blocks, const Bytes& workingTable);

} // namespace offline_test
