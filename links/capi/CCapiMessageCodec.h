// Converts CAPI 2.0 messages between the parameter form (CMSG) and the driver's byte layout:
// an 8-byte header (total length, application id, command, subcommand, message number; 16-bit
// fields little-endian) followed by the parameters in the standard's order.
#pragma once

#include "links/capi/CMSG.h"

#include <vector>

class CCapiMessageCodec {
public:
    // Result codes of Decode besides 0: the CAPI 2.0 info value for a message that is not valid.
    static constexpr unsigned IllegalMessage = 0x1102;

    // Resets `msg` to all zeros and fills its header.
    static void Header(CMSG& msg, WORD applId, BYTE command, BYTE subcommand, WORD messageNumber, DWORD address);

    // Encodes into `out` (capi::MessageBufferSize bytes, zero-filled first). Result: the message
    // length, or -1 for a message of an unknown (command, subcommand) or one that does not fit.
    static int Encode(const CMSG& msg, BYTE* out);

    // Decodes the message at `in` (at most capi::MessageBufferSize bytes, as its length field
    // says) into a reset `msg`; the message is copied into msg.buffer and struct parameters point
    // there. Result 0, or IllegalMessage for an unknown message, a length field out of range or
    // a parameter that crosses the end of the message. Parameters beyond a message that ends
    // early stay zero.
    static unsigned Decode(CMSG& msg, const BYTE* in);

    // A length-prefixed struct of `bytes`: a length byte, or 0xFF and a 16-bit length when the
    // content is longer than 254 bytes.
    static std::vector<BYTE> MakeStruct(const BYTE* bytes, std::size_t count);
    // Total coded size of a struct (its prefix included); 1 for a null (empty) struct.
    static std::size_t StructSize(CapiStruct s);
    // Content of a struct, without its prefix, and its length.
    static const BYTE* StructContent(CapiStruct s, std::size_t& length);
};
