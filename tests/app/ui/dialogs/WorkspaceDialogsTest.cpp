// The networks and network property dialogs, the standard workspace through the frame's command
// with its browse dialog and profile values, the monitor's font and colour with their profile
// values, and the channel colour.
#include "ConnectedFrame.h"
#include "DialogTestSupport.h"

#include "afxwin/controls/RichEditCodes.h"
#include "afxwin/dialogs/CColorDialog.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/dialogs/workspace/CVARDOChannelGraphicDlg.h"
#include "app/ui/dialogs/workspace/CVARDOMonitorPropertyDlg.h"
#include "app/ui/dialogs/workspace/CVARDONetworkPropertyDlg.h"
#include "app/ui/dialogs/workspace/CVARDONetworksDlg.h"

#include <QFileDialog>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>

namespace {

using afxwin::ModalKind;
using dialogtest::Press;
using dialogtest::Text;
using dialogtest::Type;
using Device = NYXAutoRelease<CVARDOTroviBox>;

bool On(HWND dialog, int id) {
    return dialogtest::Enabled(dialog, id);
}

class WorkspaceDialogsTest : public dialogstest::ConnectedFrame {
protected:
    CString Profile(const char* value) { return app.GetProfileString("Settings", value, "<none>"); }
};

TEST_F(WorkspaceDialogsTest, TheNetworksNameEnablesTakingItOver) {
    CVARDONetworksDlg dialog;
    dialog.m_strName = "";
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_FALSE(On(shown, IDOK));
        Type(shown, IDC_VARDO_NETWORKS_NAME, "A");
        EXPECT_TRUE(On(shown, IDOK));
        Type(shown, IDC_VARDO_NETWORKS_NAME, "Anlage");
        afxwin::testing::SaveScreenshot(shown, "CVARDONetworksDlg");
        Press(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strName, "Anlage");
}

// Two devices below one router, numbered 5 and 7; the connected one is number 7.
class NetworkNumberTest : public WorkspaceDialogsTest {
protected:
    void SetUp() override {
        WorkspaceDialogsTest::SetUp();
        workspace = new CVARDOWorkSpace();
        auto* project = new CVARDOProject();
        auto* building = new CVARDOBuilding();
        workspace->AddProject(project);
        building->SetParentId(project->GetId());
        project->AddBuilding(building);
        router = Device(new CVARDOTroviBox());
        router->SetElementName("DEVICE_ROUTER");
        building->AddDevice(router);
        doc.m_pWorkSpace = workspace;
        for (const char* number : {"5", "7"}) {
            Device below(new CVARDOTroviBox());
            below->SetElementName("DEVICE_VIA_TCPIP");
            ASSERT_TRUE(doc.AddSubtroviBoxToSelectedRouter(router->GetId(), below));
            below->GetNetworkAttribute()->SetId(number);
            connected = below;
        }
        view.ConnectedUnit().SetDevice(connected);
    }
    // The dialog with the number typed and OK sent, as the hidden OK's command would.
    bool Accept(const char* number, bool taken) {
        CVARDONetworkPropertyDlg dialog;
        dialog.m_strType = "TCP/IP";
        dialog.m_nId = 7;
        bool stayed = false;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            EXPECT_FALSE(On(shown, IDC_VARDO_NETWORK_DEVICE_NUMBER));
            CWnd::FromHandle(::GetDlgItem(shown, IDC_VARDO_NETWORK_DEVICE_NUMBER))->SetWindowText(number);
            if (taken)
                responder.ExpectDriven(ModalKind::Dialog, [](HWND message) {
                    EXPECT_NE(devicedoc::MessageText(message).find("Es existiert bereits ein Ger"), std::string::npos);
                    Press(message, IDCANCEL);
                });
            ::SendMessage(shown, WM_COMMAND, IDOK, 0);
            stayed = ::IsWindowVisible(shown) != FALSE;
            if (stayed)
                Press(shown, IDCANCEL);
        });
        dialog.DoModal();
        return stayed;
    }

    CVARDOWorkSpace* workspace = nullptr;
    Device router;
    Device connected;
};

TEST_F(NetworkNumberTest, ANumberOfAnotherDeviceIsRefusedOutOfRangeOnesIgnoredAndAFreeOneTaken) {
    struct Case {
        const char* number;
        bool taken;
        const char* stored;
    };
    const Case cases[] = {{"5", true, "7"}, {"0", false, "7"}, {"256", false, "7"}, {"9", false, "9"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Accept(c.number, c.taken), c.taken) << c.number;
        EXPECT_EQ(connected->GetNetworkAttribute()->GetId(), c.stored) << c.number;
    }
}

// "Beenden" after a typed free number ends the dialog as cancelled and stores nothing.
TEST_F(NetworkNumberTest, BeendenLeavesTheTypedNumberUnused) {
    CVARDONetworkPropertyDlg dialog;
    dialog.m_nId = 7;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        CWnd::FromHandle(::GetDlgItem(shown, IDC_VARDO_NETWORK_DEVICE_NUMBER))->SetWindowText("9");
        Press(shown, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(connected->GetNetworkAttribute()->GetId(), "7");
}

// ---- The standard workspace ----

class StandardWorkspaceTest : public WorkspaceDialogsTest {
protected:
    void SetUp() override {
        WorkspaceDialogsTest::SetUp();
        folder = config.Folder() + "/Arbeitsbereiche";
        std::filesystem::create_directories(folder);
        for (const char* name : {"Areal.tbq", "GROSS.TBQ", "Notiz.txt"})
            std::ofstream(folder + "/" + name) << "<Device_Manager/>";
    }
    static void SetPath(HWND dialog, const std::string& path) {
        auto* control =
            static_cast<CVARDOMultiCtrl*>(CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_STANDARD_WORKSPACE_PATH)));
        control->SetValueText(path.c_str());
    }
    std::string folder;
};

TEST_F(StandardWorkspaceTest, OkFollowsTheTypedPathAndTheCommandStoresIt) {
    app.WriteProfileString("Settings", "StandardWorkspace", (folder + "/Areal.tbq").c_str());
    struct Step {
        std::string path;
        bool ok;
    };
    const Step steps[] = {
        {"", true}, {folder + "/Notiz.txt", false}, {folder + "/Fehlt.tbq", false}, {folder + "/GROSS.TBQ", true}};
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_FALSE(On(shown, IDOK)) << "at the start";
        for (const Step& step : steps) {
            SetPath(shown, step.path);
            EXPECT_EQ(On(shown, IDOK), step.ok) << step.path;
        }
        afxwin::testing::SaveScreenshot(shown, "CVARDOStandardWorkspaceDlg");
        Press(shown, IDOK);
    });
    Command(ID_VARDO_STANDARD_WORKSPACE);
    EXPECT_EQ(Profile("StandardWorkspace"), CString((folder + "/GROSS.TBQ").c_str()));
}

TEST_F(StandardWorkspaceTest, TheBrowseDialogStartsInTheLastFolderAndRemembersTheChosenOne) {
    app.WriteProfileString("Settings", "StandardWorkspace", "");
    app.WriteProfileString("Settings", "LastOpenStandardProjectDir", config.Folder().c_str());
    std::string shownFolder;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        responder.ExpectDriven(ModalKind::FileDialog, [&](HWND files) {
            auto* chooser = afxwin::testing::ClientWidgetOf(files)->window()->findChild<QFileDialog*>();
            ASSERT_NE(chooser, nullptr);
            shownFolder = chooser->directory().absolutePath().toStdString();
            chooser->selectFile(QString::fromStdString(folder + "/Areal.tbq"));
            QMetaObject::invokeMethod(chooser, "accept");
        });
        auto* control =
            static_cast<CVARDOMultiCtrl*>(CWnd::FromHandle(::GetDlgItem(shown, IDC_VARDO_STANDARD_WORKSPACE_PATH)));
        ::SendMessage(shown, WM_COMMAND, MAKELONG(IDC_VARDO_STANDARD_WORKSPACE_PATH, BN_CLICKED),
                      reinterpret_cast<LPARAM>(control->m_hWnd));
        EXPECT_EQ(control->GetValueText(), CString((folder + "/Areal.tbq").c_str()));
        EXPECT_TRUE(On(shown, IDOK));
        Press(shown, IDCANCEL);
    });
    Command(ID_VARDO_STANDARD_WORKSPACE);
    EXPECT_EQ(shownFolder, std::filesystem::path(config.Folder()).lexically_normal().string());
    EXPECT_EQ(Profile("LastOpenStandardProjectDir"), CString((folder + "/").c_str()));
    EXPECT_EQ(Profile("StandardWorkspace"), "") << "cancelled";
}

// ---- The monitor's font and the channel colour ----

CHARFORMAT MonitorFormat() {
    CHARFORMAT format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_SIZE | CFM_FACE | CFM_BOLD | CFM_COLOR;
    format.dwEffects = CFE_BOLD;
    format.yHeight = 240;
    format.crTextColor = RGB(0, 128, 0);
    format.bPitchAndFamily = FF_SWISS;
    std::strcpy(format.szFaceName, "Liberation Sans");
    return format;
}

TEST_F(WorkspaceDialogsTest, TheMonitorFontAndColourReachTheProfileOnlyAfterAChangeAndOk) {
    const char* values[] = {"MonitorFont", "MonitorFontHeight", "MonitorFontColor", "MonitorFontType",
                            "MonitorFontFamily"};
    struct Case {
        bool change;
        int close;
    };
    for (const Case& c : {Case{false, IDOK}, Case{true, IDCANCEL}}) {
        CVARDOMonitorPropertyDlg dialog(MonitorFormat());
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            if (c.change) {
                responder.Expect(ModalKind::ColorDialog, CColorDialog::Chosen(RGB(0, 0, 255)));
                Press(shown, IDC_VARDO_MONITOR_COLOUR);
            }
            Press(shown, c.close);
        });
        dialog.DoModal();
        for (const char* value : values)
            EXPECT_EQ(Profile(value), "<none>") << value;
    }
    CVARDOMonitorPropertyDlg dialog(MonitorFormat());
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_VARDO_MONITOR_FACE), "Liberation Sans");
        responder.Expect(ModalKind::FontDialog, IDCANCEL);
        Press(shown, IDC_VARDO_MONITOR_FONT);
        EXPECT_FALSE(dialog.m_bModified) << "a cancelled font dialog changes nothing";
        responder.Expect(ModalKind::FontDialog, IDOK, "Liberation Sans");
        Press(shown, IDC_VARDO_MONITOR_FONT);
        responder.Expect(ModalKind::ColorDialog, CColorDialog::Chosen(RGB(0, 0, 255)));
        Press(shown, IDC_VARDO_MONITOR_COLOUR);
        const QImage swatch =
            afxwin::testing::WidgetOf(::GetDlgItem(shown, IDC_VARDO_MONITOR_COLOUR))->grab().toImage();
        EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(0, 0, 255));
        afxwin::testing::SaveScreenshot(shown, "CVARDOMonitorPropertyDlg");
        Press(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.m_bModified);
    EXPECT_EQ(Profile("MonitorFont"), "Liberation Sans");
    EXPECT_EQ(app.GetProfileInt("Settings", "MonitorFontHeight", 0), 240);
    EXPECT_EQ(app.GetProfileInt("Settings", "MonitorFontColor", 0), static_cast<int>(RGB(0, 0, 255)));
    EXPECT_EQ(app.GetProfileInt("Settings", "MonitorFontType", 0), static_cast<int>(CFE_BOLD));
    EXPECT_EQ(app.GetProfileInt("Settings", "MonitorFontFamily", 0), FF_SWISS);
    EXPECT_EQ(dialog.m_cf.crTextColor, RGB(0, 0, 255));
}

TEST_F(WorkspaceDialogsTest, TheChannelColourIsChosenOnItsSwatchAndACancelledChoiceKeepsIt) {
    CVARDOChannelGraphicDlg dialog;
    dialog.m_nColour = static_cast<int>(RGB(255, 0, 0));
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        responder.Expect(ModalKind::ColorDialog, 0);
        Press(shown, IDC_VARDO_CHANNEL_COLOUR);
        EXPECT_EQ(dialog.m_nColour, static_cast<int>(RGB(255, 0, 0)));
        responder.Expect(ModalKind::ColorDialog, CColorDialog::Chosen(RGB(0, 160, 0)));
        Press(shown, IDC_VARDO_CHANNEL_COLOUR);
        const QImage swatch =
            afxwin::testing::WidgetOf(::GetDlgItem(shown, IDC_VARDO_CHANNEL_COLOUR))->grab().toImage();
        EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(0, 160, 0));
        afxwin::testing::SaveScreenshot(shown, "CVARDOChannelGraphicDlg");
        Press(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nColour, static_cast<int>(RGB(0, 160, 0)));
}

} // namespace
