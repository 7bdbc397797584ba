// New entries dragged from the entry tool bars of the program frame onto a cell of the sheet.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "zukcommon/CDateTime.h"
#include "app/ui/programview/CVARDODrawObject.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/Cursors.h"

#include <memory>

namespace {

// The ids below are read as offsets: a button's command minus the first command of its bar is its
// index in the type table and also its picture's index in the image list. Changing a base or the
// order of a table therefore moves the types and the pictures of the whole bar.
constexpr UINT kFirstEntryCommand = 32881;
constexpr UINT kFirstVE24EntryCommand = 33520;
constexpr UINT kBACnetCommand = 32889;
constexpr UINT kReplaceByDropQuestion = 33191;
// The type code given to an entry that CreateMBusChannelFromList makes. The tool bar path needs no
// such code, as it names its types by text.
constexpr int kMBusTypeCode = 10;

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
// The order is that of the button ids: 33520 is DEF_VE24ANALOG and 33523, the last one,
// DEF_VE24STATE. A new type belongs at the end, or the ids after it change their meaning.
constexpr const char* kVE24EntryTypes[] = {"DEF_VE24ANALOG", "DEF_VE24COUNTER", "DEF_VE24SWITCH", "DEF_VE24STATE"};

// N is deduced from the table, so the range check follows when a type is added. Any id outside the
// table yields DEF_UNDEFINED, which the callers compare against instead of handling an error.
template <std::size_t N> CString TypeOfCommand(const char* const (&types)[N], int id, UINT first) {
    // The subtraction is done in signed numbers, so that an id below `first`, or -1 for no tool,
    // gives a negative index that the check refuses and not a huge positive one.
    const int index = id - static_cast<int>(first);
    return index >= 0 && index < static_cast<int>(N) ? CString(types[index]) : CString("DEF_UNDEFINED");
}

} // namespace

// Takes an id of either bar. 32885 gives index 4 of the first table, DEF_READ_MBUS. 33521 gives
// index 640 there, which is out of range, and then index 1 of the VE24 table, DEF_VE24COUNTER. An
// id in neither range comes back as DEF_UNDEFINED. The two id ranges must not overlap, since the
// first table wins.
CString CVARDOManagerView::GetEntryTypeOfToolBarCommand(int id) {
    const CString type = TypeOfCommand(kEntryTypes, id, kFirstEntryCommand);
    return type.CompareNoCase("DEF_UNDEFINED") != 0 ? type : TypeOfCommand(kVE24EntryTypes, id, kFirstVE24EntryCommand);
}

void CVARDOManagerView::OnEntryToolBarCommand(UINT nID) {
    vardo::Guarded("CVARDOManagerView::OnEntryToolBarCommand", [&] {
        // At most one of the two tool ids is set at a time and -1 means none. CreateDragDropEntry
        // looks at m_nEntryToolId first, so a stale value there would hide a VE24 choice.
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
    // Only one case blocks the buttons here: a document is shown, a device is connected and the
    // document's right of access is 1. Without a document or without a device the right is not
    // looked at.
    const bool writable = document == nullptr || !IsDeviceConnected() || document->GetRightOfAccess() != 1;
    // The button with the id kBACnetCommand stays disabled whatever the other two conditions say.
    pCmdUI->Enable(pCmdUI->m_nID != kBACnetCommand && tabs && writable);
}

void CVARDOManagerView::OnUpdateVE24EntryToolBarCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsFolderTabCtrlHaveItems());
}

// Without program tabs there is no sheet to drop on. The end is then called even though no drag
// runs, because it also sets the tool id just stored by the command back to -1.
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
        // A running drag of either kind is left alone, since there is one drag image and one mouse
        // capture for both bars.
        if (m_bDragEntry || m_bDragVE24Entry || m_nEntryToolId == -1)
            return;
        // The image index is the button's place in its bar: command 32883 shows image 2.
        BeginImageDrag(m_imageEntries, m_infoEntries, m_nEntryToolId - static_cast<int>(kFirstEntryCommand));
        m_bDragEntry = TRUE;
        // With the capture the view gets the moves and the release of the button even when the
        // cursor is outside its window, for instance still over the tool bar where the drag began.
        SetCapture();
    });
}

void CVARDOManagerView::BeginDragVE24Entry() {
    vardo::Guarded("CVARDOManagerView::BeginDragVE24Entry", [&] {
        if (m_bDragEntry || m_bDragVE24Entry || m_nVE24EntryToolId == -1)
            return;
        BeginImageDrag(m_imageVE24Entries, m_infoVE24Entries,
                       m_nVE24EntryToolId - static_cast<int>(kFirstVE24EntryCommand));
        m_bDragVE24Entry = TRUE;
        SetCapture();
    });
}

// The button's picture under the cursor, on the desktop, from the cursor's position on.
void CVARDOManagerView::BeginImageDrag(CImageList& images, const IMAGEINFO& info, int image) {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // The hot spot is the middle of the picture: an image rectangle 32 wide and 24 high gives (16,
    // 12).
    const CPoint hotSpot((info.rcImage.right - info.rcImage.left) / 2, (info.rcImage.bottom - info.rcImage.top) / 2);
    CImageList::DragShowNolock(TRUE);
    images.BeginDrag(image, hotSpot);
    images.SetDragCursorImage(image, CPoint(0, 0));
    CImageList::DragMove(cursor);
    // The desktop is the window entered, so the positions of this drag are screen coordinates.
    // Every later DragMove has to be given screen coordinates too.
    CImageList::DragEnter(CWnd::GetDesktopWindow(), cursor);
}

// Expects m_ptDrop to hold the drop point in document coordinates and `nCell` to be the cell under
// it. The kind comes from whichever tool id is set. Nothing is returned: a failure leaves a line
// in the log and the drag itself is ended by the caller.
void CVARDOManagerView::CreateDragDropEntry(int nCell) {
    static constexpr char kOperation[] = "CVARDOManagerView::CreateDragDropEntry";
    vardo::Guarded(kOperation, [&] {
        CVARDOManagerDoc* document = ShownDocument();
        if (document == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Invalid document");
            return;
        }
        // The type is settled before the question about a standing entry, because ending the drag
        // there resets the tool ids for a moment.
        CString type = "DEF_UNDEFINED";
        if (m_nEntryToolId != -1)
            type = GetEntryTypeOfToolBarCommand(m_nEntryToolId);
        else if (m_nVE24EntryToolId != -1)
            type = GetEntryTypeOfToolBarCommand(m_nVE24EntryToolId);
        // An unknown kind leaves here, before an entry already in the cell could be removed for a
        // new one that cannot be made.
        if (type.CompareNoCase("DEF_UNDEFINED") == 0)
            return;
        // An object under the drop point has to go first. If the user declines or its removal is
        // refused, no new entry is made and the old one stays.
        if (CVARDODrawObject* standing = document->ObjectAt(m_ptDrop)) {
            if (!ReplaceStandingEntry(kOperation, *document, standing))
                return;
        }
        CVARDODrawObject* box = CreateNewInputWithTypeInRect(type, nCell, FALSE);
        if (box == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Failed to create new entry");
            return;
        }
        // A box alone is not enough: its table id must lead to an entry in the collection. Only
        // then is the selection cleared and the sheet repainted.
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
    // Both ids are kept because either end of a drag sets both of them to -1.
    const int entryId = m_nEntryToolId;
    const int ve24Id = m_nVE24EntryToolId;
    if (entryId != -1)
        EndDragEntry();
    if (ve24Id != -1)
        EndDragVE24Entry();
    // The end forgets the dragged kind; the entry to make is still that kind.
    m_nEntryToolId = entryId;
    m_nVE24EntryToolId = ve24Id;
    // Up to this point nothing has been removed, so a "no" costs only the drag.
    if (!AskYesNo(kReplaceByDropQuestion))
        return FALSE;
    // A copy of the id is needed, as it is still used for the lookup, the log and the removal from
    // the collection.
    const CString tableId = standing->GetTableId();
    if (tableId.IsEmpty()) {
        vardo::LogFailure(CString(operation) + " - Invalid object Id");
        return FALSE;
    }
    if (m_pPrograms == nullptr || m_pPrograms->getEntryWithTableId(tableId) == nullptr) {
        vardo::LogFailure(CString(operation) + " - Failed to get entry with ID: " + tableId);
        return FALSE;
    }
    // The entry leaves the collection first, then the box leaves the document, and the box's own
    // Remove comes last. `standing` must not be used after that.
    m_pPrograms->RemoveEntryWithTableId(tableId);
    document.Remove(standing);
    standing->Remove();
    Invalidate();
    return TRUE;
}

namespace {

// The twelve values of a meter that its M-Bus entry's instruction takes.
void CopyMeterValues(const CVARDOMbusInstruction& meter, CVARDOMbusInstruction& to) {
    to.SetName(meter.GetName());
    to.SetAddress(meter.GetAddress());
    to.SetManufacturer(meter.GetManufacturer());
    to.SetCycle(meter.GetCycle());
    to.SetPage(meter.GetPage());
    to.SetBaud(meter.GetBaud());
    to.SetPort(meter.GetPort());
    to.SetVersion(meter.GetVersion());
    to.SetMedium(meter.GetMedium());
    // The three flags are passed on as exactly 1 or 0, whatever type the getters return.
    to.SetPrimary(meter.IsPrimary() ? 1 : 0);
    to.SetSecondary(meter.IsSecondary() ? 1 : 0);
    to.SetSynchronise(meter.IsSynchronise() ? 1 : 0);
}

// Null when the entry has no instruction or one of another type. The callers then skip copying the
// meter's values and still go on with the entry.
CVARDOMbusInstruction* MBusInstructionOf(CVARDOWorkTableEntry& entry) {
    return dynamic_cast<CVARDOMbusInstruction*>(entry.GetInstruction());
}

} // namespace

// The M-Bus entry that reads the meter takes its values; without one a new entry with its box
// reads it from cell `nCell` of the active program.
BOOL CVARDOManagerView::CreateMBusChannelFromList(int nCell, CVARDOMbusInstruction* meter, int* created, int active,
                                                  int flash) {
    static constexpr char kOperation[] = "CVARDOManagerView::CreateMBusChannelFromList";
    return vardo::Guarded(kOperation, FALSE, [&]() -> BOOL {
        const CString prefix = CString(kOperation) + " - ";
        if (meter == nullptr || created == nullptr || m_pPrograms == nullptr)
            return FALSE;
        // An entry counts as reading the same meter when name, address and primary flag match. The
        // type is compared as well, so a match of another type does not get overwritten and a new
        // entry is made.
        CVARDOWorkTableEntry* existing = m_pPrograms->getMBusEntryWithInstructions(
            TRUE, meter->GetName(), TRUE, meter->GetAddress(), TRUE, meter->IsPrimary() ? TRUE : FALSE);
        if (existing != nullptr && existing->GetTypeName().CompareNoCase("DEF_READ_MBUS") == 0)
            return UpdateMBusEntryFromMeter(prefix, *existing, *meter, created, active, flash);
        zuk::CDateTime start;
        start.SetCurrentTime(false, false);
        // The date is kept and the time cut to midnight: a call at 14:35 gives 00:00 of the same
        // day as the start time.
        start.SetDateTime(start.GetYear(), start.GetMonth(), start.GetDay(), 0, 0, 0);
        // The cell matters only for a new entry, so it is checked here and an update succeeds with
        // any `nCell`.
        if (!vardo::sheet::IsEntryCell(nCell)) {
            vardo::LogFailure(prefix + "Invalid rect index");
            return FALSE;
        }
        // Sheet index and program id are both taken from the active tab, so that the entry's Z
        // position and its program belong together.
        const int z = GetActiveFolderTabItem();
        const CString programId = GetActiveFolderTabItemProgramId();
        CVARDOWorkTable* program = m_pPrograms->GetProgramWithId(programId);
        if (program == nullptr) {
            vardo::LogFailure(prefix + "Failed to get program with ID: " + programId);
            return FALSE;
        }
        auto entry = std::make_unique<CVARDOWorkTableEntry>(program, kMBusTypeCode);
        // Cells are numbered row by row. If a row had 8 columns, cell 19 would be column 3 (19 %
        // 8) in row 2 (19 / 8), both counted from 0.
        entry->SetXPosition(nCell % vardo::sheet::kColumns);
        entry->SetYPosition(nCell / vardo::sheet::kColumns);
        entry->SetZPosition(z);
        entry->SetLCDPosition(1);
        // A meter without a value gets "0" as the address text, never an empty one.
        entry->SetAddress(meter->GetValue().IsEmpty() ? CString("0") : meter->GetValue());
        entry->SetUnit("");
        entry->SetActive(active == 1 ? 1 : 0);
        entry->SetFlash(flash == 1 ? 1 : 0);
        entry->SetSram(0);
        entry->SetAverage(0);
        entry->SetName(meter->GetName());
        entry->SetId(m_pPrograms->GetNextTableId());
        entry->SetCycle(meter->GetCycle());
        entry->SetMicroCycle("0");
        entry->SetTypeCycle("DEF_MINUTES");
        entry->SetTypeMicroCycle("DEF_SECONDS");
        entry->SetStartTime(start);
        if (CVARDOMbusInstruction* instruction = MBusInstructionOf(*entry))
            CopyMeterValues(*meter, *instruction);
        // The entry is handed over with the move and must not be touched below. `*created` is set
        // only once the entry and its box exist.
        if (AddEntryWithBox(kOperation, std::move(entry), z) == nullptr)
            return FALSE;
        *created = 1;
        return TRUE;
    });
}

// The entry's values are changed before the document is looked for. FALSE can therefore also mean
// that the entry is updated but its box could not be relabelled.
BOOL CVARDOManagerView::UpdateMBusEntryFromMeter(const CString& prefix, CVARDOWorkTableEntry& entry,
                                                 const CVARDOMbusInstruction& meter, int* created, int active,
                                                 int flash) {
    entry.SetName(meter.GetName());
    entry.SetActive(active == 1 ? 1 : 0);
    entry.SetFlash(flash == 1 ? 1 : 0);
    entry.SetCycle(meter.GetCycle());
    if (CVARDOMbusInstruction* instruction = MBusInstructionOf(entry))
        CopyMeterValues(meter, *instruction);
    *created = 0;
    CVARDOManagerDoc* document = ShownDocument();
    if (document == nullptr) {
        vardo::LogFailure(prefix + "Failed to get objects list");
        return FALSE;
    }
    auto* objects = document->GetObjects();
    for (POSITION position = objects->GetHeadPosition(); position != nullptr;) {
        CVARDODrawObject* object = objects->GetNext(position);
        if (object == nullptr) {
            vardo::LogFailure(prefix + "Invalid object");
            return FALSE;
        }
        // The box is found by table id, regardless of case, and the search stops at the first
        // match. An entry without a box in the list is no failure: the loop runs out and TRUE is
        // returned.
        if (object->GetTableId().CompareNoCase(entry.GetTableId()) == 0) {
            object->SetLabel(meter.GetName());
            InvalObj(object);
            object->Invalidate();
            break;
        }
    }
    return TRUE;
}

// The entry added to its program and its box made on the cell the program left it in; the entry
// goes when the program refuses it.
CVARDODrawObject* CVARDOManagerView::AddEntryWithBox(const char* operation, std::unique_ptr<CVARDOWorkTableEntry> entry,
                                                   int z) {
    CVARDOWorkTable* program = m_pPrograms->GetProgramWithId(entry->GetProgramId());
    // The id is copied while the entry is certainly there, for the log line of a refusal.
    const CString tableId = entry->GetId();
    // The program gets a plain pointer while `entry` still owns the object, so leaving with null
    // deletes it.
    if (program == nullptr || !program->AddEntry(entry.get())) {
        vardo::LogFailure(CString(operation) + " - Failed to add enry with ID: " + tableId);
        return nullptr;
    }
    // From here the program owns the entry; without the release it would be deleted twice.
    CVARDOWorkTableEntry* added = entry.release();
    // The inverse of the split into column and row: with 8 columns, X 3 and Y 2 give 3 + 8 * 2 =
    // 19. The position is read again from the added entry and not taken from the caller's cell.
    return CreateEntryBox(added, static_cast<int>(added->GetXPosition() + vardo::sheet::kColumns * added->GetYPosition()),
                          z);
}
