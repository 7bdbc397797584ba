// What a new user meets in the File and "?" menus of the whole program, each command reached
// through its menu text: a workspace saved under a name enters the File menu's recent list at
// once; a file that fails to open leaves the workspace that was open, tells the user and leaves
// the recent list; the help commands, whose pages are not shipped, say so.
#include "E2eProgram.h"

#include "AssistantDrivers.h"

#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/Menu.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/frame/CMainFrame.h"
#include "win/CodePage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using afxwin::ModalKind;

constexpr const char* kRecentWorkspaces = "Datei/Zuletzt geöffnete Arbeitsbereiche/";

// A menu text as the user reads it, in UTF-8: no mnemonic marks, no accelerator after the tab.
std::string ReadableText(HMENU menu, int position) {
    char text[512] = {};
    ::GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    std::string shown(text);
    shown = shown.substr(0, shown.find('\t'));
    shown.erase(std::remove(shown.begin(), shown.end(), '&'), shown.end());
    return win::Cp1252ToUtf8(shown);
}

// Every command item of the menu by its path of texts, "Datei/Öffnen...".
void CollectItems(HMENU menu, const std::string& prefix, std::map<std::string, UINT>& items) {
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
        const std::string path = prefix + ReadableText(menu, position);
        if (HMENU popup = ::GetSubMenu(menu, position))
            CollectItems(popup, path + "/", items);
        else if (const UINT id = ::GetMenuItemID(menu, position); id != 0)
            items[path] = id;
    }
}

std::string WorkspaceText(const char* name) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Device_Manager>\n<WORKSPACE ID=\"WS-1\"><NAME>") +
           name + "</NAME></WORKSPACE>\n</Device_Manager>\n";
}

class FileAndHelpCommands : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(program.Start(responder)) << program.StartLines(); }

    CMainFrame& Frame() { return *program.Frame(); }
    CVARDOManagerDoc& Doc() { return *program.app.GetDocument(); }
    std::map<std::string, UINT> MenuItems() {
        std::map<std::string, UINT> items;
        CollectItems(::GetMenu(Frame().m_hWnd), "", items);
        return items;
    }
    // The item's command, as choosing it in the menu bar sends it.
    void Choose(const std::string& path) {
        const auto items = MenuItems();
        const auto found = items.find(path);
        ASSERT_NE(found, items.end()) << path;
        Frame().SendMessage(WM_COMMAND, found->second, 0);
    }
    bool ListedAsRecent(const std::filesystem::path& file) {
        return MenuItems().count(kRecentWorkspaces + file.string());
    }
    void ChooseFile(const std::filesystem::path& path) {
        responder.ExpectDriven(ModalKind::FileDialog,
                               [path](HWND shown) { EXPECT_TRUE(afxwin::testing::ChooseFile(shown, path.string())); });
    }
    std::string OpenName() {
        return Doc().GetWorkSpace() != nullptr ? Doc().GetWorkSpace()->GetName().GetString() : "";
    }
    std::filesystem::path Write(const char* name, const std::string& text) {
        const std::filesystem::path path = std::filesystem::path(folder.Path(name));
        std::ofstream(path) << text;
        return path;
    }

    afxwin::testing::ModalResponder responder;
    e2e::E2eProgram program;
    apptest::TempFolder folder{"file-commands"};
};

// "Arbeitsbereich speichern unter..." puts the file into "Zuletzt geöffnete Arbeitsbereiche" at
// once, as "Öffnen..." does with the file it opened.
TEST_F(FileAndHelpCommands, AWorkspaceSavedUnderANameIsInTheRecentListAtOnce) {
    const std::filesystem::path first = Write("erste.tbq", WorkspaceText("Erste"));
    ChooseFile(first);
    Choose("Datei/Öffnen...");
    ASSERT_EQ(OpenName(), "Erste");
    EXPECT_TRUE(ListedAsRecent(first));

    const std::filesystem::path saved = folder.Path("gespeichert.tbq");
    ChooseFile(saved);
    Choose("Datei/Arbeitsbereich speichern unter...");
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_TRUE(ListedAsRecent(saved)) << "without opening it again";
    EXPECT_TRUE(ListedAsRecent(first));
}

// A file that does not read leaves the open workspace open, says so in the program's message
// dialog, and does not stay in (or enter) the recent list: chosen through "Öffnen..." and from
// the recent list after the file was spoiled.
TEST_F(FileAndHelpCommands, AnUnreadableFileKeepsTheOpenWorkspaceTellsTheUserAndLeavesTheRecentList) {
    const std::filesystem::path kept = Write("bleibt.tbq", WorkspaceText("Bleibt"));
    const std::filesystem::path spoiled = Write("verdorben.tbq", WorkspaceText("Verdorben"));
    ChooseFile(spoiled);
    Choose("Datei/Öffnen...");
    ASSERT_EQ(OpenName(), "Verdorben");
    ChooseFile(kept);
    assistanttest::ExpectMessage(responder, "den aktuellen Arbeitsbereich", IDOK);
    Choose("Datei/Öffnen...");
    ASSERT_EQ(OpenName(), "Bleibt");
    ASSERT_TRUE(ListedAsRecent(spoiled));

    const std::filesystem::path broken = Write("kaputt.tbq", "<Device_Manager><WORKSPACE ID=\"W\"><NAME>Kaputt");
    ChooseFile(broken);
    assistanttest::ExpectMessage(responder, "den aktuellen Arbeitsbereich", IDOK);
    // The box names the line where the file broke off, as the log does.
    assistanttest::ExpectMessage(responder, "keinen lesbaren Arbeitsbereich. Der Fehler steht in Zeile 1.", IDOK);
    Choose("Datei/Öffnen...");
    EXPECT_EQ(OpenName(), "Bleibt");
    EXPECT_EQ(std::string(program.app.GetWorkspaceFileName()), kept.string());
    EXPECT_FALSE(ListedAsRecent(broken));

    Write("verdorben.tbq", "kein Arbeitsbereich");
    assistanttest::ExpectMessage(responder, "den aktuellen Arbeitsbereich", IDOK);
    assistanttest::ExpectMessage(responder, "keinen lesbaren Arbeitsbereich", IDOK);
    Choose(kRecentWorkspaces + spoiled.string());
    EXPECT_EQ(OpenName(), "Bleibt");
    EXPECT_FALSE(ListedAsRecent(spoiled));
    EXPECT_TRUE(ListedAsRecent(kept));
    EXPECT_FALSE(Doc().GetWorkSpace()->IsModified());
}

// Without installed help pages the help commands say that the pages are not shipped, in the
// program's message dialog; nothing else opens.
TEST_F(FileAndHelpCommands, TheHelpCommandsSayThatTheHelpPagesAreNotShipped) {
    ASSERT_FALSE(program.app.IsHelpInstalled());
    for (const char* path : {"?/Online Hilfe", "Extras/R ERU Geräte/Hilfe"}) {
        SCOPED_TRACE(path);
        assistanttest::ExpectMessage(responder, "Die Hilfeseiten werden mit diesem Programm nicht mitgeliefert", IDOK);
        Choose(path);
        EXPECT_EQ(responder.Requests().back().kind, ModalKind::Dialog);
    }
}

// "Systeminfo..." of the About dialog lists the program's files; "Trovimodule" says in its
// window why the module control is missing.
TEST_F(FileAndHelpCommands, SystemInfoListsTheFilesAndTrovimoduleSaysWhyItIsEmpty) {
    int rows = -1;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND about) {
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND info) {
            CString caption;
            CWnd::FromHandle(info)->GetWindowText(caption);
            EXPECT_EQ(caption, "Systeminformationen");
            rows =
                static_cast<int>(::SendMessage(::GetDlgItem(info, IDC_VARDO_SYSTEM_INFO_LIST), LVM_GETITEMCOUNT, 0, 0));
            afxwin::testing::SaveScreenshot(info, "system-info");
            ::SendMessage(info, WM_COMMAND, IDCANCEL, 0);
        });
        ::SendMessage(about, WM_COMMAND, MAKELONG(IDC_VARDO_ABOUT_SYSTEM_INFO, BN_CLICKED),
                      reinterpret_cast<LPARAM>(::GetDlgItem(about, IDC_VARDO_ABOUT_SYSTEM_INFO)));
        ::SendMessage(about, WM_COMMAND, IDOK, 0);
    });
    Choose("?/Info ...");
    EXPECT_GT(rows, 1) << "the program files at least";

    std::string said;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
        for (CWnd* child = CWnd::FromHandle(dialog)->GetWindow(GW_CHILD); child != nullptr;
             child = child->GetWindow(GW_HWNDNEXT)) {
            CString text;
            child->GetWindowText(text);
            if (child->IsWindowVisible())
                said += std::string(text) + "\n";
        }
        afxwin::testing::SaveScreenshot(dialog, "trovimodule");
        ::SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    Choose("Extras/Externe Geräte/Trovimodule");
    EXPECT_NE(said.find("TroviModuleX.ocx"), std::string::npos) << said;
}

} // namespace
