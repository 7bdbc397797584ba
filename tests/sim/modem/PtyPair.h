// Two linked pseudo-terminals made by socat in a temporary folder ("near" and "far"), for the
// serial tests; optionally mapped as COM<n> in the registry store. Each test program keeps its
// registry store in a temporary folder of its own (UseTemporaryRegistry).
#pragma once

#include <string>
#include <sys/types.h>

namespace sim {

class PtyPair {
public:
    PtyPair() = default;
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // Starts socat and waits until both links exist.
    bool Start();
    const std::string& Near() const { return m_near; }
    const std::string& Far() const { return m_far; }

    // HKEY_LOCAL_MACHINE\HARDWARE\DEVICEMAP\SERIALCOMM: COM<number> = path.
    static bool MapCom(int number, const std::string& path);
    // Points XDG_CONFIG_HOME at a fresh temporary folder (once per process).
    static void UseTemporaryRegistry();

private:
    std::string m_folder;
    std::string m_near;
    std::string m_far;
    pid_t m_socat = -1;
    // Held open so that socat's side never sees a terminal without users and ends.
    int m_holdNear = -1;
    int m_holdFar = -1;
};

} // namespace sim
