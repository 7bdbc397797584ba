// The flash read-out against the simulated device's flash ring: single reads, the walk to the
// write block and its cancel from a second thread, the data log file read back offline, and the
// time-range walk with its retry sequences.
#include "ApiFlashFixture.h"
#include "FlashChunkWriter.h"
#include "OfflineTestSupport.h"
#include "devicecom/objects/CDataSet.h"

#include <thread>

namespace apitest {
namespace {

// A device time in 2024.
constexpr std::uint32_t kT = 1388534400;
constexpr std::uint32_t kTenMinutes = 600;

// One flash block holding one analogue record of the time.
sim::Bytes FlashBlock(std::uint32_t time, float value) {
    flashtest::FlashChunkWriter writer;
    writer.AddBlock(flashtest::Record(time, 7, RUD_READAD, flashtest::FloatBytes(value)));
    const std::string chunk = writer.Take(0);
    return sim::Bytes(chunk.begin() + 4, chunk.end());
}

// What a data set holds, record by record: time, ID and value bytes.
struct Entry {
    DWORD time;
    WORD id;
    std::vector<BYTE> value;
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> Entries(IDataSet* set) {
    std::vector<Entry> entries;
    const CDataSet* impl = dynamic_cast<CDataSet*>(set);
    if (impl == nullptr)
        return entries;
    for (LONG i = 0; i < impl->GetCount(); ++i) {
        const CDataBasics& record = impl->GetAt(i);
        entries.push_back(
            {record.Time(), record.ID(), std::vector<BYTE>(record.Data(), record.Data() + record.DataLength())});
    }
    return entries;
}

CComVariant Date(std::uint32_t deviceTime) {
    CComVariant date;
    date.vt = VT_DATE;
    date.date = DateOfDeviceTime(deviceTime);
    return date;
}

CComPtr<IDataSet> NewDataSet() {
    CComPtr<IDataSet> set;
    EXPECT_EQ(set.CoCreateInstance(CLSID_DataSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    return set;
}

class Flash : public ApiFlash {
protected:
    void FillRing(int count) {
        std::lock_guard guard(ring->lock);
        for (int i = 0; i < count; ++i) {
            ring->times.push_back(kT + kTenMinutes * i);
            ring->blocks.push_back(FlashBlock(kT + kTenMinutes * i, static_cast<float>(i)));
        }
    }

    // The block numbers and start times of the block requests the device received.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> BlockRequests() const {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> requests;
        for (const sim::Bytes& payload : Received(11))
            requests.emplace_back(GetLe(payload, 5, 4), GetLe(payload, 0, 4));
        return requests;
    }

    // Reads with ReadFlash from the start time, then along the continuations, until the device
    // reports the end; the read results.
    std::vector<int> ReadAll(IVardoConnection* reader, IDataSet* set) {
        std::vector<int> results;
        CComVariant continuation(0);
        for (int pass = 0; pass < 20; ++pass) {
            CComVariant result;
            IDataSet* passed = set;
            CComVariant start = pass == 0 ? Date(kT) : CComVariant(0.0);
            EXPECT_EQ(reader->ReadFlash(start, CComVariant(static_cast<BYTE>(1)), &continuation, &passed, &result),
                      S_OK);
            results.push_back(result.vt == VT_I4 ? result.lVal : -100);
            if (result.vt != VT_I4 || result.lVal != 1)
                break;
        }
        return results;
    }
};

TEST_F(Flash, WalkToEndReachesTheWriteBlock) {
    SetFirmware(2517);
    FillRing(5);
    CComVariant continuation(0);
    CComPtr<IDataSet> set;
    ASSERT_EQ(connection->ReadFlashToEnd(Date(kT), CComVariant(static_cast<BYTE>(1)), CComVariant(false), &continuation,
                                         &set),
              S_OK);
    ASSERT_TRUE(set);
    const std::vector<Entry> entries = Entries(set);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries.front().time, kT);
    EXPECT_EQ(entries.back().time, kT + 4 * kTenMinutes);
    EXPECT_EQ(continuation.ulVal, 87u);
    // Only the first request searches by time; the ring query went first.
    EXPECT_EQ(BlockRequests(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, kT}, {84, 0}, {86, 0}}));
    EXPECT_EQ(Received(13).size(), 1u);
}

TEST_F(Flash, RingReplySetsTheStartBlock) {
    SetFirmware(2517);
    FillRing(5);
    {
        std::lock_guard guard(ring->lock);
        // Long layout: reference 500, floor 84, no force.
        ring->ringReply = Le(500, 4);
        const sim::Bytes floor = Le(84, 4);
        ring->ringReply.insert(ring->ringReply.end(), floor.begin(), floor.end());
        ring->ringReply.push_back(0);
    }
    CComVariant continuation(50);
    CComPtr<IDataSet> set;
    ASSERT_EQ(connection->ReadFlashToEnd(Date(kT), CComVariant(static_cast<BYTE>(2)), CComVariant(false), &continuation,
                                         &set),
              S_OK);
    EXPECT_EQ(Received(14).size(), 1u);
    ASSERT_FALSE(BlockRequests().empty());
    EXPECT_EQ(BlockRequests().front(), (std::pair<std::uint32_t, std::uint32_t>{86, 0}));
    EXPECT_EQ(Entries(set).size(), 1u);
}

TEST_F(Flash, CancelFromAnotherThreadStopsTheWalkAfterTheCurrentCycle) {
    SetFirmware(2517);
    FillRing(60);
    ring->blocksPerReply = 1;
    device.InjectFault(11, {sim::FaultKind::LateAnswer, -1, 1000});
    std::atomic<std::size_t> requestsAtCancel{0};
    std::thread canceller([&] {
        while (Received(11).size() < 3)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        requestsAtCancel = Received(11).size();
        CComVariant cancelled;
        EXPECT_EQ(connection->CancelDownload(&cancelled), S_OK);
        EXPECT_EQ(cancelled.boolVal, VARIANT_TRUE);
    });
    CComVariant continuation(0);
    CComPtr<IDataSet> set;
    ASSERT_EQ(connection->ReadFlashToEnd(Date(kT), CComVariant(static_cast<BYTE>(1)), CComVariant(false), &continuation,
                                         &set),
              S_OK);
    canceller.join();
    const std::size_t requests = Received(11).size();
    EXPECT_LE(requests, requestsAtCancel + 1);
    EXPECT_LT(requests, 60u);
    EXPECT_EQ(Entries(set).size(), requests);
}

TEST_F(Flash, WalkThatGivesUpSaysSoInItsResult) {
    SetFirmware(2517);
    // The device hands out its continuation but never a block.
    device.SetHandler(11, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return sim::SimReply{1, Le(90, 4)};
    });
    CComVariant continuation(0);
    CComPtr<IDataSet> set;
    EXPECT_EQ(connection->ReadFlashToEnd(Date(kT), CComVariant(static_cast<BYTE>(1)), CComVariant(false), &continuation,
                                         &set),
              static_cast<HRESULT>(QVIE_COMMAND_FAILED));
    EXPECT_EQ(Received(11).size(), 5u);
    EXPECT_TRUE(set);
}

TEST_F(Flash, OldFirmwareCannotWalkToEnd) {
    SetFirmware(2304);
    CComVariant continuation(0);
    CComPtr<IDataSet> set;
    EXPECT_EQ(connection->ReadFlashToEnd(Date(kT), CComVariant(static_cast<BYTE>(1)), CComVariant(false), &continuation,
                                         &set),
              S_OK);
    EXPECT_FALSE(set);
    EXPECT_TRUE(Received(11).empty());
}

TEST_F(Flash, ReplyCodesOfSingleReads) {
    // The caller's continuation afterwards, and the one the data set reports.
    struct Case {
        std::uint16_t code;
        sim::Bytes payload;
        int result;
        std::uint32_t continuation;
        LONG setContinue;
    };
    const Case cases[] = {
        {1, Le(99, 4), 1, 99, 83},                             // no data behind the continuation
        {static_cast<std::uint16_t>(-1), Le(99, 4), 2, 0, 83}, // end of data
        {1, {}, 1, 83, 83},                                    // nothing at all, code 1
        {0, {}, 0, 83, 0},                                     // nothing at all
    };
    CComPtr<IDataSet> set = NewDataSet();
    for (const Case& c : cases) {
        device.SetHandler(11, [c](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
            return sim::SimReply{c.code, c.payload};
        });
        CComVariant continuation(83);
        CComVariant result;
        IDataSet* passed = set;
        ASSERT_EQ(connection->ReadFlash(Date(kT), CComVariant(static_cast<BYTE>(1)), &continuation, &passed, &result),
                  S_OK);
        if (c.result == 0) {
            EXPECT_EQ(result.vt, VT_BOOL);
        } else {
            EXPECT_EQ(result.vt, VT_I4);
            EXPECT_EQ(result.lVal, c.result) << c.code;
        }
        EXPECT_EQ(continuation.ulVal, c.continuation) << c.code;
        if (c.payload.size() == 4) {
            CComVariant stored;
            set->get_Continue(&stored);
            EXPECT_EQ(stored.lVal, c.setContinue) << c.code;
        }
    }
}

TEST_F(Flash, DataLogFileGivesTheSameRecordsOffline) {
    offline_test::TempFolder folder;
    FillRing(5);
    const std::string path = folder.File("TroviboxLog_1.bin");
    ASSERT_EQ(connection->put_DataLogFile(CComBSTR(path.c_str())), S_OK);
    CComPtr<IDataSet> online = NewDataSet();
    EXPECT_EQ(ReadAll(connection, online), (std::vector<int>{1, 1, 2}));
    ASSERT_EQ(connection->put_DataLogFile(CComBSTR("")), S_OK);
    CComBSTR name;
    connection->get_DataLogFile(&name);
    EXPECT_EQ(Text(name), "");
    ASSERT_EQ(Entries(online).size(), 5u);

    CComPtr<IVardoConnection> offline;
    ASSERT_EQ(vardo->LogFilesOpen(CComBSTR(folder.Path().c_str()), &offline), S_OK);
    ASSERT_TRUE(offline);
    // A file-based connection writes no log of its own.
    EXPECT_EQ(offline->put_DataLogFile(CComBSTR(folder.File("other.bin").c_str())), S_OK);
    CComBSTR kept;
    offline->get_DataLogFile(&kept);
    EXPECT_EQ(Text(kept), "");
    CComPtr<IDataSet> replayed = NewDataSet();
    ReadAll(offline, replayed);
    EXPECT_EQ(Entries(replayed), Entries(online));
}

TEST_F(Flash, RemoteReadGivesTheRawReply) {
    FillRing(1);
    CComVariant continuation(0);
    SAFEARRAY* data = nullptr;
    CComVariant result;
    ASSERT_EQ(connection->ReadFlashRemote(Date(kT), CComVariant(static_cast<BYTE>(1)), &continuation, &data, &result),
              S_OK);
    ASSERT_NE(data, nullptr);
    // The device's only block is followed by the block it writes now.
    EXPECT_EQ(result.lVal, 2);
    EXPECT_EQ(continuation.ulVal, 83u);
    sim::Bytes expected = Le(83, 4);
    expected.insert(expected.end(), ring->blocks[0].begin(), ring->blocks[0].end());
    const BYTE* bytes = nullptr;
    SafeArrayAccessData(data, reinterpret_cast<void**>(const_cast<BYTE**>(&bytes)));
    EXPECT_EQ(sim::Bytes(bytes, bytes + data->rgsabound[0].cElements), expected);
    SafeArrayUnaccessData(data);
    SafeArrayDestroy(data);
}

TEST_F(Flash, MaintenanceCommands) {
    FillRing(2);
    CComVariant erased;
    ASSERT_EQ(connection->EraseFlash(&erased), S_OK);
    EXPECT_EQ(erased.boolVal, VARIANT_TRUE);
    EXPECT_TRUE(ring->blocks.empty());
    CComVariant started;
    ASSERT_EQ(connection->EraseMicroSD(&started), S_OK);
    EXPECT_EQ(started.boolVal, VARIANT_TRUE);
    ASSERT_EQ(connection->put_DataBlockSize(CComVariant(528)), S_OK);
    EXPECT_EQ(Received(136).back(), Le(528, 2));
    CComVariant size;
    ASSERT_EQ(connection->get_DataBlockSize(&size), S_OK);
    EXPECT_EQ(size.vt, VT_UI2);
    EXPECT_EQ(size.uiVal, 528);
    SetRecord(2200, Bytes("raw"));
    SAFEARRAY* raw = nullptr;
    CComVariant got;
    ASSERT_EQ(connection->ReadCFraw(CComVariant(7), &raw, &got), S_OK);
    EXPECT_EQ(got.lVal, 1);
    EXPECT_EQ(Received(2200).back(), Le(7, 4));
    ASSERT_NE(raw, nullptr);
    SafeArrayDestroy(raw);
}

class FlashRange : public Flash {
protected:
    HRESULT ReadRange(double start, double end, CComPtr<IDataSet>& set) {
        CComVariant from;
        from.vt = VT_DATE;
        from.date = start;
        CComVariant to;
        to.vt = VT_DATE;
        to.date = end;
        return connection->ReadFlashRange(from, to, CComVariant(static_cast<BYTE>(1)), &set);
    }
};

TEST_F(FlashRange, StopsWhenTheEndTimeArrives) {
    FillRing(10);
    CComPtr<IDataSet> set;
    EXPECT_EQ(ReadRange(DateOfDeviceTime(kT), DateOfDeviceTime(kT + 3 * kTenMinutes), set), S_FALSE);
    ASSERT_TRUE(set);
    const std::vector<Entry> entries = Entries(set);
    ASSERT_GE(entries.size(), 4u);
    EXPECT_LT(entries.size(), 10u);
    EXPECT_EQ(entries.front().time, kT);
}

TEST_F(FlashRange, StartBefore2000BeginsAtBlock82) {
    FillRing(4);
    CComPtr<IDataSet> set;
    ReadRange(32874.0 /* 1 January 1990 */, DateOfDeviceTime(kT + kTenMinutes), set);
    ASSERT_FALSE(BlockRequests().empty());
    EXPECT_EQ(BlockRequests().front(), (std::pair<std::uint32_t, std::uint32_t>{82, 0}));
}

TEST_F(FlashRange, InvalidRangeGivesAnEmptySet) {
    CComPtr<IDataSet> set;
    EXPECT_EQ(ReadRange(DateOfDeviceTime(kT), DateOfDeviceTime(kT), set), S_OK);
    ASSERT_TRUE(set);
    EXPECT_TRUE(Entries(set).empty());
    EXPECT_TRUE(Received(11).empty());
}

TEST_F(FlashRange, StandingContinuationRaisesTheRequestAndGivesUp) {
    // The first pass hands out block 90; from then on the device answers every request with
    // the requested number and the same block.
    const sim::Bytes block = FlashBlock(kT, 1.0f);
    device.SetHandler(11, [block](const sim::SimFrame& request, sim::DeviceState&) -> std::optional<sim::SimReply> {
        std::uint32_t number = GetLe(request.payload, 5, 4);
        sim::Bytes reply = Le(number < 80 ? 90 : number, 4);
        reply.insert(reply.end(), block.begin(), block.end());
        return sim::SimReply{1, reply};
    });
    CComPtr<IDataSet> set;
    EXPECT_EQ(ReadRange(DateOfDeviceTime(kT), DateOfDeviceTime(kT + 3600), set),
              static_cast<HRESULT>(QVIE_COMMAND_FAILED));
    std::vector<std::uint32_t> numbers;
    for (const auto& request : BlockRequests())
        numbers.push_back(request.first);
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{0, 90, 91, 93}));
}

TEST_F(FlashRange, MissingEntryAsksEarlierStartTimes) {
    device.SetHandler(11, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return sim::SimReply{0, Le(0, 4)};
    });
    CComPtr<IDataSet> set;
    EXPECT_EQ(ReadRange(DateOfDeviceTime(kT), DateOfDeviceTime(kT + 3600), set),
              static_cast<HRESULT>(QVIE_COMMAND_FAILED));
    std::vector<std::uint32_t> starts;
    for (const auto& request : BlockRequests())
        starts.push_back(request.second);
    // An empty data set's last time is the device epoch, which differs from the walk's start
    // value 0.0 once and so restores the budget after the first pass.
    EXPECT_EQ(starts, (std::vector<std::uint32_t>{kT, kT - 14 * 60, kT - 14 * 60, kT - 28 * 60}));
}

} // namespace
} // namespace apitest
