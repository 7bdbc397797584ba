#include "app/device/CVARDOTelephoneTargetsExchange.h"

#include "com/CComBSTR.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

bool CVARDOTelephoneTargetsExchange::Read(Targets& targets) {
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
    com::ThrowIfFailed(m_connection.SetPhoneNumbers(
        text(targets.numbers[0]), text(targets.names[0]), text(targets.numbers[1]), text(targets.names[1]),
        text(targets.numbers[2]), text(targets.names[2]), text(targets.smsGateway), text(targets.protocol), &result));
    return Accepted(result);
}
