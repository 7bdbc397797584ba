/*
 * Each call empties the caller's array and refills it from a fixed table, so repeated calls add no
 * duplicates and a text's position is its table index.
 */
#include "app/ui/pages/config/CVARDORouterChoices.h"

namespace {

const char* const kRouterChoiceSpeeds[] = {"2400", "4800", "9600", "19200", "38400", "57600", "115200"};
const char* const kRouterChoiceParities[] = {"None[N]", "Even[E]", "Odd[O]", "Stop[2]"};

} // namespace

void CVARDORouterChoices::SpeedNames(CStringArray& names) {
    names.RemoveAll();
    for (const char* speed : kRouterChoiceSpeeds)
        names.Add(speed);
}

void CVARDORouterChoices::ParityNames(CStringArray& names) {
    names.RemoveAll();
    for (const char* parity : kRouterChoiceParities)
        names.Add(parity);
}
