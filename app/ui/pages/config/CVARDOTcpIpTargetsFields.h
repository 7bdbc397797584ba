// The field table of the TCP/IP targets record, which its configuration page and the
// assistant's page share: for each of the three targets the control and the record's getter
// and setter of its address, port and name, in target order.
#pragma once

#include "app/model/CVARDOTcpIpTargets.h"
#include "app/ui/pages/config/PageTextFields.h"

class CVARDOTcpIpTargetsFields {
public:
    static constexpr int kTargets = 3;
    using Field = PageTextField<CVARDOTcpIpTargets>;

    static const Field (&All())[3 * kTargets];
    // Of target 0 to 2.
    static const Field& AddressOf(int target);
    static const Field& PortOf(int target);
    static const Field& NameOf(int target);
};
