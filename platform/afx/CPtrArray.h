// An array of untyped pointers; the array does not own what they point to.
#pragma once

#include "afx/CArray.h"

class CPtrArray : public CArray<void*, void*> {
public:
    using BASE_TYPE = void*;
    using BASE_ARG_TYPE = void*;
};
