/*
 * Gives the instruction editors their common steps: set-up with logged failures, checks of the
 * main objects, name look-ups by ID, and the data-point chooser. The chooser methods are layered,
 * ChooseKeptReference on ChooseReference and that on ChooseDataPoint, and each outer one passes a
 * cancel on without touching its values. Name look-ups fall back to the name an editor kept, so an
 * unknown ID need not lose its text. The editor is a child of a page inside a sheet, so OK and
 * Cancel are handed to the parent's parent.
 */
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

#include "afxwin/controls/CStatic.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/dialogs/buses/CVARDOChoiceChannelDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/dialogs/instructions/IVARDOInstructionHost.h"
#include "app/ui/framework/IVARDOElementSheet.h"
#include "app/model/CVARDOTroviBox.h"

#include <cstdlib>

CVARDOInstructionEditorDlg::CVARDOInstructionEditorDlg(UINT nIDTemplate, CWnd* pParentWnd, const char* className)
    : CVARDOBaseDlg(nIDTemplate, pParentWnd), m_className(className) {}

BEGIN_MESSAGE_MAP(CVARDOInstructionEditorDlg, CVARDOBaseDlg)
ON_WM_DESTROY()
END_MESSAGE_MAP()

void CVARDOInstructionEditorDlg::OnDestroy() {
    m_picture.DeleteObject();
    m_nPictureId = 0;
    CVARDOBaseDlg::OnDestroy();
}

// The ID is recorded only after a successful load, so after a failed one GetPictureId gives 0 and
// not the previous picture's ID. A missing picture static is no failure: the bitmap is loaded and
// recorded without being displayed.
bool CVARDOInstructionEditorDlg::ShowPicture(int pictureId, UINT bitmapId) {
    m_picture.DeleteObject();
    m_nPictureId = 0;
    auto* picture = dynamic_cast<CStatic*>(GetDlgItem(pictureId));
    if (bitmapId == 0 || !m_picture.LoadBitmap(bitmapId)) {
        m_picture.DeleteObject();
        if (picture != nullptr)
            picture->SetBitmap(nullptr);
        LogEditorFailure("UpdatePicture", "Failed to load bitmap");
        return false;
    }
    m_nPictureId = bitmapId;
    if (picture != nullptr) {
        picture->SetBitmap(static_cast<HBITMAP>(m_picture.GetSafeHandle()));
        picture->Invalidate();
    }
    return true;
}

BOOL CVARDOInstructionEditorDlg::OnInitDialog() {
    // The base set-up runs in every case, but its FALSE ends the set-up only in an editor that
    // supplies a failure text.
    if (!CVARDOBaseDlg::OnInitDialog() && BaseFailureText() != nullptr) {
        LogEditorFailure("OnInitDialog", BaseFailureText());
        return FALSE;
    }
    if (Initialize())
        return TRUE;
    LogEditorFailure("OnInitDialog", InitializeFailureText());
    return FALSE;
}

BOOL CVARDOInstructionEditorDlg::Initialize() {
    return TRUE;
}

CString CVARDOInstructionEditorDlg::TextOf(int id) const {
    CString text;
    GetDlgItemText(id, text);
    return text;
}

int CVARDOInstructionEditorDlg::SelectedIn(int id, const CStringArray& list) const {
    // Sending to a missing control yields 0, which would pass for the first item, so the control
    // is looked up first.
    if (GetDlgItem(id) == nullptr)
        return -1;
    const int index = static_cast<int>(SendDlgItemMessage(id, CB_GETCURSEL));
    // CB_GETCURSEL gives -1 without a selection. The upper bound lets callers index `list`
    // directly: with four items, 3 passes and 4 becomes -1.
    return index >= 0 && index < list.GetSize() ? index : -1;
}

bool CVARDOInstructionEditorDlg::SelectMatching(int id, const CStringArray& list, const CString& text) {
    for (int index = 0; index < list.GetSize(); ++index)
        if (list[index].CompareNoCase(text) == 0) {
            // The list index doubles as the combo index, so the combo must hold its items in the
            // order of `list`. CB_SETCURSEL raises no CBN_SELCHANGE, so the editor's change
            // handler does not run.
            SendDlgItemMessage(id, CB_SETCURSEL, static_cast<WPARAM>(index));
            return true;
        }
    return false;
}

void CVARDOInstructionEditorDlg::LogEditorFailure(const char* where, const CString& text) const {
    vardo::LogFailure(Where(where) + " - " + text);
}

bool CVARDOInstructionEditorDlg::CheckMainObjects() {
    return CheckDocumentAndView() && TakeProgramCollection();
}

// Evaluation stops at the first failure, so one text is logged: with both view and entry missing,
// it is "Invalid view".
bool CVARDOInstructionEditorDlg::CheckMainObjectsAndEntry() {
    return CheckDocumentAndView() && CheckEntry() && TakeProgramCollection();
}

bool CVARDOInstructionEditorDlg::CheckDocumentAndView() const {
    if (m_pDoc == nullptr) {
        LogEditorFailure("InitValues", "Invalid document");
        return false;
    }
    if (m_pView == nullptr) {
        LogEditorFailure("InitValues", "Invalid view");
        return false;
    }
    return true;
}

bool CVARDOInstructionEditorDlg::CheckEntry() const {
    if (m_pEntry != nullptr)
        return true;
    LogEditorFailure("InitValues", "Invalid entry");
    return false;
}

bool CVARDOInstructionEditorDlg::TakeProgramCollection() {
    // The view is tested here too, because editors also call this without CheckDocumentAndView, as
    // CVARDOMessageOnCondDlg::InitValues does. A failure leaves m_pProgramCollection null, so no
    // earlier collection stays in use.
    m_pProgramCollection = m_pView != nullptr ? m_pView->GetWorkTableCollection() : nullptr;
    if (m_pProgramCollection == nullptr) {
        LogEditorFailure("InitValues", "Failed to get program collection");
        return false;
    }
    return true;
}

void CVARDOInstructionEditorDlg::TakeConnectedDevice() {
    m_device = m_pView != nullptr ? m_pView->GetConnectedTroviBox() : NYXAutoRelease<CVARDOTroviBox>();
}

CString CVARDOInstructionEditorDlg::ReferenceName(const CString& id, const CString& keptId,
                                                  const CString& keptName) const {
    CString name;
    if (m_pView != nullptr && m_pView->GetNameOfId(static_cast<WORD>(std::atoi(id)), name))
        return name;
    // The IDs are compared as text. With "812" and "Pump" kept and 812 unknown to the view, "812"
    // gives "Pump", "81" gives an empty name, and typing "812" again brings "Pump" back.
    return id == keptId ? keptName : CString();
}

CString CVARDOInstructionEditorDlg::ProgramEntryName(const CString& id, const CString& keptId,
                                                     const CString& keptName) const {
    const CVARDOWorkTableEntry* entry =
        m_pProgramCollection != nullptr ? m_pProgramCollection->getEntryWithTableId(id) : nullptr;
    if (entry != nullptr)
        return entry->GetName();
    return id == keptId ? keptName : CString();
}

void CVARDOInstructionEditorDlg::PressSheetOK() {
    CWnd* page = GetParent();
    auto* sheet = dynamic_cast<IVARDOElementSheet*>(page != nullptr ? page->GetParent() : nullptr);
    if (sheet != nullptr)
        sheet->PressButtonOK();
}

// The base OnCancel is not called, since CDialog's version would end this embedded child and leave
// the sheet open.
void CVARDOInstructionEditorDlg::OnCancel() {
    CWnd* page = GetParent();
    if (auto* sheet = dynamic_cast<CPropertySheet*>(page != nullptr ? page->GetParent() : nullptr))
        sheet->PressButton(PSBTN_CANCEL);
}

BOOL CVARDOInstructionEditorDlg::ChooseDataPoint(CString& id, CString& name, const CString& type) {
    CVARDOChoiceChannelDlg chooser(this);
    chooser.m_strID = id;
    chooser.m_strName = name;
    chooser.m_strType = type;
    INT_PTR result = IDCANCEL;
    {
        // The inner scope ends the wait cursor as soon as the chooser has closed.
        CWaitCursor wait;
        result = chooser.DoModal();
    }
    if (result != IDOK)
        return FALSE;
    id = chooser.m_strID;
    name = chooser.m_strName;
    return TRUE;
}

// The number makes a round trip through decimal text: 812 goes in as "812", and a chosen "1040"
// comes back as 1040. The chooser starts with an empty name, and the name it returns is dropped.
BOOL CVARDOInstructionEditorDlg::ChooseDataPointId(int& id) {
    CString chosen = vardo::DecimalText(id);
    CString name;
    if (!ChooseDataPoint(chosen, name))
        return FALSE;
    id = std::atoi(chosen);
    return TRUE;
}

void CVARDOInstructionEditorDlg::ChooseEntryReference() {
    auto* page = dynamic_cast<IVARDOInstructionHost*>(GetParent());
    if (page == nullptr || m_pEntry == nullptr) {
        LogEditorFailure("OnButtonSignalChannelView", "Failed to get parent window");
        return;
    }
    CString id = m_pEntry->GetAddress();
    // An address that does not read as a positive number, such as an empty text or "0", is not
    // looked up, and the chooser then starts without a name.
    const CVARDOWorkTableEntry* named =
        std::atol(id) > 0 && m_pProgramCollection != nullptr ? m_pProgramCollection->getEntryWithTableId(id) : nullptr;
    CString name = named != nullptr ? named->GetName() : CString();
    if (!ChooseDataPoint(id, name))
        return;
    const CVARDOWorkTableEntry* chosen =
        m_pProgramCollection != nullptr ? m_pProgramCollection->getEntryWithTableId(id) : nullptr;
    // Entry and page are written in pairs so that both hold the same address and unit. The address
    // is taken over even when no unit is found for it.
    m_pEntry->SetAddress(id);
    page->SetAddress(id);
    if (chosen != nullptr) {
        m_pEntry->SetUnit(chosen->GetUnit());
        page->SetUnit(chosen->GetUnit());
        return;
    }
    // Reached only when no program entry has the ID. If the device is absent or does not know the
    // variable either, both units stay as they were.
    CVARDONetworkVariableCollection* variables =
        m_device.get() != nullptr ? m_device->GetNetworkVariableCollection() : nullptr;
    if (const CVARDONetworkVariable* variable = variables != nullptr ? variables->GetVariableWithId(id) : nullptr) {
        m_pEntry->SetUnit(variable->GetUnit());
        page->SetUnit(variable->GetUnit());
    }
}

BOOL CVARDOInstructionEditorDlg::ChooseKeptReference(int idEdit, int nameEdit, CString& keptId, CString& keptName) {
    if (!ChooseReference(idEdit, nameEdit))
        return FALSE;
    // The texts are read back only now, so change handlers that ran while the edits were being
    // filled still saw the previous kept pair.
    keptId = TextOf(idEdit);
    keptName = TextOf(nameEdit);
    return TRUE;
}

BOOL CVARDOInstructionEditorDlg::ChooseReference(int idEdit, int nameEdit, const CString& type) {
    CString id;
    CString name;
    GetDlgItemText(idEdit, id);
    GetDlgItemText(nameEdit, name);
    if (!ChooseDataPoint(id, name, type))
        return FALSE;
    // The ID goes in first because its change handler may rewrite the name edit at once; the
    // chosen name, set last, then stands.
    SetDlgItemText(idEdit, id);
    SetDlgItemText(nameEdit, name);
    return TRUE;
}
