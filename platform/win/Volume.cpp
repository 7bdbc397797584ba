/*
 * Answers the Windows questions about a drive: its space, its kind, its label and file system, its
 * root, and whether the running system lives on it. The path is turned into its POSIX form and its
 * stat result picks the way. For space and volume information, a regular file or block device is
 * opened as a FAT volume, while other paths are answered from statvfs, the mount table and the
 * facts of the mounted device. The mount table is read anew for each query that needs it, so no
 * state is kept between calls.
 */
#include "win/Volume.h"

#include "win/BlockDevice.h"
#include "win/CodePage.h"
#include "win/FatVolume.h"
#include "win/MountTable.h"
#include "win/WinBase.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

namespace {

// The first cluster count that makes a FAT32 volume: 65524 clusters are still reported as "FAT",
// 65525 as "FAT32".
constexpr ULONGLONG kLargestFat16Clusters = 65525;
// The sector size assumed when the device reports none.
constexpr DWORD kUnknownSectorBytes = 512;

struct KernelTypeDrive {
    const char* type;
    UINT drive;
};
constexpr KernelTypeDrive kKernelTypeDrives[] = {
    {"nfs", DRIVE_REMOTE},    {"nfs4", DRIVE_REMOTE},     {"cifs", DRIVE_REMOTE},     {"smb3", DRIVE_REMOTE},
    {"fuse.sshfs", DRIVE_REMOTE}, {"tmpfs", DRIVE_RAMDISK}, {"ramfs", DRIVE_RAMDISK}, {"iso9660", DRIVE_CDROM},
    {"udf", DRIVE_CDROM},
};

// A drive root as the file system names it, without its trailing '/' (but "/" itself).
std::string DriveRootPath(LPCSTR rootPath) {
    // The trailing '/' has to go because stat fails on a regular file named with one, and a drive
    // root may be an image file.
    std::string path = win::PosixPath(rootPath);
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The absolute path with its links resolved, as a comparison with mount points needs it; empty
// when the path does not exist.
std::string ResolvedVolumePath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

// Sets the error and passes the failure value through, so that a caller can refuse in a single
// return.
template <typename T> T RefuseVolumeQuery(DWORD code, T failure) {
    SetLastError(code);
    return failure;
}

// A null target means the caller does not want the figure. Larger values are capped, not wrapped:
// 5000000000 becomes 4294967295.
void PutVolumeFigure(LPDWORD target, ULONGLONG value) {
    if (target != nullptr)
        *target = static_cast<DWORD>(std::min<ULONGLONG>(value, 0xFFFFFFFFu));
}

bool CopyVolumeText(const std::string& text, LPSTR buffer, DWORD size) {
    if (buffer == nullptr)
        return true;
    // Equal sizes are refused as well, since the terminating zero needs a place: an 11-character
    // label takes a buffer of 12. Nothing is written when the text does not fit.
    if (text.size() >= size)
        return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

// The mount that holds `path` and the sysfs facts of its device.
struct MountedVolume {
    win::MountTable::Entry entry;
    win::BlockDevice device;
};

bool MountHolding(const std::string& path, MountedVolume& mounted) {
    const win::MountTable table = win::MountTable::Read();
    const win::MountTable::Entry* entry = table.Holding(ResolvedVolumePath(path));
    if (entry == nullptr)
        return false;
    // The entry is copied because the pointer leads into `table`, which ends with this function.
    mounted.entry = *entry;
    mounted.device = win::BlockDevice::Read(entry->major, entry->minor);
    return true;
}

// A regular file counts as the image of a volume and is treated like a block device.
bool IsVolumeDevicePath(const struct stat& info) {
    return S_ISREG(info.st_mode) || S_ISBLK(info.st_mode);
}

} // namespace

BOOL GetDiskFreeSpace(LPCSTR rootPath, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector, LPDWORD freeClusters,
                      LPDWORD totalClusters) {
    if (rootPath == nullptr)
        return RefuseVolumeQuery(ERROR_INVALID_PARAMETER, FALSE);
    const std::string path = DriveRootPath(rootPath);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return RefuseVolumeQuery(ERROR_PATH_NOT_FOUND, FALSE);
    if (IsVolumeDevicePath(info)) {
        const std::unique_ptr<win::FatVolume> volume = win::FatVolume::Open(path, false);
        if (volume == nullptr)
            return FALSE;
        PutVolumeFigure(sectorsPerCluster, volume->SectorsPerCluster());
        PutVolumeFigure(bytesPerSector, volume->BytesPerSector());
        PutVolumeFigure(freeClusters, volume->FreeClusters());
        PutVolumeFigure(totalClusters, volume->ClusterCount());
        return TRUE;
    }
    struct statvfs figures {};
    MountedVolume mounted;
    if (::statvfs(path.c_str(), &figures) != 0 || !MountHolding(path, mounted))
        return RefuseVolumeQuery(ERROR_PATH_NOT_FOUND, FALSE);
    const DWORD sector = mounted.device.LogicalBlockSize() != 0 ? mounted.device.LogicalBlockSize() : kUnknownSectorBytes;
    // statvfs counts in units of f_frsize, which serve as the clusters here: 4096 bytes over
    // sectors of 512 give 8. The lower bound of 1 covers units smaller than a sector.
    PutVolumeFigure(sectorsPerCluster, std::max<ULONGLONG>(1, figures.f_frsize / sector));
    PutVolumeFigure(bytesPerSector, sector);
    // The blocks open to ordinary users, without those the file system reserves for the superuser.
    PutVolumeFigure(freeClusters, figures.f_bavail);
    PutVolumeFigure(totalClusters, figures.f_blocks);
    return TRUE;
}

UINT GetDriveType(LPCSTR rootPath) {
    if (rootPath == nullptr)
        return DRIVE_NO_ROOT_DIR;
    const std::string path = DriveRootPath(rootPath);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return DRIVE_NO_ROOT_DIR;
    // An image file is always reported as removable; no device is consulted.
    if (S_ISREG(info.st_mode))
        return DRIVE_REMOVABLE;
    if (S_ISBLK(info.st_mode)) {
        const win::BlockDevice device = win::BlockDevice::Read(major(info.st_rdev), minor(info.st_rdev));
        return device.IsRemovable() ? DRIVE_REMOVABLE : DRIVE_FIXED;
    }
    MountedVolume mounted;
    if (!S_ISDIR(info.st_mode) || !MountHolding(path, mounted))
        return DRIVE_NO_ROOT_DIR;
    return win::DriveTypeOf(mounted.entry.type, mounted.device.Exists(), mounted.device.IsRemovable());
}

BOOL GetVolumeInformation(LPCSTR rootPath, LPSTR volumeName, DWORD volumeNameSize, LPDWORD serialNumber,
                          LPDWORD maximumComponentLength, LPDWORD fileSystemFlags, LPSTR fileSystemName,
                          DWORD fileSystemNameSize) {
    if (rootPath == nullptr)
        return RefuseVolumeQuery(ERROR_INVALID_PARAMETER, FALSE);
    const std::string path = DriveRootPath(rootPath);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return RefuseVolumeQuery(ERROR_PATH_NOT_FOUND, FALSE);
    std::string label;
    std::string fileSystem;
    if (IsVolumeDevicePath(info)) {
        const std::unique_ptr<win::FatVolume> volume = win::FatVolume::Open(path, false);
        if (volume == nullptr)
            return FALSE;
        label = volume->Label();
        fileSystem = volume->FileSystemName();
        PutVolumeFigure(serialNumber, volume->SerialNumber());
        // Eight characters, the dot and three more.
        PutVolumeFigure(maximumComponentLength, 12); // 8.3 names
    } else {
        struct statvfs figures {};
        MountedVolume mounted;
        if (::statvfs(path.c_str(), &figures) != 0 || !MountHolding(path, mounted))
            return RefuseVolumeQuery(ERROR_PATH_NOT_FOUND, FALSE);
        fileSystem = win::FileSystemNameOf(mounted.entry.type, figures.f_blocks);
        // A mounted file system shows no FAT serial number here, so the low 32 bits of its
        // file-system id are given.
        PutVolumeFigure(serialNumber, figures.f_fsid & 0xFFFFFFFFu);
        PutVolumeFigure(maximumComponentLength, figures.f_namemax);
    }
    PutVolumeFigure(fileSystemFlags, 0);
    // The figures are stored before the texts are tried, so they are already set when
    // ERROR_INSUFFICIENT_BUFFER is returned. The label of a mounted directory is empty.
    if (!CopyVolumeText(win::Utf8ToCp1252(label), volumeName, volumeNameSize) ||
        !CopyVolumeText(fileSystem, fileSystemName, fileSystemNameSize))
        return RefuseVolumeQuery(ERROR_INSUFFICIENT_BUFFER, FALSE);
    return TRUE;
}

namespace win {

std::string FileSystemNameOf(const std::string& type, ULONGLONG clusters) {
    if (type == "vfat" || type == "msdos")
        return clusters < kLargestFat16Clusters ? "FAT" : "FAT32";
    return type;
}

UINT DriveTypeOf(const std::string& type, bool onBlockDevice, bool removable) {
    // The type is tried first, so a network, memory or optical file system keeps its kind whatever
    // the device says. Names must match exactly.
    for (const KernelTypeDrive& entry : kKernelTypeDrives)
        if (type == entry.type)
            return entry.drive;
    return onBlockDevice && removable ? DRIVE_REMOVABLE : DRIVE_FIXED;
}

// The root in the Windows code page, ending in '/'; an empty string stands for each failure, and
// no error is set here.
std::string VolumeRootOf(LPCSTR path) {
    if (path == nullptr)
        return std::string();
    const std::string resolved = ResolvedVolumePath(PosixPath(path));
    struct stat info {};
    if (resolved.empty() || ::stat(resolved.c_str(), &info) != 0)
        return std::string();
    std::string root = resolved;
    // An image file or a device is its own root; any other path belongs to the mount that holds
    // it.
    if (!IsVolumeDevicePath(info)) {
        const MountTable table = MountTable::Read();
        const MountTable::Entry* entry = table.Holding(resolved);
        if (entry == nullptr)
            return std::string();
        root = entry->mountPoint;
    }
    if (root.back() != '/')
        root += '/';
    return Utf8ToCp1252(root);
}

bool IsSystemVolume(LPCSTR rootPath) {
    if (rootPath == nullptr)
        return false;
    const std::string path = ResolvedVolumePath(DriveRootPath(rootPath));
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return false;
    const MountTable table = MountTable::Read();
    // A block device counts as in use by the system as soon as it is mounted anywhere, whatever
    // the mount point.
    if (S_ISBLK(info.st_mode))
        return table.IsMounted(major(info.st_rdev), minor(info.st_rdev));
    if (S_ISREG(info.st_mode))
        return false;
    // Mounts are compared by the address of their entry, so all lookups must use this one table.
    // With HOME on a mount of its own, paths on that mount and paths on the root mount both count
    // as the system's.
    const MountTable::Entry* holding = table.Holding(path);
    const char* home = std::getenv("HOME");
    // An unset or unresolvable HOME gives an empty string and is skipped; the null test keeps two
    // failed lookups from counting as the same mount.
    for (const std::string& system : {std::string("/"), home != nullptr ? ResolvedVolumePath(home) : std::string()})
        if (!system.empty() && holding != nullptr && table.Holding(system) == holding)
            return true;
    return false;
}

} // namespace win
