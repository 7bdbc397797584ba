// Drives as Linux has them. A drive root is a mount point followed by '/', or a device path (a
// block device or an image file of a card, not mounted) followed by '/'. For a mount point the
// figures come from statvfs, the mount table and the block device's sysfs attributes; for a
// device path from its FAT boot sector and FAT. An image file counts as removable: it stands
// for a card.
#pragma once

#include "win/WinTypes.h"

#include <string>

#define DRIVE_UNKNOWN 0u
#define DRIVE_NO_ROOT_DIR 1u
#define DRIVE_REMOVABLE 2u
#define DRIVE_FIXED 3u
#define DRIVE_REMOTE 4u
#define DRIVE_CDROM 5u
#define DRIVE_RAMDISK 6u

BOOL GetDiskFreeSpace(LPCSTR rootPath, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector, LPDWORD freeClusters,
                      LPDWORD totalClusters);
UINT GetDriveType(LPCSTR rootPath);
BOOL GetVolumeInformation(LPCSTR rootPath, LPSTR volumeName, DWORD volumeNameSize, LPDWORD serialNumber,
                          LPDWORD maximumComponentLength, LPDWORD fileSystemFlags, LPSTR fileSystemName,
                          DWORD fileSystemNameSize);

namespace win {

// The drive root of a chosen folder (its file system's mount point) or device path (itself),
// cp1252 with the trailing '/'; empty when the path does not exist.
std::string VolumeRootOf(LPCSTR path);
// True for the drive that holds "/" or the user's home folder, and for a device that is mounted:
// neither may be prepared as a card.
bool IsSystemVolume(LPCSTR rootPath);
// The file-system name a mount of kernel type `type` gets: "FAT" or "FAT32" for vfat and msdos
// by their cluster count, as the FAT format itself tells them apart; other types as they stand.
std::string FileSystemNameOf(const std::string& type, ULONGLONG clusters);
// The drive type of a mounted file system of kernel type `type`, on a block device or not.
UINT DriveTypeOf(const std::string& type, bool onBlockDevice, bool removable);

} // namespace win
