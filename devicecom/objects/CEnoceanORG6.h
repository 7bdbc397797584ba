// Decoder of EnOcean 1BS (one data byte) telegrams (ORG 6).
#pragma once

#include "devicecom/objects/CEnoceanORG.h"

class CEnoceanORG6 : public CEnoceanORG {
public:
    bool GetValues(BYTE& org, CEnoceanValueList& values) const override;
};
