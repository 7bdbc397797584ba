#include "mbus/serial/Vport.h"

#include "zuzu/Zuzu.h"

#include <iterator>

namespace {

constexpr int kTimingOptions[] = {0x202011, 0x202012, 0x202013};
constexpr int kTimingValue = 1000;

// One forwarding function per event bit, in slot order.
using Slot = void (Vport::*)();
constexpr Slot kSlots[] = {&Vport::OnCONNECT, &Vport::OnCANREAD, &Vport::OnEVENT04, &Vport::OnDISCONNECT,
                           &Vport::OnERROR,   &Vport::OnEVENT20, &Vport::OnEVENT40};

template <int Index> void Forward(int, void* context) {
    if (context != nullptr)
        (static_cast<Vport*>(context)->*kSlots[Index])();
}

constexpr ZuzuCallback kForwarders[] = {Forward<0>, Forward<1>, Forward<2>, Forward<3>,
                                        Forward<4>, Forward<5>, Forward<6>};

} // namespace

Vport::~Vport() {
    if (const int handle = m_handle.exchange(-1); handle >= 0)
        ZuzuClose(handle);
}

int Vport::Open(const char* description) {
    if (m_handle >= 0)
        return 0;
    m_handle = ZuzuOpen(description);
    if (m_handle >= 0)
        RegisterEvents();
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
    return ZuzuClose(m_handle.exchange(-1));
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
