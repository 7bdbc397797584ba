// The M-Bus generator's "Generieren": M-Bus read instructions for the selected rows in the
// program view's sheets, an instruction the program holds already updated or skipped as asked.
#include "app/ui/dialogs/buses/CVARDOMBusReadChannelDlg.h"

#include "afxwin/window/WaitCursor.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/dialogs/programs/CVARDOCheckProgramsDlg.h"
#include "app/ui/dialogs/buses/CVARDOMBusTemplateLine.h"
#include "app/ui/dialogs/buses/CVARDOMbusChannelExistDlg.h"
#include "app/ui/framework/IVARDOMainFrame.h"

namespace {

enum GenerateCheck { kGenerateByName, kGenerateByAddress, kGenerateByType };

} // namespace

bool CVARDOMBusReadChannelDlg::MakeRunSheet(int sheetCounter) {
    CString position;
    if (!m_pView->CreateProgram(position, TRUE))
        return false;
    CString name;
    name.Format("%s%d", vardo::LoadText(IDS_VARDO_MBUS_PROGRAM_SHEET).GetString(), sheetCounter);
    if (CVARDOWorkTable* program = m_pView->GetWorkTableCollection()->GetProgramWithPosition(position))
        program->SetName(name);
    if (CVARDOFolderTabCtrl* tabs = m_pView->GetFolderTabCtrl())
        tabs->SetItemTextWithPosition(position, name);
    return true;
}

BOOL CVARDOMBusReadChannelDlg::AskExisting(const CVARDOMbusInstruction& meter, const BOOL checks[3], bool& exists) {
    exists = false;
    if (!checks[kGenerateByName] && !checks[kGenerateByAddress] && !checks[kGenerateByType])
        return TRUE;
    exists = m_pView->GetWorkTableCollection()->getMBusEntryWithInstructions(
                 checks[kGenerateByName], meter.GetName(), checks[kGenerateByAddress], meter.GetAddress(),
                 checks[kGenerateByType], meter.IsPrimary() ? TRUE : FALSE) != nullptr;
    if (!exists || m_nNoFurtherQuestion != 0)
        return TRUE;
    CVARDOMbusChannelExistDlg question(this);
    question.m_strName = meter.GetName();
    question.m_strAddress = meter.GetAddress();
    question.m_strType = CVARDOMBusTemplateLine::ModeText(meter);
    if (question.DoModal() != IDOK)
        return FALSE;
    m_nUpdate = question.m_bUpdate ? 1 : 0;
    m_nNoFurtherQuestion = question.m_bNoFurtherQuestion ? 1 : 0;
    return TRUE;
}

void CVARDOMBusReadChannelDlg::OnOK() {
    const bool done = vardo::Guarded("CVARDOMBusReadChannelDlg::OnOK", true, [&] {
        CWaitCursor wait;
        IVARDOMainFrame* frame = m_pDoc != nullptr && m_pApp != nullptr ? m_pApp->MainFrame() : nullptr;
        if (m_pApp == nullptr) {
            vardo::LogFailure("CVARDOMBusReadChannelDlg::OnOK - Invalid main application");
            return false;
        }
        if (frame == nullptr) {
            vardo::LogFailure("CVARDOMBusReadChannelDlg::OnOK - Failed to get main frame");
            return false;
        }
        if (m_pView == nullptr || m_pView->GetWorkTableCollection() == nullptr) {
            vardo::LogFailure("CVARDOMBusReadChannelDlg::OnOK - Failed to get program collection");
            return false;
        }
        CVARDOCheckProgramsDlg options(this);
        if (options.DoModal() != IDOK)
            return false;
        const bool newSheet = options.m_nCreateNewProgram == 1;
        const BOOL checks[3] = {options.m_nCheckForSameName == 1, options.m_nCheckForSameAddress == 1,
                                options.m_nCheckForSameType == 1};
        frame->SetActiveMainTabViewWithIndex(0);
        int sheetCounter = 1;
        m_pView->CalculateTableItem();
        bool sheetMade = false;
        if (m_pView->GetWorkTableCollection()->GetProgramCount() == 0) {
            m_pView->InsertNewProgram();
            if (newSheet)
                sheetMade = MakeRunSheet(sheetCounter);
        }
        const bool all = m_list.IsHeaderChecked() != FALSE;
        int position = 0;
        for (int key = 0; key < GetEntryCount(); ++key) {
            if (!all && (m_list.GetItemState(key, LVIS_SELECTED) & LVIS_SELECTED) == 0)
                continue;
            CVARDOWorkTableEntry* entry = GetEntry(key);
            CVARDOMbusInstruction* meter = MeterOf(entry);
            if (meter == nullptr) {
                vardo::LogFailure(CString("CMainFrame::OnMBusReadChannel - Failed to get instruction with ID: ") +
                                  std::to_string(key).c_str());
                return false;
            }
            bool exists = false;
            if (!AskExisting(*meter, checks, exists))
                return false;
            // The run's new sheet, also when no check was chosen.
            if (position == 0 && !exists && newSheet && !sheetMade)
                sheetMade = MakeRunSheet(sheetCounter);
            if (exists && m_nUpdate == 0)
                continue;
            int created = 0;
            m_pView->CreateMBusChannelFromList(position, meter, &created, entry->IsActive() ? 1 : 0,
                                               entry->IsFlash() ? 1 : 0);
            if (created != 0 && ++position == kSheetCells) {
                position = 0;
                MakeRunSheet(++sheetCounter);
            }
        }
        m_pView->UpdateAllPrograms();
        m_pView->Invalidate();
        return true;
    });
    if (done)
        DestroyWindow();
}
