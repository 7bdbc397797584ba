// An array of object pointers; the array does not own the objects.
#pragma once

#include "afx/CArray.h"

class CObArray : public CArray<CObject*, CObject*> {
public:
    using BASE_TYPE = CObject*;
    using BASE_ARG_TYPE = CObject*;
};
