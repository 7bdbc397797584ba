// The program read-out: a working table set, as the device gives it or as a program file holds
// it, turned into the view's programs, one per page and one entry per command, then laid out and
// handed to the device model. Pages take positions from one descending counter, overflow
// programs too, so that no later page lands in an overflow program. A command that cannot be
// placed or read is counted, and the user is told how many are missing.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/CVARDOManagerApp.h"
#include "app/core/CVARDOVariant.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/Log.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr int kPages = 16;
constexpr int kMaxPrograms = 16;
constexpr int kCommandsPerProgram = 104;
constexpr int kColumns = 8;
constexpr int kRows = 13;
constexpr int kGroupedNameLength = 17;
constexpr int kFirmwareMessageTargets = 1400;
constexpr int kMaxPriority = 10;
constexpr UINT kProgramTextUnnamedProgram = 33203;
// "%i commands of the device could not be read ..."
constexpr UINT kProgramTextCommandsLeftOut = 35701;
constexpr UINT kProgramTextQuit = 33561;

void ProgramReadoutLog(int level, const CString& text) {
    zuk::LogLine(level, "CVARDOManagerView::ReadProgramsFromDevice - " + text);
}

BOOL ProgramReadoutFailure(const CString& text) {
    ProgramReadoutLog(zuk::CMonitor::Error, text);
    return FALSE;
}

long EntryLong(IWorkingTableEntry& entry, HRESULT (IWorkingTableEntry::*getter)(VARIANT*)) {
    CComVariant value;
    com::ThrowIfFailed((entry.*getter)(&value));
    com::ThrowIfFailed(value.ChangeType(VT_I4));
    return value.lVal;
}

LONG EntryFlag(IWorkingTableEntry& entry, HRESULT (IWorkingTableEntry::*getter)(LONG*)) {
    LONG value = 0;
    com::ThrowIfFailed((entry.*getter)(&value));
    return value;
}

CString DecimalText(long value) {
    CString text;
    text.Format("%i", static_cast<int>(value));
    return text;
}

// The address of a message command is a bit set of targets 1 to 3; the model lists them.
CString MessageTargets(const CString& address) {
    static const struct {
        const char* bits;
        const char* targets;
    } kTargets[] = {{"4", "3"}, {"3", "1,2"}, {"6", "2,3"}, {"5", "1,3"}, {"7", "1,2,3"}};
    for (const auto& target : kTargets)
        if (address == target.bits)
            return target.targets;
    return address;
}

CString CycleTypeName(long type) {
    switch (type) {
    case 1:
        return "DEF_SECONDS";
    case 3:
        return "DEF_CHANGE_VALUE";
    default:
        return "DEF_MINUTES";
    }
}

CString MicroCycleTypeName(LONG milliseconds) {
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
struct GridPosition {
    long x = 0;
    long y = 0;
    long lcd = 0;
};

GridPosition EntryPosition(IWorkingTableEntry& entry) {
    CComVariant x, y, z, lcd;
    com::ThrowIfFailed(entry.GetGraphicsPos(&x, &y, &z, &lcd));
    for (CComVariant* value : {&x, &y, &lcd})
        com::ThrowIfFailed(value->ChangeType(VT_I4));
    return GridPosition{x.lVal, y.lVal, lcd.lVal};
}

bool OnGrid(long x, long y) {
    return x >= 0 && x < kColumns && y >= 0 && y < kRows;
}

// The page's commands as the caller walks them: fetched one after the other.
class PageCommands {
public:
    PageCommands(IWorkingTableSet& set, int z) : m_set(set), m_z(z) {
        com::ThrowIfFailed(m_set.GetStartWithZ(CVARDOVariant().FromLong(m_z), &m_current));
    }
    IWorkingTableEntry* Current() const { return m_current.p; }
    CComPtr<IWorkingTableEntry>& CurrentHolder() { return m_current; }
    bool Next() {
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

// The state of one program read.
struct CVARDOManagerView::ProgramReadout {
    IWorkingTableSet* set = nullptr;
    bool fileMode = false;
    CComPtr<IVardo> root;
    CString mac;
    CStringArray names;
    CArray<int, int> priorities;
    int positionCounter = kPages - 1;
    long readCorrectly = 0;
    CVARDOWorkTable* program = nullptr;
};

BOOL CVARDOManagerView::ReadProgramsFromDevice(IWorkingTableSet* set, bool fileMode) {
    return vardo::Guarded("CVARDOManagerView::ReadProgramsFromDevice", FALSE, [&]() -> BOOL {
        ProgramReadout read;
        read.set = set;
        read.fileMode = fileMode;
        m_nCommandsLeftOut = 0;
        CVARDOManagerDoc* document = GetManagerDocument();
        CComPtr<IVardoConnection> connection = document != nullptr ? document->GetConnection() : nullptr;
        if (!fileMode && !CheckProgramReadout(connection, read.mac))
            return FALSE;
        if (!RemoveAllProgramsFromView())
            return ProgramReadoutFailure("Failed to remove all programs from view");
        CComVariant countVariant;
        com::ThrowIfFailed(set->get_Count(&countVariant));
        com::ThrowIfFailed(countVariant.ChangeType(VT_I4));
        const long count = countVariant.lVal;
        if (count > 0)
            ProgramReadoutLog(6, "Count read commands from connected device: " + DecimalText(count));
        else
            ProgramReadoutLog(5, "Empty commands collection");
        if (!fileMode)
            GetFromConnectedDeviceProgramNamesWithPriorities(&m_nFirmwareVersion, connection, read.names,
                                                             read.priorities);
        if (document != nullptr)
            read.root = document->getVardo();
        for (int z = kPages - 1; z >= 0; --z)
            if (!ReadProgramPage(read, z))
                return FALSE;
        m_nCommandsLeftOut = count > read.readCorrectly ? static_cast<int>(count - read.readCorrectly) : 0;
        return FinishProgramReadout();
    });
}

BOOL CVARDOManagerView::CheckProgramReadout(const CComPtr<IVardoConnection>& connection, CString& mac) {
    if (!IsDeviceConnected() || !connection)
        return ProgramReadoutFailure("Invalid connection");
    if (!m_connectedDevice)
        return ProgramReadoutFailure("Invalid connected device");
    CVARDOConfigurationCollection* configuration = m_connectedDevice->GetConfigurationCollection();
    if (configuration == nullptr)
        return ProgramReadoutFailure("Invalid configuration collection");
    NYXAutoRelease<CVARDOTcpIp> tcpIp = configuration->GetTcpIp();
    if (!tcpIp)
        return ProgramReadoutFailure("Invalid tcp/ip");
    mac = tcpIp->GetMacAddress();
    if (configuration->GetInfo() == nullptr)
        return ProgramReadoutFailure("Invalid info");
    return TRUE;
}

BOOL CVARDOManagerView::ReadProgramPage(ProgramReadout& read, int z) {
    if (!read.fileMode && !IsDeviceConnected())
        return ProgramReadoutFailure("Invalid connection by program read");
    CString name;
    if (read.fileMode)
        name.Format("Program %i", z);
    else if (read.names.GetSize() > z)
        name = read.names[z];
    PageCommands commands(*read.set, z);
    if (commands.Current() == nullptr && name.IsEmpty())
        return TRUE;
    if (name.IsEmpty())
        name = vardo::LoadText(kProgramTextUnnamedProgram);
    const CString priority = PagePriority(read, z);
    // Overflow programs may have taken every position: the page's commands then go on into the
    // current program, as an overflow does at 16 programs.
    if (read.positionCounter >= 0 || read.program == nullptr) {
        read.program = TakeNextProgram(read, name, priority);
        if (read.program == nullptr)
            return FALSE;
    }
    int inProgram = commands.Current() != nullptr ? 1 : 0;
    NYXAutoRelease<NYXVardoGlobalData> globals = NYXVardoGlobalData::GetInstance();
    while (commands.Current() != nullptr && inProgram <= kCommandsPerProgram) {
        const int added = ReadPageCommand(read, commands.CurrentHolder());
        if (added < 0)
            return FALSE;
        if (added == 0) {
            commands.Next();
            continue;
        }
        ++read.readCorrectly;
        if (commands.Next() && ++inProgram > kCommandsPerProgram) {
            inProgram = 1;
            if (!OverflowProgram(read, name, priority))
                return FALSE;
        }
    }
    return TRUE;
}

CString CVARDOManagerView::PagePriority(const ProgramReadout& read, int z) {
    if (read.priorities.GetSize() != kPages)
        return "0";
    const int priority = read.priorities[z];
    if (priority >= 0 && priority <= kMaxPriority)
        return DecimalText(priority);
    ProgramReadoutLog(4, "Invalid program priority(0-10): " + DecimalText(priority));
    return CString();
}

// The program at the counter's next position; one created here takes the page's name and
// priority, one already there keeps its own.
CVARDOWorkTable* CVARDOManagerView::TakeNextProgram(ProgramReadout& read, const CString& name,
                                                    const CString& priority) {
    CString position = DecimalText(read.positionCounter + 1);
    --read.positionCounter;
    CVARDOWorkTable* program = m_pPrograms->GetProgramWithPosition(position);
    if (program != nullptr)
        return program;
    if (!CreateProgram(position, FALSE)) {
        ProgramReadoutFailure("Failed to create program with position: " + position);
        return nullptr;
    }
    program = m_pPrograms->GetProgramWithPosition(position);
    if (program == nullptr) {
        ProgramReadoutFailure("Failed to get program with position: " + position);
        return nullptr;
    }
    program->SetName(name);
    program->SetPriority(priority);
    return program;
}

BOOL CVARDOManagerView::OverflowProgram(ProgramReadout& read, const CString& name, const CString& priority) {
    ProgramReadoutLog(4, "Number of program commands is more largely than 104(max.), will one new program generated "
                         "and all instruction over 104 will there inserted");
    if (m_pPrograms->GetProgramCount() >= kMaxPrograms || read.positionCounter < 0) {
        ProgramReadoutLog(4, "Number of programs is 16(max.), one new program will not generated");
        return TRUE;
    }
    read.program = TakeNextProgram(read, name, priority);
    return read.program != nullptr ? TRUE : FALSE;
}

// 1 when the command went into the current program, 0 when it was left out, -1 when the read
// has to end.
int CVARDOManagerView::ReadPageCommand(ProgramReadout& read, CComPtr<IWorkingTableEntry>& command) {
    CComBSTR nameText;
    com::ThrowIfFailed(command->get_Name(&nameText));
    const CString name(nameText.m_str);
    WorkingTableType type{};
    com::ThrowIfFailed(command->get_Type(&type));
    if (NYXVardoGlobalData::GetInstance()->GetTypeNameFromId(static_cast<int>(type)) == "DEF_UNDEFINED") {
        ProgramReadoutFailure("Undefined type for entry with name: " + name);
        return 0;
    }
    const long id = EntryLong(*command, &IWorkingTableEntry::get_ID);
    CComVariant unitCode;
    CComBSTR unit;
    com::ThrowIfFailed(command->GetUnit(&unitCode, &unit));
    CComVariant start;
    com::ThrowIfFailed(command->get_StartTime(&start));
    com::ThrowIfFailed(start.ChangeType(VT_DATE));
    CString address = DecimalText(EntryLong(*command, &IWorkingTableEntry::get_Address));
    address.Trim();
    GridPosition cell = EntryPosition(*command);
    const long microCycle = EntryLong(*command, &IWorkingTableEntry::get_MicroCycle);
    const long cycleType = EntryLong(*command, &IWorkingTableEntry::get_CycleType);
    CString cycle;
    CString valueChange;
    if (cycleType == 3) {
        CComVariant change;
        com::ThrowIfFailed(command->get_ValueChange(&change));
        com::ThrowIfFailed(change.ChangeType(VT_R4));
        valueChange.Format("%.3f", static_cast<double>(change.fltVal));
    } else {
        cycle = DecimalText(EntryLong(*command, &IWorkingTableEntry::get_Cycle));
    }
    CComVariant hasGroup;
    com::ThrowIfFailed(command->get_HasGroupID(&hasGroup));
    CComVariant group;
    com::ThrowIfFailed(command->get_GroupID(&group));
    const LONG active = EntryFlag(*command, &IWorkingTableEntry::get_Active);
    const LONG flash = EntryFlag(*command, &IWorkingTableEntry::get_Flash);
    const LONG sram = EntryFlag(*command, &IWorkingTableEntry::get_Sram);
    const LONG average = EntryFlag(*command, &IWorkingTableEntry::get_AverageViaMicroCycles);
    const LONG milliseconds = EntryFlag(*command, &IWorkingTableEntry::get_MicroCycleMilliSeconds);

    // A position off the grid is treated as a taken cell: it never indexes the sheet.
    const int z = std::atoi(read.program->GetId()) - 1;
    if (!OnGrid(cell.x, cell.y) || read.program->getEntryWithXYZPosition(cell.x, cell.y, z) != nullptr) {
        CString where;
        where.Format("X: %i, Y: %i, Z: %i", static_cast<int>(cell.x), static_cast<int>(cell.y), z);
        ProgramReadoutLog(5, "Already exists entry with position: " + where);
        int x = 0;
        int y = 0;
        if (!read.program->GetEntryFreePostion(x, y, z)) {
            ProgramReadoutFailure("Failed to get free position for entry: " + name);
            return 0;
        }
        cell.x = x;
        cell.y = y;
        CString moved;
        moved.Format("%s - X: %i, Y: %i, Z: %i", static_cast<LPCSTR>(name), x, y, z);
        ProgramReadoutLog(6, "New position for entry: " + moved);
    }
    std::unique_ptr<CVARDOWorkTableEntry> entry(
        ReadWorkTableEntryFromDevice(read.root, CComPtr<IWorkingTableSet>(read.set), command, read.program));
    if (!entry)
        return 0;
    if (m_nFirmwareVersion >= kFirmwareMessageTargets && type >= 121 && type <= 123)
        address = MessageTargets(address);
    const bool grouped = hasGroup.boolVal != 0;
    CString groupName;
    if (CVARDOManagerApp* app = CVARDOManagerApp::Running()) {
        // An ungrouped command reports -1: its byte 255 names no group.
        com::ThrowIfFailed(group.ChangeType(VT_I4));
        groupName = app->GetCommandGroupName(static_cast<BYTE>(group.lVal & 0xFF));
    }
    entry->SetXPosition(cell.x);
    entry->SetYPosition(cell.y);
    entry->SetZPosition(z);
    entry->SetLCDPosition(cell.lcd);
    entry->SetAddress(address);
    entry->SetName(grouped && name.GetLength() > kGroupedNameLength ? name.Left(kGroupedNameLength) : name);
    entry->SetId(DecimalText(id));
    entry->SetStartTime(zuk::CDateTime(start.date));
    entry->SetCycle(cycle);
    if (cycleType == 3)
        entry->SetValueChange(valueChange);
    entry->SetMicroCycle(DecimalText(microCycle));
    entry->SetTypeCycle(CycleTypeName(cycleType));
    entry->SetTypeMicroCycle(MicroCycleTypeName(milliseconds));
    entry->SetUnit(CString(unit.m_str));
    entry->SetActive(active == 1 ? 1 : 0);
    entry->SetFlash(flash == 1 ? 1 : 0);
    entry->SetSram(sram == 1 ? 1 : 0);
    entry->SetAverage(average == 1 ? 1 : 0);
    entry->SetTroviboxMacId(read.mac);
    entry->SetHasGroupId(grouped ? 1 : 0);
    entry->SetGroupId(groupName);
    const CString tableId = entry->GetTableId();
    if (!read.program->AddEntry(entry.get())) {
        ProgramReadoutFailure("Failed to add enry with ID: " + tableId);
        return -1;
    }
    entry.release();
    command.Release();
    if (!read.fileMode && !IsDeviceConnected()) {
        ProgramReadoutFailure("Invalid connection by command read");
        return -1;
    }
    return 1;
}

BOOL CVARDOManagerView::FinishProgramReadout() {
    if (m_nCommandsLeftOut > 0) {
        CString line;
        line.Format("Please note that %i commands instruction are not correctly from connected device read",
                    m_nCommandsLeftOut);
        ProgramReadoutLog(4, line);
    }
    if (!UpdateAllPrograms())
        return ProgramReadoutFailure("Failed to update all programs");
    if (m_nCommandsLeftOut > 0)
        TellCommandsLeftOut(m_nCommandsLeftOut);
    // A program file read without a connected device has no device to go to.
    if (!m_connectedDevice) {
        Invalidate();
        return TRUE;
    }
    m_connectedDevice->setWorkTableCollection(GetProgramCollectionClone(m_pPrograms));
    if (!CreateDeviceTitleInProgramView())
        return ProgramReadoutFailure("Failed to create device title in programs view");
    if (!CreateActiveAndFlashProgramChannelsFromConnectedDevice())
        return ProgramReadoutFailure("Failed to create all active and flash channels from connected device");
    CMainFrame* frame = ReadoutFrame();
    CVARDODataTreeView* tree = frame != nullptr ? frame->GetDataTreeView() : nullptr;
    if (tree != nullptr && !tree->UpdateFromConnectedDeviceAllPrograms())
        return ProgramReadoutFailure("Failed to update from connected device all active and flash channels");
    if (m_hWnd != nullptr)
        Invalidate(TRUE);
    return TRUE;
}

void CVARDOManagerView::TellCommandsLeftOut(int count) {
    CString text;
    text.Format(vardo::LoadText(kProgramTextCommandsLeftOut), count);
    CVARDOMessageDlg message;
    message.m_strText = text;
    message.m_strCancelText = vardo::LoadText(kProgramTextQuit);
    message.m_bShowOk = FALSE;
    message.DoModal();
}
