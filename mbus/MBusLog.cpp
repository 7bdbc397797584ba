#include "mbus/MBusLog.h"

#include "zukcommon/CMonitor.h"

namespace mbus::detail {

void Log(int level, const char* text) {
    zuk::CMonitor::getMonitor()->send(level, text);
}

} // namespace mbus::detail
