#include "app/ui/framework/NewEntryDefaults.h"

#include "app/programs/CVARDOWorkTableEntry.h"
#include "zukcommon/CDateTime.h"

namespace vardo {

namespace {

zuk::CDateTime StartOfToday() {
    zuk::CDateTime start;
    start.SetCurrentTime(false, false);
    start.SetDateTime(start.GetYear(), start.GetMonth(), start.GetDay(), 0, 0, 0);
    return start;
}

} // namespace

void SetNewEntryDefaults(CVARDOWorkTableEntry& entry, const NewEntryValues& values) {
    entry.SetXPosition(values.column);
    entry.SetYPosition(values.row);
    entry.SetZPosition(values.tab);
    entry.SetLCDPosition(1);
    entry.SetAddress(values.address);
    entry.SetActive(0);
    entry.SetFlash(0);
    entry.SetSram(0);
    entry.SetAverage(0);
    entry.SetName(values.name);
    entry.SetUnit(values.unit);
    entry.SetId(values.tableId);
    entry.SetCycle("15");
    entry.SetMicroCycle("0");
    entry.SetTypeCycle("DEF_MINUTES");
    entry.SetTypeMicroCycle("DEF_SECONDS");
    entry.SetStartTime(StartOfToday());
}

} // namespace vardo
