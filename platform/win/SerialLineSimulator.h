// The seam for what a pseudo-terminal cannot show: modem status lines, break and line errors.
// A port opened on a device path for which a simulator is installed takes its modem status,
// break state and line errors from the simulator, and the simulator's changes raise the port's
// events (EV_CTS, EV_DSR, EV_RLSD, EV_RING, EV_BREAK, EV_ERR). Without one, a port asks the
// terminal driver (modem status and break through ioctl; no line errors).
#pragma once

#include "win/WinTypes.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace win {

class SerialLineSimulator {
public:
    // The lines as a port sees them; shared, so a port may outlive the test's simulator.
    class Lines {
    public:
        using Notify = std::function<void(DWORD events, DWORD errors)>;

        DWORD ModemStatus() const;
        void SetBreak(bool on);
        void Attach(Notify notify);
        void Detach();

    private:
        friend class SerialLineSimulator;
        mutable std::mutex m_lock;
        DWORD m_modemStatus = 0;
        bool m_breakOn = false;
        int m_breakCount = 0;
        Notify m_notify;
    };

    // Installs itself for the device path (symbolic links resolved) until it is destroyed.
    explicit SerialLineSimulator(const std::string& devicePath);
    ~SerialLineSimulator();
    SerialLineSimulator(const SerialLineSimulator&) = delete;
    SerialLineSimulator& operator=(const SerialLineSimulator&) = delete;

    // The lines of the simulator installed for a device path, or null.
    static std::shared_ptr<Lines> For(const std::string& devicePath);

    // New modem status bits (MS_*); each changed line raises its event.
    void SetModemStatus(DWORD status);
    // Line error flags (CE_*) as the driver would latch them; raises EV_ERR, and EV_BREAK with
    // CE_BREAK.
    void RaiseLineErrors(DWORD errors);
    // How often the port turned its break state on, and whether it is on now.
    int BreakCount() const;
    bool BreakOn() const;

private:
    std::shared_ptr<Lines> m_lines;
    std::string m_path;
};

} // namespace win
