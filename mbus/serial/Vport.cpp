#include "mbus/serial/Vport.h"

#include "zuzu/Zuzu.h"

#include <iterator>
#include <utility>

namespace {

constexpr int kTimingOptions[] = {0x202011, 0x202012, 0x202013};
constexpr int kTimingValue = 1000;

// One forwarding function per event bit, in slot order.
using Slot = void (Vport::*)();
constexpr Slot kSlots[] = {&Vport::OnCONNECT, &Vport::OnCANREAD, &Vport::OnEVENT04, &Vport::OnDISCONNECT,
                           &Vport::OnERROR,   &Vport::OnEVENT20, &Vport::OnEVENT40};

template <int Index> void Forward(int, void* context) {
    if (context != nullptr)
        static_cast<Vport*>(context)->Dispatch(kSlots[Index]);
}

// The object whose slot the calling thread runs, if any.
thread_local const Vport* t_dispatching = nullptr;

constexpr ZuzuCallback kForwarders[] = {Forward<0>, Forward<1>, Forward<2>, Forward<3>,
                                        Forward<4>, Forward<5>, Forward<6>};

} // namespace

Vport::Vport() : m_hClosed(CreateEvent(nullptr, TRUE, TRUE, nullptr)) {}

Vport::~Vport() {
    Close();
    CloseHandle(m_hClosed);
}

int Vport::Open(const char* description) {
    if (m_handle >= 0)
        return 0;
    ResetEvent(m_hClosed);
    m_handle = ZuzuOpen(description);
    if (m_handle >= 0)
        RegisterEvents();
    else
        SetEvent(m_hClosed);
    return m_handle;
}

void Vport::RegisterEvents() {
    for (int slot = 0; slot < static_cast<int>(std::size(kForwarders)); ++slot)
        ZuzuRegisterEvent(m_handle, 1 << slot, kForwarders[slot], this);
    for (int option : kTimingOptions)
        ZuzuSetOption(m_handle, option, kTimingValue);
}

int Vport::Close() {
    // Taken before the close: a second close meanwhile (owner and disconnect event) finds -1.
    const int handle = m_handle.exchange(-1);
    // The library joins its thread when closed from another one, but not when a slot closed the
    // port: that slot may still run.
    const int result = ZuzuClose(handle);
    SetEvent(m_hClosed);
    AwaitSlots();
    return result;
}

bool Vport::AwaitClosed(DWORD milliseconds) {
    return WaitForSingleObject(m_hClosed, milliseconds) == WAIT_OBJECT_0;
}

void Vport::Dispatch(void (Vport::*slot)()) {
    {
        std::lock_guard<std::mutex> guard(m_slotLock);
        ++m_runningSlots;
    }
    const Vport* outer = std::exchange(t_dispatching, this);
    (this->*slot)();
    t_dispatching = outer;
    // Notified under the lock: once the waiter sees no slot running, this thread touches the
    // object no more.
    std::lock_guard<std::mutex> guard(m_slotLock);
    if (--m_runningSlots == 0)
        m_slotsDone.notify_all();
}

void Vport::AwaitSlots() {
    if (t_dispatching == this)
        return; // a slot closing its own port: it returns after this
    std::unique_lock<std::mutex> guard(m_slotLock);
    m_slotsDone.wait(guard, [this] { return m_runningSlots == 0; });
}

int Vport::Read(char* buffer, int capacity) {
    return ZuzuRead(m_handle, buffer, capacity);
}

int Vport::Write(const char* data, int length) {
    return ZuzuWrite(m_handle, data, length);
}

int Vport::SetOption(int option, int value) {
    return ZuzuSetOption(m_handle, option, value);
}

void Vport::GetErrorText(char* buffer) {
    ZuzuGetErrorText(m_handle, buffer);
}
