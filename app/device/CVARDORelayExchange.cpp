#include "app/device/CVARDORelayExchange.h"

#include "app/model/CVARDORelay.h"

#include "com/_com_error.h"

CVARDORelayExchange::Answer CVARDORelayExchange::ReadStartStates(zuk::CIntArray& states) {
    SAFEARRAY* answer = nullptr;
    com::ThrowIfFailed(m_connection.GetPortsInitialState(&answer));
    if (answer == nullptr)
        return Answer::kNone;
    CComVariant held;
    held.vt = VT_ARRAY | VT_I4;
    held.parray = answer;
    return IntsOf(held, states) ? Answer::kRead : Answer::kUnreadable;
}

bool CVARDORelayExchange::WriteStartStates(bool relay1, bool relay2) {
    CComVariant states = IntsVariant({relay1 ? 1 : 0, relay2 ? 1 : 0});
    if (states.vt == VT_EMPTY)
        return false;
    CComVariant result;
    com::ThrowIfFailed(m_connection.SetPortsInitialState(states.parray, &result));
    return Accepted(result);
}

void CVARDORelayExchange::Store(const zuk::CIntArray& states, CVARDORelay& relay) {
    relay.SetRelay1(states[0]);
    relay.SetRelay2(states[1]);
}

bool CVARDORelayExchange::Write(const CVARDORelay& relay) {
    return WriteStartStates(relay.GetRelay1(), relay.GetRelay2());
}
