#include "app/ui/dialogs/buses/CVARDOIO24RelayDlg.h"

#include "app/model/instructions/CVARDOIO24RelayInstruction.h"

CVARDOIO24RelayDlg::CVARDOIO24RelayDlg(CWnd* pParent) : CVARDOSwitchDlg(IDD, pParent, "CVARDOIO24RelayDlg") {}

CVARDOThresholdSwitchInstruction* CVARDOIO24RelayDlg::EditedInstruction() {
    return EntryInstruction<CVARDOIO24RelayInstruction>("Invalid Switch instruction");
}

// The module reads its limits with a decimal point; the edit keeps what was typed.
CString CVARDOIO24RelayDlg::StoredLimit(const CString& typed) const {
    CString stored = typed;
    stored.Replace(',', '.');
    return stored;
}

CString CVARDOIO24RelayDlg::NameOf(const CString& id, const CString& keptId, const CString& keptName) const {
    return ReferenceName(id, keptId, keptName);
}
