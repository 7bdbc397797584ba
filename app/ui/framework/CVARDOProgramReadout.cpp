/*
 * Turns the entries of a working table set into programs and entries of the collection, in one
 * pass from Run through ReadPage to ReadCommand. ReadPage picks the target program and walks the
 * page's entries, while ReadCommand reads one entry's properties, finds it a cell and hands the
 * built object to the program. m_positionCounter and m_program carry over from one page to the
 * next, so the result depends on the page order Run keeps. A failed COM call leaves the read
 * through ThrowIfFailed; other failures are logged and either skip the command or end the read
 * with FALSE.
 */
#include "app/ui/framework/CVARDOProgramReadout.h"

#include "app/core/NumberText.h"
#include "app/core/CVARDOVariant.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/Resource.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/Log.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr int kReadoutPages = 16;
constexpr int kReadoutMaxPrograms = 16;
// Equals kReadoutColumns * kReadoutRows, 8 * 13 = 104, one command per grid cell; the three have
// to change together.
constexpr int kReadoutCommandsPerProgram = 104;
constexpr int kReadoutColumns = 8;
constexpr int kReadoutRows = 13;
constexpr int kReadoutGroupedNameLength = 17;
constexpr int kReadoutMaxPriority = 10;

// Takes the getter as a member pointer and converts its VARIANT to VT_I4, so callers need not care
// which numeric type was delivered. A value that cannot be converted counts as a failed call.
long ReadoutEntryLong(IWorkingTableEntry& entry, HRESULT (IWorkingTableEntry::*getter)(VARIANT*)) {
    CComVariant value;
    com::ThrowIfFailed((entry.*getter)(&value));
    com::ThrowIfFailed(value.ChangeType(VT_I4));
    return value.lVal;
}

// The counterpart of ReadoutEntryLong for getters that fill a plain LONG and so need no
// conversion.
LONG ReadoutEntryFlag(IWorkingTableEntry& entry, HRESULT (IWorkingTableEntry::*getter)(LONG*)) {
    LONG value = 0;
    com::ThrowIfFailed((entry.*getter)(&value));
    return value;
}

// The address of a message command is a bit set of targets 1 to 3; the model lists them.
CString ReadoutMessageTargets(const CString& address) {
    // Target n has the bit 1 << (n - 1): "6" is 2 + 4 and becomes "2,3", "4" becomes "3".
    static const struct {
        const char* bits;
        const char* targets;
    } kTargets[] = {{"4", "3"}, {"3", "1,2"}, {"6", "2,3"}, {"5", "1,3"}, {"7", "1,2,3"}};
    for (const auto& target : kTargets)
        if (address.CompareNoCase(target.bits) == 0)
            return target.targets;
    // "1" and "2" read the same as a bit set and as a target number, so they need no row in the
    // table and pass unchanged, as does text the table does not know.
    return address;
}

// Codes other than 1 and 3, such as 0 or 2, count as minutes, so the result is never empty.
CString ReadoutCycleTypeName(long type) {
    switch (type) {
    case 1:
        return "DEF_SECONDS";
    case 3:
        return "DEF_CHANGE_VALUE";
    default:
        return "DEF_MINUTES";
    }
}

// Chooses the unit of the micro cycle from the milliseconds flag; a value other than 0 or 1 yields
// an empty text instead of a default unit.
CString ReadoutMicroCycleTypeName(LONG milliseconds) {
    switch (milliseconds) {
    case 0:
        return "DEF_SECONDS";
    case 1:
        return "DEF_MILLISECONDS";
    default:
        return CString();
    }
}

// The device's grid position; X, Y and the display slot.
struct ReadoutCell {
    long x = 0;
    long y = 0;
    long lcd = 0;
};

// GetGraphicsPos delivers z as well, but it is dropped here: the entry's z follows from the
// program it ends up in, which need not match the page it was read from.
ReadoutCell ReadoutEntryCell(IWorkingTableEntry& entry) {
    CComVariant x, y, z, lcd;
    com::ThrowIfFailed(entry.GetGraphicsPos(&x, &y, &z, &lcd));
    for (CComVariant* value : {&x, &y, &lcd})
        com::ThrowIfFailed(value->ChangeType(VT_I4));
    return ReadoutCell{x.lVal, y.lVal, lcd.lVal};
}

bool ReadoutOnGrid(long x, long y) {
    return x >= 0 && x < kReadoutColumns && y >= 0 && y < kReadoutRows;
}

// The page's commands as the read walks them: fetched one after the other.
class ReadoutPageCommands {
public:
    // Fetches the page's first command at once; Current() is null straight away when the page has
    // none.
    ReadoutPageCommands(IWorkingTableSet& set, int z) : m_set(set), m_z(z) {
        com::ThrowIfFailed(m_set.GetStartWithZ(CVARDOVariant().FromLong(m_z), &m_current));
    }
    IWorkingTableEntry* Current() const { return m_current.p; }
    // Hands out the holder itself, because ReadCommand empties it after a successful add.
    // Current() is then null until Next has run.
    CComPtr<IWorkingTableEntry>& CurrentHolder() { return m_current; }
    bool Next() {
        // The result goes into an empty holder first, since m_current still owns the entry when
        // ReadCommand left it out; the assignment then lets that one go. GetNextWithZ receives
        // only the page and not the current entry, so call Next exactly once per command.
        CComPtr<IWorkingTableEntry> next;
        com::ThrowIfFailed(m_set.GetNextWithZ(CVARDOVariant().FromLong(m_z), &next));
        m_current = next;
        return static_cast<bool>(m_current);
    }

private:
    IWorkingTableSet& m_set;
    int m_z;
    CComPtr<IWorkingTableEntry> m_current;
};

} // namespace

// The view, the collection and the set are kept as references and have to outlive this object.
CVARDOProgramReadout::CVARDOProgramReadout(IVARDOProgramView& view, CVARDOWorkTableCollection& programs,
                                           IWorkingTableSet& set, const CString& operation)
    : m_view(view), m_programs(programs), m_set(set), m_operation(operation) {}

void CVARDOProgramReadout::SetNames(const CStringArray& names, const zuk::CIntArray& priorities) {
    m_names.Copy(names);
    m_priorities.Copy(priorities);
}

void CVARDOProgramReadout::Log(int level, const CString& text) const {
    zuk::LogLine(level, m_operation + " - " + text);
}

// Returns FALSE so that a BOOL method can log and leave in one statement; ReadCommand and
// TakeNextProgram ignore it and return their own failure values.
BOOL CVARDOProgramReadout::Failure(const CString& text) const {
    Log(zuk::CMonitor::Error, text);
    return FALSE;
}

// A file read never asks the callback, and a read without a callback counts as connected.
bool CVARDOProgramReadout::StillConnected() const {
    return m_fileMode || !m_connected || m_connected();
}

BOOL CVARDOProgramReadout::Run() {
    CComVariant countVariant;
    com::ThrowIfFailed(m_set.get_Count(&countVariant));
    com::ThrowIfFailed(countVariant.ChangeType(VT_I4));
    const long count = countVariant.lVal;
    if (count > 0)
        Log(6, "Count read commands from connected device: " + vardo::DecimalText(count));
    else
        Log(5, "Empty commands collection");
    // Run starts the counters afresh. An empty set goes through the pages too, because a page that
    // has a name becomes a program even without commands.
    m_positionCounter = kReadoutPages - 1;
    m_readCorrectly = 0;
    m_program = nullptr;
    for (int z = kReadoutPages - 1; z >= 0; --z)
        if (!ReadPage(z))
            return FALSE;
    // With 120 commands reported and 117 added, 3 are left out; the result stays 0 if more were
    // added than reported. This point is reached only after all pages went through, so LeftOut()
    // describes a completed read.
    m_leftOut = count > m_readCorrectly ? static_cast<int>(count - m_readCorrectly) : 0;
    if (m_leftOut > 0) {
        CString line;
        line.Format("Please note that %i commands instruction are not correctly from connected device read", m_leftOut);
        Log(4, line);
    }
    return TRUE;
}

BOOL CVARDOProgramReadout::ReadPage(int z) {
    if (!StillConnected())
        return Failure("Invalid connection by program read");
    CString name;
    if (m_fileMode)
        name.Format("Program %i", z);
    else if (m_names.GetSize() > z)
        name = m_names[z];
    ReadoutPageCommands commands(m_set, z);
    // A page with neither name nor commands uses up no position. If page 15 is skipped, page 14
    // takes position 16, so page number and position can drift apart.
    if (commands.Current() == nullptr && name.IsEmpty())
        return TRUE;
    if (name.IsEmpty())
        name = vardo::LoadText(IDS_VARDO_READFLASH_PROGRAM_NAME);
    const CString priority = PagePriority(z);
    // Overflow programs may have taken every position: the page's commands then go on into the
    // current program, as an overflow does at 16 programs.
    if (m_positionCounter >= 0 || m_program == nullptr) {
        m_program = TakeNextProgram(name, priority);
        if (m_program == nullptr)
            return FALSE;
    }
    // Counts the command about to be read as well, hence the start at 1 when the page has a first
    // command.
    int inProgram = commands.Current() != nullptr ? 1 : 0;
    while (commands.Current() != nullptr) {
        const int added = ReadCommand(commands.CurrentHolder());
        if (added < 0)
            return FALSE;
        // A left-out command takes no room in the program, so inProgram stays as it is and the
        // next command gets its turn.
        if (added == 0) {
            commands.Next();
            continue;
        }
        ++m_readCorrectly;
        if (!StillConnected())
            return Failure("Invalid connection by command read");
        // After the 104th added command a further one raises inProgram to 105, and Overflow
        // changes the program before that command is read. If the 104th was the last, Next returns
        // false and no needless program is created. The new program starts again at 1.
        if (commands.Next() && ++inProgram > kReadoutCommandsPerProgram) {
            inProgram = 1;
            if (!Overflow(name, priority))
                return FALSE;
        }
    }
    return TRUE;
}

// Priorities are used only when there is one for each of the 16 pages; otherwise, for example when
// none were set, the page gets "0". A value outside 0 to 10 is logged and gives an empty text, and
// the read goes on.
CString CVARDOProgramReadout::PagePriority(int z) const {
    if (m_priorities.GetSize() != kReadoutPages)
        return "0";
    const int priority = m_priorities[z];
    if (priority >= 0 && priority <= kReadoutMaxPriority)
        return vardo::DecimalText(priority);
    Log(4, "Invalid program priority(0-10): " + vardo::DecimalText(priority));
    return CString();
}

// The program at the counter's next position; one created here takes the page's name and
// priority, one already there keeps its own.
CVARDOWorkTable* CVARDOProgramReadout::TakeNextProgram(const CString& name, const CString& priority) {
    // Positions count from 1 and the counter from 0, so counter 15 gives position "16". The
    // counter moves on even if the position is already occupied or the creation fails, so no
    // position is handed out twice in one read.
    const CString position = vardo::DecimalText(m_positionCounter + 1);
    --m_positionCounter;
    CVARDOWorkTable* program = m_programs.GetProgramWithPosition(position);
    if (program != nullptr)
        return program;
    // The unique_ptr keeps ownership until AddProgram has succeeded, so a refused program is
    // destroyed on return. After release() the collection is responsible for it.
    auto created = std::make_unique<CVARDOWorkTable>(position, &m_programs);
    if (!m_programs.AddProgram(created.get())) {
        Failure("Failed to create program with position: " + position);
        return nullptr;
    }
    created.release();
    program = m_programs.GetProgramWithPosition(position);
    if (program == nullptr) {
        Failure("Failed to get program with position: " + position);
        return nullptr;
    }
    program->SetName(name);
    program->SetPriority(priority);
    return program;
}

BOOL CVARDOProgramReadout::Overflow(const CString& name, const CString& priority) {
    Log(4, "Number of program commands is more largely than 104(max.), will one new program generated "
           "and all instruction over 104 will there inserted");
    // Either limit stops the creation: 16 programs in the collection, or a counter that has run
    // out. TRUE lets the read go on with the current program; its further commands are left out
    // one by one when GetEntryFreePostion finds no cell.
    if (m_programs.GetProgramCount() >= kReadoutMaxPrograms || m_positionCounter < 0) {
        Log(4, "Number of programs is 16(max.), one new program will not generated");
        return TRUE;
    }
    m_program = TakeNextProgram(name, priority);
    return m_program != nullptr ? TRUE : FALSE;
}

// Reads the device's properties first, then settles the cell, then builds and fills the entry.
// AddEntry comes last, so the program receives an entry only after its values are set.
int CVARDOProgramReadout::ReadCommand(CComPtr<IWorkingTableEntry>& command) {
    CComBSTR nameText;
    com::ThrowIfFailed(command->get_Name(&nameText));
    const CString name(nameText.m_str);
    WorkingTableType type{};
    com::ThrowIfFailed(command->get_Type(&type));
    // Returning 0 leaves the command out without ending the read; it shows up in m_leftOut because
    // m_readCorrectly is not raised.
    if (NYXVardoGlobalData::GetInstance()->GetTypeNameFromId(static_cast<int>(type)) == "DEF_UNDEFINED") {
        Failure("Undefined type for entry with name: " + name);
        return 0;
    }
    const long id = ReadoutEntryLong(*command, &IWorkingTableEntry::get_ID);
    CComVariant unitCode;
    CComBSTR unit;
    com::ThrowIfFailed(command->GetUnit(&unitCode, &unit));
    CComVariant start;
    com::ThrowIfFailed(command->get_StartTime(&start));
    com::ThrowIfFailed(start.ChangeType(VT_DATE));
    CString address = vardo::DecimalText(ReadoutEntryLong(*command, &IWorkingTableEntry::get_Address));
    address.Trim();
    ReadoutCell cell = ReadoutEntryCell(*command);
    const long microCycle = ReadoutEntryLong(*command, &IWorkingTableEntry::get_MicroCycle);
    const long cycleType = ReadoutEntryLong(*command, &IWorkingTableEntry::get_CycleType);
    CString cycle;
    CString valueChange;
    // A command that reports on a change of value has no cycle time: cycle stays empty and the
    // threshold is kept with three decimals, 0.5 as "0.500". For the other types it is the
    // reverse.
    if (cycleType == 3) {
        CComVariant change;
        com::ThrowIfFailed(command->get_ValueChange(&change));
        com::ThrowIfFailed(change.ChangeType(VT_R4));
        valueChange.Format("%.3f", static_cast<double>(change.fltVal));
    } else {
        cycle = vardo::DecimalText(ReadoutEntryLong(*command, &IWorkingTableEntry::get_Cycle));
    }
    CComVariant hasGroup;
    com::ThrowIfFailed(command->get_HasGroupID(&hasGroup));
    CComVariant group;
    com::ThrowIfFailed(command->get_GroupID(&group));
    const LONG active = ReadoutEntryFlag(*command, &IWorkingTableEntry::get_Active);
    const LONG flash = ReadoutEntryFlag(*command, &IWorkingTableEntry::get_Flash);
    const LONG sram = ReadoutEntryFlag(*command, &IWorkingTableEntry::get_Sram);
    const LONG average = ReadoutEntryFlag(*command, &IWorkingTableEntry::get_AverageViaMicroCycles);
    const LONG milliseconds = ReadoutEntryFlag(*command, &IWorkingTableEntry::get_MicroCycleMilliSeconds);

    // A position off the grid is treated as a taken cell: it never indexes the sheet.
    const int z = std::atoi(m_program->GetId()) - 1;
    if (!ReadoutOnGrid(cell.x, cell.y) || m_program->getEntryWithXYZPosition(cell.x, cell.y, z) != nullptr) {
        CString where;
        where.Format("X: %i, Y: %i, Z: %i", static_cast<int>(cell.x), static_cast<int>(cell.y), z);
        Log(5, "Already exists entry with position: " + where);
        int x = 0;
        int y = 0;
        if (!m_program->GetEntryFreePostion(x, y, z)) {
            Failure("Failed to get free position for entry: " + name);
            return 0;
        }
        // The setters below read the cell, so the free position has to be written back into it;
        // the display slot from the device is kept.
        cell.x = x;
        cell.y = y;
        CString moved;
        moved.Format("%s - X: %i, Y: %i, Z: %i", static_cast<LPCSTR>(name), x, y, z);
        Log(6, "New position for entry: " + moved);
    }
    // The caller owns the returned entry, so each early return below destroys it. The temporary
    // CComPtr holds a reference of its own on the set for the duration of the call.
    std::unique_ptr<CVARDOWorkTableEntry> entry(m_view.ReadWorkTableEntryFromDevice(
        m_root, CComPtr<IWorkingTableSet>(&m_set), command, m_program));
    if (!entry) {
        Failure("Failed to create program entry");
        return 0;
    }
    // Only from firmware 1400 on, and only for types 121 to 123, is the address taken as a bit
    // set; in other cases the number stays as read.
    if (m_firmware >= kFirmwareMessageTargets && type >= 121 && type <= 123)
        address = ReadoutMessageTargets(address);
    // VARIANT_TRUE is -1, so the test is against 0 and not against 1.
    const bool grouped = hasGroup.boolVal != 0;
    CString groupName;
    // Without a running application the group name stays empty and the entry is still added.
    if (IVARDOApplication* app = IVARDOApplication::Running()) {
        // An ungrouped command reports -1: its byte 255 names no group.
        com::ThrowIfFailed(group.ChangeType(VT_I4));
        groupName = app->GetCommandGroupName(static_cast<BYTE>(group.lVal & 0xFF));
    }
    // Needs the option, a group and a name over 17 characters; a grouped name of 20 then loses its
    // last 3.
    const bool shorten = m_shortGroupedNames && grouped && name.GetLength() > kReadoutGroupedNameLength;
    entry->SetXPosition(cell.x);
    entry->SetYPosition(cell.y);
    entry->SetZPosition(z);
    entry->SetLCDPosition(cell.lcd);
    entry->SetAddress(address);
    // An M-Bus entry's values are not in the device: its address gives their number, as the
    // network variables it publishes count them.
    if (auto* mbus = dynamic_cast<CVARDOMbusInstruction*>(entry->GetInstruction()); mbus != nullptr && type == 10)
        mbus->TopUpValueConfigs(std::atol(address));
    entry->SetName(shorten ? name.Left(kReadoutGroupedNameLength) : name);
    entry->SetId(vardo::DecimalText(id));
    entry->SetStartTime(zuk::CDateTime(start.date));
    entry->SetCycle(cycle);
    if (cycleType == 3)
        entry->SetValueChange(valueChange);
    entry->SetMicroCycle(vardo::DecimalText(microCycle));
    entry->SetTypeCycle(ReadoutCycleTypeName(cycleType));
    entry->SetTypeMicroCycle(ReadoutMicroCycleTypeName(milliseconds));
    entry->SetUnit(CString(unit.m_str));
    // Exactly 1 switches a flag on; any other number is stored as 0.
    entry->SetActive(active == 1 ? 1 : 0);
    entry->SetFlash(flash == 1 ? 1 : 0);
    entry->SetSram(sram == 1 ? 1 : 0);
    entry->SetAverage(average == 1 ? 1 : 0);
    entry->SetTroviboxMacId(m_mac);
    entry->SetHasGroupId(grouped ? 1 : 0);
    entry->SetGroupId(groupName);
    const CString tableId = entry->GetTableId();
    if (!m_program->AddEntry(entry.get())) {
        Failure("Failed to add enry with ID: " + tableId);
        // Unlike the 0 of a left-out command, -1 makes ReadPage return FALSE and so ends the whole
        // read. The unique_ptr still owns the entry and destroys it.
        return -1;
    }
    // The program has accepted the entry, so the unique_ptr must give it up or it would be deleted
    // twice. The device's command is released as well, before the next one is fetched.
    entry.release();
    command.Release();
    return 1;
}

// The resource text serves as the format string, so each translation has to contain exactly one
// integer conversion for the count.
void CVARDOProgramReadout::TellLeftOut(int count) {
    CString text;
    text.Format(vardo::LoadText(IDS_VARDO_READOUT_COMMANDS_LEFT_OUT), count);
    IVARDOProgramView::ShowNotice(text);
}
