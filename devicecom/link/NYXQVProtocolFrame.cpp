#include "devicecom/link/NYXQVProtocolFrame.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/link/ByteOrder.h"
#include "zukcommon/CMonitor.h"

namespace QXL_VARDO {

namespace {

BYTE ByteAt(const zuk::DString& buffer, long index) {
    return static_cast<BYTE>(buffer[index]);
}

WORD WordAt(const zuk::DString& buffer, long index) {
    return CRecordCursor(buffer).ReadAt<WORD>(static_cast<ULONG>(index));
}

long FindMarker(const zuk::DString& buffer) {
    for (long i = 0; i < buffer.laenge(); ++i) {
        if (buffer[i] == NYXQVProtocolFrame::kMarker)
            return i;
    }
    return -1;
}

} // namespace

void NYXQVProtocolFrame::BuildFrame(zuk::DString& payload, WORD code, BYTE address, BYTE ownAddress) {
    const long length = payload.laenge();
    const WORD crc = CalcCRC16(static_cast<DWORD>(length), reinterpret_cast<const BYTE*>(payload.getstr()), 0);
    const BYTE sequenceId = m_firmwareNumber >= kFirstSequencedFirmware ? NextSequenceId() : 0;

    zuk::DString frame;
    frame << kMarker << static_cast<unsigned char>(address) << static_cast<unsigned char>(ownAddress)
          << static_cast<unsigned char>(0);
    AppendLittleEndian<WORD>(frame, code);
    AppendLittleEndian<WORD>(frame, static_cast<WORD>(length & 0xFFFF));
    frame << static_cast<unsigned char>(sequenceId);
    AppendLittleEndian<WORD>(frame, crc);
    frame << kMarker;
    frame.addstr(payload.getstr(), length);
    payload = std::move(frame);
}

void NYXQVProtocolFrame::DropLeadingGarbage(zuk::DString& buffer, long markerPosition) {
    CString text = "NYXQVProtocolFrame::CheckHeaderComplete: Recieved data without header ";
    for (long i = 0; i < markerPosition; ++i)
        text.AppendFormat("0x%x ", static_cast<unsigned>(ByteAt(buffer, i)));
    zuk::CMonitor::getMonitor()->send(zuk::CMonitor::Warning, text);
    buffer.putstr(buffer.getstr() + markerPosition, buffer.laenge() - markerPosition);
}

NYXProtocolFrame::FrameStatus
NYXQVProtocolFrame::CheckHeaderComplete(zuk::DString& buffer, std::unique_ptr<MessageInfo>& info, DWORD& missing) {
    const long marker = FindMarker(buffer);
    if (marker < 0) {
        buffer.leere();
        missing = kHeaderLength;
        return HeaderIncomplete;
    }
    if (marker > 0)
        DropLeadingGarbage(buffer, marker);
    if (buffer.laenge() < kHeaderLength) {
        missing = static_cast<DWORD>(kHeaderLength - buffer.laenge());
        return HeaderIncomplete;
    }
    if (buffer[0L] != kMarker || buffer[static_cast<long>(kHeaderLength - 1)] != kMarker)
        return HeaderInvalid;

    auto decoded = std::make_unique<MessageInfo>();
    decoded->address = ByteAt(buffer, 1);
    decoded->ownAddress = ByteAt(buffer, 2);
    decoded->reserved = ByteAt(buffer, 3);
    decoded->code = WordAt(buffer, 4);
    decoded->payloadLength = WordAt(buffer, 6);
    decoded->sequenceId = ByteAt(buffer, 8);
    decoded->crc = WordAt(buffer, 9);
    decoded->headerLength = kHeaderLength;
    info = std::move(decoded);
    return HeaderValid;
}

NYXProtocolFrame::FrameStatus NYXQVProtocolFrame::CheckFrameComplete(const zuk::DString& buffer,
                                                                     const MessageInfo& info, DWORD& missing,
                                                                     bool headerIncluded) {
    const long skip = headerIncluded ? kHeaderLength : 0;
    const long received = buffer.laenge() - skip;
    const long expected = info.payloadLength;
    if (received < expected) {
        missing = static_cast<DWORD>(expected - received);
        return FrameIncomplete;
    }
    if (received > expected)
        return FrameTooLong;
    if (m_firmwareNumber > kFirstSequencedFirmware) {
        if (!IsExpectedSequenceId(info.sequenceId))
            return WrongSequenceId;
        if (info.deviceReport == kDeviceCrcErrorReport)
            return DeviceCrcError;
        const auto* payload = reinterpret_cast<const BYTE*>(buffer.getstr()) + skip;
        if (expected > 0 && CalcCRC16(static_cast<DWORD>(expected), payload, 0) != info.crc)
            return CrcMismatch;
    }
    return FrameValid;
}

} // namespace QXL_VARDO
