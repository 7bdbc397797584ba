// A FAT file system on a device or in an image file that is not mounted: its boot sector, its
// allocation table and its root directory. It tells the volume's figures (cluster count, free
// clusters, type by the cluster count as the FAT format itself does) and, on FAT12 and FAT16,
// writes files into the root directory: 8.3 names, contiguous clusters, every copy of the FAT
// kept equal. The device is locked while a volume is open for writing, so that two writers never
// allocate the same clusters.
#pragma once

#include "win/WinTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace win {

class FatVolume {
public:
    enum class Kind { Fat12, Fat16, Fat32 };

    ~FatVolume();
    FatVolume(const FatVolume&) = delete;
    FatVolume& operator=(const FatVolume&) = delete;

    // The volume on `device` (a block device or an image file), or null with the last error set
    // when it holds no FAT file system this class can read.
    static std::unique_ptr<FatVolume> Open(const std::string& device, bool writable);

    Kind Type() const { return m_kind; }
    // "FAT" for FAT12 and FAT16, "FAT32" for FAT32.
    const char* FileSystemName() const;
    DWORD BytesPerSector() const { return m_bytesPerSector; }
    DWORD SectorsPerCluster() const { return m_sectorsPerCluster; }
    DWORD ClusterCount() const { return m_clusterCount; }
    DWORD FreeClusters() const;
    DWORD SerialNumber() const { return m_serial; }
    // The boot sector's label without its trailing blanks.
    std::string Label() const { return m_label; }

    // The root-directory slot of the file with the 8.3 name `name` ("QRN.INF", case ignored),
    // -1 when there is none.
    int FindFile(const std::string& name) const;
    // A new empty file, or the existing one emptied; its slot, -1 with the last error set when the
    // name is no 8.3 name, the root directory is full or the volume cannot be written.
    int CreateFile(const std::string& name);
    DWORD FileSize(int slot) const;
    // Writes `size` bytes at `offset` of the file, giving it the clusters up to its new end
    // behind its last one; the clusters skipped are allocated and left unwritten, as a card
    // allocates a file positioned at its last byte.
    bool Write(int slot, ULONGLONG offset, const void* bytes, DWORD size);

private:
    FatVolume() = default;
    bool ReadLayout(const std::uint8_t* boot, ULONGLONG deviceBytes);
    bool ReadTables();
    DWORD Entry(DWORD cluster) const;
    void SetEntry(DWORD cluster, DWORD value);
    DWORD EndOfChain() const;
    bool Extend(int slot, DWORD clusters);
    void FreeChain(DWORD first);
    bool StoreTables();
    bool StoreSlot(int slot);
    DWORD FirstCluster(int slot) const;
    DWORD LastCluster(int slot) const;
    DWORD HighestUsedCluster() const;
    bool IsDataCluster(DWORD cluster) const;
    ULONGLONG ClusterOffset(DWORD cluster) const;
    ULONGLONG ClusterBytes() const { return static_cast<ULONGLONG>(m_bytesPerSector) * m_sectorsPerCluster; }
    bool WriteAt(ULONGLONG offset, const void* bytes, std::size_t size);

    int m_fd = -1;
    Kind m_kind = Kind::Fat16;
    DWORD m_bytesPerSector = 0;
    DWORD m_sectorsPerCluster = 0;
    DWORD m_reservedSectors = 0;
    DWORD m_fatCount = 0;
    DWORD m_fatSectors = 0;
    DWORD m_rootEntries = 0;
    DWORD m_clusterCount = 0;
    DWORD m_serial = 0;
    std::string m_label;
    std::vector<std::uint8_t> m_fat;
    // The bytes of m_fat that the copies on the device do not hold yet.
    std::size_t m_dirtyFrom = SIZE_MAX;
    std::size_t m_dirtyTo = 0;
    std::vector<std::uint8_t> m_root;
};

} // namespace win
