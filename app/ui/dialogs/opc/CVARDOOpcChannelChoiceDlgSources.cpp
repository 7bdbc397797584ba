// The channel choice's four sources (the fixed inputs, the active program entries, the network
// variables, the relays) and the current values read from the device.
#include "app/ui/dialogs/opc/CVARDOOpcChannelChoiceDlg.h"

#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "zukcommon/CVariantUtilities.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOChannel.h"
#include "app/programs/CVARDONetworkVariable.h"
#include "app/programs/CVARDONetworkVariableCollection.h"
#include "app/programs/CVARDOProgram.h"
#include "app/ui/Resource.h"
#include "app/core/CVARDOComValues.h"
#include "com/Bstr.h"
#include "com/CComVariant.h"
#include "win/Locale.h"

#include <cstdlib>

namespace {

// Program numbers run from 0 to 15; OnButtonProgramRead asks the working table set for each of
// them in turn.
constexpr int kDevicePrograms = 16;
// Fixed inputs and program entries are created with this value, network variables and relays with
// the read-write one below.
constexpr long kReadOnly = 1;
constexpr long kReadWrite = 3;
// A temperature strictly below this bound marks its channel as not valid: -999 fails, while -998
// itself still passes.
constexpr double kNoTemperature = -998;
// The readout time is formatted with this locale, whatever the user's own settings are.
constexpr LCID kGermanLocale = 1031;

// Three colour pairs for the value and readout cells: black on white for a settled good value, red
// on green for the row just read, white on red for a channel that is not valid.
constexpr COLORREF kReadText = RGB(0, 0, 0);
constexpr COLORREF kReadBack = RGB(255, 255, 255);
constexpr COLORREF kJustReadText = RGB(255, 0, 0);
constexpr COLORREF kJustReadBack = RGB(0, 255, 0);
constexpr COLORREF kFailedText = RGB(255, 255, 255);
constexpr COLORREF kFailedBack = RGB(255, 0, 0);

// The answer's text, which the caller hands over to be freed.
CString TextOf(BSTR text) {
    // The text has to be converted before the BSTR is released. A null BSTR, left by a getter that
    // delivered nothing, is no problem for SysFreeString. The caller's pointer is dead afterwards,
    // so each BSTR may go through here once only.
    const CString converted = CVARDOComValues::Text(text);
    SysFreeString(text);
    return converted;
}

} // namespace

// Shared by all four sources. The result is a bare pointer that the caller must hand to an owner
// at once: a map's unique_ptr, or the program the channel belongs to. The program name and the Y
// and Z positions get neutral values that suit channels outside a program; ReadProgram overwrites
// them.
CVARDOChannel* CVARDOOpcChannelChoiceDlg::NewChannel(const CString& id, const CString& name, const CString& address,
                                                     const CString& unit, const CString& type, long x,
                                                     long accessRights, int kind) {
    auto* channel = new CVARDOChannel();
    channel->SetId(id);
    channel->SetName(name);
    channel->SetAddress(address);
    channel->SetUnit(unit);
    channel->SetType(type);
    channel->SetProgramName(vardo::LoadText(IDS_VARDO_NONE));
    channel->SetXPosition(x);
    channel->SetYPosition(0);
    channel->SetZPosition(0);
    channel->SetAccessRights(accessRights);
    channel->SetChannelKind(kind);
    return channel;
}

// Builds eight inputs, numbered 0 to 7, for each prefix. A prefix's index also selects its display
// name, type name and unit, so these lists must keep the same order.
BOOL CVARDOOpcChannelChoiceDlg::InitStandardChannel() {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::InitStandardChannel", FALSE, [&]() -> BOOL {
        // Checked before anything is built, so a refusal leaves the map as it was.
        if (m_types.GetSize() < m_prefixes.GetSize() || m_defTypes.GetSize() < m_prefixes.GetSize())
            return FALSE;
        for (int prefix = 0; prefix < m_prefixes.GetSize(); ++prefix) {
            for (int input = 0; input < 8; ++input) {
                CString id, name, address;
                id.Format("%s%d", m_prefixes[prefix].GetString(), input);
                name.Format("%s_%d", m_types[prefix].GetString(), input);
                address.Format("%d", input);
                // The X position is the number of channels stored so far, taken before this one
                // goes in. Starting from an empty map with distinct ids, input 3 of the second
                // prefix gets 8 + 3 = 11.
                CVARDOChannel* channel =
                    NewChannel(id, name, address, m_units[prefix], m_defTypes[prefix],
                               static_cast<long>(m_standardChannels.size()), kReadOnly, CVARDOChannel::STANDARD);
                // The map takes ownership here; a channel already stored under the same id is
                // destroyed and replaced.
                m_standardChannels[id.GetString()].reset(channel);
            }
        }
        return TRUE;
    });
}

// Ownership passes to m_programs only at the last step. The checks before it return FALSE without
// storing or deleting the program, and without adding its name.
BOOL CVARDOOpcChannelChoiceDlg::AddProgram(CVARDOProgram* program) {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::AddProgram", FALSE, [&]() -> BOOL {
        if (program == nullptr) {
            vardo::LogFailure("CVARDOOpcChannelChoiceDlg::AddProgram - Invalid program");
            return FALSE;
        }
        if (program->GetId().IsEmpty()) {
            vardo::LogFailure("CVARDOOpcChannelChoiceDlg::AddProgram - Invalid program id");
            return FALSE;
        }
        if (program->GetName().IsEmpty()) {
            vardo::LogFailure("CVARDOOpcChannelChoiceDlg::AddProgram - Invalid program name");
            return FALSE;
        }
        // Names are kept in the order of reading, whereas the map sorts its ids as text, so "10"
        // comes before "2". An index into the names therefore must not be used to count through
        // the map.
        m_programNames.Add(program->GetName());
        m_programs[program->GetId().GetString()].reset(program);
        return TRUE;
    });
}

// Compares without regard to case and returns the first match, or null. The program stays owned by
// the map, so the pointer must not be kept past a new read of the programs.
CVARDOProgram* CVARDOOpcChannelChoiceDlg::GetProgramWithKey(const CString& key) {
    for (const auto& [id, program] : m_programs)
        if (program->GetKey().CompareNoCase(key) == 0)
            return program.get();
    return nullptr;
}

// The position is the zero-based index that OnButtonNetworkValuesRead gave the channel. The map is
// ordered by id, not by position, hence the scan; null means that no channel has it.
CVARDOChannel* CVARDOOpcChannelChoiceDlg::GetNetworkVariableWithPosition(long x) {
    for (const auto& [id, channel] : m_networkChannels)
        if (channel->GetXPosition() == x)
            return channel.get();
    return nullptr;
}

// Walks the entries whose Z is the program number, from the first one on, and turns those marked
// active into channels of a new program. A number without a first entry, or without an active one,
// adds nothing to the dialog.
void CVARDOOpcChannelChoiceDlg::ReadProgram(IWorkingTableSet& set, int number, const CStringArray& names) {
    CComPtr<IWorkingTableEntry> entry;
    if (FAILED(set.GetStartWithZ(m_variant.FromLong(number), &entry)) || !entry)
        return;
    // Keys count the programs kept, not the device's numbers. If only programs 0, 2 and 5 have
    // active entries, they get the keys "1", "2" and "3", while the device number is kept as
    // program number and as the channels' Z position.
    const CString key = vardo::DecimalText(static_cast<int>(m_programs.size()) + 1);
    // The device may deliver fewer names than there are program numbers, or an empty one; both
    // cases fall back to the text from the resources.
    CString name = number < names.GetSize() ? names[number] : CString();
    if (name.IsEmpty())
        name = vardo::LoadText(IDS_VARDO_READFLASH_PROGRAM_NAME);
    // Held by a unique_ptr until the end, so that a program without active entries disappears by
    // itself on return.
    auto program = std::make_unique<CVARDOProgram>();
    program->SetId(key);
    program->SetName(name);
    program->SetProgramNumber(number);
    while (entry) {
        // Starts at 0 so that an entry whose state can't be read counts as inactive and is
        // skipped.
        LONG active = 0;
        entry->get_Active(&active);
        if (active == 1) {
            CComVariant id, address, x, y, z, lcd;
            BSTR entryName = nullptr;
            BSTR unit = nullptr;
            WorkingTableType type{};
            entry->get_ID(&id);
            entry->get_Name(&entryName);
            entry->get_Unit(&unit);
            entry->get_Type(&type);
            entry->get_Address(&address);
            entry->GetGraphicsPos(&x, &y, &z, &lcd);
            CString idText, addressText;
            idText.Format("%ld", CVARDOComValues::Number(id));
            addressText.Format("%ld", CVARDOComValues::Number(address));
            // Without the global data the type can't be translated into its name, and the channel
            // is given "DEF_UNDEFINED" instead.
            NYXAutoRelease<NYXVardoGlobalData> global = NYXVardoGlobalData::GetInstance();
            const CString typeName =
                global.get() != nullptr ? global->GetTypeNameFromId(static_cast<int>(type)) : CString("DEF_UNDEFINED");
            // TextOf frees both strings while the arguments are built, so entryName and unit must
            // not be touched after this call.
            CVARDOChannel* channel = NewChannel(idText, TextOf(entryName), addressText, TextOf(unit), typeName,
                                                CVARDOComValues::Number(x), kReadOnly, CVARDOChannel::PROGRAM);
            channel->SetYPosition(CVARDOComValues::Number(y));
            // The number being walked is stored here, not the z that GetGraphicsPos delivered.
            channel->SetZPosition(number);
            channel->SetProgramName(name);
            channel->SetProgramId(key);
            program->AddChannel(channel);
        }
        // Each step receives its entry in a fresh, empty pointer; writing through the address of
        // one that still holds an entry would lose its reference. When no further entry comes
        // back, the null pointer ends the loop.
        CComPtr<IWorkingTableEntry> next;
        // A lost connection or a failed step ends only the walk. The entries collected up to then
        // are kept, and the program is still added below if it has any.
        if (m_pDoc == nullptr || !m_pDoc->IsDeviceConnected() ||
            FAILED(set.GetNextWithZ(m_variant.FromLong(number), &next)))
            break;
        entry = next;
    }
    // A program dropped here leaves m_programs at its size, so its key goes to the next program
    // that is kept.
    if (program->GetCountChannels() == 0)
        return;
    program->SetKey(key);
    AddProgram(program.release());
}

// Checks device, view, document and connection, gets the working table set, and then rebuilds the
// programs from it. Every failure up to the count check returns before the programs held from an
// earlier read are removed.
void CVARDOOpcChannelChoiceDlg::OnButtonProgramRead() {
    vardo::Guarded("CVARDOOpcChannelChoiceDlg::OnButtonProgramRead", [&] {
        CWaitCursor wait;
        m_programNames.RemoveAll();
        // Picks the first missing precondition for the log. The connection is asked for
        // afterwards, because that needs a document that is known to exist.
        const char* missing = m_device.get() == nullptr ? "Invalid connected trovibox"
                              : m_pView == nullptr      ? "Invalid view"
                              : m_pDoc == nullptr       ? "Invalid document"
                                                        : nullptr;
        CComPtr<IVardoConnection> connection = missing == nullptr ? m_pDoc->GetConnection() : nullptr;
        if (missing == nullptr && connection == nullptr)
            missing = "Invalid connection";
        if (missing != nullptr) {
            vardo::LogFailure(CString("CVARDOOpcChannelChoiceDlg::OnButtonProgramRead - ") + missing);
            return;
        }
        // A set the document already holds is used as it is; the device is asked for one only if
        // there is none, and the document is then queried again for the result.
        CComPtr<IWorkingTableSet> set = m_pDoc->GetWorkingTableSet();
        if (!set) {
            if (!m_pDoc->ReadWorkingTableSet()) {
                vardo::LogFailure("CVARDOOpcChannelChoiceDlg::OnButtonProgramRead - Failed to read working table set");
                return;
            }
            set = m_pDoc->GetWorkingTableSet();
            if (!set) {
                vardo::LogFailure("CVARDOOpcChannelChoiceDlg::OnButtonProgramRead - Failed to get working table set");
                return;
            }
        }
        CComVariant count;
        set->get_Count(&count);
        if (CVARDOComValues::Number(count) == 0) {
            zuk::LogLine(zuk::CMonitor::Warning, "CVARDOOpcChannelChoiceDlg::OnButtonProgramRead - Count commands: 0");
            return;
        }
        CStringArray names;
        zuk::CIntArray priorities;
        // Handed over by address below, so it needs a variable of its own.
        int firmware = m_pView->GetFirmwareNumber();
        m_pView->GetFromConnectedDeviceProgramNamesWithPriorities(&firmware, connection, names, priorities);
        // Has to come before the loop, since ReadProgram derives its keys from the size of the
        // map: with three programs left over, the first new key would be "4" instead of "1".
        RemoveAllPrograms();
        for (int number = 0; number < kDevicePrograms; ++number) {
            // A connection lost between two programs ends the whole read and also skips the update
            // of names, button state and list below.
            if (!m_pDoc->IsDeviceConnected())
                return;
            ReadProgram(*set, number, names);
        }
        if (m_programs.empty()) {
            AfxMessageBox(IDS_VARDO_NO_ACTIVE_INSTRUCTIONS, MB_OK);
            return;
        }
        UpdateProgramsName();
        if (CWnd* all = GetDlgItem(IDC_VARDO_OPC_ALL_PROGRAMS))
            all->EnableWindow(TRUE);
        FillListCtrlWithPrograms("DEF_UNDEFINED");
    });
}

// Reads the variables through the view, then turns the device's collection into channels.
void CVARDOOpcChannelChoiceDlg::OnButtonNetworkValuesRead() {
    vardo::Guarded("CVARDOOpcChannelChoiceDlg::OnButtonNetworkValuesRead", [&] {
        CWaitCursor wait;
        if (m_pView == nullptr || !m_pView->GetFromConnectedDeviceNetworkVariables()) {
            vardo::LogFailure("CVARDOOpcChannelChoiceDlg::OnButtonNetworkValuesRead - Failed to read network variable "
                              "from connected device");
            return;
        }
        CVARDONetworkVariableCollection* variables =
            m_device.get() != nullptr ? m_device->GetNetworkVariableCollection() : nullptr;
        if (variables == nullptr) {
            vardo::LogFailure(
                "CVARDOOpcChannelChoiceDlg::OnButtonNetworkValuesRead - Invalid network variable collection");
            return;
        }
        // The old channels go only after both the read and the collection have proved good, so a
        // failed read keeps the earlier ones.
        RemoveAllNetworkVariables();
        for (int i = 0; i < variables->GetCount(); ++i) {
            // The collection is addressed by a text index that starts at 1, while position,
            // address and name suffix start at 0: the first variable is looked up as "1" and gets
            // the address "0".
            const CString index = vardo::DecimalText(i + 1);
            CVARDONetworkVariable* variable = variables->GetVariableWitIndex(index);
            if (variable == nullptr) {
                vardo::LogFailure("CVARDOOpcChannelChoiceDlg::OnButtonNetworkValuesRead - Failed to get network "
                                  "variable with index: " +
                                  index);
                return;
            }
            // Composes parent, name and position. Parent "A" and name "B" at i = 2 give "A-B_2";
            // without a parent it is "B_2". The suffix keeps variables of the same name apart.
            CString name = variable->GetParentName().IsEmpty() ? CString() : variable->GetParentName() + "-";
            name += variable->GetName().IsEmpty() ? vardo::LoadText(IDS_VARDO_UNNAMED) : variable->GetName();
            const CString position = vardo::DecimalText(i);
            name += "_" + position;
            // The address holds the zero-based position as text; ReadChannelValue turns it back
            // into the number it passes to ReadNetworkValueAt.
            CVARDOChannel* channel = NewChannel(variable->GetId(), name, position, variable->GetUnit(),
                                                "DEF_NETWORK_VARIABLE", i, kReadWrite, CVARDOChannel::NETWORK);
            m_networkChannels[variable->GetId().GetString()].reset(channel);
        }
        FillListCtrlWithNetworkVariables("DEF_NETWORK_VARIABLE");
    });
}

// Nothing is read from the device here: the two relays are fixed, with the ids "R1" and "R2" and
// the addresses 0 and 1. Pressing the button again replaces both channel objects, along with any
// values read into them.
void CVARDOOpcChannelChoiceDlg::OnButtonRelaysRead() {
    vardo::Guarded("CVARDOOpcChannelChoiceDlg::OnButtonRelaysRead", [&] {
        for (int i = 0; i < 2; ++i) {
            CString id, name, address;
            id.Format("R%d", i + 1);
            name.Format("%s_%d", vardo::LoadText(IDS_VARDO_RELAY).GetString(), i + 1);
            address.Format("%d", i);
            m_relayChannels[id.GetString()].reset(
                NewChannel(id, name, address, "I/O", "DEF_RELAY", i, kReadWrite, CVARDOChannel::RELAY));
        }
        FillListCtrlWithRelays("DEF_RELAY");
    });
}

// TRUE means that the channel was dealt with, not that a value arrived. A failed device read is
// recorded in the channel, as not valid with an empty value, and still returns TRUE so that the
// caller goes on to the next row. A null channel or a missing document gives FALSE, which stops
// the caller's pass.
BOOL CVARDOOpcChannelChoiceDlg::ReadChannelValue(CVARDOChannel* channel) {
    return vardo::Guarded("CVARDOOpcChannelChoiceDlg::ReadChannelValue", FALSE, [&]() -> BOOL {
        if (channel == nullptr) {
            vardo::LogFailure("CVARDOOpcChannelChoiceDlg::ReadChannelValue - Invalid channel");
            return FALSE;
        }
        if (m_pDoc == nullptr)
            return FALSE;
        // Number of the input, network variable or relay at the device. Program channels don't use
        // it; they are read by their id.
        int n = std::atoi(channel->GetAddress().GetString());
        const CString type = channel->GetType();
        double value = 0;
        int whole = 0;
        // Tells which result variable was filled: whole for states and relays, value for
        // everything else.
        bool integer = false;
        bool read = false;
        const char* what = "";
        switch (channel->GetChannelKind()) {
        case CVARDOChannel::STANDARD:
            if (type.CompareNoCase("DEF_READ_TEMP") == 0) {
                what = "temperature sensor: ";
                read = m_pDoc->GetSelectedTroviBoxTempSensorValue(n, value) != FALSE;
            } else if (type.CompareNoCase("DEF_READ_AD") == 0) {
                what = "AD converter: ";
                read = m_pDoc->GetFromConnectedDeviceADConverterValue(n, value) != FALSE;
            } else if (type.CompareNoCase("DEF_READ_COUNTER") == 0) {
                what = "counter: ";
                read = m_pDoc->GetFromConnectedDeviceCounterValue(n, value) != FALSE;
            } else if (type.CompareNoCase("DEF_READ_STATE") == 0) {
                what = "status: ";
                integer = true;
                read = m_pDoc->GetStateValueForConnectedDevice(n, whole) != FALSE;
            } else {
                // A fixed input of another type, like a channel of another kind further down, has
                // no read of its own. It keeps its value, readout time and validity unchanged.
                return TRUE;
            }
            break;
        case CVARDOChannel::PROGRAM: {
            what = "program channel: ";
            // ReadProgram wrote the entry's numeric id as decimal text, so it converts back
            // directly.
            int id = std::atoi(channel->GetId().GetString());
            read = m_pDoc->GetFromConnectedDeviceCurrentValueForEntryWithId(id, value) != 0;
            break;
        }
        case CVARDOChannel::NETWORK:
            what = "network variable: ";
            read = m_pDoc->ReadNetworkValueAt(n, value) != FALSE;
            break;
        case CVARDOChannel::RELAY:
            what = "relay: ";
            integer = true;
            read = m_pDoc->ReadRelayValueAt(n, whole) != FALSE;
            break;
        default:
            return TRUE;
        }
        // Stays empty when the read fails, so an older value is cleared rather than shown as
        // current.
        CString text;
        if (!read) {
            vardo::LogFailure(CString("CVARDOOpcChannelChoiceDlg::ReadChannelValue - Failed to read value for ") +
                              what + channel->GetName());
            channel->SetValid(0);
        } else {
            if (integer)
                text.Format("%d", whole);
            else
                text = m_pDoc->GetValueFormatFromType(type, value);
            // A good read makes the channel valid again: a row that once failed would otherwise
            // stay marked beside a good value, and go into the network with its mark.
            const bool noTemperature = type.CompareNoCase("DEF_READ_TEMP") == 0 && value < kNoTemperature;
            // The check goes by type and therefore covers program entries of this type too. A
            // reading of -999 is stored as text all the same, but its channel is marked as not
            // valid.
            channel->SetValid(noTemperature ? 0 : 1);
        }
        // Set after failed reads as well, so the readout is the time of the last attempt, not of
        // the last good value.
        m_lastRead.SetCurrentTime(true, false);
        channel->SetReadout(m_lastRead.Format(kGermanLocale, 0));
        channel->SetValue(text);
        // One line further down (Win32 scrolls a report list by whole lines).
        m_list.SendMessage(LVM_SCROLL, 0, 1);
        return TRUE;
    });
}

// The colours passed in apply only while the channel is valid; otherwise the failure colours win.
// A row whose id leads to no channel keeps its colours.
void CVARDOOpcChannelChoiceDlg::ColourValueCells(int row, COLORREF validText, COLORREF validBack) {
    CVARDOChannel* channel = FindChannelWithId(m_list.GetItemID(row));
    if (channel == nullptr)
        return;
    const bool valid = channel->IsValid();
    for (int column : {kValueColumn, kReadoutColumn})
        m_list.SetItemColor(row, column, valid ? validText : kFailedText, valid ? validBack : kFailedBack);
}

// Goes through the list from top to bottom, finds each row's channel by the row's id, reads it and
// copies value and time back into the row. What is read follows from the rows now in the list, so
// channels filtered out of it are not read.
void CVARDOOpcChannelChoiceDlg::OnButtonValueRead() {
    vardo::Guarded("CVARDOOpcChannelChoiceDlg::OnButtonValueRead", [&] {
        m_bValuesReading = TRUE;
        CWaitCursor wait;
        const int rows = m_list.GetItemCount();
        m_progress.SetRange32(0, rows);
        m_progress.SetStep(1);
        m_progress.SetPos(0);
        bool completed = true;
        for (int row = 0; row < rows && completed; ++row) {
            const CString id = m_list.GetItemID(row);
            CVARDOChannel* channel = FindChannelWithId(id);
            if (channel == nullptr) {
                vardo::LogFailure("CVARDOOpcChannelChoiceDlg::OnButtonValueRead - Failed to get channel with ID: " +
                                  id);
                completed = false;
                break;
            }
            // Ends the pass only for the cases in which ReadChannelValue gives FALSE; a value the
            // device didn't deliver just turns its row red.
            if (!ReadChannelValue(channel)) {
                vardo::LogFailure("CVARDOOpcChannelChoiceDlg::OnButtonValueRead - Failed to read channel value");
                completed = false;
                break;
            }
            m_list.SetItemText(row, kValueColumn, channel->GetValue());
            m_list.SetItemText(row, kReadoutColumn, channel->GetReadout());
            if (row > 0) {
                if (FindChannelWithId(m_list.GetItemID(row - 1)) == nullptr) {
                    vardo::LogFailure(
                        "CVARDOOpcChannelChoiceDlg::OnButtonValueRead - Failed to get previous channel with ID: " +
                        m_list.GetItemID(row - 1));
                    completed = false;
                    break;
                }
                // Takes the highlight off the row before. With three rows, row 0 is highlighted,
                // then settles when row 1 is read; row 1 settles when row 2 is read, and row 2, as
                // the last, is settled at once.
                ColourValueCells(row - 1, kReadText, kReadBack);
            }
            // The row just read stands out, unless it is the last one.
            if (row + 1 == rows)
                ColourValueCells(row, kReadText, kReadBack);
            else
                ColourValueCells(row, kJustReadText, kJustReadBack);
            m_progress.StepIt();
        }
        // A pass that broke off leaves the progress bar where it stopped and doesn't call
        // EnableAccept. An empty list skips the loop and counts as completed.
        if (completed) {
            m_progress.SetPos(0);
            EnableAccept();
        }
        m_bValuesReading = FALSE;
    });
    // Clears the flag once more outside the guarded body, for the case that the body ended before
    // reaching its own reset.
    m_bValuesReading = FALSE;
}
