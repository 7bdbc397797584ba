// The memory-card preparation on card images made by mkfs.fat and chosen by their path, checked
// by fsck.fat and read back by mtools; the refused drives and a writing that fails.
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"
#include "FatImage.h"

#include "afxwin/dialogs/BrowseForFolder.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/device/CVARDOFlashCardFileSet.h"
#include "app/ui/dialogs/device/CVARDOPrepareFlashDlg.h"
#include "win/MountTable.h"
#include "win/Volume.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using afxwin::ModalKind;
using dialogtest::Enabled;
using dialogtest::Press;
using dialogtest::Text;
using dialogtest::Type;
using Bytes = std::vector<std::uint8_t>;

// The dialog as it writes: whether it is disabled and where its bar stands, looked at now and
// then, and a screenshot half-way.
class WatchedPrepareFlashDlg : public CVARDOPrepareFlashDlg {
public:
    int steps = 0;
    int disabledSteps = 0;
    int barBehind = 0;

protected:
    void Step() override {
        CVARDOPrepareFlashDlg::Step();
        ++steps;
        if (!IsWindowEnabled())
            ++disabledSteps;
        if (m_progress.GetPos() != steps)
            ++barBehind;
        if (steps == 3000)
            afxwin::testing::SaveScreenshot(m_hWnd, "CVARDOPrepareFlashDlg-writing");
    }
};

class PrepareFlashDlgTest : public devicedoc::DocumentDevice {
protected:
    std::string Image(const char* name) const { return (fs::path(config.Folder()) / name).string(); }

    // The folder browser answered with `path` typed into its path field.
    void ExpectChoice(const std::string& path) {
        responder.ExpectDriven(ModalKind::FolderDialog, [path](HWND browser) {
            CWnd::FromHandle(::GetDlgItem(browser, IDC_BROWSE_EDIT))->SetWindowText(path.c_str());
            Press(browser, IDOK);
        });
    }
    void ExpectMessage(std::string& text) {
        responder.ExpectDriven(ModalKind::Dialog, [&text](HWND shown) {
            text = devicedoc::MessageText(shown);
            ::PostMessage(shown, WM_COMMAND, IDOK, 0);
        });
    }
    // The dialog up: `act` drives it, then "Beenden".
    INT_PTR Run(CVARDOPrepareFlashDlg& dialog, const std::function<void(HWND)>& act) {
        responder.ExpectDriven(ModalKind::Dialog, [act](HWND shown) {
            act(shown);
            ::PostMessage(shown, WM_COMMAND, IDOK, 0);
        });
        return dialog.DoModal();
    }
};

TEST_F(PrepareFlashDlgTest, AnEmptyFat16ImageGetsTheFileSetThatFsckAndMtoolsRead) {
    const FatImage image(Image("card16.img"), 64, 16);
    ASSERT_TRUE(image.Made());
    WatchedPrepareFlashDlg dialog;
    std::string done;
    EXPECT_EQ(Run(dialog,
                  [&](HWND shown) {
                      EXPECT_FALSE(Enabled(shown, IDC_VARDO_PREPARE_FLASH_START));
                      ExpectChoice(image.Path());
                      Press(shown, IDC_VARDO_PREPARE_FLASH_SELECT);
                      EXPECT_EQ(std::string(Text(shown, IDC_VARDO_PREPARE_FLASH_DRIVE)), image.Path() + "/");
                      // 32695 clusters of 2048 bytes: 63.857 MB, cut to 63.85; all of it free.
                      EXPECT_EQ(std::string(Text(shown, IDC_VARDO_PREPARE_FLASH_SIZE)), "63.85");
                      EXPECT_EQ(std::string(Text(shown, IDC_VARDO_PREPARE_FLASH_FREE)), "63.85");
                      EXPECT_TRUE(Enabled(shown, IDC_VARDO_PREPARE_FLASH_START));
                      afxwin::testing::SaveScreenshot(shown, "CVARDOPrepareFlashDlg");
                      Type(shown, IDC_VARDO_PREPARE_FLASH_USE, "40");
                      ExpectMessage(done);
                      Press(shown, IDC_VARDO_PREPARE_FLASH_START);
                      EXPECT_TRUE(Enabled(shown, IDC_VARDO_PREPARE_FLASH_START));
                      EXPECT_EQ(std::string(Text(shown, IDC_VARDO_PREPARE_FLASH_STATUS)), "0/1 - Bitte Warten ...");
                  }),
              IDOK);
    EXPECT_EQ(done, "Die preparierte Flash Karte kann jetzt verwendet werden.");
    EXPECT_EQ(dialog.steps, 127 + 1920 + 3840 + 2);
    EXPECT_EQ(dialog.disabledSteps, dialog.steps);
    EXPECT_EQ(dialog.barBehind, 0);

    std::string report;
    EXPECT_TRUE(image.IsClean(report)) << report;
    Bytes info(65536, 0xFF);
    const Bytes header{0x55, 0xAA, 0x00, 0x40, 0x01, 0x00}; // 81920 sectors
    std::copy(header.begin(), header.end(), info.begin());
    EXPECT_EQ(image.Read("QRN.INF"), info);
    const std::string listing = image.Listing();
    for (const char* line : {"QRN      INF     65536", "JAVA     APL    983040", "IMG      DAT   1966080",
                             "QRN      DAT  41943040"})
        EXPECT_NE(listing.find(line), std::string::npos) << line << "\n" << listing;
    EXPECT_EQ(image.Read("JAVA.APL"), Bytes(983040, 0xFF));
}

TEST_F(PrepareFlashDlgTest, ASplitPlanOnAnImageWritesTheSeveralFilesHeaderAndNumberedFiles) {
    const FatImage image(Image("split.img"), 64, 16);
    ASSERT_TRUE(image.Made());
    ASSERT_TRUE(CVARDOFlashCardFileSet::Write((image.Path() + "/").c_str(), {3, 10}));
    std::string report;
    EXPECT_TRUE(image.IsClean(report)) << report;
    const Bytes info = image.Read("QRN.INF");
    ASSERT_EQ(info.size(), 65536u);
    EXPECT_EQ(Bytes(info.begin(), info.begin() + 8), (Bytes{0x5A, 0xA5, 0x00, 0x50, 0x00, 0x00, 3, 0}));
    const std::string listing = image.Listing();
    for (const char* line : {"QRN      DAT  10485760", "QRN001   DAT  10485760", "QRN002   DAT  10485760"})
        EXPECT_NE(listing.find(line), std::string::npos) << line << "\n" << listing;
    EXPECT_EQ(listing.find("QRN003"), std::string::npos) << listing;
}

TEST_F(PrepareFlashDlgTest, FAT32AndSystemVolumesAreRefusedWithTheirMessages) {
    const FatImage fat32(Image("card32.img"), 64, 32);
    struct Case {
        std::string path;
        const char* message;
    };
    std::vector<Case> cases = {
        {fat32.Path(), "Es k\xF6nnen nur \\\"FAT\\\" formatierte Karten verwendet werden!\r\n\r\n"
                       "         Aktuelles Format:  \\\"FAT32\\\""},
        {"/", "Laufwerk C kann nicht vorbereitet werden!"},
    };
    // A memory file system of its own, where the machine has one, is no removable medium.
    const win::MountTable mounts = win::MountTable::Read();
    const win::MountTable::Entry* shared = mounts.Holding("/dev/shm");
    if (shared != nullptr && shared->mountPoint == "/dev/shm" && !win::IsSystemVolume("/dev/shm/"))
        cases.push_back({"/dev/shm", "Das ausgew\xE4hlte Verzeichnis ist kein entfernbares Medium!"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CVARDOPrepareFlashDlg dialog;
        std::string message;
        Run(dialog, [&](HWND shown) {
            ExpectChoice(c.path);
            ExpectMessage(message);
            Press(shown, IDC_VARDO_PREPARE_FLASH_SELECT);
            EXPECT_EQ(std::string(Text(shown, IDC_VARDO_PREPARE_FLASH_DRIVE)), "");
            EXPECT_FALSE(Enabled(shown, IDC_VARDO_PREPARE_FLASH_START));
            EXPECT_TRUE(Enabled(shown, IDC_VARDO_PREPARE_FLASH_SELECT));
        });
        EXPECT_EQ(message, c.message);
    }
}

// A card with a file on it is accepted, but not prepared; a file too small to change the figures
// shown counts too (mended).
TEST_F(PrepareFlashDlgTest, ACardWithAFileOnItIsNotPrepared) {
    for (const std::size_t bytes : {std::size_t{100000}, std::size_t{6}}) {
        SCOPED_TRACE(bytes);
        const FatImage used(Image(("used" + std::to_string(bytes) + ".img").c_str()), 64, 16);
        ASSERT_TRUE(used.Put("LOG.TXT", std::string(bytes, 'x')));
        CVARDOPrepareFlashDlg dialog;
        std::string message;
        Run(dialog, [&](HWND shown) {
            ExpectChoice(used.Path());
            Press(shown, IDC_VARDO_PREPARE_FLASH_SELECT);
            EXPECT_EQ(Text(shown, IDC_VARDO_PREPARE_FLASH_FREE) == Text(shown, IDC_VARDO_PREPARE_FLASH_SIZE),
                      bytes < 10000);
            Type(shown, IDC_VARDO_PREPARE_FLASH_USE, "40");
            ExpectMessage(message);
            Press(shown, IDC_VARDO_PREPARE_FLASH_START);
        });
        EXPECT_EQ(message, "Achtung: Die zu preparierende Flash Disk muss vollst\xE4ndig leer sein!");
        EXPECT_EQ(used.Listing().find("QRN"), std::string::npos);
    }
}

// A card that goes while it is prepared: the file that failed is named, and no success follows.
TEST_F(PrepareFlashDlgTest, AWritingThatFailsNamesTheFileAndReportsNoSuccess) {
    const FatImage image(Image("pulled.img"), 64, 16);
    ASSERT_TRUE(image.Made());
    CVARDOPrepareFlashDlg dialog;
    std::string message;
    Run(dialog, [&](HWND shown) {
        ExpectChoice(image.Path());
        Press(shown, IDC_VARDO_PREPARE_FLASH_SELECT);
        fs::resize_file(image.Path(), 0);
        Type(shown, IDC_VARDO_PREPARE_FLASH_USE, "40");
        ExpectMessage(message);
        Press(shown, IDC_VARDO_PREPARE_FLASH_START);
        EXPECT_TRUE(::IsWindowEnabled(shown));
        EXPECT_TRUE(Enabled(shown, IDC_VARDO_PREPARE_FLASH_START));
    });
    EXPECT_EQ(message, "Die Datei \"" + image.Path() +
                           "/QRN.INF\" konnte nicht auf die Flash Karte geschrieben werden. Die Flash Karte ist "
                           "nicht vorbereitet.");
}

} // namespace
