// The program view's editing: the mouse, the wheel and the keys, the mouse to the drawing tools,
// the drag of an entry type from an entry tool bar and its drop (the entries it makes are
// CVARDODroppedEntries' work), the entry tool bars of its frame, the
// context menus, selecting all and deleting the selection, the property commands (the programs'
// dialogs are CVARDOProgramProperties' work), the find, the entry clipboard's commands
// (CVARDOEntryClipboard) and the command templates' (CVARDOCommandTemplates).
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOCommandFindDlg.h"
#include "app/ui/programview/IVARDOProgramsFrame.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/programview/CVARDOCommandTemplates.h"
#include "app/document/CVARDODrawObject.h"
#include "app/ui/programview/CVARDODrawTool.h"
#include "app/ui/programview/CVARDODroppedEntries.h"
#include "app/ui/programview/CVARDOEntryClipboard.h"
#include "app/ui/programview/CVARDOProgramProperties.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/window/Cursors.h"

#include <cstdlib>

namespace {

// The value of CVARDODrawTool::s_nCurrentShape that stands for the text tool; 0 stands for the
// select tool. The choice is a static of the tool class, so it is shared by all views and not kept
// per view.
constexpr int kTextToolShape = 2;

// Null when no tool is registered for the current shape. The mouse handlers test for it and then
// drop the event.
CVARDODrawTool* CurrentTool() {
    return CVARDODrawTool::FindTool(CVARDODrawTool::s_nCurrentShape);
}

// The program frame of the main frame; null after "<operation> - Failed to get programs frame".
IVARDOProgramsFrame* ProgramsFrameOf(IVARDOViewsFrame* mainFrame, const char* operation) {
    // A missing main frame and a main frame without a programs frame end in the same null and the
    // same log line, so callers need one check.
    IVARDOProgramsFrame* frame = mainFrame != nullptr ? mainFrame->ProgramsFrame() : nullptr;
    if (frame == nullptr)
        vardo::LogFailure(vardo::Where("CVARDOManagerView", operation) + " - Failed to get programs frame");
    return frame;
}

} // namespace

void CVARDOManagerView::ActiveProgramming() {
    vardo::Guarded("CVARDOManagerView::ActiveProgramming", [&] {
        // m_pMainFrame is used only after FetchMainObjects has succeeded.
        if (FetchMainObjects("ActiveProgramming"))
            m_pMainFrame->SetActiveProgramsView();
    });
}

void CVARDOManagerView::OnLButtonDown(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOManagerView::OnLButtonDown", [&] {
        // The programs view is brought forward on each press, before m_bActive is read; only the
        // tool's share of the click depends on that flag.
        ActiveProgramming();
        if (m_bActive)
            if (CVARDODrawTool* tool = CurrentTool())
                tool->OnLButtonDown(this, nFlags, point);
    });
}

void CVARDOManagerView::OnLButtonDblClk(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOManagerView::OnLButtonDblClk", [&] {
        ActiveProgramming();
        if (m_bActive)
            if (CVARDODrawTool* tool = CurrentTool())
                tool->OnLButtonDblClk(this, nFlags, point);
    });
}

void CVARDOManagerView::OnMouseMove(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOManagerView::OnMouseMove", [&] {
        // Moves and releases, unlike presses, do not bring the view forward, and an inactive view
        // ignores them.
        if (!m_bActive)
            return;
        // While an entry type is dragged the tools see no moves, otherwise the current tool would
        // act on the sheet at the same time.
        if (m_bDragEntry || m_bDragVE24Entry) {
            CPoint screen = point;
            // The drag image was entered on the desktop, so the client point has to become a
            // screen point first.
            ClientToScreen(&screen);
            CImageList::DragMove(screen);
            return;
        }
        if (CVARDODrawTool* tool = CurrentTool())
            tool->OnMouseMove(this, nFlags, point);
    });
}

void CVARDOManagerView::OnLButtonUp(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOManagerView::OnLButtonUp", [&] {
        if (!m_bActive)
            return;
        // Without a drag the release belongs to the tool that got the press. With one it is the
        // drop, and the tool is not told.
        if (!m_bDragEntry && !m_bDragVE24Entry) {
            if (CVARDODrawTool* tool = CurrentTool())
                tool->OnLButtonUp(this, nFlags, point);
            return;
        }
        DropDraggedEntry(point);
    });
}

// The entry type dragged from a tool bar lands in the entry cell under the point, if any; the
// drag ends in any case once the program frame is there.
void CVARDOManagerView::DropDraggedEntry(CPoint point) {
    // Remembered before the drop, because the question about replacing an entry may end the drag
    // inside CreateDragDropEntry and clear both flags.
    const bool fromEntryBar = m_bDragEntry != FALSE;
    ClientToDoc(point);
    // The drop point must be stored, in document coordinates, before the entry is made:
    // DroppedEntries() hands m_ptDrop on to the code that looks for a standing entry.
    m_ptDrop = point;
    // The cells are calculated before the point is looked up among them.
    CalculateTableItem();
    const int cell = GetEntryRectIndexFromPoint(point.x, point.y);
    // A drop beside the entry cells makes nothing, but the code below still goes on to release the
    // button and end the drag.
    if (vardo::sheet::IsEntryCell(cell))
        CreateDragDropEntry(cell);
    IVARDOProgramsFrame* frame = m_pMainFrame != nullptr ? m_pMainFrame->ProgramsFrame() : nullptr;
    if (frame == nullptr) {
        vardo::LogFailure("CVARDOManagerDoc::OnLButtonUp - Failed to get program frame");
        return;
    }
    if (fromEntryBar) {
        // The argument names the bar whose button is released: false the entry bar, true the VE24
        // one.
        frame->ReleaseEntryButton(false);
        EndDragEntry();
    } else if (m_pApp != nullptr && m_pApp->IsTBQEdition()) {
        frame->ReleaseEntryButton(true);
        EndDragVE24Entry();
    }
}

void CVARDOManagerView::EndDragEntry() {
    vardo::Guarded("CVARDOManagerView::EndDragEntry", [&] { EndEntryDrag(); });
}

void CVARDOManagerView::EndDragVE24Entry() {
    vardo::Guarded("CVARDOManagerView::EndDragVE24Entry", [&] { EndEntryDrag(); });
}

// The common end of both kinds of drag, which may be called more than once. After a first call the
// flags are down, so a second one leaves the image and the capture alone and merely sets the ids
// to -1 again. That happens when a drop has asked its question and DropDraggedEntry then ends the
// drag as usual.
void CVARDOManagerView::EndEntryDrag() {
    // Read before the flags are cleared, as it decides whether there is an image to take down.
    const bool dragging = m_bDragEntry || m_bDragVE24Entry;
    m_bDragEntry = FALSE;
    m_bDragVE24Entry = FALSE;
    if (dragging) {
        // The counterpart of entering the desktop; the image leaves the screen before the drag
        // operation is closed.
        CImageList::DragLeave(nullptr);
        CImageList::EndDrag();
        // The capture is given up only if this view still holds it, so that another window which
        // took it meanwhile keeps it.
        if (CWnd::GetCapture() == this)
            ::ReleaseCapture();
    }
    if (m_pSelectedCell != nullptr)
        Select(m_pSelectedCell, FALSE);
    // Both ids go, whichever bar the drag came from. Code that still needs the kind after the end
    // has to save it beforehand.
    m_nEntryToolId = -1;
    m_nVE24EntryToolId = -1;
}

void CVARDOManagerView::OnContextMenu(CWnd*, CPoint point) {
    vardo::Guarded("CVARDOManagerView::OnContextMenu", [&] {
        ActiveProgramming();
        // A paste point from an earlier menu is dropped first; ContextMenuAt sets it again only
        // for an empty cell.
        m_bPasteAtPoint = FALSE;
        const CString position = GetActiveFolderTabItemPosition();
        if (CFrameWnd* frame = GetParentFrame())
            frame->ActivateFrame();
        // Two points are needed: `local` is converted to find what lies under the cursor, while
        // `point` stays in screen coordinates for placing the menu.
        CPoint local = point;
        ScreenToClient(&local);
        ClientToDoc(local);
        const bool overCell = GetEntryRectIndexFromPoint(local.x, local.y) >= 0;
        const UINT menu = ContextMenuAt(local, position, overCell);
        if (menu != 0)
            TrackContextMenu(menu, point);
    });
}

// The menu for the logical point, after the selection or the paste point it prepares; 0 for none.
UINT CVARDOManagerView::ContextMenuAt(CPoint local, const CString& position, bool overCell) {
    if (m_selection.GetCount() > 1)
        return overCell ? IDR_VARDO_MENU_SELECTION : IDR_VARDO_MENU_SHEET;
    CVARDOManagerDoc* document = ShownDocument();
    CVARDODrawObject* object = document != nullptr ? document->ObjectAt(local) : nullptr;
    if (object != nullptr) {
        // Sheets count from 0 and the tab's position text from 1, so an object with Z position 0
        // matches the tab "1". An object of another sheet, or one that is no entry box, gets no
        // menu.
        const CString sheet = vardo::DecimalText(object->GetZPosition() + 1);
        if (!CVARDODrawObject::IsEntryBox(object) || sheet.CompareNoCase(position) != 0)
            return 0;
        // The menu's commands work on the selection, so the entry under the cursor has to be in
        // it. One already selected is left as it is.
        if (!IsSelected(object))
            Select(object);
        // Paints the new selection at once, before the menu opens and holds up the normal flow of
        // the handler.
        UpdateWindow();
        return IDR_VARDO_MENU_ENTRY;
    }
    if (m_pFolderTab == nullptr || !::IsWindow(m_pFolderTab->GetSafeHwnd()))
        return 0;
    // Without a program there are no cells to speak of, so this comes before the test for a cell.
    if (m_pFolderTab->GetItemCount() == 0)
        return IDR_VARDO_MENU_NO_PROGRAM;
    if (!overCell)
        return IDR_VARDO_MENU_SHEET;
    // The point is kept for the paste command, which runs only after the menu has closed.
    // ChoosePastePoint then uses it instead of looking for a free cell.
    m_ptDrop = local;
    m_bPasteAtPoint = TRUE;
    return IDR_VARDO_MENU_EMPTY_CELL;
}

// `bar` is a local object and owns the loaded menu with its popup. That is enough, since
// TrackPopupMenu returns only when the popup is closed.
void CVARDOManagerView::TrackContextMenu(UINT menu, CPoint screen) {
    CMenu bar;
    if (!bar.LoadMenu(menu))
        return;
    CMenu* popup = bar.GetSubMenu(0);
    // The owner gets the chosen command as a message. The main window is preferred; the view
    // itself steps in when there is no application object or no main window.
    CWnd* owner = m_pApp != nullptr && m_pApp->m_pMainWnd != nullptr ? m_pApp->m_pMainWnd : this;
    if (popup != nullptr)
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, owner);
}

void CVARDOManagerView::OnEditSelectAll() {
    vardo::Guarded("CVARDOManagerView::OnEditSelectAll", [&] {
        CVARDOManagerDoc* document = ShownDocument();
        if (document == nullptr) {
            vardo::LogFailure("CVARDOManagerView::OnEditSelectAll - Invalid document");
            return;
        }
        auto* objects = document->GetObjects();
        // GetNext returns the current object and moves the position on, so it may be called only
        // once per round. TRUE adds to the selection, where FALSE would not keep the objects
        // selected before.
        for (POSITION position = objects->GetHeadPosition(); position != nullptr;)
            Select(objects->GetNext(position), TRUE);
    });
}

void CVARDOManagerView::OnUpdateEditSelectAll(CCmdUI* pCmdUI) {
    CVARDOManagerDoc* document = ShownDocument();
    // The short circuit matters: the document is used only after the test for null, and the
    // entries are counted only when there are objects at all.
    pCmdUI->Enable(document != nullptr && !document->GetObjects()->IsEmpty() &&
                   document->GetCountInputsInSelectedTable(this) != 0);
}

// The system clipboard stays as it is: the view's clipboard is its own and holds an entry's
// identifier, so deleting entries has no business with what the user copied elsewhere.
void CVARDOManagerView::OnEditClear() {
    static constexpr char kOperation[] = "CVARDOManagerView::OnEditClear";
    vardo::Guarded(kOperation, [&] {
        // The question comes before any view is told, so a "no" changes nothing.
        if (!AskYesNo(IDS_VARDO_DELETE_SELECTED_ENTRIES_QUESTION))
            return;
        CVARDOManagerDoc* document = ShownDocument();
        if (document == nullptr)
            return;
        // The other views get the selection while its boxes still exist, because the loop below
        // takes them away. UpdateAllViews passes over the sender, so this view's own OnUpdate is
        // called by hand on the next line.
        document->UpdateAllViews(this, IVARDODocument::HintCode(IVARDODocument::Hint::ObjectsRemoved), &m_selection);
        OnUpdate(nullptr, IVARDODocument::HintCode(IVARDODocument::Hint::SelectionCleared), nullptr);
        CVARDOWorkTable* program = GetSelectedProgram();
        if (program == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Failed to get selected program");
            return;
        }
        if (program->GetId().IsEmpty()) {
            vardo::LogFailure(CString(kOperation) + " - Invalid program position");
            return;
        }
        // The loop ends because RemoveSelectedBox takes the head out of m_selection on success.
        // Where it fails the method returns, since the same head would come up again for ever.
        // With three boxes and a failure at the second, the first is gone and the other two stay
        // selected.
        while (!m_selection.IsEmpty())
            if (!RemoveSelectedBox(kOperation, m_selection.GetHead()))
                return;
        if (m_pSelectedCell != nullptr)
            Select(m_pSelectedCell, FALSE);
        m_selection.RemoveAll();
        Invalidate(TRUE);
    });
}

// The box's entry out of the collection, then the box out of the selection and the document,
// and deleted; FALSE after the failure's line.
BOOL CVARDOManagerView::RemoveSelectedBox(const char* operation, CVARDODrawObject* object) {
    const CString prefix = CString(operation) + " - ";
    if (object == nullptr) {
        vardo::LogFailure(prefix + "Failed to get object from selection");
        return FALSE;
    }
    const CString tableId = object->GetTableId();
    if (tableId.IsEmpty()) {
        vardo::LogFailure(prefix + "Invalid object table ID");
        return FALSE;
    }
    // A missing collection is treated like an unknown id, with one log line for both.
    CVARDOWorkTableEntry* entry = m_pPrograms != nullptr ? m_pPrograms->getEntryWithTableId(tableId) : nullptr;
    if (entry == nullptr) {
        vardo::LogFailure(prefix + "Failed to get entry with table ID: " + tableId);
        return FALSE;
    }
    // The entry found has to carry the box's id itself, compared regardless of case, before
    // anything is removed.
    if (entry->GetTableId().CompareNoCase(tableId) != 0) {
        vardo::LogFailure(prefix + "Invalid entry or object table ID");
        return FALSE;
    }
    // The step that can be refused comes first: if the collection keeps the entry, its box is
    // still selected and in the document.
    if (!m_pPrograms->RemoveEntryWithTableId(tableId)) {
        vardo::LogFailure(prefix + "Failed to remove entry with table ID: " + tableId);
        return FALSE;
    }
    // The box leaves the view's selection and the document's list before its own Remove, so that
    // neither is left with a pointer to it. `object` is not valid afterwards.
    Remove(object);
    if (CVARDOManagerDoc* document = ShownDocument())
        document->Remove(object);
    object->Remove();
    return TRUE;
}

void CVARDOManagerView::OnUpdateEditClear(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_selection.IsEmpty());
}

void CVARDOManagerView::OnClearSelectedElement() {
    // Takes the way of OnEditInputRemove, through the entry clipboard, and not the question and
    // loop of OnEditClear.
    vardo::Guarded("CVARDOManagerView::OnClearSelectedElement", [&] { OnEditInputRemove(); });
}

// Opens the properties only if exactly one object is selected and it lies on the sheet in front.
// OnEditElementProperties below makes no such check of the sheet.
void CVARDOManagerView::OnEditSelectedInputProperty() {
    vardo::Guarded("CVARDOManagerView::OnEditSelectedInputProperty", [&] {
        if (m_selection.GetCount() != 1)
            return;
        CVARDODrawObject* object = m_selection.GetHead();
        // The Z position plus one is compared as text with the active tab's position: Z 2 matches
        // "3".
        const CString sheet = vardo::DecimalText(object->GetZPosition() + 1);
        if (sheet.CompareNoCase(GetActiveFolderTabItemPosition()) == 0)
            object->OnEditProperties();
    });
}

void CVARDOManagerView::OnEditElementProperties() {
    vardo::Guarded("CVARDOManagerView::OnEditElementProperties", [&] {
        if (m_selection.GetCount() == 1)
            m_selection.GetHead()->OnEditProperties();
    });
}

void CVARDOManagerView::OnEditSheetSettings() {
    vardo::Guarded("CVARDOManagerView::OnEditSheetSettings", [&] { EditSheetProperty(); });
}

void CVARDOManagerView::OnSelectTool() {
    CVARDODrawTool::s_nCurrentShape = 0;
}

void CVARDOManagerView::OnUpdateSelectTool(CCmdUI* pCmdUI) {
    // The radio marks of the two tool commands read the same static value, so choosing one clears
    // the other at the next update. Any other shape leaves both unmarked.
    pCmdUI->SetRadio(CVARDODrawTool::s_nCurrentShape == 0);
}

void CVARDOManagerView::OnTextTool() {
    CVARDODrawTool::s_nCurrentShape = kTextToolShape;
}

void CVARDOManagerView::OnUpdateTextTool(CCmdUI* pCmdUI) {
    pCmdUI->SetRadio(CVARDODrawTool::s_nCurrentShape == kTextToolShape);
}

CVARDOWorkTableEntry* CVARDOManagerView::GetSelectedEntry() {
    // The clipboard helper lives for this one call, here and in the methods below. What has to
    // last from a copy to a later paste is the view's own: the identifier in m_strClipboardId and
    // the point in m_ptDrop.
    return CVARDOEntryClipboard(*this, m_pPrograms, m_strClipboardId, m_ptDrop).GetSelectedEntry();
}

BOOL CVARDOManagerView::IsActiveSelectedChannel() {
    return CVARDOEntryClipboard(*this, m_pPrograms, m_strClipboardId, m_ptDrop).IsActiveSelectedChannel();
}

void CVARDOManagerView::OnEditInputCopy() {
    CVARDOEntryClipboard(*this, m_pPrograms, m_strClipboardId, m_ptDrop).Copy();
}

void CVARDOManagerView::OnUpdateEditInputCopy(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_selection.GetCount() == 1);
}

void CVARDOManagerView::OnEditInputPaste() {
    vardo::Guarded("CVARDOManagerView::OnEditInputPaste", [&] {
        // CreateNewInputFromClipboard works with m_ptDrop, so the point has to be settled first;
        // without one nothing is pasted.
        if (ChoosePastePoint())
            CreateNewInputFromClipboard();
        // The point of a context menu is good for one paste, successful or not. The next Ctrl+V
        // looks for a free cell again.
        m_bPasteAtPoint = FALSE;
    });
}

// "Einfügen" and Ctrl+V work once something was copied, as they say: without the point of an
// empty cell's context menu the copy goes to the first free cell of the sheet in front.
void CVARDOManagerView::OnUpdateEditInputPaste(CCmdUI* pCmdUI) {
    // The window is tested as well as the pointer, because the tab control object can exist
    // without its window.
    const bool sheet =
        m_pFolderTab != nullptr && ::IsWindow(m_pFolderTab->GetSafeHwnd()) && m_pFolderTab->GetItemCount() > 0;
    pCmdUI->Enable(!m_strClipboardId.IsEmpty() && sheet);
}

// TRUE means that m_ptDrop holds a point to paste at. A point from the context menu is taken as it
// stands; otherwise the cells are tried from 0 upwards. With entry boxes in cells 0 and 1 and none
// in cell 2, the centre of cell 2 is chosen.
bool CVARDOManagerView::ChoosePastePoint() {
    if (m_bPasteAtPoint)
        return true;
    CVARDOManagerDoc* document = ShownDocument();
    if (document == nullptr)
        return false;
    // Has to come before GetCellRect, which the loop uses for the centre of each cell.
    CalculateTableItem();
    for (int cell = 0; vardo::sheet::IsEntryCell(cell); ++cell) {
        const CPoint centre = GetCellRect(cell).CenterPoint();
        // ObjectAt is given a copy, so that `centre` remains what is stored as the drop point.
        CPoint probe = centre;
        CVARDODrawObject* object = document->ObjectAt(probe);
        // Only entry boxes occupy a cell. Another object found at the centre, such as a text, does
        // not stop the paste.
        if (object == nullptr || !CVARDODrawObject::IsEntryBox(object)) {
            m_ptDrop = centre;
            return true;
        }
    }
    vardo::LogFailure("CVARDOManagerView::OnEditInputPaste - No free cell on the sheet");
    return false;
}

void CVARDOManagerView::OnUpdateEditInputPasteHere(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_strClipboardId.IsEmpty());
}

BOOL CVARDOManagerView::CreateNewInputFromClipboard() {
    return vardo::Guarded("CVARDOManagerView::CreateNewInputFromClipboard", FALSE, [&]() -> BOOL {
        // The switch to the first main tab, the cleared selection and the repaint follow only a
        // successful paste; after a failed one the view stays as the user left it.
        if (!CVARDOEntryClipboard(*this, m_pPrograms, m_strClipboardId, m_ptDrop).Paste())
            return FALSE;
        // A paste counts as done even if the main frame cannot be fetched; merely the change of
        // tab is left out then.
        if (FetchMainObjects("CreateNewInputFromClipboard"))
            m_pMainFrame->SetActiveMainTabViewWithIndex(0);
        DeselectAll();
        Invalidate();
        return TRUE;
    });
}

void CVARDOManagerView::OnEditInputRemove() {
    CVARDOEntryClipboard(*this, m_pPrograms, m_strClipboardId, m_ptDrop).RemoveSelection();
}

void CVARDOManagerView::OnEditInputCut() {
    // One selected object goes through the clipboard helper. Several, but also none, go to
    // OnEditClear with its question.
    if (m_selection.GetCount() == 1)
        OnEditInputRemove();
    else
        OnEditClear();
}

// The state is put together anew for each template command, so each works with the view's current
// pointers. The values are matched by position, so their order has to follow the members of
// ViewState.
CVARDOCommandTemplates::ViewState CVARDOManagerView::TemplateState() {
    return {m_pPrograms, m_pTemplates, m_pCommandsTemplateDlg, *this, m_pExportTemplate};
}

BOOL CVARDOManagerView::IsTemplatePosibleToAddInCurrentProgram(CVARDOWorkTable* pProgram, CVARDOTemplate* pTemplate) {
    return CVARDOCommandTemplates(*this, TemplateState()).IsTemplatePosibleToAddInCurrentProgram(pProgram, pTemplate);
}

// `pProgram` is a reference to the caller's pointer and is passed through as such, which lets the
// template code set the program for the caller.
BOOL CVARDOManagerView::IsPossibleToAddTemplateToCurrentProgram(CVARDOTemplate* pTemplate, CVARDOWorkTable*& pProgram) {
    return CVARDOCommandTemplates(*this, TemplateState()).IsPossibleToAddTemplateToCurrentProgram(pTemplate, pProgram);
}

BOOL CVARDOManagerView::AddTemplateToCurrentProgram(CVARDOTemplate* pTemplate) {
    return CVARDOCommandTemplates(*this, TemplateState()).AddTemplateToCurrentProgram(pTemplate);
}

CVARDODrawInputTableItem* CVARDOManagerView::GetObjectWithXYZPositionFromSelection(int x, int y, int z) {
    return CVARDOCommandTemplates(*this, TemplateState()).GetObjectWithXYZPositionFromSelection(x, y, z);
}

CVARDODrawInputTableItem* CVARDOManagerView::GetSelectedCommandObjectAt(int nIndex) {
    return CVARDOCommandTemplates(*this, TemplateState()).GetSelectedCommandObjectAt(nIndex);
}

BOOL CVARDOManagerView::SelectedCommandsAsTeplateExport() {
    return CVARDOCommandTemplates(*this, TemplateState()).SelectedCommandsAsTeplateExport();
}

void CVARDOManagerView::OnSelectedCommandsAsTeplateExport() {
    vardo::Guarded("CVARDOManagerView::OnSelectedCommandsAsTeplateExport", [&] {
        // The log line covers each FALSE from the export, as this handler has no caller to report
        // to.
        if (!SelectedCommandsAsTeplateExport())
            vardo::LogFailure(
                "CVARDOManagerView::OnSelectedCommandsAsTeplateExport - Failed to export selected inputs");
    });
}

void CVARDOManagerView::OnImportCommandsFromTemplate() {
    CVARDOCommandTemplates(*this, TemplateState()).ImportCommandsFromTemplate();
}

BOOL CVARDOManagerView::OpenTemplateFromFile(const CString& strPath) {
    return CVARDOCommandTemplates(*this, TemplateState()).OpenTemplateFromFile(strPath);
}

BOOL CVARDOManagerView::ExportTemplate(CVARDOTemplate* pTemplate, BOOL* pbCancelled) {
    return CVARDOCommandTemplates(*this, TemplateState()).ExportTemplate(pTemplate, pbCancelled);
}

BOOL CVARDOManagerView::UpdateCommandsTemplateDlgWithLanguage() {
    return CVARDOCommandTemplates(*this, TemplateState()).UpdateCommandsTemplateDlgWithLanguage();
}

BOOL CVARDOManagerView::ViewEntryToolBar() {
    return vardo::Guarded("CVARDOManagerView::ViewEntryToolBar", FALSE, [&]() -> BOOL {
        // The result is not needed: ProgramsFrameOf checks the main frame itself and writes the
        // log line if there is none.
        FetchMainObjects("ViewEntryToolBar");
        IVARDOProgramsFrame* frame = ProgramsFrameOf(m_pMainFrame, "ViewEntryToolBar");
        if (frame == nullptr)
            return FALSE;
        // Applies the flag as it stands and does not toggle it, so the method can be called again
        // without changing the bar's state.
        frame->ViewEntryToolBar(m_bShowEntryToolBar);
        return TRUE;
    });
}

BOOL CVARDOManagerView::ViewEntryVE24ToolBar() {
    return vardo::Guarded("CVARDOManagerView::ViewEntryVE24ToolBar", FALSE, [&]() -> BOOL {
        FetchMainObjects("ViewEntryVE24ToolBar");
        IVARDOProgramsFrame* frame = ProgramsFrameOf(m_pMainFrame, "ViewEntryVE24ToolBar");
        if (frame == nullptr)
            return FALSE;
        // Uses the VE24 bar's own flag, so the two bars are shown and hidden independently.
        frame->ViewVE24EntryToolBar(m_bShowVE24EntryToolBar);
        return TRUE;
    });
}

BOOL CVARDOManagerView::DockEntryControlBarsToTop() {
    return vardo::Guarded("CVARDOManagerView::DockEntryControlBarsToTop", FALSE, [&]() -> BOOL {
        FetchMainObjects("DockEntryControlBarsToTop");
        IVARDOProgramsFrame* frame = ProgramsFrameOf(m_pMainFrame, "DockEntryControlBarsToTop");
        if (frame == nullptr)
            return FALSE;
        frame->DockEntryControlBars();
        return TRUE;
    });
}

void CVARDOManagerView::OnViewEntryToolBar() {
    vardo::Guarded("CVARDOManagerView::OnViewEntryToolBar", [&] {
        // The flag is turned round first, because ViewEntryToolBar hands its new value to the
        // frame. The menu's check mark reads the same flag.
        m_bShowEntryToolBar = !m_bShowEntryToolBar;
        ViewEntryToolBar();
    });
}

void CVARDOManagerView::OnUpdateViewEntryToolBar(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bShowEntryToolBar ? 1 : 0);
}

void CVARDOManagerView::OnViewEntryVE24ToolBar() {
    vardo::Guarded("CVARDOManagerView::OnViewEntryVE24ToolBar", [&] {
        m_bShowVE24EntryToolBar = !m_bShowVE24EntryToolBar;
        ViewEntryVE24ToolBar();
    });
}

// Without the application object the command is disabled and the flag kept off.
void CVARDOManagerView::OnUpdateViewEntryVE24ToolBar(CCmdUI* pCmdUI) {
    const BOOL enabled = IVARDOApplication::Running() != nullptr;
    // Clearing the flag before SetCheck makes the disabled command appear without its check mark.
    if (!enabled)
        m_bShowVE24EntryToolBar = FALSE;
    pCmdUI->Enable(enabled);
    pCmdUI->SetCheck(m_bShowVE24EntryToolBar ? 1 : 0);
}

void CVARDOManagerView::OnEditSelectionProperty() {
    vardo::Guarded("CVARDOManagerView::OnEditSelectionProperty", [&] {
        // The number of selected objects picks the dialog: none means the program, one that entry,
        // two or more the common properties of the selection.
        const INT_PTR selected = m_selection.GetCount();
        if (selected == 0)
            EditSelectedProgramProperty();
        else if (selected == 1)
            OnEditSelectedInputProperty();
        else
            OnEditSelectedInputsProperty();
    });
}

BOOL CVARDOManagerView::EditSelectionProperty() {
    return vardo::Guarded("CVARDOManagerView::EditSelectionProperty", FALSE, [&]() -> BOOL {
        OnEditSelectionProperty();
        // TRUE says that the command was run, not that a dialog was confirmed or a value changed.
        return TRUE;
    });
}

void CVARDOManagerView::OnEditSheetProperty() {
    EditSheetProperty();
}

void CVARDOManagerView::OnUpdateWithProgramTabs(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsFolderTabCtrlHaveItems());
}

void CVARDOManagerView::CommandFind() {
    vardo::Guarded("CVARDOManagerView::CommandFind", [&] {
        CVARDOCommandFindDlg dialog;
        dialog.DoModal();
    });
}

// Escape ends a cyclic current-value reading.
BOOL CVARDOManagerView::PreTranslateMessage(MSG* pMsg) {
    // The key is not used up here: the message goes on to the base class, so Escape keeps its
    // other effects.
    if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
        vardo::Guarded("CVARDOManagerView::PreTranslateMessage", [&] { StopCurrentValueTimer(); });
    return CVARDOZoomView::PreTranslateMessage(pMsg);
}

// One line scrolled a wheel notch, besides the scroll view's own wheel scrolling.
BOOL CVARDOManagerView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    // The division drops parts of a notch. With WHEEL_DELTA at 120, a delta of 240 gives 2 lines
    // up, -120 gives 1 line down and 60 gives none.
    const int notches = zDelta / WHEEL_DELTA;
    for (int line = 0; line < std::abs(notches); ++line)
        PostMessage(WM_VSCROLL, notches > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    return CVARDOZoomView::OnMouseWheel(nFlags, zDelta, pt);
}

void CVARDOManagerView::EditSelectedProgramProperty() {
    CVARDOProgramProperties(*this, m_pPrograms, this).EditSelectedProgramProperty();
}

void CVARDOManagerView::EditSheetProperty() {
    CVARDOProgramProperties(*this, m_pPrograms, this).EditSheetProperty();
}

CVARDODroppedEntries CVARDOManagerView::DroppedEntries() {
    // Built anew for each call from the tool ids and the drop point the view has at that moment.
    // Both must therefore be set before a drop is handed on.
    return CVARDODroppedEntries(*this, {m_pPrograms, m_nEntryToolId, m_nVE24EntryToolId, m_ptDrop});
}

CString CVARDOManagerView::GetEntryTypeOfToolBarCommand(int id) {
    return CVARDODroppedEntries::GetEntryTypeOfToolBarCommand(id);
}

void CVARDOManagerView::OnEntryToolBarCommand(UINT nID) {
    vardo::Guarded("CVARDOManagerView::OnEntryToolBarCommand", [&] {
        // Choosing a tool of one bar clears the other's id, so that a drop can tell which bar it
        // came from. StartDragEntry needs the id in place, since BeginDragEntry does nothing while
        // it is -1.
        m_nEntryToolId = static_cast<int>(nID);
        m_nVE24EntryToolId = -1;
        StartDragEntry();
    });
}

void CVARDOManagerView::OnVE24EntryToolBarCommand(UINT nID) {
    vardo::Guarded("CVARDOManagerView::OnVE24EntryToolBarCommand", [&] {
        m_nVE24EntryToolId = static_cast<int>(nID);
        m_nEntryToolId = -1;
        StartDragVE24Entry();
    });
}

// Without a program the tool bars start nothing.
void CVARDOManagerView::OnUpdateEntryToolBarCommand(CCmdUI* pCmdUI) {
    const bool tabs = IsFolderTabCtrlHaveItems() != FALSE;
    CVARDOManagerDoc* document = ShownDocument();
    // The right of access counts only while a device is connected; offline, the buttons depend on
    // the program tabs alone.
    const bool writable = document == nullptr || !IsDeviceConnected() || document->GetRightOfAccess() != 1;
    pCmdUI->Enable(pCmdUI->m_nID != ID_VARDO_ENTRY_BACNET && tabs && writable);
}

void CVARDOManagerView::OnUpdateVE24EntryToolBarCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsFolderTabCtrlHaveItems());
}

void CVARDOManagerView::StartDragEntry() {
    vardo::Guarded("CVARDOManagerView::StartDragEntry", [&] {
        // The tabs are checked again here, so a command that arrives without a program starts no
        // drag and has its tool id cleared by the end.
        if (IsFolderTabCtrlHaveItems())
            BeginDragEntry();
        else
            EndDragEntry();
    });
}

void CVARDOManagerView::StartDragVE24Entry() {
    vardo::Guarded("CVARDOManagerView::StartDragVE24Entry", [&] {
        if (IsFolderTabCtrlHaveItems())
            BeginDragVE24Entry();
        else
            EndDragVE24Entry();
    });
}

void CVARDOManagerView::BeginDragEntry() {
    vardo::Guarded("CVARDOManagerView::BeginDragEntry", [&] {
        if (m_bDragEntry || m_bDragVE24Entry || m_nEntryToolId == -1)
            return;
        // The first command of the bar takes image 0, the next one image 1, so the pictures must
        // stand in the order of the command ids.
        BeginImageDrag(m_imageEntries, m_infoEntries,
                       m_nEntryToolId - static_cast<int>(CVARDODroppedEntries::kFirstEntryCommand));
        // The flag is what OnMouseMove and OnLButtonUp go by to move the image and to drop,
        // instead of passing the mouse to a tool.
        m_bDragEntry = TRUE;
        SetCapture();
    });
}

void CVARDOManagerView::BeginDragVE24Entry() {
    vardo::Guarded("CVARDOManagerView::BeginDragVE24Entry", [&] {
        if (m_bDragEntry || m_bDragVE24Entry || m_nVE24EntryToolId == -1)
            return;
        // The VE24 pictures have their own list and count from their own first command, so an id
        // of the other bar must not get here.
        BeginImageDrag(m_imageVE24Entries, m_infoVE24Entries,
                       m_nVE24EntryToolId - static_cast<int>(CVARDODroppedEntries::kFirstVE24EntryCommand));
        m_bDragVE24Entry = TRUE;
        SetCapture();
    });
}

// The button's picture under the cursor, on the desktop, from the cursor's position on.
void CVARDOManagerView::BeginImageDrag(CImageList& images, const IMAGEINFO& info, int image) {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // Half the width and half the height put the cursor in the middle of the picture: 20 by 20
    // gives (10, 10).
    const CPoint hotSpot((info.rcImage.right - info.rcImage.left) / 2, (info.rcImage.bottom - info.rcImage.top) / 2);
    CImageList::DragShowNolock(TRUE);
    images.BeginDrag(image, hotSpot);
    images.SetDragCursorImage(image, CPoint(0, 0));
    // GetCursorPos has delivered screen coordinates, which suit the desktop entered below without
    // conversion.
    CImageList::DragMove(cursor);
    CImageList::DragEnter(CWnd::GetDesktopWindow(), cursor);
}

void CVARDOManagerView::CreateDragDropEntry(int nCell) {
    DroppedEntries().CreateDragDropEntry(nCell);
}

BOOL CVARDOManagerView::CreateMBusChannelFromList(int nCell, CVARDOMbusInstruction* meter, int* created, int active,
                                                  int flash) {
    return DroppedEntries().CreateMBusChannelFromList(nCell, meter, created, active, flash);
}

CVARDODrawObject* CVARDOManagerView::AddEntryWithBox(const char* operation, std::unique_ptr<CVARDOWorkTableEntry> entry,
                                                     int z) {
    // Ownership goes along with the move: after this call the caller's pointer is empty, whatever
    // the result.
    return DroppedEntries().AddEntryWithBox(operation, std::move(entry), z);
}
