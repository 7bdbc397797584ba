#include "devicecom/link/CFlashBlock.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "devicecom/link/NYXProtocolFrame.h"

namespace QXL_VARDO {

namespace {

constexpr DWORD kEmptyHeader = 0xFFFFFF;
constexpr DWORD kMaxRecordOffset = 448;
constexpr int kOffsetShift = 14;
constexpr long kRecordArea = 3;
constexpr long kCrcCovered = 508;
constexpr long kCrcField = 510;

} // namespace

DWORD CFlashBlock::Header(const BYTE* block) {
    DWORD header = 0;
    CRecordCursor(block, 3).ReadUInt24(header);
    return header;
}

WORD CFlashBlock::ComputedCrc(const BYTE* block) {
    return NYXProtocolFrame::CalcCRC16(kCrcCovered, block, 0);
}

WORD CFlashBlock::StoredCrc(const BYTE* block) {
    return LittleEndianAt<WORD>(block + kCrcField);
}

DWORD CFlashBlock::FirstRecordTime(const BYTE* block, const TimeRule& rule) {
    const DWORD header = Header(block);
    if (header == kEmptyHeader || (rule.zeroHeaderIsEmpty && header == 0)) {
        LogLine(CMonitor::Info, rule.emptyText);
        return 0;
    }
    const DWORD offset = header >> kOffsetShift;
    if (offset > kMaxRecordOffset) {
        LogLine(CMonitor::Info, rule.invalidOffsetText);
        return 0;
    }
    // The record's first byte is its kind; the time stamp follows it.
    return LittleEndianAt<DWORD>(block + kRecordArea + offset + 1);
}

} // namespace QXL_VARDO
