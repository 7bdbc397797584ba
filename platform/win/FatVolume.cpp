/*
 * Loads the boot sector, the first copy of the allocation table and the root directory of a FAT
 * volume into memory and answers from there. Open runs the steps in order, because ReadLayout sets
 * the geometry that ReadTables and the later offset calculations need. A file is known by its
 * root-directory slot, which CreateFile or FindFile returns and Write takes. Write sends the data
 * to the device first, then the changed table bytes through StoreTables and the entry through
 * StoreSlot. SetEntry only changes memory and widens a dirty byte range, which StoreTables writes
 * out and empties.
 */
#include "win/FatVolume.h"

#include "win/SystemTime.h"
#include "win/WinBase.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

constexpr std::size_t kFatBootBytes = 512;
constexpr std::size_t kFatSlotBytes = 32;
constexpr std::size_t kFatNameBytes = 11;
// Cluster counts below these are FAT12 and FAT16, as the FAT format itself tells the types apart.
constexpr DWORD kFat12ClusterLimit = 4085;
constexpr DWORD kFat16ClusterLimit = 65525;
// A zero first byte marks a free slot with no used slot behind it, so FindFile stops there instead
// of going on as it does after a deleted one.
constexpr std::uint8_t kSlotEnd = 0x00;
constexpr std::uint8_t kSlotDeleted = 0xE5;
constexpr std::uint8_t kAttributeVolume = 0x08;
constexpr std::uint8_t kAttributeLongName = 0x0F;
constexpr std::uint8_t kAttributeArchive = 0x20;
constexpr std::uint8_t kExtendedBootSignature = 0x29;

// Reads byte by byte, so fields at odd offsets, such as the sector size at 11, work on a host of
// any byte order.
DWORD FatLe16(const std::uint8_t* at) {
    return static_cast<DWORD>(at[0]) | static_cast<DWORD>(at[1]) << 8;
}

DWORD FatLe32(const std::uint8_t* at) {
    return FatLe16(at) | FatLe16(at + 2) << 16;
}

void PutFatLe16(std::uint8_t* at, DWORD value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void PutFatLe32(std::uint8_t* at, DWORD value) {
    PutFatLe16(at, value);
    PutFatLe16(at + 2, value >> 16);
}

// Clearing the lowest set bit leaves zero only when it was the single one: 512 & 511 is 0, but 768
// & 767 is 512.
bool IsFatPowerOfTwo(DWORD value) {
    return value != 0 && (value & (value - 1)) == 0;
}

// For text of blanks only the search gives npos, and npos + 1 wraps to 0, so the whole string is
// erased.
std::string TrimmedFatText(const std::uint8_t* at, std::size_t length) {
    std::string text(reinterpret_cast<const char*>(at), length);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool IsFatNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || std::strchr("$%'-_@~`!(){}^#&", c) != nullptr;
}

// "qrn.inf" as a directory entry holds it ("QRN     INF"); false for a name that is no 8.3 name.
bool FatShortName(const std::string& name, std::uint8_t (&out)[kFatNameBytes]) {
    // Splits at the first dot. A second dot ends up in the extension, where IsFatNameCharacter
    // turns it down, so "a.b.c" fails although both parts are short enough.
    const std::size_t dot = name.find('.');
    const std::string base = name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || extension.size() > 3)
        return false;
    // The blanks go in first because put writes only the characters it is given: "a.b" becomes A,
    // seven blanks, B and two blanks.
    std::memset(out, ' ', kFatNameBytes);
    const auto put = [&out](const std::string& part, std::size_t at) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            const char c = static_cast<char>(part[i] >= 'a' && part[i] <= 'z' ? part[i] - 'a' + 'A' : part[i]);
            if (!IsFatNameCharacter(c))
                return false;
            out[at + i] = static_cast<std::uint8_t>(c);
        }
        return true;
    };
    return put(base, 0) && put(extension, 8);
}

// The date and time fields of a directory entry for now.
void StampFatSlot(std::uint8_t* slot) {
    SYSTEMTIME now{};
    GetSystemTime(&now);
    // The years since 1980 start at bit 9, the month at bit 5 and the day at bit 0. A clock set
    // before 1980 counts as year 0, as a negative number would spill over the whole field.
    const DWORD date = static_cast<DWORD>(std::max(now.wYear - 1980, 0)) << 9 | DWORD{now.wMonth} << 5 | now.wDay;
    // Seconds are halved to fit five bits: 13:45:31 gives 13 << 11 | 45 << 5 | 15, which is
    // 0x6DAF.
    const DWORD time = DWORD{now.wHour} << 11 | DWORD{now.wMinute} << 5 | now.wSecond / 2u;
    // Creation time and date are at 14 and 16, the access date at 18, the last write at 22 and 24.
    // The access has a date but no time of day.
    PutFatLe16(slot + 14, time);
    PutFatLe16(slot + 16, date);
    PutFatLe16(slot + 18, date);
    PutFatLe16(slot + 22, time);
    PutFatLe16(slot + 24, date);
}

template <typename T> T FatFail(DWORD code, T failure) {
    SetLastError(code);
    return failure;
}

} // namespace

FatVolume::~FatVolume() {
    if (m_fd >= 0)
        ::close(m_fd);
}

std::unique_ptr<FatVolume> FatVolume::Open(const std::string& device, bool writable) {
    // The object owns the descriptor once it is open, so a failing return further down closes it
    // through the destructor.
    std::unique_ptr<FatVolume> volume(new FatVolume);
    struct stat info {};
    if (::stat(device.c_str(), &info) != 0)
        return FatFail(ERROR_PATH_NOT_FOUND, nullptr);
    if (!S_ISREG(info.st_mode) && !S_ISBLK(info.st_mode))
        return FatFail(ERROR_INVALID_PARAMETER, nullptr);
    // O_EXCL on a block device fails while the kernel has it mounted: a mounted card is never
    // written behind the file system's back.
    const int flags = writable ? O_RDWR | (S_ISBLK(info.st_mode) ? O_EXCL : 0) : O_RDONLY;
    volume->m_fd = ::open(device.c_str(), flags | O_CLOEXEC);
    if (volume->m_fd < 0)
        return FatFail(errno == EBUSY ? ERROR_SHARING_VIOLATION : ERROR_ACCESS_DENIED, nullptr);
    // LOCK_NB makes a second writer fail at once instead of waiting. The lock is held until the
    // destructor closes the descriptor; opening for reading takes none.
    if (writable && ::flock(volume->m_fd, LOCK_EX | LOCK_NB) != 0)
        return FatFail(ERROR_SHARING_VIOLATION, nullptr);
    // Seeking to the end gives the size of a block device too, for which st_size does not.
    const off_t deviceBytes = ::lseek(volume->m_fd, 0, SEEK_END);
    std::uint8_t boot[kFatBootBytes];
    if (deviceBytes < static_cast<off_t>(kFatBootBytes) || ::pread(volume->m_fd, boot, kFatBootBytes, 0) != kFatBootBytes ||
        !volume->ReadLayout(boot, static_cast<ULONGLONG>(deviceBytes)) || !volume->ReadTables())
        return FatFail(ERROR_UNRECOGNIZED_VOLUME, nullptr);
    return volume;
}

bool FatVolume::ReadLayout(const std::uint8_t* boot, ULONGLONG deviceBytes) {
    if (boot[510] != 0x55 || boot[511] != 0xAA)
        return false;
    m_bytesPerSector = FatLe16(boot + 11);
    m_sectorsPerCluster = boot[13];
    m_reservedSectors = FatLe16(boot + 14);
    m_fatCount = boot[16];
    m_rootEntries = FatLe16(boot + 17);
    // A 16-bit count of zero means that the size is in the 32-bit field at 36. The 16-bit value is
    // kept for the FAT32 check below, which can run only after the type is known.
    const DWORD fatSectors16 = FatLe16(boot + 22);
    m_fatSectors = fatSectors16 != 0 ? fatSectors16 : FatLe32(boot + 36);
    const DWORD totalSectors = FatLe16(boot + 19) != 0 ? FatLe16(boot + 19) : FatLe32(boot + 32);
    // Besides sorting out foreign data, these checks guard the divisions below and in
    // ClusterOffset and Write against a sector or cluster size of zero.
    if (!IsFatPowerOfTwo(m_bytesPerSector) || m_bytesPerSector < 512 || m_bytesPerSector > 4096 ||
        !IsFatPowerOfTwo(m_sectorsPerCluster) || m_reservedSectors == 0 || m_fatCount == 0 || m_fatSectors == 0)
        return false;
    // Rounds up to whole sectors. With 512-byte sectors, 224 entries take 14 sectors; one reserved
    // sector and two tables of 9 bring the sum to 33. Of 2880 sectors 2847 are left, which at one
    // sector per cluster is below 4085, so FAT12.
    const ULONGLONG rootSectors = (ULONGLONG{m_rootEntries} * kFatSlotBytes + m_bytesPerSector - 1) / m_bytesPerSector;
    const ULONGLONG metaSectors = m_reservedSectors + ULONGLONG{m_fatCount} * m_fatSectors + rootSectors;
    // The first test keeps the subtraction below from wrapping, the second refuses an image that
    // was cut short.
    if (totalSectors <= metaSectors || ULONGLONG{totalSectors} * m_bytesPerSector > deviceBytes)
        return false;
    m_clusterCount = static_cast<DWORD>((totalSectors - metaSectors) / m_sectorsPerCluster);
    m_kind = m_clusterCount < kFat12ClusterLimit ? Kind::Fat12 : m_clusterCount < kFat16ClusterLimit ? Kind::Fat16 : Kind::Fat32;
    // FAT32 keeps its root directory in a cluster chain and its table size in the 32-bit field, so
    // a value in either older field contradicts the cluster count.
    if (m_kind == Kind::Fat32 && (m_rootEntries != 0 || fatSectors16 != 0))
        return false;
    const ULONGLONG entryBits = m_kind == Kind::Fat12 ? 12 : m_kind == Kind::Fat16 ? 16 : 32;
    // The first two entries belong to no cluster, hence the + 2. This check is what keeps Entry
    // and SetEntry inside m_fat for every data cluster, as they test no bounds themselves.
    if ((ULONGLONG{m_clusterCount} + 2) * entryBits > ULONGLONG{m_fatSectors} * m_bytesPerSector * 8)
        return false;
    // The additional FAT32 fields push this part from offset 38 to 66. Without the signature the
    // serial number stays 0 and the label empty.
    const std::uint8_t* extended = boot + (m_kind == Kind::Fat32 ? 66 : 38);
    if (extended[0] == kExtendedBootSignature) {
        m_serial = FatLe32(extended + 1);
        m_label = TrimmedFatText(extended + 5, kFatNameBytes);
    }
    return true;
}

bool FatVolume::ReadTables() {
    m_fat.resize(std::size_t{m_fatSectors} * m_bytesPerSector);
    const off_t fatAt = static_cast<off_t>(m_reservedSectors) * m_bytesPerSector;
    if (::pread(m_fd, m_fat.data(), m_fat.size(), fatAt) != static_cast<ssize_t>(m_fat.size()))
        return false;
    // On FAT32 there are no fixed root entries, so the buffer is empty and the read of zero bytes
    // below counts as success.
    m_root.resize(std::size_t{m_rootEntries} * kFatSlotBytes);
    // The root directory begins behind the last table copy, although only the first copy was read.
    const off_t rootAt = fatAt + static_cast<off_t>(m_fatCount) * static_cast<off_t>(m_fat.size());
    return ::pread(m_fd, m_root.data(), m_root.size(), rootAt) == static_cast<ssize_t>(m_root.size());
}

const char* FatVolume::FileSystemName() const {
    return m_kind == Kind::Fat32 ? "FAT32" : "FAT";
}

DWORD FatVolume::Entry(DWORD cluster) const {
    switch (m_kind) {
    case Kind::Fat12: {
        // Entries of 12 bits lie one and a half bytes apart, so two of them share a byte. Cluster
        // 4 starts at byte 6 and takes the low 12 bits of the pair; cluster 5 starts at byte 7 and
        // takes the high 12.
        const DWORD pair = FatLe16(m_fat.data() + cluster + cluster / 2);
        return (cluster & 1) != 0 ? pair >> 4 : pair & 0xFFF;
    }
    case Kind::Fat16:
        return FatLe16(m_fat.data() + 2 * std::size_t{cluster});
    case Kind::Fat32:
        break;
    }
    // The top four bits of a FAT32 entry are reserved and not part of the cluster number.
    return FatLe32(m_fat.data() + 4 * std::size_t{cluster}) & 0x0FFFFFFF;
}

// Knows FAT12 and FAT16 entries only. FindFile and CreateFile hand out no slot on FAT32, so a
// caller with a valid slot never gets here with one.
void FatVolume::SetEntry(DWORD cluster, DWORD value) {
    const std::size_t byte = m_kind == Kind::Fat16 ? 2 * std::size_t{cluster} : cluster + cluster / 2;
    m_dirtyFrom = std::min(m_dirtyFrom, byte);
    m_dirtyTo = std::max(m_dirtyTo, byte + 2);
    if (m_kind == Kind::Fat16) {
        PutFatLe16(m_fat.data() + 2 * std::size_t{cluster}, value);
        return;
    }
    std::uint8_t* at = m_fat.data() + cluster + cluster / 2;
    // The shared byte keeps the neighbour's half. Storing 0xABC for an odd cluster puts C into the
    // upper half of the first byte and 0xAB into the second.
    if ((cluster & 1) != 0) {
        at[0] = static_cast<std::uint8_t>((at[0] & 0x0F) | (value << 4 & 0xF0));
        at[1] = static_cast<std::uint8_t>(value >> 4);
    } else {
        at[0] = static_cast<std::uint8_t>(value);
        at[1] = static_cast<std::uint8_t>((at[1] & 0xF0) | (value >> 8 & 0x0F));
    }
}

DWORD FatVolume::EndOfChain() const {
    // Both values lie above the highest cluster number their type can have, so IsDataCluster is
    // false for them and the chain walks stop.
    return m_kind == Kind::Fat12 ? 0xFFF : 0xFFFF;
}

DWORD FatVolume::FreeClusters() const {
    DWORD free = 0;
    // Clusters are numbered from 2, so the last one is m_clusterCount + 1.
    for (DWORD cluster = 2; cluster < m_clusterCount + 2; ++cluster)
        if (Entry(cluster) == 0)
            ++free;
    return free;
}

int FatVolume::FindFile(const std::string& name) const {
    std::uint8_t wanted[kFatNameBytes];
    if (m_kind == Kind::Fat32 || !FatShortName(name, wanted))
        return -1;
    for (std::size_t slot = 0; slot < m_rootEntries; ++slot) {
        const std::uint8_t* entry = m_root.data() + slot * kFatSlotBytes;
        if (entry[0] == kSlotEnd)
            break;
        // Volume labels and pieces of long names take up slots as well; without this test a label
        // with the same eleven bytes would be taken for the file.
        const bool isFile = entry[0] != kSlotDeleted && entry[11] != kAttributeLongName &&
                            (entry[11] & kAttributeVolume) == 0;
        if (isFile && std::memcmp(entry, wanted, kFatNameBytes) == 0)
            return static_cast<int>(slot);
    }
    return -1;
}

int FatVolume::CreateFile(const std::string& name) {
    std::uint8_t shortName[kFatNameBytes];
    if (m_kind == Kind::Fat32)
        return FatFail(ERROR_NOT_SUPPORTED, -1);
    if (!FatShortName(name, shortName))
        return FatFail(ERROR_INVALID_NAME, -1);
    int slot = FindFile(name);
    if (slot >= 0) {
        // Must come before the memset below, which wipes the first cluster number that leads to
        // the old chain.
        FreeChain(FirstCluster(slot));
    } else {
        for (std::size_t i = 0; i < m_rootEntries && slot < 0; ++i)
            if (m_root[i * kFatSlotBytes] == kSlotEnd || m_root[i * kFatSlotBytes] == kSlotDeleted)
                slot = static_cast<int>(i);
        if (slot < 0)
            return FatFail(ERROR_DISK_FULL, -1);
    }
    std::uint8_t* entry = m_root.data() + static_cast<std::size_t>(slot) * kFatSlotBytes;
    // Zeros leave size and first cluster at 0, the mark of an empty file. Extend enters the first
    // cluster when data comes.
    std::memset(entry, 0, kFatSlotBytes);
    std::memcpy(entry, shortName, kFatNameBytes);
    entry[11] = kAttributeArchive;
    StampFatSlot(entry);
    if (!StoreTables() || !StoreSlot(slot))
        return FatFail(ERROR_WRITE_FAULT, -1);
    return slot;
}

DWORD FatVolume::FileSize(int slot) const {
    return FatLe32(m_root.data() + static_cast<std::size_t>(slot) * kFatSlotBytes + 28);
}

DWORD FatVolume::FirstCluster(int slot) const {
    return FatLe16(m_root.data() + static_cast<std::size_t>(slot) * kFatSlotBytes + 26);
}

// The chain's last cluster, 0 for a file without clusters; a chain that leaves the volume or
// loops ends where it goes wrong.
DWORD FatVolume::LastCluster(int slot) const {
    DWORD cluster = FirstCluster(slot);
    if (!IsDataCluster(cluster))
        return 0;
    // A sound chain has at most m_clusterCount clusters, so the step limit ends only one that
    // loops.
    for (DWORD steps = 0; steps < m_clusterCount; ++steps) {
        const DWORD next = Entry(cluster);
        if (!IsDataCluster(next))
            break;
        cluster = next;
    }
    return cluster;
}

DWORD FatVolume::HighestUsedCluster() const {
    for (DWORD cluster = m_clusterCount + 1; cluster >= 2; --cluster)
        if (Entry(cluster) != 0)
            return cluster;
    // On an empty volume this makes Extend start at cluster 2.
    return 1;
}

void FatVolume::FreeChain(DWORD first) {
    DWORD cluster = first;
    for (DWORD steps = 0; steps < m_clusterCount && IsDataCluster(cluster); ++steps) {
        // The link has to be read before SetEntry clears it. An empty file has first cluster 0, so
        // the loop does nothing.
        const DWORD next = Entry(cluster);
        SetEntry(cluster, 0);
        cluster = next;
    }
}

// Gives the file `clusters` more clusters right behind its last one (behind every used cluster
// for an empty file), so that it stays one run.
bool FatVolume::Extend(int slot, DWORD clusters) {
    const DWORD last = LastCluster(slot);
    const DWORD start = (last != 0 ? last : HighestUsedCluster()) + 1;
    if (ULONGLONG{start} + clusters > ULONGLONG{m_clusterCount} + 2)
        return FatFail(ERROR_DISK_FULL, false);
    // All wanted entries are tested before one is changed, so a refusal leaves the table as it
    // was. Free clusters elsewhere do not help, because the file must stay one run.
    for (DWORD i = 0; i < clusters; ++i)
        if (Entry(start + i) != 0)
            return FatFail(ERROR_DISK_FULL, false);
    // With last cluster 9 and three more wanted, 10 points to 11, 11 to 12 and 12 ends the chain;
    // then 9 is linked to 10.
    for (DWORD i = 0; i < clusters; ++i)
        SetEntry(start + i, i + 1 < clusters ? start + i + 1 : EndOfChain());
    if (last != 0)
        SetEntry(last, start);
    else
        PutFatLe16(m_root.data() + static_cast<std::size_t>(slot) * kFatSlotBytes + 26, start);
    return true;
}

bool FatVolume::Write(int slot, ULONGLONG offset, const void* bytes, DWORD size) {
    const ULONGLONG end = offset + size;
    // The directory entry holds the size in 32 bits.
    if (end > 0xFFFFFFFFull)
        return FatFail(ERROR_DISK_FULL, false);
    const ULONGLONG clusterBytes = ClusterBytes();
    ULONGLONG held = 0;
    // Counting stops as soon as the clusters reach past the end, which also bounds the walk
    // through a chain that loops.
    for (DWORD cluster = FirstCluster(slot); IsDataCluster(cluster) && held <= end; cluster = Entry(cluster))
        held += clusterBytes;
    // With clusters of 2048 bytes, one held and 100 bytes to write at 5000, the end is 5100 and 3
    // clusters are needed, so Extend adds 2. The walk below skips 2 and starts 904 bytes into the
    // third.
    const ULONGLONG needed = (end + clusterBytes - 1) / clusterBytes;
    if (needed * clusterBytes > held && !Extend(slot, static_cast<DWORD>(needed - held / clusterBytes)))
        return false;
    // A chain that leaves the volume (a card written elsewhere may hold one) is never followed
    // outside it.
    DWORD cluster = FirstCluster(slot);
    for (ULONGLONG skip = offset / clusterBytes; skip > 0 && IsDataCluster(cluster); --skip)
        cluster = Entry(cluster);
    ULONGLONG at = offset;
    const auto* from = static_cast<const std::uint8_t*>(bytes);
    while (at < end) {
        if (!IsDataCluster(cluster))
            return FatFail(ERROR_FILE_CORRUPT, false);
        const ULONGLONG within = at % clusterBytes;
        const std::size_t part = static_cast<std::size_t>(std::min(clusterBytes - within, end - at));
        if (!WriteAt(ClusterOffset(cluster) + within, from, part))
            return false;
        from += part;
        at += part;
        if (at < end)
            cluster = Entry(cluster);
    }
    std::uint8_t* entry = m_root.data() + static_cast<std::size_t>(slot) * kFatSlotBytes;
    // Writing inside the file must not shrink it, so the larger size stays.
    PutFatLe32(entry + 28, std::max<DWORD>(FileSize(slot), static_cast<DWORD>(end)));
    StampFatSlot(entry);
    // The table goes first, so that the entry on the device does not point to clusters its table
    // still shows as free.
    return StoreTables() && StoreSlot(slot);
}

bool FatVolume::IsDataCluster(DWORD cluster) const {
    return cluster >= 2 && cluster < m_clusterCount + 2;
}

ULONGLONG FatVolume::ClusterOffset(DWORD cluster) const {
    const ULONGLONG rootSectors = (ULONGLONG{m_rootEntries} * kFatSlotBytes + m_bytesPerSector - 1) / m_bytesPerSector;
    const ULONGLONG dataSector = m_reservedSectors + ULONGLONG{m_fatCount} * m_fatSectors + rootSectors;
    // The cluster must be at least 2, or the subtraction wraps. With 33 sectors of 512 bytes ahead
    // of the data, cluster 2 is at byte 16896.
    return (dataSector + ULONGLONG{cluster - 2} * m_sectorsPerCluster) * m_bytesPerSector;
}

bool FatVolume::WriteAt(ULONGLONG offset, const void* bytes, std::size_t size) {
    const auto* from = static_cast<const std::uint8_t*>(bytes);
    while (size > 0) {
        // pwrite may take fewer bytes than asked, so the loop goes on with the rest.
        const ssize_t put = ::pwrite(m_fd, from, size, static_cast<off_t>(offset));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return FatFail(errno == ENOSPC ? ERROR_DISK_FULL : ERROR_WRITE_FAULT, false);
        from += put;
        offset += static_cast<ULONGLONG>(put);
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

// Every copy of the table gets the bytes changed since the last store.
bool FatVolume::StoreTables() {
    if (m_dirtyFrom >= m_dirtyTo)
        return true;
    const ULONGLONG first = ULONGLONG{m_reservedSectors} * m_bytesPerSector + m_dirtyFrom;
    // A failed write returns with the dirty range kept, so the next call writes it to all copies
    // again.
    for (DWORD copy = 0; copy < m_fatCount; ++copy)
        if (!WriteAt(first + ULONGLONG{copy} * m_fat.size(), m_fat.data() + m_dirtyFrom, m_dirtyTo - m_dirtyFrom))
            return false;
    m_dirtyFrom = m_fat.size();
    m_dirtyTo = 0;
    return true;
}

bool FatVolume::StoreSlot(int slot) {
    const ULONGLONG root = ULONGLONG{m_reservedSectors} * m_bytesPerSector + ULONGLONG{m_fatCount} * m_fat.size();
    const std::size_t at = static_cast<std::size_t>(slot) * kFatSlotBytes;
    return WriteAt(root + at, m_root.data() + at, kFatSlotBytes);
}

} // namespace win
