// New entries dragged from the entry tool bars of the program frame onto a cell of the sheet.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/programview/CVARDODrawObject.h"
#include "app/ui/programview/CVARDOFolderTabCtrl.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/Cursors.h"

namespace {

constexpr UINT kFirstEntryCommand = 32881;
constexpr UINT kFirstVE24EntryCommand = 33520;
constexpr UINT kBACnetCommand = 32889;
constexpr UINT kReplaceByDropQuestion = 33191;

// The command types of the entry tool bar's buttons, from 32881 on, and of the VE24 one's, from
// 33520 on.
constexpr const char* kEntryTypes[] = {
    "DEF_READ_TEMP",       "DEF_READ_AD",           "DEF_READ_COUNTER",       "DEF_READ_STATE",
    "DEF_READ_MBUS",       "DEF_MBUS_SYNC",         "DEF_READ_MODBUS",        "DEF_READ_FIELD",
    "DEF_WRITE_FIELD",     "DEF_LONBUS",            "DEF_CALCULATOR",         "DEF_CALCULATOR_EXT",
    "DEF_TIMER",           "DEF_SWITCH",            "DEF_HEATCOLDMETER",      "DEF_HEATCOLDMETER_X",
    "DEF_STATEINTEGRATOR", "DEF_PEAKLOADOPTIMIZER", "DEF_MULTIFUNCTIONTIMER", "DEF_MESSAGEONWORKING",
    "DEF_MESSAGEONDATA",   "DEF_MESSAGEONCOND",     "DEF_SBUS",               "DEF_PID_CONTROL",
    "DEF_CLBUS",           "DEF_HX_CALC",           "DEF_MODBUSTCP"};
constexpr const char* kVE24EntryTypes[] = {"DEF_VE24ANALOG", "DEF_VE24COUNTER", "DEF_VE24SWITCH", "DEF_VE24STATE"};

template <std::size_t N> CString TypeOfCommand(const char* const (&types)[N], int id, UINT first) {
    const int index = id - static_cast<int>(first);
    return index >= 0 && index < static_cast<int>(N) ? CString(types[index]) : CString("DEF_UNDEFINED");
}

} // namespace

CString CVARDOManagerView::GetEntryTypeOfToolBarCommand(int id) {
    const CString type = TypeOfCommand(kEntryTypes, id, kFirstEntryCommand);
    return type.CompareNoCase("DEF_UNDEFINED") != 0 ? type : TypeOfCommand(kVE24EntryTypes, id, kFirstVE24EntryCommand);
}

void CVARDOManagerView::OnEntryToolBarCommand(UINT nID) {
    vardo::Guarded("CVARDOManagerView::OnEntryToolBarCommand", [&] {
        m_nDragEntryId = static_cast<int>(nID);
        m_nDragVE24EntryId = -1;
        StartDragEntry();
    });
}

void CVARDOManagerView::OnVE24EntryToolBarCommand(UINT nID) {
    vardo::Guarded("CVARDOManagerView::OnVE24EntryToolBarCommand", [&] {
        m_nDragVE24EntryId = static_cast<int>(nID);
        m_nDragEntryId = -1;
        StartDragVE24Entry();
    });
}

// Without a program the tool bars start nothing.
void CVARDOManagerView::OnUpdateEntryToolBarCommand(CCmdUI* pCmdUI) {
    const bool tabs = IsFolderTabCtrlHaveItems() != FALSE;
    CVARDOManagerDoc* document = ShownDocument();
    const bool writable = document == nullptr || !IsDeviceConnected() || document->GetRightOfAccess() != 1;
    pCmdUI->Enable(pCmdUI->m_nID != kBACnetCommand && tabs && writable);
}

void CVARDOManagerView::OnUpdateVE24EntryToolBarCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsFolderTabCtrlHaveItems());
}

void CVARDOManagerView::StartDragEntry() {
    vardo::Guarded("CVARDOManagerView::StartDragEntry", [&] {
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
        if (m_bDraggingEntry || m_bDraggingVE24Entry || m_nDragEntryId == -1)
            return;
        BeginImageDrag(m_imageEntries, m_infoEntries, m_nDragEntryId - static_cast<int>(kFirstEntryCommand));
        m_bDraggingEntry = TRUE;
        SetCapture();
    });
}

void CVARDOManagerView::BeginDragVE24Entry() {
    vardo::Guarded("CVARDOManagerView::BeginDragVE24Entry", [&] {
        if (m_bDraggingEntry || m_bDraggingVE24Entry || m_nDragVE24EntryId == -1)
            return;
        BeginImageDrag(m_imageVE24Entries, m_infoVE24Entries,
                       m_nDragVE24EntryId - static_cast<int>(kFirstVE24EntryCommand));
        m_bDraggingVE24Entry = TRUE;
        SetCapture();
    });
}

// The button's picture under the cursor, on the desktop, from the cursor's position on.
void CVARDOManagerView::BeginImageDrag(CImageList& images, const IMAGEINFO& info, int image) {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    const CPoint hotSpot((info.rcImage.right - info.rcImage.left) / 2, (info.rcImage.bottom - info.rcImage.top) / 2);
    CImageList::DragShowNolock(TRUE);
    images.BeginDrag(image, hotSpot);
    images.SetDragCursorImage(image, CPoint(0, 0));
    CImageList::DragMove(cursor);
    CImageList::DragEnter(CWnd::GetDesktopWindow(), cursor);
}

void CVARDOManagerView::CreateDragDropEntry(int nCell) {
    static constexpr char kOperation[] = "CVARDOManagerView::CreateDragDropEntry";
    vardo::Guarded(kOperation, [&] {
        CVARDOManagerDoc* document = ShownDocument();
        if (document == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Invalid document");
            return;
        }
        CString type = "DEF_UNDEFINED";
        if (m_nDragEntryId != -1)
            type = GetEntryTypeOfToolBarCommand(m_nDragEntryId);
        else if (m_nDragVE24EntryId != -1)
            type = GetEntryTypeOfToolBarCommand(m_nDragVE24EntryId);
        if (type.CompareNoCase("DEF_UNDEFINED") == 0)
            return;
        if (CVARDODrawObject* standing = document->ObjectAt(m_ptLastClick)) {
            if (!ReplaceStandingEntry(kOperation, *document, standing))
                return;
        }
        CVARDODrawObject* box = CreateNewInputWithTypeInRect(type, nCell, FALSE);
        if (box == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Failed to create new entry");
            return;
        }
        if (m_pPrograms->getEntryWithTableId(box->GetTableId()) == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Failed to get entry with table ID: " + box->GetTableId());
            return;
        }
        DeselectAll();
        Invalidate();
    });
}

// The question before an entry in the drop's cell goes; the drag ends first, so that the dialog
// gets the mouse. FALSE when the entry stays.
BOOL CVARDOManagerView::ReplaceStandingEntry(const char* operation, CVARDOManagerDoc& document,
                                             CVARDODrawObject* standing) {
    const int entryId = m_nDragEntryId;
    const int ve24Id = m_nDragVE24EntryId;
    if (entryId != -1)
        EndDragEntry();
    if (ve24Id != -1)
        EndDragVE24Entry();
    // The end forgets the dragged kind; the entry to make is still that kind.
    m_nDragEntryId = entryId;
    m_nDragVE24EntryId = ve24Id;
    if (!AskYesNo(kReplaceByDropQuestion))
        return FALSE;
    const CString tableId = standing->GetTableId();
    if (tableId.IsEmpty()) {
        vardo::LogFailure(CString(operation) + " - Invalid object Id");
        return FALSE;
    }
    if (m_pPrograms == nullptr || m_pPrograms->getEntryWithTableId(tableId) == nullptr) {
        vardo::LogFailure(CString(operation) + " - Failed to get entry with ID: " + tableId);
        return FALSE;
    }
    m_pPrograms->RemoveEntryWithTableId(tableId);
    document.Remove(standing);
    standing->Remove();
    Invalidate();
    return TRUE;
}
