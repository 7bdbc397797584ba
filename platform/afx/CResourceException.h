// A system resource the program needs (a window class, a font, a brush) could not be made.
#pragma once

#include "afx/CException.h"

class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
};

[[noreturn]] void AfxThrowResourceException();
