/*
 * Runs the application object inside the test process, from its first settings to its shutdown.
 * The constructor writes the settings; Start and StartWithAssistant register the dialog answers
 * and then share Initialise, which runs InitInstance under a log capture. End and Run set m_ended,
 * which tells the destructor that ExitInstance is no longer its job.
 */
#include "E2eProgram.h"

#include "app/ui/assistant/CVARDOAppAssistantDlg.h"

#include "afxwin/window/CWnd.h"
#include "afxwin/controls/CTreeCtrl.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "win/Registry.h"

#include <gtest/gtest.h>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>

#include <vector>

namespace e2e {
namespace {

constexpr const char* kSettingsKey = "Software\\ostrel\\Dodevovadiva-Rezozav\\Settings";

void SetSettingsNumber(const char* value, DWORD number) {
    EXPECT_EQ(RegSetKeyValue(HKEY_CURRENT_USER, kSettingsKey, value, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                             sizeof number),
              ERROR_SUCCESS);
}

// The byte count includes the terminating null that REG_SZ data carries: "Monteur" has 7
// characters and is written as 8 bytes.
void SetSettingsText(const char* value, const std::string& text) {
    EXPECT_EQ(RegSetKeyValue(HKEY_CURRENT_USER, kSettingsKey, value, REG_SZ,
                             reinterpret_cast<const BYTE*>(text.c_str()), static_cast<DWORD>(text.size() + 1)),
              ERROR_SUCCESS);
}

} // namespace

// config is declared before app, so the test's own store is in place before the application object
// is constructed and outlives it.
E2eProgram::E2eProgram(apptest::ScopedConfigHome::TimeZones zones)
    : config(apptest::ScopedConfigHome::BuildRegistrations, zones) {
    SetSettingsNumber("AutoStartAppAssistant", 0);
    SetSettingsText("UserName", "Monteur");
}

// A test that stops early can leave the main window standing, so it goes first and ExitInstance
// follows, the order a normal end has.
E2eProgram::~E2eProgram() {
    if (app.m_pMainWnd != nullptr && ::IsWindow(app.m_pMainWnd->GetSafeHwnd()))
        app.m_pMainWnd->DestroyWindow();
    if (!m_ended)
        app.ExitInstance();
}

BOOL E2eProgram::Start(afxwin::testing::ModalResponder& responder) {
    ExpectUserName(responder);
    return Initialise();
}

BOOL E2eProgram::StartWithAssistant(afxwin::testing::ModalResponder& responder,
                                    std::function<void(CVARDOAppAssistantDlg&)> drive, int deadlineMs) {
    SetSettingsNumber("AutoStartAppAssistant", 1);
    ExpectUserName(responder);
    // Registered before Initialise, because InitInstance does not return while a modal dialog
    // waits for its answer.
    responder.ExpectDriven(
        afxwin::ModalKind::Dialog,
        [drive = std::move(drive)](HWND shown) {
            auto* assistant = dynamic_cast<CVARDOAppAssistantDlg*>(CWnd::FromHandlePermanent(shown));
            // The assertion leaves this lambda alone: drive is skipped, while the start itself
            // goes on.
            ASSERT_NE(assistant, nullptr) << "the start showed another dialog than the assistant";
            drive(*assistant);
        },
        std::string(), deadlineMs);
    return Initialise();
}

// The user-name dialog keeps the stored name with Enter.
void E2eProgram::ExpectUserName(afxwin::testing::ModalResponder& responder) {
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND dialog) { ::SendMessage(dialog, WM_COMMAND, IDOK, 0); });
}

BOOL E2eProgram::Initialise() {
    apptest::LogCapture log;
    const BOOL started = app.InitInstance();
    m_startLines = log.Lines();
    return started;
}

CMainFrame* E2eProgram::Frame() const {
    return dynamic_cast<CMainFrame*>(app.m_pMainWnd);
}

int E2eProgram::End(std::string& lines) {
    apptest::LogCapture log;
    // Set before the call, so that the destructor does not run ExitInstance a second time.
    m_ended = true;
    const int code = app.ExitInstance();
    lines = log.Lines();
    return code;
}

int E2eProgram::Run() {
    m_ended = true;
    return app.Run();
}

bool E2eProgram::ClickDeviceInProjectTree(const char* name) {
    CVARDOProjectTreeView* tree = app.GetProjectTreeView();
    if (tree == nullptr)
        return false;
    CTreeCtrl& items = tree->GetTreeCtrl();
    // Where an item view takes the mouse: its viewport.
    auto* view = qobject_cast<QAbstractItemView*>(afxwin::testing::ClientWidgetOf(items.m_hWnd));
    if (view == nullptr)
        return false;
    // Depth-first walk with an explicit stack. An empty tree gives a null root, which is skipped,
    // and the result is false.
    std::vector<HTREEITEM> pending{items.GetRootItem()};
    while (!pending.empty()) {
        const HTREEITEM item = pending.back();
        pending.pop_back();
        if (item == nullptr)
            continue;
        items.EnsureVisible(item);
        items.Expand(item, TVE_EXPAND);
        EXPECT_TRUE(afxwin::testing::RunPosted()); // the expanded items' layout, before their places are read
        CRect place;
        items.GetItemRect(item, &place, TRUE);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(place.CenterPoint().x, place.CenterPoint().y));
        // Judged after the click, so the program's own selection decides whether the item is a
        // device. With a null name the first device reached ends the walk.
        if (tree->IsDeviceRouterSelected() && (name == nullptr || items.GetItemText(item) == name))
            return true;
        // The sibling goes in below the child, so an item's children are visited before its next
        // sibling.
        pending.push_back(items.GetNextSiblingItem(item));
        pending.push_back(items.GetChildItem(item));
    }
    return false;
}

} // namespace e2e
