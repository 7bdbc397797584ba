// A map from texts to untyped pointers; the map does not own what they point to.
#pragma once

#include "afx/CMap.h"

class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*> {
public:
    using CMap::CMap;
};
