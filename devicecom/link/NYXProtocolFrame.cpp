#include "devicecom/link/NYXProtocolFrame.h"

#include <array>

namespace QXL_VARDO {

namespace {

constexpr BYTE kLastSequenceId = 254;

constexpr std::array<WORD, 256> MakeCrcTable() {
    std::array<WORD, 256> table{};
    for (unsigned index = 0; index < table.size(); ++index) {
        unsigned crc = index << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
        table[index] = static_cast<WORD>(crc);
    }
    return table;
}

constexpr std::array<WORD, 256> kCrcTable = MakeCrcTable();

struct StatusText {
    int status;
    const char* text;
};

constexpr StatusText kStatusTexts[] = {
    {NYXProtocolFrame::HeaderValid, "Valid Header"},
    {NYXProtocolFrame::HeaderInvalid, "Header has invalid format"},
    {NYXProtocolFrame::HeaderIncomplete, "Header has not been completely received"},
    {NYXProtocolFrame::FrameValid, "Valid Frame"},
    {NYXProtocolFrame::FrameIncomplete, "Frame has not been completely received"},
    {NYXProtocolFrame::FrameTooLong, "Response length exceeds expected size"},
    {NYXProtocolFrame::HeaderInStream, "Header sequence found in message stream"},
    {NYXProtocolFrame::CrcMismatch, "Calculated crc don't fits received crc"},
    {NYXProtocolFrame::DeviceCrcError, "Box reports an invalid crc"},
    {NYXProtocolFrame::WrongSequenceId, "Package with wrong carriage control id received"},
};

} // namespace

BYTE NYXProtocolFrame::NextSequenceId() {
    m_sequenceId = m_sequenceId >= kLastSequenceId ? 1 : static_cast<BYTE>(m_sequenceId + 1);
    return m_sequenceId;
}

WORD NYXProtocolFrame::CalcCRC16(DWORD count, const BYTE* bytes, WORD initial) {
    WORD crc = initial;
    for (DWORD i = 0; i < count; ++i)
        crc = static_cast<WORD>((crc << 8) ^ kCrcTable[((crc >> 8) ^ bytes[i]) & 0xFF]);
    return crc;
}

CString NYXProtocolFrame::GetStatusText(int status) {
    for (const StatusText& entry : kStatusTexts) {
        if (entry.status == status)
            return entry.text;
    }
    CString unknown;
    unknown.Format("Unknown status %d", status);
    return unknown;
}

} // namespace QXL_VARDO
