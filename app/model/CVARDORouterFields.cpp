#include "app/model/CVARDORouterFields.h"

namespace {

const char* const kRouterSpeeds[] = {"2400", "4800", "9600", "19200", "38400", "57600", "115200"};
const char* const kRouterParities[] = {"None[N]", "Even[E]", "Odd[O]", "Stop[2]"};

} // namespace

void CVARDORouterFields::SpeedNames(CStringArray& names) {
    names.RemoveAll();
    for (const char* speed : kRouterSpeeds)
        names.Add(speed);
}

void CVARDORouterFields::ParityNames(CStringArray& names) {
    names.RemoveAll();
    for (const char* parity : kRouterParities)
        names.Add(parity);
}

CString CVARDORouterFields::DefaultSpeed() {
    return kRouterSpeeds[kDefaultSpeedEntry];
}

CString CVARDORouterFields::DefaultParity() {
    return kRouterParities[0];
}
