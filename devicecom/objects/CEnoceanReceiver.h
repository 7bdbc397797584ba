// Checks one EnOcean telegram in the 14-byte ESP2 form (sync bytes, checksum) and decodes it with
// the decoder of its ORG type, which it owns. The process locale is left alone.
#pragma once

#include "devicecom/objects/CEnoceanORG.h"

#include <memory>

class CEnoceanReceiver {
public:
    virtual ~CEnoceanReceiver() = default;

    // True when the telegram was accepted and decoded.
    bool Receive(const BYTE* telegram, std::size_t count);
    bool IsValid() const { return m_valid; }
    BYTE Org() const { return m_org; }
    // The decoder of the last accepted telegram; null before one.
    const CEnoceanORG* Decoder() const { return m_decoder.get(); }

private:
    bool m_valid = false;
    BYTE m_org = 0;
    std::unique_ptr<CEnoceanORG> m_decoder;
};
