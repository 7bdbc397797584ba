// The channels of the connected device rebuilt from its programs: one channel program per device
// program with a command both active and stored in flash, one channel per such command in sheet
// order, and one sub-channel per value of a Modbus RTU, field-bus or LON command.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/NumberText.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOFieldValueConfig.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "app/model/instructions/CVARDOLONBusValueConfig.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/programs/CVARDOProgram.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/framework/SheetGeometry.h"

#include <memory>

namespace {

// Rebuilds the connected device's channels from the work tables the device model already holds;
// the device itself is not asked. The view's method clears the device's channel programs, then
// walks the work tables by position and has FillChannelProgram scan each sheet cell by cell.
// NewChannel copies a command's fields into a channel, and AddSubChannels adds the values of the
// kinds that have several. Ids are chained with "::", so a sub-channel's id starts with its
// channel's id and that one with the device's id. The work tables must therefore be set on the
// device, and its id known, before the rebuild starts.
constexpr const char* kChannelsWhere = "CVARDOManagerView::CreateActiveAndFlashProgramChannelsFromConnectedDevice";

CString ChannelsLine(const char* text) {
    return CString(kChannelsWhere) + " - " + text;
}

// The id is the parent's id plus the key: channel "D1::17" with key "2" gives "D1::17::2". The key
// and the x position are separate arguments because indexed values count their keys from 1 but
// their positions from 0. The object is allocated here and handed to AddSubChannel by the callers,
// which do not delete it.
CVARDOChannel* NewSubChannel(const CString& channelId, const CString& key, int position) {
    auto* sub = new CVARDOChannel;
    sub->SetId(channelId + "::" + key);
    sub->SetXPosition(position);
    sub->SetYPosition(0);
    sub->SetZPosition(0);
    return sub;
}

// The value sub-channels of Modbus RTU and field-bus commands, found by INDEX 1 to n; an index
// without a value is passed over.
template <class Instruction> void AddIndexedSubChannels(CVARDOChannel& channel, const Instruction& instruction) {
    // The count is only the upper limit of the indexes tried. With a count of 3 and no value at
    // index 2, the sub-channels get keys "1" and "3" at x positions 0 and 2, so a gap stays
    // visible and later values keep their place.
    for (int k = 0; k < instruction.GetValueConfigCount(); ++k) {
        const CString index = vardo::DecimalText(k + 1);
        const auto* value = instruction.getValueConfigWithIndex(index);
        if (value == nullptr)
            continue;
        CVARDOChannel* sub = NewSubChannel(channel.GetId(), index, k);
        sub->SetName(value->GetName());
        sub->SetUnit(value->GetUnit());
        channel.AddSubChannel(sub);
    }
}

// LON values are found by their position from 0 and have no unit.
void AddLonSubChannels(CVARDOChannel& channel, const CVARDOLONBusInstruction& instruction) {
    for (int k = 0; k < instruction.GetValueConfigCount(); ++k) {
        // Key and x position are the same number here, so the first LON value has key "0" where
        // the first Modbus or field-bus value has key "1".
        const CString position = vardo::DecimalText(k);
        const CVARDOLONBusValueConfig* value = instruction.GetValueConfigFromPosition(position);
        if (value == nullptr)
            continue;
        CVARDOChannel* sub = NewSubChannel(channel.GetId(), position, k);
        sub->SetName(value->GetName());
        channel.AddSubChannel(sub);
    }
}

// The sub-channels the command's kind has; false, logged, when its instruction is of another
// class.
bool AddSubChannels(CVARDOChannel& channel, const CVARDOWorkTableEntry& entry) {
    // The type name decides, without regard to case, which instruction class is expected. A kind
    // outside the three below gets no sub-channels and still succeeds, whatever its instruction
    // is.
    const CString type = entry.GetTypeName();
    CVARDOInstruction* instruction = entry.GetInstruction();
    if (type.CompareNoCase("DEF_READ_MODBUS") == 0) {
        // The cast also gives null when the entry has no instruction at all, so a missing
        // instruction fails in the same way as one of another class.
        auto* modbus = dynamic_cast<CVARDOModBusInstruction*>(instruction);
        if (modbus == nullptr) {
            vardo::LogFailure(ChannelsLine("Failed to get mod-bus instruction"));
            return false;
        }
        AddIndexedSubChannels(channel, *modbus);
    } else if (type.CompareNoCase("DEF_READ_FIELD") == 0) {
        auto* field = dynamic_cast<CVARDOFieldInstruction*>(instruction);
        if (field == nullptr) {
            vardo::LogFailure(ChannelsLine("Failed to get field instruction"));
            return false;
        }
        AddIndexedSubChannels(channel, *field);
    } else if (type.CompareNoCase("DEF_LONBUS") == 0) {
        auto* lon = dynamic_cast<CVARDOLONBusInstruction*>(instruction);
        if (lon == nullptr) {
            vardo::LogFailure(ChannelsLine("Failed to get lon-bus instruction"));
            return false;
        }
        AddLonSubChannels(channel, *lon);
    }
    return true;
}

// The entry's id is used twice: as a number for the entry id and as text behind the device id. The
// z position is not the entry's own but the number of the channel program being filled, since
// sheets without a matching command are left out of that numbering.
std::unique_ptr<CVARDOChannel> NewChannel(const CString& deviceId, const CVARDOWorkTableEntry& entry, long z) {
    auto channel = std::make_unique<CVARDOChannel>();
    channel->SetEntryId(static_cast<int>(CVARDONumberReader::ToLong(entry.GetId())));
    channel->SetId(deviceId + "::" + entry.GetId());
    channel->SetType(entry.GetTypeName());
    channel->SetName(entry.GetName());
    channel->SetUnit(entry.GetUnit());
    channel->SetColor(CVARDOManagerView::GetColorOfCommandType(entry.GetTypeName()));
    channel->SetXPosition(entry.GetXPosition());
    channel->SetYPosition(entry.GetYPosition());
    channel->SetZPosition(z);
    return channel;
}

// The channels of one device program's sheet, row by row; false when a command's sub-channels
// cannot be had.
bool FillChannelProgram(CVARDOProgram& channels, const CVARDOWorkTable& program, const CString& deviceId) {
    // A work table's id counts from 1 and the z positions of its entries from 0, so the program
    // with id "3" is looked up at z 2.
    const int z = CVARDONumberReader::ToInt(program.GetId()) - 1;
    // Rows form the outer loop, so channels are added from left to right within a row and then
    // from top to bottom. Swapping the loops would change the order of the channels in the
    // program.
    for (int y = 0; y < vardo::sheet::kRows; ++y) {
        for (int x = 0; x < vardo::sheet::kColumns; ++x) {
            const CVARDOWorkTableEntry* entry = program.getEntryWithXYZPosition(x, y, z);
            if (entry == nullptr || !entry->IsFlash() || !entry->IsActive())
                continue;
            // The channel stays owned here until its sub-channels are complete; when
            // AddSubChannels fails, the return frees the half-built channel.
            std::unique_ptr<CVARDOChannel> channel = NewChannel(deviceId, *entry, channels.GetProgramNumber());
            if (!AddSubChannels(*channel, *entry))
                return false;
            channels.AddChannel(channel.release());
        }
    }
    return true;
}

} // namespace

BOOL CVARDOManagerView::CreateActiveAndFlashProgramChannelsFromConnectedDevice() {
    return vardo::Guarded(kChannelsWhere, FALSE, [&]() -> BOOL {
        Device device = GetConnectedTroviBox();
        if (!device) {
            vardo::LogFailure(ChannelsLine("Invalid connected device"));
            return FALSE;
        }
        const CString deviceId = device->GetId();
        if (deviceId.IsEmpty()) {
            vardo::LogFailure(ChannelsLine("Empty connected device ID"));
            return FALSE;
        }
        // The old channel programs go only after the device and its id have been checked, so those
        // two failures leave them in place. A failure from here on does not bring them back, and
        // programs added before a later failure stay on the device.
        device->RemoveAllPrograms();
        CVARDOWorkTableCollection* programs = device->GetWorkTableCollection();
        if (programs == nullptr) {
            vardo::LogFailure(ChannelsLine("Failed to get from connected device entry collection"));
            return FALSE;
        }
        const int count = programs->GetProgramCount();
        for (int i = 0; i < count; ++i) {
            const CString position = vardo::DecimalText(i + 1);
            const CVARDOWorkTable* program = programs->GetProgramWithPosition(position);
            if (program == nullptr || program->GetEntryCount() == 0)
                continue;
            auto channels = std::make_unique<CVARDOProgram>();
            // The number is the count of channel programs so far, from 0, while the id keeps the
            // work table's position. If tables 1 and 3 have matching commands and table 2 has
            // none, table 3 gives id "3", program number 1 and number text "2".
            channels->SetProgramNumber(device->GetCountPrograms());
            channels->SetId(position);
            channels->SetName(program->GetName());
            if (!FillChannelProgram(*channels, *program, deviceId))
                return FALSE;
            // A sheet without a command that is both active and in flash adds no program, and the
            // unique pointer frees the empty one. The count stays as it was, so the next program
            // takes the same number.
            if (channels->GetCountChannels() == 0)
                continue;
            channels->SetNumberText(vardo::DecimalText(device->GetCountPrograms() + 1));
            // Ownership is given up before the call because the device keeps the program when it
            // accepts it; one that is refused is deleted here.
            CVARDOProgram* added = channels.release();
            if (!device->AddChannelsProgram(added))
                delete added;
        }
        return TRUE;
    });
}
