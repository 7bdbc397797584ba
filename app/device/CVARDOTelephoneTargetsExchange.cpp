/*
 * Moves the telephone targets between the unit, the Targets struct and the record, with all eight
 * texts in a single call each way. The record's overload of Write gathers the texts into a Targets
 * and passes it to the other one, which talks to the unit.
 */
#include "app/device/CVARDOTelephoneTargetsExchange.h"

#include "app/model/CVARDOTelephoneTargets.h"

#include "com/CComBSTR.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

bool CVARDOTelephoneTargetsExchange::Read(Targets& targets) {
    // The answers land in locals first, so a raised failure or a refusal leaves the caller's
    // `targets` unchanged.
    CComBSTR number[kTargets], name[kTargets], gateway, protocol;
    CComVariant result;
    com::ThrowIfFailed(m_connection.GetPhoneNumbers(&number[0], &name[0], &number[1], &name[1], &number[2], &name[2],
                                                    &gateway, &protocol, &result));
    if (!Accepted(result))
        return false;
    for (int target = 0; target < kTargets; ++target) {
        targets.numbers[target] = zuk::CStringUtility::bstrToCString(number[target]);
        targets.names[target] = zuk::CStringUtility::bstrToCString(name[target]);
    }
    targets.smsGateway = zuk::CStringUtility::bstrToCString(gateway);
    targets.protocol = zuk::CStringUtility::bstrToCString(protocol);
    return true;
}

bool CVARDOTelephoneTargetsExchange::Write(const Targets& targets) {
    const auto text = [](const CString& value) { return CComBSTR(value.GetString()); };
    CComVariant result;
    // Numbers and names alternate in the call but sit in separate arrays in Targets. Every
    // argument is a string, so the compiler would not notice a swapped pair.
    com::ThrowIfFailed(m_connection.SetPhoneNumbers(
        text(targets.numbers[0]), text(targets.names[0]), text(targets.numbers[1]), text(targets.names[1]),
        text(targets.numbers[2]), text(targets.names[2]), text(targets.smsGateway), text(targets.protocol), &result));
    return Accepted(result);
}

void CVARDOTelephoneTargetsExchange::Store(const Targets& read, CVARDOTelephoneTargets& targets) {
    targets.SetNumber1(read.numbers[0]);
    targets.SetNumber2(read.numbers[1]);
    targets.SetNumber3(read.numbers[2]);
    targets.SetName1(read.names[0]);
    targets.SetName2(read.names[1]);
    targets.SetName3(read.names[2]);
    targets.SetSmsGateway(read.smsGateway);
    targets.SetProtocol(read.protocol);
}

// The record's getters take a position from 1 to 3, so numbers[0] comes from GetNumber(1) and
// numbers[2] from GetNumber(3).
bool CVARDOTelephoneTargetsExchange::Write(const CVARDOTelephoneTargets& targets) {
    Targets sent;
    for (int target = 0; target < kTargets; ++target) {
        sent.numbers[target] = targets.GetNumber(target + 1);
        sent.names[target] = targets.GetName(target + 1);
    }
    sent.smsGateway = targets.GetSmsGateway();
    sent.protocol = targets.GetProtocol();
    return Write(sent);
}
