// Shared pieces of the ISDN tests: a private registry store that names the CAPI library to load,
// and a CZukCAPI20 that records its callbacks.
#pragma once

#include "links/capi/CZukCAPI20.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace capitest {

// Points XDG_CONFIG_HOME at a fresh folder and names `library` as the CAPI library.
void UseCapiLibrary(const std::string& library);

// Waits up to `milliseconds` of real time for `condition`, checked under `mutex`.
bool WaitFor(std::mutex& mutex, std::condition_variable& changed, const std::function<bool()>& condition,
             int milliseconds = 10000);

class RecordingLink : public CZukCAPI20 {
public:
    // The callbacks in the order they came: "connect", "disconnect", "error".
    std::vector<std::string> Events();
    std::vector<std::uint8_t> Data();
    std::vector<std::string> Errors();
    bool WaitForEvents(std::size_t count, int milliseconds = 10000);
    bool WaitForData(std::size_t count, int milliseconds = 10000);

protected:
    void OnCapiData(const BYTE* data, int length) override;
    void OnCapiError(const char* text) override;
    void OnCapiDisconnect() override;
    void OnCapiConnect() override;

private:
    void Record(const char* event);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
    std::vector<std::string> m_errors;
    std::vector<std::uint8_t> m_data;
};

} // namespace capitest
