/*
 * Runs the Win32 file and volume calls on FAT images, where an image's path acts as the root
 * folder of a drive, and checks the outcome through the FatImage helper. The images live in a
 * temporary folder made for each fixture test. Files are written through handles, and the handles
 * are closed before the image is checked for consistency or read back. The rest covers the parts
 * that decide what a drive is: the mount table, the block device details and the naming rules, fed
 * with recorded text or a made-up sysfs tree so that the results do not depend on the machine.
 */
#include "FatImage.h"
#include "win/BlockDevice.h"
#include "win/FileApi.h"
#include "win/MountTable.h"
#include "win/Synch.h"
#include "win/Volume.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

class VolumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name into this buffer, so it has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/win-volumes-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Path(const std::string& name) const { return m_folder + "/" + name; }

    std::string m_folder;
};

// Opens a file inside an image by appending its name to the image's path as if the image were a
// folder. The share mode is 0, and the default disposition creates the file or empties an existing
// one.
HANDLE CreateOn(const std::string& image, const std::string& name, DWORD disposition = CREATE_ALWAYS) {
    return CreateFile((image + "/" + name).c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                      nullptr);
}

// A short write counts as a failure too: the call must succeed and report the full length.
bool WriteAll(HANDLE file, const std::vector<std::uint8_t>& bytes) {
    DWORD written = 0;
    return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
}

// Writes `sectors` sectors of `fill` as the card preparation does, 512 bytes at a time.
bool WriteSectors(HANDLE file, int sectors, std::uint8_t fill) {
    const std::vector<std::uint8_t> sector(512, fill);
    for (int i = 0; i < sectors; ++i)
        if (!WriteAll(file, sector))
            return false;
    return true;
}

TEST_F(VolumeTest, FilesWrittenIntoAFat16ImageAreReadBackByFsckAndMtools) {
    FatImage image(Path("card16.img"), 64, 16);
    ASSERT_TRUE(image.Made());
    // Created in lower case but read back and listed below as QRN.INF, since the short name is
    // stored in upper case.
    HANDLE info = CreateOn(image.Path(), "qrn.inf");
    ASSERT_NE(info, INVALID_HANDLE_VALUE);
    std::vector<std::uint8_t> header(512, 0xFF);
    header[0] = 0x55;
    header[1] = 0xAA;
    ASSERT_TRUE(WriteAll(info, header));
    // With the header this makes 128 sectors, and 128 * 512 = 65536 bytes, the size expected next.
    ASSERT_TRUE(WriteSectors(info, 127, 0xFF));
    EXPECT_EQ(GetFileSize(info, nullptr), 65536u);
    ASSERT_TRUE(CloseHandle(info));

    // A data file gets its length from its last byte alone; the image stays sparse.
    HANDLE data = CreateOn(image.Path(), "QRN.DAT");
    ASSERT_NE(data, INVALID_HANDLE_VALUE);
    // 40 MB is 41943040 bytes, the figure sought in the listing below. Seeking to the last byte
    // and writing one byte there must set the whole length.
    const DWORD length = 40u << 20;
    ASSERT_EQ(SetFilePointer(data, static_cast<LONG>(length - 1), nullptr, FILE_BEGIN), length - 1);
    ASSERT_TRUE(WriteAll(data, {0xFF}));
    ASSERT_TRUE(CloseHandle(data));

    std::string report;
    EXPECT_TRUE(image.IsClean(report)) << report;
    EXPECT_EQ(image.Read("QRN.INF"), [&] {
        std::vector<std::uint8_t> whole(65536, 0xFF);
        whole[0] = 0x55;
        whole[1] = 0xAA;
        return whole;
    }());
    const std::string listing = image.Listing();
    EXPECT_NE(listing.find("QRN      INF"), std::string::npos) << listing;
    EXPECT_NE(listing.find("QRN      DAT  41943040"), std::string::npos) << listing;
    struct stat written {};
    ASSERT_EQ(::stat(image.Path().c_str(), &written), 0);
    // st_blocks counts units of 512 bytes whatever the file system's block size. The image must
    // take up less than 4 MB on disk although it holds a 40 MB file.
    EXPECT_LT(written.st_blocks * 512, 4 << 20);
}

TEST_F(VolumeTest, AFat12ImageTakesSeveralFilesAndAReplacedFileFreesItsClusters) {
    FatImage image(Path("card12.img"), 4, 12);
    ASSERT_TRUE(image.Made());
    for (const char* name : {"A.BIN", "B.BIN"}) {
        HANDLE file = CreateOn(image.Path(), name);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        // The fill is the first letter of the name, so a cluster given to both files would show up
        // as wrong bytes in one of them.
        ASSERT_TRUE(WriteSectors(file, 300, name[0]));
        CloseHandle(file);
    }
    DWORD perCluster = 0, sector = 0, free = 0, total = 0;
    ASSERT_TRUE(GetDiskFreeSpace((image.Path() + "/").c_str(), &perCluster, &sector, &free, &total));
    const DWORD freeWithBoth = free;
    // CREATE_ALWAYS empties the file: its 300 sectors are free again before it is written anew.
    HANDLE again = CreateOn(image.Path(), "A.BIN");
    ASSERT_NE(again, INVALID_HANDLE_VALUE);
    // CREATE_ALWAYS on an existing file succeeds and still sets this error, so it has to be read
    // before another call can change it.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    ASSERT_TRUE(WriteSectors(again, 2, 'C'));
    CloseHandle(again);
    ASSERT_TRUE(GetDiskFreeSpace((image.Path() + "/").c_str(), &perCluster, &sector, &free, &total));
    // The gain is counted in whole clusters, rounded down. With four-sector clusters, for example,
    // 300 sectors free 75 clusters and 2 sectors take 1 back, a gain of 74; the formula gives
    // 152576 / 2048 = 74.5, cut to 74.
    EXPECT_EQ(free, freeWithBoth + (300 - 2) * 512 / (perCluster * sector));

    std::string report;
    EXPECT_TRUE(image.IsClean(report)) << report;
    EXPECT_EQ(image.Read("A.BIN"), std::vector<std::uint8_t>(1024, 'C'));
    // The untouched file must be intact after the clusters beside it were freed and reused.
    EXPECT_EQ(image.Read("B.BIN"), std::vector<std::uint8_t>(300 * 512, 'B'));
}

TEST_F(VolumeTest, RefusalsOnAnImage) {
    FatImage image(Path("small.img"), 4, 12);
    ASSERT_TRUE(image.Made());
    // The base name has 11 characters, more than the 8 a short FAT name can hold.
    EXPECT_EQ(CreateOn(image.Path(), "TOOLONGNAME.DAT"), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
    EXPECT_EQ(CreateOn(image.Path(), "NONE.DAT", OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

    HANDLE file = CreateOn(image.Path(), "BIG.DAT");
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // A second writer on the same card would allocate the same clusters.
    EXPECT_EQ(CreateOn(image.Path(), "OTHER.DAT"), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    // Moving the pointer to 8 MB on a 4 MB image succeeds, since a seek allocates nothing; the
    // write after it is what runs out of space.
    ASSERT_NE(SetFilePointer(file, (8 << 20) - 1, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_FALSE(WriteAll(file, {0xFF}));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
    CloseHandle(file);
    std::string report;
    // The refused write must not leave half-made cluster chains, so the image is checked again
    // once the handle is closed.
    EXPECT_TRUE(image.IsClean(report)) << report;

    // A file of zeros has no FAT boot sector. Opening a file in it fails as a missing path, while
    // asking for its free space names the volume itself as unrecognized.
    std::ofstream(Path("not-fat.img")) << std::string(4096, '\0');
    EXPECT_EQ(CreateOn(Path("not-fat.img"), "QRN.INF"), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    DWORD perCluster = 0, sector = 0, free = 0, total = 0;
    EXPECT_FALSE(GetDiskFreeSpace(Path("not-fat.img/").c_str(), &perCluster, &sector, &free, &total));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_UNRECOGNIZED_VOLUME));
}

TEST_F(VolumeTest, AnImageTellsItsFiguresTypeAndFileSystemByItsClusterCount) {
    struct Case {
        int megabytes;
        int fatBits;
        const char* fileSystem;
    };
    // The two 64 MB images differ in their FAT width alone, so the reported name has to follow
    // from the format and not from the size. FAT12 and FAT16 share the name FAT.
    for (const Case& each : {Case{4, 12, "FAT"}, Case{64, 16, "FAT"}, Case{64, 32, "FAT32"}}) {
        FatImage image(Path("figures" + std::to_string(each.fatBits) + ".img"), each.megabytes, each.fatBits);
        ASSERT_TRUE(image.Made());
        const std::string root = image.Path() + "/";
        DWORD perCluster = 0, sector = 0, free = 0, total = 0;
        ASSERT_TRUE(GetDiskFreeSpace(root.c_str(), &perCluster, &sector, &free, &total)) << each.fatBits;
        EXPECT_EQ(sector, 512u);
        const double bytes = 1.0 * perCluster * sector * total;
        // The total counts data clusters, so it falls a little short of the image size: boot
        // sector, tables and root folder take the rest, allowed here to be under a tenth.
        EXPECT_GT(bytes, 0.9 * (each.megabytes << 20)) << each.fatBits;
        EXPECT_LE(bytes, each.megabytes << 20) << each.fatBits;
        // FAT32 keeps its root directory in a cluster.
        EXPECT_EQ(free, each.fatBits == 32 ? total - 1 : total) << each.fatBits;
        EXPECT_EQ(GetDriveType(root.c_str()), DRIVE_REMOVABLE);
        char name[32] = {}, fileSystem[16] = {};
        DWORD serial = 0;
        ASSERT_TRUE(GetVolumeInformation(root.c_str(), name, sizeof name, &serial, nullptr, nullptr, fileSystem,
                                         sizeof fileSystem));
        EXPECT_STREQ(fileSystem, each.fileSystem);
        // The label reported for an image that was given none.
        EXPECT_STREQ(name, "NO NAME");
        EXPECT_NE(serial, 0u);
    }
    FatImage used(Path("used.img"), 4, 12);
    ASSERT_TRUE(used.Put("LOG.TXT", "x"));
    DWORD perCluster = 0, sector = 0, free = 0, total = 0;
    ASSERT_TRUE(GetDiskFreeSpace((used.Path() + "/").c_str(), &perCluster, &sector, &free, &total));
    // A file of one byte still occupies a whole cluster.
    EXPECT_EQ(free, total - 1);
}

TEST_F(VolumeTest, MountedDrivesAndPathsThatAreNone) {
    DWORD perCluster = 0, sector = 0, free = 0, total = 0;
    ASSERT_TRUE(GetDiskFreeSpace("/", &perCluster, &sector, &free, &total));
    EXPECT_GT(total, 0u);
    EXPECT_LE(free, total);
    char fileSystem[32] = {};
    // Results the caller does not want may be passed as null; here the file system's name alone is
    // asked for.
    ASSERT_TRUE(GetVolumeInformation("/", nullptr, 0, nullptr, nullptr, nullptr, fileSystem, sizeof fileSystem));
    EXPECT_STRNE(fileSystem, "");
    EXPECT_NE(GetDriveType("/"), DRIVE_NO_ROOT_DIR);
    EXPECT_EQ(GetDriveType(Path("missing/").c_str()), DRIVE_NO_ROOT_DIR);
    EXPECT_FALSE(GetDiskFreeSpace(Path("missing/").c_str(), &perCluster, &sector, &free, &total));

    // A folder's drive is its file system's mount point; a device path is its own drive.
    const win::MountTable table = win::MountTable::Read();
    // Mount points are listed by their resolved paths, so links in the temporary folder's path are
    // followed before the lookup.
    const std::string folder = std::filesystem::canonical(m_folder).string();
    std::string mountPoint = table.Holding(folder)->mountPoint;
    // A volume root ends in a slash. The mount point "/" already does, so it must not get a second
    // one.
    EXPECT_EQ(win::VolumeRootOf(m_folder.c_str()), mountPoint == "/" ? "/" : mountPoint + "/");
    FatImage image(Path("root.img"), 4, 12);
    EXPECT_EQ(win::VolumeRootOf(image.Path().c_str()), folder + "/root.img/");
    // A path that does not exist has no volume, which is told by an empty string.
    EXPECT_EQ(win::VolumeRootOf(Path("missing").c_str()), "");

    EXPECT_TRUE(win::IsSystemVolume("/"));
    EXPECT_FALSE(win::IsSystemVolume((image.Path() + "/").c_str()));
}

TEST(MountTableTest, RecordedEntries) {
    // Lines in the format of Linux's mountinfo: ids, major:minor, root, mount point and options,
    // then after the dash the type, source and further options. A space in a path is written as
    // \040 and must come back as a space.
    const win::MountTable table = win::MountTable::Parse(
        "22 1 0:21 / / rw,relatime - overlay overlay rw,lowerdir=/l\n"
        "25 22 0:23 / /proc rw,nosuid - proc proc rw\n"
        "31 22 8:2 / /home rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
        "40 22 8:17 / /media/user/MY\\040CARD rw,nosuid shared:7 master:2 - vfat /dev/sdb1 rw,fmask=0022\n"
        "41 31 8:33 / /home/user/mnt rw - vfat /dev/sdc1 rw\n"
        "broken line\n"
        "42 22 x:1 / /bad rw - ext4 /dev/bad rw\n");
    // Of the seven lines two are dropped without stopping the parse: the one lacking the fields
    // and the one whose device number is not numeric.
    ASSERT_EQ(table.Entries().size(), 5u);
    struct Case {
        const char* path;
        const char* mountPoint;
    };
    // The deepest mount point holding the path wins, compared by whole path components:
    // /home/user/mnt/a belongs to /home/user/mnt and not to /home, and /homes/x falls to the root
    // although it begins with the letters of /home.
    for (const Case& each : {Case{"/", "/"}, Case{"/etc/passwd", "/"}, Case{"/proc/1", "/proc"},
                             Case{"/home/user/x", "/home"}, Case{"/homes/x", "/"},
                             Case{"/media/user/MY CARD/logs", "/media/user/MY CARD"},
                             Case{"/home/user/mnt/a", "/home/user/mnt"}}) {
        const win::MountTable::Entry* entry = table.Holding(each.path);
        ASSERT_NE(entry, nullptr) << each.path;
        EXPECT_EQ(entry->mountPoint, each.mountPoint) << each.path;
    }
    const win::MountTable::Entry* card = table.Holding("/media/user/MY CARD");
    EXPECT_EQ(card->type, "vfat");
    EXPECT_EQ(card->source, "/dev/sdb1");
    EXPECT_TRUE(table.IsMounted(8, 17));
    EXPECT_FALSE(table.IsMounted(8, 18));
    // An empty table has no root entry to fall back on, so callers must be ready for null.
    EXPECT_EQ(win::MountTable::Parse("").Holding("/"), nullptr);
}

// A recorded sysfs tree: /sys/dev/block/<major>:<minor> links into /sys/devices, where a
// partition lies in its disk's folder and the disk tells removable and its block size.
class SysfsTree {
public:
    explicit SysfsTree(std::string root) : m_root(std::move(root)) {}
    void Disk(const std::string& diskPath, const std::string& id, const char* removable, const char* blockSize) {
        // The disk's path starts with a slash, so it is joined as text; the path operator / would
        // treat it as absolute and drop the root.
        const std::filesystem::path disk = m_root + diskPath;
        std::filesystem::create_directories(disk / "queue");
        std::ofstream(disk / "removable") << removable << "\n";
        std::ofstream(disk / "queue" / "logical_block_size") << blockSize << "\n";
        Link(id, disk);
    }
    // Makes the partition's folder within its disk's folder, with the marker file but without a
    // removable flag or block size. A reader has to take those two from the disk above.
    void Partition(const std::string& diskPath, const std::string& name, const std::string& id) {
        const std::filesystem::path partition = m_root + diskPath + "/" + name;
        std::filesystem::create_directories(partition);
        std::ofstream(partition / "partition") << "1\n";
        Link(id, partition);
    }

private:
    // Makes the entry by which a device number is looked up, so "8:17" becomes dev/block/8:17
    // leading to the device's folder.
    void Link(const std::string& id, const std::filesystem::path& target) {
        std::filesystem::create_directories(m_root + "/dev/block");
        std::filesystem::create_directory_symlink(target, m_root + "/dev/block/" + id);
    }
    std::string m_root;
};

TEST_F(VolumeTest, BlockDevicesFromARecordedSysfsTree) {
    SysfsTree sys(m_folder);
    const std::string usb = "/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0/block/sdb";
    const std::string sata = "/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda";
    const std::string mmc = "/devices/pci0000:00/0000:00:1e.6/mmc_host/mmc0/mmc0:aaaa/block/mmcblk0";
    const std::string sdReader = "/devices/platform/reader/host9/target9:0:0/9:0:0:0/block/sdd";
    // The USB and MMC disks carry a removable flag of 0, like the SATA disk, yet are expected to
    // count as removable below, so the flag alone does not decide. The reader on the platform bus
    // is the opposite case, with a flag of 1.
    sys.Disk(usb, "8:16", "0", "512");
    sys.Partition(usb, "sdb1", "8:17");
    sys.Disk(sata, "8:0", "0", "4096");
    sys.Partition(sata, "sda2", "8:2");
    sys.Disk(mmc, "179:0", "0", "512");
    sys.Partition(mmc, "mmcblk0p1", "179:1");
    sys.Disk(sdReader, "8:48", "1", "512");
    struct Case {
        unsigned major, minor;
        bool removable;
        DWORD blockSize;
    };
    for (const Case& each : {Case{8, 17, true, 512}, Case{8, 16, true, 512}, Case{8, 2, false, 4096},
                             Case{179, 1, true, 512}, Case{8, 48, true, 512}}) {
        // The third argument puts the recorded tree in the place of the system's own. The
        // partitions 8:17, 8:2 and 179:1 must give the same answers as their disks.
        const win::BlockDevice device = win::BlockDevice::Read(each.major, each.minor, m_folder);
        ASSERT_TRUE(device.Exists()) << each.major << ":" << each.minor;
        EXPECT_EQ(device.IsRemovable(), each.removable) << each.major << ":" << each.minor;
        EXPECT_EQ(device.LogicalBlockSize(), each.blockSize) << each.major << ":" << each.minor;
    }
    // No link was made for this number, so the device does not exist; that is an answer and not an
    // error.
    EXPECT_FALSE(win::BlockDevice::Read(0, 21, m_folder).Exists());
}

TEST(VolumeRulesTest, FileSystemNamesAndDriveTypes) {
    // For vfat the cluster count decides: 65524 is the last count still named FAT, and 65525 the
    // first named FAT32. Types outside the FAT family keep their own name whatever the count.
    EXPECT_EQ(win::FileSystemNameOf("vfat", 4084), "FAT");
    EXPECT_EQ(win::FileSystemNameOf("vfat", 65524), "FAT");
    EXPECT_EQ(win::FileSystemNameOf("vfat", 65525), "FAT32");
    EXPECT_EQ(win::FileSystemNameOf("msdos", 100), "FAT");
    EXPECT_EQ(win::FileSystemNameOf("ext4", 100), "ext4");
    EXPECT_EQ(win::FileSystemNameOf("exfat", 100), "exfat");
    struct Case {
        const char* type;
        bool onBlockDevice, removable;
        UINT drive;
    };
    // The type is weighed before the device flags: iso9660 is a CD-ROM even when removable, the
    // network types are remote and tmpfs is a RAM disk. The removable flag separates the two vfat
    // cases, and overlay counts as fixed although no block device lies beneath it.
    for (const Case& each : {Case{"vfat", true, true, DRIVE_REMOVABLE}, Case{"vfat", true, false, DRIVE_FIXED},
                             Case{"ext4", true, false, DRIVE_FIXED}, Case{"overlay", false, false, DRIVE_FIXED},
                             Case{"nfs4", false, false, DRIVE_REMOTE}, Case{"cifs", false, false, DRIVE_REMOTE},
                             Case{"tmpfs", false, false, DRIVE_RAMDISK}, Case{"iso9660", true, true, DRIVE_CDROM}})
        EXPECT_EQ(win::DriveTypeOf(each.type, each.onBlockDevice, each.removable), each.drive) << each.type;
}

} // namespace
