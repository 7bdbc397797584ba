// An event with manual or automatic reset. A named event lives in shared memory, so every
// process that opens the name sees one state.
#pragma once

#include "win/KernelObject.h"
#include "win/SharedSegment.h"

#include <memory>

namespace win {

class Event : public KernelObject {
public:
    // Null with the last error set on failure; `existed` tells that a named event was there.
    static Event* Create(bool manualReset, bool initialState, LPCSTR name, bool& existed);
    static Event* Open(LPCSTR name);

    void Set();
    void Reset();

    bool IsWaitable() const override { return true; }
    bool NeedsPolling() const override { return m_segment != nullptr; }
    const std::atomic<std::uint32_t>* ChangeCounter() const override {
        return m_segment != nullptr ? &m_state->changes : nullptr;
    }
    bool TryAcquire(bool& abandoned) override;
    bool IsSignaled() override;

private:
    struct State {
        std::atomic<std::uint32_t> signalled;
        std::uint32_t manualReset;
        std::atomic<std::uint32_t> changes; // counts the sets, for waiters in other processes
    };

    Event(std::unique_ptr<SharedSegment> segment, State* state);
    ~Event() override;

    std::unique_ptr<SharedSegment> m_segment; // null for an unnamed event
    State m_localState{};
    State* m_state;
};

} // namespace win
