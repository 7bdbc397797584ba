// A list of object pointers; the list does not own the objects.
#pragma once

#include "afx/CList.h"

class CObList : public CList<CObject*, CObject*> {
public:
    using CList::CList;
    using BASE_TYPE = CObject*;
    using BASE_ARG_TYPE = CObject*;
};
