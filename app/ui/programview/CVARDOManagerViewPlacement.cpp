// Placing instructions on the sheets: the units new entries start with, the empty first program
// and the removal of everything drawn.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"

namespace {

struct DefaultUnit {
    const char* type;
    const char* unit;
};

constexpr DefaultUnit kDefaultUnits[] = {
    {"DEF_READ_TEMP", "\xb0" "C"},  {"DEF_READ_AD", "V"},          {"DEF_READ_COUNTER", "kWh"},
    {"DEF_READ_STATE", "I/O"},      {"DEF_TIMER", "I/O"},          {"DEF_SWITCH", "I/O"},
    {"DEF_HEATCOLDMETER", "W"},     {"DEF_HEATCOLDMETER_X", "kWh"}, {"DEF_STATEINTEGRATOR", "%"},
    {"DEF_PEAKLOADOPTIMIZER", "I/O"}, {"DEF_MULTIFUNCTIONTIMER", "I/O"}, {"DEF_VE24ANALOG", "V"},
    {"DEF_VE24COUNTER", "kWh"},     {"DEF_VE24SWITCH", "I/O"},     {"DEF_VE24STATE", "I/O"},
};

} // namespace

CString CVARDOManagerView::GetEntryDefaultUnitFromType(const CString& strType) {
    for (const DefaultUnit& row : kDefaultUnits)
        if (strType.CompareNoCase(row.type) == 0)
            return row.unit;
    return "NN";
}

BOOL CVARDOManagerView::CreateEmptyProgram() {
    return vardo::Guarded("CVARDOManagerView::CreateEmptyProgram", FALSE, [&]() -> BOOL {
        if (!RemoveAllProgramsFromView()) {
            vardo::LogFailure("CVARDOManagerView::CreateEmptyProgram - Failed to remove all programs from view");
            return FALSE;
        }
        CString position = "1";
        if (!CreateProgram(position, TRUE)) {
            vardo::LogFailure("CVARDOManagerView::CreateEmptyProgram - Failed to create program with position: 1");
            return FALSE;
        }
        if (m_pPrograms->GetProgramWithPosition("1") == nullptr) {
            vardo::LogFailure("CVARDOManagerView::CreateEmptyProgram - Failed to get program with position: 1");
            return FALSE;
        }
        if (m_hWnd != nullptr)
            Invalidate();
        return TRUE;
    });
}

BOOL CVARDOManagerView::ClearSheetObjects() {
    if (CVARDOManagerDoc* document = GetManagerDocument())
        document->RemoveAll();
    m_strDeviceTitle.Empty();
    return TRUE;
}
