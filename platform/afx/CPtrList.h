// A list of untyped pointers; the list does not own what they point to.
#pragma once

#include "afx/CList.h"

class CPtrList : public CList<void*, void*> {
public:
    using CList::CList;
    using BASE_TYPE = void*;
    using BASE_ARG_TYPE = void*;
};
