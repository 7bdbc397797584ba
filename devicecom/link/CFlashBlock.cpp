#include "devicecom/link/CFlashBlock.h"

#include "devicecom/link/LinkLog.h"
#include "devicecom/link/NYXProtocolFrame.h"

namespace QXL_VARDO {

namespace {

constexpr DWORD kEmptyHeader = 0xFFFFFF;
constexpr DWORD kMaxRecordOffset = 448;
constexpr int kOffsetShift = 14;
constexpr long kRecordArea = 3;
constexpr long kCrcCovered = 508;
constexpr long kCrcField = 510;

DWORD LittleEndian(const BYTE* bytes, int count) {
    DWORD value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

} // namespace

DWORD CFlashBlock::Header(const BYTE* block) {
    return LittleEndian(block, 3);
}

WORD CFlashBlock::ComputedCrc(const BYTE* block) {
    return NYXProtocolFrame::CalcCRC16(kCrcCovered, block, 0);
}

WORD CFlashBlock::StoredCrc(const BYTE* block) {
    return static_cast<WORD>(LittleEndian(block + kCrcField, 2));
}

DWORD CFlashBlock::FirstRecordTime(const BYTE* block, const TimeRule& rule) {
    const DWORD header = Header(block);
    if (header == kEmptyHeader || (rule.zeroHeaderIsEmpty && header == 0)) {
        LogLine(LogInfo, rule.emptyText);
        return 0;
    }
    const DWORD offset = header >> kOffsetShift;
    if (offset > kMaxRecordOffset) {
        LogLine(LogInfo, rule.invalidOffsetText);
        return 0;
    }
    // The record's first byte is its kind; the time stamp follows it.
    return LittleEndian(block + kRecordArea + offset + 1, 4);
}

} // namespace QXL_VARDO
