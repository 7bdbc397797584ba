#include "app/ui/frame/CVARDOLayerTimer.h"

#include "afxwin/window/CWnd.h"

#include <map>

namespace {

// The ticks of the running timers by their ids: the layer's timer procedure gets only the id.
std::map<UINT_PTR, std::function<void()>>& Ticks() {
    static std::map<UINT_PTR, std::function<void()>> ticks;
    return ticks;
}

} // namespace

CVARDOLayerTimer::CVARDOLayerTimer(UINT periodMs, std::function<void()> tick) {
    m_id = ::SetTimer(nullptr, 0, periodMs, &CVARDOLayerTimer::OnTick);
    if (m_id != 0)
        Ticks()[m_id] = std::move(tick);
}

CVARDOLayerTimer::~CVARDOLayerTimer() {
    if (m_id == 0)
        return;
    ::KillTimer(nullptr, m_id);
    Ticks().erase(m_id);
}

void CVARDOLayerTimer::OnTick(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*tick*/) {
    const auto found = Ticks().find(id);
    if (found == Ticks().end())
        return;
    // A copy: the tick may stop its own timer, which takes the stored one away.
    const std::function<void()> tick = found->second;
    tick();
}
