// The whole program in front of a unit whose link turns hostile (a proxy between them: garbage, a
// header announcing 0x8000 or 0xFFFF bytes, one byte a second, a cut after one byte, a flood of
// unasked frames), at the connect, in the middle of "Aktualisieren alle Eigenschaften" and during
// "Programme testen", each reached through its menu item as the user reaches it. Whatever comes,
// the window stays, the user is told what really happened (a lost link as lost, never as the
// unit's refusal or a wrong password), memory stays bounded and each command ends within its
// exchanges' bounds (generous margins; the layers' clock runs twenty times as fast). The table
// of what the user was told and how long it took goes to hostile-unit/hostile-unit.tsv.
#include "E2eProgram.h"
#include "OneDeviceWorkspace.h"
#include "UserHands.h"

#include "ApiCoreHandlers.h"
#include "DeviceHandlers.h"
#include "HostileProxy.h"
#include "ResidentMemory.h"
#include "KnownDevice.h"

#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/ModalPoint.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "win/Clock.h"
#include "win/CodePage.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using sim::HostileMode;

constexpr HostileMode kModes[] = {HostileMode::Garbage, HostileMode::Length8000,        HostileMode::LengthFFFF,
                                  HostileMode::Trickle, HostileMode::CloseAfterOneByte, HostileMode::Flood};
constexpr std::uint16_t kWriteWhole = 18;
constexpr std::uint16_t kWritePart = 1018;
// However a unit misbehaves, no command lasts longer than its exchanges' bounds; this is far
// above them (clock milliseconds).
constexpr long long kCommandBoundMs = 600000;
constexpr long kMemoryBoundKilobytes = 200 * 1024;

const e2e::MenuSteps kOpen = {"Datei", "\xC3\x96"
                                       "ffnen..."};
const e2e::MenuSteps kTestPrograms = {"Ger\xC3\xA4t", "Programme testen"};

std::string MessageText(HWND dialog) {
    CWnd* text = CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_MESSAGE_TEXT));
    if (text == nullptr || text->GetSafeHwnd() == nullptr)
        return std::string();
    CString shown;
    text->GetWindowText(shown);
    return win::Cp1252ToUtf8(shown.GetString());
}

// A user who reads every window and closes it: a message with its way out (the question about
// the standard program with yes), the file dialog with the workspace, any other dialog (the
// connection chooser) with OK.
class ReadingUser {
public:
    ReadingUser() {
        afxwin::ModalPoint::SetAnswerer([this](const afxwin::ModalRequest& request) { return Answer(request); });
    }
    ~ReadingUser() { afxwin::ModalPoint::SetAnswerer(&afxwin::testing::ModalResponder::Refuse); }
    ReadingUser(const ReadingUser&) = delete;
    ReadingUser& operator=(const ReadingUser&) = delete;

    std::string file;
    std::vector<std::string> told;

    std::string Told() const {
        std::string all;
        for (const std::string& text : told)
            all += (all.empty() ? "" : " | ") + text;
        return all;
    }

private:
    INT_PTR Answer(const afxwin::ModalRequest& request) {
        if (request.kind == ModalKind::FileDialog && request.window != nullptr) {
            EXPECT_TRUE(afxwin::testing::ChooseFile(request.window, file));
            return afxwin::ModalPoint::kDriven;
        }
        if (request.kind == ModalKind::Dialog && request.window != nullptr) {
            const std::string text = MessageText(request.window);
            if (text.empty()) {
                ::PostMessage(request.window, WM_COMMAND, IDOK, 0);
                return afxwin::ModalPoint::kDriven;
            }
            told.push_back(text);
            ::EndDialog(request.window, text.find("Standard Anweisungen") != std::string::npos ? IDOK : IDCANCEL);
            return afxwin::ModalPoint::kDriven;
        }
        told.push_back(win::Cp1252ToUtf8(request.text.GetString()));
        return IDCANCEL;
    }
};

std::string WriteWorkspace(const std::filesystem::path& folder, unsigned port) {
    return e2e::WriteOneDeviceWorkspace((folder / "hostile.tbq").string(), "Feindlich", port);
}

class HostileUnit : public ::testing::Test {
protected:
    void SetUp() override {
        win::Clock::SetScale(20.0);
        sim::InstallDeviceHandlers(device);
        sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5.17;ZukMaker;4711");
        ASSERT_TRUE(device.Start());
        proxy = std::make_unique<sim::HostileProxy>(device.Port());
        ASSERT_TRUE(proxy->Start());
        std::filesystem::create_directories(Artefacts());
        {
            afxwin::testing::ModalResponder startResponder;
            ASSERT_TRUE(program.Start(startResponder)) << program.StartLines();
        }
        frame = program.Frame();
        ASSERT_NE(frame, nullptr);
        user = std::make_unique<ReadingUser>();
        user->file = WriteWorkspace(Artefacts(), proxy->Port());
        e2e::ChooseItem(frame, kOpen);
        ASSERT_NE(program.app.GetDocument()->GetWorkSpace(), nullptr);
        ASSERT_TRUE(program.app.GetProjectTreeView()->SelectItemWithId("D-1"));
        memoryBefore = testsupport::ResidentKilobytes();
    }
    void TearDown() override {
        user.reset();
        proxy->Stop();
        device.Stop();
        win::Clock::SetScale(1.0);
    }

    static std::filesystem::path Artefacts() { return std::filesystem::path(ZUK_ARTEFACT_DIR) / "hostile-unit"; }
    bool Connected() { return program.app.GetDocument()->IsDeviceConnected() != FALSE; }

    // The connection item as the user chooses it: it connects, or ends the connection.
    void ToggleConnection() { e2e::ChooseItem(frame, e2e::kConnectionItem); }
    // Connected through a friendly proxy, the unit holding the read-out tests' known configuration.
    void ConnectFriendly() {
        proxy->Arm(HostileMode::Garbage, SIZE_MAX);
        if (!Connected())
            ToggleConnection();
        ASSERT_TRUE(Connected()) << user->Told();
        EXPECT_EQ(devicereadout::WriteKnownConfiguration(device, *program.app.GetDocument()), "");
    }

    // The user's command with the proxy turning hostile as `arm` says; the row of the table.
    long long Run(const char* phase, HostileMode mode, const std::function<void()>& arm, const e2e::MenuSteps& item) {
        user->told.clear();
        arm();
        const ULONGLONG start = win::Clock::TickCount64();
        e2e::ChooseItem(frame, item);
        const auto took = static_cast<long long>(win::Clock::TickCount64() - start);
        std::ofstream(Artefacts() / "hostile-unit.tsv", std::ios::app)
            << phase << '\t' << sim::HostileModeName(mode) << '\t' << took << " ms\t" << user->Told() << '\n';
        EXPECT_TRUE(::IsWindow(frame->GetSafeHwnd())) << "the window is gone";
        EXPECT_LE(took, kCommandBoundMs);
        EXPECT_LT(testsupport::ResidentKilobytes() - memoryBefore, kMemoryBoundKilobytes);
        for (const std::string& text : user->told) {
            EXPECT_EQ(text.find("Passwort"), std::string::npos) << text;
            EXPECT_EQ(text.find("(Antwort"), std::string::npos) << "a lost link told as a refusal: " << text;
        }
        return took;
    }

    sim::DeviceSimulator device;
    std::unique_ptr<sim::HostileProxy> proxy;
    e2e::E2eProgram program;
    CMainFrame* frame = nullptr;
    std::unique_ptr<ReadingUser> user;
    long memoryBefore = 0;
};

// The flood hides the unit's answers and is never taken for one: the connect goes through. Every
// other mode fails it, told with the address and port and without blaming a password.
TEST_F(HostileUnit, AtTheConnect) {
    for (HostileMode mode : kModes) {
        SCOPED_TRACE(sim::HostileModeName(mode));
        if (Connected())
            ToggleConnection();
        Run(
            "connect", mode, [&] { proxy->Arm(mode, proxy->Requests()); }, e2e::kConnectionItem);
        if (mode == HostileMode::Flood) {
            EXPECT_TRUE(Connected()) << user->Told();
            continue;
        }
        EXPECT_FALSE(Connected());
        ASSERT_FALSE(user->told.empty()) << "the failed connect was not told";
        EXPECT_NE(user->Told().find("Port " + std::to_string(proxy->Port())), std::string::npos) << user->Told();
    }
}

// In the middle of the read-out the link is lost (or, under the flood, the read-out ends whole):
// the user hears that the connection ended, where to and while reading what.
TEST_F(HostileUnit, InTheMiddleOfAReadOut) {
    for (HostileMode mode : kModes) {
        SCOPED_TRACE(sim::HostileModeName(mode));
        ConnectFriendly();
        if (HasFatalFailure())
            return;
        Run(
            "read-out", mode, [&] { proxy->Arm(mode, proxy->Requests() + 5); }, e2e::kReadAllItem);
        if (mode == HostileMode::Flood) {
            EXPECT_TRUE(Connected()) << user->Told();
            continue;
        }
        EXPECT_FALSE(Connected());
        EXPECT_NE(user->Told().find("Die Verbindung zum Ger\xC3\xA4t wurde beendet!"), std::string::npos)
            << user->Told();
        EXPECT_NE(user->Told().find("Vorgang: "), std::string::npos) << user->Told();
    }
}

// The table goes out and the link is lost on the way: told as a lost link with address and port,
// never as the unit's refusal; the flood and the slow unit let the unit's acceptance through.
TEST_F(HostileUnit, DuringProgrammeTesten) {
    for (HostileMode mode : kModes) {
        SCOPED_TRACE(sim::HostileModeName(mode));
        ConnectFriendly();
        if (HasFatalFailure())
            return;
        e2e::ChooseItem(frame, e2e::kReadAllItem);
        ASSERT_TRUE(Connected()) << user->Told();
        Run(
            "Programme testen", mode,
            [&] {
                proxy->Arm(mode, 0, {kWriteWhole, kWritePart});
            },
            kTestPrograms);
        // A unit that answers one byte a second still answers the table within its time-out.
        if (mode == HostileMode::Flood || mode == HostileMode::Trickle) {
            EXPECT_TRUE(Connected()) << user->Told();
            continue;
        }
        EXPECT_NE(user->Told().find("w\xC3\xA4hrend der \xC3\x9C"
                                    "bertragung abgebrochen"),
                  std::string::npos)
            << user->Told();
        EXPECT_NE(user->Told().find("Port " + std::to_string(proxy->Port())), std::string::npos) << user->Told();
    }
}

} // namespace
