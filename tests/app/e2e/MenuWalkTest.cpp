// The menu walk: every item of the main window's menu bar as the running program built it,
// reached as the user reaches it in the menu bar on the screen (each pop-up opened, the item found
// by its text), its enabling read there and, when enabled, chosen there; every window it opens
// answered with its way out and kept as a picture, every other command's effect checked;
// once after the start (state a) and once with a workspace whose simulated device is connected
// and read out (state b), where a few settings dialogs are accepted with values typed in. The
// walk writes one line per item and state into menu-walk/menu-walk.tsv, and the device's request
// log of state b into menu-walk/requests.tsv.
#include "E2eProgram.h"
#include "OneDeviceWorkspace.h"
#include "RequestLog.h"
#include "UserHands.h"

#include "ApiCoreHandlers.h"
#include "DeviceHandlers.h"
#include "KnownDevice.h"
#include "ProgramHandlers.h"

#include "afxwin/dialogs/CDialog.h"
#include "afxwin/dialogs/CPropertyPage.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/Menu.h"
#include "afxwin/window/PeekMessage.h"
#include "afxwin/window/WindowTable.h"
#include "afxwin/docview/CWinApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "win/Clock.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/CodePage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <fstream>
#include <gtest/gtest.h>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using e2e::MenuBarOf;
using e2e::OpenItem;
using e2e::Readable;

struct MenuCommand {
    UINT id;
    std::vector<std::string> steps; // the texts from the menu bar down to the item, in UTF-8
    std::string path;               // the steps joined: "Datei/Öffnen..."
};

std::string ReadableText(HMENU menu, int position) {
    char text[256] = {};
    ::GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return Readable(win::Cp1252ToUtf8(text));
}

void CollectCommands(HMENU menu, const std::vector<std::string>& above, std::vector<MenuCommand>& commands) {
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
        std::vector<std::string> steps = above;
        steps.push_back(ReadableText(menu, position));
        if (HMENU popup = ::GetSubMenu(menu, position)) {
            CollectCommands(popup, steps, commands);
        } else if (const UINT id = ::GetMenuItemID(menu, position); id != 0) {
            std::string path;
            for (const std::string& step : steps)
                path += (path.empty() ? "" : "/") + step;
            commands.push_back(MenuCommand{id, steps, path});
        }
    }
}

// The leaf items of the menu bar the user sees, counted.
int ShownItems(const QList<QAction*>& actions) {
    int count = 0;
    for (QAction* action : actions)
        count += action->menu() != nullptr ? ShownItems(action->menu()->actions()) : !action->isSeparator();
    return count;
}

// Whether the item shows enabled when its pop-up opens.
bool EnabledInMenu(CWnd* frame, const MenuCommand& command) {
    QAction* item = OpenItem(frame, command.steps);
    EXPECT_NE(item, nullptr) << command.path << " is not in the menu bar";
    return item != nullptr && item->isEnabled();
}

// The user chooses the item in the menu bar on the screen.
void Choose(CWnd* frame, const MenuCommand& command) {
    e2e::ChooseItem(frame, command.steps);
}

MenuCommand Item(std::vector<std::string> steps) {
    std::string path;
    for (const std::string& step : steps)
        path += (path.empty() ? "" : "/") + step;
    return MenuCommand{0, std::move(steps), path};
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

// The text of the program's message dialog, in brackets; empty for any other window.
std::string MessageTextOf(HWND window) {
    CWnd* text = window != nullptr ? CWnd::FromHandle(::GetDlgItem(window, IDC_VARDO_MESSAGE_TEXT)) : nullptr;
    if (text == nullptr || text->GetSafeHwnd() == nullptr)
        return std::string();
    CString shown;
    text->GetWindowText(shown);
    return " (" + win::Cp1252ToUtf8(shown.GetString()) + ")";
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
    std::string lines;                      // what the command logged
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

// A settings dialog the walk accepts: `typeIn` enters the values into the window and confirms
// it; `check` gives the request code or profile key that shows the values arrived (empty: they
// did not).
struct Accepts {
    ModalKind kind;
    const char* name;
    const char* caption;
    std::function<void(HWND)> typeIn;
    std::function<std::string()> check;
    const char* confirmation; // a part of the message box's text that follows OK, or null
};

// A command that answers with a message: the program's message dialog or the system's message
// box, a part of its text and the way out.
struct AnswersMessage {
    ModalKind kind;
    const char* text;
    INT_PTR answer;
    const char* thenCaption = nullptr; // a dialog that follows the message and is cancelled
};

// The help pages are not shipped: the help commands say so.
constexpr AnswersMessage kHelpNotShipped{ModalKind::Dialog, "Die Hilfeseiten werden mit diesem Programm nicht", IDOK};

// What the walk knows of each command in one state.
struct StateTables {
    const std::map<UINT, OpensWindow>& windows;
    const std::map<UINT, Accepts>& accepted;
    const std::map<UINT, const char*>& modeless; // the class of the window left open
    const std::map<UINT, AnswersMessage>& messages;
    const std::map<UINT, Effect>& effects;
    const std::map<UINT, const char*>& disabled;
};

// State (a): after the start, no workspace, no device, the assistant off.
const std::map<UINT, OpensWindow> kWindowsAfterStart = {
    {32908, {ModalKind::Dialog, "CVARDONewElementPropertySheet", "Neu"}},
    {57601,
     {ModalKind::FileDialog, "CFileDialog",
      "\xC3\x96"
      "ffnen"}},
    {33538, {ModalKind::Dialog, "CVARDOQuickConnectDlg", "Schnellverbindung"}},
    {33451, {ModalKind::Dialog, "CVARDOAppAssistantDlg", "Anwendungs-Assistent - Schritt 1"}},
    {33468, {ModalKind::Dialog, "CVARDOStandardWorkspaceDlg", "Standardarbeitsbereich"}},
    {32824, {ModalKind::FileDialog, "CFileDialog", "Importieren"}},
    {32848, {ModalKind::Dialog, "CVARDOFlashCardDlg", "Flash Karte vorbereiten"}},
    {32950, {ModalKind::Dialog, "CVARDOReadFlashCardDlg", "Flash Karten Daten lesen "}},
    {32943, {ModalKind::Dialog, "CVARDOPCTimeSyncDlg", "PC Uhrzeit synchronisieren"}},
    // The control inside is an outside one that is not installed here; the dialog still opens.
    {33710, {ModalKind::Dialog, "CVARDOTrovimoduleConfigDlg", "Trovimodule Konfiguration"}},
    {33833, {ModalKind::Dialog, "NYXWirelessReceiverDlg", "Konfiguration externer Funkger\xC3\xA4te"}},
    {33601, {ModalKind::Dialog, "CVARDOSettingsPropSheet", "Optionen"}},
    {57664, {ModalKind::Dialog, "CAboutDlg", "Info "}},
    {33849,
     {ModalKind::FileDialog, "CFileDialog",
      "\xC3\x96"
      "ffnen"}},
};

const std::map<UINT, Effect>& EffectsAfterStart() {
    static const std::map<UINT, Effect> effects = {
        {32778, DoesNothing("no workspace and no programs to back up")},
        {33923, DoesNothing("no connection", "OnDatafiles - Failed to get vardo connection interface")},
        {33680, CheckMarkTurns(33680)},
        {33681, CheckMarkTurns(33681)},
        {32920, CheckMarkTurns(32920)},
        {33919, CheckMarkTurns(33919)},
        {59392, CheckMarkTurns(59392)},
        {33527, CheckMarkTurns(33527)},
        {59393, CheckMarkTurns(59393)},
        {32790, CheckMarkTurns(32790)},
        {33567, DoesNothing("no program at the active position", "Failed to get program with position")},
        {32782, DoesNothing("no cell clicked yet to place it in", "Invalid entry rect index")},
    };
    return effects;
}

// The first program of the view: "Nein" to the standard entries makes it empty; "Ja" to the
// question of "Programm löschen" takes it away again.
const std::map<UINT, AnswersMessage> kMessagesAfterStart = {
    {33914, kHelpNotShipped},
    {33921, kHelpNotShipped},
    {32811, {ModalKind::Dialog, "Wollen Sie f\xFCr das erste Programm Standard Anweisungen anlegen?", IDCANCEL}},
    {32832, {ModalKind::Dialog, "Wollen Sie das selektierte Programm l\xF6schen?", IDOK}},
};

// Why a command is disabled without workspace and device.
const std::map<UINT, const char*> kDisabledAfterStart = {
    {57635, "nothing selected on a program sheet"},
    {57634, "nothing selected on a program sheet"},
    {57637, "nothing copied"},
    {57633, "nothing selected on a program sheet"},
    {32941, "no program tab"},
    {32842, "no program tab"},
    {33597, "no program tab"},
    {32909, "no program tab"},
    {32823, "no program tab"},
    {32822, "no connection"},
    {32821, "no connection"},
    {33824, "no connection"},
    {32879, "no box on a program sheet"},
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
    {32933, "enabled only by the project tree's own menu"},
    {32868, "enabled only by the project tree's own menu"},
    {33819, "no connection"},
    {33820, "no connection"},
    {33821, "no connection"},
    {33731, "no connection"},
    {33730, "no connection"},
    {33487, "no program tab"},
    {33488, "no program tab"},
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
    MenuWalk(CMainFrame* frame, const std::string& state, const sim::DeviceSimulator* device = nullptr)
        : m_frame(frame), m_state(state), m_device(device) {
        m_table.open(afxwin::testing::ArtefactFolder() + "/menu-walk.tsv", std::ios::app);
        EXPECT_TRUE(m_table.is_open());
    }

    void Walk(const MenuCommand& command, const StateTables& tables) {
        SCOPED_TRACE(std::to_string(command.id) + " " + command.path);
        if (!EnabledInMenu(m_frame, command)) {
            const auto rule = tables.disabled.find(command.id);
            EXPECT_NE(rule, tables.disabled.end()) << "disabled without a rule of the walk";
            Line(command, "disabled " + std::string(rule != tables.disabled.end() ? rule->second : "?"), "-", "-");
            return;
        }
        EXPECT_EQ(tables.disabled.count(command.id), 0u) << "enabled, the walk expected it disabled";
        if (const auto window = tables.windows.find(command.id); window != tables.windows.end())
            OpenAndAnswer(command, window->second);
        else if (const auto accepted = tables.accepted.find(command.id); accepted != tables.accepted.end())
            OpenAndAccept(command, accepted->second);
        else if (const auto modeless = tables.modeless.find(command.id); modeless != tables.modeless.end())
            OpenModeless(command, modeless->second);
        else if (const auto message = tables.messages.find(command.id); message != tables.messages.end())
            AnswerMessage(command, message->second);
        else if (const auto effect = tables.effects.find(command.id); effect != tables.effects.end())
            RunWithEffect(command, effect->second);
        else
            Probe(command);
    }

    // Every command but those that end the state, which are handed back.
    template <std::size_t N>
    std::map<UINT, MenuCommand> WalkAllBut(const std::vector<MenuCommand>& commands, const UINT (&ending)[N],
                                           const StateTables& tables) {
        std::map<UINT, MenuCommand> left;
        for (const MenuCommand& command : commands) {
            if (std::find(std::begin(ending), std::end(ending), command.id) != std::end(ending))
                left.emplace(command.id, command);
            else
                Walk(command, tables);
        }
        return left;
    }

    // A command that ends the state: the windows it opens, each answered in turn, then `ended`
    // names what changed (empty: nothing did). The line names the last window's picture.
    void RunEnding(const MenuCommand& command, const std::vector<AnswersMessage>& answers, const std::string& outcome,
                   const std::function<std::string()>& ended) {
        SCOPED_TRACE(std::to_string(command.id) + " " + command.path);
        ASSERT_TRUE(EnabledInMenu(m_frame, command));
        std::string shot = "-";
        {
            ModalResponder responder;
            for (const AnswersMessage& answer : answers)
                responder.ExpectDriven(answer.kind, [answer](HWND dialog) {
                    if (answer.text != nullptr) {
                        EXPECT_NE(MessageTextOf(dialog).find(win::Cp1252ToUtf8(answer.text)), std::string::npos)
                            << MessageTextOf(dialog);
                    }
                    ::EndDialog(dialog, answer.answer);
                });
            Choose(m_frame, command);
            EXPECT_EQ(responder.Requests().size(), answers.size());
            if (!responder.Screenshots().empty())
                shot = responder.Screenshots().back() + ".png";
        }
        const std::string effect = ended();
        EXPECT_FALSE(effect.empty()) << "the state did not end as the walk expected";
        Line(command, outcome, shot, effect.empty() ? "?" : effect);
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
        Choose(m_frame, command);
        CloseNewWindows(command, before);
        ASSERT_EQ(responder.Requests().size(), 1u);
        EXPECT_EQ(win::Cp1252ToUtf8(responder.Requests().front().caption.GetString()), window.caption);
        const bool shot = !responder.Screenshots().empty();
        EXPECT_TRUE(shot) << "no picture of the window";
        Line(command, std::string("window ") + window.name, shot ? responder.Screenshots().front() + ".png" : "-", "-");
    }

    // The values go in and the window is confirmed; what it sent or stored is checked.
    void OpenAndAccept(const MenuCommand& command, const Accepts& window) {
        std::string effect;
        {
            ModalResponder responder;
            responder.ExpectDriven(window.kind, window.typeIn);
            if (window.confirmation != nullptr)
                responder.ExpectMessageBox(IDOK, window.confirmation);
            const std::set<HWND> before = VisibleTopLevel();
            Choose(m_frame, command);
            CloseNewWindows(command, before);
            ASSERT_EQ(responder.Requests().size(), window.confirmation != nullptr ? 2u : 1u);
            EXPECT_EQ(win::Cp1252ToUtf8(responder.Requests().front().caption.GetString()), window.caption);
            ASSERT_FALSE(responder.Screenshots().empty()) << "no picture of the window";
            effect = window.check();
            EXPECT_FALSE(effect.empty()) << "the accepted values did not arrive";
            Line(command, std::string("accepted ") + window.name, responder.Screenshots().front() + ".png",
                 effect.empty() ? "?" : effect);
        }
    }

    // A modeless window or new frame: its picture, then it is closed.
    void OpenModeless(const MenuCommand& command, const char* name) {
        const std::set<HWND> before = VisibleTopLevel();
        Choose(m_frame, command);
        std::string shot;
        for (HWND window : VisibleTopLevel()) {
            if (before.count(window) != 0)
                continue;
            EXPECT_NE(dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(window)), nullptr);
            shot = "menu-" + std::to_string(command.id) + "-" + name;
            EXPECT_FALSE(afxwin::testing::SaveScreenshot(window, shot).empty());
            ::SendMessage(window, WM_CLOSE, 0, 0);
        }
        EXPECT_FALSE(shot.empty()) << "no window opened";
        Line(command, std::string("window ") + name, shot.empty() ? "-" : shot + ".png", "-");
    }

    void AnswerMessage(const MenuCommand& command, const AnswersMessage& message) {
        ModalResponder responder;
        if (message.kind == ModalKind::MessageBox)
            responder.ExpectMessageBox(message.answer, message.text);
        else
            responder.ExpectDriven(ModalKind::Dialog, [message](HWND dialog) {
                EXPECT_NE(MessageTextOf(dialog).find(win::Cp1252ToUtf8(message.text)), std::string::npos)
                    << MessageTextOf(dialog);
                ::EndDialog(dialog, message.answer);
            });
        if (message.thenCaption != nullptr)
            responder.Expect(ModalKind::Dialog, IDCANCEL);
        const std::set<HWND> before = VisibleTopLevel();
        Choose(m_frame, command);
        CloseNewWindows(command, before);
        ASSERT_EQ(responder.Requests().size(), message.thenCaption != nullptr ? 2u : 1u);
        if (message.thenCaption != nullptr) {
            EXPECT_EQ(win::Cp1252ToUtf8(responder.Requests().back().caption.GetString()), message.thenCaption);
        }
        const bool shot = !responder.Screenshots().empty();
        EXPECT_TRUE(shot) << "no picture of the message";
        const std::string outcome =
            message.thenCaption != nullptr ? std::string("message, then window ") + message.thenCaption : "message";
        Line(command, outcome, shot ? responder.Screenshots().back() + ".png" : "-", "-");
    }

    // A command the walk's tables do not know: it runs with every window it opens cancelled, and
    // what it showed goes into the failure, so that the tables can be told.
    void Probe(const MenuCommand& command) {
        std::string what;
        afxwin::ModalPoint::SetAnswerer([&what](const afxwin::ModalRequest& request) -> INT_PTR {
            what += std::string(" [") + afxwin::testing::NameOf(request.kind) + " " +
                    (request.window != nullptr ? ClassOf(request.window) : "-") + " \"" +
                    win::Cp1252ToUtf8(request.caption.GetString()) +
                    "\": " + win::Cp1252ToUtf8(request.text.GetString()) + MessageTextOf(request.window) + "]";
            return request.kind == ModalKind::MessageBox || request.kind == ModalKind::Dialog ? IDCANCEL : 0;
        });
        const std::set<HWND> shown = VisibleTopLevel();
        const std::size_t requestsBefore = Requests().size();
        apptest::LogCapture log;
        Choose(m_frame, command);
        CloseNewWindows(command, shown);
        afxwin::ModalPoint::SetAnswerer(&ModalResponder::Refuse);
        std::string codes;
        for (std::size_t index = requestsBefore; index < Requests().size(); ++index)
            codes += " " + std::to_string(Requests()[index].code);
        ADD_FAILURE() << command.id << " " << command.path
                      << ": enabled, but the walk knows neither its window nor its effect; it showed" << what
                      << "; the device got" << codes << "\nand logged " << log.Lines();
        Line(command, "?", "-", "?");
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
        Choose(m_frame, command);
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

    std::vector<sim::SimFrame> Requests() const {
        return m_device != nullptr ? m_device->Requests() : std::vector<sim::SimFrame>();
    }

    CMainFrame* m_frame;
    std::string m_state;
    const sim::DeviceSimulator* m_device;
    std::ofstream m_table;
};

std::string TablePath() {
    return afxwin::testing::ArtefactFolder() + "/menu-walk.tsv";
}

// The table's lines of `state`, split at the tabs.
std::vector<std::vector<std::string>> TableLines(const std::string& state) {
    std::vector<std::vector<std::string>> lines;
    std::ifstream table(TablePath());
    for (std::string line; std::getline(table, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (fields.size() == 6 && fields[2] == state)
            lines.push_back(fields);
    }
    return lines;
}

// The table anew for `state`: the heading and the other state's lines stay, so that each state's
// case can run on its own.
void StartTable(const std::string& state) {
    std::filesystem::create_directories(afxwin::testing::ArtefactFolder());
    std::vector<std::string> kept;
    {
        std::ifstream table(TablePath());
        for (std::string line; std::getline(table, line);)
            if (line.find("\t" + state + "\t") == std::string::npos && line.rfind("command\t", 0) != 0)
                kept.push_back(line);
    }
    std::ofstream table(TablePath(), std::ios::trunc);
    table << "command\tpath\tstate\toutcome\tscreenshot\teffect\n";
    for (const std::string& line : kept)
        table << line << '\n';
}

// Each picture the state's lines name is there and shows something: more than one colour.
void ExpectRealPictures(const std::string& state) {
    for (const std::vector<std::string>& line : TableLines(state)) {
        const std::string& outcome = line[3];
        const bool windowed =
            outcome.rfind("window ", 0) == 0 || outcome.rfind("accepted ", 0) == 0 || outcome.rfind("message", 0) == 0;
        if (!windowed)
            continue;
        SCOPED_TRACE(line[0] + " " + line[1]);
        ASSERT_NE(line[4], "-") << "no picture named";
        const QImage picture(QString::fromStdString(afxwin::testing::ArtefactFolder() + "/" + line[4]));
        ASSERT_FALSE(picture.isNull()) << line[4];
        const QRgb first = picture.pixel(0, 0);
        bool varied = false;
        for (int y = 0; y < picture.height() && !varied; ++y)
            for (int x = 0; x < picture.width() && !varied; ++x)
                varied = picture.pixel(x, y) != first;
        EXPECT_TRUE(varied) << line[4] << " is one flat colour";
    }
}

// A language switch, chosen in the menu bar of the language shown, loads the menu bar anew from
// the language's resources and keeps the language in the profile, where its command is then
// checked.
std::string SwitchLanguage(CMainFrame* frame, UINT id, const char* code) {
    std::vector<MenuCommand> shown;
    CollectCommands(::GetMenu(frame->GetSafeHwnd()), {}, shown);
    const auto item = std::find_if(shown.begin(), shown.end(), [id](const MenuCommand& c) { return c.id == id; });
    EXPECT_NE(item, shown.end()) << id << " is not in the menu bar";
    if (item == shown.end())
        return std::string();
    const HMENU menuBefore = ::GetMenu(frame->GetSafeHwnd());
    Choose(frame, *item);
    EXPECT_NE(::GetMenu(frame->GetSafeHwnd()), menuBefore) << id;
    EXPECT_EQ(apptest::ReadUserText("Software\\ostrel\\Dodevovadiva-Rezozav\\Settings", "Language"), code);
    EXPECT_EQ(CheckOf(frame, id), 1) << id;
    return std::string("menu bar loaded anew, profile Language ") + code + ", checked";
}

// The commands of the frame's menu bar as the running program built it, its run-time entries
// with the resource's; the bar the user sees shows each.
std::vector<MenuCommand> MenuOf(CMainFrame* frame) {
    std::vector<MenuCommand> commands;
    CollectCommands(::GetMenu(frame->GetSafeHwnd()), {}, commands);
    EXPECT_FALSE(commands.empty());
    QMenuBar* bar = MenuBarOf(frame);
    EXPECT_NE(bar, nullptr);
    if (bar != nullptr) {
        EXPECT_EQ(ShownItems(bar->actions()), static_cast<int>(commands.size()));
    }
    return commands;
}

// "Beenden" closes the frame; the program then ends cleanly.
void EndWithBeenden(e2e::E2eProgram& program, MenuWalk& walk, const MenuCommand& command) {
    CMainFrame* frame = program.Frame();
    const HWND frameWindow = frame->GetSafeHwnd();
    Choose(frame, command);
    EXPECT_FALSE(::IsWindow(frameWindow));
    EXPECT_EQ(program.app.m_pMainWnd, nullptr);
    std::string endLines;
    EXPECT_EQ(program.End(endLines), 0);
    EXPECT_EQ(endLines.find("ERROR"), std::string::npos) << endLines;
    EXPECT_NE(endLines.find("successfully uninitialized with code: 0"), std::string::npos) << endLines;
    walk.Line(command, "no window", "-", "frame closed, program ended with code 0");
}

TEST(MenuWalkTest, AfterStartWithoutWorkspace) {
    StartTable("a");
    e2e::E2eProgram program;
    {
        ModalResponder startResponder;
        ASSERT_TRUE(program.Start(startResponder)) << program.StartLines();
    }
    CMainFrame* frame = program.Frame();
    ASSERT_NE(frame, nullptr);
    const std::vector<MenuCommand> commands = MenuOf(frame);
    MenuWalk walk(frame, "a");
    const std::map<UINT, MenuCommand> ending = walk.WalkAllBut(
        commands, kEndingCommands,
        StateTables{kWindowsAfterStart, {}, {}, kMessagesAfterStart, EffectsAfterStart(), kDisabledAfterStart});
    ASSERT_EQ(ending.size(), std::size(kEndingCommands));
    walk.Line(ending.at(33364), "no window", "-", SwitchLanguage(frame, 33364, "EN"));
    walk.Line(ending.at(33363), "no window", "-", SwitchLanguage(frame, 33363, "DE"));
    EndWithBeenden(program, walk, ending.at(ID_APP_EXIT));
    ExpectRealPictures("a");
}

// The workspace the walk opens in state (b): a project with a building and one device, reached
// over TCP/IP at the simulator's port.
std::string WriteWorkspace(const apptest::TempFolder& folder, unsigned port) {
    return e2e::WriteOneDeviceWorkspace(folder.Path("menu-walk.tbq"), "Menuegang", port);
}

// The device simulator on loopback with every handler of the device, at firmware V2.5.17.
class SimulatedDevice {
public:
    SimulatedDevice() {
        win::Clock::SetScale(20.0);
        sim::InstallDeviceHandlers(device);
        sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5.17;ZukMaker;4711");
        EXPECT_TRUE(device.Start());
    }
    ~SimulatedDevice() {
        device.Stop();
        win::Clock::SetScale(1.0);
    }
    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;

    sim::DeviceSimulator device;
};

// What the known configuration leaves out and the walk's dialogs read from the device: the port
// directions, the TCP port and the automatic M-Bus scan, set through the device server.
void WriteWalkSettings(IVardoConnection& connection) {
    CComVariant result;
    EXPECT_EQ(connection.SetPortConfig(CComVariant(false), CComVariant(false), CComVariant(false), CComVariant(false),
                                       &result),
              S_OK);
    EXPECT_EQ(connection.SetTCPport(CComVariant(static_cast<USHORT>(2083))), S_OK);
    EXPECT_EQ(connection.put_AutoMBusScan(CComVariant(false)), S_OK);
    EXPECT_EQ(connection.SetMBusSearchOps(CComVariant(3), CComVariant(500), &result), S_OK);
}

// As the user does it: "Öffnen..." with the workspace file chosen, the device selected in the
// project tree, "Verbindung herstellen" with the connection chooser confirmed, then (the device
// set up as a configured one) "Aktualisieren alle Eigenschaften", and the standard program that
// the read-out offers tested and saved in the device.
void OpenConnectAndReadOut(CVARDOManagerApp& app, CMainFrame* frame, sim::DeviceSimulator& device,
                           const std::string& workspace) {
    {
        ModalResponder responder;
        responder.ExpectDriven(ModalKind::FileDialog,
                               [workspace](HWND h) { EXPECT_TRUE(afxwin::testing::ChooseFile(h, workspace)); });
        Choose(frame, Item({"Datei", "\xC3\x96"
                                     "ffnen..."}));
    }
    ASSERT_NE(app.GetDocument()->GetWorkSpace(), nullptr);
    CVARDOProjectTreeView* tree = app.GetProjectTreeView();
    ASSERT_TRUE(tree->SelectItemWithId("D-1"));
    {
        ModalResponder responder;
        responder.ExpectDriven(ModalKind::Dialog, [](HWND dialog) { ::SendMessage(dialog, WM_COMMAND, IDOK, 0); });
        Choose(frame, Item({"Ger\xC3\xA4t", "Verbindung herstellen / beenden"}));
    }
    ASSERT_TRUE(app.GetDocument()->IsDeviceConnected());
    EXPECT_EQ(app.GetDocument()->GetRightOfAccess(), 2);
    EXPECT_EQ(devicereadout::WriteKnownConfiguration(device, *app.GetDocument()), "") << "refused";
    WriteWalkSettings(*app.GetDocument()->GetConnection());
    {
        ModalResponder responder;
        // The device holds no program yet: "Ja" gives the first program the standard entries.
        responder.ExpectDriven(ModalKind::Dialog, [](HWND dialog) {
            EXPECT_NE(MessageTextOf(dialog).find("Standard Anweisungen"), std::string::npos) << MessageTextOf(dialog);
            ::EndDialog(dialog, IDOK);
        });
        Choose(frame, Item({"Ger\xC3\xA4t", "Aktualisieren alle Eigenschaften"}));
    }
    CVARDOManagerView* view = frame->GetProgramsView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetConnectedTroviBox().get(), nullptr);
    EXPECT_TRUE(view->GetConnectedTroviBox()->IsReadComplete());
    ASSERT_NE(view->GetWorkTableCollection(), nullptr);
    EXPECT_EQ(view->GetWorkTableCollection()->GetProgramCount(), 1);
    // "Gerät/Programme testen": the device runs the standard program from then on.
    {
        ModalResponder responder;
        Choose(frame, Item({"Ger\xC3\xA4t", "Programme testen"}));
    }
    // "Programme speichern" and "Ja": the device keeps it in its flash too.
    {
        ModalResponder responder;
        responder.Expect(ModalKind::Dialog, IDOK);
        Choose(frame, Item({"Ger\xC3\xA4t", "Programme speichern"}));
    }
    device.WithState([](sim::DeviceState& state) {
        EXPECT_FALSE(state.records[sim::kWorkingTableRecord].empty()) << "the running program";
        EXPECT_EQ(state.records[sim::kSavedTableRecord], state.records[sim::kWorkingTableRecord]) << "the saved one";
    });
}

// State (b): the workspace open, its device connected with access right 2 and read out, the
// standard program running and saved in the device, the program view in front.
const std::map<UINT, OpensWindow> kWindowsConnected = {
    {32908, {ModalKind::Dialog, "CVARDONewElementPropertySheet", "Neu"}},
    {57607, {ModalKind::Dialog, "CPrintDialog", "Drucken"}}, // the sheet in front
    {57601,
     {ModalKind::FileDialog, "CFileDialog",
      "\xC3\x96"
      "ffnen"}},
    {32779, {ModalKind::FileDialog, "CFileDialog", "Speichern"}},
    {33451, {ModalKind::Dialog, "CVARDOAppAssistantDlg", "Anwendungs-Assistent - Schritt 1"}},
    {32776, {ModalKind::Dialog, "CVARDOProgramPropertyDlg", "Programm Eigenschaften"}},
    {32947, {ModalKind::FileDialog, "CFileDialog", "Konfiguration und Kalibrierung speichern"}},
    {32948, {ModalKind::FileDialog, "CFileDialog", "Konfiguration und Kalibrierung laden"}},
    {33819, {ModalKind::Dialog, "NYXDlgChangePassword", "Administratorkennwort \xC3\xA4ndern"}},
    {33820, {ModalKind::Dialog, "NYXDlgChangePassword", "Gastkennwort \xC3\xA4ndern"}},
    {33821, {ModalKind::Dialog, "NYXDlgChangeWebAccess", "Webzugriff \xC3\xA4ndern"}},
    {32824, {ModalKind::FileDialog, "CFileDialog", "Importieren"}},
    {32848, {ModalKind::Dialog, "CVARDOFlashCardDlg", "Flash Karte vorbereiten"}},
    {32950, {ModalKind::Dialog, "CVARDOReadFlashCardDlg", "Flash Karten Daten lesen "}},
    {33726, {ModalKind::Dialog, "CVARDOMbusAutoScanDlg", "M-Bus Auto Scan einstellen"}},
    {33854, {ModalKind::Dialog, "CNYXMBusSearchOptsDlg", "Mbus Suchoptionen"}},
    {33891, {ModalKind::Dialog, "CVirtualCOMDlg", "Virtual COM"}},
    {32940, {ModalKind::Dialog, "CVARDOFirmwareUploadDlg", "Firmware upload"}},
    {32943, {ModalKind::Dialog, "CVARDOPCTimeSyncDlg", "PC Uhrzeit synchronisieren"}},
    {32937, {ModalKind::Dialog, "CVARDOPortsDefinitionDlg", "Ports definieren"}},
    {32938, {ModalKind::Dialog, "CVARDOBlockDataSizeDlg", "Datenblockgr\xC3\xB6sse"}},
    // The control inside is an outside one that is not installed here; the dialog still opens.
    {33710, {ModalKind::Dialog, "CVARDOTrovimoduleConfigDlg", "Trovimodule Konfiguration"}},
    {33833, {ModalKind::Dialog, "NYXWirelessReceiverDlg", "Konfiguration externer Funkger\xC3\xA4te"}},
    {33412, {ModalKind::Dialog, "CVARDOGSMStrenghtDlg", "Empfangsst\xC3\xA4rke GSM"}},
    {32946, {ModalKind::Dialog, "CVARDOEstimatedFlashReachDlg", "Speichertiefe"}},
    {57664, {ModalKind::Dialog, "CAboutDlg", "Info "}},
    {33849,
     {ModalKind::FileDialog, "CFileDialog",
      "\xC3\x96"
      "ffnen"}},
    {32941, {ModalKind::Dialog, "CVARDOCommandFindDlg", "Anweisung suchen"}},
    {32823, {ModalKind::FileDialog, "CFileDialog", "Speichern"}},
};

// The M-Bus instruction generator stays open beside the frame.
const std::map<UINT, const char*> kModelessConnected = {{32864, "CVARDOMBusReadChannelDlg"}};

// The program's message dialog answers "Abbrechen" or "Nein", the system's message box Cancel or OK.
const std::map<UINT, AnswersMessage> kMessagesConnected = {
    {33914, kHelpNotShipped},
    {33921, kHelpNotShipped},
    // The recent list holds the open workspace; "Abbrechen" keeps it open.
    {32929,
     {ModalKind::Dialog,
      "den aktuellen Arbeitsbereich schlie\xDF"
      "en?",
      IDCANCEL}},
    {33730,
     {ModalKind::Dialog,
      "Box wird komplett zur\xFC"
      "ckgesetzt",
      IDCANCEL}},
    {32847, {ModalKind::Dialog, "Hiermit l\xF6schen Sie alle gemessenen Daten", IDCANCEL}},
    {33725, {ModalKind::Dialog, "Der M-Bus Scan wurde gestartet.", IDOK}},
    // The simulated device has no GSM modem to report on.
    {33868, {ModalKind::MessageBox, "Der GSM Netzwerkstatus konnte nicht ermittelt werden.", IDOK}},
    {33936, {ModalKind::MessageBox, "Hiermit l\xF6schen Sie die im S-Ram gespeicherten Werte!", IDCANCEL}},
    // "Ja": the program "Neues Programm" added goes again.
    {32832, {ModalKind::Dialog, "Wollen Sie das selektierte Programm l\xF6schen?", IDOK}},
    {32842, {ModalKind::Dialog, "Sollen alle Programme gel\xF6scht werden?", IDCANCEL}},
    {32909, {ModalKind::Dialog, "Mit dieser Funktion wird nur das aktuell aktive Programm exportiert!", IDCANCEL}},
    // "Ja": the tested programs are kept in the device, as after the read-out.
    {32821,
     {ModalKind::Dialog,
      "M\xF6"
      "chten Sie die Programme im Ger\xE4t speichern?",
      IDOK}},
    // The workspace the walk opened is the one the recent list names: "Nein" keeps it open.
    {32929,
     {ModalKind::Dialog,
      "Wollen Sie wirklich den aktuellen Arbeitsbereich schlie\xDF"
      "en?",
      IDCANCEL}},
    // The simulated device has no card: the message, then the empty file list.
    {33923,
     {ModalKind::MessageBox, "Auf dem verbundenen Ger\xE4t ist entweder keine uSD Karte", IDOK,
      "Dateien/Bilder/Schematas auf der uSD Karte"}},
    // The walk has pasted and added programs by then: reading the programs would replace those
    // edits and asks first; "Ja" reads them, as the walk's later commands expect. The read-out of
    // everything after it finds the unit's programs shown and asks nothing.
    {32837,
     {ModalKind::Dialog,
      "Geladene Programme zur\xFC"
      "cksetzen?",
      IDOK}},
};

// Why a command is disabled with the device connected and read out.
const std::map<UINT, const char*> kDisabledConnected = {
    {57635, "nothing selected on a program sheet"},
    {57634, "nothing selected on a program sheet"},
    {57637, "nothing copied"},
    {57633, "nothing selected on a program sheet"},
    {33824, "missing module: no web log (feature \"SP\")"},
    {33605, "workspace not modified"},
    {33538, "workspace open and device connected"},
    {32780, "no building selected"},
    {32933, "enabled only by the project tree's own menu"},
    {32868, "enabled only by the project tree's own menu"},
    {32852, "access right: the administrator mode is off"},
    {33855, "missing module: no wireless gateway (feature \" WT\")"},
    {33856, "missing module: no wireless gateway (feature \" WT\")"},
    {33858, "missing module: no wireless gateway (feature \" WT\")"},
    {33887, "missing module: no wireless gateway (feature \" WT\")"},
    {33889, "missing module: no wireless gateway (feature \" WT\")"},
};

// The request with `code` the device got last, since the command began; empty when none came.
std::optional<sim::Bytes> LastRequest(const sim::DeviceSimulator& device, std::uint16_t code, std::size_t from) {
    const std::vector<sim::SimFrame> requests = device.Requests();
    std::optional<sim::Bytes> last;
    for (std::size_t index = from; index < requests.size(); ++index)
        if (requests[index].code == code)
            last = requests[index].payload;
    return last;
}

// The command sends the device a request with `code`.
Effect SendsRequest(const sim::DeviceSimulator& device, std::uint16_t code, const char* what) {
    return Effect{[&device](CMainFrame*) { return static_cast<int>(device.Requests().size()); },
                  [&device, code, what](const Seen&, int before) {
                      return LastRequest(device, code, static_cast<std::size_t>(before))
                                 ? "request " + std::to_string(code) + " (" + what + ")"
                                 : std::string();
                  }};
}

// The workspace file is written anew with what the read-out gave the model.
Effect WritesWorkspace(const std::string& path, const char* readOut) {
    return Effect{[](CMainFrame*) { return 0; },
                  [path, readOut](const Seen&, int) {
                      std::ifstream file(path);
                      const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
                      return text.find(readOut) != std::string::npos
                                 ? "workspace file written with the device's host name " + std::string(readOut)
                                 : std::string();
                  }};
}

// A click on button `id` of `window`, as the button sends it.
void Click(HWND window, int id) {
    ::SendMessage(window, WM_COMMAND, static_cast<WPARAM>((BN_CLICKED << 16) | id),
                  reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
}

// The text typed into the field `id` of `dialog` in place of what it held, key by key.
void TypeInto(HWND dialog, int id, const char* text) {
    QWidget* field = afxwin::testing::WidgetOf(::GetDlgItem(dialog, id));
    ASSERT_NE(field, nullptr) << id;
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (edit == nullptr)
        edit = field->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr) << id;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

// The next dialog's fields `edits` take their texts, then it is confirmed with OK.
std::function<void(HWND)> TypeAndConfirm(std::vector<std::pair<int, std::string>> edits) {
    return [edits](HWND dialog) {
        for (const auto& [id, text] : edits)
            TypeInto(dialog, id, text.c_str());
        Click(dialog, IDOK);
    };
}

// The options sheet: the backup page's "programs copy" box cleared, then OK.
void ClearProgramsCopyAndConfirm(HWND sheet) {
    auto* shown = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(sheet));
    ASSERT_NE(shown, nullptr);
    CPropertyPage* page = shown->GetActivePage();
    ASSERT_NE(page, nullptr);
    ::CheckDlgButton(page->GetSafeHwnd(), IDC_VARDO_SAVE_PROGRAMS_COPY, BST_UNCHECKED);
    Click(page->GetSafeHwnd(), IDC_VARDO_SAVE_PROGRAMS_COPY);
    Click(sheet, IDOK);
}

std::string ProfileText(const char* key) {
    return std::string(AfxGetApp()->GetProfileString("Settings", key, ""));
}

std::map<UINT, Accepts> AcceptedConnected(const sim::DeviceSimulator& device, const std::string& workspace) {
    const auto since = std::make_shared<std::size_t>(0);
    const auto mark = [&device, since] { *since = device.Requests().size(); };
    return {
        {33893,
         {ModalKind::Dialog, "CNYX_TCPIPportDlg", "TCP/IP Port umsetzen",
          [mark](HWND dialog) {
              mark();
              TypeAndConfirm({{IDC_NYX_TCPIP_PORT_EDIT, "2090"}})(dialog);
          },
          [&device, since] {
              const std::optional<sim::Bytes> port = LastRequest(device, 446, *since);
              // The port word follows the record's two start bytes, low byte first.
              return port && port->size() >= 4 && (*port)[2] == 0x2A && (*port)[3] == 0x08
                         ? std::string("request 446 with the port word 2090")
                         : std::string();
          },
          // The new port takes effect after a restart of the device.
          "Neustart"}},
        {33832,
         {ModalKind::Dialog, "NYXDlgModbusDelay", "Modbus\\Feldbus Verz\xC3\xB6gerungen",
          [mark](HWND dialog) {
              mark();
              TypeAndConfirm({{IDC_NYX_DELAY_FIELD1, "50"}, {IDC_NYX_DELAY_FIELD2, "120"}})(dialog);
          },
          [&device, since] {
              const std::optional<sim::Bytes> delays = LastRequest(device, 440, *since);
              return delays && *delays == sim::Bytes{0x05, 0x0C} ? std::string("request 440 with 05 0c")
                                                                 : std::string();
          },
          nullptr}},
        {33601,
         {ModalKind::Dialog, "CVARDOSettingsPropSheet", "Optionen", &ClearProgramsCopyAndConfirm,
          [] {
              return AfxGetApp()->GetProfileInt("Settings", "SaveProgramsBackupCopy", 1) == 0 &&
                             AfxGetApp()->GetProfileInt("Settings", "SaveWorkspaceBackupCopy", 0) == 1
                         ? std::string("profile Settings/SaveProgramsBackupCopy 0, Settings/SaveWorkspaceBackupCopy 1")
                         : std::string();
          },
          nullptr}},
        {33468,
         {ModalKind::Dialog, "CVARDOStandardWorkspaceDlg", "Standardarbeitsbereich",
          [workspace](HWND dialog) {
              TypeAndConfirm({{IDC_VARDO_STANDARD_WORKSPACE_PATH, workspace.c_str()}})(dialog);
          },
          [workspace] {
              return ProfileText("StandardWorkspace") == workspace ? std::string("profile Settings/StandardWorkspace")
                                                                   : std::string();
          },
          nullptr}},
    };
}

int TabCount(CMainFrame* frame) {
    CVARDOFolderTabCtrl* tabs = frame->GetProgramsView()->GetFolderTabCtrl();
    return tabs != nullptr ? tabs->GetItemCount() : 0;
}

int ProgramCount(CMainFrame* frame) {
    CVARDOWorkTableCollection* programs = frame->GetProgramsView()->GetWorkTableCollection();
    return programs != nullptr ? programs->GetProgramCount() : 0;
}

std::map<UINT, Effect> EffectsConnected(const sim::DeviceSimulator& device, const std::string& workspace) {
    return {
        {32778, WritesWorkspace(workspace, "trv-keller")},
        {33680, CheckMarkTurns(33680)},
        {33681, CheckMarkTurns(33681)},
        {32920, CheckMarkTurns(32920)},
        {33919, CheckMarkTurns(33919)},
        {59392, CheckMarkTurns(59392)},
        {33527, CheckMarkTurns(33527)},
        {59393, CheckMarkTurns(59393)},
        {32790, CheckMarkTurns(32790)},
        {32837, SendsRequest(device, 1019, "the working table read")},
        {32838, SendsRequest(device, 1019, "the working table of the page in front read")},
        {33550, SendsRequest(device, 1019, "everything read, the working table with it")},
        {33487, Effect{[](CMainFrame*) { return 0; },
                       [](const Seen& seen, int) {
                           return UpdateEnables(seen.frame, ID_VARDO_PASTE_PROGRAM)
                                      ? std::string("program copied: \"Programm einf\xC3\xBCgen\" enabled")
                                      : std::string();
                       }}},
        {33488, Effect{[](CMainFrame* frame) { return ProgramCount(frame); },
                       [](const Seen& seen, int before) {
                           return ProgramCount(seen.frame) == before + 1
                                      ? "program pasted: " + std::to_string(before + 1) + " programs"
                                      : std::string();
                       }}},
        {32782, DoesNothing("no cell clicked yet to place it in", "Invalid entry rect index")},
        {33567, DoesNothing("nothing selected to make a template of", "Empty template entry collection")},
        {32811, Effect{[](CMainFrame* frame) { return ProgramCount(frame); },
                       [](const Seen& seen, int before) {
                           return ProgramCount(seen.frame) == before + 1
                                      ? "program added: " + std::to_string(before + 1) + " programs"
                                      : std::string();
                       }}},
        {33597, Effect{[](CMainFrame* frame) { return TabCount(frame); },
                       [](const Seen& seen, int before) {
                           return before > 0 && TabCount(seen.frame) == before
                                      ? "program tabs built anew: " + std::to_string(before) + " tabs"
                                      : std::string();
                       }}},
        {32822, SendsRequest(device, 18, "the working table sent for a test run")},
        {32879, CheckMarkTurns(32879)},
    };
}

// Commands that end state (b), in the order they run after all others.
constexpr UINT kEndingConnected[] = {ID_VARDO_AUTO_DOCUMENTATION,
                                     ID_VARDO_RESTART_DEVICE,
                                     ID_VARDO_CONNECTION,
                                     ID_VARDO_CLOSE_WORKSPACE,
                                     33364,
                                     33363,
                                     ID_APP_EXIT};

// The user's data folder of the test's own, for as long as the object lives: the accepted
// options make sure their backup folder exists there.
class ScopedDataHome {
public:
    ScopedDataHome() {
        const char* previous = std::getenv("XDG_DATA_HOME");
        m_had = previous != nullptr;
        m_previous = m_had ? previous : "";
        setenv("XDG_DATA_HOME", m_folder.Path().c_str(), 1);
    }
    ~ScopedDataHome() {
        if (m_had)
            setenv("XDG_DATA_HOME", m_previous.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

private:
    apptest::TempFolder m_folder{"menu-walk-data"};
    std::string m_previous;
    bool m_had = false;
};

TEST(MenuWalkTest, WithTheDeviceConnectedAndReadOut) {
    StartTable("b");
    const ScopedDataHome data;
    SimulatedDevice simulated;
    apptest::TempFolder folder("menu-walk");
    e2e::E2eProgram program;
    {
        ModalResponder startResponder;
        ASSERT_TRUE(program.Start(startResponder)) << program.StartLines();
    }
    CMainFrame* frame = program.Frame();
    ASSERT_NE(frame, nullptr);
    const std::string workspace = WriteWorkspace(folder, simulated.device.Port());
    OpenConnectAndReadOut(program.app, frame, simulated.device, workspace);
    if (::testing::Test::HasFatalFailure())
        return;
    afxwin::testing::SaveScreenshot(frame->GetSafeHwnd(), "state-b");
    const std::vector<MenuCommand> commands = MenuOf(frame);
    MenuWalk walk(frame, "b", &simulated.device);
    const std::map<UINT, Accepts> accepted = AcceptedConnected(simulated.device, workspace);
    const std::map<UINT, Effect> effects = EffectsConnected(simulated.device, workspace);
    const std::map<UINT, MenuCommand> ending = walk.WalkAllBut(
        commands, kEndingConnected,
        StateTables{kWindowsConnected, accepted, kModelessConnected, kMessagesConnected, effects, kDisabledConnected});
    ASSERT_EQ(ending.size(), std::size(kEndingConnected));
    CVARDOManagerDoc& doc = *program.app.GetDocument();
    // The documentation empties the program view of its unsaved programs before its options:
    // "Nein" to saving them, then the options cancelled.
    walk.RunEnding(
        ending.at(ID_VARDO_AUTO_DOCUMENTATION),
        {{ModalKind::Dialog, "Sie haben \xC4nderungen in Programme", IDCANCEL}, {ModalKind::Dialog, nullptr, IDCANCEL}},
        "window CVARDOAutoDocExportDlg", [frame] {
            return UpdateEnables(frame, ID_VARDO_COPY_PROGRAM) ? std::string() : std::string("program view emptied");
        });
    walk.RunEnding(ending.at(ID_VARDO_RESTART_DEVICE), {{ModalKind::Dialog, nullptr, IDCANCEL}}, "message", [&doc] {
        return doc.IsDeviceConnected() ? std::string("restart declined with \"Nein\", still connected") : std::string();
    });
    walk.RunEnding(ending.at(ID_VARDO_CONNECTION), {}, "no window", [&doc, frame] {
        return !doc.IsDeviceConnected() && !UpdateEnables(frame, ID_VARDO_READ_ALL_FROM_DEVICE)
                   ? std::string("disconnected")
                   : std::string();
    });
    walk.RunEnding(ending.at(ID_VARDO_CLOSE_WORKSPACE),
                   {{ModalKind::Dialog,
                     "Wollen Sie wirklich den aktuellen Arbeitsbereich schlie\xDF"
                     "en?",
                     IDOK}},
                   "message",
                   [&doc] { return doc.GetWorkSpace() == nullptr ? std::string("workspace closed") : std::string(); });
    std::filesystem::create_directories(afxwin::testing::ArtefactFolder());
    sim::WriteRequestLog(afxwin::testing::ArtefactFolder() + "/requests.tsv", simulated.device.Requests());
    walk.Line(ending.at(33364), "no window", "-", SwitchLanguage(frame, 33364, "EN"));
    walk.Line(ending.at(33363), "no window", "-", SwitchLanguage(frame, 33363, "DE"));
    EndWithBeenden(program, walk, ending.at(ID_APP_EXIT));
    ExpectRealPictures("b");
}

} // namespace

namespace {

CVARDOWorkTableCollection& ShownPrograms(CMainFrame* frame) {
    return *frame->GetProgramsView()->GetWorkTableCollection();
}

// The question before edited programs are replaced, answered with `answer`.
void ExpectReplaceQuestion(ModalResponder& responder, INT_PTR answer) {
    responder.ExpectDriven(ModalKind::Dialog, [answer](HWND dialog) {
        EXPECT_NE(MessageTextOf(dialog).find("Geladene Programme zur\xC3\xBC"
                                             "cksetzen?"),
                  std::string::npos)
            << MessageTextOf(dialog);
        ::EndDialog(dialog, static_cast<int>(answer));
    });
}

// The program page read again from the unit through "Gerät/Aktualisieren" is what the unit holds:
// "Aktualisieren alle Eigenschaften" then replaces it without a question; a program added after
// that is an edit, and the read-out asks before it goes ("Nein" keeps it). The page read itself
// asks before it replaces an added program.
TEST(MenuWalkTest, AReadOutAsksOnlyWhenTheShownProgramsDifferFromTheUnits) {
    const ScopedDataHome data;
    SimulatedDevice simulated;
    apptest::TempFolder folder("read-again");
    e2e::E2eProgram program;
    {
        ModalResponder startResponder;
        ASSERT_TRUE(program.Start(startResponder)) << program.StartLines();
    }
    CMainFrame* frame = program.Frame();
    ASSERT_NE(frame, nullptr);
    OpenConnectAndReadOut(program.app, frame, simulated.device, WriteWorkspace(folder, simulated.device.Port()));
    if (::testing::Test::HasFatalFailure())
        return;
    const MenuCommand newProgram = Item({"Programmierung", "Neues Programm"});
    const MenuCommand readPage = Item({"Ger\xC3\xA4t", "Aktualisieren"});
    const MenuCommand readAll = Item({"Ger\xC3\xA4t", "Aktualisieren alle Eigenschaften"});
    {
        ModalResponder responder;
        Choose(frame, newProgram);
        ASSERT_EQ(ShownPrograms(frame).GetProgramCount(), 2);
        ExpectReplaceQuestion(responder, IDOK);
        const std::size_t before = simulated.device.Requests().size();
        Choose(frame, readPage);
        EXPECT_EQ(ShownPrograms(frame).GetProgramCount(), 1);
        const std::vector<sim::SimFrame> requests = simulated.device.Requests();
        EXPECT_TRUE(std::any_of(requests.begin() + static_cast<long>(before), requests.end(),
                                [](const sim::SimFrame& request) { return request.code == 1019; }))
            << "the program page was not read from the unit";
    }
    {
        ModalResponder responder; // no question
        Choose(frame, readAll);
        EXPECT_TRUE(frame->GetProgramsView()->GetConnectedTroviBox()->IsReadComplete());
        EXPECT_EQ(ShownPrograms(frame).GetProgramCount(), 1);
    }
    {
        ModalResponder responder;
        Choose(frame, newProgram);
        ExpectReplaceQuestion(responder, IDCANCEL);
        Choose(frame, readAll);
        EXPECT_EQ(ShownPrograms(frame).GetProgramCount(), 2) << "\"Nein\" keeps the edited programs";
    }
}

} // namespace
