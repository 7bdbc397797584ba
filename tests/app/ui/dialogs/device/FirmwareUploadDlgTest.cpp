// The firmware upload dialog on the program's main frame and the document connected to the
// device simulator through the real server: the file chosen, the memory-error warning, the
// configuration backup offered, the program view's timers, the real progress window, and what
// the device's firmware loader or its VE24 module received.
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"

#include "afxwin/docview/CCreateContext.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/device/CVARDOFirmwareUploadDlg.h"

#include <QFileDialog>
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using afxwin::ModalKind;
using dialogtest::Enabled;
using dialogtest::Press;
using dialogtest::Text;

constexpr std::uint16_t kWorkingOrder = 102;
constexpr std::uint16_t kFirmwarePacket = 701;

using Bytes = std::vector<std::uint8_t>;

// Fills a buffer with repeatable bytes, so a test can rebuild what it wrote and compare it byte
// for byte. With seed 1, index 0 gives 17 and index 253 gives (7843 + 17 + 1) & 0xFF = 181. The i
// / 253 term keeps the data from repeating every 256 bytes; without it, swapped or lost blocks of
// that length could still compare equal. Each seed shifts the values, so files made from the seeds
// used here differ from one another.
Bytes Pattern(std::size_t size, unsigned seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 31 + seed * 17 + i / 253) & 0xFF);
    return bytes;
}

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// the function returns. Binary mode keeps bytes such as 0x0A unchanged.
void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Formats zlib's CRC-32 as eight uppercase hex digits with leading zeros. The cast is needed
// because zlib's result type can be wider than the unsigned int that %X reads.
std::string Crc(const Bytes& bytes) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X",
                  static_cast<unsigned>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size()))));
    return text;
}

// The view whose timers the upload stops, connected as far as the dialog asks.
class FirmwareView : public devicedoc::RecordingView {
public:
    using RecordingView::RecordingView;
    BOOL IsDeviceConnected() override { return TRUE; }
    void StopEchoTimer() override { stopped.push_back("echo"); }
    void StopCurrentValueTimer() override { stopped.push_back("current values"); }
    // Filled in call order, so a comparison with a list checks which timers were stopped and in
    // what sequence. It stays empty when the upload never got that far.
    std::vector<std::string> stopped;
};

// Lifts the three base members to public access, because the fixture has to point the frame at its
// own application, document and view.
class UploadFrame : public CMainFrame {
public:
    using CMainFrame::m_pApp;
    using CMainFrame::m_pDoc;
    using CMainFrame::m_pView;
};

class FirmwareUploadDlgTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs, at a
        // point where mainFrame is still null.
        ASSERT_TRUE(ConnectTcpIp());
        doc.m_pView = &firmwareView;
        firmwareView.ConnectedUnit().SetDevice(model);
        // The context has to name the document before LoadFrame below receives it.
        context.m_pCurrentDoc = &doc;
        mainFrame = new UploadFrame;
        ASSERT_TRUE(mainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context));
        mainFrame->m_pApp = &app;
        mainFrame->m_pDoc = &doc;
        mainFrame->m_pView = &firmwareView;
        app.SetMainFrame(mainFrame);
        app.SetDocument(&doc);
        folder = fs::path(config.Folder()) / "firmware";
        fs::create_directories(folder);
        // The sizes the loader takes: whole packets of the image, a boot program above 16 kB.
        image = Pattern(65536, 1);
        const Bytes boot = Pattern(16384 + 700, 2);
        WriteFile(folder / "x.bin.DCZ", image);
        WriteFile(folder / "RAMDLM.bin", boot);
        // Both checksums come from the same vectors that were just written, so the list agrees
        // with the two files on disk.
        std::ofstream(folder / "x.crc") << "BOARD=trv-500\nFIRMWARECRC=" << Crc(image) << "\nDLMCRC=" << Crc(boot) << "\n";
    }
    void TearDown() override {
        // The application lets go of the document and the frame before the window is destroyed and
        // the base fixture takes the device connection down, so it never holds pointers to things
        // already gone.
        app.SetDocument(nullptr);
        app.SetMainFrame(nullptr);
        if (mainFrame != nullptr && ::IsWindow(mainFrame->m_hWnd))
            mainFrame->DestroyWindow();
        DocumentDevice::TearDown();
    }
    // The file dialog takes `path`.
    void ExpectFileChoice(const fs::path& path) {
        // The path is captured by value because the handler runs later, when the caller's argument
        // may no longer exist.
        responder.ExpectDriven(ModalKind::FileDialog, [path](HWND h) {
            auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(QString::fromStdString(path.string()));
            // QFileDialog::accept is protected, so the slot is invoked by its name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    // The dialog with `path` chosen, then "Upload starten"; `then` queues what the upload shows.
    INT_PTR ChooseAndUpload(CVARDOFirmwareUploadDlg& dialog, const fs::path& path, const char* screenshot,
                            const std::function<void()>& then) {
        // Expectations are queued in the order the windows open: this dialog, the file choice that
        // opens inside its Press, then whatever the upload itself shows. Capturing the path by
        // reference works because DoModal finishes before this function returns. IDOK is posted
        // rather than sent, so the upload and its own modal windows start only after this handler
        // has returned.
        responder.ExpectDriven(ModalKind::Dialog, [&, screenshot](HWND shown) {
            // Without a chosen file the upload cannot be started; the same button is checked again
            // once the path is shown.
            EXPECT_FALSE(Enabled(shown, IDOK));
            Press(shown, IDC_VARDO_FIRMWARE_CHOOSE);
            EXPECT_EQ(Text(shown, IDC_VARDO_FIRMWARE_PATH), CString(path.string().c_str()));
            EXPECT_TRUE(Enabled(shown, IDOK));
            afxwin::testing::SaveScreenshot(shown, screenshot);
            ::PostMessage(shown, WM_COMMAND, IDOK, 0);
        });
        ExpectFileChoice(path);
        then();
        return dialog.DoModal();
    }
    sim::Bytes Record(std::uint16_t code) {
        sim::Bytes record;
        // The record is copied inside the callback, so the caller compares its own copy and not
        // the simulator's live state.
        device.WithState([&](sim::DeviceState& state) { record = state.records[code]; });
        return record;
    }

    FirmwareView firmwareView{events};
    CCreateContext context;
    UploadFrame* mainFrame = nullptr;
    fs::path folder;
    Bytes image;
};

TEST_F(FirmwareUploadDlgTest, TheDeviceGetsTheImageAfterTheBackupWasOfferedAndTheTimersStopped) {
    CVARDOFirmwareUploadDlg dialog;
    EXPECT_EQ(ChooseAndUpload(dialog, folder / "x.bin.DCZ", "CVARDOFirmwareUploadDlg",
                              [&] { responder.Expect(ModalKind::FileDialog, IDCANCEL); }), // the backup, declined
              IDOK);
    // The remembered value is the folder with a trailing slash and without the file name.
    EXPECT_EQ(app.GetProfileString("Settings", "LastFirmwareUploadDir", ""), CString((folder.string() + "/").c_str()));
    EXPECT_EQ(firmwareView.stopped, (std::vector<std::string>{"echo", "current values"}));
    // All 65536 bytes must arrive in order, so a packet lost, doubled or misplaced during the
    // transfer shows up here.
    EXPECT_EQ(Record(sim::kFirmwareImageRecord), sim::Bytes(image.begin(), image.end()));
}

// Bad flash pages warn first; "Abbrechen" there neither saves nor uploads.
TEST_F(FirmwareUploadDlgTest, AWorkingOrderWithBadPagesWarnsAndCancelUploadsNothing) {
    sim::SetTextRecord(device, kWorkingOrder, "Betrieb OK\r\nSF-Bad Pages: 3");
    CVARDOFirmwareUploadDlg dialog;
    // Only the warning is queued. The offer to save a backup would be a modal window nobody
    // expects, so cancelling has to end the upload before that step.
    EXPECT_EQ(ChooseAndUpload(dialog, folder / "x.bin.DCZ", "CVARDOFirmwareUploadDlg-warning",
                              [&] { responder.ExpectMessageBox(IDCANCEL, "Speicherfehler"); }),
              IDCANCEL);
    EXPECT_TRUE(Received(kFirmwarePacket).empty());
    // The cancel also comes before the view's timers are touched, so nothing has to be restarted
    // afterwards.
    EXPECT_TRUE(firmwareView.stopped.empty());
}

TEST_F(FirmwareUploadDlgTest, ARefusedPacketShowsTheFailureAndEndsWithCancel) {
    // A count of 0 is no memory error: the line is present, yet no warning is expected below.
    sim::SetTextRecord(device, kWorkingOrder, "SF-Bad Pages: 0");
    device.SetHandler(kFirmwarePacket, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        // Answers each firmware packet with reply code 0 and no payload, which the upload takes as
        // a refusal.
        return sim::SimReply{0, {}};
    });
    CVARDOFirmwareUploadDlg dialog;
    EXPECT_EQ(ChooseAndUpload(dialog, folder / "x.bin.DCZ", "CVARDOFirmwareUploadDlg-refused",
                              [&] {
                                  responder.Expect(ModalKind::FileDialog, IDCANCEL);
                                  // The failure text arrives in a window of kind Dialog, not as a
                                  // message box. It is closed with OK, and the upload dialog still
                                  // returns IDCANCEL.
                                  responder.ExpectDriven(ModalKind::Dialog, [](HWND shown) {
                                      EXPECT_NE(devicedoc::MessageText(shown).find("mindestens 60 Sekunden"),
                                                std::string::npos);
                                      ::PostMessage(shown, WM_COMMAND, IDOK, 0);
                                  });
                              }),
              IDCANCEL);
}

// The module's upload has its own caption and folder key; it reads no working order, offers no
// backup and leaves the view's timers running.
TEST_F(FirmwareUploadDlgTest, TheVE24ModuleGetsItsImageWithItsOwnCaptionAndKey) {
    const Bytes moduleImage = Pattern(4096, 5);
    WriteFile(folder / "vefw1.bin.D24", moduleImage);
    // Three bad pages would bring up the warning in the normal upload. No message box is queued
    // here, so this record proves that the module's path ignores it.
    sim::SetTextRecord(device, kWorkingOrder, "SF-Bad Pages: 3");
    CVARDOFirmwareUploadDlg dialog;
    // Set before DoModal, because the caption is already checked when the dialog first shows.
    dialog.m_bVE24Mode = true;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND shown) {
        CString caption;
        CWnd::FromHandle(shown)->GetWindowText(caption);
        EXPECT_EQ(caption, "VE24 Firmware upload");
        Press(shown, IDC_VARDO_FIRMWARE_CHOOSE);
        afxwin::testing::SaveScreenshot(shown, "CVARDOFirmwareUploadDlg-VE24");
        ::PostMessage(shown, WM_COMMAND, IDOK, 0);
    });
    ExpectFileChoice(folder / "vefw1.bin.D24");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(app.GetProfileString("Settings", "LastVE24FirmwareUploadDir", ""), CString((folder.string() + "/").c_str()));
    // The default "(none)" comes back only if the key was never written, so the module's folder
    // did not leak into the other setting.
    EXPECT_EQ(app.GetProfileString("Settings", "LastFirmwareUploadDir", "(none)"), "(none)");
    EXPECT_TRUE(firmwareView.stopped.empty());
    EXPECT_EQ(installed.upload->image, sim::Bytes(moduleImage.begin(), moduleImage.end()));
}

} // namespace
