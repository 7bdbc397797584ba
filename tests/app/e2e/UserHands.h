// The hands of a whole-program test, which reach a command as the user does: a menu bar item
// found by its texts (each pop-up on the way opened, so that its owner updates its items), a tool
// bar button found by its tooltip, a key; then the test waits with a deadline until the command
// ran with everything it opened.
#pragma once

#include <string>
#include <vector>

class CWnd;
class QAction;
class QMenuBar;
class QToolButton;

namespace e2e {

// Items of the frame's menu bar, the texts from the bar down in UTF-8.
using MenuSteps = std::vector<std::string>;
inline const MenuSteps kConnectionItem = {"Ger\xC3\xA4t", "Verbindung herstellen / beenden"};
inline const MenuSteps kReadAllItem = {"Ger\xC3\xA4t", "Aktualisieren alle Eigenschaften"};
// The tooltips of the programming tool bar's transfer buttons, as the assistant's page shows it.
inline constexpr const char* kTestProgramsTip = "Programme im Ger\xC3\xA4t testen";
inline constexpr const char* kSaveProgramsTip = "Programme speichern";

// A menu text as the user reads it: no mnemonic marks, no accelerator after the tab.
std::string Readable(std::string shown);
// The menu bar the user sees above the frame.
QMenuBar* MenuBarOf(CWnd* frame);
// The item at `steps`, the texts from the menu bar down to it in UTF-8, each pop-up on the way
// opened; null when a text is not there.
QAction* OpenItem(CWnd* frame, const std::vector<std::string>& steps);
// The user chooses the enabled item at `steps`: the menu posts its command, which runs with
// everything it opens before this returns.
void ChooseItem(CWnd* frame, const std::vector<std::string>& steps);
// The button of a tool bar inside `holder` whose tooltip reads `tip` (UTF-8); null when none.
QToolButton* ToolButton(CWnd& holder, const std::string& tip);
// A click on that button once the bar shows it enabled, and the command it posts run.
void PressToolButton(CWnd& holder, const std::string& tip);
// Waits until no command waits in the queue for any window: what a click posted has run.
bool CommandsRan(int deadlineMs = 60000);

} // namespace e2e
