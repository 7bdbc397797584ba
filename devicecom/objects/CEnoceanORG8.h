// Decoder of EnOcean HRC (remote control) telegrams (ORG 8).
#pragma once

#include "devicecom/objects/CEnoceanORG.h"

class CEnoceanORG8 : public CEnoceanORG {
public:
    bool GetValues(BYTE& org, CEnoceanValueList& values) const override;
};
