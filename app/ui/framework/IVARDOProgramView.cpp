// The program view's helpers that need no view: answers of the device library, the program
// list's names, the program's message dialogs and the units new entries start with.
#include "app/ui/framework/IVARDOProgramView.h"

#include "app/core/CVARDOComValues.h"
#include "afx/CStringArray.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/Resource.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "com/_com_error.h"
#include "zukcommon/CVariantUtilities.h"

#include <cstdlib>

namespace {

// "Beenden", the one button of a notice.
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

} // namespace

bool IVARDOProgramView::IsConnectionUp(IVardoConnection* connection) {
    CComVariant connected;
    return connection != nullptr && SUCCEEDED(connection->Connected(&connected)) && CVARDOComValues::Flag(connected);
}

void IVARDOProgramView::ShowNotice(const CString& text, CWnd* parent) {
    CVARDOMessageDlg::Notify(text, vardo::LoadText(IDS_VARDO_QUIT), parent);
}

void IVARDOProgramView::ProgramNamesOf(const CVARDOWorkTableCollection& programs, CStringArray& names,
                                       zuk::CIntArray& priorities) {
    for (int position = 1; position <= kProgramPositions; ++position) {
        const CString text = vardo::DecimalText(position);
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
        return CVARDOComValues::Flag(answer);
    }
    SAFEARRAY* array = nullptr;
    zuk::CVariantUtilities::SafeArrayFromCIntArray(&array, priorities);
    const HRESULT sent = connection.SetWorkingTableNamesWithPriorities(&namesVariant, array, &answer);
    if (array != nullptr)
        SafeArrayDestroy(array);
    com::ThrowIfFailed(sent);
    return CVARDOComValues::Flag(answer);
}

BOOL IVARDOProgramView::AskYesNo(UINT nTextId, CWnd* parent) {
    CVARDOMessageDlg question(parent);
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

bool IVARDOProgramView::ShowEntrySheet(IVARDOProgramView* view, const char* owner, const CString& uniqueId,
                                       CVARDOWorkTableCollection* programs) {
    if (uniqueId.IsEmpty())
        return true;
    const CString where = vardo::Where(owner, "GetEntryPropertyAt") + " - ";
    CVARDOWorkTableEntry* entry = programs != nullptr ? programs->getEntryWithId(uniqueId) : nullptr;
    if (entry == nullptr) {
        vardo::LogFailure(where + "Failed to get entry with ID: " + uniqueId);
        return false;
    }
    std::unique_ptr<CVARDOWorkTableEntry> copy(view != nullptr ? view->GetEntryClone(entry) : nullptr);
    if (!copy) {
        vardo::LogFailure(where + "Failed to get clone entry from enty with ID: " + uniqueId);
        return false;
    }
    view->OpenEntrySheet(std::move(copy), programs, false, {});
    return true;
}
