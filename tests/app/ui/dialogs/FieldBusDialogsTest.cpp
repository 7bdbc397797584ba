// The M-Bus port panel in a host dialog, and the field-bus delays dialog as the main frame's
// command opens it on the waits the simulated device holds.
#include "EditorHost.h"
#include "SettingBlockHandlers.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/NYXCommandPropertyMBusEx.h"
#include "app/ui/dialogs/instructions/NYXDlgModbusDelay.h"

#include <QTest>

#include <memory>

namespace {

using editorhost::EditorHost;

// The main frame takes its view when it makes its client; the host frame makes none, so the
// test hands it the program view the commands' rules look at.
struct FrameView : CMainFrame {
    static CVARDOManagerView* CMainFrame::*Member() { return &FrameView::m_pView; }
};

class FieldBusDialogs : public EditorHost {
protected:
    // The waits the device holds, in its 10 ms steps.
    sim::Bytes Waits() {
        sim::Bytes waits;
        device.WithState([&](sim::DeviceState& state) { waits = state.records[440]; });
        return waits;
    }
    void HoldWaits(sim::Bytes waits) {
        sim::InstallSettingBlockHandlers(device);
        device.WithState([&](sim::DeviceState& state) { state.records[440] = waits; });
    }
    // The delays dialog that command 33832 opens: its two edits must show `field1` and
    // `field2`, then `drive` runs on it.
    void ExpectDelays(const char* field1, const char* field2, const std::function<void(HWND)>& drive) {
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [=](HWND dialog) {
            CString text;
            CWnd::FromHandle(dialog)->GetDlgItemText(IDC_NYX_DELAY_FIELD1, text);
            EXPECT_EQ(text, field1);
            CWnd::FromHandle(dialog)->GetDlgItemText(IDC_NYX_DELAY_FIELD2, text);
            EXPECT_EQ(text, field2);
            drive(dialog);
        });
    }
    void RunDelayCommand() {
        ASSERT_TRUE(windows.frame->Initialize());
        windows.frame->*FrameView::Member() = programView;
        windows.frame->SendMessage(WM_COMMAND, ID_VARDO_MODBUS_DELAY, 0);
    }
    static void Press(HWND dialog, int button) { ::SendMessage(dialog, WM_COMMAND, MAKELONG(button, BN_CLICKED), 0); }
};

TEST_F(FieldBusDialogs, APortPanelReportsTheChosenPortAndTabGoesOnToTheHostsOk) {
    NYXDlgModbusDelay host(0, 0);
    ASSERT_TRUE(host.Create(NYXDlgModbusDelay::IDD, windows.frame));
    std::unique_ptr<CObject> made(RUNTIME_CLASS(NYXCommandPropertyMBusEx)->CreateObject());
    auto* panel = dynamic_cast<NYXCommandPropertyMBusEx*>(made.get());
    ASSERT_NE(panel, nullptr) << "made through its run-time class";
    ASSERT_TRUE(panel->Create(&host));
    EXPECT_EQ(panel->GetPort(), "DEF_DAFAULT");
    EXPECT_GT(panel->GetSize().cy, 0);
    auto* ports = dynamic_cast<CComboBox*>(panel->GetDlgItem(IDC_NYX_MBUSEX_PORT));
    const char* shown[] = {"Default", "Field 1", "Field 2"};
    ASSERT_EQ(ports->GetCount(), 3);
    for (int index = 0; index < 3; ++index) {
        CString text;
        ports->GetLBText(index, text);
        EXPECT_EQ(text, shown[index]);
    }
    ports->SetCurSel(2);
    panel->SendMessage(WM_COMMAND, MAKELONG(IDC_NYX_MBUSEX_PORT, CBN_SELCHANGE), reinterpret_cast<LPARAM>(ports->m_hWnd));
    EXPECT_EQ(panel->GetPort(), "DEF_FIELD2");
    host.ShowWindow(SW_SHOW);
    ports->SetFocus();
    QTest::keyClick(afxwin::testing::WidgetOf(ports->m_hWnd), Qt::Key_Tab);
    EXPECT_EQ(::GetFocus(), host.GetDlgItem(IDOK)->m_hWnd);
    Screenshot(host.m_hWnd, "NYXCommandPropertyMBusEx");
    panel->DestroyWindow();
    host.DestroyWindow();
}

TEST_F(FieldBusDialogs, TheCommandShowsTheDevicesWaitsInMillisecondsAndSendsTheAcceptedOnes) {
    HoldWaits({25, 10});
    ASSERT_TRUE(Connect());
    ExpectDelays("250", "100", [](HWND dialog) {
        afxwin::testing::SaveScreenshot(dialog, "NYXDlgModbusDelay");
        CWnd::FromHandle(dialog)->SetDlgItemText(IDC_NYX_DELAY_FIELD1, "300");
        CWnd::FromHandle(dialog)->SetDlgItemText(IDC_NYX_DELAY_FIELD2, "0");
        Press(dialog, IDOK);
    });
    RunDelayCommand();
    EXPECT_EQ(Waits(), (sim::Bytes{30, 0}));
}

TEST_F(FieldBusDialogs, ADelayOutOfRangeIsRefusedAndCancelSendsNothing) {
    HoldWaits({25, 10});
    ASSERT_TRUE(Connect());
    ExpectDelays("250", "100", [this](HWND dialog) {
        CWnd::FromHandle(dialog)->SetDlgItemText(IDC_NYX_DELAY_FIELD1, "1000");
        CWnd::FromHandle(dialog)->SetDlgItemText(IDC_NYX_DELAY_FIELD2, "1001");
        responder.ExpectMessageBox(IDOK, "zwischen 0 und 1000");
        Press(dialog, IDOK);
        EXPECT_NE(::IsWindowVisible(dialog), FALSE) << "the dialog stays open";
        Press(dialog, IDCANCEL);
    });
    RunDelayCommand();
    EXPECT_EQ(Waits(), (sim::Bytes{25, 10}));
}

} // namespace
