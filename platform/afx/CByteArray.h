// An array of bytes.
#pragma once

#include "afx/CArray.h"

class CByteArray : public CArray<BYTE, BYTE> {
public:
    using BASE_TYPE = BYTE;
    using BASE_ARG_TYPE = BYTE;
};
