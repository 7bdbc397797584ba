// The field table of the telephone targets record, which its configuration page and the
// assistant's page share: the control and the record's getter and setter of each target's
// number and name and of the SMS gateway, in that order. The protocol is a list of its own.
#pragma once

#include "app/model/CVARDOTelephoneTargets.h"
#include "app/ui/pages/config/PageTextFields.h"

class CVARDOTelephoneTargetsFields {
public:
    static constexpr int kTargets = 3;
    using Field = PageTextField<CVARDOTelephoneTargets>;

    static const Field (&All())[2 * kTargets + 1];
    // Of target 0 to 2.
    static const Field& NumberOf(int target);
    static const Field& NameOf(int target);
    static const Field& SmsGateway();
};
