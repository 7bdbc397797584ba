// Decoder of EnOcean 4BS (four data bytes) telegrams (ORG 7).
#pragma once

#include "devicecom/objects/CEnoceanORG.h"

class CEnoceanORG7 : public CEnoceanORG {
public:
    // Also sets the measured value: DB1 scaled by 0.16015625 (41/256).
    bool Decode(const BYTE* telegram, std::size_t count) override;
    bool GetValues(BYTE& org, CEnoceanValueList& values) const override;
};
