#include "devicecom/objects/CIO24SwitchInstruction.h"

#include "devicecom/base/LinkLog.h"

bool CIO24SwitchInstruction::build(const BYTE* data, LONG length) {
    constexpr LONG kRecordBytes = 15;
    if (data == nullptr || length != kRecordBytes) {
        QXL_VARDO::LogLine(QXL_VARDO::CMonitor::Error, "CIO24SwitchInstruction::build - invalid instruction size");
        return false;
    }
    return CSwitchInstruction::build(data, length);
}
