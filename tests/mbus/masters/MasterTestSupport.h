// Shared pieces of the masters' tests: a private registry store and data folder, a COM port
// mapped to a simulator's pseudo-terminal, the real meter telegrams, and a scripted status window.
#pragma once

#include "MBusSlaveSimulator.h"
#include "Telegrams.h"
#include "mbus/CMBusTransceiver.h"
#include "mbus/ITransferStatus.h"
#include "win/Clock.h"
#include "win/Registry.h"
#include "zukcommon/CDateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace masters_test {

// The COM port that every test maps to its own pseudo-terminal.
inline constexpr const char* kPort = "COM7";
inline constexpr long kBaud = 2400;
// The layers' clock runs this much faster than real time; the peers answer in real time.
inline constexpr double kTimeScale = 8.0;
// Answer time-out of the exchanges (scaled): long enough for a loaded machine, short enough that
// a search through many silent selections stays quick.
inline constexpr int kAnswerTimeout = 1000;

inline std::filesystem::path MakeTempDir() {
    char pattern[] = "/tmp/mbus-masters-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
}

// Registry store and data folder of this test program, created before the first test.
class TempHome : public ::testing::Environment {
public:
    void SetUp() override {
        root = MakeTempDir();
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        std::filesystem::create_directories(root / "config");
        std::filesystem::create_directories(root / "data");
        win::Clock::SetScale(kTimeScale);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    static inline std::filesystem::path root;
};

inline void MapPort(const std::string& device) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(key, kPort, 0, REG_SZ, reinterpret_cast<const BYTE*>(device.c_str()),
                            static_cast<DWORD>(device.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// Opens a direct line to the peer's pseudo-terminal; a direct line is up at once.
inline bool Connect(CMBusTransceiver& master, const mbussim::PtyEndpoint& peer) {
    MapPort(peer.SlavePath());
    CString number;
    CString port(kPort);
    CString init;
    return master.OpenConnection(number, port, kBaud, init, "8e1") && master.IsConnected();
}

inline mbussim::Bytes Fixture(const char* name) {
    return mbussim::LoadHexFile(mbussim::FixtureFramesDir() + name);
}

// A meter answering with a real telegram, moved to the given identification and primary address.
inline mbussim::SimMeter Meter(const char* fixture, std::uint32_t id, int primary) {
    mbussim::SimMeter meter;
    meter.primary = primary;
    meter.telegram = mbussim::PatchIdentity(Fixture(fixture), id, static_cast<std::uint8_t>(primary < 0 ? 0 : primary));
    return meter;
}

// A status window whose user presses cancel at the given update (0: never).
class ScriptedStatus : public ITransferStatus {
public:
    explicit ScriptedStatus(int cancelAt = 0) : m_cancelAt(cancelAt) {}
    void InitStatusDlg(bool, int minimum, int maximum) override {
        ++inits;
        this->minimum = minimum;
        this->maximum = maximum;
    }
    bool UpdateProgress(int position, const CString&) override {
        lastPosition = position;
        return m_cancelAt == 0 || ++updates < m_cancelAt;
    }
    void DeleteStatusDlg() override { ++closes; }

    int inits = 0;
    int closes = 0;
    int updates = 0;
    int minimum = 0;
    int maximum = 0;
    int lastPosition = -1;

private:
    int m_cancelAt;
};

inline std::string Text(const zuk::DString& bytes) {
    return std::string(bytes.getstr(), static_cast<std::size_t>(bytes.laenge()));
}

} // namespace masters_test
