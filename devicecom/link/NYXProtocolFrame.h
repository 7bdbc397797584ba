// The per-connection state of the device frame (firmware number, sequence id) and the operations
// every frame kind shares; the frame kind itself writes and checks the bytes.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"
#include "zukcommon/DString.h"

#include <memory>

namespace QXL_VARDO {

class NYXProtocolFrame {
public:
    // Results of the header and frame checks.
    enum FrameStatus {
        HeaderValid = 0,
        HeaderInvalid = 1,
        HeaderIncomplete = 2,
        FrameValid = 3,
        FrameIncomplete = 4,
        FrameTooLong = 5,
        HeaderInStream = 6,
        CrcMismatch = 7,
        DeviceCrcError = 8,
        WrongSequenceId = 9,
    };

    // The decoded header of one received frame.
    class MessageInfo {
    public:
        virtual ~MessageInfo() = default;

        BYTE address = 0;
        BYTE ownAddress = 0;
        BYTE reserved = 0;
        BYTE sequenceId = 0;
        WORD crc = 0;
        WORD payloadLength = 0;
        SHORT deviceReport = 0; // no header byte fills it; a value of -99 would mean "device saw a bad CRC"
        WORD code = 0;
        WORD headerLength = 12;
    };

    // The device reports a bad CRC of a request with this value.
    static constexpr SHORT kDeviceCrcErrorReport = -99;
    // Frames carry sequence ids from this firmware number on; received frames are checked above it.
    static constexpr int kFirstSequencedFirmware = 2033;

    virtual ~NYXProtocolFrame() = default;

    // Replaces the payload by the whole frame.
    virtual void BuildFrame(zuk::DString& payload, WORD code, BYTE address, BYTE ownAddress) = 0;
    // Drops bytes before the first '#' and decodes the header into info (replacing what it held).
    virtual FrameStatus CheckHeaderComplete(zuk::DString& buffer, std::unique_ptr<MessageInfo>& info,
                                            DWORD& missing) = 0;
    virtual FrameStatus CheckFrameComplete(const zuk::DString& buffer, const MessageInfo& info, DWORD& missing,
                                           bool headerIncluded) = 0;
    virtual BYTE GetHeaderLength() const = 0;

    int GetFirmwareNumber() const { return m_firmwareNumber; }
    void SetFirmwareNumber(int firmwareNumber) { m_firmwareNumber = firmwareNumber; }

    // Advances the id of the last frame sent (1 to 254, then 1 again) and returns it.
    BYTE NextSequenceId();
    bool IsExpectedSequenceId(BYTE sequenceId) const { return sequenceId == m_sequenceId; }

    // CRC-16/XMODEM (polynomial 0x1021, no reflection, no final XOR) continued from initial.
    static WORD CalcCRC16(DWORD count, const BYTE* bytes, WORD initial);
    static CString GetStatusText(int status);

protected:
    int m_firmwareNumber = 0;
    BYTE m_sequenceId = 1;
};

} // namespace QXL_VARDO
