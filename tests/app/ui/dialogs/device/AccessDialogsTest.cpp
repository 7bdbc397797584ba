// The device's passwords and the user of its web pages against the simulated device through the
// real server: the password dialog's rules as typed, the frame's commands storing a password only
// once the device took it (116, 106), and the web user read (532) and written (432).
#include "ConnectedFrame.h"
#include "DialogTestSupport.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/device/NYXDlgChangePassword.h"
#include "app/ui/dialogs/device/NYXDlgChangeWebAccess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using afxwin::ModalKind;
using dialogtest::Enabled;
using dialogtest::Press;
using dialogtest::Text;
using dialogtest::Type;

constexpr std::uint16_t kAdminPasswordCode = 116;
constexpr std::uint16_t kGuestPasswordCode = 106;
constexpr std::uint16_t kWebUserWrite = 432;
constexpr std::uint16_t kWebUserRead = 532;

std::string Record(sim::DeviceSimulator& device, std::uint16_t code) {
    std::string text;
    device.WithState([&](sim::DeviceState& state) {
        const auto found = state.records.find(code);
        if (found != state.records.end())
            text.assign(found->second.begin(), found->second.end());
    });
    return text;
}

// The device's web user record: 16 bytes of name, a marker, the access in the low two bits, 14
// bytes of password.
sim::Bytes WebUserRecord(const std::string& name, int access, const std::string& password) {
    sim::Bytes record(32, 0);
    std::copy(name.begin(), name.end(), record.begin());
    record[16] = 0xCA; // the device's mark of a web user that was set
    record[17] = static_cast<std::uint8_t>(access);
    std::copy(password.begin(), password.end(), record.begin() + 18);
    return record;
}

struct WebUser {
    std::string name;
    int access = -1;
    std::string password;
    bool operator==(const WebUser&) const = default;
};

std::ostream& operator<<(std::ostream& out, const WebUser& user) {
    return out << user.name << "/" << user.access << "/" << user.password;
}

WebUser ReadWebUser(const sim::Bytes& record) {
    if (record.size() < 32)
        return {};
    const auto text = [&](std::size_t from, std::size_t length) {
        std::string value(record.begin() + from, record.begin() + from + length);
        return value.substr(0, value.find('\0'));
    };
    return {text(0, 16), record[17] & 3, text(18, 14)};
}

CString Caption(HWND window) {
    CString caption;
    CWnd::FromHandle(window)->GetWindowText(caption);
    return caption;
}

// The program's message dialog, answered with `answer` once its text was checked.
void AnswerMessage(afxwin::testing::ModalResponder& responder, INT_PTR answer, std::string textPart) {
    responder.ExpectDriven(ModalKind::Dialog, [answer, textPart](HWND message) {
        const std::string text = devicedoc::MessageText(message);
        EXPECT_NE(text.find(textPart), std::string::npos) << text;
        ::PostMessage(message, WM_COMMAND, static_cast<WPARAM>(answer), 0);
    });
}

using PasswordDialogTest = devicedoc::DocumentDevice;

TEST_F(PasswordDialogTest, OkNeedsTwoEqualEntriesWithLetterCaseCounted) {
    struct Case {
        const char* first;
        const char* second;
        bool ok;
    };
    const Case cases[] = {{"Geheim1", "Geheim1", true}, {"Geheim1", "geheim1", false}, {"abc", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.second);
        NYXDlgChangePassword dialog(true, CString(), nullptr);
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            EXPECT_TRUE(Enabled(shown, IDOK)); // both empty: equal
            Type(shown, IDC_NYX_NEW_PASSWORD, c.first);
            Type(shown, IDC_NYX_PASSWORD_CONFIRMATION, c.second);
            EXPECT_EQ(Enabled(shown, IDOK), c.ok);
            if (c.ok)
                afxwin::testing::SaveScreenshot(shown, "NYXDlgChangePassword");
            Press(shown, c.ok ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), c.ok ? IDOK : IDCANCEL);
        if (c.ok) {
            EXPECT_EQ(dialog.GetPassword(), c.first);
        }
    }
}

// An empty password asks first, with the warning of the mode; "Nein" keeps the dialog open.
TEST_F(PasswordDialogTest, AnEmptyPasswordAsksWithTheWarningOfItsMode) {
    for (bool administrator : {true, false}) {
        SCOPED_TRACE(administrator);
        NYXDlgChangePassword dialog(administrator, administrator ? CString() : CString("Gastkennwort \xe4ndern"), nullptr);
        const char* warning = administrator ? "Passwortschutz deaktiviert" : "Gastzugang deaktiviert";
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            EXPECT_EQ(Caption(shown),
                      administrator ? "Administratorkennwort \xe4ndern" : "Gastkennwort \xe4ndern");
            AnswerMessage(responder, IDCANCEL, warning);
            AnswerMessage(responder, IDOK, warning);
            Press(shown, IDOK);
            EXPECT_TRUE(::IsWindowVisible(shown));
            Press(shown, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPassword(), "");
    }
}

TEST_F(PasswordDialogTest, AFifteenthCharacterFailsTheDataExchange) {
    NYXDlgChangePassword dialog(true, CString(), nullptr);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        responder.ExpectMessageBox(IDOK, "14");
        Type(shown, IDC_NYX_NEW_PASSWORD, "123456789012345");
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(shown, IDC_NYX_NEW_PASSWORD));
        Press(shown, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

using PasswordCommands = dialogstest::ConnectedFrame;

TEST_F(PasswordCommands, TheNewPasswordIsStoredOnlyOnceTheDeviceTookIt) {
    CVARDOPassword& admin = *ConnectedDevice().GetConfigurationCollection()->GetPassword();
    admin.SetPassword(devicedoc::kDevicePassword);
    const auto answer = [&](const char* password) {
        responder.ExpectDriven(ModalKind::Dialog, [password](HWND shown) {
            Type(shown, IDC_NYX_NEW_PASSWORD, password);
            Type(shown, IDC_NYX_PASSWORD_CONFIRMATION, password);
            Press(shown, IDOK);
        });
    };
    answer("Neu2026");
    Command(ID_VARDO_CHANGE_ADMIN_PASSWORD);
    EXPECT_EQ(Record(device, kAdminPasswordCode), "Neu2026");
    EXPECT_EQ(admin.GetPassword(), "Neu2026");

    // The device refuses: the record keeps the device's password, and the user is told.
    device.SetHandler(kAdminPasswordCode, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return sim::SimReply{static_cast<std::uint16_t>(-1), {}};
    });
    answer("Abgelehnt");
    AnswerMessage(responder, IDCANCEL, "nicht \xfc" "bernommen");
    Command(ID_VARDO_CHANGE_ADMIN_PASSWORD);
    EXPECT_EQ(admin.GetPassword(), "Neu2026");
    EXPECT_EQ(Record(device, kAdminPasswordCode), "Neu2026");
}

TEST_F(PasswordCommands, TheGuestPasswordGoesToItsOwnRecordWithItsCaption) {
    CVARDOGuestPassword& guest = *ConnectedDevice().GetConfigurationCollection()->GetGuestPassword();
    responder.ExpectDriven(ModalKind::Dialog, [](HWND shown) {
        EXPECT_EQ(Caption(shown), "Gastkennwort \xe4ndern");
        Type(shown, IDC_NYX_NEW_PASSWORD, "Gast1");
        Type(shown, IDC_NYX_PASSWORD_CONFIRMATION, "Gast1");
        Press(shown, IDOK);
    });
    Command(ID_VARDO_CHANGE_GUEST_PASSWORD);
    EXPECT_EQ(Record(device, kGuestPasswordCode), "Gast1");
    EXPECT_EQ(guest.GetPassword(), "Gast1");
    EXPECT_EQ(Record(device, kAdminPasswordCode), devicedoc::kDevicePassword);
}

class WebAccessTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        device.WithState([](sim::DeviceState& state) {
            state.records[kWebUserRead] = WebUserRecord("hausmeister", 1, "alt123");
        });
        ASSERT_TRUE(ConnectTcpIp());
    }
    WebUser Written() {
        const auto writes = Received(kWebUserWrite);
        return writes.empty() ? WebUser{} : ReadWebUser(writes.back());
    }
    // Opens the dialog, lets `drive` act on it and confirms.
    void Run(const std::function<void(HWND)>& drive) {
        NYXDlgChangeWebAccess dialog(doc.GetConnection(), nullptr);
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            drive(shown);
            Press(shown, IDOK);
        });
        dialog.DoModal();
    }
    static void SelectAccess(HWND shown, int access) {
        const HWND list = ::GetDlgItem(shown, IDC_NYX_WEB_ACCESS);
        ::SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(access), 0);
    }
};

TEST_F(WebAccessTest, ConfirmingWithoutAChangeWritesNothing) {
    Run([](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_NYX_WEB_USER_NAME), "hausmeister");
        EXPECT_EQ(Text(shown, IDC_NYX_WEB_ACCESS), "Lesen");
        EXPECT_FALSE(Enabled(shown, IDOK) && Text(shown, IDC_NYX_WEB_PASSWORD) == Text(shown, IDC_NYX_WEB_CONFIRMATION));
        afxwin::testing::SaveScreenshot(shown, "NYXDlgChangeWebAccess");
    });
    EXPECT_TRUE(Received(kWebUserWrite).empty());
}

TEST_F(WebAccessTest, WhatIsSentFollowsTheAccessAndTheEditedPassword) {
    struct Case {
        const char* name;
        std::function<void(HWND)> drive;
        WebUser sent;
    };
    const Case cases[] = {
        {"only the access", [](HWND shown) { SelectAccess(shown, 2); }, {"hausmeister", 2, "alt123"}},
        {"no rights", [](HWND shown) {
             Type(shown, IDC_NYX_WEB_PASSWORD, "neu");
             Type(shown, IDC_NYX_WEB_CONFIRMATION, "neu");
             SelectAccess(shown, 0);
         }, {"hausmeister", 0, ""}},
        {"a new password", [](HWND shown) {
             Type(shown, IDC_NYX_WEB_PASSWORD, "neu");
             EXPECT_FALSE(Enabled(shown, IDOK)); // the other field still holds its placeholder
             Type(shown, IDC_NYX_WEB_CONFIRMATION, "neu");
             EXPECT_TRUE(Enabled(shown, IDOK));
         }, {"hausmeister", 1, "neu"}},
        {"a new name", [](HWND shown) { Type(shown, IDC_NYX_WEB_USER_NAME, "verwalter"); }, {"verwalter", 1, "alt123"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.WithState([](sim::DeviceState& state) { state.records.erase(kWebUserWrite); });
        Run(c.drive);
        EXPECT_EQ(Written(), c.sent);
    }
}

TEST_F(WebAccessTest, TheFieldsTakeNoMoreThanTheirLengths) {
    Run([](HWND shown) {
        Type(shown, IDC_NYX_WEB_USER_NAME, "abcdefghijklmnopq");
        Type(shown, IDC_NYX_WEB_PASSWORD, "123456789012345");
        EXPECT_EQ(Text(shown, IDC_NYX_WEB_USER_NAME), "abcdefghijklmnop");
        EXPECT_EQ(Text(shown, IDC_NYX_WEB_PASSWORD), "12345678901234");
        Press(shown, IDCANCEL);
    });
}

// An access the list does not hold selects nothing and goes back unchanged.
TEST_F(WebAccessTest, AnAccessOfThreeIsSentBackUnchanged) {
    device.WithState([](sim::DeviceState& state) { state.records[kWebUserRead] = WebUserRecord("a", 3, "p"); });
    Run([](HWND shown) {
        EXPECT_EQ(::SendMessage(::GetDlgItem(shown, IDC_NYX_WEB_ACCESS), CB_GETCURSEL, 0, 0), CB_ERR);
        Type(shown, IDC_NYX_WEB_USER_NAME, "b");
    });
    EXPECT_EQ(Written(), (WebUser{"b", 3, "p"}));
}

// A refused write is shown after the dialog closed; nothing told the user before.
TEST_F(WebAccessTest, ARefusedWriteIsShown) {
    device.SetHandler(kWebUserWrite, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return sim::SimReply{0, {}};
    });
    Run([&](HWND shown) {
        SelectAccess(shown, 2);
        AnswerMessage(responder, IDCANCEL, "Webzugriff");
    });
    EXPECT_EQ(Received(kWebUserWrite).size(), 1u);
}

using WebAccessOldFirmware = devicedoc::DocumentDevice;

TEST_F(WebAccessOldFirmware, BelowFirmware2308TheDialogShowsNoUserAndNoRights) {
    sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.3.07;ZukMaker;4711");
    ASSERT_TRUE(ConnectTcpIp());
    NYXDlgChangeWebAccess dialog(doc.GetConnection(), nullptr);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_NYX_WEB_USER_NAME), "");
        EXPECT_EQ(Text(shown, IDC_NYX_WEB_ACCESS), "Keine Rechte");
        Press(shown, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(Received(kWebUserRead).empty());
}

using WebAccessCommand = dialogstest::ConnectedFrame;

TEST_F(WebAccessCommand, OpensOverTheDocumentsConnection) {
    device.WithState([](sim::DeviceState& state) { state.records[kWebUserRead] = WebUserRecord("x", 2, "y"); });
    responder.ExpectDriven(ModalKind::Dialog, [](HWND shown) {
        EXPECT_EQ(Text(shown, IDC_NYX_WEB_ACCESS), "Lesen und Schreiben");
        Press(shown, IDCANCEL);
    });
    Command(ID_VARDO_CHANGE_WEB_ACCESS);
}

} // namespace
