// The menu walk: every item of the main window's menu bar as the frame holds it after the start,
// its update handler asked, an enabled command sent to the frame as a menu choice sends it, every
// window it opens answered with its way out and kept as a picture, every other command's effect
// checked. The walk writes one line per item into menu-walk/menu-walk.tsv.
#include "E2eProgram.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/Menu.h"
#include "afxwin/window/WindowTable.h"
#include "app/ui/frame/CMainFrame.h"
#include "win/CodePage.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;

struct MenuCommand {
    UINT id;
    std::string path; // "Datei/Öffnen...", in UTF-8
};

// A menu text as the user reads it: no mnemonic marks, no accelerator after the tab.
std::string ReadableText(HMENU menu, int position) {
    char text[256] = {};
    ::GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    std::string shown(text);
    shown = shown.substr(0, shown.find('\t'));
    shown.erase(std::remove(shown.begin(), shown.end(), '&'), shown.end());
    return win::Cp1252ToUtf8(shown);
}

void CollectCommands(HMENU menu, const std::string& prefix, std::vector<MenuCommand>& commands) {
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
        const std::string path = prefix + ReadableText(menu, position);
        if (HMENU popup = ::GetSubMenu(menu, position))
            CollectCommands(popup, path + "/", commands);
        else if (const UINT id = ::GetMenuItemID(menu, position); id != 0)
            commands.push_back(MenuCommand{id, path});
    }
}

// The "#define NAME number" lines of a header.
void ReadDefines(const char* header, std::map<std::string, UINT>& ids) {
    std::ifstream in(header);
    EXPECT_TRUE(in.is_open()) << header;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string define, name, value;
        if (words >> define >> name >> value && define == "#define" && std::isdigit(static_cast<unsigned char>(value[0])))
            ids[name] = static_cast<UINT>(std::stoul(value, nullptr, 0));
    }
}

// The command ids of menu 128 as the resource script lists them, through the program's and the
// class library's id headers.
std::set<UINT> ResourceMenuCommands() {
    std::map<std::string, UINT> ids;
    ReadDefines(ZUK_SOURCE_DIR "/app/ui/Resource.h", ids);
    ReadDefines(ZUK_SOURCE_DIR "/platform/afxwin/docview/DocViewCodes.h", ids);
    std::ifstream script(ZUK_SOURCE_DIR "/app/ui/VARDOManagerUi.rc");
    std::set<UINT> commands;
    bool inMenu = false;
    for (std::string line; std::getline(script, line);) {
        if (line.rfind("IDR_MAINFRAME MENU", 0) == 0)
            inMenu = true;
        else if (inMenu && line.rfind("END", 0) == 0)
            break;
        else if (inMenu && line.find("MENUITEM") != std::string::npos && line.find("SEPARATOR") == std::string::npos) {
            std::string symbol = line.substr(line.rfind(',') + 1);
            symbol.erase(std::remove_if(symbol.begin(), symbol.end(), ::isspace), symbol.end());
            EXPECT_EQ(ids.count(symbol), 1u) << symbol;
            commands.insert(ids[symbol]);
        }
    }
    return commands;
}

bool UpdateEnables(CWnd* frame, UINT id) {
    CCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(frame, TRUE);
    return ui.m_bEnabled != FALSE;
}

std::set<HWND> VisibleTopLevel() {
    std::set<HWND> shown;
    for (HWND window : afxwin::WindowTable::Instance().TopLevel())
        if (::IsWindowVisible(window))
            shown.insert(window);
    return shown;
}

const char* ClassOf(HWND window) {
    CWnd* known = CWnd::FromHandlePermanent(window);
    return known != nullptr ? known->GetRuntimeClass()->m_lpszClassName : "window";
}

// The check mark a command's update handler gives: 0, 1 or 2.
int CheckOf(CWnd* frame, UINT id) {
    struct CheckProbe : CCmdUI {
        int check = 0;
        void SetCheck(int nCheck) override { check = nCheck; }
    } probe;
    probe.m_nID = id;
    probe.DoUpdate(frame, TRUE);
    return probe.check;
}

// A window a command opens, as the responder sees it come: its kind, its class or kind name
// for the walk's table, and the caption it must carry.
struct OpensWindow {
    ModalKind kind;
    const char* name;
    const char* caption;
};

// What the walk saw of one command; the effect check sees the frame before and after.
struct Seen {
    CMainFrame* frame;
    std::string lines; // what the command logged
    std::vector<afxwin::ModalRequest> help; // help and shell calls it made
};

// A command that opens no window: how its effect shows (empty: nothing seen, which fails),
// measured by `before` and judged by `after` with what `before` gave.
struct Effect {
    std::function<int(CMainFrame*)> before;
    std::function<std::string(const Seen&, int before)> after;
};

// The command's check mark turns over.
Effect CheckMarkTurns(UINT id) {
    return Effect{[id](CMainFrame* frame) { return CheckOf(frame, id); },
                  [id](const Seen& seen, int before) {
                      const int after = CheckOf(seen.frame, id);
                      return after != before ? "check mark " + std::to_string(before) + " -> " + std::to_string(after)
                                             : std::string();
                  }};
}

// The command calls the help viewer with a topic of the program's help file.
Effect CallsHelp(const char* topic) {
    return Effect{[](CMainFrame*) { return 0; },
                  [topic](const Seen& seen, int) {
                      for (const afxwin::ModalRequest& call : seen.help)
                          if (std::string(call.text).find(topic) != std::string::npos)
                              return "help call " + std::string(topic);
                      return std::string();
                  }};
}

// The command has nothing to act on in this state, for the reason given; it may say so in the log.
Effect DoesNothing(const char* why, const char* logged = "") {
    return Effect{[](CMainFrame*) { return 0; },
                  [why, logged](const Seen& seen, int) {
                      if (*logged != '\0' && seen.lines.find(logged) == std::string::npos)
                          return std::string();
                      return "none (" + std::string(why) + ")" +
                             (*logged != '\0' ? std::string(": logs \"") + logged + "\"" : std::string());
                  }};
}

// State (a): after the start, no workspace, no device, the assistant off.
const std::map<UINT, OpensWindow> kWindowsAfterStart = {
    {32908, {ModalKind::Dialog, "CVARDONewElementPropertySheet", "Neu"}},
    {57601, {ModalKind::FileDialog, "CFileDialog", "\xC3\x96" "ffnen"}},
    {33538, {ModalKind::Dialog, "CVARDOQuickConnectDlg", "Schnellverbindung"}},
    {33451, {ModalKind::Dialog, "CVARDOAppAssistantDlg", "Anwendungs-Assistent - Schritt 1"}},
    {33468, {ModalKind::Dialog, "CVARDOStandardWorkspaceDlg", "Standardarbeitsbereich"}},
    {32824, {ModalKind::FileDialog, "CFileDialog", "Importieren"}},
    {32848, {ModalKind::Dialog, "CVARDOFlashCardDlg", "Flash Karte vorbereiten"}},
    {32950, {ModalKind::Dialog, "CVARDOReadFlashCardDlg", "Flash Karten Daten lesen "}},
    {32943, {ModalKind::Dialog, "CVARDOPCTimeSyncDlg", "PC Uhrzeit synchronisieren"}},
    // The control inside is an outside one that is not installed here; the dialog still opens.
    {33710, {ModalKind::Dialog, "CVARDOTrovimoduleConfigDlg", "Trovimodule Konfiguration"}},
    {33601, {ModalKind::Dialog, "CVARDOSettingsPropSheet", "Optionen"}},
    {57664, {ModalKind::Dialog, "CAboutDlg", "Info "}},
    {33849, {ModalKind::FileDialog, "CFileDialog", "\xC3\x96" "ffnen"}},
};

const std::map<UINT, Effect>& EffectsAfterStart() {
    static const std::map<UINT, Effect> effects = {
        {32778, DoesNothing("no workspace and no programs to back up")},
        {33680, CheckMarkTurns(33680)},
        {33681, CheckMarkTurns(33681)},
        {32920, CheckMarkTurns(32920)},
        {33919, CheckMarkTurns(33919)},
        {59392, CheckMarkTurns(59392)},
        {33527, CheckMarkTurns(33527)},
        {59393, CheckMarkTurns(59393)},
        {32790, CheckMarkTurns(32790)},
        {33567, DoesNothing("no program at the active position", "Failed to get program with position")},
        {33914, CallsHelp("HCAonlinehelp.htm")},
        {33921, CallsHelp("tbq_start.htm")},
    };
    return effects;
}

// Why a command is disabled without workspace and device.
const std::map<UINT, const char*> kDisabledAfterStart = {
    {32926, "no workspace"},
    {33605, "no workspace"},
    {32779, "no workspace"},
    {57607, "no program sheet to print"},
    {32776, "no program tab"},
    {32789, "no connection and no device selected"},
    {32825, "no connection"},
    {32837, "no connection"},
    {32838, "no connection"},
    {33550, "no connection"},
    {32947, "no connection"},
    {32948, "no connection"},
    {32780, "no building selected"},
    {32933, "project tree only"},
    {32868, "project tree only"},
    {33819, "no connection"},
    {33820, "no connection"},
    {33821, "no connection"},
    {33731, "no connection"},
    {33730, "no connection"},
    {33487, "no program tab"},
    {33488, "no program tab"},
    {32782, "no program tab"},
    {32847, "no connection"},
    {32852, "no connection, no administrator mode"},
    {33725, "firmware threshold 2302"},
    {33726, "firmware threshold 2302"},
    {32864, "firmware threshold 2302"},
    {33854, "no connection"},
    {33855, "no connection"},
    {33856, "no connection"},
    {33858, "no connection"},
    {33887, "no connection"},
    {33889, "no connection"},
    {33832, "firmware threshold 2402"},
    {33891, "no connection"},
    {32940, "firmware threshold 1300"},
    {32946, "no device program"},
    {32937, "firmware threshold 1210"},
    {32938, "firmware threshold 1300"},
    {33868, "no connection"},
    {33412, "no connection"},
    {33893, "no connection"},
    {33936, "firmware threshold 2510, no connection"},
};

// Commands that end the state they run in, in the order they run, after all others: the two
// language switches, then "Beenden".
constexpr UINT kEndingCommands[] = {33364, 33363, ID_APP_EXIT};

class MenuWalk {
public:
    MenuWalk(CMainFrame* frame, const std::string& state) : m_frame(frame), m_state(state) {
        m_table.open(afxwin::testing::ArtefactFolder() + "/menu-walk.tsv", std::ios::app);
        EXPECT_TRUE(m_table.is_open());
    }

    void Walk(const MenuCommand& command, const std::map<UINT, OpensWindow>& windows,
              const std::map<UINT, Effect>& effects, const std::map<UINT, const char*>& disabled) {
        SCOPED_TRACE(std::to_string(command.id) + " " + command.path);
        if (!UpdateEnables(m_frame, command.id)) {
            const auto rule = disabled.find(command.id);
            EXPECT_NE(rule, disabled.end()) << "disabled without a rule of the walk";
            Line(command, "disabled " + std::string(rule != disabled.end() ? rule->second : "?"), "-", "-");
            return;
        }
        EXPECT_EQ(disabled.count(command.id), 0u) << "enabled, the walk expected it disabled";
        if (const auto window = windows.find(command.id); window != windows.end())
            OpenAndAnswer(command, window->second);
        else if (const auto effect = effects.find(command.id); effect != effects.end())
            RunWithEffect(command, effect->second);
        else
            ADD_FAILURE() << "enabled, but the walk knows neither its window nor its effect";
    }

    // One line of menu-walk.tsv.
    void Line(const MenuCommand& command, const std::string& outcome, const std::string& shot,
              const std::string& effect) {
        m_table << command.id << '\t' << command.path << '\t' << m_state << '\t' << outcome << '\t' << shot << '\t'
                << effect << '\n';
    }

private:
    // The window comes as the responder answers it with its way out (Cancel, Esc); a window of
    // another kind or caption, or a second one, fails at once.
    void OpenAndAnswer(const MenuCommand& command, const OpensWindow& window) {
        ModalResponder responder;
        responder.Expect(window.kind, window.kind == ModalKind::Dialog ? IDCANCEL : 0);
        const std::set<HWND> before = VisibleTopLevel();
        m_frame->SendMessage(WM_COMMAND, command.id, 0);
        CloseNewWindows(command, before);
        ASSERT_EQ(responder.Requests().size(), 1u);
        EXPECT_EQ(win::Cp1252ToUtf8(responder.Requests().front().caption.GetString()), window.caption);
        const bool shot = !responder.Screenshots().empty();
        EXPECT_TRUE(shot) << "no picture of the window";
        Line(command, std::string("window ") + window.name, shot ? responder.Screenshots().front() + ".png" : "-", "-");
    }

    void RunWithEffect(const MenuCommand& command, const Effect& effect) {
        // Help and shell calls are not windows of the program: the responder takes them all.
        std::vector<afxwin::ModalRequest> calls;
        afxwin::ModalPoint::SetAnswerer([&calls](const afxwin::ModalRequest& request) -> INT_PTR {
            if (request.kind == ModalKind::Help || request.kind == ModalKind::Shell) {
                calls.push_back(request);
                return 0;
            }
            return ModalResponder::Refuse(request);
        });
        const int before = effect.before(m_frame);
        const std::set<HWND> shown = VisibleTopLevel();
        apptest::LogCapture log;
        m_frame->SendMessage(WM_COMMAND, command.id, 0);
        CloseNewWindows(command, shown);
        const Seen seen{m_frame, log.Lines(), calls};
        afxwin::ModalPoint::SetAnswerer(&ModalResponder::Refuse);
        const std::string seenEffect = effect.after(seen, before);
        EXPECT_FALSE(seenEffect.empty()) << "the command did nothing the walk could see";
        Line(command, "no window", "-", seenEffect.empty() ? "?" : seenEffect);
    }

    // A modeless window or new frame the command left open: its picture, then it is closed. The
    // walk's table names none in this state, so any such window fails.
    void CloseNewWindows(const MenuCommand& command, const std::set<HWND>& before) {
        for (HWND window : VisibleTopLevel()) {
            if (before.count(window) != 0)
                continue;
            const std::string name = "menu-" + std::to_string(command.id) + "-" + ClassOf(window);
            afxwin::testing::SaveScreenshot(window, name);
            ADD_FAILURE() << "unexpected modeless window " << name;
            ::SendMessage(window, WM_CLOSE, 0, 0);
        }
    }

    CMainFrame* m_frame;
    std::string m_state;
    std::ofstream m_table;
};

void StartTable() {
    std::filesystem::create_directories(afxwin::testing::ArtefactFolder());
    std::ofstream(afxwin::testing::ArtefactFolder() + "/menu-walk.tsv", std::ios::trunc)
        << "command\tpath\tstate\toutcome\tscreenshot\teffect\n";
}

// A language switch loads the menu bar anew from the language's resources and keeps the
// language in the profile, where its command is then checked.
std::string SwitchLanguage(CMainFrame* frame, UINT id, const char* code) {
    EXPECT_TRUE(UpdateEnables(frame, id)) << id;
    const HMENU menuBefore = ::GetMenu(frame->GetSafeHwnd());
    frame->SendMessage(WM_COMMAND, id, 0);
    EXPECT_NE(::GetMenu(frame->GetSafeHwnd()), menuBefore) << id;
    EXPECT_EQ(apptest::ReadUserText("Software\\ostrel\\Dodevovadiva-Rezozav\\Settings", "Language"), code);
    EXPECT_EQ(CheckOf(frame, id), 1) << id;
    return std::string("menu bar loaded anew, profile Language ") + code + ", checked";
}

TEST(MenuWalkTest, AfterStartWithoutWorkspace) {
    StartTable();
    e2e::E2eProgram program;
    {
        ModalResponder startResponder;
        ASSERT_TRUE(program.Start(startResponder)) << program.StartLines();
    }
    CMainFrame* frame = program.Frame();
    ASSERT_NE(frame, nullptr);
    std::vector<MenuCommand> commands;
    CollectCommands(::GetMenu(frame->GetSafeHwnd()), "", commands);
    // The frame holds every item of the resource menu, and the walk reaches each.
    const std::set<UINT> listed = ResourceMenuCommands();
    ASSERT_FALSE(listed.empty());
    for (UINT id : listed)
        EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [id](const MenuCommand& c) { return c.id == id; }))
            << id;
    MenuWalk walk(frame, "a");
    std::map<UINT, MenuCommand> ending;
    for (const MenuCommand& command : commands) {
        if (std::find(std::begin(kEndingCommands), std::end(kEndingCommands), command.id) != std::end(kEndingCommands))
            ending.emplace(command.id, command);
        else
            walk.Walk(command, kWindowsAfterStart, EffectsAfterStart(), kDisabledAfterStart);
    }
    ASSERT_EQ(ending.size(), std::size(kEndingCommands));
    walk.Line(ending.at(33364), "no window", "-", SwitchLanguage(frame, 33364, "EN"));
    walk.Line(ending.at(33363), "no window", "-", SwitchLanguage(frame, 33363, "DE"));

    // "Beenden" closes the frame; the program then ends cleanly.
    ASSERT_TRUE(UpdateEnables(frame, ID_APP_EXIT));
    const HWND frameWindow = frame->GetSafeHwnd();
    frame->SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
    EXPECT_FALSE(::IsWindow(frameWindow));
    EXPECT_EQ(program.app.m_pMainWnd, nullptr);
    std::string endLines;
    EXPECT_EQ(program.End(endLines), 0);
    EXPECT_EQ(endLines.find("ERROR"), std::string::npos) << endLines;
    EXPECT_NE(endLines.find("successfully uninitialized with code: 0"), std::string::npos) << endLines;
    walk.Line(ending.at(ID_APP_EXIT), "no window", "-", "frame closed, program ended with code 0");
}

} // namespace
