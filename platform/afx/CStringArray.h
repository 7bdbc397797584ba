// An array of texts.
#pragma once

#include "afx/CArray.h"
#include "afx/CString.h"

class CStringArray : public CArray<CString, const CString&> {
public:
    using BASE_TYPE = CString;
    using BASE_ARG_TYPE = const CString&;
};
