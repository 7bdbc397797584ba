#include "afx/CMap.h"

UINT HashKey(LPCSTR key) {
    UINT hash = 0;
    for (const char* p = key; p && *p; ++p)
        hash = hash * 33 + static_cast<unsigned char>(*p);
    return hash;
}
