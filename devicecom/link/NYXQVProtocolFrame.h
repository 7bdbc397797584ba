// The device frame: '#', address, own address, reserved, code, payload length, sequence id,
// CRC-16 of the payload, '#' (16-bit fields low byte first), then the payload.
#pragma once

#include "devicecom/link/NYXProtocolFrame.h"

namespace QXL_VARDO {

class NYXQVProtocolFrame : public NYXProtocolFrame {
public:
    static constexpr BYTE kHeaderLength = 12;
    static constexpr char kMarker = '#';

    void BuildFrame(zuk::DString& payload, WORD code, BYTE address, BYTE ownAddress) override;
    FrameStatus CheckHeaderComplete(zuk::DString& buffer, std::unique_ptr<MessageInfo>& info, DWORD& missing) override;
    FrameStatus CheckFrameComplete(const zuk::DString& buffer, const MessageInfo& info, DWORD& missing,
                                   bool headerIncluded) override;
    BYTE GetHeaderLength() const override { return kHeaderLength; }

private:
    // Logs the bytes before the first marker and removes them.
    static void DropLeadingGarbage(zuk::DString& buffer, long markerPosition);
};

} // namespace QXL_VARDO
