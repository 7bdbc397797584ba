/*
 * Moves the three message targets between the unit, the Targets array and the record. The unit
 * takes and gives them in a single call, so a change to one target means sending all three. The
 * record's overload of Write builds a Targets array and hands it to the other one, which makes the
 * call.
 */
#include "app/device/CVARDOTcpIpTargetsExchange.h"

#include "app/core/NumberText.h"
#include "app/model/CVARDOTcpIpTargets.h"

#include <cstdlib>

#include "com/CComBSTR.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

bool CVARDOTcpIpTargetsExchange::Read(Targets& targets) {
    CComBSTR address[kTargets], name[kTargets];
    CComVariant port[kTargets], result;
    com::ThrowIfFailed(m_connection.GetIPMessgeTargets(&address[0], &port[0], &name[0], &address[1], &port[1], &name[1],
                                                       &address[2], &port[2], &name[2], &result));
    if (!Accepted(result))
        return false;
    for (int target = 0; target < kTargets; ++target) {
        // The port's variant type is the server's choice, so it is made a VT_I4 before lVal is
        // read.
        com::ThrowIfFailed(port[target].ChangeType(VT_I4));
        targets[target].address = zuk::CStringUtility::bstrToCString(address[target]);
        targets[target].port = port[target].lVal;
        targets[target].name = zuk::CStringUtility::bstrToCString(name[target]);
    }
    return true;
}

bool CVARDOTcpIpTargetsExchange::Write(const Targets& targets) {
    // Each temporary BSTR lives until the end of the whole call expression, so the server can read
    // it throughout the call.
    const auto text = [](const CString& value) { return CComBSTR(value.GetString()); };
    CComVariant result;
    com::ThrowIfFailed(m_connection.SetIPMessgeTargets(
        text(targets[0].address), m_variant.FromLong(targets[0].port), text(targets[0].name), text(targets[1].address),
        m_variant.FromLong(targets[1].port), text(targets[1].name), text(targets[2].address),
        m_variant.FromLong(targets[2].port), text(targets[2].name), &result));
    return Accepted(result);
}

// The record counts receivers from 1 and the array from 0: read[0] goes to receiver 1.
void CVARDOTcpIpTargetsExchange::Store(const Targets& read, CVARDOTcpIpTargets& targets) {
    for (int target = 0; target < kTargets; ++target)
        targets.SetReceiver(target + 1, read[target].address, vardo::DecimalText(static_cast<int>(read[target].port)),
                            read[target].name);
}

bool CVARDOTcpIpTargetsExchange::Write(const CVARDOTcpIpTargets& targets) {
    Targets sent;
    // atol gives 0 for a text that does not start with a number, so an empty port text is sent as
    // port 0.
    for (int target = 0; target < kTargets; ++target)
        sent[target] = {targets.GetAddress(target + 1), std::atol(targets.GetPort(target + 1)),
                        targets.GetName(target + 1)};
    return Write(sent);
}
