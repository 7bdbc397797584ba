// The flash read-out: the measured values the connected device logged in its flash memory,
// from the chosen start time up to now, turned into channels and series of the device. The read
// builds its channels and series apart and gives them to the device only when it has finished,
// so that ESC, a failure, a device that stops answering or a connection lost while messages are
// pumped leave the device's channels and series as they were. It holds its own references to
// the device, the connection, the working table set and the data set, and after each pump checks
// that the view still shows that device over that connection.
#include "app/ui/readout/CVARDOFlashReadout.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/NumberText.h"
#include "app/core/CVARDOVariant.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/Vocabulary.h"
#include "app/device/CVARDODeviceSession.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/records/CVARDOChannel.h"
#include "app/records/CVARDOData.h"
#include "app/programs/CVARDOProgram.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"
#include "app/ui/readout/CVARDOReadoutSession.h"
#include "app/ui/dialogs/device/CVARDOFlashContinuation.h"
#include "app/ui/dialogs/device/CVARDOFlashRecordValues.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/framework/CVARDOCommandTypeColours.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/Resource.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/Log.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// BuildFlashChannels asks the working table for z = 0 to 15; an entry on another z gets no
// channel, is not listed in flashIds and so gets no series.
constexpr int kFlashPages = 16;
constexpr int kSilentAnswers = 3;
// A DATE counts days, so 1/48 is 30 minutes: a read begun at 12:00 has 12:30 as its limit.
constexpr double kHalfHour = 1.0 / 48.0;
constexpr const char* kFlashRead = "ReadFlashDataFromConnectedDevice";

void FlashLog(int level, const CString& text) {
    zuk::LogLine(level, CString("CVARDOManagerView::ReadFlashDataFromConnectedDevice - ") + text);
}

} // namespace

// One operation of the unit's session spans the read, so that a slow unit shows one progress
// window that names the read, whose "Abbrechen" stops it as ESC does.
BOOL CVARDOFlashReadout::ReadFlashDataFromConnectedDevice() {
    std::optional<CVARDODeviceSession::Operation> operation;
    if (CVARDOManagerDoc* document = m_sheets.GetManagerDocument())
        operation.emplace(document->GetSession(), CVARDOReadoutSession::ReadingAreaText(IDS_VARDO_AREA_LOGGED_DATA),
                          true);
    try {
        // Owns the programs built so far: a return before HandFlashChannelsToDevice destroys them,
        // while the device keeps its own.
        FlashRead read;
        const int prepared = PrepareFlashRead(read);
        if (prepared <= 0)
            return prepared == 0 ? TRUE : FALSE;
        if (!BuildFlashChannels(read))
            return FALSE;
        if (read.flashIds.empty()) {
            IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_READFLASH_NO_DATA));
            FlashLog(4, "Count flash channel: 0");
            return HandFlashChannelsToDevice(read);
        }
        if (FAILED(read.data.CoCreateInstance(CLSID_DataSet, nullptr, CLSCTX_ALL)) || !read.data) {
            FlashLog(3, "Failed to create DataSet interface");
            return FALSE;
        }
        // ESC gives 0 and therefore TRUE, although nothing is handed over; TRUE says that nothing
        // failed, not that the device has new data.
        const int passes = ReadFlashPasses(read);
        if (passes <= 0)
            return passes == 0 ? TRUE : FALSE;
        // The walk reaches the channels through plain pointers into read.programs, so it has to
        // run before the hand-over, which gives the programs away and destroys those the device
        // refuses.
        if (!WalkFlashRecords(read))
            return FALSE;
        return HandFlashChannelsToDevice(read);
    } catch (...) {
        FlashLog(3, "unknown exception caught");
        return FALSE;
    }
}

// 1 to go on, 0 when there is nothing to read (the device then has no channels), -1 on a
// failure.
int CVARDOFlashReadout::PrepareFlashRead(FlashRead& read) {
    IVARDOViewsFrame* frame = m_frame;
    CVARDOTableFormView* table = frame != nullptr ? frame->GetTableFormView() : nullptr;
    if (table == nullptr) {
        FlashLog(3, "Failed to get table form view");
        return -1;
    }
    // The table is emptied before the connection is checked, so it has lost its data even when a
    // later step fails; the device's channels are not touched by this.
    table->RemoveAllData();
    read.table = table;
    if (!m_sheets.IsDeviceConnected()) {
        FlashLog(3, "Invalid connection");
        return -1;
    }
    read.device = m_sheets.GetConnectedTroviBox();
    if (!read.device) {
        FlashLog(3, "Failed to get connected trovibox");
        return -1;
    }
    read.start = read.device->GetFlashReadStartTime().GetDATE();
    zuk::CDateTime now;
    now.SetCurrentTime(false, false);
    read.limit = now.GetDATE() + kHalfHour;
    read.document = m_sheets.GetManagerDocument();
    if (read.document == nullptr) {
        FlashLog(3, "Failed to get document");
        return -1;
    }
    read.deviceId = read.device->GetId();
    read.root = read.document->getVardo();
    read.connection = read.document->GetConnection();
    if (!read.connection) {
        FlashLog(3, "Invalid connection");
        return -1;
    }
    read.set = read.document->GetWorkingTableSet();
    if (!read.set) {
        if (!read.document->ReadWorkingTableSet()) {
            FlashLog(3, "Failed to read working table set");
            return -1;
        }
        read.set = read.document->GetWorkingTableSet();
        if (!read.set) {
            FlashLog(3, "Failed to get working table set");
            return -1;
        }
    }
    CComVariant count;
    com::ThrowIfFailed(read.set->get_Count(&count));
    com::ThrowIfFailed(count.ChangeType(VT_I4));
    // An empty set counts as a finished read: the device's programs are removed here, and only a
    // failed hand-over turns the 0 into -1.
    if (count.lVal == 0) {
        FlashLog(4, "Count flash channel: 0");
        return HandFlashChannelsToDevice(read) ? 0 : -1;
    }
    return 1;
}

// The pumped messages can run handlers that close the connection or switch the device, so a caller
// must stop as soon as this gives false. connectionLost is part of the test, so a read that was
// once lost stays lost even if the same connection is back at the next pump.
bool CVARDOFlashReadout::PumpFlashRead(FlashRead& read) {
    m_sheets.PeekAndPump();
    // read.document is a plain pointer, so it is compared with the current document before
    // GetConnection is called through it; the order of these tests matters.
    const bool same = !read.connectionLost && m_unit.m_device.get() == read.device.get() &&
                      read.document == m_sheets.GetManagerDocument() &&
                      read.document->GetConnection() == read.connection && m_sheets.IsDeviceConnected();
    if (!same && !read.connectionLost) {
        read.connectionLost = true;
        FlashLog(3, "The connection to the device changed during the read");
    }
    return same;
}

BOOL CVARDOFlashReadout::BuildFlashChannels(FlashRead& read) {
    CStringArray names;
    CArray<int, int> priorities;
    m_sheets.GetFromConnectedDeviceProgramNamesWithPriorities(&m_unit.m_nFirmwareVersion, read.connection, names,
                                                              priorities);
    NYXAutoRelease<NYXVardoGlobalData> globals = NYXVardoGlobalData::GetInstance();
    for (int z = 0; z < kFlashPages; ++z) {
        CComPtr<IWorkingTableEntry> entry;
        com::ThrowIfFailed(read.set->GetStartWithZ(CVARDOVariant().FromLong(z), &entry));
        if (!entry)
            continue;
        auto program = std::make_unique<CVARDOProgram>();
        // The Id counts from 1 and the program number from 0: page z = 0 becomes Id "1" with
        // number 0. The list of names can be shorter than 16, so with three names page 3 takes its
        // name from the resources, as does a page whose name is empty.
        program->SetId(vardo::DecimalText(z + 1));
        program->SetName(
            names.GetSize() > z && !names[z].IsEmpty() ? names[z] : vardo::LoadText(IDS_VARDO_READFLASH_PROGRAM_NAME));
        program->SetProgramNumber(z);
        if (!PumpFlashRead(read))
            return FALSE;
        while (entry) {
            LONG flash = 0;
            com::ThrowIfFailed(entry->get_Flash(&flash));
            if (flash == 1 && !AddFlashChannel(read, *entry, *program, z, *globals.get()))
                return FALSE;
            CComPtr<IWorkingTableEntry> next;
            com::ThrowIfFailed(read.set->GetNextWithZ(CVARDOVariant().FromLong(z), &next));
            entry = next;
        }
        // A page without an entry that logs to flash leaves its program empty; it is dropped here
        // and does not reach the device.
        if (program->GetCountChannels() > 0)
            read.programs.push_back(std::move(program));
    }
    return TRUE;
}

BOOL CVARDOFlashReadout::AddFlashChannel(FlashRead& read, IWorkingTableEntry& entry, CVARDOProgram& program, int z,
                                         NYXVardoGlobalData& globals) {
    CVARDOFlashRecordValues::EntryFields fields = CVARDOFlashRecordValues::ReadEntryFields(entry);
    com::ThrowIfFailed(fields.x.ChangeType(VT_I4));
    com::ThrowIfFailed(fields.y.ChangeType(VT_I4));
    const long id = fields.id;
    // flashIds and channels have to name the same entries, because WalkFlashRecords ends the read
    // when an id has no channel. If a later step here fails, the whole read is given up, so the
    // two cannot drift apart.
    read.flashIds.push_back(id);
    CString key;
    // Device Id "7" and entry 12 give "7::12"; WalkFlashRecords builds the same key to find the
    // channel, so both formats must change together.
    key.Format("%s::%i", static_cast<LPCSTR>(read.deviceId), static_cast<int>(id));
    const CString typeName = globals.GetTypeNameFromId(static_cast<int>(fields.type));
    auto channel = std::make_unique<CVARDOChannel>();
    channel->SetEntryId(static_cast<int>(id));
    channel->SetId(key);
    channel->SetType(typeName);
    channel->SetName(fields.name);
    channel->SetUnit(fields.unit);
    channel->SetColor(CVARDOCommandTypeColours::GetColorOfCommandType(typeName));
    channel->SetXPosition(fields.x.lVal);
    channel->SetYPosition(fields.y.lVal);
    channel->SetZPosition(z);
    if (!PumpFlashRead(read) || !BuildFlashSubChannels(read, entry, *channel, typeName, id))
        return FALSE;
    // The map keeps a plain pointer while release() gives the channel to the program, so the
    // pointer holds only as long as the program does.
    read.channels[key] = channel.get();
    program.AddChannel(channel.release());
    return TRUE;
}

// 1 when the data reach the present or the tries ran out, 0 after ESC, -1 on a failure.
int CVARDOFlashReadout::ReadFlashPasses(FlashRead& read) {
    using Next = CVARDOFlashContinuation::Next;
    CVARDOFlashContinuation plan(read.start, read.limit, FlashLog);
    int silentAnswers = 0;
    for (;;) {
        if (!PumpFlashRead(read))
            return -1;
        CWaitCursor wait;
        // m_stopRead refers to a flag that ESC sets while messages are pumped, which is why the
        // pump comes before this test. The table view and the session's cancel button are the
        // other two ways to stop.
        if (m_stopRead || read.table->IsReadStopped() || read.document->GetSession().IsCancelled()) {
            FlashLog(4, "Read flash is stoped with ESC");
            return 0;
        }
        // next goes in as the wanted position and is read again after the call, together with
        // result, where 0 means that the device did not acknowledge.
        CComVariant next(static_cast<int>(plan.Position()));
        CComVariant result;
        CVARDOFlashRecordValues::RequestFlash(*read.connection, plan.StartTime(), 0, read.data.p, next, result);
        Next step = Next::Request;
        if (result.lVal == 0) {
            FlashLog(6, "invalid acknowledge");
            step = plan.Unacknowledged(next.lVal);
            // A device that answers nothing three times in a row no longer answers: a failure,
            // not the end of its data.
            if (++silentAnswers >= kSilentAnswers) {
                FlashLog(3, "The device does not answer the flash read");
                return -1;
            }
        } else {
            silentAnswers = 0;
            CComVariant last;
            com::ThrowIfFailed(read.data->get_LastTime(&last));
            com::ThrowIfFailed(last.ChangeType(VT_R8));
            const bool atPosition = CVARDOFlashContinuation::GoesOnAtPosition(next.lVal, result.lVal);
            // BigFile is passed as a function, so it is queried only if the plan asks for it.
            step = plan.Acknowledged(next.lVal, result.lVal, last.dblVal, [&] {
                CComVariant big;
                com::ThrowIfFailed(read.data->get_BigFile(&big));
                return big.lVal != 0;
            });
            if (step == Next::Complete)
                return 1;
            // A pass that goes on at a position pumps once for its move and once as every
            // answered pass does.
            for (int pumps = atPosition ? 2 : 1; pumps > 0; --pumps)
                if (!PumpFlashRead(read))
                    return -1;
        }
        // Giving up is no failure: 1 lets the records received so far be walked and handed over.
        if (step == Next::GiveUp) {
            FlashLog(5, "failed several times in continuation. Stopping.");
            return 1;
        }
    }
}

BOOL CVARDOFlashReadout::WalkFlashRecords(FlashRead& read) {
    for (const long id : read.flashIds) {
        CString key;
        key.Format("%s::%i", static_cast<LPCSTR>(read.deviceId), static_cast<int>(id));
        CComPtr<IWorkingTableEntry> entry;
        com::ThrowIfFailed(read.set->GetWithID(CVARDOVariant().FromLong(id), &entry));
        if (!entry) {
            FlashLog(3, "Failed to get from device flash entry with Id: " + vardo::DecimalText(id));
            return FALSE;
        }
        const auto found = read.channels.find(key);
        if (found == read.channels.end()) {
            FlashLog(6, "Failed to get channel with Id: " + key);
            return FALSE;
        }
        WorkingTableType type{};
        com::ThrowIfFailed(entry->get_Type(&type));
        // One data set serves all entries, so it is rewound for each id; otherwise the search
        // would begin where the previous entry's walk ended.
        com::ThrowIfFailed(read.data->Rewind());
        VARIANT recordId;
        VariantInit(&recordId);
        recordId.vt = VT_I2;
        // The id is passed as 16 bits: 40000 goes in as -25536, which has the same bit pattern. A
        // VT_I2 variant owns nothing, so it needs no clearing.
        recordId.iVal = static_cast<SHORT>(id & 0xFFFF);
        CComPtr<IData> record;
        com::ThrowIfFailed(read.data->GetNext(recordId, &record));
        if (!PumpFlashRead(read))
            return FALSE;
        std::unique_ptr<CVARDOData> series;
        while (record) {
            WorkingTableType recordType{};
            com::ThrowIfFailed(record->get_Type(&recordType));
            // Records are fetched by id alone, so one of another type can turn up under it; it is
            // skipped, and the series holds only records of the entry's present type.
            if (recordType == type && !AppendFlashRecord(read, *entry, *record, series))
                return FALSE;
            CComPtr<IData> next;
            com::ThrowIfFailed(read.data->GetNext(recordId, &next));
            record = next;
        }
        // If no record was kept, series is still empty and the channel gets a null pointer.
        found->second->SetData(series.release());
    }
    return TRUE;
}

BOOL CVARDOFlashReadout::HandFlashChannelsToDevice(FlashRead& read) {
    read.document->RemoveFromDeviceWithIdAllPrograms(read.deviceId);
    read.device->RemoveAllPrograms();
    for (std::unique_ptr<CVARDOProgram>& program : read.programs) {
        // The index follows the order of arrival, not the page: pages 0 and 5 have Ids "1" and "6"
        // but, on the emptied device, indexes "1" and "2".
        program->SetIndex(vardo::DecimalText(read.device->GetCountPrograms() + 1));
        // Ownership moves only if the device accepts the program; a refused one stays in the
        // vector, and clear() destroys it.
        if (read.device->AddChannelsProgram(program.get()))
            program.release();
    }
    read.programs.clear();
    if (!read.device->UpdateAllPrograms()) {
        FlashLog(3, "Failed to update all programs");
        return FALSE;
    }
    return TRUE;
}
