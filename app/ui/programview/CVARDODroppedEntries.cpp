#include "app/ui/programview/CVARDODroppedEntries.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/SheetGeometry.h"
#include "zukcommon/CDateTime.h"
#include "app/document/CVARDODrawObject.h"
#include "app/ui/programview/IVARDODroppedEntryHost.h"

#include <memory>

namespace {

constexpr int kMBusTypeCode = 10;

// The command types of the entry tool bar's buttons, from kFirstEntryCommand on, and of the
// VE24 one's, from kFirstVE24EntryCommand on.
constexpr const char* kEntryTypes[] = {"DEF_READ_TEMP",
                                       "DEF_READ_AD",
                                       "DEF_READ_COUNTER",
                                       "DEF_READ_STATE",
                                       "DEF_READ_MBUS",
                                       "DEF_MBUS_SYNC",
                                       "DEF_READ_MODBUS",
                                       "DEF_READ_FIELD",
                                       "DEF_WRITE_FIELD",
                                       "DEF_LONBUS",
                                       "DEF_CALCULATOR",
                                       "DEF_CALCULATOR_EXT",
                                       "DEF_TIMER",
                                       "DEF_SWITCH",
                                       "DEF_HEATCOLDMETER",
                                       "DEF_HEATCOLDMETER_X",
                                       "DEF_STATEINTEGRATOR",
                                       "DEF_PEAKLOADOPTIMIZER",
                                       "DEF_MULTIFUNCTIONTIMER",
                                       "DEF_MESSAGEONWORKING",
                                       "DEF_MESSAGEONDATA",
                                       "DEF_MESSAGEONCOND",
                                       "DEF_SBUS",
                                       "DEF_PID_CONTROL",
                                       "DEF_CLBUS",
                                       "DEF_HX_CALC",
                                       "DEF_MODBUSTCP"};
constexpr const char* kVE24EntryTypes[] = {"DEF_VE24ANALOG", "DEF_VE24COUNTER", "DEF_VE24SWITCH", "DEF_VE24STATE"};

template <std::size_t N> CString TypeOfCommand(const char* const (&types)[N], int id, UINT first) {
    const int index = id - static_cast<int>(first);
    return index >= 0 && index < static_cast<int>(N) ? CString(types[index]) : CString("DEF_UNDEFINED");
}

} // namespace

CString CVARDODroppedEntries::GetEntryTypeOfToolBarCommand(int id) {
    const CString type = TypeOfCommand(kEntryTypes, id, CVARDODroppedEntries::kFirstEntryCommand);
    return type.CompareNoCase("DEF_UNDEFINED") != 0
               ? type
               : TypeOfCommand(kVE24EntryTypes, id, CVARDODroppedEntries::kFirstVE24EntryCommand);
}

void CVARDODroppedEntries::CreateDragDropEntry(int nCell) {
    static constexpr char kOperation[] = "CVARDOManagerView::CreateDragDropEntry";
    vardo::Guarded(kOperation, [&] {
        CVARDOManagerDoc* document = m_host.ShownDocument();
        if (document == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Invalid document");
            return;
        }
        CString type = "DEF_UNDEFINED";
        if (m_state.entryToolId != -1)
            type = GetEntryTypeOfToolBarCommand(m_state.entryToolId);
        else if (m_state.ve24EntryToolId != -1)
            type = GetEntryTypeOfToolBarCommand(m_state.ve24EntryToolId);
        if (type.CompareNoCase("DEF_UNDEFINED") == 0)
            return;
        if (CVARDODrawObject* standing = document->ObjectAt(m_state.drop)) {
            if (!ReplaceStandingEntry(kOperation, *document, standing))
                return;
        }
        CVARDODrawObject* box = m_host.CreateNewInputWithTypeInRect(type, nCell, FALSE);
        if (box == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Failed to create new entry");
            return;
        }
        if (m_state.programs->getEntryWithTableId(box->GetTableId()) == nullptr) {
            vardo::LogFailure(CString(kOperation) + " - Failed to get entry with table ID: " + box->GetTableId());
            return;
        }
        m_host.DeselectAll();
        m_host.Invalidate();
    });
}

// The question before an entry in the drop's cell goes; the drag ends first, so that the dialog
// gets the mouse. FALSE when the entry stays.
BOOL CVARDODroppedEntries::ReplaceStandingEntry(const char* operation, CVARDOManagerDoc& document,
                                                CVARDODrawObject* standing) {
    const int entryId = m_state.entryToolId;
    const int ve24Id = m_state.ve24EntryToolId;
    if (entryId != -1)
        m_host.EndDragEntry();
    if (ve24Id != -1)
        m_host.EndDragVE24Entry();
    // The end forgets the dragged kind; the entry to make is still that kind.
    m_state.entryToolId = entryId;
    m_state.ve24EntryToolId = ve24Id;
    if (!IVARDOProgramView::AskYesNo(IDS_VARDO_REPLACE_BY_DROP_QUESTION))
        return FALSE;
    const CString tableId = standing->GetTableId();
    if (tableId.IsEmpty()) {
        vardo::LogFailure(CString(operation) + " - Invalid object Id");
        return FALSE;
    }
    if (m_state.programs == nullptr || m_state.programs->getEntryWithTableId(tableId) == nullptr) {
        vardo::LogFailure(CString(operation) + " - Failed to get entry with ID: " + tableId);
        return FALSE;
    }
    m_state.programs->RemoveEntryWithTableId(tableId);
    document.Remove(standing);
    standing->Remove();
    m_host.Invalidate();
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
    to.SetPrimary(meter.IsPrimary() ? 1 : 0);
    to.SetSecondary(meter.IsSecondary() ? 1 : 0);
    to.SetSynchronise(meter.IsSynchronise() ? 1 : 0);
}

CVARDOMbusInstruction* MBusInstructionOf(CVARDOWorkTableEntry& entry) {
    return dynamic_cast<CVARDOMbusInstruction*>(entry.GetInstruction());
}

} // namespace

// The M-Bus entry that reads the meter takes its values; without one a new entry with its box
// reads it from cell `nCell` of the active program.
BOOL CVARDODroppedEntries::CreateMBusChannelFromList(int nCell, CVARDOMbusInstruction* meter, int* created, int active,
                                                     int flash) {
    static constexpr char kOperation[] = "CVARDOManagerView::CreateMBusChannelFromList";
    return vardo::Guarded(kOperation, FALSE, [&]() -> BOOL {
        const CString prefix = CString(kOperation) + " - ";
        if (meter == nullptr || created == nullptr || m_state.programs == nullptr)
            return FALSE;
        CVARDOWorkTableEntry* existing = m_state.programs->getMBusEntryWithInstructions(
            TRUE, meter->GetName(), TRUE, meter->GetAddress(), TRUE, meter->IsPrimary() ? TRUE : FALSE);
        if (existing != nullptr && existing->GetTypeName().CompareNoCase("DEF_READ_MBUS") == 0)
            return UpdateMBusEntryFromMeter(prefix, *existing, *meter, created, active, flash);
        zuk::CDateTime start;
        start.SetCurrentTime(false, false);
        start.SetDateTime(start.GetYear(), start.GetMonth(), start.GetDay(), 0, 0, 0);
        if (!vardo::sheet::IsEntryCell(nCell)) {
            vardo::LogFailure(prefix + "Invalid rect index");
            return FALSE;
        }
        const int z = m_host.GetActiveFolderTabItem();
        const CString programId = m_host.GetActiveFolderTabItemProgramId();
        CVARDOWorkTable* program = m_state.programs->GetProgramWithId(programId);
        if (program == nullptr) {
            vardo::LogFailure(prefix + "Failed to get program with ID: " + programId);
            return FALSE;
        }
        auto entry = std::make_unique<CVARDOWorkTableEntry>(program, kMBusTypeCode);
        entry->SetXPosition(nCell % vardo::sheet::kColumns);
        entry->SetYPosition(nCell / vardo::sheet::kColumns);
        entry->SetZPosition(z);
        entry->SetLCDPosition(1);
        entry->SetAddress(meter->GetValue().IsEmpty() ? CString("0") : meter->GetValue());
        entry->SetUnit("");
        entry->SetActive(active == 1 ? 1 : 0);
        entry->SetFlash(flash == 1 ? 1 : 0);
        entry->SetSram(0);
        entry->SetAverage(0);
        entry->SetName(meter->GetName());
        entry->SetId(m_state.programs->GetNextTableId());
        entry->SetCycle(meter->GetCycle());
        entry->SetMicroCycle("0");
        entry->SetTypeCycle("DEF_MINUTES");
        entry->SetTypeMicroCycle("DEF_SECONDS");
        entry->SetStartTime(start);
        if (CVARDOMbusInstruction* instruction = MBusInstructionOf(*entry))
            CopyMeterValues(*meter, *instruction);
        if (AddEntryWithBox(kOperation, std::move(entry), z) == nullptr)
            return FALSE;
        *created = 1;
        return TRUE;
    });
}

BOOL CVARDODroppedEntries::UpdateMBusEntryFromMeter(const CString& prefix, CVARDOWorkTableEntry& entry,
                                                    const CVARDOMbusInstruction& meter, int* created, int active,
                                                    int flash) {
    entry.SetName(meter.GetName());
    entry.SetActive(active == 1 ? 1 : 0);
    entry.SetFlash(flash == 1 ? 1 : 0);
    entry.SetCycle(meter.GetCycle());
    if (CVARDOMbusInstruction* instruction = MBusInstructionOf(entry))
        CopyMeterValues(meter, *instruction);
    *created = 0;
    CVARDOManagerDoc* document = m_host.ShownDocument();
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
        if (object->GetTableId().CompareNoCase(entry.GetTableId()) == 0) {
            object->SetLabel(meter.GetName());
            m_host.InvalObj(object);
            object->Invalidate();
            break;
        }
    }
    return TRUE;
}

// The entry added to its program and its box made on the cell the program left it in; the entry
// goes when the program refuses it.
CVARDODrawObject* CVARDODroppedEntries::AddEntryWithBox(const char* operation,
                                                        std::unique_ptr<CVARDOWorkTableEntry> entry, int z) {
    CVARDOWorkTable* program = m_state.programs->GetProgramWithId(entry->GetProgramId());
    const CString tableId = entry->GetId();
    if (program == nullptr || !program->AddEntry(entry.get())) {
        vardo::LogFailure(CString(operation) + " - Failed to add enry with ID: " + tableId);
        return nullptr;
    }
    CVARDOWorkTableEntry* added = entry.release();
    return m_host.CreateEntryBox(
        added, static_cast<int>(added->GetXPosition() + vardo::sheet::kColumns * added->GetYPosition()), z);
}
