// An array of unsigned integers.
#pragma once

#include "afx/CArray.h"

class CUIntArray : public CArray<UINT, UINT> {
public:
    using BASE_TYPE = UINT;
    using BASE_ARG_TYPE = UINT;
};
