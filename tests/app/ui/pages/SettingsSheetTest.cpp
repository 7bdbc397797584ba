// The options sheet: OK lets the backup page and then the disconnection page store their values,
// Cancel neither; the main frame's options command restarts the backup timer after OK only.
#include "PagesFixture.h"

#include "app/ui/Resource.h"
#include "app/ui/pages/CVARDOOptionDisconnectionPropPage.h"
#include "app/ui/pages/CVARDOSaveOptionPropPage.h"
#include "app/ui/pages/CVARDOSettingsPropSheet.h"

#include "afxwin/testing/WindowTesting.h"
#include "win/WinUser.h"

#include <string>
#include <vector>

namespace pagestest {
namespace {

std::vector<std::string> g_stored;

class RecordingSavePage : public CVARDOSaveOptionPropPage {
public:
    void OnUpdateEditField() override { g_stored.push_back("save"); }
};

class RecordingDisconnectionPage : public CVARDOOptionDisconnectionPropPage {
public:
    void OnUpdateEditField() override { g_stored.push_back("disconnection"); }
};

class SettingsSheet : public ConfigPages {
protected:
    void SetUp() override {
        ConfigPages::SetUp();
        g_stored.clear();
    }
    // The next modal sheet gets a click on its button `id`; its caption goes to `captions`, its
    // picture to the artefact `shot`.
    void PressInSheet(int id, const std::string& shot) {
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [this, id, shot](HWND sheet) {
            CString caption;
            CWnd::FromHandle(sheet)->GetWindowText(caption);
            captions.emplace_back(caption);
            afxwin::testing::SaveScreenshot(sheet, shot);
            ::SendMessage(sheet, WM_COMMAND, static_cast<WPARAM>((BN_CLICKED << 16) | id),
                          reinterpret_cast<LPARAM>(::GetDlgItem(sheet, id)));
        });
    }
    std::vector<std::string> captions;
};

TEST_F(SettingsSheet, OkStoresTheBackupPageThenTheDisconnectionPageAndCancelNeither) {
    for (const int button : {IDCANCEL, IDOK}) {
        RecordingSavePage save;
        RecordingDisconnectionPage disconnection;
        CVARDOSettingsPropSheet sheet;
        sheet.AddPage(&save);
        sheet.AddPage(&disconnection);
        PressInSheet(button, "CVARDOSettingsPropSheet-pressed");
        EXPECT_EQ(sheet.DoModal(), button);
        EXPECT_EQ(sheet.m_bAccepted, button == IDOK ? TRUE : FALSE);
    }
    EXPECT_EQ(g_stored, (std::vector<std::string>{"save", "disconnection"}));
    EXPECT_EQ(captions.front(), "Optionen");
}

TEST_F(SettingsSheet, ASheetWithoutItsPagesStoresNothingAndStaysOpen) {
    RecordingDisconnectionPage disconnection;
    CVARDOSettingsPropSheet sheet;
    sheet.AddPage(&disconnection);
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND window) {
        ::SendMessage(window, WM_COMMAND, static_cast<WPARAM>((BN_CLICKED << 16) | IDOK), reinterpret_cast<LPARAM>(::GetDlgItem(window, IDOK)));
        EXPECT_TRUE(::IsWindowVisible(window)) << "no backup page: OK is not taken";
        ::SendMessage(window, WM_COMMAND, static_cast<WPARAM>((BN_CLICKED << 16) | IDCANCEL),
                      reinterpret_cast<LPARAM>(::GetDlgItem(window, IDCANCEL)));
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_TRUE(g_stored.empty());
}

TEST_F(SettingsSheet, TheOptionsCommandRestartsTheBackupTimerAfterOkOnly) {
    const int before = view.backupTimerStarts;
    PressInSheet(IDCANCEL, "CVARDOSettingsPropSheet-options");
    frame->SendMessage(WM_COMMAND, ID_VARDO_OPTIONS, 0);
    EXPECT_EQ(view.backupTimerStarts, before);
    PressInSheet(IDOK, "CVARDOSettingsPropSheet-options");
    frame->SendMessage(WM_COMMAND, ID_VARDO_OPTIONS, 0);
    EXPECT_EQ(view.backupTimerStarts, before + 1);
    EXPECT_EQ(captions, (std::vector<std::string>{"Optionen", "Optionen"})) << "the command opens the sheet each time";
}

} // namespace
} // namespace pagestest
