#include "app/ui/framework/CVARDOCommandTypeColours.h"

namespace {

struct CommandTypeColour {
    const char* type;
    COLORREF colour;
    COLORREF text;
};

// Compared in this order, ignoring case; a name of no row is black in both.
constexpr CommandTypeColour kCommandTypeColours[] = {
    {"DEF_READ_TEMP", RGB(255, 0, 0), RGB(255, 255, 0)},
    {"DEF_READ_AD", RGB(0, 255, 0), RGB(0, 0, 0)},
    {"DEF_READ_COUNTER", RGB(0, 0, 255), RGB(255, 255, 255)},
    {"DEF_READ_STATE", RGB(128, 128, 255), RGB(255, 255, 255)},
    {"DEF_READ_MBUS", RGB(255, 128, 255), RGB(255, 128, 255)},
    {"DEF_MBUS_SYNC", RGB(203, 128, 144), RGB(203, 128, 144)},
    {"DEF_READ_MODBUS", RGB(128, 128, 64), RGB(128, 128, 64)},
    {"DEF_MODBUSTCP", RGB(128, 128, 64), RGB(128, 128, 64)},
    {"DEF_SBUS", RGB(128, 128, 64), RGB(128, 128, 64)},
    {"DEF_PID_CONTROL", RGB(128, 128, 64), RGB(128, 128, 64)},
    {"DEF_CLBUS", RGB(128, 128, 64), RGB(128, 128, 64)},
    {"DEF_READ_FIELD", RGB(0, 128, 64), RGB(0, 128, 64)},
    {"DEF_WRITE_FIELD", RGB(133, 128, 123), RGB(133, 128, 123)},
    {"DEF_LONBUS", RGB(200, 112, 92), RGB(155, 212, 111)},
    {"DEF_CALCULATOR_EXT", RGB(255, 192, 192), RGB(255, 192, 192)},
    {"DEF_CALCULATOR", RGB(255, 192, 192), RGB(255, 192, 192)},
    {"DEF_TIMER", RGB(206, 206, 255), RGB(206, 206, 255)},
    {"DEF_SWITCH", RGB(128, 128, 0), RGB(128, 128, 0)},
    {"DEF_HEATCOLDMETER", RGB(128, 100, 180), RGB(128, 100, 180)},
    {"DEF_HEATCOLDMETER_X", RGB(180, 50, 50), RGB(180, 50, 50)},
    {"DEF_PEAKLOADOPTIMIZER", RGB(0, 128, 199), RGB(0, 128, 199)},
    {"DEF_MESSAGEONWORKING", RGB(213, 213, 0), RGB(213, 213, 0)},
    {"DEF_MESSAGEONCOND", RGB(213, 213, 0), RGB(213, 213, 0)},
    {"DEF_MESSAGEONDATA", RGB(213, 213, 0), RGB(213, 213, 0)},
    {"DEF_STATEINTEGRATOR", RGB(128, 255, 255), RGB(128, 255, 255)},
    {"DEF_VE24ANALOG", RGB(113, 22, 35), RGB(140, 159, 56)},
    {"DEF_VE24COUNTER", RGB(113, 100, 25), RGB(222, 189, 44)},
    {"DEF_VE24SWITCH", RGB(228, 125, 200), RGB(100, 122, 200)},
    {"DEF_VE24STATE", RGB(128, 125, 100), RGB(200, 122, 100)},
    {"DEF_HX_CALC", RGB(150, 25, 150), RGB(60, 150, 200)},
};

const CommandTypeColour* RowOfType(const CString& type) {
    for (const CommandTypeColour& row : kCommandTypeColours)
        if (type.CompareNoCase(row.type) == 0)
            return &row;
    return nullptr;
}

} // namespace

COLORREF CVARDOCommandTypeColours::GetColorOfCommandType(const CString& strType) {
    const CommandTypeColour* row = RowOfType(strType);
    return row != nullptr ? row->colour : RGB(0, 0, 0);
}

COLORREF CVARDOCommandTypeColours::GetTextColorOfCommandType(const CString& strType) {
    const CommandTypeColour* row = RowOfType(strType);
    return row != nullptr ? row->text : RGB(0, 0, 0);
}
