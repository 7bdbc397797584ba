// A list of texts.
#pragma once

#include "afx/CList.h"
#include "afx/CString.h"

class CStringList : public CList<CString, const CString&> {
public:
    using CList::CList;
    using BASE_TYPE = CString;
    using BASE_ARG_TYPE = const CString&;
};
