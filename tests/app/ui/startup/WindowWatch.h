// The top-level windows of a desktop as its X server reports them, for the cases that time a
// program's start: when each window was first drawn into, from the server's damage reports, so
// that a wait ends at a window's first painted frame and not already when it is mapped. The
// watch connects before the program starts, so that it sees each window from its creation.
#pragma once

#include "StartupProcess.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct xcb_connection_t;

namespace startuptest {

class WindowWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit WindowWatch(const std::string& display);
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // False without the server or its damage and test extensions.
    bool Ready() const { return m_ready; }

    struct Painted {
        std::string window; // the window's number, as xdotool takes it
        Clock::time_point at;
    };
    // The first window whose name matches `name` (a regular expression, searched) once it has
    // been drawn into, with the moment that was seen; nothing at the deadline or once `owner`
    // has ended.
    std::optional<Painted> WaitForPainted(const std::string& name, std::chrono::milliseconds deadline,
                                          StartupProcess* owner = nullptr);

    // Presses and releases the Return key as the keyboard would, into the window that has the
    // focus; the moment the press went out.
    std::optional<Clock::time_point> PressReturn();

private:
    struct Window {
        std::string name;
        std::optional<Clock::time_point> painted;
    };

    bool Connect(const std::string& display);
    void Track(std::uint32_t window);
    void ReadName(std::uint32_t window);
    void Handle(const void* event); // an xcb_generic_event_t
    // Reads what the server sent until `until`; false when the connection broke.
    bool Pump(Clock::time_point until);
    std::optional<Painted> Find(const std::string& name) const;

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint8_t m_damageEvent = 0;
    std::uint8_t m_returnKey = 0;
    std::uint32_t m_netName = 0;
    std::map<std::uint32_t, Window> m_windows;
    bool m_ready = false;
};

} // namespace startuptest
