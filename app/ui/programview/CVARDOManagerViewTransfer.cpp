// The programs of the view as the transfer to the device sees them: the program of the current
// tab and whether there is a tab, and removing programs together with their tabs and drawing,
// also as an action list's entries describe them (CVARDOEntryRemovals); the programs sent to the
// connected device, made permanent there and read back from it (CVARDOProgramTransfer), with
// their commands; and a device dropped on the view.
#include "app/ui/programview/CVARDOManagerView.h"

#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "com/CComVariant.h"
#include "app/document/CVARDODrawObject.h"
#include "app/ui/programview/CVARDOEntryRemovals.h"
#include "app/ui/programview/CVARDOProgramTransfer.h"
#include "app/ui/Resource.h"

CVARDOWorkTableCollection* CVARDOManagerView::GetWorkTableCollection() {
    return m_pPrograms;
}

BOOL CVARDOManagerView::IsFolderTabCtrlHaveItems() {
    return vardo::Guarded("CVARDOManagerView::IsFolderTabCtrlHaveItems", FALSE, [&]() -> BOOL {
        return m_pFolderTab != nullptr && ::IsWindow(m_pFolderTab->m_hWnd) && m_pFolderTab->GetItemCount() > 0;
    });
}

CVARDOWorkTable* CVARDOManagerView::GetSelectedProgram() {
    return vardo::Guarded("CVARDOManagerView::GetSelectedProgram", static_cast<CVARDOWorkTable*>(nullptr),
                          [&]() -> CVARDOWorkTable* {
                              const CString position = GetActiveFolderTabItemPosition();
                              return position.IsEmpty() ? nullptr : m_pPrograms->GetProgramWithPosition(position);
                          });
}

BOOL CVARDOManagerView::RemoveAllProgramsFromView() {
    return vardo::Guarded("CVARDOManagerView::RemoveAllProgramsFromView", FALSE, [&]() -> BOOL {
        StopCurrentValueTimer();
        if (m_pFolderTab != nullptr)
            m_pFolderTab->RemoveAllItems();
        m_pPrograms->RemoveAllPrograms();
        ClearSheetObjects();
        if (m_hWnd != nullptr)
            Invalidate();
        return TRUE;
    });
}

BOOL CVARDOManagerView::RemoveProgramWithId(CString uniqueId) {
    return vardo::Guarded("CVARDOManagerView::RemoveProgramWithId", FALSE, [&]() -> BOOL {
        if (uniqueId.IsEmpty()) {
            vardo::LogFailure("CVARDOManagerView::RemoveProgramWithId - Empty program ID");
            return FALSE;
        }
        const CVARDOWorkTable* program = m_pPrograms->GetProgramWithId(uniqueId);
        if (program == nullptr) {
            vardo::LogFailure("CVARDOManagerView::RemoveProgramWithId - Failed to get program with ID: " + uniqueId);
            return FALSE;
        }
        const CString position = program->GetId();
        // The boxes go with the rebuild below, which makes them from the remaining programs.
        if (m_pFolderTab == nullptr ||
            (!m_pFolderTab->RemoveItemWithProgramId(uniqueId) && !m_pFolderTab->RemoveItemWithPosition(position))) {
            vardo::LogFailure(
                "CVARDOManagerView::RemoveProgramWithId - Failed to remove from table program with position: " +
                position);
            return FALSE;
        }
        if (!m_pPrograms->RemoveProgramWithId(uniqueId) && !m_pPrograms->RemoveProgramWithPosition(position)) {
            vardo::LogFailure(
                "CVARDOManagerView::RemoveProgramWithId - Failed to remove from collection program with position: " +
                position);
            return FALSE;
        }
        UpdateAllPrograms();
        if (m_pFolderTab->GetItemCount() > 0)
            SelectFirstProgramItem();
        else
            ClearSheetObjects();
        if (m_hWnd != nullptr)
            Invalidate();
        return TRUE;
    });
}

BOOL CVARDOManagerView::RemoveSelectedProgram() {
    return vardo::Guarded("CVARDOManagerView::RemoveSelectedProgram", FALSE, [&]() -> BOOL {
        if (!AskYesNo(IDS_VARDO_REMOVE_SELECTED_PROGRAM_QUESTION))
            return TRUE;
        const CVARDOWorkTable* program = GetSelectedProgram();
        if (program == nullptr) {
            vardo::LogFailure("CVARDOManagerView::RemoveSelectedProgram - Failed to get selected program");
            return FALSE;
        }
        if (!RemoveProgramWithId(program->GetUniqueId())) {
            vardo::LogFailure("CVARDOManagerView::RemoveSelectedProgram - Failed to remove selected program");
            return FALSE;
        }
        if (m_pPrograms->GetProgramCount() > 0)
            SelectFirstProgramItem();
        else
            StopCurrentValueTimer();
        return TRUE;
    });
}

BOOL CVARDOManagerView::AllProgramsRemove() {
    return vardo::Guarded("CVARDOManagerView::AllProgramsRemove", FALSE, [&]() -> BOOL {
        if (!AskYesNo(IDS_VARDO_REMOVE_ALL_PROGRAMS_QUESTION))
            return TRUE;
        if (!RemoveAllProgramsFromView()) {
            vardo::LogFailure("CVARDOManagerView::AllProgramsRemove - Failed to remove all programs from view");
            return FALSE;
        }
        return TRUE;
    });
}

CComPtr<IWorkingTableEntry> CVARDOManagerView::CreateAndFillWorkingTableEntry(IWorkingTableSet* set,
                                                                              CVARDOWorkTableEntry* entry,
                                                                              BOOL /*flag*/, int* firmware) {
    return vardo::Guarded("CVARDOManagerView::CreateAndFillWorkingTableEntry", CComPtr<IWorkingTableEntry>(),
                          [&]() -> CComPtr<IWorkingTableEntry> {
                              CComPtr<IWorkingTableEntry> server;
                              set->Add(static_cast<WorkingTableType>(entry->getWorkTableType()), &server);
                              if (!server)
                                  return CComPtr<IWorkingTableEntry>();
                              server->put_FirmwareVersion(CComVariant(static_cast<long>(*firmware)));
                              if (!entry->CreateAndFillWorkingTableEntry(server, *firmware)) {
                                  vardo::LogFailure(
                                      "CVARDOManagerView::CreateAndFillWorkingTableEntry - WriteToWorkTable failed");
                                  return CComPtr<IWorkingTableEntry>();
                              }
                              return server;
                          });
}

BOOL CVARDOManagerView::FillWorkingTableSetFromBoxes(const BoxWalkTexts& texts, CComPtr<IWorkingTableSet>& set,
                                                     const CString& mac) {
    const CString operation = CString(texts.operation) + " - ";
    set.Release();
    if (FAILED(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_SERVER)) || !set) {
        vardo::LogFailure(operation + texts.createFailed);
        return FALSE;
    }
    CVARDOManagerDoc* document = GetManagerDocument();
    if (document == nullptr) {
        vardo::LogFailure(operation + "Invalid document");
        return FALSE;
    }
    auto* objects = document->GetObjects();
    if (objects == nullptr) {
        vardo::LogFailure(operation + "Failed to get objects list");
        return FALSE;
    }
    for (POSITION at = objects->GetHeadPosition(); at != nullptr;) {
        CVARDODrawObject* object = objects->GetNext(at);
        if (object == nullptr) {
            vardo::LogFailure(operation + "Failed to get object from list");
            return FALSE;
        }
        if (!object->IsOfType("TYPE_INPUT"))
            continue;
        const CString tableId = object->GetTableId();
        if (tableId.IsEmpty()) {
            vardo::LogFailure(operation + "Invalid object table Id");
            return FALSE;
        }
        CVARDOWorkTableEntry* entry = m_pPrograms->getEntryWithTableId(tableId);
        if (entry == nullptr) {
            vardo::LogFailure(operation + texts.noEntry + tableId);
            return FALSE;
        }
        if (!mac.IsEmpty()) {
            object->SetDeviceMacId(mac);
            entry->SetTroviboxMacId(mac);
        }
        if (!CreateAndFillWorkingTableEntry(set, entry, 0, &ConnectedUnit().m_nFirmwareVersion)) {
            vardo::LogFailure(operation + texts.noServerEntry + tableId);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CVARDOManagerView::CreateWorkingTableSetFromFolderTabs(CComPtr<IWorkingTableSet>& set) {
    static constexpr BoxWalkTexts kTexts{
        "CVARDOManagerView::CreateWorkingTableSetFromFolderTabs", "Failed to create WorkingTableSet interface",
        "Failed to get program enty with ID: ", "Failed to create device entry with ID: "};
    return vardo::Guarded(kTexts.operation, FALSE,
                          [&]() -> BOOL { return FillWorkingTableSetFromBoxes(kTexts, set, CString()); });
}

BOOL CVARDOManagerView::CreateChannelsFromFolderTabs() {
    static constexpr BoxWalkTexts kTexts{
        "CVARDOManagerView::CreateChannelsFromFolderTabs", "Failed to create instance from IWorkingTableSet interface",
        "Failed to get enty with table ID: ", "Failed to create working table entry with table ID: "};
    return vardo::Guarded(kTexts.operation, FALSE, [&]() -> BOOL {
        if (!ConnectedUnit().m_device) {
            vardo::LogFailure(CString(kTexts.operation) + " - Invalid connected device");
            return FALSE;
        }
        const CString mac = ConnectedUnit().m_device->GetMacAddress();
        if (mac.IsEmpty()) {
            vardo::LogFailure(CString(kTexts.operation) + " - Invalid device MAC Id");
            return FALSE;
        }
        CComPtr<IWorkingTableSet> set;
        if (!FillWorkingTableSetFromBoxes(kTexts, set, mac))
            return FALSE;
        if (CVARDOManagerDoc* document = GetManagerDocument())
            document->SetWorkingTableSet(set);
        return TRUE;
    });
}

BOOL CVARDOManagerView::RemoveEntryFromUndoRedoAction(CVARDOWorkTableEntry* entry) {
    return CVARDOEntryRemovals(*this).RemoveEntryFromUndoRedoAction(entry);
}

BOOL CVARDOManagerView::RemoveEntryCollectionFromUndoRedoAction(CVARDOWorkTable* entries) {
    return CVARDOEntryRemovals(*this).RemoveEntryCollectionFromUndoRedoAction(entries);
}

BOOL CVARDOManagerView::RemoveTemplateEntryCollectionFromUndoRedoAction(CVARDOTemplate* entries) {
    return CVARDOEntryRemovals(*this).RemoveTemplateEntryCollectionFromUndoRedoAction(entries);
}

BOOL CVARDOManagerView::RemoveProgramFromUndoRedoAction(CVARDOWorkTable* program) {
    return CVARDOEntryRemovals(*this).RemoveProgramFromUndoRedoAction(program);
}

BOOL CVARDOManagerView::RemoveProgramCollectionFromUndoRedoAction(CVARDOWorkTableCollection* programs) {
    return CVARDOEntryRemovals(*this).RemoveProgramCollectionFromUndoRedoAction(programs);
}

CVARDOProgramTransfer::ViewState CVARDOManagerView::TransferState() {
    return {m_pPrograms, ConnectedUnit().m_device, ConnectedUnit().m_nFirmwareVersion, m_nUpload, m_pMainFrame};
}

BOOL CVARDOManagerView::SetProgramCollectionInConnectedDevice(IVardoConnection* connection, IWorkingTableSet* set) {
    return CVARDOProgramTransfer(*this, TransferState()).SetProgramCollectionInConnectedDevice(connection, set);
}

BOOL CVARDOManagerView::TestAllProgramsInDevice() {
    return CVARDOProgramTransfer(*this, TransferState()).TestAllProgramsInDevice();
}

int CVARDOManagerView::SaveAllProgramsInDevice() {
    return CVARDOProgramTransfer(*this, TransferState()).SaveAllProgramsInDevice();
}

BOOL CVARDOManagerView::ViewAllProgramsFromConnectedDevice() {
    return CVARDOProgramTransfer(*this, TransferState()).ViewAllProgramsFromConnectedDevice();
}

BOOL CVARDOManagerView::ReadAllProgramsFromConnectedDevice() {
    return CVARDOProgramTransfer(*this, TransferState()).ReadAllProgramsFromConnectedDevice();
}

BOOL CVARDOManagerView::ReadSelectedDevicePrograms(CString strDeviceId) {
    return CVARDOProgramTransfer(*this, TransferState()).ReadSelectedDevicePrograms(strDeviceId);
}

BOOL CVARDOManagerView::ReadSelectedSubDevicePrograms(CString strDeviceId) {
    return CVARDOProgramTransfer(*this, TransferState()).ReadSelectedSubDevicePrograms(strDeviceId);
}

void CVARDOManagerView::OnTestAllProgramsInDevice() {
    TestAllProgramsInDevice();
}

void CVARDOManagerView::OnUpdateTestAllProgramsInDevice(CCmdUI* pCmdUI) {
    CVARDOManagerDoc* document = GetManagerDocument();
    pCmdUI->Enable(document != nullptr && document->GetConnection() && m_pPrograms->GetProgramCount() > 0 &&
                   document->GetRightOfAccess() != 1);
}

void CVARDOManagerView::OnSaveAllProgramsInDevice() {
    if (AskYesNo(IDS_VARDO_SAVE_PROGRAMS_IN_DEVICE_QUESTION))
        m_nUpload = SaveAllProgramsInDevice();
}

void CVARDOManagerView::OnUpdateSaveAllProgramsInDevice(CCmdUI* pCmdUI) {
    CVARDOManagerDoc* document = GetManagerDocument();
    pCmdUI->Enable(document != nullptr && document->GetConnection() && m_nUpload != 0 &&
                   document->GetRightOfAccess() != 1);
}

void CVARDOManagerView::OnCloseTroviBoxPrograms() {
    vardo::Guarded("CVARDOManagerView::OnCloseTroviBoxPrograms", [&] {
        CVARDOMessageDlg question;
        question.m_strText = vardo::LoadText(IDS_VARDO_SAVE_PROGRAMS_IN_DEVICE_QUESTION);
        if (question.DoModal() == IDOK) {
            CWaitCursor wait;
            // Programs that could not reach the device stay in the view, so that no edit is lost.
            if (!TestAllProgramsInDevice())
                return;
            m_nUpload = SaveAllProgramsInDevice();
            if (m_nUpload)
                return;
        }
        CWaitCursor wait;
        if (!RemoveAllProgramsFromView())
            vardo::LogFailure("CVARDOManagerView::OnCloseTroviBoxPrograms - Failed to remove all programs from view");
    });
}

void CVARDOManagerView::OnCommandAllProgramsRefresh() {
    vardo::Guarded("CVARDOManagerView::OnAllProgramsRefresh", [&] {
        const bool tabs = IsFolderTabCtrlHaveItems() && m_pFolderTab != nullptr;
        const int current = tabs ? m_pFolderTab->GetCurSel() : -1;
        if (!UpdateAllPrograms()) {
            vardo::LogFailure("CVARDOManagerView::OnAllProgramsRefresh - Failed to update all programs");
            return;
        }
        if (tabs && IsFolderTabCtrlHaveItems())
            m_pFolderTab->SetCurSel(current);
    });
}

void CVARDOManagerView::OnUpdateCloseTroviBoxPrograms(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsFolderTabCtrlHaveItems());
}

void CVARDOManagerView::OnUpdateAllProgramsRefresh(CCmdUI* pCmdUI) {
    OnUpdateWithProgramTabs(pCmdUI);
}

void CVARDOManagerView::OnProgramRemove() {
    vardo::Guarded("CVARDOManagerView::OnProgramRemove", [&] {
        CWaitCursor wait;
        if (!RemoveSelectedProgram())
            vardo::LogFailure("CVARDOManagerView::OnProgramRemove - Failed to remove selected program");
    });
}

void CVARDOManagerView::OnAllProgramsRemove() {
    AllProgramsRemove();
}

void CVARDOManagerView::OnUpdateProgramRemove(CCmdUI* pCmdUI) {
    CVARDOManagerDoc* document = GetManagerDocument();
    pCmdUI->Enable(IsFolderTabCtrlHaveItems() && (document == nullptr || document->GetRightOfAccess() != 1));
}

// ---- A device dropped on the view.

void CVARDOManagerView::AddDevice(const CString& deviceId) {
    vardo::Guarded("CVARDOManagerView::AddDevice", [&] {
        const CString prefix = "CVARDOManagerView::AddDevice - ";
        IVARDOMainFrame* frame = m_pMainFrame;
        if (frame != nullptr)
            frame->SetActiveMainTabViewWithIndex(0);
        CVARDOManagerDoc* document = GetManagerDocument();
        if (document == nullptr || !document->ReadWorkingTableSet()) {
            vardo::LogFailure(prefix + "Failed to read working table set");
            return;
        }
        CVARDOWorkSpace* workspace = document->GetWorkSpace();
        if (workspace == nullptr) {
            vardo::LogFailure(prefix + "Failed to get workspace");
            return;
        }
        Device dropped = workspace->GetDeviceWithId(deviceId);
        if (!dropped) {
            vardo::LogFailure(prefix + "Failed to get device wit Id: " + deviceId);
            return;
        }
        if (!!ConnectedUnit().m_device && dropped->GetType().CompareNoCase("DEVICE_ROUTER") == 0 &&
            deviceId.CompareNoCase(ConnectedUnit().m_device->GetId()) == 0) {
            if (!RemoveAllProgramsFromView()) {
                vardo::LogFailure(prefix + "Failed to remove all programs from view");
                return;
            }
            if (!InitialiseConnectedDevice()) {
                vardo::LogFailure(prefix + "Failed to initialize device");
                return;
            }
        }
        if (frame != nullptr)
            frame->SetActiveMainTabViewWithIndex(0);
        if (m_hWnd != nullptr)
            Invalidate(TRUE);
    });
}
