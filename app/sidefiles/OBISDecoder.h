// The program-wide OBIS decoder: describes OBIS code texts in the user's language from the
// dictionaries of obis.dat beside the program, loaded on first use and kept for the run. Any
// thread may call it; one lock serialises every operation.
#pragma once

#include "afx/CString.h"

class OBISDecoder {
public:
    // Loads the dictionaries when none are loaded; a failed load is tried again by the next call.
    static void Initialize();
    static void Release();
    // The description of the code ("DE" or "EN"), or "" when the dictionaries cannot describe it.
    static CString Decode(const CString& code, const CString& language);
    // The program file's folder, ending with its separator; "" when it cannot be found.
    static CString GetModulePath();

    OBISDecoder() = delete;
};
