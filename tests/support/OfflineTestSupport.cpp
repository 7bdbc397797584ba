/*
 * Builds test input as byte vectors and puts it on disk. The little-endian helpers write numbers
 * into a vector, the block builders use them to fill 512-byte blocks, and WriteMemoryCard lays
 * such blocks and a working table out as two files. The generated bytes depend only on the
 * arguments, so a failing test sees the same input on a rerun.
 */
#include "OfflineTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace offline_test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "offline-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    // mkdtemp has replaced the X's in place, so only now does the pattern hold the folder's real
    // name.
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Overwrites bytes that must already be there: at() throws when the field reaches past the end.
// 0x1234 with width 2 is stored as 34 12. The width is at most 4, the size of the value.
void PutLe(Bytes& bytes, std::size_t offset, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

void AppendLe(Bytes& bytes, std::uint32_t value, int width) {
    bytes.resize(bytes.size() + width);
    PutLe(bytes, bytes.size() - width, value, width);
}

std::uint32_t GetLe(const std::uint8_t* bytes, int width) {
    std::uint32_t value = 0;
    // Starts at the highest byte, so 34 12 gives 0x12 and then 0x1234. The caller vouches for
    // width readable bytes.
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

Bytes SampleBytes(std::size_t count, unsigned seed) {
    Bytes bytes;
    const std::string text = "meter reading ";
    for (std::size_t i = 0; bytes.size() < count; ++i) {
        for (char c : text + std::to_string(i * seed))
            bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.push_back(static_cast<std::uint8_t>((i * 131 + seed) & 0xFF));
    }
    // The loop ends only after a whole round of text, counter and odd byte, so the surplus is cut
    // off here.
    bytes.resize(count);
    return bytes;
}

Bytes NoiseBytes(std::size_t count, unsigned seed) {
    Bytes bytes(count);
    std::uint32_t state = seed * 2654435761u + 1;
    for (std::uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of a generator modulo 2^32 repeat after a
        // short period.
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

int RunPython(const std::string& script, const std::vector<std::string>& arguments) {
    std::string command = "python3 '" + script + "'";
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    const int status = std::system(command.c_str());
    // system gives a wait status, not the exit status itself: a script that exits with 3 comes
    // back as 768.
    return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::uint16_t Crc16Xmodem(const std::uint8_t* bytes, std::size_t count) {
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The byte enters at the top of the sum. A single 0x01 becomes 0x0100, seven shifts make
        // it 0x8000, and the eighth drops that bit and leaves 0x1021.
        crc ^= static_cast<std::uint16_t>(bytes[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

namespace {

// Must come after the last change to bytes 0 to 507. Bytes 508 and 509 lie outside the sum.
void SealBlock(Bytes& block) {
    PutLe(block, 510, Crc16Xmodem(block.data(), 508), 2);
}

} // namespace

Bytes DataBlock(std::uint32_t time) {
    Bytes block(512, 0);
    PutLe(block, 0, 0x000001, 3); // offset 0; the low bits mark the block as written
    block[3] = 0x01;
    PutLe(block, 4, time, 4);
    for (std::size_t i = 8; i < 508; ++i)
        block[i] = static_cast<std::uint8_t>(i ^ time);
    SealBlock(block);
    return block;
}

Bytes EmptyBlock() {
    return Bytes(512, 0xFF);
}

Bytes ZeroBlock() {
    return Bytes(512, 0x00);
}

Bytes BadCrcBlock(std::uint32_t time) {
    Bytes block = DataBlock(time);
    block[510] ^= 0x5A;
    return block;
}

void WriteMemoryCard(const std::string& folder, const std::vector<Bytes>& blocks, const Bytes& workingTable) {
    Bytes info(1024, 0);
    PutLe(info, 2, static_cast<std::uint32_t>(blocks.size()), 4);
    PutLe(info, 518, static_cast<std::uint32_t>(workingTable.size()), 2);
    // Each 512-byte sector carries up to 510 table bytes: a table of 600 takes two sectors, with
    // 510 and 90 bytes, behind the 1024-byte header.
    for (std::size_t done = 0; done < workingTable.size(); done += 510) {
        Bytes sector(512, 0xEE); // the two bytes behind each 510 are no table bytes
        const std::size_t count = std::min<std::size_t>(510, workingTable.size() - done);
        std::copy_n(workingTable.begin() + static_cast<long>(done), count, sector.begin());
        info.insert(info.end(), sector.begin(), sector.end());
    }
    WriteBytes(folder + "/QRN.INF", info);
    Bytes data;
    for (const Bytes& block : blocks)
        data.insert(data.end(), block.begin(), block.end());
    WriteBytes(folder + "/QRN.DAT", data);
}

} // namespace offline_test
