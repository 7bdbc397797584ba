// The memory card's file set: how a reservation is split, and the files written into a folder
// byte for byte, read back independently and opened by the device server's card reader.
#include "DocumentDeviceFixture.h"

#include "app/ui/dialogs/device/CVARDOFlashCardFileSet.h"
#include "com/CComBSTR.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened yields an empty vector, so callers check the size before they look
// at single bytes.
Bytes FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True when each byte from the given offset on is 0xFF. The offset must not exceed the size, and
// an empty rest counts as erased, which is why the tests check sizes as well.
bool AllErased(const Bytes& bytes, std::size_t from) {
    return std::all_of(bytes.begin() + static_cast<long>(from), bytes.end(), [](std::uint8_t b) { return b == 0xFF; });
}

TEST(FlashCardPlanTest, TheReservationIsCutToTheCardAndSplitAboveTwoGigabytes) {
    struct Case {
        int use;
        double size;
        BOOL ok;
        int files;
        int perFile;
    };
    // The expected values fit one pattern: the reservation is capped at the card's size less 3 MB,
    // so 5000 of 1000 gives 997 and 100 of 4.9 gives 1. Up to 2000 MB stays one file; above that
    // the count is use / 100 + 1, so 2001 gives 21 files of 2001 / 21 = 95 MB. Less than 2 MB per
    // file is refused, yet the plan is still filled in, even with -1 for a 2 MB card.
    const Case cases[] = {
        {5000, 1000, TRUE, 1, 997}, {2000, 4000, TRUE, 1, 2000}, {2001, 4000, TRUE, 21, 95},
        {3800, 4000, TRUE, 39, 97}, {100, 4.9, FALSE, 1, 1},     {100, 5.0, TRUE, 1, 2},
        {1, 64, FALSE, 1, 1},       {40, 64, TRUE, 1, 40},       {100, 2.0, FALSE, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.use) + " of " + std::to_string(c.size));
        CVARDOFlashCardPlan plan;
        EXPECT_EQ(CVARDOFlashCardFileSet::MakePlan(c.use, c.size, plan), c.ok);
        EXPECT_EQ(plan.m_nFiles, c.files);
        EXPECT_EQ(plan.m_nMBytesPerFile, c.perFile);
    }
}

TEST(FlashCardPlanTest, TheInfoHeaderNamesTheSectorsAndTheCountOfSeveralFiles) {
    const Bytes single = CVARDOFlashCardFileSet::InfoHeader({1, 1000});
    ASSERT_EQ(single.size(), 512u);
    // After the two mark bytes comes the sector count, low byte first: 00 40 1F 00 is 0x1F4000 =
    // 2048000, which is 1000 MB at 2048 sectors of 512 bytes each.
    EXPECT_EQ(Bytes(single.begin(), single.begin() + 6), (Bytes{0x55, 0xAA, 0x00, 0x40, 0x1F, 0x00}));
    EXPECT_TRUE(AllErased(single, 6));
    const Bytes several = CVARDOFlashCardFileSet::InfoHeader({21, 95});
    // Several files use the swapped mark 5A A5. The sectors are those of one file, 0x2F800 =
    // 194560 = 95 * 2048, and the file count follows in two bytes, low byte first. With a single
    // file those two bytes stay erased.
    EXPECT_EQ(Bytes(several.begin(), several.begin() + 8), (Bytes{0x5A, 0xA5, 0x00, 0xF8, 0x02, 0x00, 21, 0}));
    EXPECT_TRUE(AllErased(several, 8));
}

// What the writing reported.
class RecordedProgress : public CVARDOFlashCardProgress {
public:
    void SetRange(int upper) override { range = upper; }
    void Step() override { ++steps; }
    void SetStatus(const CString& text) override { statuses.emplace_back(text); }
    void FileFailed(const CString& path) override { failed.emplace_back(path); }
    int range = 0;
    int steps = 0;
    std::vector<std::string> statuses;
    std::vector<std::string> failed;
};

class FlashCardFileSetTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        card = fs::path(config.Folder()) / "card";
        fs::create_directories(card);
        // Write puts file names directly behind this root, so it has to end with a slash.
        root = (card.string() + "/").c_str();
    }
    fs::path card;
    CString root;
    RecordedProgress progress;
};

TEST_F(FlashCardFileSetTest, OneDataFileFollowsTheThreeFixedFilesAndTheCardReaderOpensTheFolder) {
    CVARDOFlashCardPlan plan;
    ASSERT_TRUE(CVARDOFlashCardFileSet::MakePlan(40, 64, plan));
    ASSERT_TRUE(CVARDOFlashCardFileSet::Write(root, plan, &progress));

    const Bytes info = FileBytes(card / "QRN.INF");
    ASSERT_EQ(info.size(), 65536u);
    EXPECT_EQ(Bytes(info.begin(), info.begin() + 6), (Bytes{0x55, 0xAA, 0x00, 0x40, 0x01, 0x00})); // 81920
    EXPECT_TRUE(AllErased(info, 6));
    const Bytes application = FileBytes(card / "JAVA.APL");
    EXPECT_EQ(application.size(), 983040u);
    EXPECT_TRUE(AllErased(application, 0));
    const Bytes image = FileBytes(card / "IMG.DAT");
    EXPECT_EQ(image.size(), 1966080u);
    EXPECT_TRUE(AllErased(image, 0));
    // Only the size of the data file is checked; its content is not read back.
    EXPECT_EQ(fs::file_size(card / "QRN.DAT"), 40u * 1048576u);
    EXPECT_FALSE(fs::exists(card / "QRN001.DAT"));

    // 127, 1920 and 3840 are numbers of 512-byte blocks: the info file behind its header block
    // (65536 / 512 - 1), the application file (983040 / 512) and the image file (1966080 / 512).
    // Two more steps make 5889, while the announced range is 5990.
    EXPECT_EQ(progress.steps, 127 + 1920 + 3840 + 2);
    EXPECT_EQ(progress.range, progress.steps + 101);
    EXPECT_EQ(progress.statuses, (std::vector<std::string>{"Bitte Warten ...", "0/1 - Bitte Warten ..."}));
    EXPECT_TRUE(progress.failed.empty());

    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(doc.m_pVardo->CompactFlashOpen(CComBSTR(card.string().c_str()), &connection), S_OK);
    EXPECT_TRUE(connection);
}

TEST_F(FlashCardFileSetTest, ASplitReservationWritesNumberedDataFilesAfterTheFirst) {
    // Written by hand, because MakePlan splits only above 2000 MB; this way numbered files are
    // covered with 30 MB on disk. The header below holds 10 * 2048 = 20480 = 0x5000 sectors.
    const CVARDOFlashCardPlan plan{3, 10};
    ASSERT_TRUE(CVARDOFlashCardFileSet::Write(root, plan, &progress));
    const Bytes info = FileBytes(card / "QRN.INF");
    ASSERT_GE(info.size(), 8u);
    EXPECT_EQ(Bytes(info.begin(), info.begin() + 8), (Bytes{0x5A, 0xA5, 0x00, 0x50, 0x00, 0x00, 3, 0}));
    for (const char* name : {"QRN.DAT", "QRN001.DAT", "QRN002.DAT"})
        EXPECT_EQ(fs::file_size(card / name), 10u * 1048576u) << name;
    EXPECT_FALSE(fs::exists(card / "QRN003.DAT"));
    // The status counts finished files from zero, so the third and last file reports 2/3.
    EXPECT_EQ(progress.statuses.back(), "2/3 - Bitte Warten ...");
}

// A file the card does not take stops the writing and is named; nothing after it is written.
TEST_F(FlashCardFileSetTest, AFileThatCannotBeCreatedStopsTheWritingAndIsNamed) {
    // A folder that already has the file's name makes opening it for writing fail, while the files
    // before it can still be created.
    fs::create_directory(card / "QRN001.DAT");
    EXPECT_FALSE(CVARDOFlashCardFileSet::Write(root, {3, 10}, &progress));
    EXPECT_EQ(progress.failed, (std::vector<std::string>{std::string(root) + "QRN001.DAT"}));
    EXPECT_FALSE(fs::exists(card / "QRN002.DAT"));

    RecordedProgress missing;
    EXPECT_FALSE(CVARDOFlashCardFileSet::Write(root + "absent/", {1, 10}, &missing));
    // In a missing folder the very first file fails, so the name reported also shows that QRN.INF
    // is written before the others.
    EXPECT_EQ(missing.failed, (std::vector<std::string>{std::string(root) + "absent/QRN.INF"}));
}

} // namespace
