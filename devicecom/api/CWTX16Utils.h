// The ZAV radio gateway's own frame: flag, address, control byte, length, payload and an
// RFC 1662 frame check sequence, byte-stuffed between two flags.
#pragma once

#include "win/WinTypes.h"
#include "zukcommon/DString.h"

class CWTX16Utils {
public:
    // Replaces the payload in data by the whole frame; false (logged, data unchanged) for a
    // payload longer than 512 bytes.
    bool MakeFrame(zuk::DString& data, WORD address, BYTE control) const;
    // Replaces a received frame in data by its payload; false (logged) for a frame longer than
    // 1024 bytes (data unchanged), or a short, wrongly checked or cut frame (data empty).
    bool DeCodeFrame(zuk::DString& data, WORD& address, BYTE& control) const;
};
