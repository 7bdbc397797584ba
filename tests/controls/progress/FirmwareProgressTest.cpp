// The device server's firmware upload against the simulated device's loader, stepping a real
// progress control made by class identifier: what the window showed while the upload pumped its
// messages, and the window's end with the control.
#include "ApiFlashFixture.h"
#include "OfflineTestSupport.h"
#include "ProgressWindow.h"

#include "afxwin/testing/WindowTesting.h"

#include <QTimer>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace progresstest {
namespace {

std::string Crc(const offline_test::Bytes& bytes) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X",
                  static_cast<unsigned>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size()))));
    return text;
}

class FirmwareProgress : public apitest::ApiFlash {
protected:
    void SetUp() override {
        ApiFlash::SetUp();
        const offline_test::Bytes image = offline_test::NoiseBytes(65536, 3);
        const offline_test::Bytes boot = offline_test::NoiseBytes(16384 + 700, 4);
        offline_test::WriteBytes(folder.File("x.bin.DCZ"), image);
        offline_test::WriteBytes(folder.File("RAMDLM.bin"), boot);
        const std::string sums = "BOARD=trv-500\nFIRMWARECRC=" + Crc(image) + "\nDLMCRC=" + Crc(boot) + "\n";
        offline_test::WriteBytes(folder.File("x.crc"), offline_test::Bytes(sums.begin(), sums.end()));
    }

    offline_test::TempFolder folder;
};

TEST_F(FirmwareProgress, TheUploadStepsTheRealWindowToItsLastStep) {
    CComPtr<IZukProgressCtrl> control = CreateProgressCtrl();
    ASSERT_TRUE(control);
    // Each step pumps the caller's messages: the timer looks at the window then.
    std::vector<WindowView> seen;
    bool halfWayShot = false;
    QTimer observer;
    observer.setInterval(0);
    QObject::connect(&observer, &QTimer::timeout, [&] {
        const WindowView view = ReadProgressWindow();
        if (view.window == nullptr || (!seen.empty() && seen.back().position == view.position &&
                                       seen.back().text == view.text && seen.back().upper == view.upper))
            return;
        seen.push_back(view);
        if (!halfWayShot && view.upper == 96 && view.position >= 48) {
            halfWayShot = true;
            EXPECT_FALSE(afxwin::testing::SaveScreenshot(view.window, "firmware-upload-half-way").empty());
        }
    });
    observer.start();
    CComVariant result;
    ASSERT_EQ(connection->UploadNewFirmware(CComBSTR(folder.File("x.bin.DCZ").c_str()), control, &result), S_OK);
    observer.stop();
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_TRUE(halfWayShot);

    // Every step showed once, one after the other, with its text.
    // The first text comes with the first step; before it, the range was set in a blank window.
    const auto firstText =
        std::find_if(seen.begin(), seen.end(), [](const WindowView& view) { return !view.text.IsEmpty(); });
    ASSERT_NE(firstText, seen.end());
    EXPECT_EQ(firstText->position, 1);
    EXPECT_EQ(firstText->text, CString("\xDC"
                                       "berpr\xFC"
                                       "fe neue Firmware Dateien ..."));
    int expected = 1;
    for (const WindowView& view : seen) {
        if (view.position == expected)
            ++expected;
        EXPECT_LE(view.position, expected) << view.text;
    }
    const WindowView last = ReadProgressWindow();
    EXPECT_EQ(last.position, expected - 1);
    EXPECT_EQ(last.upper, 96);
    EXPECT_EQ(last.text, CString("Sende den Bootloader ..."));
    CString caption;
    caption.Format("Fortschrittsanzeige [%d%%]", last.position * 100 / 96);
    EXPECT_EQ(last.caption, caption);

    control.Release();
    EXPECT_EQ(FindProgressWindow(), nullptr);
}

} // namespace
} // namespace progresstest
