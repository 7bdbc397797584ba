// The program view's helpers that need no view: answers of the device library, the program
// list's names, the program's message dialogs, the units new entries start with and the fixed
// colours of the command types.
#include "app/ui/framework/IVARDOProgramView.h"

#include "afx/CStringArray.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/IVARDODocument.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "com/_com_error.h"
#include "zukcommon/CVariantUtilities.h"

#include <cstdlib>

namespace {

// "Beenden", the one button of a notice.
constexpr UINT kQuitText = 33561;
constexpr int kProgramPositions = 16;

struct DefaultUnit {
    const char* type;
    const char* unit;
};

constexpr DefaultUnit kDefaultUnits[] = {
    {"DEF_READ_TEMP", "\xb0"
                      "C"},
    {"DEF_READ_AD", "V"},
    {"DEF_READ_COUNTER", "kWh"},
    {"DEF_READ_STATE", "I/O"},
    {"DEF_TIMER", "I/O"},
    {"DEF_SWITCH", "I/O"},
    {"DEF_HEATCOLDMETER", "W"},
    {"DEF_HEATCOLDMETER_X", "kWh"},
    {"DEF_STATEINTEGRATOR", "%"},
    {"DEF_PEAKLOADOPTIMIZER", "I/O"},
    {"DEF_MULTIFUNCTIONTIMER", "I/O"},
    {"DEF_VE24ANALOG", "V"},
    {"DEF_VE24COUNTER", "kWh"},
    {"DEF_VE24SWITCH", "I/O"},
    {"DEF_VE24STATE", "I/O"},
};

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

bool IVARDOProgramView::IsTrueResult(const VARIANT& result) {
    CComVariant flag;
    return SUCCEEDED(flag.ChangeType(VT_BOOL, &result)) && flag.boolVal != VARIANT_FALSE;
}

bool IVARDOProgramView::IsConnectionUp(IVardoConnection* connection) {
    CComVariant connected;
    return connection != nullptr && SUCCEEDED(connection->Connected(&connected)) && IsTrueResult(connected);
}

void IVARDOProgramView::ShowNotice(const CString& text, CWnd* parent) {
    CVARDOMessageDlg message(parent);
    message.m_strText = text;
    message.m_strCancelText = vardo::LoadText(kQuitText);
    message.m_bShowOk = FALSE;
    message.DoModal();
}

void IVARDOProgramView::ProgramNamesOf(const CVARDOWorkTableCollection& programs, CStringArray& names,
                                       zuk::CIntArray& priorities) {
    for (int position = 1; position <= kProgramPositions; ++position) {
        CString text;
        text.Format("%i", position);
        const CVARDOWorkTable* program = programs.GetProgramWithPosition(text);
        names.Add(program != nullptr ? program->GetName() : CString());
        priorities.Add(program != nullptr ? std::atoi(program->GetPriority()) : 0);
    }
}

bool IVARDOProgramView::SendProgramNames(IVardoConnection& connection, const CStringArray& names,
                                         const zuk::CIntArray& priorities, int firmware) {
    CComVariant namesVariant;
    zuk::CVariantUtilities::VariantFromCStringArray(namesVariant, names);
    CComVariant answer;
    if (firmware < kFirstFirmwareWithPriorities) {
        com::ThrowIfFailed(connection.SetWorkingTableNames(&namesVariant, &answer));
        return IsTrueResult(answer);
    }
    SAFEARRAY* array = nullptr;
    zuk::CVariantUtilities::SafeArrayFromCIntArray(&array, priorities);
    const HRESULT sent = connection.SetWorkingTableNamesWithPriorities(&namesVariant, array, &answer);
    if (array != nullptr)
        SafeArrayDestroy(array);
    com::ThrowIfFailed(sent);
    return IsTrueResult(answer);
}

BOOL IVARDOProgramView::AskYesNo(UINT nTextId) {
    CVARDOMessageDlg question;
    question.m_strText = vardo::LoadText(nTextId);
    question.m_strOkText = vardo::LoadText(IVARDODocument::kTextYes);
    question.m_strCancelText = vardo::LoadText(IVARDODocument::kTextNo);
    return question.DoModal() == IDOK;
}

CString IVARDOProgramView::GetEntryDefaultUnitFromType(const CString& strType) {
    for (const DefaultUnit& row : kDefaultUnits)
        if (strType.CompareNoCase(row.type) == 0)
            return row.unit;
    return "NN";
}

COLORREF IVARDOProgramView::GetColorOfCommandType(const CString& strType) {
    const CommandTypeColour* row = RowOfType(strType);
    return row != nullptr ? row->colour : RGB(0, 0, 0);
}

COLORREF IVARDOProgramView::GetTextColorOfCommandType(const CString& strType) {
    const CommandTypeColour* row = RowOfType(strType);
    return row != nullptr ? row->text : RGB(0, 0, 0);
}
