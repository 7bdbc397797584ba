// The small value dialogs and the read-configuration choice, opened by the main frame's commands
// on the document connected to the device simulator through the real device server: what the
// device receives, what the profile keeps and what the user sees.
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/device/CVARDOBlockDataSizeDlg.h"
#include "app/ui/dialogs/device/CVARDOEstimatedFlashReachDlg.h"
#include "app/ui/dialogs/device/CVARDOPortsDefinitionDlg.h"
#include "app/ui/dialogs/device/CVARDOReadConfigDlg.h"
#include "app/ui/frame/CMainFrame.h"

#include <QFileDialog>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

using afxwin::ModalKind;
using dialogtest::Checked;
using dialogtest::Enabled;
using dialogtest::Press;
using dialogtest::Text;
using dialogtest::Type;

constexpr std::uint16_t kGetBlockSize = 135;
constexpr std::uint16_t kPutBlockSize = 136;

// A box clicked as the keyboard's space bar does, wherever its text ends.
void Toggle(HWND dialog, int id) {
    ::SendMessage(::GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// The next program message dialog must say `part`; it is answered with `answer`.
void ExpectQuestion(afxwin::testing::ModalResponder& responder, const std::string& part, int answer) {
    responder.ExpectDriven(ModalKind::Dialog, [part, answer](HWND shown) {
        EXPECT_NE(devicedoc::MessageText(shown).find(part), std::string::npos) << devicedoc::MessageText(shown);
        ::PostMessage(shown, WM_COMMAND, answer, 0);
    });
}

class ValueCommandsFrame : public CMainFrame {
public:
    using CMainFrame::m_pApp;
    using CMainFrame::m_pDoc;
    using CMainFrame::m_pView;
    using CMainFrame::OnDataBlockSize;
    using CMainFrame::OnEstimatedFlashReach;
    using CMainFrame::OnReadConfigurationFromFileForConnectedDevice;
};

class ValueDialogsTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        commands.m_pApp = &app;
        commands.m_pDoc = &doc;
        commands.m_pView = &view;
        app.SetDocument(&doc);
    }
    void TearDown() override {
        app.SetDocument(nullptr);
        DocumentDevice::TearDown();
    }
    int StoredSwitch(const char* key) { return static_cast<int>(app.GetProfileInt("Settings", key, -1)); }
    // The read-configuration dialog with "Zählerstände..." checked too, then OK; `choice` holds it.
    void ExpectCounterValuesChosenAndOk() {
        responder.ExpectDriven(ModalKind::Dialog, [this](HWND shown) {
            choice = shown;
            Toggle(shown, IDC_VARDO_READ_CONFIG_COUNTER_VALUES);
            ::PostMessage(shown, WM_COMMAND, IDOK, 0);
        });
    }

    ValueCommandsFrame commands;
    HWND choice = nullptr;
};

// The device counts half-kilobytes: 7 shows as 3 kByte and comes back as 6; 33 kByte is refused
// and nothing is written.
TEST_F(ValueDialogsTest, TheBlockSizeShowsKilobytesAndWritesHalfKilobytes) {
    ASSERT_TRUE(ConnectTcpIp());
    device.WithState([](sim::DeviceState& state) { state.records[kGetBlockSize] = {7, 0}; });
    responder.ExpectDriven(ModalKind::Dialog, [](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_VARDO_BLOCK_SIZE), "3");
        afxwin::testing::SaveScreenshot(shown, "CVARDOBlockDataSizeDlg");
        Press(shown, IDOK);
    });
    commands.OnDataBlockSize();
    ASSERT_EQ(Received(kPutBlockSize).size(), 1u);
    EXPECT_EQ(Received(kPutBlockSize)[0], (sim::Bytes{6, 0}));

    responder.ExpectDriven(ModalKind::Dialog, [](HWND shown) {
        Type(shown, IDC_VARDO_BLOCK_SIZE, "33");
        ::PostMessage(shown, WM_COMMAND, IDOK, 0);
        ::PostMessage(shown, WM_COMMAND, IDCANCEL, 0); // the range check kept it open
    });
    responder.ExpectMessageBox(IDOK, "32");
    commands.OnDataBlockSize();
    EXPECT_EQ(Received(kPutBlockSize).size(), 1u);
}

// Without a connection the command opens nothing.
TEST_F(ValueDialogsTest, TheBlockSizeNeedsAConnection) {
    commands.OnDataBlockSize();
    EXPECT_TRUE(responder.Requests().empty());
}

// The view computes the days for the memory typed; a program list without entries lasts 0.0
// days, and a new memory empties the days shown.
TEST_F(ValueDialogsTest, TheReachOfAnEmptyProgramListIsZeroDaysUntilTheMemoryChanges) {
    responder.ExpectDriven(ModalKind::Dialog, [](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_VARDO_FLASH_REACH_MEMORY), "2000.0");
        EXPECT_EQ(Text(shown, IDC_VARDO_FLASH_REACH_DAYS), "");
        Press(shown, IDC_VARDO_FLASH_REACH_CALCULATE);
        EXPECT_EQ(Text(shown, IDC_VARDO_FLASH_REACH_DAYS), "0.0");
        afxwin::testing::SaveScreenshot(shown, "CVARDOEstimatedFlashReachDlg");
        Type(shown, IDC_VARDO_FLASH_REACH_MEMORY, "4000");
        EXPECT_EQ(Text(shown, IDC_VARDO_FLASH_REACH_DAYS), "");
        Press(shown, IDCANCEL);
    });
    commands.OnEstimatedFlashReach();
}

// A click changes the caller's flag at once; "Abbrechen" leaves the caller to ignore them.
TEST_F(ValueDialogsTest, APortClickChangesItsFlagAtOnce) {
    CVARDOPortsDefinitionDlg dialog;
    dialog.m_nPort5 = 1;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_TRUE(Checked(shown, IDC_VARDO_PORT5_OUTPUT));
        EXPECT_EQ(Text(shown, IDOK), "\xDC" "bernehmen");
        afxwin::testing::SaveScreenshot(shown, "CVARDOPortsDefinitionDlg");
        Toggle(shown, IDC_VARDO_PORT5_OUTPUT);
        Toggle(shown, IDC_VARDO_PORT7_OUTPUT);
        EXPECT_EQ(dialog.m_nPort5, 0);
        EXPECT_EQ(dialog.m_nPort7, 1);
        Press(shown, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ValueDialogsTest, WithoutStoredChoiceAllButRssFeedsAndCounterValuesAreChecked) {
    CVARDOReadConfigDlg dialog;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        for (int id = IDC_VARDO_READ_CONFIG_PASSWORD; id <= IDC_VARDO_READ_CONFIG_COUNTER_VALUES; ++id) {
            const bool off = id == IDC_VARDO_READ_CONFIG_RSS_FEEDS || id == IDC_VARDO_READ_CONFIG_COUNTER_VALUES;
            EXPECT_EQ(Checked(shown, id), !off) << id;
            EXPECT_TRUE(Enabled(shown, id)) << id;
        }
        afxwin::testing::SaveScreenshot(shown, "CVARDOReadConfigDlg");
        Toggle(shown, IDC_VARDO_READ_CONFIG_RSS_FEEDS);
        Press(shown, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(StoredSwitch("CheckRSSFeed"), 1);
    EXPECT_EQ(StoredSwitch("CheckCounterValues"), 0);
    EXPECT_EQ(StoredSwitch("CheckPass"), 1);
    // The document takes the modem before the constants, the OBIS codes after the counters.
    const CVARDOManagerDoc::TransferChoice expected{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1};
    EXPECT_EQ(dialog.Choice(), expected);
}

TEST_F(ValueDialogsTest, CounterValuesGoOnlyWithTheCounterFactors) {
    CVARDOReadConfigDlg dialog;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        Toggle(shown, IDC_VARDO_READ_CONFIG_COUNTER_VALUES);
        EXPECT_TRUE(Checked(shown, IDC_VARDO_READ_CONFIG_COUNTER_VALUES));
        Toggle(shown, IDC_VARDO_READ_CONFIG_COUNTER);
        EXPECT_FALSE(Checked(shown, IDC_VARDO_READ_CONFIG_COUNTER_VALUES));
        EXPECT_FALSE(Enabled(shown, IDC_VARDO_READ_CONFIG_COUNTER_VALUES));
        Toggle(shown, IDC_VARDO_READ_CONFIG_COUNTER);
        EXPECT_TRUE(Enabled(shown, IDC_VARDO_READ_CONFIG_COUNTER_VALUES));
        EXPECT_FALSE(Checked(shown, IDC_VARDO_READ_CONFIG_COUNTER_VALUES));
        Press(shown, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(StoredSwitch("CheckCounter"), -1);
}

// Both counter boxes ask first: "Abbrechen" keeps the dialog open and stores nothing, "OK" stores.
TEST_F(ValueDialogsTest, BothCounterBoxesAskBeforeTheChoiceIsStored) {
    CVARDOReadConfigDlg dialog;
    ExpectCounterValuesChosenAndOk();
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_NE(devicedoc::MessageText(shown).find("Vorsicht, existierende Z\xE4hlerwerte werden \xFC"
                                                     "berschrieben."),
                  std::string::npos);
        ::PostMessage(shown, WM_COMMAND, IDCANCEL, 0);
        // Still open and nothing stored: OK again, after the question has gone.
        ::PostMessage(choice, WM_COMMAND, IDOK, 0);
    });
    ExpectQuestion(responder, "'Abbrechen' verhindert", IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(StoredSwitch("CheckCounterValues"), 1);
    EXPECT_EQ(dialog.Choice()[15], 1);
}

TEST_F(ValueDialogsTest, ACancelledQuestionStoresNothing) {
    CVARDOReadConfigDlg dialog;
    ExpectCounterValuesChosenAndOk();
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_NE(devicedoc::MessageText(shown).find("Vorsicht"), std::string::npos);
        ::PostMessage(shown, WM_COMMAND, IDCANCEL, 0);
        ::PostMessage(choice, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(StoredSwitch("CheckCounterValues"), -1);
    EXPECT_EQ(StoredSwitch("CheckPass"), -1);
}

// A choice that failed on its way must not pass for a confirmed one: the frame would load the
// file into the device, counter values possibly included.
class FailingReadConfigDlg : public CVARDOReadConfigDlg {
protected:
    bool ConfirmCounterOverwrite() override { throw std::runtime_error("question failed"); }
};

TEST_F(ValueDialogsTest, AnExceptionOnOkClosesWithCancelAndStoresNothing) {
    FailingReadConfigDlg dialog;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        Toggle(shown, IDC_VARDO_READ_CONFIG_COUNTER_VALUES);
        Press(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(StoredSwitch("CheckCounterValues"), -1);
    EXPECT_EQ(StoredSwitch("CheckPass"), -1);
}

// The command remembers the chosen file's folder; a cancelled choice loads nothing.
TEST_F(ValueDialogsTest, TheLoadCommandRemembersTheFolderAndLoadsNothingWhenTheChoiceIsCancelled) {
    ASSERT_TRUE(ConnectTcpIp());
    const std::string folder = config.Folder() + "/configs/";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "device.qxc";
    std::ofstream(path) << "<CONFIG/>";
    const std::size_t before = Codes().size();
    responder.ExpectDriven(ModalKind::FileDialog, [path](HWND h) {
        auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(path));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    responder.Expect(ModalKind::Dialog, IDCANCEL);
    commands.OnReadConfigurationFromFileForConnectedDevice();
    EXPECT_EQ(app.GetProfileString("Settings", "LastOpenDeviceConfigDir", ""), CString(folder.c_str()));
    EXPECT_EQ(Codes().size(), before);
}

} // namespace
