#include "app/model/instructions/CVARDOCalcExIdCheck.h"

#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"

namespace {

bool InNetworkVariables(CVARDOInstructionLookup& lookup, const CString& id) {
    if (lookup.GetNetworkVariableCount() <= 0) {
        lookup.FetchNetworkVariables();
        if (lookup.GetNetworkVariableCount() < 0) {
            vardo::LogFailure("NYXCalcEXDlg::IsValidId - Failed to get network variable Collection");
            return false;
        }
    }
    return lookup.HasNetworkVariable(id);
}

} // namespace

bool CVARDOCalcExIdCheck::IsValidId(LONGLONG id) {
    if (id > kLastId)
        return false;
    if (id >= kFirstSystemId)
        return true;
    CVARDOInstructionLookup* lookup = CVARDOInstructionLookup::GetCurrent();
    if (lookup == nullptr || !lookup->HasWorkTableCollection())
        return false;
    CString text;
    text.Format("%lld", static_cast<long long>(id));
    if (lookup->HasEntryWithTableId(text))
        return true;
    if (!lookup->HasConnectedDevice()) {
        vardo::LogFailure("NYXCalcEXDlg::IsValidId - Failed to receive connected device");
        return false;
    }
    if (!lookup->HasGlobalVariableCollection()) {
        vardo::LogFailure("NYXCalcEXDlg::IsValidId - Failed to get global variable collection");
        return false;
    }
    return lookup->HasGlobalVariable(text) || InNetworkVariables(*lookup, text);
}
