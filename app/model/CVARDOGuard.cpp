#include "app/model/CVARDOGuard.h"

#include "zukcommon/CMonitor.h"

#include <string>

void CVARDOGuard::Log(const char* className, const char* operation) {
    zuk::CMonitor::getMonitor()->send(
        3, (std::string(className) + "::" + operation + " - unknown exception caught").c_str());
}
