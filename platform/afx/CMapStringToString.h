// A map from texts to texts.
#pragma once

#include "afx/CMap.h"

class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR> {
public:
    using CMap::CMap;
};
