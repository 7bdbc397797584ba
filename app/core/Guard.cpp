#include "app/core/Guard.h"

#include "zukcommon/CMonitor.h"

namespace vardo {

void LogLine(int level, const CString& text) {
    zuk::CMonitor::getMonitor()->send(level, text);
}

void LogFailure(const CString& text) {
    LogLine(zuk::CMonitor::Error, text);
}

} // namespace vardo
