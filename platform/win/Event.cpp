#include "win/Event.h"

#include "win/SharedWord.h"

#include <new>

namespace win {
namespace {

constexpr const char* kKind = "event";

} // namespace

Event* Event::Create(bool manualReset, bool initialState, LPCSTR name, bool& existed) {
    existed = false;
    if (name == nullptr || *name == '\0') {
        auto* event = new Event(nullptr, nullptr);
        event->m_state->manualReset = manualReset ? 1 : 0;
        event->m_state->signalled.store(initialState ? 1 : 0);
        return event;
    }
    auto initialise = [&](void* data) {
        auto* state = new (data) State{};
        state->manualReset = manualReset ? 1 : 0;
        state->signalled.store(initialState ? 1 : 0);
    };
    auto segment = SharedSegment::Create(kKind, name, sizeof(State), initialise, existed);
    if (segment == nullptr)
        return nullptr;
    auto* state = static_cast<State*>(segment->Data());
    return new Event(std::move(segment), state);
}

Event* Event::Open(LPCSTR name) {
    auto segment = name != nullptr ? SharedSegment::Open(kKind, name) : nullptr;
    if (segment == nullptr || segment->Size() < sizeof(State))
        return nullptr;
    auto* state = static_cast<State*>(segment->Data());
    return new Event(std::move(segment), state);
}

Event::Event(std::unique_ptr<SharedSegment> segment, State* state)
    : m_segment(std::move(segment)), m_state(state != nullptr ? state : &m_localState) {}

Event::~Event() = default;

void Event::Set() {
    std::lock_guard<std::mutex> guard(Lock());
    m_state->signalled.store(1);
    WakeWaiters();
    if (m_segment != nullptr) {
        m_state->changes.fetch_add(1);
        SharedWord::WakeAll(m_state->changes);
    }
}

void Event::Reset() {
    m_state->signalled.store(0);
}

bool Event::TryAcquire(bool& abandoned) {
    abandoned = false;
    if (m_state->manualReset != 0)
        return m_state->signalled.load() != 0;
    return m_state->signalled.exchange(0) != 0;
}

bool Event::IsSignaled() {
    return m_state->signalled.load() != 0;
}

} // namespace win
