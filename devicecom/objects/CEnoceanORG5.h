// Decoder of EnOcean RPS (repeated switch) telegrams (ORG 5).
#pragma once

#include "devicecom/objects/CEnoceanORG.h"

class CEnoceanORG5 : public CEnoceanORG {
public:
    bool GetValues(BYTE& org, CEnoceanValueList& values) const override;
};
