#include "app/ui/pages/config/CVARDOTelephoneTargetsFields.h"

#include "app/ui/Resource.h"

namespace {

constexpr int kPhoneTargets = CVARDOTelephoneTargetsFields::kTargets;

const CVARDOTelephoneTargetsFields::Field kPhoneTargetFields[] = {
    {IDC_VARDO_PHONE_NUMBER1, &CVARDOTelephoneTargets::GetNumber1, &CVARDOTelephoneTargets::SetNumber1},
    {IDC_VARDO_PHONE_NUMBER2, &CVARDOTelephoneTargets::GetNumber2, &CVARDOTelephoneTargets::SetNumber2},
    {IDC_VARDO_PHONE_NUMBER3, &CVARDOTelephoneTargets::GetNumber3, &CVARDOTelephoneTargets::SetNumber3},
    {IDC_VARDO_PHONE_NAME1, &CVARDOTelephoneTargets::GetName1, &CVARDOTelephoneTargets::SetName1},
    {IDC_VARDO_PHONE_NAME2, &CVARDOTelephoneTargets::GetName2, &CVARDOTelephoneTargets::SetName2},
    {IDC_VARDO_PHONE_NAME3, &CVARDOTelephoneTargets::GetName3, &CVARDOTelephoneTargets::SetName3},
    {IDC_VARDO_PHONE_GATEWAY, &CVARDOTelephoneTargets::GetSmsGateway, &CVARDOTelephoneTargets::SetSmsGateway},
};

} // namespace

const CVARDOTelephoneTargetsFields::Field (&CVARDOTelephoneTargetsFields::All())[2 * kTargets + 1] {
    return kPhoneTargetFields;
}

const CVARDOTelephoneTargetsFields::Field& CVARDOTelephoneTargetsFields::NumberOf(int target) {
    return kPhoneTargetFields[target];
}

const CVARDOTelephoneTargetsFields::Field& CVARDOTelephoneTargetsFields::NameOf(int target) {
    return kPhoneTargetFields[kPhoneTargets + target];
}

const CVARDOTelephoneTargetsFields::Field& CVARDOTelephoneTargetsFields::SmsGateway() {
    return kPhoneTargetFields[2 * kPhoneTargets];
}
