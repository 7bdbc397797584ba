// An X server of its own with a window manager, for the cases that start real programs.
#pragma once

#include "AppTestSupport.h"
#include "StartupProcess.h"

#include <chrono>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace startuptest {

using namespace std::chrono_literals;

// An X server of the case's own with a window manager, so that windows are activated,
// minimised and closed as on a desktop.
class StartupDesktop {
public:
    // The server picks a free display itself and names it on a pipe. Another program may take
    // the display at the same moment: then the next attempt takes another.
    StartupDesktop() {
        for (int attempt = 0; attempt < 3 && !m_ready; ++attempt) {
            m_windowManager.reset();
            m_server.reset();
            Start();
        }
    }
    ~StartupDesktop() {
        m_windowManager.reset();
        m_server.reset();
    }
    bool Ready() const { return m_ready; }
    const std::string& Display() const { return m_display; }
    std::string X(const std::string& command) const { return "DISPLAY=" + m_display + " " + command; }

    // The visible windows whose name matches `name` (xdotool's regular expression).
    std::vector<std::string> Windows(const std::string& name) const {
        std::vector<std::string> ids;
        std::istringstream lines(Shell(X("xdotool search --onlyvisible --name '" + name + "'")).second);
        for (std::string id; std::getline(lines, id);)
            if (!id.empty())
                ids.push_back(id);
        return ids;
    }
    // The first window of that name; empty at the deadline or once `owner` has ended.
    std::string WaitForWindow(const std::string& name, std::chrono::milliseconds deadline,
                              StartupProcess* owner = nullptr,
                              std::chrono::milliseconds step = std::chrono::milliseconds(50)) const {
        std::string found;
        WaitFor(
            [&] {
                const std::vector<std::string> ids = Windows(name);
                found = ids.empty() ? std::string() : ids.front();
                return !found.empty() || (owner != nullptr && !owner->Running());
            },
            deadline, step);
        return found;
    }
    // Keys to a window, as the user types them into it once it is active.
    bool Press(const std::string& window, const std::string& keys) const {
        return Shell(X("xdotool windowactivate --sync " + window + " key --clearmodifiers " + keys)).first == 0;
    }
    // The window active, as after the user's click into it.
    bool Activate(const std::string& window) const {
        return Shell(X("xdotool windowactivate --sync " + window)).first == 0;
    }
    std::string ActiveWindow() const {
        std::string id = Shell(X("xdotool getactivewindow")).second;
        return id.substr(0, id.find('\n'));
    }
    std::string Title(const std::string& window) const {
        std::string name = Shell(X("xdotool getwindowname " + window)).second;
        return name.substr(0, name.find('\n'));
    }
    bool Viewable(const std::string& window) const {
        return Shell(X("xwininfo -id " + window)).second.find("IsViewable") != std::string::npos;
    }

private:
    void Start() {
        int named[2];
        if (::pipe(named) != 0)
            return;
        m_server = std::make_unique<StartupProcess>(std::vector<std::string>{"Xvfb", "-displayfd",
                                                                             std::to_string(named[1]), "-screen", "0",
                                                                             "1280x1024x24", "-nolisten", "tcp"},
                                                    std::vector<std::string>{}, m_folder.Path("xvfb.log"));
        ::close(named[1]);
        m_display = ":" + ReadLine(named[0], 10s);
        ::close(named[0]);
        m_ready = m_display.size() > 1 && Shell("xdpyinfo -display " + m_display).first == 0;
        if (!m_ready)
            return;
        m_windowManager = std::make_unique<StartupProcess>(std::vector<std::string>{"openbox", "--sm-disable"},
                                                           std::vector<std::string>{"DISPLAY=" + m_display},
                                                           m_folder.Path("openbox.log"));
        m_ready = WaitFor(
            [&] {
                return Shell(X("xprop -root _NET_SUPPORTING_WM_CHECK")).second.find("window id") != std::string::npos;
            },
            10s);
    }

    // One line from `fd` without its end, empty at the deadline.
    static std::string ReadLine(int fd, std::chrono::milliseconds deadline) {
        std::string line;
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (std::chrono::steady_clock::now() < end) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            char c = 0;
            if (::read(fd, &c, 1) != 1 || c == '\n')
                break;
            line += c;
        }
        return line;
    }

    apptest::TempFolder m_folder{"startup-desktop"};
    std::string m_display;
    std::unique_ptr<StartupProcess> m_server;
    std::unique_ptr<StartupProcess> m_windowManager;
    bool m_ready = false;
};

} // namespace startuptest
