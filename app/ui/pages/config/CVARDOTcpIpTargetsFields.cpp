#include "app/ui/pages/config/CVARDOTcpIpTargetsFields.h"

#include "app/ui/Resource.h"

namespace {

enum TcpIpTargetField { kTcpIpAddress, kTcpIpPort, kTcpIpName, kTcpIpFieldsPerTarget };

const CVARDOTcpIpTargetsFields::Field kTcpIpTargetFields[] = {
    {IDC_VARDO_TCPTARGET_ADDRESS1, &CVARDOTcpIpTargets::GetAddress1, &CVARDOTcpIpTargets::SetAddress1},
    {IDC_VARDO_TCPTARGET_PORT1, &CVARDOTcpIpTargets::GetPort1, &CVARDOTcpIpTargets::SetPort1},
    {IDC_VARDO_TCPTARGET_NAME1, &CVARDOTcpIpTargets::GetName1, &CVARDOTcpIpTargets::SetName1},
    {IDC_VARDO_TCPTARGET_ADDRESS2, &CVARDOTcpIpTargets::GetAddress2, &CVARDOTcpIpTargets::SetAddress2},
    {IDC_VARDO_TCPTARGET_PORT2, &CVARDOTcpIpTargets::GetPort2, &CVARDOTcpIpTargets::SetPort2},
    {IDC_VARDO_TCPTARGET_NAME2, &CVARDOTcpIpTargets::GetName2, &CVARDOTcpIpTargets::SetName2},
    {IDC_VARDO_TCPTARGET_ADDRESS3, &CVARDOTcpIpTargets::GetAddress3, &CVARDOTcpIpTargets::SetAddress3},
    {IDC_VARDO_TCPTARGET_PORT3, &CVARDOTcpIpTargets::GetPort3, &CVARDOTcpIpTargets::SetPort3},
    {IDC_VARDO_TCPTARGET_NAME3, &CVARDOTcpIpTargets::GetName3, &CVARDOTcpIpTargets::SetName3},
};

const CVARDOTcpIpTargetsFields::Field& TcpIpTargetField(int target, TcpIpTargetField field) {
    return kTcpIpTargetFields[target * kTcpIpFieldsPerTarget + field];
}

} // namespace

const CVARDOTcpIpTargetsFields::Field (&CVARDOTcpIpTargetsFields::All())[3 * kTargets] {
    return kTcpIpTargetFields;
}

const CVARDOTcpIpTargetsFields::Field& CVARDOTcpIpTargetsFields::AddressOf(int target) {
    return TcpIpTargetField(target, kTcpIpAddress);
}

const CVARDOTcpIpTargetsFields::Field& CVARDOTcpIpTargetsFields::PortOf(int target) {
    return TcpIpTargetField(target, kTcpIpPort);
}

const CVARDOTcpIpTargetsFields::Field& CVARDOTcpIpTargetsFields::NameOf(int target) {
    return TcpIpTargetField(target, kTcpIpName);
}
