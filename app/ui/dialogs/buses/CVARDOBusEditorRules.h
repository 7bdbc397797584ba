// The rules of the LON, CL-Bus and VE24 relay editors that need no window: the read-out mode of a
// CL-Bus meter and its flags, the OBIS mask as the log shows it, the neuron ID and ratio checks,
// and the relay's switching picture.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CVARDOBusEditorRules {
public:
    // The radio button that the flags choose (bit 0x02 decides first, then 0x01, then 0x80 with
    // 0x04); -1 when none fits.
    static int CLBusModeFromFlags(BYTE flags);
    // The flags that a read-out mode writes; 0 for none.
    static BYTE CLBusFlagsFromMode(int mode);
    // The 32 bits from the most significant one, a blank after every fourth digit.
    static CString FormatObisMask(DWORD mask);
    // Six blank-separated groups of exactly two hexadecimal digits, in either case, after trimming.
    static BOOL IsValidNeuronId(const CString& text);
    // A whole number 1 to 65535 after trimming, with nothing after it.
    static BOOL IsValidRatio(const CString& text);
    // Bitmap 291 to 294 by whether the upper border is used and the output inverted.
    static UINT RelayPictureId(BOOL upperBorder, BOOL inverted);
};
